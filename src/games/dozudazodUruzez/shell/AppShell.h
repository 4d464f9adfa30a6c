#pragma once

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "platform/display/Sprite.h"

#include <map>

namespace dozu {

class DozudazodUruzez;
class GpuLayer;
class Hyphenator;
class Stage;

/// The handles that all screens share. The entry object derives from this and fills it, so that nothing has to
/// include the entry object.
class AppShell : public ScreenMetrics {
public:
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    static Stage& myStage() { return s_current->m_stage; }
    /// The GPU layer; its `contextCreated` tells the owners of render textures to draw them again.
    static GpuLayer& mVantor() { return *s_current->m_gpuLayer; }
    /// The controller, from the end of its construction on.
    static DozudazodUruzez& sp() { return *s_current->m_controller; }

    /// The overlay container of the dialogs, in design units.
    static Sprite& regularSprite() { return *s_current->m_regularSprite; }
    /// Puts the overlay on the stage, above everything else, or takes it off.
    static void addRegular();
    static void removeRegular();

    /// By puzzle language; the clue rows make each on first use.
    static std::map<QString, std::shared_ptr<Hyphenator>>& hyphenators() { return s_current->m_hyphenators; }

    /// The design space as it lies now.
    static QSizeF presentSize();
    /// Keeps the stage from turning.
    static void lockPresentOrientation();

    /// Measures the screen anew, which resets both borders, and scales the GPU root and the overlay to it.
    static void resetDim();

protected:
    explicit AppShell(Stage& stage);
    ~AppShell();

    Stage& m_stage;
    std::shared_ptr<GpuLayer> m_gpuLayer;
    DozudazodUruzez* m_controller = nullptr;

private:
    static inline AppShell* s_current = nullptr;

    SpritePtr m_outerRegular = std::make_shared<Sprite>();
    SpritePtr m_regularSprite = m_outerRegular->add<Sprite>();
    std::map<QString, std::shared_ptr<Hyphenator>> m_hyphenators;
};

} // namespace dozu
