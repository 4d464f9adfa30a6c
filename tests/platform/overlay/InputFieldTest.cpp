/*
 * Drives text fields on a simulated device with taps, drags, keys, a clipboard and input method
 * events, then compares the text that results. Each field is added to the device's stage, and the
 * one with the focus receives what is typed. The tests also follow the focus from field to field,
 * and past the end of a field that is removed while it reports its submission.
 */
#include "platform/overlay/InputField.h"

#include "support/device/DeviceDriver.h"

#include <QInputMethodEvent>

#include <gtest/gtest.h>

namespace dozu {
namespace {

class InputFieldTest : public testing::Test {
protected:
    std::shared_ptr<InputField> addField(InputField::Options options = {})
    {
        // The count is taken before the field is added, so fields of height 150 stand at 0, 200,
        // 400 and never overlap.
        const double top = 200 * device.stage().numChildren();
        auto field = device.stage().add<InputField>(QSizeF(400, 150), TextFormat{.size = 40}, std::move(options));
        field->setY(top);
        return field;
    }

    /// Where the caret stands after so many digits of the first field's first line.
    static QPointF afterDigits(int count) { return {2 + count * 22.25, 20}; }

    DeviceDriver device;
};

TEST_F(InputFieldTest, EditsWithCaretSelectionAndClipboard)
{
    const auto field = addField();
    device.tap(*field);
    device.type("grüne Wiese😀");
    // One press removes the whole emoji, though it is two UTF-16 units.
    device.key(Qt::Key_Backspace);
    // Selects back to the start of "Wiese", which the cut then moves to the clipboard.
    device.key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    device.key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "grüne ");

    device.key(Qt::Key_Home);
    // At the start of the text there is nothing to delete. After the paste the caret stands behind
    // "Wiese", so Delete takes the "g".
    device.key(Qt::Key_Backspace);
    device.key(Qt::Key_V, Qt::ControlModifier);
    device.key(Qt::Key_Delete);
    EXPECT_EQ(field->text(), "Wieserüne ");

    device.key(Qt::Key_A, Qt::ControlModifier);
    device.type("x");
    EXPECT_EQ(field->text(), "x");
}

TEST_F(InputFieldTest, AFingerPlacesTheCaretAndSelects)
{
    const auto field = addField();
    field->setText("012345 789");
    // A digit at size 40 is about 22.25 wide, so the caret after two digits is at 2 + 44.5 = 46.5.
    device.tap(afterDigits(2));
    device.type("9");
    EXPECT_EQ(field->text(), "0192345 789");

    device.advance(1000);
    // Dragging backwards from caret 5 to caret 1 in "0192345 789" selects "1923".
    device.drag(afterDigits(5), afterDigits(1));
    device.key(Qt::Key_Delete);
    EXPECT_EQ(field->text(), "045 789");

    device.tap(afterDigits(2));
    // The second tap at the same place selects the word "045", which the "x" replaces.
    device.tap(afterDigits(2));
    device.type("x");
    EXPECT_EQ(field->text(), "x 789");
}

TEST_F(InputFieldTest, TakesOnlyAcceptedCharactersUpToItsLimit)
{
    const auto field = addField({.maxCharacters = 5, .accepts = [](QChar character) { return character != '<'; }});
    int changes = 0;
    const auto counting = field->changed.listen([&] { ++changes; });
    field->setText("😀");
    field->takeFocus();
    device.clipboard().setText("a<\r\nb\acdef");

    device.key(Qt::Key_V, Qt::ControlModifier);
    device.type("z");
    device.key(Qt::Key_A, Qt::ControlModifier);
    device.type("<");

    // The emoji counts as one character, so "a bc" fills the limit of five. The "<" and the
    // control character are left out, and the line break becomes a single blank. The refused "<"
    // typed at the end does not delete the selection either.
    EXPECT_EQ(field->text(), "😀a bc");
    // The paste counts as one change, however many characters it brings.
    EXPECT_EQ(changes, 1);
}

TEST_F(InputFieldTest, LeavesOutACharacterThatNoTextMayHoldAndTakesTheRest)
{
    const auto field = addField();
    field->takeFocus();
    // Between the letters stand a null, halves of surrogate pairs without their partner, two
    // noncharacters and a delete character. The emoji's complete pair must survive.
    const QString pasted = QString("a") + QChar(0) + "b" + QChar(0xD800) + "c" + QChar(0xFFFE) + "d" + QChar(0xFFFF) +
                           QChar(0xDC00) + "😀" + QChar(0x7F) + "e";
    device.clipboard().setText(pasted);
    device.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "abcd😀e");

    QInputMethodEvent commit;
    commit.setCommitString(QString("f") + QChar(0xDBFF) + "g");
    field->handleInputMethod(commit);
    EXPECT_EQ(field->text(), "abcd😀efg");
}

TEST_F(InputFieldTest, SeveralLinesScrollWithTheCaret)
{
    const auto field = addField({.multiline = true});
    field->takeFocus();
    device.type("1\n2\n3\n4\n555\n");
    const QRectF caret = field->inputMethodValue(Qt::ImCursorRectangle).toRectF();
    // Six lines are taller than the field, so it scrolls until the caret's line ends at 150 less
    // the margin of 2.
    EXPECT_NEAR(caret.bottom(), 148, 0.01);

    device.type("6");
    // The caret keeps its column: from behind "6" it moves to behind the first "5".
    device.key(Qt::Key_Up);
    device.type("a");
    device.key(Qt::Key_End);
    device.type("b");
    EXPECT_EQ(field->text(), "1\n2\n3\n4\n5a55b\n6");
}

TEST_F(InputFieldTest, AnInputMethodComposesBeforeItCommits)
{
    const auto field = addField();
    field->takeFocus();
    field->handleInputMethod(QInputMethodEvent("´", {}));
    EXPECT_EQ(field->text(), "");

    QInputMethodEvent commit;
    commit.setCommitString("é");
    field->handleInputMethod(commit);
    field->handleInputMethod(QInputMethodEvent("に", {}));
    // Touching outside the field ends the focus, and what was still being composed is kept as
    // text.
    device.tap({900, 900});
    EXPECT_EQ(field->text(), "éに");
}

TEST_F(InputFieldTest, TheFocusFollowsTabAndTouchesAndEndsWithTheField)
{
    auto first = addField();
    addField()->setVisible(false);
    const auto last = addField();

    device.tap(*first);
    // The hidden field between the two is passed over, and the next Tab wraps round to the first.
    device.key(Qt::Key_Tab);
    EXPECT_TRUE(last->hasFocus());
    device.key(Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
    device.tap({900, 900});
    EXPECT_EQ(InputField::focused(), nullptr);

    device.tap(*last);
    device.tap(*first);
    // The handler drops the test's reference and removes the field while the field's own signal is
    // still being sent. The pointer is emptied first, and the temporary keeps the field alive
    // until removeFromParent returns.
    const auto closing = first->submitted.listen([&] { std::exchange(first, nullptr)->removeFromParent(); });
    device.type("\n");
    device.advance(1000);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(InputField::focused(), nullptr);
}

} // namespace
} // namespace dozu
