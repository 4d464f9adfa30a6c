#pragma once

#include "platform/display/DisplayObject.h"

#include <QRect>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace dozu {

class TextureStorage;

/// Collects quads and hands each run of one material to the GPU as one draw call.
class QuadBatch {
public:
    struct Vertex {
        float x, y; ///< In the target's pixels.
        float u, v;
        std::array<std::uint8_t, 4> color; ///< Premultiplied RGBA.

        bool operator==(const Vertex&) const = default;
    };
    /// Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vertex, 4>;

    struct Material {
        TextureStorage* texture = nullptr; ///< Null for plain colour.
        bool smoothing = true;
        BlendMode blendMode = BlendMode::Normal;
        double brightness = 0;
        QRect clip;

        bool operator==(const Material&) const = default;
    };

    struct Target {
        TextureStorage* storage = nullptr;
        bool isOpaque = false;
    };

    /// Totals since the batch was made.
    struct Usage {
        int drawCalls = 0;
        std::chrono::nanoseconds driverTime{};
    };

    Target target() const { return m_target; }
    void setTarget(Target target);

    void add(const Material& material, const Corners& corners);
    void flush();

    const Usage& usage() const { return m_usage; }

private:
    void applyMaterial();
    void drawBlended();
    void drawQuads(unsigned sourceFactor, unsigned targetFactor);

    Target m_target;
    Material m_material;
    std::shared_ptr<TextureStorage> m_textureInUse;
    std::vector<Corners> m_quads;
    std::vector<std::uint16_t> m_indices;
    Usage m_usage;
};

} // namespace dozu
