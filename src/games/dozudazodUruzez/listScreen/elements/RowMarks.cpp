/*
 * Works out the colour of a record's mark and makes sure that one record at a time holds it. The
 * holders are shared by all views, so a claim made for one view clears the flag on the record that
 * held the mark before.
 */
#include "games/dozudazodUruzez/listScreen/elements/RowMarks.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/elements/RowLook.h"
#include "games/dozudazodUruzez/store/ProviderHandler.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"
#include "platform/events/Lifetime.h"

namespace dozu {
namespace {

// Weak pointers, so that holding a mark does not keep a record alive.
struct Holders {
    std::weak_ptr<APuzzleObject> lastPlayed;
    std::weak_ptr<APuzzleObject> selectedPuzzle;
    std::weak_ptr<PuzzleProvider> selectedProvider;
};

ClassWide<Holders> holders;

/// `selectedInStore` names a record that was selected while no view showed it.
template <typename Record, typename Query>
void passSelection(std::weak_ptr<Record>& holder, const std::shared_ptr<Record>& record, Query selectedInStore)
{
    // The new holder is stored before the old one is deselected, so anything set off by that
    // change already finds it.
    const auto previous = std::exchange(holder, record).lock();
    // A repeated claim ends here, without asking the store again.
    if (previous == record)
        return;
    for (const auto& other : {previous, selectedInStore()}) {
        if (other && other != record)
            other->setSecondSelect(false);
    }
}

} // namespace

std::optional<QRgb> claimMark(const std::shared_ptr<APuzzleObject>& puzzle, DozudazodUruzez& controller)
{
    // This comes before the check for the puzzle played last, so a puzzle with both flags also
    // takes over the selection, though it shows the other colour.
    if (puzzle->secondSelect())
        passSelection(holders->selectedPuzzle, puzzle, [&] { return controller.puzzleHandler().getSelectedPuzzles(); });
    if (!puzzle->isLastPlayer())
        return puzzle->secondSelect() ? std::optional(rows::selectedColor) : std::nullopt;

    if (const auto previous = std::exchange(holders->lastPlayed, puzzle).lock(); previous && previous != puzzle)
        previous->setIsLastPlayer(false);
    return rows::lastPlayedColor;
}

std::optional<QRgb> claimMark(const std::shared_ptr<PuzzleProvider>& provider, DozudazodUruzez& controller)
{
    if (!provider->secondSelect())
        return std::nullopt;
    passSelection(holders->selectedProvider, provider,
                  [&] { return controller.puzzleProvider().getSelectedProvider(); });
    return rows::selectedColor;
}

} // namespace dozu
