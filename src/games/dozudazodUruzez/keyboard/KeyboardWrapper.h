#pragma once

#include "games/dozudazodUruzez/keyboard/Infokey.h"
#include "games/dozudazodUruzez/keyboard/KeyLayout.h"
#include "platform/gestures/Touch.h"
#include "platform/time/Timer.h"

#include <QImage>

namespace dozu {

class DozudazodUruzez;
class SearchTable;

/// The key field. A bubble previews the letter under the finger, and lifting the finger enters it on the board. So
/// does the next finger going down, as it does when two thumbs type; a finger that is cancelled enters nothing.
class KeyboardWrapper : public Sprite {
public:
    explicit KeyboardWrapper(DozudazodUruzez& controller);

    /// Touches beside the panel go to whatever lies behind it.
    DisplayObject* hitTest(QPointF point) override;

private:
    /// The picture and the bubbles of one arrangement.
    struct Keys {
        DisplayObjectPtr picture;
        std::vector<std::shared_ptr<Infokey>> bubbles;
    };

    /// The finger that went down last.
    struct Finger {
        int id;
        QPointF start;
        bool slides = false;
    };

    Keys addKeys(keyLayout::Arrangement arrangement);
    void addCommandKeys();
    void added();
    void follow(const Touch& touch);
    void preview(QPointF point);
    void enterPreviewedLetter();
    /// Hides the bubble, and gives it.
    Infokey* takePreview();
    void onBoard(const std::function<void(SearchTable&)>& command);

    DozudazodUruzez& m_controller;
    QImage m_mask;
    Keys m_qwerty;
    Keys m_qwertz;
    const Keys* m_shownKeys = &m_qwerty;
    Infokey* m_previewed = nullptr;
    Timer m_entryTimer;
    std::optional<Finger> m_finger;
    Subscriptions m_subscriptions;
};

} // namespace dozu
