#pragma once

#include "charts/DataPoint.h"

#include <QRgb>
#include <QString>

#include <optional>

namespace dozu::charts {

/// How a sequence is drawn, beyond its colour.
struct DrawingParameters {
    /// The opacity of a pie slice.
    double fillingAlpha = 0.4;
    /// The width of a curve; bars are that much narrower.
    double thickness = 2;
    double pointsRadius = 3;
    /// The colour in which bars end at the top of the plot; the sequence's own when absent.
    std::optional<QRgb> additionalColor;
};

/// One series of points with its look. It is never empty.
class DataSequence {
public:
    /// Throws `std::invalid_argument` without entries.
    DataSequence(std::vector<DataPoint> entries, QRgb color, QString name, DrawingParameters parameters = {});

    const std::vector<DataPoint>& entries() const { return m_entries; }
    QRgb color() const { return m_color; }
    const QString& name() const { return m_name; }

    double fillingAlpha() const { return m_additionalParameters.fillingAlpha; }
    double thickness() const { return m_additionalParameters.thickness; }
    double pointsRadius() const { return m_additionalParameters.pointsRadius; }
    QRgb additionalColor() const { return m_additionalParameters.additionalColor.value_or(m_color); }

    /// The colour of the markers: about two parts of the colour to one of the additional colour.
    QRgb averageColor() const;

    /// Ascending by one coordinate.
    void sort(std::size_t dimension = 0);

private:
    std::vector<DataPoint> m_entries;
    QRgb m_color;
    QString m_name;
    DrawingParameters m_additionalParameters;
};

} // namespace dozu::charts
