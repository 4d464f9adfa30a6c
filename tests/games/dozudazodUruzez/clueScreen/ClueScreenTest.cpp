/*
 * Plays puzzles in the running app and checks what the overview of clues shows, how it scrolls and
 * when it holds texture memory. Rows are painted into shared pages, partly in the background, so
 * many tests compare a picture taken before that painting has finished with one taken after
 * views.rest(). Letters are typed through the Solver, squares and rows are found through
 * ClueViews, and the results are judged by pixels of the screenshot or of an own render target.
 * Where a test is about early painting, no time may pass between opening or moving the list and
 * taking the first picture.
 */
#include "games/dozudazodUruzez/clueScreen/ClueScreen.h"

#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/board/rules/Grid.h"
#include "games/dozudazodUruzez/clueScreen/ClueBands.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Image.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/TextureStorage.h"
#include "support/app/ClueViews.h"
#include "support/app/Solver.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

class ClueScreenTest : public testing::Test {
protected:
    // Starts a puzzle with a number of its own and leaves the overview open. The blank after the 1
    // in the clue's text keeps "Clue 11 across" from being replaced too.
    void play(const QStringList& grid, const QString& firstClue = "First")
    {
        PuzzleFields fields = sample::puzzleFields(++m_puzzles, grid);
        fields.xml.replace("Clue 1 across", firstClue);
        app.play(app.addPuzzle(fields));
        views.toggleOverview();
    }

    /// Whether dark ink shows in the middle of a square.
    bool showsLetter(const QString& clue, int position)
    {
        // Cuts off the rim of the square, so that lines or a frame around it don't count as ink.
        constexpr int border = 16;
        const QImage square = app.screenshot().copy(
            views.overviewSquare(clue, position).toRect().adjusted(border, border, -border, -border));
        int darkPixels = 0;
        for (int y = 0; y < square.height(); ++y) {
            for (int x = 0; x < square.width(); ++x)
                darkPixels += qGray(square.pixel(x, y)) < 60 ? 1 : 0;
        }
        // The lower limit ignores stray pixels; the upper one rejects a square that is dark as a
        // whole rather than written on.
        return darkPixels > 50 && darkPixels < square.width() * square.height() / 2;
    }

    /// Whether light ink shows in the clue picture of a row.
    bool showsText(const ClueElement& row)
    {
        // The clue takes the full width from the top of the row down to its first square.
        const QRectF clue(row.localToGlobal({0, 0}), row.localToGlobal({row.width(), row.squareRect(0).top()}));
        const QImage picture = app.screenshot().copy(clue.toRect());
        int lightPixels = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                lightPixels += qGray(picture.pixel(x, y)) > 200 ? 1 : 0;
        }
        return lightPixels > 50;
    }

    /// The pictures of a row, each a region of one of the overview's pages.
    static std::vector<TexturePtr> regionsOf(const Sprite& row)
    {
        // Walks the children depth first, so the order is stable and two calls can be compared
        // picture by picture. The result holds the regions, and a held region keeps its page
        // alive, so tests on memory must not store it.
        std::vector<TexturePtr> regions;
        for (const auto& child : row.children()) {
            if (const auto* image = dynamic_cast<const Image*>(child.get()))
                regions.push_back(image->texture());
            else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
                std::ranges::copy(regionsOf(*sprite), std::back_inserter(regions));
        }
        return regions;
    }

    static std::vector<QImage> pixelsOf(const std::vector<TexturePtr>& textures)
    {
        std::vector<QImage> pixels;
        for (const TexturePtr& texture : textures) {
            Image picture(texture);
            // The target has the texture's own size and scale, which keeps the comparison free of
            // resampling. The images are copies and no longer depend on the texture.
            RenderTexture target(texture->width(), texture->height(), {.scale = texture->scale()});
            target.draw(picture, {});
            pixels.push_back(target.toImage());
        }
        return pixels;
    }

    static double bottomOf(const DisplayObject& object) { return object.bounds().bottom(); }

    /// The overview as it would be drawn now, also while the game is hidden.
    QImage overviewPixels()
    {
        ClueScreen& overview = views.overview();
        RenderTexture target(app.controller().height(), app.controller().width(), {.scale = ScreenMetrics::newScale});
        target.draw(overview, {});
        return target.toImage();
    }

    // Comes first because the views and the solver are built on it.
    AppDriver app;
    ClueViews views{app};
    Solver solver{app};

private:
    int m_puzzles = 0;
};

TEST_F(ClueScreenTest, MirrorsALetterIntoBothOfItsRowsAlsoAfterALossOfTheContext)
{
    // The T at (2,0) is the last square of 1a and the first of 2d, so a single letter has to
    // appear in two rows.
    play({"CAT", "..O", "..P"});
    solver.openKeyboard();
    views.tap(views.overviewSquare("1a", 2).center());
    EXPECT_FALSE(showsLetter("1a", 2));

    // The letter has to be a wrong one: a right T would be final, and the "<" below couldn't erase
    // it.
    solver.tapKeys("X");
    views.rest();
    EXPECT_TRUE(showsLetter("1a", 2));
    EXPECT_TRUE(showsLetter("2d", 0));
    EXPECT_FALSE(showsLetter("2d", 1));

    app.loseContext();
    views.rest();
    EXPECT_TRUE(showsLetter("1a", 2));
    EXPECT_TRUE(showsLetter("2d", 0));

    views.tap(views.overviewSquare("2d", 0).center());
    solver.tapKeys("<");
    views.rest();
    EXPECT_FALSE(showsLetter("1a", 2));
    EXPECT_FALSE(showsLetter("2d", 0));
}

TEST_F(ClueScreenTest, PaintsTheRowsInViewAtOnceWhenOpenedBeforeAllArePainted)
{
    play(sample::gridOfSide(11));
    solver.openKeyboard();
    views.tap(views.overviewSquare("1a", 0).center());
    solver.tapKeys("QZ");
    solver.board().unSelect();
    views.toggleOverview();
    views.rest();

    // Each loss of the context has every row painted anew.
    app.loseContext();
    // No rest follows here, because it would let the remaining rows be painted.
    app.controller().switchClueScreen();
    ClueScreen& overview = views.overview();
    // If the rows were complete already, the comparison below would prove nothing.
    ASSERT_FALSE(overview.isPainted());
    const QImage early = overviewPixels();
    views.rest();
    ASSERT_TRUE(overview.isPainted());
    // The early picture was drawn while other rows were still waiting, so a row in view that was
    // missing or half done would make the two differ.
    EXPECT_TRUE(early == overviewPixels()) << "the rows in view were complete before the others were painted";
    EXPECT_TRUE(showsLetter("1a", 0));
    EXPECT_TRUE(showsLetter("1a", 1));
    EXPECT_FALSE(showsLetter("1a", 2));
}

TEST_F(ClueScreenTest, ShowsNothingOfTheLastGameOnThePagesThatItLeft)
{
    play({"CAT", "..O", "..P"});
    solver.openKeyboard();
    views.tap(views.overviewSquare("1a", 0).center());
    solver.tapKeys("CAT");
    views.rest();
    ASSERT_TRUE(showsLetter("1a", 1));
    app.controller().showListScreen();
    app.settle();

    // The same words are played again, so a letter left over from the last game would show in the
    // very squares that are checked below.
    play({"CAT", "..O", "..P"}, "Second");
    views.rest();
    for (int position = 0; position < 3; ++position)
        EXPECT_FALSE(showsLetter("1a", position)) << position;
}

TEST_F(ClueScreenTest, GivesItsPagesBackInTheBackgroundAndPaintsThemAgainOnTheWayBack)
{
    for (const bool losesContext : {false, true}) {
        SCOPED_TRACE(losesContext ? "with a loss of the context" : "without a loss of the context");
        play({"CAT", "..O", "..P"});
        solver.openKeyboard();
        views.tap(views.overviewSquare("1a", 0).center());
        solver.tapKeys("CAT");
        views.rest();
        // Just the size is kept. A region stored in a variable here would hold its page and spoil
        // the measurement.
        const QSize page = regionsOf(views.overviewRow("1a")).front()->storage().size();
        // Reckons two bytes for each pixel; the product is widened first so that it can't overflow
        // an int.
        const std::int64_t pageBytes = std::int64_t{2} * page.width() * page.height();
        const auto shown = Texture::heldBytes();

        app.deactivate();
        if (losesContext)
            app.loseContext();
        views.rest();
        // At least one page's worth must be gone while the app is in the background, with or
        // without its context.
        EXPECT_LE(Texture::heldBytes(), shown - pageBytes);

        app.activate();
        views.rest();
        for (int position = 0; position < 3; ++position)
            EXPECT_TRUE(showsLetter("1a", position)) << position;
        EXPECT_TRUE(showsLetter("2d", 0));
        EXPECT_TRUE(showsText(views.overviewRow("2d")));
        // Back to the list, so that the second round starts a game in the same way as the first.
        app.controller().showListScreen();
        app.settle();
    }
}

TEST_F(ClueScreenTest, GivesItsPagesBackWhenTheGameIsLeftButNoneOfWhichARegionIsStillHeld)
{
    play({"CAT", "..O", "..P"});
    // Weak pointers watch the pages without keeping them alive; the regions themselves are dropped
    // at the end of each pass.
    std::vector<std::weak_ptr<TextureStorage>> pages;
    for (const auto& row : views.overview().clueElements()) {
        for (const TexturePtr& region : regionsOf(*row))
            pages.push_back(region->storage().weak_from_this());
    }
    app.controller().showListScreen();
    views.rest();
    EXPECT_TRUE(std::ranges::all_of(pages, &std::weak_ptr<TextureStorage>::expired));

    // What a region of a page shows stays as it was, also while the next games are played.
    play({"CAT", "..O", "..P"});
    solver.openKeyboard();
    views.tap(views.overviewSquare("1a", 0).center());
    solver.tapKeys("CAT");
    views.rest();
    // This time the regions are held across the end of the game, so their pages must neither go
    // nor be handed to a later game to paint on.
    const std::vector<TexturePtr> kept = regionsOf(views.overviewRow("1a"));
    const std::vector<QImage> shown = pixelsOf(kept);
    app.controller().showListScreen();
    views.rest();
    // Another word is typed at the same squares, which would alter the kept pictures if their page
    // were used again.
    play({"DOG", "..W", "..L"}, "Second");
    solver.openKeyboard();
    views.tap(views.overviewSquare("1a", 0).center());
    solver.tapKeys("DOG");
    views.rest();
    EXPECT_TRUE(pixelsOf(kept) == shown);
}

TEST_F(ClueScreenTest, PaintsARowAtOnceWhenItIsScrolledIntoViewBeforeItsTurn)
{
    app.play(app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(21))));
    SearchTable& board = solver.board();
    for (const auto& word : board.theGrid().words(true)) {
        for (int position = 0; position < word->length(); ++position) {
            // Selects each square anew, because typing moves the cursor. The forced direction
            // keeps a second selection of the same square from turning it.
            board.select(word->square(position), SearchTable::Force::Across);
            board.charInput("Q");
        }
    }
    board.unSelect();
    views.rest();
    // The rows still unpainted are noted right after the switch, before any time passes.
    app.controller().switchClueScreen();
    ClueScreen& overview = views.overview();
    std::vector<const ClueElement*> unpainted;
    for (const auto& row : overview.clueElements()) {
        if (!row->isPainted())
            unpainted.push_back(row.get());
    }

    // The finger moves the list within a single frame, before any painting in the background.
    const QPointF start = AppDriver::at(640, 900);
    app.press(start);
    // Neither move is followed by an advance, so a row that the 800 bring into view has had no
    // turn in the background.
    app.move(start - AppDriver::at(0, 100));
    app.move(start - AppDriver::at(0, 800));
    const auto revealed = std::ranges::find_if(unpainted, &ClueElement::isVisible);
    ASSERT_NE(revealed, unpainted.end()) << "the move brings rows into view that were not painted";
    const QImage early = overviewPixels();
    // The finger rests before it lets go, so that the list doesn't glide on. The second picture
    // needs the same scroll position as the first.
    app.advance(500);
    app.release();
    views.rest();
    ASSERT_TRUE(overview.isPainted());
    EXPECT_TRUE(early == overviewPixels()) << "the rows that came into view were complete at once";
    EXPECT_TRUE(showsLetter(ClueViews::nameOf((*revealed)->word()), 0));
}

TEST_F(ClueScreenTest, GrowsToFitLongAnswersAndCluesAndHasNoBandForADirectionWithoutClues)
{
    const QString longClue = QString("A clue that goes on and on. ").repeated(60);
    play({QString(30, 'E')}, longClue);
    const ClueElement& row = views.overviewRow("1a");
    EXPECT_GT(row.squareRect(0).top(), 1024) << "no line of the clue is cut off";
    EXPECT_EQ(row.squareRect(8).topLeft() - row.squareRect(0).topLeft(), QPointF(8 * 55, 0));
    // Nine squares fit on a line, so number 29 is 3 * 9 + 2: column 2 of the fourth line. Lines
    // are 76 apart and squares 55.
    EXPECT_EQ(row.squareRect(29).topLeft() - row.squareRect(0).topLeft(), QPointF(2 * 55, 3 * 76));
    EXPECT_TRUE(views.overview().bands().acrossBand().isVisible());
    // In a grid one square high, no word runs down.
    EXPECT_FALSE(views.overview().bands().downBand().isVisible());

    solver.board().select({29, 0});
    views.rest();
    solver.openKeyboard();
    solver.tapKeys("E");
    views.rest();
    // The last line of the answer lies below the long clue and has to be scrolled to before the
    // screenshot can show it.
    views.overview().setScrollPosV(views.overview().maxScrollPosV());
    views.rest();
    EXPECT_TRUE(showsLetter("1a", 29));

    app.controller().showListScreen();
    play({"U", "P"});
    EXPECT_FALSE(views.overview().bands().acrossBand().isVisible());
    EXPECT_TRUE(views.overview().bands().downBand().isVisible());
    // A single short row leaves nothing to scroll.
    EXPECT_EQ(views.overview().maxScrollPosV(), 0);
    EXPECT_TRUE(views.canTouch(views.overviewRow("1d")));
}

TEST_F(ClueScreenTest, ScrollsWithStickyBandsAndFollowsOnlyTheBoardsSelection)
{
    play(sample::gridOfSide(11));
    ClueScreen& overview = views.overview();
    const ClueBands& bands = overview.bands();
    // Measured before any scrolling: the place where a band stops while its rows pass beneath.
    const double stickingPlace = bottomOf(bands.acrossBand());
    const QPointF margin = AppDriver::at(640, 450);

    app.drag(margin, margin + AppDriver::at(0, 200));
    // Pulled past its beginning, the list gives way and takes the band along, then springs back to
    // 0.
    EXPECT_LT(overview.scrollPosV(), -150);
    EXPECT_GT(bottomOf(bands.acrossBand()), stickingPlace + 150);
    views.rest();
    EXPECT_NEAR(overview.scrollPosV(), 0, 0.01);

    app.fling(margin, margin - AppDriver::at(0, 200));
    views.rest();
    // More than the 200 that the finger covered, so the list went on after the release.
    EXPECT_GT(overview.scrollPosV(), 300);
    EXPECT_DOUBLE_EQ(bottomOf(bands.acrossBand()), stickingPlace);
    // Rows out of view, above as well as below, are hidden.
    EXPECT_FALSE(overview.clueElements().front()->isVisible());
    EXPECT_FALSE(overview.clueElements().back()->isVisible());

    const auto& rows = overview.clueElements();
    // Near the end of the list, among the down clues, so showing it takes a scroll past the whole
    // across part.
    const ClueElement& distant = *rows[rows.size() - 7];
    solver.board().selectWord(distant.word());
    views.rest();
    EXPECT_TRUE(views.canTouch(distant));
    EXPECT_DOUBLE_EQ(bottomOf(bands.downBand()), stickingPlace);
    // The down band has taken the sticking place and pushed the across band out over the upper
    // border.
    EXPECT_LT(bottomOf(bands.acrossBand()), ScreenMetrics::bordersP.top + 10);

    const double offset = overview.scrollPosV();
    const ClueElement& neighbour = *rows[rows.size() - 6];
    // The point lies in the clue and not on a square, so the word's first square gets the frame. A
    // tap in the overview selects the word on the board too, but the list must not move under the
    // finger.
    views.tap(neighbour.localToGlobal({640, 10}));
    EXPECT_EQ(solver.board().activeWord(), &neighbour.word());
    EXPECT_EQ(overview.framedSquare(), 0);
    EXPECT_EQ(overview.scrollPosV(), offset);

    solver.board().unSelect();
    // The row keeps its mark without a selection, but the frame goes.
    EXPECT_EQ(overview.markedRow(), &neighbour);
    EXPECT_EQ(overview.framedSquare(), std::nullopt);
}

} // namespace
} // namespace dozu
