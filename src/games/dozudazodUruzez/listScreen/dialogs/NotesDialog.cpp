#include "games/dozudazodUruzez/listScreen/dialogs/NotesDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "platform/overlay/Label.h"

namespace dozu {
namespace {

constexpr double windowTop = 82;
constexpr double gapBelowWindow = 20;
constexpr double shortNotesDrop = 5;
/// Once let go, the notes coast on five times as far as they moved in their last frame.
constexpr double friction = 5.0 / 6;
constexpr double leading = 2.4;
constexpr TextHandler::Style notesStyle{28, palette::secondaryText};

/// The notes become one bitmap at twice their size, which has to fit a texture.
QString cutToTexture(const QString& notes, double width)
{
    constexpr double tallest = 1980;
    constexpr qsizetype moreThanFits = 6000;
    Label measure(notes.left(moreThanFits), {.size = notesStyle.size, .leading = leading});
    measure.setWidth(width);
    measure.setWordWrap(true);
    for (int index = 0; index < measure.text().size(); ++index) {
        if (const auto box = measure.characterBox(index); box && box->bottom() > tallest)
            return notes.left(index).trimmed() + "…";
    }
    return measure.text();
}

} // namespace

NotesDialog::NotesDialog(DozudazodUruzez& controller, const QString& notes)
    : Dialog(controller)
    , m_glide([this] { return m_notes->y(); },
              [this](double top) { m_notes->setY(std::clamp(top, m_windowHeight - m_notes->height(), 0.0)); },
              InertialDrag::Sampling::Latest)
{
    m_glide.setFriction(friction);
    buildBox("tagsDialogBox2", TextHandler::text("notesDialog", 1));
    addButton({TextHandler::text("notesDialog", 0), [this] { cancel(); }});

    m_windowHeight = buttonsTop() - windowTop - gapBelowWindow;
    m_window = add<Sprite>();
    m_window->setY(windowTop);
    m_window->setClipRect(QRectF(0, 0, width(), m_windowHeight));

    const double textWidth = width() - textMargins;
    m_notes = textBlock(cutToTexture(notes.trimmed(), textWidth), textWidth, notesStyle, leading);
    m_notes->setName("notes");
    m_notes->setX((width() - m_notes->width()) / 2);
    m_window->addChild(m_notes);

    if (m_notes->height() < m_windowHeight) {
        m_notes->setY(shortNotesDrop + (m_windowHeight - m_notes->height()) / 2);
        return;
    }
    m_subscriptions += m_notes->onTouch([this](const Touch& touch) { follow(touch); });
    m_subscriptions += onFrame([this] { m_glide.step(); });
}

bool NotesDialog::isShowable(const QString& notes)
{
    return std::ranges::any_of(notes.toUcs4(), [](char32_t c) { return QChar::isPrint(c) && !QChar::isSpace(c); });
}

void NotesDialog::follow(const Touch& touch)
{
    const double y = m_window->globalToLocal(touch.location).y();
    switch (touch.phase) {
    case Touch::Phase::Began:
        m_grip = y - m_notes->y();
        m_glide.stop();
        m_glide.dragBy(0);
        break;
    case Touch::Phase::Moved:
        // Pushed past an end, the notes wait there until the finger is back where they reached it.
        if (m_glide.isDragged())
            m_glide.dragBy(y - m_grip - m_notes->y());
        break;
    case Touch::Phase::Ended:
        m_glide.release(TransformGesture::Outcome::Ended);
        break;
    case Touch::Phase::Cancelled:
        m_glide.release(TransformGesture::Outcome::Cancelled);
        break;
    }
}

void NotesDialog::done()
{
    m_controller.doneInfoDialog();
}

} // namespace dozu
