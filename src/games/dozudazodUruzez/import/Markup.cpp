#include "games/dozudazodUruzez/import/Markup.h"

#include <QHash>
#include <QRegularExpression>

namespace dozu {
namespace {

/// The character of an entity such as "amp", "#233" or "#xE9"; 0 for an unknown one.
char32_t characterOf(const QString& entity)
{
    static const QHash<QString, char32_t> named{{"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},    {"quot", U'"'},
                                                {"apos", U'\''}, {"nbsp", U' '},  {"ndash", U'–'}, {"mdash", U'—'},
                                                {"lsquo", U'‘'}, {"rsquo", U'’'}, {"ldquo", U'“'}, {"rdquo", U'”'},
                                                {"hellip", U'…'}};
    constexpr int hexadecimal = 16;
    if (entity.startsWith("#x", Qt::CaseInsensitive))
        return entity.sliced(2).toUInt(nullptr, hexadecimal);
    return entity.startsWith('#') ? entity.sliced(1).toUInt() : named.value(entity);
}

QString withoutEntities(const QString& text)
{
    static const QRegularExpression entity("&(#?\\w{1,8});");
    QString plain;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        if (const char32_t character = characterOf(match.captured(1))) {
            plain += text.sliced(done, match.capturedStart() - done) + QString::fromUcs4(&character, 1);
            done = match.capturedEnd();
        }
    }
    return plain + text.sliced(done);
}

} // namespace

QString withoutMarkup(QString html)
{
    constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression lineBreak(R"(</?(br|div|p)(\s[^<>]*+|/)?>)", anyCase);
    static const QRegularExpression formatting(
        R"(</?(a|b|big|code|del|em|font|i|img|s|small|span|strike|strong|sub|sup|tt|u)(\s[^<>]*+|/)?>)", anyCase);
    return withoutControls(withoutEntities(html.replace(lineBreak, " ").remove(formatting))).simplified();
}

QString withoutControls(QString text)
{
    text.removeIf([](QChar character) {
        return character.category() == QChar::Other_Control && character != u'\t' && character != u'\n' &&
               character != u'\r';
    });
    return text;
}

} // namespace dozu
