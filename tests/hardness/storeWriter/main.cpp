/*
 * Saves one game again and again between deletes, an import and a download, for as many rounds as
 * the command line asks. Each save takes the puzzle's play time plus one as its number and picks
 * the board's letter by it too, so the two can be compared after a kill.
 */
#include "games/dozudazodUruzez/import/PuzzleImporter.h"
#include "hardness/storeWriter/Writer.h"
#include "support/stores/BackendDriver.h"
#include "support/stores/PuzzleFiles.h"

#include <QCoreApplication>
#include <QUrl>

#include <iostream>

namespace dozu {
namespace {

/// The real stores, importer and backend client at work on one data folder.
class Writer {
public:
    // The database is opened before the stores are built on it, and the client gets the stores
    // before any download.
    explicit Writer(const QString& folder)
        : m_device({folder, "en", std::make_unique<ScriptedSocial>()})
    {
        const Subscription opening = m_connection.open(writer::databaseIn(folder), [](const auto& error) {
            if (error)
                qFatal("%s", qPrintable(*error));
        });
        EventLoop::settle();
        m_stores.emplace(m_connection, m_app, m_app);
        m_client.setStores(*m_stores);
        m_stores->optionsDialog().loadOptions();
        EventLoop::settle();
        if (!puzzles().gotThisPuzzleAlready(writer::playedId))
            add(sample::puzzle(sample::puzzleFields(writer::playedId)));
    }

    void playRound()
    {
        save();
        deleteAllButTheGame();
        save();
        import();
        save();
        // Not settled here, unlike the import: the next save is begun first.
        m_client.getNewPuzzles("EN", 0, Clock::now());
        save();
    }

private:
    PuzzleHandler& puzzles() { return *m_stores->puzzleHandlerOf("EN"); }

    void add(const std::shared_ptr<APuzzleObject>& puzzle)
    {
        puzzles().addPuzzle({puzzle});
        puzzles().insertPuzzleIntoDatabase(puzzle);
    }

    void save()
    {
        const auto puzzle = puzzles().getExistantPuzzle(writer::playedId);
        const int number = static_cast<int>(puzzle->_time()) + 1;
        // Number 27 gives 27 % 26 = 1, a board full of B.
        m_app.game = {puzzle, writer::boardOfSave(number), static_cast<double>(number)};
        puzzles().savePresentPuzzleState();
        EventLoop::settle();
        // The flush in endl keeps a printed number from being lost in a buffer when the process is
        // killed.
        std::cout << number << std::endl;
    }

    void deleteAllButTheGame()
    {
        // Walks a copy, so that erasing cannot disturb the loop.
        for (const auto& puzzle : PuzzleList(puzzles().getAllLoadedPuzzles())) {
            if (puzzle->id() != writer::playedId)
                puzzles().eraseRow(0, puzzle);
        }
    }

    void import()
    {
        const auto puzzle =
            m_importer.importFile(QUrl::fromLocalFile(sample::fixturePath("farm.jpz")).toString(), "EN");
        EventLoop::settle();
        add(puzzle);
    }

    // Members are destroyed in reverse order, so the importer goes before the client whose
    // connection it was given, and the client before its server.
    Device m_device;
    ManualClock m_clock{StoreDriver::startTime};
    ScriptedSurroundings m_app;
    SqlConnection m_connection;
    std::optional<Stores> m_stores;
    dev::DevBackend m_server;
    ScriptedScreens m_screens;
    BackendHandler m_client{m_server.url(), m_screens};
    PuzzleImporter m_importer{m_client.connection()};
};

} // namespace
} // namespace dozu

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    {
        // The block ends the writer's life before the class-wide state is shut down.
        dozu::Writer writer(arguments.at(1));
        for (int rounds = arguments.at(2).toInt(); rounds > 0; --rounds)
            writer.playRound();
    }
    dozu::shutDownClassWideState();
}
