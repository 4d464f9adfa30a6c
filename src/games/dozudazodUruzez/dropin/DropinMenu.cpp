/*
 * Stacks pictures and captions into an action sheet and turns a tap into an event. create()
 * records each background with its event name in m_rows, and the gesture callbacks search that
 * list. A touch highlights a row, a recognised tap takes the highlight and dispatches its event,
 * and a failed one merely clears it, so m_highlighted carries the choice from touch to tap.
 */
#include "games/dozudazodUruzez/dropin/DropinMenu.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/AssetsPooler.h"

namespace dozu {
namespace {

constexpr double bottomMargin = 20;
constexpr double gapAboveBottomRow = 10;
constexpr double rowOverlap = 2;
constexpr double captionLift = 2;
constexpr double bottomCaptionLift = 4;
constexpr double titleSize = 29;
constexpr double highlightBrightness = -0.091;

} // namespace

DropinMenu::DropinMenu(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_tap(*this, {.onPossible = [this](QPointF location) { highlightRowAt(location); },
                    .onRecognized = [this](QPointF) { choose(); },
                    .onFailed = [this] { takeHighlight(); }})
{
}

void DropinMenu::create(const DropinRow& bottomText, const std::vector<DropinRow>& otherOptions,
                        EventDispatcher& dispatcher, const std::optional<DropinRow>& titleText)
{
    close();
    // Only the address is kept, so the dispatcher must outlive the showing.
    m_dispatcher = &dispatcher;

    std::vector<DropinRow> captions = otherOptions;
    if (titleText)
        captions.insert(captions.begin(), *titleText);
    const int count = static_cast<int>(captions.size());

    double y = 0;
    for (int index = 0; index < count; ++index) {
        // With a title, captions[0] gets -1 and captions[1] is option 0, which raises "dropin-0".
        // Without one, captions[0] is option 0.
        const int option = titleText ? index - 1 : index;
        const bool isCap = index == 0 || index == count - 1;
        const Row row{addBackground(isCap ? "dropinmiddletopdown" : "dropinmiddle", y),
                      option < 0 ? QString() : "dropin-" + QString::number(option)};
        // The same cap picture serves both ends, upside down at the top. The scale of -1 flips it
        // upward about its own y, so a picture 90 high is first moved to 90 and then covers 0 to
        // 90.
        if (index == 0) {
            row.background->setY(row.background->height());
            row.background->setScaleY(-1);
        }
        addCaption(row, captions[index],
                   {.font = "Aria2", .size = option < 0 ? std::optional(titleSize) : std::nullopt}, captionLift);
        m_rows.push_back(row);
        y = row.background->bounds().bottom() - rowOverlap;
    }

    // Adding the overlap back undoes the last subtraction in the loop: if the rows end at 180, y
    // is 178 and the bottom row starts at 190.
    m_rows.push_back({addBackground("dropinbottom", y + rowOverlap + gapAboveBottomRow), "dropin-bottom"});
    addCaption(m_rows.back(), bottomText, {.font = "Second"}, bottomCaptionLift);
}

void DropinMenu::close()
{
    m_highlighted.reset();
    m_rows.clear();
    m_container->removeChildren();
}

double DropinMenu::height() const
{
    return m_container->height() + bottomMargin;
}

ImagePtr DropinMenu::addBackground(const char* picture, double y)
{
    auto background = std::make_shared<Image>(AssetsPooler::giveMeTexture(picture, "special"));
    background->setY(y);
    // Going in at the back keeps every caption in front of the backgrounds, and puts each later
    // background behind the earlier one where they overlap.
    m_container->addChildAt(background, 0);
    return background;
}

void DropinMenu::addCaption(const Row& row, const DropinRow& caption, TextStyle style, double lift)
{
    constexpr double sideMargin = 12;
    const QRectF box = row.background->bounds().adjusted(sideMargin, 0, -sideMargin, 0);
    style.color = caption.color;
    const auto field = m_container->add<TextField>(box.width(), box.height(), caption.text, std::move(style));
    field->setAutoScale(true);
    field->setPosition(box.x(), box.y() - lift);
    field->setTouchable(false);
}

void DropinMenu::highlightRowAt(QPointF location)
{
    takeHighlight();
    const double y = globalToLocal(location).y();
    // Only the height of the touch counts. Both ends belong to a row, so where two overlap the
    // upper one wins: with rows at 0 to 90 and 88 to 178, a touch at 89 finds the first. A touch
    // in the gap above the bottom row finds none.
    const auto row = std::ranges::find_if(m_rows, [y](const Row& candidate) {
        const QRectF span = candidate.background->bounds();
        return span.top() <= y && y <= span.bottom();
    });
    if (row == m_rows.end())
        return;
    row->background->setBrightness(highlightBrightness);
    m_highlighted = *row;
}

std::optional<DropinMenu::Row> DropinMenu::takeHighlight()
{
    if (m_highlighted)
        m_highlighted->background->setBrightness(0);
    return std::exchange(m_highlighted, std::nullopt);
}

void DropinMenu::choose()
{
    // Taken before the checks, so that the row loses its highlight even when nothing is chosen.
    const auto row = takeHighlight();
    // A finger that was already down when the sheet began to slide out chooses nothing.
    if (!row || row->event.isEmpty() || !isTouchable())
        return;
    m_dispatcher->dispatchEvent(row->event);
    m_controller.hideDropInMenu();
}

} // namespace dozu
