#include "games/dozudazodUruzez/store/Stores.h"

namespace dozu {

Stores::Stores(SqlConnection& connection, StoreDelegate& delegate, StoreBackend& backend)
    : m_connection(connection)
    , m_delegate(delegate)
    , m_backend(backend)
    , m_schema([this](double id) { return m_puzzleProvider.getProvider(id); },
               [this](double id) { return m_prizedrawHandler.getPrizedraw(id); })
    , m_prizedrawHandler(*this)
    , m_puzzleProvider(*this)
    , m_optionsDialog(*this)
{
    m_schema.createTables(connection);
    for (const QString& language : languages)
        m_puzzleHandlers.try_emplace(language, *this, language);
    setPuzzleLanguage("EN");
}

PuzzleHandler* Stores::puzzleHandlerOf(const QString& language)
{
    const auto found = m_puzzleHandlers.find(language);
    return found == m_puzzleHandlers.end() ? nullptr : &found->second;
}

void Stores::setPuzzleLanguage(const QString& language)
{
    if (PuzzleHandler* handler = puzzleHandlerOf(language))
        m_puzzleHandler = handler;
}

Subscription Stores::askIsPuzzleStored(double id, std::function<void(bool isStored)> onAnswer)
{
    return m_connection.execute(m_schema.puzzles.countRow(id), [onAnswer =
                                                                    std::move(onAnswer)](const SqlResult& result) {
        onAnswer(!result.error && result.rows.size() == 1 && result.rows.front().front() != SqlValue(std::int64_t{0}));
    });
}

} // namespace dozu
