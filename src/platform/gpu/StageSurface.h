#pragma once

#include "platform/events/Signal.h"
#include "platform/gpu/DrawList.h"

#include <QImage>
#include <QRgb>

#include <chrono>
#include <memory>

class QWindow;

namespace dozu {

class GpuContext;
class Stage;
class TextureStorage;

/// Owns the process's GPU context and the offscreen picture of the stage, in the device's pixels. In each frame in
/// which something visible has changed, it draws the changed area anew.
class StageSurface {
public:
    struct Statistics {
        int framesDrawn = 0;
        /// Of the last frame drawn.
        int drawCalls = 0;
        QRect redrawn;
        /// What the last frame took to walk the tree and batch its quads, without the time spent in OpenGL.
        std::chrono::duration<double, std::milli> ownTime{};
    };

    /// Throws `std::runtime_error` when there is no OpenGL.
    explicit StageSurface(Stage& stage);
    StageSurface(const StageSurface&) = delete;
    StageSurface& operator=(const StageSurface&) = delete;
    ~StageSurface();

    /// Makes a window fit for `present`; call it before the window is created.
    static void prepare(QWindow& window);
    /// Shows the stage in an exposed window, smoothly scaled into `area` (in the window's device-independent pixels).
    void present(QWindow& window, const QRectF& area, QRgb surroundColor = 0x000000);

    /// The stage as it is now.
    QImage screenshot();

    /// While off, the stage is drawn only for `present`, `screenshot` and `drawIfChanged`. On at first.
    void setDrawsEveryFrame(bool draws);
    /// True when it drew.
    bool drawIfChanged();
    /// Waits until the GPU has done all that it was given.
    void finish();

    /// Destroys the context, makes a new one and tells the stage.
    void loseContext();

    const Statistics& statistics() const { return m_statistics; }

    /// Raised after a frame of the frame clock has drawn the stage.
    Signal<> frameDrawn;

private:
    /// Returns the area that differs from the picture.
    QRect recordFrame();
    void redraw(const QRect& area);

    Stage& m_stage;
    std::unique_ptr<GpuContext> m_context;
    std::shared_ptr<TextureStorage> m_picture;
    DrawList m_frame;
    DrawList m_previousFrame;
    std::uint64_t m_seenRevision = 0;
    Statistics m_statistics;
    Subscription m_frames;
};

} // namespace dozu
