#pragma once

#include "platform/gpu/Renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <array>

namespace dozu {

/// The process's one OpenGL context, with its shaders and its renderer. It is current for as long as it lives.
class GpuContext {
public:
    enum class Shader { Plain, Textured, Tinted, Brightened, Shrinking };
    enum Attribute : GLuint { Position, TextureCoordinate, Color };

    /// Throws `std::runtime_error` when there is no OpenGL.
    GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;
    ~GpuContext();

    /// Throws `std::logic_error` when there is none.
    static GpuContext& current();
    /// Differs for each context ever made, and is 0 while there is none. An OpenGL name holds for one generation.
    static int generation();
    /// For an exit after the display has gone: from now on the generation is 0, so that what is given back makes no
    /// call to OpenGL, which might reach for the display.
    static void abandon();

    QOpenGLFunctions& gl() { return *m_context.functions(); }
    Renderer& renderer() { return m_renderer; }
    bool isOpenGLES() const { return m_context.isOpenGLES(); }
    int maxTextureSize() const { return m_maxTextureSize; }

    /// Binds the shader for a target of `pixels`, whose first row is the top of the picture.
    QOpenGLShaderProgram& use(Shader shader, QSize pixels);
    /// Points the shaders' attributes at the vertices.
    void useVertices(const QuadBatch::Vertex* vertices);

    /// Runs `drawing` on the window's framebuffer and shows the result.
    void drawOn(QWindow& window, const std::function<void()>& drawing);

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::array<std::unique_ptr<QOpenGLShaderProgram>, 5> m_programs;
    Renderer m_renderer;
    GLint m_maxTextureSize = 0;
};

} // namespace dozu
