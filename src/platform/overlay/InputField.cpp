/*
 * Edits text in a box. Touches, keys and input method events move an anchor and a caret, and the
 * user's edits go through `replaceSelection`, which filters the input, changes the text and raises
 * `changed`. One field at a time has the focus, held in the static `s_focused`. Anchor and caret
 * are indices into `m_text`, while the layout also contains the composed text, so `layOut` must
 * follow a change of either before `showCaret` measures the caret. Where `keepAlive` is taken, a
 * slot that releases a shared field cannot destroy it midway.
 */
#include "platform/overlay/InputField.h"

#include "platform/codec/ValidText.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/overlay/TextLayout.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

namespace dozu {
namespace {

constexpr double blinkMilliseconds = 530;
constexpr double doubleTapMilliseconds = 350;
constexpr double caretWidth = 2;
constexpr QRgb caretColor = 0x137BBD;
constexpr QRgb selectionColor = 0xB2D8F0;

void collectFields(const Sprite& parent, std::vector<InputField*>& fields)
{
    for (const DisplayObjectPtr& child : parent.children()) {
        // Skipping a parent skips its whole branch. Fields are gathered depth first, so the Tab
        // order is the order of the children.
        if (!child->isVisible() || !child->isTouchable())
            continue;
        if (auto* field = dynamic_cast<InputField*>(child.get()))
            fields.push_back(field);
        else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            collectFields(*sprite, fields);
    }
}

bool isTyping(const QKeyEvent& key)
{
    // Ctrl with Alt is how some keyboards send AltGr.
    const bool isShortcut = key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    // Equal flags pass, so both keys together still type while Ctrl or Alt alone makes a shortcut.
    // The category test keeps out keys such as Escape, whose text is a control character.
    return !isShortcut && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

} // namespace

InputField::InputField(QSizeF size, TextFormat format, Options options)
    : m_size(size)
    , m_format(std::move(format))
    , m_options(std::move(options))
{
    // The handlers below use the layout without a null check, so it has to exist from the start.
    layOut();
    m_subscriptions += onTouch([this](const Touch& touch) { follow(touch); });
    // The focus can be taken before the field is on a stage; the stage's touches are then watched
    // from here on.
    m_subscriptions += onAddedToStage([this] { watchTouchesElsewhere(); });
    m_subscriptions += onRemovedFromStage([this] { dropFocus(); });
}

InputField::~InputField()
{
    if (hasFocus()) {
        // Cleared before the signal, so that listeners no longer find this field through
        // `focused`. `dropFocus` would also commit the composition and raise the signals of a
        // field that is being destroyed.
        s_focused = nullptr;
        caretMoved.raise();
    }
}

void InputField::setText(const QString& text)
{
    // The pair goes first; otherwise "\r\n" would turn into two line breaks.
    m_text = QString(text).replace("\r\n", "\n").replace('\r', '\n');
    m_composition.clear();
    layOut();
    // Without the focus the caret goes to 0, which scrolls a long text back to its beginning.
    const int caret = hasFocus() ? static_cast<int>(m_text.size()) : 0;
    select(caret, caret);
}

void InputField::setTextColor(QRgb color)
{
    m_format.color = color;
    contentChanged();
}

void InputField::takeFocus()
{
    if (hasFocus())
        return;
    const auto keepAlive = weak_from_this().lock();
    // The former field must still be `s_focused` here, or its `dropFocus` would return at once and
    // raise nothing.
    if (s_focused)
        s_focused->dropFocus();
    s_focused = this;
    m_isBeingPressed = false;
    watchTouchesElsewhere();
    const int end = static_cast<int>(m_text.size());
    select(end, end);
    focusGained.raise();
}

void InputField::watchTouchesElsewhere()
{
    if (!hasFocus() || !stage())
        return;
    // A touch on the field itself has passed `follow` by the time it reaches the stage.
    m_touchesElsewhere = stage()->onTouch([this](const Touch& touch) {
        // The exchange uses up the mark that `follow` has set for a touch on this field, so the
        // next touch that begins elsewhere drops the focus.
        if (touch.phase == Touch::Phase::Began && !std::exchange(m_isBeingPressed, false))
            dropFocus();
    });
}

void InputField::dropFocus()
{
    if (!hasFocus())
        return;
    const auto keepAlive = weak_from_this().lock();
    // Commits the composed text, and raises `changed` for it, before `focusLost`, whose listeners
    // then read the final text.
    finishComposing();
    // From here on `showCaret`, called through `select`, stops the blinking and returns before it
    // raises `caretMoved`, which is why that signal is raised separately below.
    s_focused = nullptr;
    m_touchesElsewhere.reset();
    select(m_caret, m_caret);
    caretMoved.raise();
    focusLost.raise();
}

void InputField::follow(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Began) {
        takeFocus();
        // `takeFocus` does nothing when the field already has the focus, so a running composition
        // is ended here, before a position is looked up in the layout.
        finishComposing();
        // Set after `takeFocus`, which clears it.
        m_isBeingPressed = true;
    }
    if (!hasFocus())
        return;

    // A composition that starts during a drag makes the layout longer than the text, hence the
    // cap.
    const int position =
        std::min<int>(m_layout->positionAt(globalToLocal(touch.location) - textOrigin()), m_text.size());
    if (touch.phase == Touch::Phase::Began) {
        // A second tap within 350 ms at the caret selects the word and turns off dragging, so that
        // a slight movement does not undo the selection. The timer serves as a clock only, with an
        // empty callback.
        m_dragSelects = !m_doubleTap.isRunning() || position != m_caret;
        m_doubleTap.start(doubleTapMilliseconds, [] {});
        if (m_dragSelects)
            select(position, position);
        else
            selectWordAt(position);
    } else if (touch.phase == Touch::Phase::Moved && m_dragSelects) {
        select(m_anchor, position);
    }
}

void InputField::selectWordAt(int position)
{
    // In "one two" the position 5 grows to 4 and 7 and selects "two"; with no letter or digit on
    // either side the selection is empty.
    int start = position;
    int end = position;
    while (start > 0 && m_text[start - 1].isLetterOrNumber())
        --start;
    while (end < m_text.size() && m_text[end].isLetterOrNumber())
        ++end;
    select(start, end);
}

void InputField::focusNeighbour(int direction)
{
    std::vector<InputField*> fields;
    if (stage())
        collectFields(*stage(), fields);
    const auto own = std::ranges::find(fields, this);
    // Adding the count keeps the dividend from going negative: from the first of three fields,
    // direction -1 gives (0 + 3 - 1) % 3 = 2, the last one. A lone field finds itself, and
    // `takeFocus` returns at once.
    if (own != fields.end())
        fields[(own - fields.begin() + std::ssize(fields) + direction) % std::ssize(fields)]->takeFocus();
}

void InputField::handleKey(const QKeyEvent& key)
{
    const auto keepAlive = weak_from_this().lock();
    // Keys work on finished text, so that caret, layout and `m_text` agree on positions.
    finishComposing();
    if (navigate(key))
        return;

    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        focusNeighbour(key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (m_options.multiline)
            replaceSelection("\n");
        else
            submitted.raise();
    } else if (key.matches(QKeySequence::SelectAll)) {
        select(0, static_cast<int>(m_text.size()));
    } else if (key.matches(QKeySequence::Copy)) {
        copySelection();
    } else if (key.matches(QKeySequence::Cut)) {
        copySelection();
        replaceSelection({});
    } else if (key.matches(QKeySequence::Paste)) {
        if (const QString pasted = Device::current().clipboard().text(); !pasted.isEmpty())
            replaceSelection(pasted);
    } else if (const auto end = erasureEnd(key)) {
        // An existing selection is erased as it is; otherwise the stretch up to `end` becomes the
        // selection. At the edge of the text both ends can coincide, and `replaceSelection` then
        // does nothing.
        if (m_anchor == m_caret)
            m_anchor = *end;
        replaceSelection({});
    } else if (isTyping(key)) {
        replaceSelection(key.text());
    }
}

bool InputField::navigate(const QKeyEvent& key)
{
    const bool extends = key.modifiers().testFlag(Qt::ShiftModifier);
    const bool leaps = key.modifiers().testFlag(Qt::ControlModifier);
    // Plain Left or Right leaves a selection at its edge: with 2 to 5 selected, Left goes to 2 and
    // Right to 5, wherever the caret was.
    const bool collapses = !extends && !leaps && m_anchor != m_caret;
    const auto unit = leaps ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    const QPointF lineDown(0, m_layout->linePitch());

    int target = m_caret;
    switch (key.key()) {
    case Qt::Key_Left:
        target = collapses ? selectionStart() : m_layout->positionBefore(m_caret, unit);
        break;
    case Qt::Key_Right:
        target = collapses ? selectionEnd() : m_layout->positionAfter(m_caret, unit);
        break;
    case Qt::Key_Up:
        // Up and Down aim one line pitch away from the middle of the caret. No column is
        // remembered between presses.
        target = m_layout->positionAt(caretBox().center() - lineDown);
        break;
    case Qt::Key_Down:
        target = m_layout->positionAt(caretBox().center() + lineDown);
        break;
    case Qt::Key_Home:
        target = leaps ? 0 : m_layout->lineStart(m_caret);
        break;
    case Qt::Key_End:
        target = leaps ? static_cast<int>(m_text.size()) : m_layout->lineEnd(m_caret);
        break;
    default:
        return false;
    }
    select(extends ? m_anchor : target, target);
    return true;
}

std::optional<int> InputField::erasureEnd(const QKeyEvent& key) const
{
    const auto unit =
        key.modifiers().testFlag(Qt::ControlModifier) ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    if (key.key() == Qt::Key_Backspace)
        return m_layout->positionBefore(m_caret, unit);
    if (key.key() == Qt::Key_Delete)
        return m_layout->positionAfter(m_caret, unit);
    // Tells `handleKey` that the key does not erase, so it goes on to test for typing.
    return std::nullopt;
}

void InputField::copySelection() const
{
    if (m_anchor != m_caret)
        Device::current().clipboard().setText(selectedText());
}

void InputField::handleInputMethod(const QInputMethodEvent& event)
{
    const auto keepAlive = weak_from_this().lock();
    // The start counts from the caret: at caret 5, start -3 and length 3 select 2 to 5, which the
    // committed text then replaces.
    if (event.replacementLength() > 0) {
        const int length = static_cast<int>(m_text.size());
        m_anchor = std::clamp(m_caret + event.replacementStart(), 0, length);
        m_caret = std::min(m_anchor + event.replacementLength(), length);
    }
    // Set before `replaceSelection`, which lays out the text together with the composition.
    m_composition = event.preeditString();
    // Beginning to compose removes the selection even when nothing is committed; an event without
    // any of the three leaves it alone.
    if (event.replacementLength() > 0 || !event.commitString().isEmpty() || !m_composition.isEmpty())
        replaceSelection(event.commitString());
    // `replaceSelection` returns early when there is nothing to change, yet the composition may be
    // new, so layout and caret are refreshed in any case.
    layOut();
    showCaret();
}

void InputField::finishComposing()
{
    if (m_composition.isEmpty())
        return;
    // Emptied first, so that a nested call during the reset or from a slot of `changed` finds
    // nothing left to commit.
    const QString composed = std::exchange(m_composition, {});
    QGuiApplication::inputMethod()->reset();
    // `replaceSelection` may refuse the text and return without a layout, which would leave the
    // composed text on show.
    layOut();
    replaceSelection(composed);
}

QVariant InputField::inputMethodValue(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return static_cast<int>(m_options.multiline ? Qt::ImhMultiLine : Qt::ImhNone);
    case Qt::ImCursorRectangle:
        return globalTransform().mapRect(caretBox().translated(textOrigin()));
    case Qt::ImSurroundingText:
        return m_text;
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImCursorPosition:
        return m_caret;
    case Qt::ImAnchorPosition:
        return m_anchor;
    default:
        return {};
    }
}

QString InputField::admissiblePart(const QString& input) const
{
    // Counts code points, so a character made of two `QChar`s uses one place. Selected text is
    // about to go and frees its places: with a limit of 10, a full field with 3 selected has room
    // for 3.
    const qsizetype kept = m_text.toUcs4().size() - selectedText().toUcs4().size();
    qsizetype room = m_options.maxCharacters ? *m_options.maxCharacters - kept : input.size();

    QString plain = validText(input).replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    if (!m_options.multiline)
        plain.replace('\n', ' ');

    QString admitted;
    // The room shrinks only for characters that `accepts` lets through, so dropped ones do not use
    // it up. Of a character made of two `QChar`s, both must pass.
    for (const char32_t code : plain.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if ((!m_options.accepts || std::ranges::all_of(character, m_options.accepts)) && room-- > 0)
            admitted += character;
    }
    return admitted;
}

void InputField::replaceSelection(const QString& input)
{
    const QString admitted = admissiblePart(input);
    // Input that is dropped entirely leaves the selection standing, whereas empty input is a
    // request to erase it.
    const bool isRefused = admitted.isEmpty() && !input.isEmpty();
    if (isRefused || (admitted.isEmpty() && m_anchor == m_caret))
        return;
    const int start = selectionStart();
    m_text.replace(start, selectionEnd() - start, admitted);
    m_anchor = m_caret = start + static_cast<int>(admitted.size());
    layOut();
    showCaret();
    // Raised last, so that slots find text, caret and layout in agreement.
    changed.raise();
}

void InputField::select(int anchor, int caret)
{
    m_anchor = anchor;
    m_caret = caret;
    showCaret();
}

void InputField::layOut()
{
    const QString shown = m_composition.isEmpty() ? m_text : QString(m_text).insert(m_caret, m_composition);
    m_layout = std::make_unique<TextLayout>(shown, m_format, viewport().width(), m_options.multiline);
}

void InputField::showCaret()
{
    const QRectF caret = caretBox();
    const QSizeF view = viewport().size();
    const QSizeF overflow = (m_layout->size() - view).expandedTo({0, 0});
    // Moves the scroll no further than needed to show the caret: with an extent of 100 and a limit
    // of at least 50, a caret from 148 to 150 moves scroll 0 to 50. When the caret is larger than
    // the view, its near edge wins. The clamp pulls the text back after it has become shorter.
    const auto scrolled = [](double scroll, double near, double far, double extent, double limit) {
        return std::clamp(std::min(std::max(scroll, far - extent), near), 0.0, limit);
    };
    m_scroll = {scrolled(m_scroll.x(), caret.left(), caret.right(), view.width(), overflow.width()),
                scrolled(m_scroll.y(), caret.top(), caret.bottom(), view.height(), overflow.height())};

    // Each move lights the caret and restarts the blinking, so it stays visible while the user
    // types.
    m_caretLit = hasFocus();
    contentChanged();
    if (!hasFocus()) {
        m_blink.stop();
        return;
    }
    m_blink.startRepeating(blinkMilliseconds, [this] {
        m_caretLit = !m_caretLit;
        contentChanged();
    });
    caretMoved.raise();
}

QRectF InputField::viewport() const
{
    return contentBounds().adjusted(Label::gutter + m_format.leftMargin, Label::gutter, -Label::gutter, -Label::gutter);
}

QRectF InputField::caretBox() const
{
    // The caret stands behind the composed text, which the layout holds from `m_caret` on.
    return m_layout->caretBox(m_caret + static_cast<int>(m_composition.size()));
}

void InputField::paint(QPainter& painter) const
{
    painter.save();
    painter.setClipRect(contentBounds().adjusted(m_format.leftMargin, 0, 0, 0), Qt::IntersectClip);
    painter.translate(textOrigin());
    // Selection boxes go beneath the text; the line under the composed text and the caret go on
    // top.
    for (const QRectF& box : m_layout->rangeBoxes(selectionStart(), selectionEnd()))
        painter.fillRect(box, QColor(selectionColor));
    m_layout->paint(painter, QColor(m_format.color));
    for (const QRectF& box : m_layout->rangeBoxes(m_caret, m_caret + static_cast<int>(m_composition.size())))
        painter.fillRect(QRectF(box.left(), box.bottom() - caretWidth, box.width(), caretWidth), QColor(caretColor));
    // A selection hides the caret, even in the lit phase of its blinking.
    if (m_caretLit && m_anchor == m_caret)
        painter.fillRect(caretBox().adjusted(-caretWidth / 2, 0, caretWidth / 2, 0), QColor(caretColor));
    painter.restore();
}

QRectF InputField::contentBounds() const
{
    return {{}, m_size};
}

} // namespace dozu
