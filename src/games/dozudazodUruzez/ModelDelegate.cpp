/*
 * Answers the stores' and the backend client's requests by asking the controller, the list screen
 * or the board at the moment of the call. Nothing is cached here, so an answer holds only for that
 * moment. The list screen and the board may be absent: requests to the list are then dropped, and
 * a question about the board gets an empty string.
 */
#include "games/dozudazodUruzez/ModelDelegate.h"

#include "games/dozudazodUruzez/assets/Avatars.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/dialogs/NoServerDialog.h"
#include "games/dozudazodUruzez/store/PuzzleHandler.h"

namespace dozu {

ModelDelegate::ModelDelegate(DozudazodUruzez& controller, GameSource gameInPlay)
    : m_controller(controller)
    , m_gameInPlay(std::move(gameInPlay))
{
}

void ModelDelegate::rebindPuzzleList()
{
    if (ListScreen1* list = m_controller.listview())
        list->reinit(true);
}

void ModelDelegate::refreshListBars()
{
    if (ListScreen1* list = m_controller.listview())
        list->refresh();
}

QString ModelDelegate::presentLanguage() const
{
    return m_controller.puzzleHandler().myLanguage();
}

bool ModelDelegate::isProfileMode() const
{
    return ListScreen1::myStatus() == ListScreenMode::ProviderProfile;
}

std::shared_ptr<PuzzleProvider> ModelDelegate::shownProviderProfile() const
{
    return ListScreen1::shownProviderProfile();
}

QImage ModelDelegate::packagedPicture(const QString& name)
{
    return Avatars::picture(name);
}

void ModelDelegate::showDownloadProgress(int total, int done)
{
    if (ListScreen1* list = m_controller.listview())
        list->showDownloadProgress(total, done);
}

// The one flag is handed on for both arguments of the list's resort.
void ModelDelegate::resortPuzzleList(bool maintainScroll)
{
    if (ListScreen1* list = m_controller.listview())
        list->resort(maintainScroll, maintainScroll);
}

void ModelDelegate::resortProviderList()
{
    if (ListScreen1* list = m_controller.listview())
        list->resortProviders(true, true);
}

bool ModelDelegate::isNoServerDialogCancelled() const
{
    return NoServerDialog::cancelled;
}

// Empty when no provider's profile is shown, so that no id has to stand for "none".
std::optional<double> ModelDelegate::shownProviderId() const
{
    const auto provider = shownProviderProfile();
    return provider ? std::optional(provider->id()) : std::nullopt;
}

// The letters lie row by row in one string: with a width of 15, x = 3 and y = 2 give index 2 * 15
// + 3 = 33. An index past the end yields an empty string.
QString ModelDelegate::boardCharacter(int x, int y) const
{
    const SearchTable* board = m_controller.searchTable();
    return board ? board->letters().mid(y * m_controller.puzzleWidth() + x, 1) : QString();
}

} // namespace dozu
