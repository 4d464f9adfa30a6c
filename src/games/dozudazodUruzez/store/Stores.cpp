/*
 * Binds the stores to one database connection. Construction makes the shared handlers, queues the
 * tables, adds a puzzle store per language and makes the English one current, in that order. A
 * single puzzle can also be read straight from its table, past the language stores.
 */
#include "games/dozudazodUruzez/store/Stores.h"

#include "platform/codec/DecodeError.h"
#include "platform/codec/Escape.h"

#include <QDebug>

namespace dozu {

// The two lookups given to the schema use members that are constructed after it, so they must not
// run before those members exist.
Stores::Stores(SqlConnection& connection, StoreDelegate& delegate, StoreBackend& backend,
               std::function<void(const QString& reason)> onTablesRefused)
    : m_connection(connection)
    , m_delegate(delegate)
    , m_backend(backend)
    , m_schema([this](double id) { return m_puzzleProvider.getProvider(id); },
               [this](double id) { return m_prizedrawHandler.getPrizedraw(id); })
    , m_prizedrawHandler(*this)
    , m_puzzleProvider(*this)
    , m_optionsDialog(*this)
{
    if (!onTablesRefused)
        onTablesRefused = [](const QString& reason) { qWarning() << "The database cannot make its tables:" << reason; };
    m_tableCreation = m_schema.createTables(connection, std::move(onTablesRefused));
    for (const QString& language : languages)
        m_puzzleHandlers.try_emplace(language, *this, language);
    // Must follow the loop: without an "EN" entry the pointer stays null, and `puzzleHandler()`
    // dereferences it. Map entries keep their address, so the pointer stays valid.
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

Subscription Stores::askStoredPuzzle(double id, std::function<void(std::shared_ptr<APuzzleObject>)> onAnswer)
{
    return m_connection.execute(
        m_schema.puzzles.selectRow(id), [this, id, onAnswer = std::move(onAnswer)](const SqlResult& result) {
            std::shared_ptr<APuzzleObject> puzzle;
            try {
                if (!result.error && !result.rows.empty()) {
                    puzzle = std::make_shared<APuzzleObject>();
                    puzzle->init(m_schema.puzzles.read(result.rows.front()));
                }
            } catch (const DecodeError& error) {
                qWarning() << "The stored row of puzzle" << numberText(id) << "cannot be read:" << error.what();
                puzzle = nullptr;
            }
            // Outside the try block, so that a `DecodeError` from the receiver is not taken for an
            // unreadable row. A failed query and an empty result arrive here as null too.
            onAnswer(puzzle);
        });
}

} // namespace dozu
