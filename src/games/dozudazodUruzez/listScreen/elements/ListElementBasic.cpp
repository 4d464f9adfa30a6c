/*
 * Draws the list row of a puzzle and decides what a tap on it does. A full layout builds the frame
 * with the strips the puzzle needs, then the thumbnail and two text lines, each fitted to the room
 * its icon leaves; a light one only renews the choice between thumbnail and tick box. Taps are
 * sorted by zone and by bulk-delete mode. The puzzle whose details are open is held once for the
 * whole class, and the puzzle tiles set it too.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementBasic.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/elements/RowTexts.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

constexpr double textLeft = 126;
constexpr double iconGap = 8;
constexpr double thumbnailPressedAlpha = 0.15;
/// How far beyond its right and its lower edge the thumbnail takes touches.
constexpr QPointF thumbnailZoneReach(10, 5);

ClassWide<std::shared_ptr<APuzzleObject>> chosenPuzzle;

bool showsProgress(const APuzzleObject& puzzle)
{
    return puzzle._time() > 0 || puzzle._finishedPercent() > 0;
}

// The pointer is tested here, so makeStrips may dereference prizedraw() once this holds.
bool showsPrizedraw(const APuzzleObject& puzzle)
{
    return puzzle.prizedraw() && puzzle.type() == u"prize";
}

DisplayObjectPtr makeTypeIcon(const QString& type)
{
    if (type == u"cryptic")
        return rows::makeIcon("ms_row_crypt_symbol");
    return type == u"prize" ? rows::makeIcon("ms_row_prize_symbol") : nullptr;
}

DisplayObjectPtr makeDifficultyCircle(int difficulty)
{
    constexpr rows::LineStyle numberStyle{true, 19, palette::white};
    // Without a circle, roomFor reserves nothing and addLine places the text alone.
    if (difficulty <= 0)
        return nullptr;
    auto badge = std::make_shared<Sprite>();
    const double diameter = rows::place(*badge, rows::makeIcon("ms_row_diffcircle"), 0, 0);
    const auto number = rows::makeLine(QString::number(difficulty), numberStyle);
    // Centres the number by its drawn bounds: in a circle 24 wide, bounds centred at 7 put it at
    // 12 - 7 = 5.
    rows::place(*badge, number, diameter / 2 - number->textBounds().center().x(), 0);
    return badge;
}

double roomFor(const DisplayObjectPtr& icon)
{
    // Counts the same gap that addLine leaves, so a text fitted to the remaining room keeps its
    // icon left of textRight().
    return icon ? icon->width() + iconGap : 0;
}

void addLine(Sprite& content, const TextFieldPtr& text, const DisplayObjectPtr& icon, double middle)
{
    const double right = rows::place(content, text, textLeft, middle);
    if (icon)
        rows::place(content, icon, right + iconGap, middle);
}

} // namespace

ListElementBasic::ListElementBasic(DozudazodUruzez& controller)
    : RecordRow(controller, "ms_delete_button_on")
    , m_thumbnail(std::make_shared<GridThumbnail>(pictureArea.width()))
    , m_thumbnailPressed(rows::makeHighlight(thumbnailPressedAlpha))
{
    m_thumbnail->setPosition(pictureArea.topLeft());
    m_thumbnailPressed->setPosition(pictureArea.topLeft());
    m_thumbnailPressed->setSize(pictureArea.width(), pictureArea.height());
}

const std::shared_ptr<APuzzleObject>& ListElementBasic::chosenInfoPuzzle()
{
    return *chosenPuzzle;
}

void ListElementBasic::setChosenInfoPuzzle(std::shared_ptr<APuzzleObject> puzzle)
{
    *chosenPuzzle = std::move(puzzle);
}

double ListElementBasic::giveMeHeight(const APuzzleObject& puzzle)
{
    // Works from the record alone, so a slot can ask for the height without a row. Each condition
    // has its counterpart in makeStrips; change both together, or the height no longer fits the
    // strips.
    return baseHeight + (showsProgress(puzzle) ? ListElementProgress::stripHeight : 0) +
           (puzzle.isRated() ? ListElementRating::stripHeight : 0) +
           (showsPrizedraw(puzzle) ? ListElementPrizedraw::stripHeight : 0);
}

void ListElementBasic::pressed(QPointF point)
{
    if (isInThumbnailZone(point))
        m_thumbnailPressed->setVisible(true);
    else
        RecordRow::pressed(point);
}

void ListElementBasic::unpressed(QPointF point)
{
    // The finger may have left the thumbnail since the press, so the highlight goes wherever it is
    // lifted.
    m_thumbnailPressed->setVisible(false);
    RecordRow::unpressed(point);
}

void ListElementBasic::clicked(QPointF point)
{
    // The info zone is tested first and so wins any overlap. The thumbnail zone is empty in bulk
    // delete, where a tap outside the info zone therefore ticks the puzzle.
    if (isInInfoZone(point)) {
        openDetails();
    } else if (isInThumbnailZone(point)) {
        togglePuzzleSelection();
        listScreen().scrollIPAD(puzzle());
    } else if (isBulkDelete()) {
        toggleDeleteMark();
    } else {
        puzzle()->setIsLastPlayer(true);
        controller().startGame(puzzle());
    }
}

void ListElementBasic::layOut(RowUpdate casee)
{
    if (casee == RowUpdate::Full) {
        layOutFrame(makeStrips());
        m_thumbnail->showLayout(puzzle());
        content().addChild(m_thumbnail);
        content().addChild(m_thumbnailPressed);
        addFirstLine();
        addSecondLine();
    }
    // Light updates need this too, as a change of bulk delete swaps the thumbnail and the tick
    // box.
    showThumbnailOrCheckBox();
}

RecordRow::Strips ListElementBasic::makeStrips() const
{
    const APuzzleObject& shown = *puzzle();
    Strips strips;
    if (showsProgress(shown)) {
        strips.push_back(
            std::make_shared<ListElementProgress>(width(), rows::progressText(shown), shown._finishedPercent() / 100));
    }
    if (shown.isRated()) {
        strips.push_back(std::make_shared<ListElementRating>(width(), rows::ratingText(shown), shown.avgRating(),
                                                             shown.noRatings()));
    }
    if (showsPrizedraw(shown))
        strips.push_back(std::make_shared<ListElementPrizedraw>(width(), rows::prizedrawText(*shown.prizedraw())));
    return strips;
}

void ListElementBasic::addFirstLine()
{
    const APuzzleObject& shown = *puzzle();
    // Sorted by author, neighbouring rows would repeat the same name, so the date takes its place.
    const bool isGroupedByAuthor = controller().puzzleHandler().sortingType() == PuzzleSorting::Author;
    const QString text = isGroupedByAuthor ? TextHandler::makeDateString(shown.publishDate()) : rows::authorText(shown);
    const QString bookmark = shown.lastBookmarked() > 0 ? " (♥)" : "";
    const auto icon = makeTypeIcon(shown.type());
    // With a right end of 400 and an icon 20 wide, 400 - 126 - 28 = 246 is left for the text.
    const double room = textRight() - textLeft - roomFor(icon);
    addLine(content(), rows::makeFittedLine(text, firstLineStyle, room, bookmark), icon, firstLineMiddle);
}

void ListElementBasic::addSecondLine()
{
    const auto circle = makeDifficultyCircle(puzzle()->difficulty());
    const double room = textRight() - textLeft - roomFor(circle);
    addLine(content(), rows::makeFittedLine(puzzle()->title(), secondLineStyle, room), circle, secondLineMiddle);
}

void ListElementBasic::showThumbnailOrCheckBox()
{
    m_thumbnail->setVisible(!isBulkDelete());
    checkButton().gpuSprite()->setVisible(isBulkDelete());
    checkButton().setStatus(puzzle()->isToDelete());
}

bool ListElementBasic::isBulkDelete() const
{
    return controller().listview() && listScreen().bulkDelete();
}

bool ListElementBasic::isInThumbnailZone(QPointF point) const
{
    const QPointF corner = pictureArea.bottomRight() + thumbnailZoneReach;
    // There is no left or upper bound, so the row's edge beside the picture counts as well. A
    // picture ending at (110, 90) takes touches up to, but not including, x 120 and y 95.
    return !isBulkDelete() && point.x() < corner.x() && point.y() < corner.y();
}

void ListElementBasic::openDetails()
{
    // Set before the switch to Info, so that chosenInfoPuzzle() already gives this puzzle when the
    // status changes.
    setChosenInfoPuzzle(puzzle());
    listScreen().setStatus(ListScreenMode::Info);
    puzzle()->setSecondSelect(true);
    listScreen().scrollIPAD(puzzle());
}

void ListElementBasic::toggleDeleteMark()
{
    const bool isMarked = !puzzle()->isToDelete();
    puzzle()->setIsToDelete(isMarked);
    checkButton().setStatus(isMarked);
    // The mark has just been flipped, so the store's count moves by exactly one.
    controller().puzzleHandler().changeDeleteNo(isMarked ? 1 : -1);
}

} // namespace dozu
