#pragma once

#include "common/ui/InertialDrag.h"
#include "common/ui/scrollbars/ScrollIndicator.h"
#include "platform/gestures/TapGesture.h"
#include "scroller/RowPress.h"

namespace dozu {

/// A scrolling list: it drags, coasts and bounces, starts a download when it is pulled down far enough and let go,
/// hands taps and sideways drags to its rows, and glides to a row on request. A cancelled drag only settles.
class ScrollBox : public Sprite {
public:
    ScrollBox(DozudazodUruzez& controller, const ListSetup& setup);

    double width() const override { return m_renderer->width(); }
    double height() const override { return m_renderer->height(); }
    double getMaxScroll() const { return m_renderer->maxScroll(); }
    const RowRenderer& renderer() const { return *m_renderer; }

    /// To be followed by `reinit`.
    void setSlotWidth(double width) { m_renderer->setSlotWidth(width); }
    /// The list's rows have changed. A press under way is cancelled.
    void reinit(int elementsNo, Rebuild rebuild = {});
    void updateAllElements(RowUpdate casee) { m_renderer->updateAllElements(casee); }

    /// Glides until the item's row is centred.
    void scrollTo(const ListItem& item) { glideTo(m_renderer->determineScrollPosForItem(item)); }
    /// Glides until the row, counted from 0, is at the top.
    void resScrollTo(int row);

    DisplayObject* hitTest(QPointF point) override;

private:
    void moveTo(double position);
    void glideTo(double target);
    void jumpTo(double target);
    void cachePageTowards(double target);

    void touchDown(QPointF location);
    void drag(const TransformGesture::Step& step);
    void endDrag(TransformGesture::Outcome outcome);
    bool isRowDragged() const { return m_touchedSlot && m_touchedSlot->isTranforming(); }

    bool isDownloading() const;
    void endDownload();

    void step();
    void bounce();
    void followWithIndicator();

    bool m_isBasic;
    std::shared_ptr<RowRenderer> m_renderer;
    std::shared_ptr<ScrollIndicator> m_indicator;
    /// The renderer's position before it is rounded.
    double m_position = 0;
    InertialDrag m_motion;
    Timer m_jumpTimer;
    RowPress m_press;
    /// The slot touched last, which a sideways drag goes to.
    ListElement* m_touchedSlot = nullptr;
    TapGesture m_tap;
    TransformGesture m_transform;
    Subscriptions m_subscriptions;
};

} // namespace dozu
