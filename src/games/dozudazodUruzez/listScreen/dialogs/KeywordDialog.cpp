/*
 * Lays out a keyword field above three check boxes and turns their content into a list of keywords
 * and a set of switches. Subclasses supply what the two buttons do and read the input through
 * `keywords` and `switches`. The field gets whatever height is left between the explanation and
 * the check boxes, so these must be placed first.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/KeywordDialog.h"

#include "games/dozudazodUruzez/listScreen/dialogs/widgets/DialogStatButton.h"
#include "games/dozudazodUruzez/listScreen/dialogs/widgets/FramedInput.h"

namespace dozu {
namespace {

constexpr double explanationTop = 78;
constexpr TextHandler::Style lightExplanation{26, 0x949FAB};
constexpr double checkBoxRow = 64;
constexpr double gap = 12;

bool isBlankOrLineBreak(QChar character)
{
    return character == u' ' || character == u'\n';
}

} // namespace

KeywordDialog::KeywordDialog(DozudazodUruzez& controller, const QString& textKey, const QString& confirmLabel)
    : Dialog(controller)
{
    buildBox("tagsDialogBox", TextHandler::text(textKey, 0));
    addButtons({TextHandler::text("button", 1), [this] { cancel(); }}, {confirmLabel, [this] { okay(); }});
    const double top = addExplanation(TextHandler::text(textKey, 1), explanationTop, lightExplanation);
    addCheckBoxes();
    m_keywords = std::make_shared<FramedInput>(QSizeF(width() - inputMargins, m_titlea->y() - gap - top),
                                               InputField::Options{.multiline = true});
    addCentred(m_keywords, top);
}

QStringList KeywordDialog::splitKeywords(const QString& text)
{
    QStringList keywords;
    for (QString piece : text.split(u',')) {
        // Past this test a piece holds at least one visible character, so `front` and `back` are
        // valid, even after a blank has been removed.
        if (piece.trimmed().isEmpty())
            continue;
        // One blank goes at each end, and further ones stay part of the keyword: "Sport,  New York
        // , ,x" gives "sport", " new york" and "x", the second still with a leading blank.
        if (isBlankOrLineBreak(piece.front()))
            piece.remove(0, 1);
        if (isBlankOrLineBreak(piece.back()))
            piece.chop(1);
        keywords.append(piece.toLower());
    }
    return keywords;
}

QStringList KeywordDialog::keywords() const
{
    return splitKeywords(m_keywords->text());
}

KeywordSwitches KeywordDialog::switches() const
{
    return {.titlea = m_titlea->status(), .authora = m_authora->status(), .anda = m_anda->status()};
}

void KeywordDialog::addCheckBoxes()
{
    const double left = inputMargins / 2;
    // Measured upwards from the buttons: a gap and two rows take 12 + 2 * 64 = 140.
    const double top = buttonsTop() - gap - 2 * checkBoxRow;
    m_titlea = add<DialogStatButton>(TextHandler::text("tagsDialog", 2));
    m_authora = add<DialogStatButton>(TextHandler::text("tagsDialog", 3));
    m_anda = add<DialogStatButton>(TextHandler::text("tagsDialog", 4));
    m_titlea->setPosition(left, top);
    m_authora->setPosition(left, top + checkBoxRow);
    m_anda->setPosition(width() - gap - m_anda->width(), top);
    m_titlea->setStatus(true);
    m_authora->setStatus(true);
}

void KeywordDialog::focusInput()
{
    m_keywords->field().takeFocus();
}

void KeywordDialog::shown()
{
    // The base class must run too, as it starts the fade-in; without it the dialog would stay
    // invisible.
    Dialog::shown();
    focusInput();
}

} // namespace dozu
