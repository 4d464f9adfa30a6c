/*
 * Runs words through the hyphenator, with the tables of several languages and with small ones
 * given as text, and reads the patterns that the scanner finds in such text. Expected phrases
 * carry their breaks as marks. The input is the same phrase with the marks stripped by
 * expectBreaks, so a sample can't contain = or _ of its own.
 */
#include "common/hyphenator/Hyphenator.h"

#include "common/hyphenator/Scanner.h"

#include <gmock/gmock.h>

namespace dozu {
namespace {

/// Shows a permitted break as "=" and the mark behind a hyphen as "_".
std::string marked(const Hyphenator& hyphenator, const QString& phrase, int remainCount = 2, int pushCount = 2)
{
    return hyphenator.hyphenate2(phrase, remainCount, pushCount)
        .replace(Hyphenator::breakMark, '=')
        .replace(Hyphenator::zeroWidthSpace, '_')
        .toStdString();
}

void expectBreaks(const Hyphenator& hyphenator, std::initializer_list<const char*> phrases)
{
    for (const char* expected : phrases)
        EXPECT_EQ(marked(hyphenator, QString(expected).remove('=').remove('_')), expected);
}

Hyphenator forLanguage(const QString& lang)
{
    Hyphenator hyphenator;
    hyphenator.loadTable(lang);
    return hyphenator;
}

Hyphenator fromText(const QString& table)
{
    Hyphenator hyphenator;
    hyphenator.loadTable2(table);
    return hyphenator;
}

std::vector<std::string> tokensOf(const QString& table)
{
    std::vector<std::string> tokens;
    Scanner scanner(table);
    for (auto symbol = scanner.getSym(); symbol != Scanner::Symbol::Eof; symbol = scanner.getSym()) {
        if (symbol == Scanner::Symbol::Pattern)
            tokens.push_back(scanner.pattern().toStdString());
    }
    return tokens;
}

TEST(HyphenatorTest, BreaksEnglishByItsPatternsAndItsExceptions)
{
    for (const char* lang : {"EN", "NN"})
        expectBreaks(forLanguage(lang), {"hy=phen=ation", "COM=PUT=ER", "al=go=rithm", "(Ta=ble)", "project"});
}

TEST(HyphenatorTest, BreaksGerman)
{
    expectBreaks(forLanguage("DE"),
                 {"Kreuz=wort=rät=sel", "Do=nau=dampf=schiff=fahrt", "Stra=ße", "Über=ra=schung", "Zu=cker"});
}

TEST(HyphenatorTest, BreaksSpanishAndItsRelatives)
{
    for (const char* lang : {"ES", "PT", "IT"})
        expectBreaks(forLanguage(lang), {"cru=ci=gra=ma", "mon=ta=ña", "fe=rro=ca=rril", "can=ción"});
}

TEST(HyphenatorTest, BreaksFrenchAfterVowelsDespiteThePatternsWithApostrophes)
{
    expectBreaks(forLanguage("FR"), {"cho=co=lat", "bi=blio=thèque", "l'or=di=na=teur", "ma=nœuvre", "ac=teur"});
}

TEST(HyphenatorTest, WordsEndAtAnythingButALetterOfTheSet)
{
    const Hyphenator everywhere = fromText(R"(\patterns{1a 1b 1c 1d 1n 1o 1r })");
    // The digit in ab1cd, and the ç that no pattern here contains, split a word into parts too
    // short to break. A break needs two letters on both sides, which abc can't offer.
    expectBreaks(everywhere, {"", " ?!,. ", "abc", "a-b", "ab-_cd", "ab‐_cd", "ab=cd", "Ab=C=da", "ab1cd", "garçon"});
}

TEST(HyphenatorTest, KeepsTheCountsAndNeverStrandsTheLastLetterByPattern)
{
    const Hyphenator everywhere = fromText(R"(\patterns{1a })");
    EXPECT_EQ(marked(everywhere, "aaaaaaa", 3, 3), "aaa=a=aaa");
    // Counts this low still leave one letter before a break and two after it.
    EXPECT_EQ(marked(everywhere, "aaaa", 0, -4), "a=a=aa");
}

TEST(HyphenatorTest, TheGreatestValueDecidesAndExceptionsGoFirst)
{
    const Hyphenator hyphenator = fromText(R"(1x {1y} \patterns{ 1c b2c .zb3c 1d 2d }
                                              \hyphenation{ aa-ccc -a-acc-cc-c- aac-cc } 1z )");
    // An odd value permits a break and an even one forbids it: b2c beats 1c, and .zb3c beats both,
    // but only at the start of a word. Of the two exceptions for aaccc the later one holds. Of the
    // three breaks given for aaccccc, only the one after four letters leaves two on both sides.
    expectBreaks(hyphenator, {"aa=ca", "abca", "zb=ca", "azbca", "aada", "aaxyza", "aac=cc", "aacc=ccc"});
}

TEST(ScannerTest, DecodesCaretCodesAndAccentCommands)
{
    // A caret code is two hex digits or a character shifted by 64: ^^! is 33 + 64 = 97, the letter
    // a. An accent over q falls away and leaves the bare letter.
    EXPECT_THAT(tokensOf(R"(1^^e9 a^^!b \`a1 1\c{c} \"u\ss \oe2 \'\i1 \v z1 1\o{} \=a1 \^q1 )"),
                testing::ElementsAre("1é", "aab", "à1", "1ç", "üß", "œ2", "í1", "ž1", "1ø", "a1", "q1"));
}

TEST(ScannerTest, SkipsCommentsControlWordsAndBrokenTokens)
{
    // A pattern counts only once a blank ends it, so i1j at the very end is lost; x has no digit
    // and is no pattern.
    EXPECT_THAT(tokensOf("A1B % c1d\re1f\tx \\message g1h i1j"), testing::ElementsAre("a1b", "e1f", "g1h"));
    EXPECT_THAT(tokensOf("a1b \\endinput c1d "), testing::ElementsAre("a1b"));
    for (const char* cutOff : {"\\", "\\c", "\\c{", "^^", "^^e", "%"})
        EXPECT_THAT(tokensOf(cutOff), testing::IsEmpty()) << cutOff;
}

} // namespace
} // namespace dozu
