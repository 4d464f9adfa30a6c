#pragma once

#include "games/dozudazodUruzez/keyboard/Infokey.h"
#include "games/dozudazodUruzez/keyboard/KeyLayout.h"
#include "platform/gestures/TransformGesture.h"
#include "platform/time/Timer.h"

#include <QImage>

namespace dozu {

class DozudazodUruzez;
class SearchTable;

/// The key field. A bubble previews the letter under the finger, and lifting the finger enters it on the board.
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

    Keys addKeys(keyLayout::Arrangement arrangement);
    void addCommandKeys();
    void added();
    void touchDown(QPointF location);
    void preview(QPointF location);
    void enterPreviewedLetter();
    void onBoard(const std::function<void(SearchTable&)>& command);

    DozudazodUruzez& m_controller;
    QImage m_mask;
    Keys m_qwerty;
    Keys m_qwertz;
    const Keys* m_shownKeys = &m_qwerty;
    Infokey* m_previewed = nullptr;
    Timer m_entryTimer;
    TransformGesture m_finger;
    Subscription m_added;
};

} // namespace dozu
