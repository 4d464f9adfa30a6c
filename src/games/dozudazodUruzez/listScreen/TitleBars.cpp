/*
 * Builds the bar that the subclasses share; they differ in the title's key and in where the back
 * button leads. The title takes its place and height from that button.
 */
#include "games/dozudazodUruzez/listScreen/TitleBars.h"

#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

constexpr double titleGap = 12;
constexpr double titleSize = 34;
constexpr QPointF shadowOffset{1, 1};

} // namespace

TitleBar::TitleBar(DozudazodUruzez& controller, ListScreen1& screen, const QString& titleKey,
                   std::optional<ListScreenMode> target)
    : ListBar(controller, screen)
{
    // The target is captured by value, as the button outlives the constructor. The help bar passes
    // none and so returns through setStatusPre.
    addButton(m_back, "back", 0, [this, target] { target ? m_screen.setStatus(*target) : m_screen.setStatusPre(); });

    const auto addTitle = [&](QRgb color, QPointF offset) {
        const TextFieldPtr title = makeLine(TextHandler::text(titleKey), "Aria2", titleSize, color, m_back.height());
        title->setPosition(QPointF(m_back.width() + titleGap, 0) + offset);
        addChild(title);
    };
    // The black copy goes in first, so the white one covers all of it but a shadow at the right
    // and lower edges.
    addTitle(palette::black, shadowOffset);
    addTitle(palette::white, {});
}

} // namespace dozu
