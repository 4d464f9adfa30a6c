/*
 * Draws the notices of a list and composes an e-mail when one is tapped. Layout is skipped while
 * type and width stay the same; otherwise the children are rebuilt and the height is worked out
 * from the text. Requests are broken into lines here, by glyph widths, and drawn line by line,
 * while the trademarks are set as one paragraph.
 */
#include "games/dozudazodUruzez/listScreen/elements/ListElementInfo.h"

#include "BuildSettings.h"
#include "games/dozudazodUruzez/assets/Palette.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"
#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/device/Device.h"
#include "platform/display/BitmapFont.h"

namespace dozu {
namespace {

constexpr double pressedAlpha = 0.32;

constexpr rows::LineStyle titleStyle{true, 26, palette::white};
constexpr double titleMiddle = 34;
constexpr rows::LineStyle bodyStyle{false, 22, palette::white};
// Used for finding the line breaks only; the lines are drawn in bodyStyle, so a change of either
// affects how well they fill the row.
constexpr double bodyMeasuringSize = 17;
constexpr double bodyMargins = 40;
constexpr double bodyTop = 60;
constexpr double bodyPitch = 27;
constexpr double spaceBelowBody = 20;

constexpr double trademarksTop = 19;
constexpr double spaceAroundTrademarks = 39;

/// Where the line that starts at `start` ends when it overflows at `overflow`.
qsizetype lineEnd(const QString& text, qsizetype start, qsizetype overflow)
{
    constexpr QStringView breakCharacters = u" ,.-/?!)";
    // Looks back from the overflowing character, which may itself be the break. In "ab cdef" with
    // an overflow at 5, the blank at 2 gives 3, so the line keeps its blank.
    for (qsizetype i = overflow; i > start; --i) {
        if (breakCharacters.contains(text[i]))
            return i + 1;
    }
    // Without a break the word is cut before the overflow, but at least one character is taken, or
    // the caller would never advance past a glyph wider than the limit.
    return std::max(overflow, start + 1);
}

Social::Email emailFor(AInfoObject::Type type)
{
    const QString signature = " \n\n " + OptionsDialog::theOptionsObject().userID();
    const bool invites = type == AInfoObject::Type::InviteNewAuthors;
    const QString key = invites ? "email" : "optionsEmail";
    // An invitation carries no language and platform note; the signature with the user ID ends
    // both kinds of mail.
    const QString device = invites ? QString() : "lang:" + ScreenMetrics::lang + ", Android";
    return {.subject = TextHandler::text(key, 0),
            .recipients = settings::feedbackRecipients,
            .body = TextHandler::text(key, 1) + device + signature};
}

} // namespace

ListElementInfo::ListElementInfo()
    : m_pressed(rows::makeHighlight(pressedAlpha))
{
}

QStringList ListElementInfo::calculateTextFieldSize(const QString& text, const BitmapFont& font, double limit,
                                                    double size)
{
    constexpr double letterSpacing = 2;
    const double scale = size / font.size();

    QStringList lines;
    qsizetype start = 0;
    double lineWidth = 0;
    for (qsizetype i = 0; i < text.size();) {
        const BitmapFont::Glyph* glyph = font.glyph(text[i]);
        // A character the font lacks still counts with its spacing.
        lineWidth += ((glyph ? glyph->width() : 0) + letterSpacing) * scale;
        if (lineWidth < limit) {
            ++i;
            continue;
        }
        // Steps back to the start of the next line, so the characters after the break are measured
        // again there.
        i = lineEnd(text, start, i);
        lines << text.mid(start, i - start);
        start = i;
        lineWidth = 0;
    }
    // The rest is added even if empty, so an empty text gives one empty line.
    return lines << text.mid(start);
}

void ListElementInfo::clicked(QPointF)
{
    if (Social& social = Device::current().social(); social.isEmailAvailable())
        social.composeEmail(emailFor(item().as<AInfoObject>()->type));
}

void ListElementInfo::layOut(RowUpdate)
{
    const std::pair shown(item().as<AInfoObject>()->type, width());
    // The member starts out empty, so the first layout always goes on.
    if (std::exchange(m_shown, shown) == shown)
        return;

    removeChildren();
    switch (shown.first) {
    case AInfoObject::Type::InviteNewAuthors:
        return layOutRequest(TextHandler::text("informationRequest", 0), TextHandler::text("informationRequest", 1));
    case AInfoObject::Type::Feedback:
        return layOutRequest(TextHandler::text("optionsFeedback", 1), TextHandler::text("optionsFeedback", 2));
    case AInfoObject::Type::Trademarks:
        return layOutTrademarks();
    }
}

void ListElementInfo::layOutRequest(const QString& title, const QString& body)
{
    const QStringList lines =
        calculateTextFieldSize(body, BitmapFont::named("Aria2"), width() - bodyMargins, bodyMeasuringSize);
    // Three lines take 60 + 27 * 3 + 20 = 161.
    m_myHeight = bodyTop + bodyPitch * static_cast<double>(lines.size()) + spaceBelowBody;

    add<Quad>(width(), m_myHeight, palette::blue);
    rows::place(*this, rows::makeLine(title, titleStyle), rows::margin, titleMiddle);
    double middle = bodyTop + bodyPitch / 2;
    for (const QString& line : lines) {
        rows::place(*this, rows::makeLine(line.trimmed(), bodyStyle), rows::margin, middle);
        middle += bodyPitch;
    }
    m_pressed->setSize(width(), m_myHeight);
    // Added last to lie over the background and the text.
    addChild(m_pressed);
}

void ListElementInfo::layOutTrademarks()
{
    constexpr double maxTextHeight = 200;
    const TextStyle style{.font = "Aria2", .size = 17, .color = 0x9AA3AD, .vAlign = VAlign::Top, .leading = 10};
    const auto text =
        rows::makeParagraph(TextHandler::text("trademarks"), style, width() - 2 * rows::margin, maxTextHeight);
    // A paragraph 60 high makes a row of 99.
    m_myHeight = text->height() + spaceAroundTrademarks;

    add<Quad>(width(), m_myHeight, palette::black);
    rows::place(*this, text, rows::margin, trademarksTop);
}

} // namespace dozu
