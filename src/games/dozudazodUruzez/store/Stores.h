#pragma once

#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"
#include "games/dozudazodUruzez/store/PrizedrawHandler.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "games/dozudazodUruzez/store/Schema.h"
#include "games/dozudazodUruzez/store/StoreBackend.h"
#include "games/dozudazodUruzez/store/StoreDelegate.h"

#include <map>

namespace dozu {

/// All stores over one database. `optionsDialog().loadOptions()` starts the chain of reads that fills them:
/// settings, prize draws, constructors, and the puzzles of each language.
class Stores {
public:
    /// The puzzle languages, in the order in which their puzzles are read.
    static inline const QStringList languages{"ES", "DE", "PT", "IT", "FR", "NN", "EN"};

    /// Queues the creation of the tables. The arguments outlive the stores and are not called back from here.
    /// `onTablesRefused` hears why the database could not make its tables, without which no store works, as on a full
    /// disk at the first start; without it that is only logged.
    Stores(SqlConnection& connection, StoreDelegate& delegate, StoreBackend& backend,
           std::function<void(const QString& reason)> onTablesRefused = {});
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    PrizedrawHandler& prizedrawHandler() { return m_prizedrawHandler; }
    ProviderHandler& puzzleProvider() { return m_puzzleProvider; }
    OptionsDialog& optionsDialog() { return m_optionsDialog; }

    /// The puzzle stores by language.
    std::map<QString, PuzzleHandler>& puzzleHandlers() { return m_puzzleHandlers; }
    /// The store of a language; null for an unknown one.
    PuzzleHandler* puzzleHandlerOf(const QString& language);
    /// The current store, at first the English one. An unknown language leaves it as it is.
    PuzzleHandler& puzzleHandler() { return *m_puzzleHandler; }
    void setPuzzleLanguage(const QString& language);

    /// Gives the stored puzzle of the id, of any language or none, as a record of its own that no store holds; null
    /// when there is no such row or it cannot be read. The answer takes in every row that was written before the call.
    Subscription askStoredPuzzle(double id, std::function<void(std::shared_ptr<APuzzleObject> puzzle)> onAnswer);

    /// The switches of the keyword grouping, which all languages share.
    KeywordSwitches& keywordSwitches() { return m_keywordSwitches; }

    SqlConnection& conn() { return m_connection; }
    const Schema& schema() const { return m_schema; }
    StoreDelegate& delegate() { return m_delegate; }
    StoreBackend& backend() { return m_backend; }

private:
    SqlConnection& m_connection;
    StoreDelegate& m_delegate;
    StoreBackend& m_backend;
    Schema m_schema;
    Subscription m_tableCreation;
    PrizedrawHandler m_prizedrawHandler;
    ProviderHandler m_puzzleProvider;
    std::map<QString, PuzzleHandler> m_puzzleHandlers;
    PuzzleHandler* m_puzzleHandler = nullptr;
    OptionsDialog m_optionsDialog;
    KeywordSwitches m_keywordSwitches;
};

} // namespace dozu
