#pragma once

#include "platform/device/Files.h"

#include <QStringList>

#include <gtest/gtest.h>

/// Puzzle files for tests. Unless they are told otherwise, all hold "Farm" by Ada Setter, with two corners circled:
///
///     C A T .
///     O R E S
///     W E N T
namespace dozu::sample {

inline QString fixturePath(const QString& name)
{
    return TESTS_DIR "/games/dozudazodUruzez/import/fixtures/" + name;
}

inline QByteArray fixture(const QString& name)
{
    return readFile(fixturePath(name));
}

using Edits = std::vector<std::pair<QByteArray, QByteArray>>;

/// The fixture with each replacement made; each must find its text.
inline QByteArray edited(const QString& name, const Edits& edits)
{
    QByteArray bytes = fixture(name);
    for (const auto& [before, after] : edits) {
        EXPECT_TRUE(bytes.contains(before)) << before.constData();
        bytes.replace(before, after);
    }
    return bytes;
}

/// The parts of a .puz file, as bytes. All checksums are 0.
struct PuzFile {
    static QByteArray uint16(qsizetype value)
    {
        return QByteArray(1, static_cast<char>(value)) + static_cast<char>(value >> 8);
    }

    static QByteArray section(const QByteArray& name, const QByteArray& data)
    {
        return name + uint16(data.size()) + uint16(0) + data + '\0';
    }

    QByteArray bytes() const
    {
        const QByteArray solution = grid.join();
        QByteArray file = (uint16(0) + "ACROSS&DOWN").leftJustified(24, '\0') + version.leftJustified(20, '\0');
        file += static_cast<char>(grid.value(0).size());
        file += static_cast<char>(grid.size());
        file += uint16(clues.size()) + uint16(puzzleType) + uint16(scrambleTag);
        file += solution + QByteArray(solution.size(), 'Z');
        for (const QByteArray& text : QByteArrayList{title, author, "Rights reserved"} + clues)
            file += text + '\0';
        return file + tail;
    }

    QByteArray version = "1.3";
    int scrambleTag = 0;
    /// 0x0401 for a diagramless puzzle, whose blocks are ":" in both grids.
    int puzzleType = 0x0001;
    QByteArrayList grid{"CAT.", "ORES", "WENT"};
    QByteArray title = "Farm";
    QByteArray author = "By Ada Setter";
    QByteArrayList clues{"Mouser in the barn", "Milk giver", "Exist", "5 + 5, or 50% of 20",
                         "Iron & tin sources", "Rd.",        "Left"};
    /// The notes and the extra sections.
    QByteArray tail =
        QByteArray("Mind the gate.") + '\0' + section("GRBS", QByteArray::fromHex("000000020002000000000000")) +
        section("RTBL", " 0:UNUSED; 1:REBUS;") + section("GEXT", QByteArray::fromHex("800000000010000000000090"));
};

/// A ZIP archive that stores its entries uncompressed, in the given order. It takes the 64-bit directory records that
/// more than 65,534 entries need.
class StoredZip {
public:
    void add(const QByteArray& name, const QByteArray& content)
    {
        const quint32 crc = crc32(content);
        const QByteArray sizes = uint32(crc) + uint32(content.size()) + uint32(content.size());
        const QByteArray shared = uint16(20) + uint16(0) + uint16(0) + uint32(0) + sizes + uint16(name.size());
        m_directory +=
            "PK\x01\x02" + uint16(20) + shared + QByteArray(8, '\0') + uint32(0) + uint32(m_entries.size()) + name;
        m_entries += "PK\x03\x04" + shared + uint16(0) + name + content;
        ++m_count;
    }

    QByteArray bytes() const
    {
        constexpr qsizetype mostInShortRecords = 0xFFFE;
        const qsizetype directoryStart = m_entries.size();
        QByteArray end = m_entries + m_directory;
        const bool isLong = m_count > mostInShortRecords;
        if (isLong) {
            const qsizetype longRecordStart = end.size();
            end += "PK\x06\x06" + uint64(44) + uint16(45) + uint16(45) + uint32(0) + uint32(0) + uint64(m_count) +
                   uint64(m_count) + uint64(m_directory.size()) + uint64(directoryStart);
            end += "PK\x06\x07" + uint32(0) + uint64(longRecordStart) + uint32(1);
        }
        const qsizetype count = isLong ? 0xFFFF : m_count;
        return end + "PK\x05\x06" + uint32(0) + uint16(count) + uint16(count) + uint32(m_directory.size()) +
               uint32(directoryStart) + uint16(0);
    }

private:
    static QByteArray uint16(qsizetype value) { return PuzFile::uint16(value); }
    static QByteArray uint32(qsizetype value) { return uint16(value) + uint16(value >> 16); }
    static QByteArray uint64(qsizetype value) { return uint32(value) + uint32(value >> 32); }

    static quint32 crc32(QByteArrayView bytes)
    {
        constexpr quint32 polynomial = 0xEDB88320;
        quint32 crc = 0xFFFFFFFF;
        for (const char byte : bytes) {
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (polynomial & (0U - (crc & 1)));
        }
        return ~crc;
    }

    QByteArray m_entries;
    QByteArray m_directory;
    qsizetype m_count = 0;
};

struct HostileFile {
    const char* name;
    QByteArray bytes;
    /// Whether it holds a puzzle that the app takes.
    bool isPlayable;
};

/// Legal files whose every byte is work that no limit of the readers cuts short. With all of their `share` they are
/// nearly as large as a file may be.
inline std::vector<HostileFile> hostileFiles(double share = 1)
{
    const auto times = [share](int count) { return static_cast<int>(count * share); };
    const auto withAcrossClues = [](int count, const QByteArray& clue) {
        QByteArray clues;
        for (int number = 7; number < 7 + count; ++number)
            clues += '[' + QByteArray::number(number) + ", \"" + clue + "\"], ";
        return edited("farm.ipuz", {{R"("ACROSS:Horizontal": [)", R"("ACROSS:Horizontal": [)" + clues}});
    };
    const auto withTitle = [](const QByteArray& title) { return edited("farm.ipuz", {{"<b>Farm</b>", title}}); };
    StoredZip zip;
    zip.add("farm.jpz", fixture("farm.jpz"));
    for (int entry = 1; entry < times(150'000); ++entry)
        zip.add(QByteArray::number(entry), {});
    PuzFile rebuses;
    rebuses.tail.replace(" 0:UNUSED; 1:REBUS;", QByteArray("0:X;").repeated(times(3'000'000)) + " 1:REBUS;");
    return {{"clues of absent squares.ipuz", withAcrossClues(times(450'000), "A clue of no square"), true},
            {"marked-up clues of absent squares.ipuz", withAcrossClues(times(380'000), "<b>A</b> clue <i>of</i> none"),
             true},
            {"entities.ipuz", withTitle(QByteArray("&amp;").repeated(times(3'000'000))), false},
            {"markup.ipuz", withTitle(QByteArray("<b>x</b>").repeated(times(1'800'000))), false},
            {"rebuses.puz", rebuses.bytes(), true},
            {"entries.jpz", zip.bytes(), true}};
}

} // namespace dozu::sample
