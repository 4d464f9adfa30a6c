/*
 * Keeps ids in arrival order in a vector and a second time in a hash set, which turns duplicates
 * away without a search. Both must change together.
 */
#include "games/dozudazodUruzez/backend/DownloadQueue.h"

#include <algorithm>
#include <ranges>

namespace dozu {

void DownloadQueue::reserve(std::size_t more)
{
    m_ids.reserve(m_ids.size() + more);
}

bool DownloadQueue::add(const QString& language, double id)
{
    if (!m_ids.insert(id).second)
        return false;
    m_loadedlists.push_back({language, id});
    return true;
}

/// Batches come from the newest end, so that is where the search begins.
bool DownloadQueue::remove(double id)
{
    if (m_ids.erase(id) == 0)
        return false;
    const auto newestFirst = m_loadedlists | std::views::reverse;
    const auto entry = std::ranges::find(newestFirst, id, &Entry::id);
    if (entry == newestFirst.end())
        return false;
    // A reverse iterator's base lies one element after the one it names, hence the step on before
    // the erase.
    m_loadedlists.erase(std::next(entry).base());
    return true;
}

bool DownloadQueue::holds(const QString& language) const
{
    return std::ranges::any_of(m_loadedlists, [&](const Entry& entry) { return entry.language == language; });
}

DownloadQueue::Batch DownloadQueue::nextBatch() const
{
    if (isEmpty())
        return {};
    Batch batch{.language = m_loadedlists.back().language};
    // With 30 entries this looks at the last 25; those in another language are passed over, so a
    // batch can be smaller.
    const auto end = m_loadedlists.rbegin() + std::min(size(), largestBatch);
    for (auto entry = m_loadedlists.rbegin(); entry != end; ++entry) {
        if (entry->language == batch.language)
            batch.ids.push_back(entry->id);
    }
    return batch;
}

} // namespace dozu
