/*
 * Keeps an offscreen picture of the stage up to date and scales it into a window. A draw records
 * the whole stage as a list, compares that with the list of the frame before and replays only the
 * area that differs. The frame clock, `present` and `screenshot` all go through `drawIfChanged`,
 * which also makes sure that the picture exists. `present` then draws a single quad itself,
 * without the batch.
 */
#include "platform/gpu/StageSurface.h"

#include "platform/display/Stage.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/TextureStorage.h"
#include "platform/time/Frames.h"
#include "platform/time/ThreadTime.h"

#include <QWindow>

namespace dozu {
namespace {

/// How far from a window pixel's centre the four samples lie, in texture coordinates. Together they average all the
/// stage pixels beneath it, and they coincide when nothing is shrunk.
QSizeF sampleSpread(QSizeF picture, QSizeF shown)
{
    const double shrinking = picture.width() / shown.width();
    // The spread is zero up to a ratio of 1, and half a stage pixel at 2. From there on a quarter
    // of the ratio is the smaller bound: 3 gives 0.75 rather than 1.
    const double pixels = std::clamp((shrinking - 1) / 2, 0.0, shrinking / 4);
    return {pixels / picture.width(), pixels / picture.height()};
}

/// A window's rows count from the bottom.
QuadBatch::Corners cornersInWindow(const QRectF& area, int windowHeight)
{
    const auto vertex = [&](QPointF point, float u, float v) {
        return QuadBatch::Vertex{float(point.x()), float(windowHeight - point.y()), u, v, {}};
    };
    // This order forms a triangle strip, so `present` needs no indices.
    return {vertex(area.topLeft(), 0, 0), vertex(area.topRight(), 1, 0), vertex(area.bottomLeft(), 0, 1),
            vertex(area.bottomRight(), 1, 1)};
}

} // namespace

StageSurface::StageSurface(Stage& stage)
    : m_stage(stage)
    , m_context(std::make_unique<GpuContext>())
{
    setDrawsEveryFrame(true);
}

StageSurface::~StageSurface() = default;

void StageSurface::prepare(QWindow& window)
{
    // The frame clock sets the pace; waiting for the display as well would only block the UI thread.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.setFormat(format);
}

void StageSurface::present(QWindow& window, const QRectF& area, QRgb surroundColor)
{
    drawIfChanged();
    const double ratio = window.devicePixelRatio();
    // From device-independent to real pixels: 800 by 600 at a ratio of 1.5 is 1200 by 900.
    const QSize pixels = window.size() * ratio;
    const QRectF shown(area.topLeft() * ratio, area.size() * ratio);
    if (pixels.isEmpty() || shown.isEmpty())
        return;

    m_context->drawOn(window, [&] {
        QOpenGLFunctions& gl = m_context->gl();
        const QColor surround(surroundColor);
        // Earlier draws may have left both switched on, and a scissor would limit the clearing
        // too.
        gl.glDisable(GL_SCISSOR_TEST);
        gl.glDisable(GL_BLEND);
        gl.glClearColor(surround.redF(), surround.greenF(), surround.blueF(), 1);
        gl.glClear(GL_COLOR_BUFFER_BIT);

        const QuadBatch::Corners corners = cornersInWindow(shown, pixels.height());
        m_picture->bindForSampling(true);
        m_context->use(GpuContext::Shader::Shrinking, pixels)
            .setUniformValue("spread", sampleSpread(m_picture->size(), shown.size()));
        m_context->useVertices(corners.data());
        gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(corners.size()));
    });
}

QImage StageSurface::screenshot()
{
    drawIfChanged();
    QImage image = m_picture->read();
    // The screen shows the colour channels as they are, whatever alpha was written along with them.
    image.reinterpretAsFormat(QImage::Format_ARGB32);
    return std::move(image).convertToFormat(QImage::Format_RGB32);
}

void StageSurface::setDrawsEveryFrame(bool draws)
{
    const auto step = [this] {
        if (drawIfChanged())
            frameDrawn.raise();
    };
    // `m_frames` is the last member and so is destroyed first, before anything that `step` uses.
    m_frames = draws ? Frames::onEvery(step, Frames::Phase::Drawing) : Subscription();
}

bool StageSurface::drawIfChanged()
{
    const bool treeChanged = m_stage.takeChanged();
    // A texture's content can change while the tree does not, hence the revision. Without a
    // picture, at first and after `loseContext`, it always draws.
    if (!treeChanged && m_picture && m_seenRevision == TextureStorage::latestRevision())
        return false;

    // Frames that queue up in the driver add delay, and with a software rasteriser megabytes each.
    finish();

    const QuadBatch& batch = m_context->renderer().batch();
    // A copy, since the batch only keeps running totals; the frame's share is the difference from
    // it.
    const QuadBatch::Usage before = batch.usage();
    const auto start = threadTime();
    const QRect changed = recordFrame();
    if (!changed.isEmpty()) {
        redraw(changed);
        // Includes flushes into other textures that happen while the frame is being recorded.
        const auto driverTime = batch.usage().driverTime - before.driverTime;
        m_statistics = {.framesDrawn = m_statistics.framesDrawn + 1,
                        .drawCalls = batch.usage().drawCalls - before.drawCalls,
                        .redrawn = changed,
                        .ownTime = threadTime() - start - driverTime};
    }
    // Must come after `redraw`, which replays this list.
    m_frame.releaseTextures();
    // Read last, so that textures changed by this very frame do not cause another draw on the next
    // call.
    m_seenRevision = TextureStorage::latestRevision();
    return !changed.isEmpty();
}

void StageSurface::finish()
{
    m_context->gl().glFinish();
}

void StageSurface::loseContext()
{
    // The picture belongs to the old context and goes first. The explicit reset then destroys that
    // context before the new one is made; the assignment alone would do it the other way round.
    m_picture.reset();
    m_context.reset();
    m_context = std::make_unique<GpuContext>();
    m_stage.contextRestored.raise();
}

QRect StageSurface::recordFrame()
{
    const QRect whole({}, m_stage.size());
    Renderer& renderer = m_context->renderer();
    // The last list becomes the one to compare with, and the older one is reused, as `record`
    // clears it.
    std::swap(m_frame, m_previousFrame);
    renderer.record(m_frame, whole.size(), [&] {
        renderer.fill(whole, m_stage.color());
        renderer.draw(m_stage);
    });
    // A picture of another size is replaced by a new one, which has to be drawn in full whatever
    // the lists say.
    if (m_picture && m_picture->size() == whole.size())
        return m_frame.differenceFrom(m_previousFrame);
    m_picture = std::make_shared<TextureStorage>(whole.size(), TextureOptions{});
    return whole;
}

void StageSurface::redraw(const QRect& area)
{
    QuadBatch& batch = m_context->renderer().batch();
    // The recorded frame starts with a fill of the whole stage, so multiplying can do without its
    // second pass.
    batch.setTarget({.storage = m_picture.get(), .isOpaque = true});
    m_frame.replay(batch, area);
    // Leaving the target flushes the last quads; otherwise they would be missing from the picture
    // and from the frame's statistics.
    batch.setTarget({});
}

} // namespace dozu
