#pragma once

#include "games/dozudazodUruzez/store/Stores.h"
#include "platform/time/Clock.h"
#include "support/device/TemporaryDevice.h"
#include "support/stores/SamplePuzzles.h"
#include "support/stores/ScriptedSurroundings.h"

namespace dozu {

/// The real stores on a real encrypted file, without a window: an English phone whose clock stands still.
/// They are loaded when the constructor returns.
class StoreDriver {
public:
    /// Wednesday, 15 March 2023, noon UTC.
    static constexpr double startTime = 1678881600000;
    static constexpr double hour = 60 * 60 * 1000;
    static constexpr double day = 24 * hour;

    /// `backend` takes the place of the scripted one, and has to outlive the driver or its `close`.
    explicit StoreDriver(StoreBackend* backend = nullptr);
    ~StoreDriver();

    /// Ends the run as the app's exit does, and loads everything from the file again.
    void restart();
    /// The steps of `restart`: `open` makes empty stores, `load` fills them.
    void close();
    void open();
    void load();

    Stores& stores() { return *m_stores; }
    PuzzleHandler& puzzles(const QString& language = "EN") { return *m_stores->puzzleHandlerOf(language); }
    ProviderHandler& providers() { return m_stores->puzzleProvider(); }

    /// Both add the record to its store and write its row.
    std::shared_ptr<APuzzleObject> addPuzzle(PuzzleFields fields);
    std::shared_ptr<PuzzleProvider> addProvider(ProviderFields fields);

    /// Runs a statement after all that are queued. Throws `std::runtime_error` when it fails.
    SqlResult query(const QString& text);
    /// The first column of its rows, as texts.
    QStringList column(const QString& text);

    TemporaryDevice device;
    ManualClock clock{startTime};
    ScriptedSurroundings app;

private:
    StoreBackend& m_backend;
    std::optional<SqlConnection> m_connection;
    std::optional<Stores> m_stores;
};

/// A list as texts: a header as "[label]", with its hidden count when collapsed, a puzzle as its id, a constructor
/// as its name, a notice as "notice <id>", a detail row as "detail <id>" and the settings as "options".
QStringList describeRows(const std::function<ListItem(int no)>& rowAt);
/// The flat list without its three closing rows, joined by blanks.
QString describeGroups(const GroupedList& list);

} // namespace dozu
