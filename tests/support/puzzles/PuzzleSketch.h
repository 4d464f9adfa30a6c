/*
 * Turns rows of letters into a puzzle's XML. `xml` walks the squares in reading order and tries a
 * word in both directions at each; `wordElement` gives nothing where no word starts, which decides
 * the numbering. The length of the rows is not checked: there must be at least one, and all must
 * be as long as the first.
 */
#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QStringList>

namespace dozu {

/// A puzzle written down as its rows, with "." for a black square, and numbered in the usual way.
struct PuzzleSketch {
    QStringList rows;
    bool withSolution = true;
    /// (-1, -1) is a gap.
    QList<QPoint> solutionKey = {};
    QList<QPoint> circles = {};
    /// By names such as "1a" and "2d"; the other words get a plain clue.
    QMap<QString, QString> clues = {};

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }

    /// A square puzzle of any size, with a regular pattern of black squares.
    static PuzzleSketch ofSide(int side)
    {
        // With a side of 7 the first row is "AFKPU.E": x = 5 meets the black square's rule, and 5
        // * 6 % 26 is 4, an E. In each next row the black squares lie two further left.
        PuzzleSketch sketch;
        for (int y = 0; y < side; ++y) {
            QString row;
            for (int x = 0; x < side; ++x)
                row += (x + 2 * y) % 7 == 5 ? QChar(u'.') : QChar(u'A' + (5 * x + 3 * y) % 26);
            sketch.rows += row;
        }
        return sketch;
    }

    QString xml() const
    {
        QString across;
        QString down;
        int number = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                // The number is tried before it is known to be needed. Both words of a square
                // share it, and it moves on by one if either exists: the rows "AB" and "C." give
                // AB and AC the number 1, and no other word.
                const QString acrossWord = wordElement({x, y}, {1, 0}, number + 1);
                const QString downWord = wordElement({x, y}, {0, 1}, number + 1);
                number += acrossWord.isEmpty() && downWord.isEmpty() ? 0 : 1;
                across += acrossWord;
                down += downWord;
            }
        }
        return QString(R"(<dozudazodUruzez width="%1" height="%2">)").arg(width()).arg(height()) + "<across>" + across +
               "</across><down>" + down + "</down><solutionsKeys>" + squareElements("solutionsKeyCoord", solutionKey) +
               "</solutionsKeys><nytcircles>" + squareElements("nytcircle", circles) +
               "</nytcircles></dozudazodUruzez>";
    }

    bool isWhite(QPoint square) const
    {
        return square.x() >= 0 && square.y() >= 0 && square.x() < width() && square.y() < height() &&
               rows[square.y()][square.x()] != u'.';
    }

    /// Empty unless a word starts there.
    QString wordElement(QPoint start, QPoint step, int number) const
    {
        QString answer;
        for (QPoint square = start; isWhite(square); square += step)
            answer += rows[square.y()][square.x()];
        // A white square before the start means that the word began earlier. Nothing outside the
        // grid is white, so a word can begin at the edge.
        if (isWhite(start - step) || answer.size() < 2)
            return {};
        const QString name = QString::number(number) + (step.x() == 1 ? "a" : "d");
        return QString(R"(<word x="%1" y="%2" no="%3" length="%4" info="%5">%6</word>)")
            .arg(start.x())
            .arg(start.y())
            .arg(number)
            .arg(answer.size())
            .arg(clues.value(name, "The clue of " + name), withSolution ? answer : "#");
    }

    static QString squareElements(const QString& name, const QList<QPoint>& squares)
    {
        QString elements;
        for (const QPoint square : squares)
            elements += QString(R"(<%1 x="%2" y="%3"/>)").arg(name).arg(square.x()).arg(square.y());
        return elements;
    }
};

} // namespace dozu
