#pragma once

#include "platform/sql/SqlConnection.h"
#include "support/stores/SamplePuzzles.h"

/// `store-writer FOLDER ROUNDS` is a program to be killed. Each round deletes, imports and downloads puzzles, and
/// saves one game in between. Saves are numbered; the number is stored as the time played, and printed once written.
namespace dozu::writer {

constexpr int playedId = 7777;

inline SqlConnection::Options databaseIn(const QString& folder)
{
    return {folder + "/myDB.db", generateDatabaseKey("OnlyForTests1")};
}

inline BoardSnapshot boardOfSave(int number)
{
    const QString row(3, QChar('A' + number % 26));
    return sample::board(sample::smallGrid, {row, row, row});
}

} // namespace dozu::writer
