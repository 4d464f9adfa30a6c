#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace dozu {

class DozudazodUruzez;

/// The pull-to-refresh header above a list's first row. The list sets its status; on `Downloading` it has the
/// controller update what the list screen shows.
class DragElement : public Sprite {
public:
    enum class Status { Idle, Pull, Release, Downloading };

    /// How far the list stays pulled down during a download.
    static constexpr double dragTrigger = 120;

    explicit DragElement(DozudazodUruzez& controller);

    Status myStatus() const { return m_status; }
    /// Does nothing for the present status, unless `forceNew` is set.
    void setmeup(Status status, bool forceNew = false);

    double width() const override { return m_myWidth; }
    /// The texts take a new width at the next change of status.
    void setWidth(double width) override { m_myWidth = width; }
    double height() const override;

private:
    void showTexts();
    void turnArrow();

    DozudazodUruzez& m_controller;
    Status m_status = Status::Pull;
    double m_myWidth = 0;
    SpritePtr m_texts;
    DisplayObjectPtr m_arrow;
    Tween m_turn;
};

} // namespace dozu
