#pragma once

#include "dev-backend/DevBackend.h"
#include "games/dozudazodUruzez/backend/BackendHandler.h"
#include "platform/events/EventLoop.h"
#include "support/stores/StoreDriver.h"

namespace dozu {

/// Stands where the screens do: it notes what the backend client asks for, and answers as told.
class ScriptedScreens : public BackendDelegate {
public:
    /// The re-sorts, the dialogs and the events listened for, in their order.
    QStringList calls;
    /// Each as "done/total".
    QStringList progress;
    FailedRequest offered;

    bool cancelled = false;
    std::optional<double> shownProvider;
    QStringList board;

    void showDownloadProgress(int total, int done) override { progress << QString("%1/%2").arg(done).arg(total); }
    void resortPuzzleList(bool maintainScroll) override { calls << (maintainScroll ? "resort in place" : "resort"); }
    void resortProviderList() override { calls << "resort providers"; }
    void showNoServerDialog(FailedRequest request) override
    {
        calls << "dialog";
        offered = std::move(request);
    }
    bool isNoServerDialogCancelled() const override { return cancelled; }
    std::optional<double> shownProviderId() const override { return shownProvider; }
    QString boardCharacter(int x, int y) const override { return board.at(y).at(x); }
};

/// The real backend client between the real stores and the development backend, without a window.
class BackendDriver {
public:
    explicit BackendDriver(dev::DevBackend::Options options = {})
        : server(options)
    {
        client.setStores(store.stores());
        note(BackendEvent::loadedRecent);
        note(BackendEvent::puzzlesUpdated);
    }

    /// Has the event show in `screens.calls`.
    void note(const QString& event)
    {
        m_listening += client.listen(event, [this, event] { screens.calls << event; });
    }

    /// Waits until nothing is outstanding and gives the calls since the last time.
    QStringList settle()
    {
        if (!EventLoop::settle())
            screens.calls << "never settled";
        return std::exchange(screens.calls, {});
    }

    /// Asks for everything ever published in a language, and settles.
    QStringList refresh(const QString& language = "EN")
    {
        client.getNewPuzzles(language, 0, Clock::now());
        return settle();
    }

    std::shared_ptr<APuzzleObject> puzzle(double id, const QString& language = "EN")
    {
        return store.puzzles(language).getExistantPuzzle(id);
    }

    StoreDriver store;
    dev::DevBackend server;
    ScriptedScreens screens;
    BackendHandler client{server.url(), screens};

private:
    Subscriptions m_listening;
};

} // namespace dozu
