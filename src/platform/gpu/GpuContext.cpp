/*
 * Sets up the process's OpenGL context, builds each shader when it is first used and draws on
 * windows. The constructor sets the state that the shaders share; `use` then picks a program and
 * the size of its target, and `useVertices` its data. The variables below record the current
 * context, and `generation` tells from them whether OpenGL names still hold. The context sits on
 * an offscreen surface until `drawOn` moves it to a window.
 */
#include "platform/gpu/GpuContext.h"

#include <QWindow>

#include <stdexcept>

namespace dozu {
namespace {

GpuContext* currentContext = nullptr;
int contextsMade = 0;
bool isAbandoned = false;

// `position` is in pixels. For a target 800 wide `pixelSize.x` is 0.0025, so that 0, 400 and 800
// become -1, 0 and 1. Row 0 lands at -1 likewise, without a flip.
constexpr auto vertexSource = R"(
    attribute highp vec2 position;
    attribute highp vec2 textureCoordinate;
    attribute lowp vec4 color;
    uniform highp vec2 pixelSize;
    varying highp vec2 place;
    varying lowp vec4 tint;
    void main() {
        place = textureCoordinate;
        tint = color;
        gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
    })";

// A uniform is 0 once its program is linked, so `picture` reads texture unit 0 unless a caller
// sets it.
constexpr auto fragmentInputs = R"(
    uniform sampler2D picture;
    varying highp vec2 place;
    varying lowp vec4 tint;)";

const char* fragmentSource(GpuContext::Shader shader)
{
    switch (shader) {
    case GpuContext::Shader::Plain:
        return "void main() { gl_FragColor = tint; }";
    case GpuContext::Shader::Textured:
        return "void main() { gl_FragColor = texture2D(picture, place); }";
    case GpuContext::Shader::Tinted:
        // Mesa 22's software rasteriser miscompiles the bare product; the minimum keeps it off that short cut.
        return "void main() { gl_FragColor = min(texture2D(picture, place) * tint, tint); }";
    case GpuContext::Shader::Brightened:
        // Colours are premultiplied by alpha, so the brightness is scaled by alpha and the sum
        // capped at it. A channel of 0.25 at alpha 0.5 becomes 0.45 with a brightness of 0.4, and
        // 0.5 with 0.8.
        return R"(
            uniform mediump float brightness;
            void main() {
                lowp vec4 color = texture2D(picture, place) * tint;
                gl_FragColor = vec4(clamp(color.rgb + brightness * color.a, 0.0, color.a), color.a);
            })";
    case GpuContext::Shader::Shrinking:
        // Averages four samples at the corners around `place` and makes the result opaque.
        return R"(
            uniform highp vec2 spread;
            void main() {
                highp vec2 across = vec2(spread.x, -spread.y);
                mediump vec4 sum = texture2D(picture, place - spread) + texture2D(picture, place + spread)
                                 + texture2D(picture, place - across) + texture2D(picture, place + across);
                gl_FragColor = vec4(sum.rgb * 0.25, 1.0);
            })";
    }
    return "";
}

std::unique_ptr<QOpenGLShaderProgram> buildProgram(GpuContext::Shader shader)
{
    auto program = std::make_unique<QOpenGLShaderProgram>();
    program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource);
    program->addShaderFromSourceCode(QOpenGLShader::Fragment, QByteArray(fragmentInputs) + fragmentSource(shader));
    // Locations take effect only when bound before linking. They are the same in each program, so
    // the arrays that the constructor enables once serve them all.
    program->bindAttributeLocation("position", GpuContext::Position);
    program->bindAttributeLocation("textureCoordinate", GpuContext::TextureCoordinate);
    program->bindAttributeLocation("color", GpuContext::Color);
    if (!program->link())
        throw std::runtime_error("OpenGL rejects a shader: " + program->log().toStdString());
    return program;
}

} // namespace

GpuContext::GpuContext()
{
    if (currentContext)
        throw std::logic_error("There is a GPU context already");
    if (!m_context.create())
        throw std::runtime_error("OpenGL is not available on this display");
    m_surface.setFormat(m_context.format());
    m_surface.create();
    if (!m_context.makeCurrent(&m_surface) || !gl().hasOpenGLFeature(QOpenGLFunctions::Framebuffers))
        throw std::runtime_error("OpenGL 2 with offscreen drawing is not available on this display");

    gl().glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    gl().glDisable(GL_DITHER);
    for (const Attribute attribute : {Position, TextureCoordinate, Color})
        gl().glEnableVertexAttribArray(attribute);
    // Set last, so that a constructor that throws leaves no current context behind.
    currentContext = this;
    ++contextsMade;
}

GpuContext::~GpuContext()
{
    // This runs before the members are destroyed, so `generation` is 0 already while they go.
    currentContext = nullptr;
}

GpuContext& GpuContext::current()
{
    if (!currentContext)
        throw std::logic_error("There is no GPU context");
    return *currentContext;
}

int GpuContext::generation()
{
    return currentContext && !isAbandoned ? contextsMade : 0;
}

void GpuContext::abandon()
{
    isAbandoned = true;
}

QOpenGLShaderProgram& GpuContext::use(Shader shader, QSize pixels)
{
    auto& program = m_programs.at(static_cast<std::size_t>(shader));
    if (!program)
        program = buildProgram(shader);
    program->bind();
    // Neither side of `pixels` may be 0, as both are divided by.
    program->setUniformValue("pixelSize", QSizeF(2.0 / pixels.width(), 2.0 / pixels.height()));
    gl().glViewport(0, 0, pixels.width(), pixels.height());
    return *program;
}

void GpuContext::useVertices(const QuadBatch::Vertex* vertices)
{
    constexpr GLsizei stride = sizeof(QuadBatch::Vertex);
    // With no array buffer bound these are plain memory addresses, so the vertices must stay in
    // place until they are drawn.
    gl().glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, &vertices->x);
    gl().glVertexAttribPointer(TextureCoordinate, 2, GL_FLOAT, GL_FALSE, stride, &vertices->u);
    gl().glVertexAttribPointer(Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, vertices->color.data());
}

void GpuContext::drawOn(QWindow& window, const std::function<void()>& drawing)
{
    if (m_context.surface() != &window) {
        // Changing the surface costs Mesa more than a frame, so the context stays on the window until that is hidden.
        const auto leaveWindow = [this] { m_context.makeCurrent(&m_surface); };
        if (!m_context.makeCurrent(&window)) {
            qWarning() << "OpenGL cannot draw on the window";
            leaveWindow();
            return;
        }
        // With the context as the receiver, the connection ends when the context is destroyed.
        QObject::connect(&window, &QWindow::visibleChanged, &m_context, leaveWindow, Qt::SingleShotConnection);
    }
    // Needed for each frame, since Qt wants the context made current again after `swapBuffers`.
    m_context.makeCurrent(&window);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, m_context.defaultFramebufferObject());
    drawing();
    m_context.swapBuffers(&window);
}

} // namespace dozu
