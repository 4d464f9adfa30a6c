/*
 * Asks for a user name and stores it together with the temporary user id. The single button and
 * the submit event of the field both lead to `okay`, which closes the dialog once the name is long
 * enough.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/LoadPuzzle.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/FramedInput.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"

namespace dozu {
namespace {

constexpr int shortestName = 5;
constexpr double explanationTop = 82;
constexpr double fieldHeight = 80;
constexpr double nameSize = 50;
constexpr double fieldGap = 8;
constexpr double buttonGap = 32;

bool isNameCharacter(QChar character)
{
    constexpr QStringView others = u". -æœŒÆÐ¥§øÕõÃãÁáäöéâÂûÛìÌÙàÀëïËèÈÏÇíÔîÎêåÅÊÉòÒùÍóÓñúÚüÜÑßÄÖ";
    // Qt counts letters of all scripts as letters, so the test is limited to ASCII. Accented
    // letters pass if they are listed above; an underscore does not.
    const bool isAscii = character.unicode() < 0x80;
    return (isAscii && character.isLetterOrNumber()) || others.contains(character);
}

} // namespace

LoadPuzzle::LoadPuzzle(DozudazodUruzez& controller)
    : Dialog(controller)
{
    buildBox("ratingSmallBox", TextHandler::text("username", 0));
    addButton({TextHandler::text("notesDialog", 0), [this] { okay(); }});
    const double textBottom = addExplanation(TextHandler::text("username", 1), explanationTop);
    m_name = std::make_shared<FramedInput>(QSizeF(width() - inputMargins, fieldHeight),
                                           InputField::Options{.accepts = isNameCharacter}, nameSize);
    fitButtonsBelow(addCentred(m_name, textBottom + fieldGap) + buttonGap);
    // Wrapped like a button's action, so that submitting during the fade-out does not store the
    // name again.
    m_subscriptions += m_name->field().submitted.listen(whileAnswerable([this] { okay(); }));
}

void LoadPuzzle::okay()
{
    // Counts code points, not UTF-16 units. With four the dialog stays open and nothing is stored;
    // five are enough.
    if (m_name->text().toUcs4().size() < shortestName)
        return;
    AOptionsObject& options = OptionsDialog::theOptionsObject();
    options.setUserName(m_name->text());
    options.setUserID(options.userIDTemp());
    hide();
}

void LoadPuzzle::focusInput()
{
    m_name->field().takeFocus();
}

void LoadPuzzle::shown()
{
    Dialog::shown();
    focusInput();
}

void LoadPuzzle::done()
{
    m_controller.doneLoadPuzzleDialog();
}

} // namespace dozu
