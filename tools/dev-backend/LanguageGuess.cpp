/*
 * Guesses a text's language by counting how many of its words are among the commonest of each
 * language; a tie for the lead gives "none".
 */
#include "dev-backend/LanguageGuess.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace dozu::dev {

namespace {

struct Language {
    const char* code;
    // Must be in lower case with single spaces, since the words are split at spaces and compared
    // exactly. A word may stand in several lists and then counts for each.
    const char* commonWords;
};

constexpr std::array languages{
    Language{"en", "a an and as at by for from in is it like not of on one or that the to who with"},
    Language{"de", "am auf aus das dem den der des die ein eine einer für im in ist mit nicht oder und von zu zum"},
    Language{"es", "a al con de del el en es la las lo los más no o para por que se su un una y"},
    Language{"it", "a al che con da dei del della di e è gli i il in la le lo nel non o per più si un una"},
    Language{"pt", "a ao as com da das de do dos e é em mais na não no o os ou para por que se um uma"},
    Language{"fr", "à au aux avec dans de des du en est et il la le les ou pas pour qui se sur un une"},
};

} // namespace

QString guessLanguage(const QString& text)
{
    // Splits at whatever is not a letter, so "L'île" gives "l" and "île".
    const QStringList words = text.toLower().split(QRegularExpression("\\P{L}+"), Qt::SkipEmptyParts);
    QString leader = "none";
    std::ptrdiff_t mostHits = 0;
    for (const Language& language : languages) {
        const QStringList common = QString(language.commonWords).split(' ');
        const auto hits = std::ranges::count_if(words, [&](const QString& word) { return common.contains(word); });
        // A tie cancels the lead until a later language has more hits: "la" alone scores 1 in
        // Spanish, Italian and French and ends as "none". Starting at 0 makes a text without hits
        // "none" too.
        if (hits >= mostHits)
            leader = hits > mostHits ? language.code : "none";
        mostHits = std::max<std::ptrdiff_t>(mostHits, hits);
    }
    return leader;
}

} // namespace dozu::dev
