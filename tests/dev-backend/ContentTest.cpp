/*
 * Checks the development backend's crosswords from several sides. The loaded content is held
 * against its own entries and clues and against what the app's XML reader makes of it, while a
 * tiny grid spells out the numbering and the XML. The last test sends each crossword through a
 * .puz file and the app's reader and writer, which must give the same XML as the backend.
 */
#include "dev-backend/Content.h"

#include "games/dozudazodUruzez/import/PuzzleXmlWriter.h"
#include "games/dozudazodUruzez/import/Readers.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "support/stores/PuzzleFiles.h"

#include <QRegularExpression>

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
        // Starts all black, so that a white square that no word covers stays # and fails the
        // comparison with the rows.
        QStringList rebuilt(crossword.height(), QString(crossword.width(), u'#'));
        for (const Crossword::Entry& entry : crossword.entries()) {
            answers << entry.answer;
            for (QPoint square = entry.start; const QChar letter : entry.answer) {
                EXPECT_TRUE(PuzzleDocument::alphabet.contains(letter));
                rebuilt[square.y()][square.x()] = letter;
                square += entry.across ? QPoint(1, 0) : QPoint(0, 1);
            }
        }
        // Sorted to stand in the order of the clues' keys. The joined lists then differ if a word
        // lacks its clue or a clue lacks its word.
        answers.sort();
        EXPECT_EQ(answers.join(' ').toStdString(), crossword.clues.keys().join(' ').toStdString());
        EXPECT_FALSE(crossword.clues.values().contains(""));
        // The rows mark a circled square with a lower-case letter, which the entries do not keep.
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
        // Spells the key from the squares that the XML names. A gap has no square to look up and
        // gives a space.
        for (const SolutionKeyEntry& box : document.solutionKeys)
            key += box.isGap() ? u' ' : crossword.rows.at(box.y).at(box.x).toUpper();
        EXPECT_EQ(key, crossword.solutionKey);
        EXPECT_FALSE(decodeXML(crossword.toXml(false)).solutionIncluded);
    }
}

TEST(Crossword, NumbersItsWordsAsInPrint)
{
    QStringList entries;
    // Square (1, 0) starts both AB and AD and is 1; (2, 0) starts only BEG and is 2; (0, 1) starts
    // CDE and CF and is 3. F and G start nothing across, since a word needs two letters.
    for (const auto& entry : Crossword{.rows = {"#ab", "CDE", "F#G"}}.entries())
        entries << QString::number(entry.number) + (entry.across ? "a " : "d ") + entry.answer;
    EXPECT_EQ(entries, QStringList({"1a AB", "1d AD", "2d BEG", "3a CDE", "3d CF"}));
}

TEST(Crossword, ServesItsPuzzlesWithEscapedCluesAndTheirSolutionKey)
{
    // The key takes B from (2, 0), E from (2, 1) and C from (0, 1); its space becomes the entry at
    // (-1, -1). The lower-case a, b and g become the circles.
    const Crossword crossword{.rows = {"#ab", "CDE", "F#g"},
                              .clues = {{"AB", "Fish & <chips>"},
                                        {"AD", "50% \"off\""},
                                        {"BEG", "Caf\u00e9 + \u20ac"},
                                        {"CDE", "a+b"},
                                        {"CF", "\u00c7a va"}},
                              .solutionKey = "BE C"};
    const QString served = crossword.toXml(true);
    EXPECT_EQ(served.toStdString(),
              R"(<dozudazodUruzez height="3" width="3"><across>)"
              R"(<word x="1" y="0" no="1" info="Fish%20%26%20%3Cchips%3E" length="2">AB</word>)"
              R"(<word x="0" y="1" no="3" info="a+b" length="3">CDE</word></across><down>)"
              R"(<word x="1" y="0" no="1" info="50%25%20%22off%22" length="2">AD</word>)"
              R"(<word x="2" y="0" no="2" info="Caf%E9%20+%20%u20AC" length="3">BEG</word>)"
              R"(<word x="0" y="1" no="3" info="%C7a%20va" length="2">CF</word></down><solutionsKeys>)"
              R"(<solutionsKeyCoord x="2" y="0" show="true"/><solutionsKeyCoord x="2" y="1" show="true"/>)"
              R"(<solutionsKeyCoord x="-1" y="-1" show="false"/><solutionsKeyCoord x="0" y="1" show="true"/>)"
              R"(</solutionsKeys><nytcircles><nytcircle x="1" y="0"/><nytcircle x="2" y="0"/>)"
              R"(<nytcircle x="2" y="2"/></nytcircles></dozudazodUruzez>)");
    // Without the solution, a single # stands for each answer, whatever its length, and all else
    // stays.
    EXPECT_EQ(crossword.toXml(false), QString(served).replace(QRegularExpression(">[A-Z]+<"), ">#<"));
}

/// The crossword as a .puz file, whose reader numbers the words and gives them their clues in the app's own way.
QByteArray puzFileOf(const Crossword& crossword)
{
    sample::PuzFile file{.version = "2.0", .grid = {}, .clues = {}};
    QByteArray circles;
    for (const QString& row : crossword.rows) {
        file.grid << row.toUpper().replace('#', '.').toLatin1();
        for (const QChar square : row)
            circles += square.isLower() ? '\x80' : '\0';
    }
    // The clues in a .puz file carry no numbers, so they must stand in the order of the entries:
    // by number, and across before down.
    for (const Crossword::Entry& entry : crossword.entries())
        file.clues << crossword.clues.value(entry.answer).toUtf8();
    file.tail = '\0' + sample::PuzFile::section("GEXT", circles);
    return file.bytes();
}

TEST(Crossword, ServesWhatTheAppWritesForTheSamePuzzle)
{
    for (const auto& [id, puzzle] : Content::load(now).puzzles) {
        SCOPED_TRACE(id);
        const Crossword& crossword = puzzle.crossword;
        ParsedPuzzle imported = readPuz(puzFileOf(crossword)).value();
        // The .puz file made here holds no solution key, so the form borrows it from the backend's
        // XML.
        const PuzzleXmlForm form{.escapesClues = true, .solutionKeys = decodeXML(crossword.toXml(true)).solutionKeys};
        EXPECT_EQ(crossword.toXml(true), writePuzzleXml(imported, form));
        imported.hasSolution = false;
        EXPECT_EQ(crossword.toXml(false), writePuzzleXml(imported, form));
    }
}

} // namespace
} // namespace dozu::dev
