/*
 * Lays the notes out as one text block behind a clipped window and scrolls the block if it fills
 * or exceeds that window. Touches only record the finger in m_drag. The move itself happens once a
 * frame in adaptPos(), which also derives the speed that lets the notes coast after a release.
 */
#include "games/dozudazodUruzez/listScreen/dialogs/NotesDialog.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "platform/overlay/Label.h"

namespace dozu {
namespace {

constexpr double windowTop = 82;
constexpr double gapBelowWindow = 20;
constexpr double shortNotesDrop = 5;
constexpr double friction = 0.8;
constexpr double leading = 2.4;
constexpr TextHandler::Style notesStyle{28, palette::secondaryText};

/// The notes become one bitmap at twice their size, which has to fit a texture.
QString cutToTexture(const QString& notes, double width)
{
    constexpr double tallest = 1980;
    constexpr qsizetype moreThanFits = 6000;
    // Bounds the layout and the loop below to 6000 characters, however long the notes are.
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
{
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

    // Short notes rest 5 units below the middle: 200 high in a window of 300, they sit at 5 + 50 =
    // 55. They get no listeners, which also keeps adaptPos() from calling std::clamp with a lower
    // bound above 0.
    if (m_notes->height() < m_windowHeight) {
        m_notes->setY(shortNotesDrop + (m_windowHeight - m_notes->height()) / 2);
        return;
    }
    m_subscriptions += m_notes->onTouch([this](const Touch& touch) { follow(touch); });
    m_subscriptions += onFrame([this] { adaptPos(); });
}

bool NotesDialog::isShowable(const QString& notes)
{
    return std::ranges::any_of(notes.toUcs4(), [](char32_t c) { return QChar::isPrint(c) && !QChar::isSpace(c); });
}

void NotesDialog::follow(const Touch& touch)
{
    const double y = m_window->globalToLocal(touch.location).y();
    if (touch.phase == Touch::Phase::Began) {
        m_drag = Drag{.grip = y - m_notes->y(), .fingerY = y};
        m_speed = 0;
    } else if (touch.phase == Touch::Phase::Cancelled) {
        // A finger that was taken away did not let go: the notes stay where it left them.
        m_drag.reset();
        m_speed = 0;
    } else if (touch.phase != Touch::Phase::Moved) {
        // The speed is kept here, so the notes coast on from the last movement.
        m_drag.reset();
    } else if (m_drag) {
        m_drag->fingerY = y;
    }
}

void NotesDialog::adaptPos()
{
    double top = m_notes->y();
    if (m_drag) {
        // The grip keeps the touched spot under the finger: gripped at 140 with the finger now at
        // 90, the top goes to -50.
        const double movement = m_drag->fingerY - m_drag->grip - top;
        top += movement;
        // A frame without movement leaves the last speed alone, so a release right after it still
        // coasts.
        if (!qFuzzyIsNull(movement))
            m_speed = movement;
    } else {
        constexpr double standstill = 0.01;
        top += m_speed;
        // A speed of 10 runs 10, 8, 6.4 and so on, about 50 units in all, until it drops below
        // 0.01 and is set to 0.
        m_speed = std::abs(m_speed) < standstill ? 0 : m_speed * friction;
    }
    // At 0 the top of the notes shows, at the negative bound their end: 500 high in a window of
    // 300, they move between -200 and 0.
    m_notes->setY(std::clamp(top, m_windowHeight - m_notes->height(), 0.0));
}

void NotesDialog::done()
{
    m_controller.doneInfoDialog();
}

} // namespace dozu
