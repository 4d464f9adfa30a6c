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

} // namespace dozu::sample
