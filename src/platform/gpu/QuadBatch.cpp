/*
 * Gathers quads of one material and draws them together, in the order in which they were added. A
 * different material, a full batch or a different target storage first sends off the quads that
 * wait. A flush sets up target, texture and shader and then makes one indexed draw call, or two
 * for multiplying onto a target that may be transparent. A target with a storage must be set
 * before quads are flushed.
 */
#include "platform/gpu/QuadBatch.h"

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/TextureStorage.h"
#include "platform/time/ThreadTime.h"

namespace dozu {
namespace {

/// As many as 16-bit indices can address.
constexpr std::size_t maxQuads = 0x10000 / 4;
// Two triangles that share the edge from top right to bottom left and run the same way round.
constexpr std::array quadIndices{0, 1, 2, 1, 3, 2};

bool isTinted(const QuadBatch::Corners& corners)
{
    // Looking at one corner is enough while all four have the same colour, as those from
    // `Renderer` do. White with a lower alpha counts as tinted too.
    constexpr std::array<std::uint8_t, 4> opaqueWhite{255, 255, 255, 255};
    return corners.front().color != opaqueWhite;
}

GpuContext::Shader shaderFor(const QuadBatch::Material& material, bool isTinted)
{
    if (!material.texture)
        return GpuContext::Shader::Plain;
    if (material.brightness != 0)
        return GpuContext::Shader::Brightened;
    return isTinted ? GpuContext::Shader::Tinted : GpuContext::Shader::Textured;
}

} // namespace

void QuadBatch::setTarget(Target target)
{
    // The flush comes before the assignment, so that the waiting quads still land in the old
    // storage.
    if (target.storage != m_target.storage)
        flush();
    m_target = target;
}

void QuadBatch::add(const Material& material, const Corners& corners)
{
    if (m_quads.empty() || m_quads.size() == maxQuads || material != m_material) {
        flush();
        m_material = material;
        // The material holds a bare pointer; this share keeps the texture alive until its quads
        // are drawn, even if the caller lets go of it sooner.
        m_textureInUse = material.texture ? material.texture->shared_from_this() : nullptr;
    }
    m_quads.push_back(corners);
}

void QuadBatch::flush()
{
    if (m_quads.empty())
        return;
    // The list only grows and is never rebuilt, since a quad's indices depend on its position
    // alone: quad 2 has 8, 9, 10, 9, 11, 10.
    for (std::size_t quad = m_indices.size() / quadIndices.size(); quad < m_quads.size(); ++quad) {
        for (const int index : quadIndices)
            m_indices.push_back(static_cast<std::uint16_t>(quad * 4 + index));
    }

    const auto start = threadTime();
    applyMaterial();
    drawBlended();
    m_usage.driverTime += threadTime() - start;

    m_quads.clear();
    m_textureInUse.reset();
}

void QuadBatch::applyMaterial()
{
    // The first use of either texture in a context rebinds the other's slot, hence the target before and after.
    m_target.storage->bindForDrawing(m_material.clip);
    if (m_material.texture) {
        m_material.texture->bindForSampling(m_material.smoothing);
        m_target.storage->bindForDrawing(m_material.clip);
    }

    GpuContext& context = GpuContext::current();
    // One tinted quad is enough to choose the shader for the whole batch.
    const GpuContext::Shader shader = shaderFor(m_material, std::ranges::any_of(m_quads, isTinted));
    QOpenGLShaderProgram& program = context.use(shader, m_target.storage->size());
    if (shader == GpuContext::Shader::Brightened)
        program.setUniformValue("brightness", static_cast<float>(m_material.brightness));
    // The corners lie one after another in the vector, so this pointer reaches the vertices of all
    // the quads. The vector must not change before the draw call.
    context.useVertices(m_quads.front().data());
}

void QuadBatch::drawBlended()
{
    switch (m_material.blendMode) {
    case BlendMode::None:
        drawQuads(GL_ONE, GL_ZERO);
        break;
    case BlendMode::Erase:
        drawQuads(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Multiply:
        // Colours are premultiplied, so this gives source × target + target × (1 - source alpha).
        // The target's alpha comes out unchanged, and a second pass can still rely on it.
        drawQuads(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        // Where there is nothing to multiply with, the quads are drawn normally.
        if (!m_target.isOpaque)
            drawQuads(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        break;
    case BlendMode::Inherit:
    case BlendMode::Normal:
        drawQuads(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

void QuadBatch::drawQuads(unsigned sourceFactor, unsigned targetFactor)
{
    QOpenGLFunctions& gl = GpuContext::current().gl();
    // One and zero simply overwrite the target, which needs no blending.
    if (sourceFactor == GL_ONE && targetFactor == GL_ZERO) {
        gl.glDisable(GL_BLEND);
    } else {
        gl.glEnable(GL_BLEND);
        gl.glBlendFunc(sourceFactor, targetFactor);
    }
    gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_quads.size() * quadIndices.size()), GL_UNSIGNED_SHORT,
                      m_indices.data());
    ++m_usage.drawCalls;
}

} // namespace dozu
