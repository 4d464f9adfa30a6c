/*
 * Reduces HTML to plain text in two passes, tags first and entities second. In the other order
 * "&lt;b&gt;" would become a tag and vanish, whereas now it shows as "<b>".
 */
#include "games/dozudazodUruzez/import/Markup.h"

#include "platform/codec/ValidText.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace dozu {
namespace {

/// What an entity such as "amp", "#233" or "#xE9" stands for: nothing when it names a character that no text may
/// hold, as "&#0;" does, and none when it is unknown.
std::optional<QString> textOf(const QString& entity)
{
    static const QHash<QString, char32_t> named{{"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},    {"quot", U'"'},
                                                {"apos", U'\''}, {"nbsp", U' '},  {"ndash", U'–'}, {"mdash", U'—'},
                                                {"lsquo", U'‘'}, {"rsquo", U'’'}, {"ldquo", U'“'}, {"rdquo", U'”'},
                                                {"hellip", U'…'}};
    constexpr int hexadecimal = 16;
    bool isKnown = named.contains(entity);
    char32_t character = named.value(entity);
    // "#xE9" is read as hexadecimal E9 and "#233" as decimal, both giving 233. The "#x" test must
    // come first, as the second one would match it too. toUInt() clears isKnown when the digits
    // are malformed.
    if (entity.startsWith("#x", Qt::CaseInsensitive))
        character = entity.sliced(2).toUInt(&isKnown, hexadecimal);
    else if (entity.startsWith('#'))
        character = entity.sliced(1).toUInt(&isKnown);
    if (!isKnown)
        return std::nullopt;
    return mayHold(character) ? QString::fromUcs4(&character, 1) : QString();
}

QString withoutEntities(const QString& text)
{
    static const QRegularExpression entity("&(#?\\w{1,8});");
    QString plain;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        // An unknown entity leaves `done` where it was, so it is copied with the next stretch: in
        // "&foo; &amp; b" the match of "&amp;" also copies "&foo; ".
        if (const auto shown = textOf(match.captured(1))) {
            plain += text.sliced(done, match.capturedStart() - done) + *shown;
            done = match.capturedEnd();
        }
    }
    return plain + text.sliced(done);
}

} // namespace

QString withoutMarkup(QString html)
{
    constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;
    // After the name only white space, a slash or the closing bracket may follow, so "<Sigh>" is
    // not taken for an "s" tag. These tags become a space, lest "one<br>two" run together.
    static const QRegularExpression lineBreak(R"(</?(br|div|p)(\s[^<>]*+|/)?>)", anyCase);
    static const QRegularExpression formatting(
        R"(</?(a|b|big|code|del|em|font|i|img|s|small|span|strike|strong|sub|sup|tt|u)(\s[^<>]*+|/)?>)", anyCase);
    return withoutEntities(html.replace(lineBreak, " ").remove(formatting)).simplified();
}

} // namespace dozu
