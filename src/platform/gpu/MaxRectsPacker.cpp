/*
 * Packs rectangles into one page by keeping a list of free rectangles, which may overlap one
 * another, for the space still open. An insertion scores the top left corner of each free
 * rectangle that is large enough, takes the lowest score and carves that place out of the free
 * list. Places already taken are kept too, because the contact rule measures against them.
 */
#include "platform/gpu/MaxRectsPacker.h"

#include <algorithm>
#include <optional>

namespace dozu {
namespace {

/// Lower is better; the second number breaks ties.
using Score = std::pair<int, int>;

// One past the last column, unlike `QRect::right()`, so that the edges of two touching rectangles
// compare equal.
int rightOf(const QRect& rect)
{
    return rect.x() + rect.width();
}

int bottomOf(const QRect& rect)
{
    return rect.y() + rect.height();
}

int overlap(int start1, int end1, int start2, int end2)
{
    // Ranges that lie apart give a negative difference, hence the zero: 0 to 10 and 20 to 30 give
    // 10 - 20.
    return std::max(0, std::min(end1, end2) - std::max(start1, start2));
}

/// The length of the outline that touches the page's edges or placed rectangles.
int contactLength(const QRect& place, QSize page, const std::vector<QRect>& used)
{
    int length = 0;
    if (place.x() == 0 || rightOf(place) == page.width())
        length += place.height();
    if (place.y() == 0 || bottomOf(place) == page.height())
        length += place.width();
    for (const QRect& other : used) {
        if (other.x() == rightOf(place) || rightOf(other) == place.x())
            length += overlap(other.y(), bottomOf(other), place.y(), bottomOf(place));
        if (other.y() == bottomOf(place) || bottomOf(other) == place.y())
            length += overlap(other.x(), rightOf(other), place.x(), rightOf(place));
    }
    return length;
}

Score areaScore(const QRect& space, QSize size)
{
    const QSize leftOver = space.size() - size;
    // Equal areas go to the tighter fit: for 30 by 40, a space of 100 by 40 scores {4000, 0} and
    // beats one of 80 by 50 with {4000, 10}.
    return {space.width() * space.height(), std::min(leftOver.width(), leftOver.height())};
}

/// Replaces each free rectangle that `place` cuts by the largest ones around it.
void carve(std::vector<QRect>& free, const QRect& place)
{
    std::vector<QRect> parts;
    for (const QRect& space : free) {
        if (!space.intersects(place))
            continue;
        // The four parts overlap at the corners on purpose, so each is as large as it can be. With
        // 30 by 20 placed at the origin of a 100 by 100 space, the part below is 100 by 80 and the
        // one to the right 70 by 100; the other two have no height or width and are erased as
        // empty.
        parts.emplace_back(space.x(), space.y(), space.width(), place.y() - space.y());
        parts.emplace_back(space.x(), bottomOf(place), space.width(), bottomOf(space) - bottomOf(place));
        parts.emplace_back(space.x(), space.y(), place.x() - space.x(), space.height());
        parts.emplace_back(rightOf(place), space.y(), rightOf(space) - rightOf(place), space.height());
    }
    std::erase_if(free, [&](const QRect& space) { return space.intersects(place); });
    std::erase_if(parts, [](const QRect& part) { return part.isEmpty(); });

    // Larger parts go first, so that a part never contains one that was kept before it.
    std::ranges::stable_sort(parts, std::greater(), [](const QRect& part) { return part.width() * part.height(); });
    for (const QRect& part : parts) {
        // `contains` is also true for an equal rectangle, so duplicates are dropped here as well.
        if (std::ranges::none_of(free, [&](const QRect& space) { return space.contains(part); }))
            free.push_back(part);
    }
}

} // namespace

MaxRectsPacker::MaxRectsPacker(QSize page)
    : m_page(page)
    , m_free{QRect(QPoint(), page)}
{
}

QRect MaxRectsPacker::insert(QSize size, Rule rule)
{
    if (size.isEmpty())
        return {};

    const auto scoreOf = [&](const QRect& space) -> Score {
        if (rule == Rule::BestAreaFit)
            return areaScore(space, size);
        if (rule == Rule::BottomLeft)
            return {space.y(), space.x()};
        // Negated because the lowest score wins and the longest contact is wanted.
        return {-contactLength({space.topLeft(), size}, m_page, m_used), 0};
    };

    QRect place;
    std::optional<Score> best;
    for (const QRect& space : m_free) {
        if (space.width() < size.width() || space.height() < size.height())
            continue;
        // The strict comparison leaves a full tie with the space that comes first in the list.
        if (const Score score = scoreOf(space); !best || score < *best) {
            best = score;
            place = {space.topLeft(), size};
        }
    }
    if (best) {
        carve(m_free, place);
        m_used.push_back(place);
    }
    return place;
}

} // namespace dozu
