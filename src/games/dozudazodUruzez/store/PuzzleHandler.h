#pragma once

#include "games/dozudazodUruzez/store/DeleteRule.h"
#include "games/dozudazodUruzez/store/DetailsList.h"
#include "games/dozudazodUruzez/store/GroupedList.h"
#include "games/dozudazodUruzez/store/PuzzleSorting.h"
#include "games/dozudazodUruzez/store/RecordStore.h"
#include "games/dozudazodUruzez/store/SavedGames.h"
#include "platform/device/KeyValueStore.h"

namespace dozu {

class Stores;

/// The store of one puzzle language, and the model of its puzzle list and details list. It reads its puzzles once
/// the constructors are loaded, and then resumes an interrupted game or asks the backend for updates.
class PuzzleHandler : public GroupedList {
public:
    PuzzleHandler(Stores& stores, QString language);

    const QString& myLanguage() const { return m_myLanguage; }

    /// Adding and writing the row are separate steps. Only `addPuzzle` has the list screen re-sort.
    void addPuzzle(const PuzzleList& puzzles);
    void addSinglePuzzleNoResort(const std::shared_ptr<APuzzleObject>& puzzle) { m_allLoadedPuzzles.add(puzzle); }
    void insertPuzzleIntoDatabase(const std::shared_ptr<APuzzleObject>& puzzle)
    {
        m_allLoadedPuzzles.writeRow(*puzzle);
    }
    /// Tells once the row is in the file, or that it is not.
    Subscription insertPuzzleIntoDatabase(const std::shared_ptr<APuzzleObject>& puzzle,
                                          std::function<void(bool isStored)> onWritten)
    {
        return m_allLoadedPuzzles.writeRow(
            *puzzle, [onWritten = std::move(onWritten)](const SqlResult& result) { onWritten(!result.error); });
    }

    const PuzzleList& getAllLoadedPuzzles() const { return m_allLoadedPuzzles.all(); }
    bool gotThisPuzzleAlready(double id) const { return m_allLoadedPuzzles.find(id) != nullptr; }
    std::shared_ptr<APuzzleObject> getExistantPuzzle(double id) const { return m_allLoadedPuzzles.find(id); }
    /// The first puzzle with `secondSelect`, or null.
    std::shared_ptr<APuzzleObject> getSelectedPuzzles() const;

    /// The three operations on saved games work for a puzzle of any language. Saving does nothing without a game
    /// in play, and never overwrites a saved game that could not be read.
    void savePresentPuzzleState();
    /// Always ends with "savedStateReload" on the puzzle. A game that is in memory stays; when a played puzzle has
    /// none and the read fails, `isSavedStateUnreadable` is set.
    void loadPuzzleState(const std::shared_ptr<APuzzleObject>& puzzle) { m_savedGames.loadPuzzleStatus(puzzle); }
    void resetPuzzleState(const std::shared_ptr<APuzzleObject>& puzzle) { m_savedGames.reset(*puzzle); }

    void bookmarkPuzzle(const std::shared_ptr<APuzzleObject>& puzzle);
    void unbookMarkPuzzle(const std::shared_ptr<APuzzleObject>& puzzle);

    /// Deletes the puzzle in `row` of the list. With row 0 it deletes `puzzle`, of any language, and the list stays
    /// as it is until the next re-sort.
    void eraseRow(int row, std::shared_ptr<APuzzleObject> puzzle = nullptr);

    /// The number of puzzles marked for bulk delete.
    int deleteNo() const { return m_actDeleteNo; }
    void changeDeleteNo(int change);
    void unmarkDeleteAllPuzzles();
    /// Deletes the puzzles that the rule takes along with those marked by hand.
    void bulkDelete(DeleteRule::Kind typ, double thresh = DeleteRule::defaultThreshold, const QStringList& atags = {},
                    KeywordSwitches switches = {});
    void deleteMarked();

    /// The download watermark: puzzles published from this time on are still to be fetched.
    double lastUpdate() const { return m_lastUpdate; }
    void updateDownloadDate(double time);
    /// The time of this run's last catalogue reply, or -1.
    double lastDownloadRecent() const { return m_lastRecentDownload; }
    void setLastRecent(double time) { m_lastRecentDownload = time; }

    /// The grouping and its lower-case keywords take effect at the next `resort`.
    PuzzleSorting sortingType() const { return m_sortingType; }
    void setSortingType(PuzzleSorting sortingType) { m_sortingType = sortingType; }
    const QStringList& tags() const { return m_tags; }
    void setTags(QStringList tags) { m_tags = std::move(tags); }
    void resort();
    /// The number of puzzles in the list's groups, hidden ones included.
    int numberPuzzlesAct() const { return m_actPuzzlesNo; }

    void resortInfolist(const std::shared_ptr<APuzzleObject>& puzzle);
    ListItem getInfoItem(int no) const { return rowAt(m_details.rows(), no); }
    int rowsActInfo() const { return static_cast<int>(m_details.rows().size()); }

private:
    void loadAllPuzzles();
    void takeLoadedPuzzles(PuzzleList puzzles);
    void resumeGameOrUpdate();
    void deletePuzzles(const std::function<bool(const APuzzleObject&)>& isLeaving);
    void deletePuzzleFromDB(double id);

    Stores& m_stores;
    QString m_myLanguage;
    RecordStore<APuzzleObject> m_allLoadedPuzzles;
    SavedGames m_savedGames;
    DetailsList m_details;
    KeyValueStore m_lastUPT;
    double m_lastUpdate = 0;
    double m_lastRecentDownload = -1;
    PuzzleSorting m_sortingType = PuzzleSorting::Date;
    QStringList m_tags;
    int m_actPuzzlesNo = 0;
    int m_actDeleteNo = 0;
    Subscription m_loading;
};

} // namespace dozu
