#pragma once

#include "platform/display/Sprite.h"

namespace dozu {

/// A band under the main part of a puzzle's or a constructor's row. It shows what it was made with.
class RowStrip : public Sprite {
public:
    /// What the strip adds to the height of its row.
    double height() const override { return m_height; }

protected:
    /// Lays the band under whatever the strip holds.
    void setBand(double width, double height, QRgb color);

private:
    double m_height = 0;
};

/// A bar with a text at its right end: the progress of a game, or a constructor's completion rate.
class ListElementProgress : public RowStrip {
public:
    static constexpr double stripHeight = 49;

    ListElementProgress(double width, const QString& text, double fraction);
};

/// A mean rating as a number and as five stars, with a caption between them.
class ListElementRating : public RowStrip {
public:
    static constexpr double stripHeight = 45;

    ListElementRating(double width, const QString& caption, double sumOfRatings, double noRatings);
};

/// The deadline of a prize draw.
class ListElementPrizedraw : public RowStrip {
public:
    static constexpr double stripHeight = 48;

    ListElementPrizedraw(double width, const QString& text);
};

/// A constructor's slogan behind a quotation mark, as high as its lines need.
class ListElementSlogan : public RowStrip {
public:
    ListElementSlogan(double width, const QString& slogan);
};

} // namespace dozu
