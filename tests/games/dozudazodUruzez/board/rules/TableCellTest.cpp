/*
 * Checks the states of a single square: blank, wrong, right, hinted or given from the start. The
 * tests share the rule that a right letter is final, while a wrong one can be replaced but leaves
 * a mark until reset().
 */
#include "games/dozudazodUruzez/board/rules/TableCell.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

TableCell cellOf(QChar solution, bool solutionIncluded = true)
{
    TableCell cell({0, 0});
    cell.setSolutionCharacter(solution, solutionIncluded);
    return cell;
}

TEST(TableCell, PlainLettersStandForTheirAccentedFormsAndCorrectLettersAreFinal)
{
    // Each pair is the solution and then the typed letter. The cell shows the solution's form: A
    // typed for Á reads Á, and neither the X nor the blank that follow change it.
    for (const QString pair : {"ÁA", "ÉE", "ÍI", "ÑN", "ÓO", "ÚU", "KK"}) {
        TableCell cell = cellOf(pair[0]);
        cell.setCharacter(pair[1]);
        cell.setCharacter(u'X');
        cell.setCharacter(TableCell::blank);
        EXPECT_EQ(cell.character(), pair[0]) << qPrintable(pair);
        EXPECT_TRUE(cell.isSolved() && cell.userSolved() && !cell.isError());
    }
}

TEST(TableCell, AMistakeIsRememberedUntilTheReset)
{
    TableCell cell = cellOf(u'A');
    cell.setCharacter(u'B');
    EXPECT_TRUE(cell.isRed());
    EXPECT_FALSE(cell.isSolved());

    cell.setCharacter(u'A');
    EXPECT_FALSE(cell.isRed());
    // isRed() speaks of the letter that stands there now, isError() of what happened since the
    // last reset.
    EXPECT_TRUE(cell.isError());

    cell.reset();
    EXPECT_FALSE(cell.isError());
    EXPECT_EQ(cell.character(), TableCell::blank);
}

TEST(TableCell, AHintIsEarnedOnlyAfterTheCorrectLetter)
{
    // The square starts as right, blank and wrong in turn. The second autoSolve() must change
    // nothing, and a solved square takes no pencil letter.
    for (const QChar before : QString("A B")) {
        TableCell cell = cellOf(u'A');
        cell.setCharacter(before);
        cell.autoSolve();
        cell.autoSolve();
        cell.setTempChar(u'P');
        EXPECT_EQ(cell.userSolved(), before == u'A');
        EXPECT_EQ(cell.isError(), before == u'B');
        EXPECT_TRUE(cell.isSolved() && cell.isAutoSolved() && !cell.isRed());
        EXPECT_EQ(cell.tempChar(), TableCell::blank);
    }
}

TEST(TableCell, WithoutAFixedLetterAnyLetterCountsAndNoneIsWrong)
{
    for (const bool solutionIncluded : {false, true}) {
        TableCell cell = cellOf(TableCell::anyLetter, solutionIncluded);
        // There is no letter to give, so the square stays open until the player fills it.
        cell.autoSolve();
        EXPECT_FALSE(cell.isSolved());
        cell.setCharacter(u'Q');
        EXPECT_TRUE(cell.isSolved());
        EXPECT_FALSE(cell.isRed() || cell.isError() || cell.userSolved());
        EXPECT_EQ(cell.isShaded(), solutionIncluded);
    }
}

TEST(TableCell, WhatCannotBeTypedIsGiven)
{
    for (const QChar given : QString("ÜÇ7- ")) {
        TableCell cell = cellOf(given);
        // U would stand for Ú but not for Ü, which is given and survives both the typing and the
        // reset.
        cell.setCharacter(u'U');
        cell.reset();
        EXPECT_EQ(cell.character(), given);
        EXPECT_TRUE(cell.isShaded() && cell.isSolved() && !cell.isRed());
    }
}

} // namespace
} // namespace dozu
