/*
 * Draws text into a field of 5 by 3 cells and reads it back from a screenshot, so that wrapping
 * and alignment can be checked as plain strings. The blue of the pixel in a cell's middle is the
 * character shown there. The fixture registers a regular font, a bold one that shows capitals, and
 * the combination that the field's style names; each test then changes the field and looks at what
 * is shown or measured.
 */
#include "platform/display/TextField.h"

#include "platform/display/BitmapFont.h"
#include "support/device/DeviceDriver.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace dozu {
namespace {

constexpr int cell = 10;
const QString alphabet = "abcdefgh- ";

/// Each glyph is a square whose blue is its character code, so that a screenshot can be read back as text.
QImage glyphPicture(QChar character)
{
    QImage picture(cell, cell, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, character.unicode()));
    return picture;
}

std::shared_ptr<BitmapFont> makeFont(const QString& looks)
{
    pugi::xml_document description;
    description.append_child("info").append_attribute("size") = cell;
    description.append_child("common").append_attribute("lineHeight") = cell;
    pugi::xml_node characters = description.append_child("chars");
    QImage page(cell * int(alphabet.size()), cell, QImage::Format_RGB32);
    for (int i = 0; i < alphabet.size(); ++i) {
        // The picture comes from looks but the code from alphabet, so bold paints 'A' for 'a'.
        // Both must keep the same order, and looks may not be shorter.
        QPainter(&page).drawImage(i * cell, 0, glyphPicture(looks[i]));
        pugi::xml_node entry = characters.append_child("char");
        entry.append_attribute("id") = int(alphabet[i].unicode());
        entry.append_attribute("x") = i * cell;
        for (const char* measure : {"width", "height", "xadvance"})
            entry.append_attribute(measure) = cell;
    }
    return std::make_shared<BitmapFont>(Texture::fromBitmap(page), description);
}

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest()
    {
        BitmapFont::registerFont("regular", regular);
        BitmapFont::registerFont("bold", makeFont(alphabet.toUpper()));
        BitmapFont::registerCombined("both", "regular", "bold");
        // A space is 32, which as a colour is a dark blue, so bare stage reads back as blanks.
        device.stage().setColor(' ');
    }

    /// The screen's rows, joined by "|", without trailing blanks and empty rows.
    std::string shown()
    {
        const QImage screen = device.screenshot();
        std::string text;
        for (int y = cell / 2; y < screen.height(); y += cell) {
            for (int x = cell / 2; x < screen.width(); x += cell)
                text += char(qBlue(screen.pixel(x, y)));
            // On a blank row the search stops at the '|' before it. On a blank first row it finds
            // nothing, and npos + 1 is 0, which clears the text.
            text.erase(text.find_last_not_of(' ') + 1);
            text += '|';
        }
        return text.erase(text.find_last_not_of('|') + 1);
    }

    static TextStyle style(HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top)
    {
        return {.font = "both", .color = 0xFFFFFF, .hAlign = hAlign, .vAlign = vAlign};
    }

    DeviceDriver device{{.screen = {{8 * cell, 8 * cell}, 160}}};
    std::shared_ptr<BitmapFont> regular = makeFont(alphabet);
    TextFieldPtr field = device.stage().add<TextField>(5 * cell, 3 * cell, "", style());
};

TEST_F(TextFieldTest, WrapsAtTheLastChanceThatFits)
{
    // U+00B7 shows as a hyphen only where the line breaks there: "abcd-" fills the 5 cells, but
    // "abcde-" would need 6, so that text breaks at the earlier chance. U+2206 switches between
    // regular and bold, also across a break, and takes no cell. '?' has no glyph and is left out,
    // and a fourth row does not fit.
    const std::pair<QString, std::string> cases[] = {
        {"ab cd ef", "ab cd|ef"},
        {"abcde   fg", "abcde|fg"},
        {"abcde \nfg", "abcde|fg"},
        {" a\r\n\nb", " a||b"},
        {"abcdefgh", "abcde|fgh"},
        {"a bcdefgh", "a|bcdef|gh"},
        {"ab\u00B7cd", "abcd"},
        {"ab\u00B7cd\u00B7efg", "abcd-|efg"},
        {"ab\u00B7cde\u00B7fg", "ab-|cdefg"},
        {"ab-\u200Bcde", "ab-|cde"},
        {"a\u200Bb", "ab"},
        {"a\u2206b cde\u2206f", "aB|CDEf"},
        {"a?b", "ab"},
        {"a\nb\nc\nd", "a|b|c"},
    };
    for (const auto& [text, expected] : cases) {
        field->setText(text);
        EXPECT_EQ(shown(), expected) << text.toStdString();
    }
}

TEST_F(TextFieldTest, AlignsEachLineWithoutTheBlanksAtItsBreak)
{
    field->setText("abc   def");
    field->setHeight(4 * cell);
    // Each line counts as 3 cells, so centring leaves (5 - 3) / 2 = 1 cell before it and (4 - 2) /
    // 2 = 1 row above. Counting the blanks would leave "abc" at the edge.
    field->setStyle(style(HAlign::Center, VAlign::Center));
    EXPECT_EQ(shown(), "| abc| def");
    field->setStyle(style(HAlign::Right, VAlign::Bottom));
    EXPECT_EQ(shown(), "||  abc|  def");
    EXPECT_EQ(field->textBounds(), QRectF(20, 20, 30, 20));
}

TEST_F(TextFieldTest, ResizingWrapsAnewAndAlwaysKeepsALetter)
{
    field->setText("abc def");
    EXPECT_EQ(field->lineCount(), 2);
    field->setWidth(7 * cell);
    EXPECT_EQ(shown(), "abc def");
    field->setSize(1, 1);
    EXPECT_EQ(shown(), "a");
}

TEST_F(TextFieldTest, AutoScaleShrinksNoFurtherThanNeeded)
{
    // One line of 10 characters needs the scale 50 / 100 = 0.5 and is then 5 high, within 8. Two
    // lines would need 8 / 20 = 0.4, so the single line is the larger fit.
    field->setText("abcde abcd");
    field->setHeight(8);
    field->setAutoScale(true);
    EXPECT_EQ(field->textBounds(), QRectF(0, 0, 50, 5));
}

TEST_F(TextFieldTest, AMissingGlyphIsAskedForOnce)
{
    QString asked;
    regular->setMissingGlyphSource([&](QChar character) {
        asked += character;
        return BitmapFont::Glyph{Texture::fromBitmap(glyphPicture(character)), {}, cell};
    });
    // U+00B7 and U+200B have no glyph in the font either, yet the source is not asked for them.
    field->setText("xa\u00B7x\u200B");
    EXPECT_EQ(shown(), "xax");
    EXPECT_EQ(asked, "x");
}

} // namespace
} // namespace dozu
