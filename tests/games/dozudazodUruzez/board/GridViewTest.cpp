/*
 * Checks what a GridView paints by looking at the pixels of screenshots. The fixture puts a view
 * for a sample grid on the stage of a driven device and has each frame call its step, so a picture
 * changes as the test advances frames or calls a redraw itself. Writing a letter takes two steps:
 * the cell of the grid is set, and then the picture is told to redraw that cell. Squares are found
 * through squareOnStage, which follows zooming, and compared with the exact colours of paper and
 * ink.
 */
#include "games/dozudazodUruzez/board/GridView.h"

#include "games/dozudazodUruzez/assets/StartUpAssets.h"
#include "games/dozudazodUruzez/board/rules/Cursor.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/time/ThreadTime.h"
#include "support/device/DeviceDriver.h"
#include "support/stores/SamplePuzzles.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

// Both colours include the opaque alpha channel, because QImage::pixel returns it too and the
// comparisons are exact.
constexpr QRgb paper = 0xFFF1F1F1;
constexpr QRgb ink = 0xFF000000;
/// One step of a channel of 4 bits.
constexpr int oneLevel = 0x11;

// Holds one view at a time; show replaces it, so a test can go through several grids or styles on
// the same device.
class GridViewTest : public testing::Test {
protected:
    GridViewTest()
    {
        // Measuring comes first, as newScale below and bordersP in show are read from
        // ScreenMetrics.
        ScreenMetrics::measure(phoneScreen.pixels, phoneScreen.dpi);
        buildAtlases();
        m_root->setScale(ScreenMetrics::newScale);
    }

    // Clears the stage and builds grid and view anew. Clue numbers are off by default, so that a
    // square without a letter is plain paper and whatever differs from it was put there by the
    // test.
    void show(const QStringList& rows, GridPicture::Style style = {.clueNumbers = false},
              const sample::XmlOptions& options = {})
    {
        m_root->removeChildren();
        m_grid = std::make_unique<Grid>(decodeXML(sample::puzzleXml(rows, options)));
        m_view = m_root->add<GridView>(*m_grid, style, [] { return Viewport::Room{ScreenMetrics::bordersP}; });
        m_view->enter(true);
        // No other code in these tests calls step, so without this callback advancing the device
        // would leave the view unpainted and a zoom unfinished.
        m_frames = m_view->onFrame([this] { m_view->step(); });
        // The first step paints the grid.
        m_device.advanceFrames();
    }

    /// The square without the lines around it.
    QImage inside(QPoint square)
    {
        const QRectF place = m_view->squareOnStage(square);
        // The margin grows with the square, as the lines do when the grid is zoomed: a square 100
        // pixels wide loses 3 on each side.
        const double line = 1 + place.width() / 50;
        return m_device.screenshot().copy(place.adjusted(line, line, -line, -line).toRect());
    }

    /// What differs from the paper.
    static QRect markedArea(const QImage& image)
    {
        // Grows to the smallest rectangle around all pixels of another colour, and stays empty if
        // there are none.
        QRect area;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != paper)
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }

    /// The largest difference of a colour channel between two pictures of one size.
    static int largestDifference(const QImage& one, const QImage& other)
    {
        // Walks over the size of the first picture, so the second must be no smaller. Alpha is not
        // compared.
        int largest = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = other.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        }
        return largest;
    }

    /// Along a row of blank squares there is only paper and ink, and all lines are equally thick.
    void expectSharpLines(int row)
    {
        // The row must have no letters, since their pixels would mix with those of the lines.
        const QImage screen = m_device.screenshot();
        const int y = qRound(m_view->squareOnStage({0, row}).center().y());
        QString pixels;
        // One character stands for each pixel across the screen: a space for paper, # for ink and
        // ? for anything between, which is what a blurred edge gives.
        for (int x = 0; x < screen.width(); ++x)
            pixels += screen.pixel(x, y) == paper ? u' ' : screen.pixel(x, y) == ink ? u'#' : u'?';
        // The screen's edges may cut through a line.
        pixels = pixels.mid(pixels.indexOf(u' '), pixels.lastIndexOf(u' ') - pixels.indexOf(u' '));
        // With the spaces gone, one string is left for each line. Three sharp lines of two pixels
        // give ##, ## and ##; a blurred one gives something like #? and fails the comparison.
        const QStringList lines = pixels.split(u' ', Qt::SkipEmptyParts);
        // Has to stop here without lines, because the comparison reads the first one.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines, QStringList(lines.size(), QString(lines.front().size(), u'#')));
    }

    DeviceDriver m_device;
    TextHandler m_texts;
    SpritePtr m_root = m_device.stage().add<Sprite>();
    std::unique_ptr<Grid> m_grid;
    std::shared_ptr<GridView> m_view;
    // Replaced by show, and destroyed before the view and the device because it is declared last.
    Subscription m_frames;
};

TEST_F(GridViewTest, LinesAreSharpAndLettersCentredAtEverySizeAndZoom)
{
    for (const int side : {5, 15, 21}) {
        SCOPED_TRACE(side);
        show(QStringList(side, QString(side, u'H')));
        // One square gets a letter to measure. It lies in row 1, so row 2 stays blank for the
        // check of the lines.
        m_grid->at({1, 1}).setCharacter(u'H');
        m_view->picture().redrawChar(m_grid->at({1, 1}));

        // The fitted grid has to be looked at first, as the pinch is not undone within a side.
        for (const bool zoomed : {false, true}) {
            if (zoomed) {
                const double fittedWidth = m_view->squareOnStage({0, 0}).width();
                m_device.pinch(m_view->squareOnStage({1, 1}).center(), 60, 170);
                // Gives the zoom time to come to rest before pixels are judged.
                m_device.advance(2500);
                EXPECT_GT(m_view->squareOnStage({0, 0}).width(), 1.2 * fittedWidth);
            }
            expectSharpLines(2);
            const QImage square = inside({1, 1});
            // QRectF keeps half pixels, whereas the centre of a QRect is rounded to whole ones.
            const QPointF offCentre = QRectF(markedArea(square)).center() - QRectF(square.rect()).center();
            EXPECT_NEAR(offCentre.x(), 0, 1.5);
            EXPECT_NEAR(offCentre.y(), 0, square.height() / 10.0);
        }
    }
}

TEST_F(GridViewTest, DrawsGivenLettersAndErasesWithoutATrace)
{
    show({"AÜB", "C7D"});
    // Both characters lie outside A to Z, and they must not end up as the same substitute.
    EXPECT_NE(inside({1, 0}), inside({1, 1}));
    EXPECT_NE(inside({1, 0}).pixel(0, 0), paper) << "a given square is shaded";

    const QImage before = m_device.screenshot();
    TableCell& cell = m_grid->at({0, 0});
    // W is replaced by Q and Q by the blank. The screen must equal the first picture just for the
    // blank, so remains of either letter would show.
    for (const QChar letter : QString("WQ ")) {
        cell.setCharacter(letter);
        m_view->picture().redrawChar(cell);
        EXPECT_EQ(m_device.screenshot() == before, letter == TableCell::blank);
    }
}

TEST_F(GridViewTest, ReadiesTheLettersThatMayBeTypedInPenAndPencilAlsoWithoutTheSolution)
{
    for (const bool withSolution : {true, false}) {
        SCOPED_TRACE(withSolution ? "with the solution" : "without the solution");
        show(sample::gridOfSide(21), {.clueNumbers = false}, {.withSolution = withSolution});
        // Letters of the answers, and without the solution any letters of the keyboard.
        const QString letters =
            withSolution ? QString(*m_grid->at({1, 0}).solutionCharacter()) + *m_grid->at({0, 1}).solutionCharacter()
                         : "QZ";
        // Two equal letters would prove nothing, as the second could use the texture of the first.
        ASSERT_NE(letters[0], letters[1]);
        const auto write = [this](QPoint square, QChar letter, bool isPencil) {
            TableCell& cell = m_grid->at(square);
            isPencil ? cell.setTempChar(letter) : cell.setCharacter(letter);
            m_view->picture().redrawChar(cell);
        };
        // Time for the letters to be readied in the frames. The count is taken after it, so any
        // texture that appears while writing was made too late.
        m_device.advance(1000);
        int textures = Texture::liveCount();
        write({0, 0}, letters[0], false);
        write({2, 0}, letters[1], false);
        EXPECT_EQ(Texture::liveCount(), textures) << "the pen letters were made as they were typed";

        // The first pencil letter readies the others.
        write({3, 0}, letters[0], true);
        m_device.advance(1000);
        // Counted again after the first pencil letter, since that one may add textures and the
        // second may not.
        textures = Texture::liveCount();
        write({4, 0}, letters[1], true);
        EXPECT_EQ(Texture::liveCount(), textures) << "the second pencil letter was made as it was typed";
    }
}

TEST_F(GridViewTest, FollowsTheSettingsForNumbersAndBlackSquares)
{
    // A black square that is not inset fills its place up to the corner, so the corner pixel tells
    // the two styles apart: ink here and paper with the inset below.
    show({"AB", "C."}, {.insetBlackSquares = false, .clueNumbers = false});
    EXPECT_TRUE(markedArea(inside({0, 0})).isEmpty());
    EXPECT_EQ(inside({1, 1}).pixel(0, 0), ink);

    show({"AB", "C."}, {.insetBlackSquares = true, .clueNumbers = true});
    EXPECT_FALSE(markedArea(inside({0, 0})).isEmpty());
    EXPECT_EQ(inside({1, 1}).pixel(0, 0), paper);
}

TEST_F(GridViewTest, PaintedABandOfRowsAtATimeTheGridIsAsPaintedInOneGo)
{
    constexpr int side = 40;
    show(sample::gridOfSide(side), {.insetBlackSquares = true, .clueNumbers = true},
         {.extraElements = sample::circles({{3, 37}, {20, 5}})});
    // Fills every third diagonal, for instance the squares (0, 0), (1, 2) and (3, 0), so that
    // written and blank squares lie side by side in all bands. Black squares are passed over
    // before their solution is read.
    for (TableCell& cell : m_grid->cells()) {
        if (!cell.isBlack() && (cell.pos().x() + cell.pos().y()) % 3 == 0)
            cell.setCharacter(*cell.solutionCharacter());
    }
    m_view->repaint();
    const QImage inOneGo = m_device.screenshot();

    // Asking for the step already resets what is shown, which the next check relies on; the
    // painting itself happens as the step is called.
    TurnSlices::Step painting = m_view->painting();
    EXPECT_NE(m_device.screenshot(), inOneGo) << "the textures were painted before the step ran";
    // Starts at 1 for the call that returns true, which the loop does not count: four unfinished
    // calls and a last one make 5.
    int pieces = 1;
    // A deadline that has passed lets each call paint one piece.
    while (!painting(threadTime()))
        ++pieces;
    EXPECT_GE(pieces, 5);
    // Overlapping edges of digits may blend in another order, which the textures' 4 bits a channel can round apart.
    EXPECT_LE(largestDifference(m_device.screenshot(), inOneGo), oneLevel);
}

TEST_F(GridViewTest, HighlightsAWordOfAnyLengthAndNothingOfTheLastOne)
{
    // The words are 30 squares long, and the check looks at the far end of the first, so a
    // highlight that stops short is found.
    show({QString(30, u'A'), QString(30, u'B')});
    bool lastAcross = true;
    Cursor cursor(*m_grid, lastAcross);
    const Subscription taps = m_view->tapped.listen([&](QPoint square) {
        cursor.select(square);
        m_view->show(cursor);
    });
    // The letters of the solution are not drawn and numbers are off, so any mark in a square is
    // the highlight.
    const auto isHighlighted = [&](QPoint square) { return !markedArea(inside(square)).isEmpty(); };

    m_device.tap(m_view->squareOnStage({3, 0}).center());
    EXPECT_TRUE(isHighlighted({29, 0}));
    EXPECT_FALSE(isHighlighted({3, 1}));

    // A second tap on the same square turns the cursor from the word across to the one down, whose
    // other square is (3, 1). The old highlight must be gone from the far end.
    m_device.tap(m_view->squareOnStage({3, 0}).center());
    EXPECT_FALSE(isHighlighted({29, 0}));
    EXPECT_TRUE(isHighlighted({3, 1}));
}

} // namespace
} // namespace dozu
