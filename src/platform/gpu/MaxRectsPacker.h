#pragma once

#include <QRect>

#include <vector>

namespace dozu {

/// Places rectangles into a fixed page, without rotation.
class MaxRectsPacker {
public:
    enum class Rule { BestAreaFit, BottomLeft, ContactPoint };

    explicit MaxRectsPacker(QSize page);

    /// The place taken, or an empty rectangle when nothing fits.
    QRect insert(QSize size, Rule rule);

private:
    QSize m_page;
    std::vector<QRect> m_free;
    std::vector<QRect> m_used;
};

} // namespace dozu
