#pragma once

#include "dev-backend/Crossword.h"

#include <QByteArray>

#include <array>
#include <map>
#include <optional>

namespace dozu::dev {

inline constexpr double hour = 60 * 60 * 1000;
inline constexpr double day = 24 * hour;

struct Provider {
    int id = 0;
    QString name;
    QString language;
    QString country;
    QString slogan;
    QString info;
    QString website;
    QString facebook;
    QString twitter;
    int pictureId = 0;
    double since = 0;
    int puzzlesProvided = 0;
    int subscribers = 0;
    int playedWeekly = 0;
    int finishedWeekly = 0;
    int playedAllTime = 0;
    int ratingSum = 0;
    int ratings = 0;
    QStringList popularityHistory; ///< Oldest first; the last is the present popularity.
};

struct Comment {
    QString name;
    QString location;
    QString text;
    QString answer;
    double time = 0;
};

struct PrizeDraw {
    int id = 0;
    double deadline = 0;
    QStringList prizeIds;
    QString info;
};

struct Puzzle {
    int id = 0;
    QString title;
    QString language;
    int providerId = 0;
    QString type;
    int difficulty = 0;
    double publishDate = 0;
    std::array<int, 5> stars{}; ///< How many ratings gave one to five stars.
    double completion = 0;      ///< The share of solvers who finish.
    QString notes;
    Crossword crossword;
    std::optional<PrizeDraw> prizeDraw;
    std::vector<Comment> comments;

    int ratings() const;
    int ratingSum() const;
    double meanRating() const;
};

/// Everything that the development backend serves, read from the embedded data files.
struct Content {
    /// Dates the content back from `now`, and copies puzzles until there are at least `puzzleCount`.
    static Content load(double now, int puzzleCount = 0);

    /// Empty when there is no such picture.
    static QByteArray picture(int pictureId);

    /// Null when there is none.
    Puzzle* findPuzzle(const QString& id);

    std::map<int, Provider> providers;
    std::map<int, Puzzle> puzzles;
    QStringList players;
};

} // namespace dozu::dev
