#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

namespace dozu::dev {

/// A filled grid with its clues.
struct Crossword {
    struct Entry {
        QPoint start;
        int number = 0;
        bool across = true;
        QString answer;
    };

    QStringList rows;             ///< "#" is a block, a lower-case letter a circled square.
    QMap<QString, QString> clues; ///< By answer.
    QString solutionKey;          ///< A phrase made of the grid's letters; may be empty.

    int width() const { return static_cast<int>(rows.value(0).size()); }
    int height() const { return static_cast<int>(rows.size()); }

    /// Every run of two or more letters, numbered in reading order.
    std::vector<Entry> entries() const;

    /// One text per row, "1" for a block and "0" for a letter.
    QStringList thumbnail() const;

    /// The app's own puzzle XML. Throws `std::runtime_error` when the grid lacks a letter of the solution key, or is
    /// none that the app could play.
    QString toXml(bool withSolution) const;
};

} // namespace dozu::dev
