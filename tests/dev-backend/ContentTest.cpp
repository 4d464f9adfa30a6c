#include "dev-backend/Content.h"

#include "games/dozudazodUruzez/model/PuzzleDocument.h"

#include <gmock/gmock.h>

namespace dozu::dev {
namespace {

constexpr double now = 1678881600000;

TEST(Content, EveryGridIsWholeAndEveryWordHasExactlyOneClue)
{
    const Content content = Content::load(now);
    EXPECT_GE(content.puzzles.size(), 12U);
    for (const auto& [id, puzzle] : content.puzzles) {
        SCOPED_TRACE(id);
        const Crossword& crossword = puzzle.crossword;
        EXPECT_EQ(content.providers.at(puzzle.providerId).language, puzzle.language);

        QStringList answers;
        QStringList rebuilt(crossword.height(), QString(crossword.width(), u'#'));
        for (const Crossword::Entry& entry : crossword.entries()) {
            answers << entry.answer;
            for (QPoint square = entry.start; const QChar letter : entry.answer) {
                EXPECT_TRUE(PuzzleDocument::alphabet.contains(letter));
                rebuilt[square.y()][square.x()] = letter;
                square += entry.across ? QPoint(1, 0) : QPoint(0, 1);
            }
        }
        answers.sort();
        EXPECT_EQ(answers.join(' ').toStdString(), crossword.clues.keys().join(' ').toStdString());
        EXPECT_FALSE(crossword.clues.values().contains(""));
        EXPECT_EQ(rebuilt.join('\n'), crossword.rows.join('\n').toUpper());
    }
}

TEST(Content, TheAppReadsEveryPuzzleWithItsCirclesAndItsSolutionKey)
{
    for (const auto& [id, puzzle] : Content::load(now).puzzles) {
        SCOPED_TRACE(id);
        const Crossword& crossword = puzzle.crossword;
        const PuzzleDocument document = decodeXML(crossword.toXml(true));
        EXPECT_EQ(std::ssize(document.cluePairs), crossword.clues.size());
        EXPECT_EQ(document.circles.size(),
                  std::ranges::count_if(crossword.rows.join(""), [](QChar c) { return c.isLower(); }));

        QString key;
        for (const SolutionKeyEntry& box : document.solutionKeys)
            key += box.isGap() ? u' ' : crossword.rows.at(box.y).at(box.x).toUpper();
        EXPECT_EQ(key, crossword.solutionKey);
        EXPECT_FALSE(decodeXML(crossword.toXml(false)).solutionIncluded);
    }
}

TEST(Crossword, NumbersItsWordsAsInPrint)
{
    QStringList entries;
    for (const auto& entry : Crossword{.rows = {"#ab", "CDE", "F#G"}}.entries())
        entries << QString::number(entry.number) + (entry.across ? "a " : "d ") + entry.answer;
    EXPECT_EQ(entries, QStringList({"1a AB", "1d AD", "2d BEG", "3a CDE", "3d CF"}));
}

} // namespace
} // namespace dozu::dev
