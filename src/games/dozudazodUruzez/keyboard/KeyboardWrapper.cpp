/*
 * Turns touches on the key field into letters and commands for the board. A finger going down or
 * sliding moves the preview, and lifting it starts a short timer that enters the previewed letter.
 * Pictures and bubbles exist for both arrangements, and m_shownKeys selects the set in use. The
 * state between touches is m_finger, m_previewed and m_entryTimer; the timer runs only after a
 * lift, when there is no current finger.
 */
#include "games/dozudazodUruzez/keyboard/KeyboardWrapper.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/board/SearchTable.h"
#include "games/dozudazodUruzez/keyboard/CommandKey.h"
#include "games/dozudazodUruzez/keyboard/KeyboardPicture.h"
#include "games/dozudazodUruzez/optionsDialog/OptionsDialog.h"

#include <QLineF>

namespace dozu {
namespace {

constexpr double entryDelay = 18;
/// A finger that strays no further than this stays on the key that it went down on.
constexpr double wobble = 20;
constexpr double backspaceHeldAlpha = 0.8;
constexpr double skipHeldAlpha = 0.9;

Infokey::Shape bubbleShapeOver(const QRectF& key)
{
    constexpr double bubbleOverhang = 27;
    if (key.left() - bubbleOverhang < keyLayout::panel.left())
        return Infokey::Shape::LeftEdge;
    if (key.right() + bubbleOverhang > keyLayout::panel.right())
        return Infokey::Shape::RightEdge;
    return Infokey::Shape::Centred;
}

} // namespace

KeyboardWrapper::KeyboardWrapper(DozudazodUruzez& controller)
    : m_controller(controller)
    , m_mask(KeyboardPicture::hitMask())
    , m_qwerty(addKeys(keyLayout::Arrangement::Qwerty))
    , m_qwertz(addKeys(keyLayout::Arrangement::Qwertz))
{
    addCommandKeys();
    m_subscriptions += onAddedToStage([this] { added(); });
    m_subscriptions += onTouch([this](const Touch& touch) { follow(touch); });
}

// Runs from the member initialisers, before m_shownKeys and the members after it are set, so it
// must not use them.
KeyboardWrapper::Keys KeyboardWrapper::addKeys(keyLayout::Arrangement arrangement)
{
    Keys keys{.picture = std::make_shared<KeyboardPicture>(arrangement)};
    // The picture goes to the very back, so the second picture added can't cover the bubbles of
    // the first.
    addChildAt(keys.picture, 0);
    const QString letters = keyLayout::letters(arrangement);
    for (int index = 0; index < keyLayout::letterCount; ++index) {
        const QRectF key = keyLayout::letterKey(index);
        keys.bubbles.push_back(add<Infokey>(bubbleShapeOver(key), letters[index], key.center()));
    }
    return keys;
}

void KeyboardWrapper::addCommandKeys()
{
    add<CommandKey>(CommandKey::Options{.highlight = "backspace_mc",
                                        .heldAlpha = backspaceHeldAlpha,
                                        .centre = keyLayout::backspaceKey().center(),
                                        .repeats = true},
                    [this] { onBoard(&SearchTable::delEvent); });
    add<CommandKey>(CommandKey::Options{.highlight = "skipkey_mc",
                                        .heldAlpha = skipHeldAlpha,
                                        .centre = keyLayout::skipKey().center()},
                    [this] { onBoard(&SearchTable::skipEvent); });
}

DisplayObject* KeyboardWrapper::hitTest(QPointF point)
{
    constexpr int opaque = 255;
    const QPoint pixel(static_cast<int>(point.x()), static_cast<int>(point.y()));
    // A mask pixel equals one local unit, so the point indexes it directly. The validity check
    // comes first because a point may lie outside the image.
    return m_mask.valid(pixel) && qAlpha(m_mask.pixel(pixel)) == opaque ? Sprite::hitTest(point) : nullptr;
}

void KeyboardWrapper::added()
{
    // The setting is read when the keyboard comes on stage. The visible picture and m_shownKeys
    // must change together, or the bubbles would show and enter other letters than the keys.
    const bool qwertz = OptionsDialog::theOptionsObject().QWERTZ();
    m_qwertz.picture->setVisible(qwertz);
    m_qwerty.picture->setVisible(!qwertz);
    m_shownKeys = qwertz ? &m_qwertz : &m_qwerty;
}

void KeyboardWrapper::follow(const Touch& touch)
{
    const QPointF point = globalToLocal(touch.location);
    if (touch.phase == Touch::Phase::Began) {
        // A letter still waiting for its timer, or still held by the previous finger, is entered
        // before the new finger replaces it. This keeps fast typing in order.
        enterPreviewedLetter();
        m_finger = {.id = touch.id, .start = point};
        preview(point);
        return;
    }
    // Once a second finger is down, the later moves and the lift of the first one are ignored; its
    // letter has already been entered.
    if (!m_finger || m_finger->id != touch.id)
        return;
    if (touch.phase == Touch::Phase::Cancelled) {
        m_finger.reset();
        takePreview();
        return;
    }
    // Sliding is remembered: a finger that moved 25 units follows the keys from then on, even if
    // it returns to within 20 of its start.
    m_finger->slides = m_finger->slides || QLineF(m_finger->start, point).length() > wobble;
    if (m_finger->slides)
        preview(point);
    if (touch.phase != Touch::Phase::Moved) {
        m_finger.reset();
        // The bubble stays up until the timer fires, so even a quick tap shows it for a moment.
        m_entryTimer.start(entryDelay, [this] { enterPreviewedLetter(); });
    }
}

void KeyboardWrapper::preview(QPointF point)
{
    const std::optional<int> key = keyLayout::letterKeyAt(point);
    Infokey* bubble = key ? m_shownKeys->bubbles.at(*key).get() : nullptr;
    // The bubble is hidden only when the key changes, so show() finds it still visible while the
    // finger stays on one key and doesn't click again. Off the letter keys there is no bubble, and
    // lifting there enters nothing.
    if (m_previewed && m_previewed != bubble)
        m_previewed->hide();
    m_previewed = bubble;
    if (bubble)
        bubble->show();
}

void KeyboardWrapper::enterPreviewedLetter()
{
    // Stopping the timer keeps a letter that the next finger has entered from being entered again.
    m_entryTimer.stop();
    if (Infokey* bubble = takePreview())
        onBoard([bubble](SearchTable& board) { board.charInput(bubble->myLetter()); });
}

// Clears m_previewed as it hands the bubble over, so a preview can be used only once. The bubble
// itself remains owned by its Keys.
Infokey* KeyboardWrapper::takePreview()
{
    Infokey* bubble = std::exchange(m_previewed, nullptr);
    if (bubble)
        bubble->hide();
    return bubble;
}

// Without a board the command is dropped.
void KeyboardWrapper::onBoard(const std::function<void(SearchTable&)>& command)
{
    if (SearchTable* board = m_controller.searchTable())
        command(*board);
}

} // namespace dozu
