/*
 * Builds a legend entry from a sequence's name, as one label set a little to the right of the
 * entry's origin.
 */
#include "charts/LegendElement.h"

#include "platform/overlay/Label.h"

namespace dozu::charts {
namespace {

constexpr double textLeft = 8;
constexpr double textHeight = 23;
constexpr double textSize = 14.5;
constexpr QRgb textColor = 0x222222;

} // namespace

LegendElement::LegendElement(const DataSequence& series, int seriesIndex)
    : m_seriesIndex(seriesIndex)
{
    const auto text = add<Label>(series.name(), TextFormat{.size = textSize, .color = textColor});
    text->setX(textLeft);
    // The label's own width is read before it is replaced, so the gutter comes on top.
    text->setWidth(text->width() + Label::gutter);
    text->setHeight(textHeight);
}

} // namespace dozu::charts
