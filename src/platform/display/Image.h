#pragma once

#include "platform/display/Quad.h"
#include "platform/gpu/Texture.h"

namespace dozu {

/// A texture on a quad of the texture's size, tinted by the quad's colour.
class Image : public Quad {
public:
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return m_texture; }
    /// The image keeps its size; `readjustSize` takes the new texture's.
    void setTexture(TexturePtr texture);
    void readjustSize();

    void setSmoothing(bool smoothing);

    void render(Renderer& renderer) override;

private:
    TexturePtr m_texture;
    bool m_smoothing = true;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace dozu
