/*
 * Reads puzzles in the .puz, .jpz and .ipuz formats and checks what the board would get from them.
 * A reader has three outcomes: a ParsedPuzzle, nothing when the bytes belong to another format, or
 * a DecodeError when the format is its own but the puzzle cannot be used. Most checks on words go
 * through played(), which writes the puzzle as XML and decodes it again, so they cover the writer
 * as well. The variants are made by replacing pieces of the sample puzzle "Farm", whose seven
 * words recur in the expectations.
 */
#include "games/dozudazodUruzez/import/Readers.h"

#include "games/dozudazodUruzez/import/Markup.h"
#include "games/dozudazodUruzez/import/PuzzleXmlWriter.h"
#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "platform/codec/DecodeError.h"
#include "support/stores/PuzzleFiles.h"

#include <QXmlStreamReader>

#include <gmock/gmock.h>

namespace dozu {
namespace {

using sample::edited;
using sample::Edits;
using sample::PuzFile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

PuzzleDocument played(const std::optional<ParsedPuzzle>& puzzle)
{
    // value() throws when the reader did not recognise the file, so the test then fails here and
    // not on an empty document.
    return decodeXML(writePuzzleXml(puzzle.value(), -1));
}

/// The words as the board gets them, each as "1A 0,0 CAT clue".
std::vector<std::string> wordsOf(const std::optional<ParsedPuzzle>& puzzle)
{
    const PuzzleDocument document = played(puzzle);
    std::vector<std::string> words;
    for (const WordList& list : {document.wordsAcross, document.wordsDown}) {
        for (const auto& word : list) {
            const QString place = QString("%1%2 %3,%4 ").arg(word->no()).arg(word->across() ? 'A' : 'D');
            // The word and the clue are appended and not passed through arg(), because a clue may
            // hold a percent sign followed by a digit, which arg() would take for a placeholder.
            words.push_back((place.arg(word->x()).arg(word->y()) + word->text() + ' ' + word->info()).toStdString());
        }
    }
    return words;
}

void expectRefusal(PuzzleReader reader, const QByteArray& bytes, const char* reason)
{
    // The reader has to throw. Returning nothing would mean "not my format" and fails this check.
    EXPECT_THAT([&] { reader(bytes); }, ThrowsMessage<DecodeError>(HasSubstr(reason))) << bytes.toStdString();
}

TEST(Readers, EveryFormOfOnePuzzleReadsAlikeAndOnlyByItsOwnReader)
{
    // The variants cover a byte order mark, a digit in a solution square that must still read as
    // R, a surplus clue list, the ipuz(...) wrapper, and blocks given as a missing last square, as
    // 0 or as a character that the file names itself.
    const std::vector<std::pair<PuzzleReader, QByteArray>> files{
        {readPuz, PuzFile().bytes()},
        {readPuz, PuzFile{.grid = {"CAT.", "O1ES", "WENT"}}.bytes()},
        {readJpz, sample::fixture("farm.jpz")},
        {readJpz, sample::fixture("farm-zipped.jpz")},
        {readJpz, edited("farm.jpz", {{R"(<?xml version="1.0" encoding="UTF-8"?>)", "\xEF\xBB\xBF"}})},
        {readJpz, edited("farm.jpz", {{"</clues>\n      <clues>", "</clues><clues><clue word='9'/></clues><clues>"}})},
        {readIpuz, sample::fixture("farm.ipuz")},
        {readIpuz, "\xEF\xBB\xBFipuz(" + sample::fixture("farm.ipuz") + ");\n"},
        {readIpuz, edited("farm.ipuz", {{R"(, "#"],)", "],"}})},
        {readIpuz, edited("farm.ipuz", {{R"(, "#"],)", ", 0],"}})},
        {readIpuz, edited("farm.ipuz", {{"#", "*"}, {R"("title")", R"("block": "*", "title")"}})},
    };
    for (const auto& [reader, bytes] : files) {
        SCOPED_TRACE(bytes.toStdString());
        const auto puzzle = reader(bytes);
        ASSERT_TRUE(puzzle);
        EXPECT_EQ(puzzle->title + '|' + puzzle->author, "Farm|By Ada Setter");
        EXPECT_THAT(wordsOf(puzzle), ElementsAre("1A 0,0 CAT Mouser in the barn", "4A 0,1 ORES Iron & tin sources",
                                                 "6A 0,2 WENT Left", "1D 0,0 COW Milk giver", "2D 1,0 ARE Exist",
                                                 "3D 2,0 TEN 5 + 5, or 50% of 20", "5D 3,1 ST Rd."));
        EXPECT_THAT(puzzle->circles(), ElementsAre(QPoint(0, 0), QPoint(3, 2)));
        // A reader given a foreign format returns nothing and does not throw, so readers can be
        // tried one after the other.
        for (const PuzzleReader other : {readPuz, readJpz, readIpuz})
            EXPECT_EQ(other(bytes).has_value(), other == reader);
    }
}

TEST(Readers, CircleASquareOnceHoweverOftenTheFileSaysSo)
{
    constexpr int repeats = 1000;
    const QByteArray circledCell = R"(<cell x="4" y="3" solution="T" background-shape="circle"/>)";
    // There is one byte per square, row by row, and 80 marks a circle. Bytes 0 and 11 are set, and
    // in a grid 4 wide square 11 is column 3 of row 2.
    const QByteArray gext = PuzFile::section("GEXT", QByteArray::fromHex("800000000000000000000080"));
    const std::vector<std::pair<PuzzleReader, QByteArray>> files{
        {readPuz, PuzFile{.tail = PuzFile().tail + gext.repeated(repeats)}.bytes()},
        {readJpz, edited("farm.jpz", {{circledCell, circledCell.repeated(repeats)}})},
        {readJpz, edited("farm.jpz", {{"<grid-look/>", R"(<cell x="4" y="3" background-shape="circle"/>)"}})},
        {readJpz, edited("farm.jpz", {{"<grid-look/>", R"(<cell x="9" y="9" background-shape="circle"/>)"}})},
    };
    for (const auto& [reader, bytes] : files) {
        const auto puzzle = reader(bytes);
        EXPECT_THAT(puzzle->circles(), UnorderedElementsAre(QPoint(0, 0), QPoint(3, 2)));
        // The space after the name keeps the enclosing nytcircles element out of the count.
        EXPECT_EQ(writePuzzleXml(*puzzle, -1).count("<nytcircle "), 2);
    }
}

TEST(Readers, LeaveOutControlCharactersButTabsAndLineBreaks)
{
    // The literals are split because a hex escape takes in all hex digits that follow: "\x7FD"
    // would be one escape and not a control character and a D.
    PuzFile puz{.title = "AB%00C\x7F"
                         "D",
                .tail = QByteArray("Mind\tthe\r\ngate.\x01") + '\0'};
    puz.clues.back() = "Le\x01"
                       "ft\x0B";
    const std::vector<std::pair<PuzzleReader, QByteArray>> files{
        {readPuz, puz.bytes()},
        {readJpz, edited("farm.jpz", {{">Farm<", ">AB&#1;C\x02"
                                                 "D<"},
                                      {">Left<", ">Le&#11;ft<"}})},
        {readIpuz,
         edited("farm.ipuz", {{"<b>Farm</b>", R"(AB\u0000C\u001fD)"}, {R"("Left")", R"("Le\u0001ft&#11;")"}})},
    };
    for (const auto& [reader, bytes] : files) {
        const auto puzzle = reader(bytes);
        EXPECT_EQ(puzzle->title.toStdString(), "ABCD");
        EXPECT_THAT(wordsOf(puzzle), Contains("6A 0,2 WENT Left"));
    }
    // Notes keep their tab and their line break of two characters, and lose just the \x01.
    EXPECT_EQ(readPuz(puz.bytes())->notes.toStdString(), "Mind\tthe\r\ngate.");
}

/// The file of the reader's format with the title and the clue of 6 across in its own notation.
QByteArray withTexts(PuzzleReader reader, const QByteArray& title, const QByteArray& clue)
{
    if (reader == readPuz) {
        PuzFile puz{.title = title};
        puz.clues.back() = clue;
        return puz.bytes();
    }
    if (reader == readJpz)
        return edited("farm.jpz", {{">Farm<", '>' + title + '<'}, {">Left<", '>' + clue + '<'}});
    return edited("farm.ipuz", {{"<b>Farm</b>", title}, {R"("Left")", '"' + clue + '"'}});
}

TEST(Readers, LeaveOutACharacterThatNoTextMayHoldAndReadTheRestAsWithoutIt)
{
    struct Case {
        PuzzleReader reader;
        QByteArray title;
        QByteArray clue;
        QString storedTitle;
        QString storedClue;
    };
    // Two halves with a forbidden character between them exceed the limit in the file but come to
    // exactly 5000 once it is removed. They are accepted, so the length is measured after the
    // removal.
    const QByteArray many(ParsedPuzzle::longestText / 2, 'x');
    const std::vector<Case> cases{
        {readPuz, "Hello%00 world", "Le%00ft <i>", "Hello world", "Left <i>"},
        {readPuz, "A%uD800B%uDC00%uD800C%uDC00", "%uD83D%uDE00 pair", "ABC", "😀 pair"},
        {readPuz, "A%uFFFEB%uFFFFC\x01\x7F\x81%7F%85D", "Le\tft", "ABCD", "Le\tft"},
        {readPuz, many + "%00" + many, "Left", many + many, "Left"},
        {readJpz, "Hello&#0; world", "Le&#0;ft &amp; right", "Hello world", "Left & right"},
        {readJpz, "A&#x0;B&#xD800;C&#xDC00;&#xD800;D&#xD83D;&#xDE00;", "Le&#xFFFE;f&#xFFFF;t&#x110000;&#99999999999;",
         "ABCD", "Left"},
        {readJpz,
         "A\x01"
         "B&#x7F;C&#133;D\xEF\xBF\xBE"
         "E\xC2\x85",
         "&#x1F600; pair", "ABCDE", "😀 pair"},
        {readJpz, QByteArray("Hel\0lo", 6), "<![CDATA[Le&#0;ft]]>", "Hello", "Le&#0;ft"},
        {readJpz, many + "&#0;" + many, "Left", many + many, "Left"},
        {readIpuz, R"(Sur\ud800Title <i>x</i> &amp;)", R"(Le\u0000ft <b>&amp;</b> right)", "SurTitle x &",
         "Left & right"},
        {readIpuz, R"(A\udc00B\udc00\ud800C\ud800)", R"(\ud83d\ude00 pair)", "ABC", "😀 pair"},
        {readIpuz, "A\\uFFFEB\\uffffC\\u007fD\\u0085E\xEF\xBF\xBF", R"(Le&#0;f&#xD800;t &lt;i&gt;)", "ABCDE",
         "Left <i>"},
        {readIpuz, many + R"(\u0000)" + many, "Left", many + many, "Left"},
    };
    for (const auto& [reader, title, clue, storedTitle, storedClue] : cases) {
        SCOPED_TRACE(title.toStdString() + " | " + clue.toStdString());
        const auto puzzle = reader(withTexts(reader, title, clue));
        ASSERT_TRUE(puzzle);
        EXPECT_EQ(puzzle->title.toStdString(), storedTitle.toStdString());
        EXPECT_THAT(wordsOf(puzzle), Contains("6A 0,2 WENT " + storedClue.toStdString()));
    }
    EXPECT_EQ(readPuz(PuzFile{.title = QByteArray("Hel\0lo", 6)}.bytes())->title, "Hel") << "A string ends at its NUL";
}

TEST(PuzzleXmlWriter, WritesNoCharacterThatXmlForbidsWhateverReachesIt)
{
    ParsedPuzzle puzzle(2, 1);
    puzzle.setLetters({0, 0}, u"A");
    // A square whose letter cannot be written appears as #, so the word keeps its length.
    puzzle.setLetters({1, 0}, u"\x01");
    // The tab and the line break must come back unchanged from the info attribute, where XML would
    // turn bare ones into spaces.
    const QString clue = QString::fromUtf16(u"a\x01"
                                            u"b\x0B\tc\n\uFFFE\uFFFF") +
                         QChar(0xD800) + QString::fromUtf16(u"d😀");
    puzzle.addWord(ParsedPuzzle::Direction::Across, {.length = 2, .number = 1, .clue = clue});

    QXmlStreamReader reader(writePuzzleXml(puzzle, -1));
    // The reader checks the document while it moves through it, so it has to reach the end before
    // hasError() says anything about the whole.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_THAT(wordsOf(puzzle), ElementsAre("1A 0,0 A# ab\tc\nd😀"));
}

TEST(PuzzleXmlWriter, WritesTheDocumentAndKeepsCluesThatLookEscaped)
{
    ParsedPuzzle puzzle(2, 1);
    puzzle.setLetters({0, 0}, u"ß");
    // The ß can stand in a square and stays, but the emoji becomes #.
    puzzle.setLetters({1, 0}, u"😀");
    puzzle.circle({1, 0});
    puzzle.addWord(ParsedPuzzle::Direction::Across, {.length = 2, .number = 7, .clue = "<40%ABV> \"%u20AC\" 5%"});

    EXPECT_EQ(writePuzzleXml(puzzle, -1705320000000).toStdString(),
              R"(<dozudazodUruzez height="1" width="2"><id>-1705320000000</id><across>)"
              R"(<word x="0" y="0" no="7" info="&lt;40%25ABV> &quot;%25u20AC&quot; 5%25" length="2">ß#</word>)"
              R"(</across><down/><nytcircles><nytcircle x="1" y="0"/></nytcircles></dozudazodUruzez>)");
    EXPECT_THAT(wordsOf(puzzle), ElementsAre("7A 0,0 ß# <40%ABV> \"%u20AC\" 5%"));
}

TEST(PuzReader, DecodesStringsByVersionAndOneBytePerSquare)
{
    // Strings of this version hold one byte per character, in which \x93 and \x94 are curly
    // quotes. An escape such as %41 is decoded, while the lone % at the end stays.
    PuzFile file{.grid = {"\xF1\x8AT.", "ORES", "WENT"},
                 .title = "\x93"
                          "Caf\xE9\x94 %41 100%"};
    EXPECT_EQ(readPuz(file.bytes())->title, "“Café” A 100%");

    // From here the title is UTF-8, which has room for αβ. The squares still take one byte apiece,
    // and \xF1, a small ñ, arrives as a capital.
    file.version = "2.0";
    file.title = "“Café” αβ";
    EXPECT_EQ(readPuz(file.bytes())->title, "“Café” αβ");
    EXPECT_THAT(wordsOf(readPuz(file.bytes())), Contains("1A 0,0 ÑŠT Mouser in the barn"));
}

TEST(PuzReader, NumbersOnlyRunsOfTwoOrMore)
{
    // A and the C's column have no neighbour to form a word with, so B gets number 1, across and
    // down, and E gets 2. Clues are handed out by number with across before down: 1A, 1D, 2A.
    const PuzFile file{.grid = {"A.BC", "..D.", "EFG."}, .clues = {"first", "second", "third"}, .tail = {}};
    EXPECT_THAT(wordsOf(readPuz(file.bytes())),
                ElementsAre("1A 2,0 BC first", "2A 0,2 EFG third", "1D 2,0 BDG second"));
}

TEST(PuzReader, TakesTheColonsOfADiagramlessGridForBlocks)
{
    // In a grid of the ordinary type the colon counts as a letter. It lengthens 1 across to CAT:
    // and starts a down word of its own, while ORES no longer has a down word starting at its S,
    // so seven clues still suffice.
    const QByteArrayList grid{"CAT:", "ORES", "WENT"};
    EXPECT_EQ(wordsOf(readPuz(PuzFile{.puzzleType = 0x0401, .grid = grid}.bytes())),
              wordsOf(readPuz(PuzFile().bytes())));
    EXPECT_THAT(wordsOf(readPuz(PuzFile{.grid = grid, .tail = {}}.bytes())),
                Contains("1A 0,0 CAT: Mouser in the barn"));
}

TEST(PuzReader, GathersTheCirclesOfEveryExtraSection)
{
    const auto circles = [](const char* hex) { return PuzFile::section("GEXT", QByteArray::fromHex(hex)); };
    // The sections have 1, 1 and 11 bytes for 12 squares, so short ones are accepted. The second
    // does not clear the circle of the first, and byte 10 of the third is column 2 of row 2.
    const PuzFile file{.tail = QByteArray(1, '\0') + circles("80") + circles("00") + circles("0000000000000000000080")};
    EXPECT_THAT(readPuz(file.bytes())->circles(), ElementsAre(QPoint(0, 0), QPoint(2, 2)));
}

TEST(PuzReader, LeavesAScrambledSolutionOut)
{
    const PuzzleDocument document = played(readPuz(PuzFile{.scrambleTag = 4}.bytes()));
    EXPECT_FALSE(document.solutionIncluded);
    // The word ORES keeps its place and its length of 4, but its letters are withheld.
    EXPECT_EQ(document.wordsAcross.at(1)->text(), "#");
    EXPECT_EQ(document.wordsAcross.at(1)->length(), 4);
}

TEST(PuzReader, RefusesAFileCutBeforeItsLastClueAndTakesAnyLongerOne)
{
    // The signature ends at byte 14. A shorter file is not recognised as this format, so the
    // reader would not throw and the loop must not start earlier.
    constexpr int magicEnd = 14;
    const QByteArray whole = PuzFile().bytes();
    const qsizetype cluesEnd = PuzFile{.tail = {}}.bytes().size();
    const qsizetype notesEnd = whole.indexOf("GRBS");
    for (qsizetype size = magicEnd; size < cluesEnd; ++size)
        expectRefusal(readPuz, whole.left(size), "ends too early");
    for (qsizetype size = cluesEnd; size <= whole.size(); ++size) {
        const ParsedPuzzle puzzle = readPuz(whole.left(size)).value();
        // The notes count once their closing NUL is there, just before the GRBS section. The
        // circles are in the last section, and a cut anywhere in it loses them all.
        EXPECT_EQ(puzzle.notes, size < notesEnd ? "" : "Mind the gate.") << size;
        EXPECT_EQ(puzzle.circles().size(), size < whole.size() ? 0U : 2U) << size;
    }
    expectRefusal(readPuz, PuzFile{.grid = {}}.bytes(), "out of range");
    expectRefusal(readPuz, PuzFile{.clues = {"only one"}}.bytes(), "fewer clues than words");
}

TEST(JpzReader, EndsAWordWithItsRangeAndNumbersCluesThatHaveNoNumber)
{
    // The range 1-2 cuts WENT to WE. Of "10/4" the first number is used, and the clue numbered "•"
    // comes out as 10, like the across word that starts on the same square.
    const QByteArray bytes = edited("farm.jpz", {{R"(x="1-4" y="3")", R"(x="1-2" y="3")"},
                                                 {R"(number="1">Mouser)", R"(number="10/4">Mouser)"},
                                                 {R"(number="1">Milk)", R"(number="•">Milk)"},
                                                 {R"( number="5")", ""}});
    EXPECT_THAT(wordsOf(readJpz(bytes)), IsSupersetOf({"6A 0,2 WE Left", "10A 0,0 CAT Mouser in the barn",
                                                       "10D 0,0 COW Milk giver", "5D 3,1 ST Rd."}));
}

TEST(JpzReader, LoadsNoExternalEntity)
{
    const QByteArray entity = "<!ENTITY leak SYSTEM 'file://" + sample::fixturePath("farm.ipuz").toUtf8() + "'>";
    const QByteArray bytes = edited("farm.jpz", {{"?>", "?><!DOCTYPE a [" + entity + "]>"}, {">Farm<", ">&leak;<"}});
    // The reference remains in the title as text, which shows that the content of the other file
    // was not brought in.
    EXPECT_EQ(readJpz(bytes)->title, "&leak;");
}

TEST(JpzReader, RefusesWhatTheBoardCannotPlay)
{
    // Each edit spoils one thing in a file that is otherwise readable. "NaN" is there because it
    // can pass as a number and yet compares false with any bound, and a missing middle cell counts
    // as a bend just like one out of line.
    const std::vector<std::pair<const char*, Edits>> cases{
        {"malformed XML", {{"</crossword>", ""}}},
        {"no crossword element", {{"crossword>", "acrostic>"}}},
        {"out of range", {{R"(width="4")", R"(width="256")"}}},
        {"out of range", {{R"(height="3")", R"(height="NaN")"}}},
        {"outside the grid", {{R"(width="4")", R"(width="3")"}}},
        {"lacks a clue list", {{"</clues>\n      <clues>", ""}}},
        {"no place", {{R"(x="4" y="2-3")", R"(x="4")"}}},
        {"missing", {{R"(word="7")", R"(word="8")"}}},
        {"bent", {{R"(<cells x="2" y="3"/>)", R"(<cells x="3" y="2"/>)"}}},
        {"bent", {{R"(<cells x="2" y="2"/>)", ""}}},
        {"other way", {{R"(x="1-4")", R"(x="4-1")"}}},
        {"other way", {{R"(word="7")", R"(word="3")"}}},
        {"over a block", {{R"(x="1-3")", R"(x="1-4")"}}},
        {"overlaps", {{R"(word="7")", R"(word="6")"}}},
    };
    for (const auto& [reason, edits] : cases)
        expectRefusal(readJpz, edited("farm.jpz", edits), reason);
    // The directory of a ZIP archive stands at its end, so 30 missing bytes damage it.
    expectRefusal(readJpz, sample::fixture("farm-zipped.jpz").chopped(30), "damaged ZIP");
    expectRefusal(readJpz, sample::fixture("inflates-too-far.jpz"), "too large");
}

TEST(IpuzReader, OnlyALabelWithAClueStartsAWordAndALaterClueWins)
{
    // The label 2 has an empty clue and therefore no word, 9 is on no square of the grid, and the
    // later clue "Rd." replaces "Earlier" for 5.
    const QByteArray bytes = edited("farm.ipuz", {{R"([2, "Exist"],)", R"([2, ""], [9, "Nowhere"], [5, "Earlier"],)"}});
    const auto words = wordsOf(readIpuz(bytes));
    // The first three words are the across ones, which the edit does not touch.
    EXPECT_THAT(std::span(words).subspan(3),
                ElementsAre("1D 0,0 COW Milk giver", "3D 2,0 TEN 5 + 5, or 50% of 20", "5D 3,1 ST Rd."));
}

TEST(IpuzReader, RefusesWhatTheBoardCannotPlay)
{
    // Label 4 is on the second square of COW, so a down clue for it starts a word inside 1 down
    // and overlaps it. A width of 1e12 must be caught before it is narrowed to an int.
    const std::vector<std::pair<const char*, Edits>> cases{
        {"malformed JSON", {{R"("clues": {)", R"("clues": )"}}},
        {"out of range", {{"dimensions", "size"}}},
        {"out of range", {{R"("width": 4)", R"("width": 1e12)"}}},
        {"is missing", {{R"("height": 3)", R"("height": 4)"}}},
        {"is missing", {{"solution", "saved"}}},
        {"is missing", {{R"(":")", "null"}}},
        {"lacks a clue list", {{"Down", "Zigzag"}}},
        {"bars", {{"{}", R"({"style": {"barred": "L"}})"}}},
        {"bars", {{R"("ring": {)", R"("ring": {"barred": "T", )"}}},
        {"no straight run", {{"[4, 3]", "[3, 2]"}}},
        {"no straight run", {{", [4, 3]", ""}}},
        {"overlaps", {{R"([2, "Exist"])", R"([4, "Inside 1 down"])"}}},
    };
    for (const auto& [reason, edits] : cases)
        expectRefusal(readIpuz, edited("farm.ipuz", edits), reason);
}

TEST(Markup, GoesWhileTextThatOnlyLooksLikeItStays)
{
    // Entities are decoded once, so &amp;lt; becomes &lt; and not a bare bracket. <Sigh> is no
    // known tag and B; no entity, so both remain.
    const std::vector<std::pair<QString, QString>> cases{
        {"H<SUB>2</SUB>O, <span style='x'>for one</span>", "H2O, for one"},
        {"Caf&#233; &#x1F600; &amp;lt; &lt;i&gt;", "Café 😀 &lt; <i>"},
        {"<Sigh>, R&B; 1 < 2 > 0", "<Sigh>, R&B; 1 < 2 > 0"},
    };
    for (const auto& [html, plain] : cases)
        EXPECT_EQ(withoutMarkup(html).toStdString(), plain.toStdString());
}

} // namespace
} // namespace dozu
