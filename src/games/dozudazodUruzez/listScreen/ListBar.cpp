/*
 * Supplies the common parts of the bars: the references they work with, their width, and the means
 * to turn a button into text.
 */
#include "games/dozudazodUruzez/listScreen/ListBar.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"

namespace dozu {

ListBar::ListBar(DozudazodUruzez& controller, ListScreen1& screen)
    : m_controller(controller)
    , m_screen(screen)
    , m_menu(controller)
{
}

double ListBar::barWidth()
{
    return ScreenMetrics::portraitSize().width();
}

void ListBar::label(ABasicButton& button, const QString& text, QRgb color, HAlign end)
{
    constexpr double margin = 24;
    constexpr double textSize = 30;
    const TextFieldPtr line = makeLine(text, "Aria2", textSize, color, bottomHeight);
    button.substituteBase(line);
    button.gpuSprite()->setX(end == HAlign::Left ? margin : barWidth() - margin - line->width());
}

} // namespace dozu
