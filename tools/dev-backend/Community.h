#pragma once

#include "dev-backend/Content.h"
#include "dev-backend/Request.h"

namespace dozu::dev {

/// Remembers and serves what solvers contribute: scores, comments, ratings and plays. What concerns an unknown
/// puzzle is ignored.
class Community {
public:
    explicit Community(Content& content);

    QByteArray readScores(const Request& request, double now);
    QByteArray readComments(const Request& request) const;

    /// A user has one entry per table, the best, and one rating per puzzle, the last.
    void writeScore(const Request& request, double now);
    void writeRating(const Request& request);
    void writeComment(const Request& request, double now);
    void writePlayStatistic(const Request& request);

private:
    struct Score {
        QString userId;
        QString name;
        double score = 0;
        QString time; ///< Seconds, "ü", faults.
        double timestamp = 0;
    };

    /// Best first. A table starts out with made-up entries.
    std::vector<Score>& table(const QString& id, double now);
    std::vector<Score> madeUpScores(const Puzzle& puzzle, bool withHints, double now) const;
    void countRating(Puzzle& puzzle, int stars, int change);

    Content& m_content;
    std::map<QString, std::vector<Score>> m_tables;
    std::map<std::pair<int, QString>, int> m_starsByPuzzleAndUser;
};

} // namespace dozu::dev
