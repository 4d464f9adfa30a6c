#pragma once

namespace dozu {

/// A vertically scrolled component as its scroll indicator sees it. All values are in design units.
class IScrollBar {
public:
    virtual ~IScrollBar() = default;

    /// Measured from the top of the content.
    virtual double scrollPosV() const = 0;
    /// Asks the component to scroll there.
    virtual void setScrollPosV(double position) = 0;
    /// 0 when the content fits the window.
    virtual double maxScrollPosV() const = 0;
    virtual double pageHeight() const = 0;
};

} // namespace dozu
