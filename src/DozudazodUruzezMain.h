#pragma once

#include "games/dozudazodUruzez/shell/AppShell.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"

#include <QUrl>

namespace dozu {

/// The first object of the app. It takes the UI language, measures the screen, shows the intro and, behind it, brings
/// up the GPU layer and the controller.
class DozudazodUruzezMain : public AppShell {
public:
    DozudazodUruzezMain(Stage& stage, QUrl backendUrl);
    ~DozudazodUruzezMain();

    /// Whether the intro has given way to the app.
    bool isRunning() const { return m_ownedController && !m_intro; }

private:
    void showIntro();
    void createGpuLayer();
    void createController();
    void hideIntro();
    void fadeIntro(double to, double seconds, std::function<void()> onFinish);

    QUrl m_backendUrl;
    DisplayObjectPtr m_intro;
    std::unique_ptr<DozudazodUruzez> m_ownedController;
    Timer m_introTimer;
    Tween m_introFade;
    Subscription m_firstContext;
    Subscriptions m_subscriptions;
};

} // namespace dozu
