#pragma once

namespace dozu::charts {

/// A legend as its chart sees it.
class ILegend {
public:
    /// Whether the sequence at that index takes part in the drawing.
    virtual bool isActive(int index) const = 0;

protected:
    ~ILegend() = default;
};

} // namespace dozu::charts
