/*
 * Turns a row number into one settings line and passes updates and drags on to it. The recipe
 * table decides whether the line is a slider or a group of check boxes, which of its kind it is
 * and how much space lies above it. The line is made at the first layout and kept, so later
 * updates merely set it up again.
 */
#include "games/dozudazodUruzez/listScreen/elements/options/ListElementBasicOptions.h"

#include "games/dozudazodUruzez/listScreen/elements/options/ListElementSlider.h"
#include "games/dozudazodUruzez/listScreen/elements/options/ListElementTags.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"

namespace dozu {
namespace {

using Row = OptionsDialog::SettingsRow;
using Slider = ListElementSlider::Type;
using Tags = ListElementTags::Type;

constexpr double gapUnderHeader = 15;
/// The next row covers this much, so that no seam shows.
constexpr double overlap = 2;

// The alternative held by `type` selects the class of the line, and its value selects the setting.
struct LineRecipe {
    std::variant<Slider, Tags> type;
    double gapAbove = 0;
};

const LineRecipe& recipeOf(Row row)
{
    static const std::map<Row, LineRecipe> recipes{
        {Row::SoundVolume, {Slider::SoundVolume, gapUnderHeader}},
        {Row::Landscape, {Tags::Landscape}},
        {Row::MinimumRating, {Slider::MinimumRating, gapUnderHeader}},
        {Row::DownloadUnrated, {Tags::Unrated}},
        {Row::MinimumCompletion, {Slider::MinimumCompletion}},
        {Row::Difficulties, {Tags::Difficulties}},
        {Row::Types, {Tags::Types}},
        {Row::Clues, {Tags::Clues, gapUnderHeader}},
        {Row::Solving, {Tags::Solving}},
        {Row::KeyboardLayout, {Tags::Keyboard}},
        {Row::SquareStyle, {Tags::SquareStyle}},
        {Row::Facebook, {Tags::Facebook, gapUnderHeader}},
    };
    // A row number without a recipe makes `at` throw, so a new settings row needs an entry here.
    return recipes.at(row);
}

} // namespace

double ListElementBasicOptions::height() const
{
    return m_line ? m_line->y() + m_line->height() - overlap : 0;
}

bool ListElementBasicOptions::isTransforming() const
{
    return m_slider && m_slider->isTransforming();
}

void ListElementBasicOptions::onTransform(const TransformGesture::Step& step)
{
    if (m_slider)
        m_slider->onTransform(step.offset);
}

void ListElementBasicOptions::untransform(bool reset)
{
    if (m_slider)
        m_slider->untransform(reset);
}

void ListElementBasicOptions::layOut(RowUpdate casee)
{
    // The first layout sets the line up whatever kind of update it comes with.
    if (!m_line)
        makeLine();
    else if (casee != RowUpdate::Light)
        return;
    m_line->setmeup(width(), item().as<AOptionsObject>());
}

void ListElementBasicOptions::makeLine()
{
    // The row number is read this once, so the row must keep its number for as long as it lives.
    const LineRecipe& recipe = recipeOf(static_cast<Row>(rowNumber()));
    const auto gap = add<Block>();
    gap->setSize(width(), recipe.gapAbove);
    // A slider is held by both pointers. For check boxes m_slider stays null, which turns the drag
    // methods into no-ops.
    if (const Slider* type = std::get_if<Slider>(&recipe.type))
        m_line = m_slider = add<ListElementSlider>(*type);
    else
        m_line = add<ListElementTags>(std::get<Tags>(recipe.type));
    m_line->setY(recipe.gapAbove);
}

} // namespace dozu
