#pragma once

#include <QString>

#include <unordered_set>
#include <vector>

namespace dozu {

/// The puzzles that catalogues have named and no reply has brought yet, each once, oldest first.
class DownloadQueue {
public:
    struct Batch {
        QString language;
        std::vector<double> ids;
    };

    static constexpr int largestBatch = 25;

    /// Makes room for this many more entries, so that a long catalogue is queued without rehashing.
    void reserve(std::size_t more);
    /// Both tell whether they changed the queue.
    bool add(const QString& language, double id);
    bool remove(double id);

    bool isEmpty() const { return m_loadedlists.empty(); }
    bool holds(const QString& language) const;
    int size() const { return static_cast<int>(m_loadedlists.size()); }

    /// Of the newest 25 entries those in the language of the very newest, newest first. They stay queued.
    Batch nextBatch() const;

private:
    struct Entry {
        QString language;
        double id = 0;
    };

    std::vector<Entry> m_loadedlists;
    std::unordered_set<double> m_ids;
};

} // namespace dozu
