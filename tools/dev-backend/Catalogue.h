#pragma once

#include "dev-backend/Content.h"
#include "dev-backend/FormWriter.h"
#include "dev-backend/Request.h"

namespace dozu::dev {

/// Answers the requests for constructors and puzzles, as of one moment.
class Catalogue {
public:
    Catalogue(Content& content, double now);

    QByteArray providers(const Request& request) const;
    QByteArray providerStatistics() const;

    /// The ids in a window of time or of a constructor's best puzzles, or one whole puzzle.
    QByteArray search(const Request& request) const;
    QByteArray puzzles(const Request& request) const;
    QByteArray puzzleStatistics(const Request& request) const;

private:
    std::vector<const Puzzle*> find(const QStringList& ids) const;
    std::vector<const Puzzle*> inWindow(const Request& request) const;
    std::vector<const Puzzle*> bestOf(int providerId) const;

    QByteArray entries(const QString& language, const QStringList& ids) const;
    void writeProfile(FormWriter& form, const Provider& provider) const;
    void writeStatistics(FormWriter& form, const Provider& provider) const;
    void writePuzzle(FormWriter& form, const Puzzle& puzzle) const;
    void writeStatistics(FormWriter& form, const Puzzle& puzzle) const;

    Content& m_content;
    double m_now;
};

} // namespace dozu::dev
