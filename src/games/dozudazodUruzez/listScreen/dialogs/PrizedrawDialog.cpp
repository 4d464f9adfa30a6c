/*
 * Fills a contact form from the stored options, checks it and enters the puzzle in the prize draw.
 * shown() holds the form back and polls each frame until the game is in portrait; only then does
 * the base class's shown() run. okay() goes on only if evaluate() accepts the fields, while
 * cancel() keeps them unchecked. done() then leads the controller out of the finished game.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/PrizedrawDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/assets/Sounds.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/FramedInput.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/shell/AppShell.h"
#include "games/dozudazodUruzez/tools/StopWatchWrapper.h"
#include "games/dozudazodUruzez/tools/ToolPanel.h"

#include <QRegularExpression>

namespace dozu {
namespace {

constexpr int shortestName = 3;
constexpr int shortestAddress = 25;
constexpr double explanationTop = 80;
constexpr double lineBoxHeight = 64;
constexpr double postalBoxHeight = 144;
constexpr double labelSize = 24;
constexpr QRgb faultColor = 0xCC0000;
constexpr double labelOverlap = 8;
constexpr double buttonGap = 28;

// Counts code points, not UTF-16 units, so a character stored as a surrogate pair counts once
// towards the minimum lengths.
qsizetype characterCount(const QString& text)
{
    return text.toUcs4().size();
}

} // namespace

PrizedrawDialog::PrizedrawDialog(DozudazodUruzez& controller, std::shared_ptr<APuzzleObject> puzzle)
    : Dialog(controller)
    , m_puzzle(std::move(puzzle))
{
    buildBox("prizedrawdialogbox", TextHandler::text("prizedrawdialog", 0));
    addButtons({TextHandler::text("prizedrawbutton", 1), [this] { cancel(); }},
               {TextHandler::text("prizedrawbutton", 0), [this] { okay(); }});

    const AOptionsObject& options = OptionsDialog::theOptionsObject();
    // y is handed on by reference: each addField() call moves it down to where the next field
    // starts, so the order of the calls is the order on screen.
    double y = addExplanation(TextHandler::text("prizedrawdialog", 1), explanationTop) - labelOverlap;
    m_name = addField(0, options.fullName(), false, y);
    m_phone = addField(1, options.phone(), false, y);
    m_email = addField(2, options.email(), false, y);
    m_address = addField(3, options.postalAddress(), true, y);
    fitButtonsBelow(y + buttonGap);
}

bool PrizedrawDialog::isValidEmail(const QString& text)
{
    static const QRegularExpression pattern(
        R"(^[a-zA-Z0-9_.+-]+@([a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?\.)+[a-zA-Z]{2,6})");
    return pattern.match(text).hasMatch();
}

void PrizedrawDialog::okay()
{
    // On a fault the form stays open with the failing labels marked, and nothing is stored or
    // sent.
    if (!evaluate())
        return;
    storeContactData();
    // The call gets only the puzzle and the timer's time; the contact data have gone into the
    // options just before.
    m_controller.backendHandler().writePrizeDraw(*m_puzzle, m_controller.myTools()->timer()->time());
    hide();
}

void PrizedrawDialog::cancel()
{
    storeContactData();
    hide();
}

bool PrizedrawDialog::Field::mark(bool isValid) const
{
    label->setVisible(isValid);
    faultLabel->setVisible(!isValid);
    return isValid;
}

PrizedrawDialog::Field PrizedrawDialog::addField(int textEntry, const QString& content, bool multiline, double& y)
{
    const QString& text = TextHandler::text("prizedrawtext", textEntry);
    const QSizeF box(width() - inputMargins, multiline ? postalBoxHeight : lineBoxHeight);
    Field field{.label = textLine(text, {labelSize, palette::black}, box.width()),
                .faultLabel = textLine(text, {labelSize, faultColor}, box.width()),
                .input = std::make_shared<FramedInput>(box, InputField::Options{.multiline = multiline})};
    // Both labels lie on the same spot with the same text, so mark() changes the colour by
    // switching which of them is visible.
    for (const DisplayObjectPtr& label : {field.label, field.faultLabel}) {
        label->setPosition(inputMargins / 2 - labelOverlap, y);
        addChild(label);
    }
    field.mark(true);
    field.input->field().setText(content);
    y = addCentred(field.input, y + field.label->height() - labelOverlap);
    return field;
}

bool PrizedrawDialog::evaluate()
{
    // Each field is marked in its own statement. Joined in one && expression, the first fault
    // would stop the evaluation and leave the later labels showing an outdated state. The phone
    // number is optional and is not checked.
    const bool hasName = m_name.mark(characterCount(m_name.input->text()) >= shortestName);
    const bool hasEmail = m_email.mark(isValidEmail(m_email.input->text()));
    const bool hasAddress = m_address.mark(characterCount(m_address.input->text()) >= shortestAddress);
    return hasName && hasEmail && hasAddress;
}

void PrizedrawDialog::storeContactData()
{
    AOptionsObject& options = OptionsDialog::theOptionsObject();
    options.setFullName(m_name.input->text());
    options.setPhone(m_phone.input->text());
    options.setEmail(m_email.input->text());
    options.setPostalAddress(m_address.input->text());
}

void PrizedrawDialog::shown()
{
    // Until the device is in portrait the dialog must not react to touches; showIfPortrait() lifts
    // this.
    setTouchable(false);
    Sounds::playApplause();
    m_waitForPortrait = onFrame([this] { showIfPortrait(); });
}

void PrizedrawDialog::showIfPortrait()
{
    if (!m_controller.isPortraitInGame())
        return;
    // Ends the polling, so the steps below run once. The orientation is locked while it is known
    // to be portrait, before the form can be used.
    m_waitForPortrait.reset();
    AppShell::lockPresentOrientation();
    setTouchable(true);
    Dialog::shown();
}

void PrizedrawDialog::done()
{
    // okay() and cancel() store the fields before they hide the form; this covers the other
    // endings.
    if (!endedByItself())
        storeContactData();
    m_controller.donePrizedrawDialog();
    m_controller.continueAfterGameOverDialog();
    m_controller.showListScreenAfterGameOver();
    // A form that gives way to another dialog must not put a third one beside it.
    if (endedByItself())
        m_controller.showRatingDialog();
}

} // namespace dozu
