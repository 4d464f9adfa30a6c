/*
 * Shows a setting as one or more check boxes and writes it at the tap. The constructor makes the
 * buttons, and setmeup places them and has them show the record. A tap runs flip, which changes
 * the record through read and a setter, and then showSetting, which reads the record back. The
 * labels, the switches and the buttons share one index, so their order must agree.
 */
#include "games/dozudazodUruzez/listScreen/elements/options/ListElementTags.h"

#include "games/dozudazodUruzez/listScreen/buttons/TagButton.h"
#include "games/dozudazodUruzez/listScreen/dialogs/FacebookLogin.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

using Type = ListElementTags::Type;

constexpr double firstLineTop = 66;
constexpr double linePitch = 64;
/// Makes a single line of buttons as high as a slider, so that the title tabs follow at even distances.
constexpr double bottomGap = 21;

// The number of labels sets the number of buttons, and read has to return at least as many
// switches for the same type.
QStringList labelsOf(Type type)
{
    switch (type) {
    case Type::Unrated:
        return {TextHandler::text("optionsUnrated")};
    case Type::Difficulties:
        return TextHandler::list("difficulties");
    case Type::Types:
        return TextHandler::list("optionsTypes");
    case Type::Landscape:
        return {TextHandler::text("optionsLandscape")};
    case Type::Clues:
        return TextHandler::list("optionsClues");
    case Type::Solving:
        return TextHandler::list("optionsSolving");
    case Type::Keyboard:
        return TextHandler::list("optionsKeyboard");
    case Type::SquareStyle:
        return {TextHandler::text("optionsSquare")};
    case Type::Facebook:
        break;
    }
    return {TextHandler::text("optionsFacebook")};
}

std::shared_ptr<TagButton> makeButton(Type type, const QString& label)
{
    if (type == Type::SquareStyle)
        return std::make_shared<SquareButton>(label);
    if (type == Type::Facebook)
        return std::make_shared<SquareButton2>(label);
    return std::make_shared<TagButton>(label);
}

/// One switch for each button.
Switches read(Type type, const AOptionsObject& options)
{
    switch (type) {
    case Type::Unrated:
        return {options.downloadUnrated()};
    case Type::Difficulties:
        return options.difficulties();
    case Type::Types:
        return options.types();
    case Type::Landscape:
        return {options.landscape()};
    case Type::Clues:
        return options.clues();
    case Type::Solving:
        return options.solving();
    case Type::Keyboard:
        // Two buttons stand for one flag: with QWERTZ on, the first is ticked and the second is
        // not.
        return {options.QWERTZ(), !options.QWERTZ()};
    case Type::SquareStyle:
        // Any style other than 1 counts as off, and a tap then stores 1.
        return {options.squareStyle() == 1};
    case Type::Facebook:
        break;
    }
    // The login button is not ticked at any time.
    return {0};
}

/// What a tap on the button with this index does.
void flip(Type type, size_t index, AOptionsObject& options)
{
    Switches switches = read(type, options);
    // Just as in showSetting, 1 alone means on; any other value turns into 1 at the tap. The lists
    // are written back whole, with this one entry changed.
    const bool isOn = switches.at(index) != 1;
    switches[index] = isOn;
    switch (type) {
    case Type::Unrated:
        return options.setDownloadUnrated(isOn);
    case Type::Difficulties:
        return options.setDifficulties(switches);
    case Type::Types:
        return options.setTypes(switches);
    case Type::Landscape:
        return options.setLandscape(isOn);
    case Type::Clues:
        return options.setClues(switches);
    case Type::Solving:
        return options.setSolving(switches);
    case Type::Keyboard:
        // Both buttons do the same here, so a tap on the ticked one also moves the tick to the
        // other.
        return options.setQWERTZ(!options.QWERTZ());
    case Type::SquareStyle:
        return options.setSquareStyle(isOn ? 1 : 0);
    case Type::Facebook:
        // Starts the login and leaves the record untouched.
        return FacebookLogin::start();
    }
}

} // namespace

ListElementTags::ListElementTags(Type type)
    : m_type(type)
{
    for (const QString& label : labelsOf(type)) {
        // Taken before the button is appended, so it is that button's own place in the vector. The
        // listener keeps the index and looks up m_options at the tap, which is why setmeup must
        // have run by then.
        const size_t index = m_buttons.size();
        m_buttons.push_back(makeButton(type, label));
        m_taps += m_buttons.back()->listen("interaction", [this, index] {
            flip(m_type, index, *m_options);
            // Refreshes every button, since a tap on one keyboard layout changes the other as
            // well.
            showSetting();
        });
    }
}

void ListElementTags::setmeup(double width, std::shared_ptr<AOptionsObject> options)
{
    m_options = std::move(options);
    setWidth(width);
    // The buttons belong to m_buttons, so they outlast the clearing, and placeButtons adds them
    // again.
    clearContent();
    addTitle(TextHandler::text("optionsThird", static_cast<int>(m_type)));
    showSetting();
    setHeight(placeButtons() + bottomGap);
}

double ListElementTags::placeButtons()
{
    const double columnWidth = contentWidth() / 2;
    // A single label wider than half the content puts all the buttons in one column.
    const bool fitsTwoColumns =
        std::ranges::all_of(m_buttons, [&](const auto& button) { return button->gpuSprite()->width() <= columnWidth; });
    const int columns = fitsTwoColumns ? 2 : 1;
    for (int index = 0; const auto& button : m_buttons) {
        const int line = index / columns;
        const int column = index++ % columns;
        button->gpuSprite()->setPosition(contentLeft + column * columnWidth, firstLineTop + line * linePitch);
        addChild(button->gpuSprite());
    }
    // Needs at least one button. The last one is in the lowest line, so its bottom is that of the
    // whole group.
    return m_buttons.back()->gpuSprite()->y() + TagButton::height;
}

void ListElementTags::showSetting()
{
    const Switches switches = read(m_type, *m_options);
    for (size_t index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setStatus(switches.at(index) == 1);
}

} // namespace dozu
