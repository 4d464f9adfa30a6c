#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

#include <memory>

namespace dozu {

class Bitmap;

/// The app's fixed texts in the UI language, and the text formatting that all screens share.
class TextHandler {
public:
    struct Style {
        double size;
        QRgb color;
    };

    static constexpr Style buttonText{34, 0x6F7881};
    static constexpr Style buttonTextPressed{34, 0xFFFFFF};

    /// Fills the text table for `ScreenMetrics::lang`.
    TextHandler();

    /// An unknown key, or one of the other shape, throws `std::logic_error`.
    static const QString& text(const QString& key);
    static const QStringList& list(const QString& key);
    /// One entry of a list; an index outside it is clamped.
    static const QString& text(const QString& key, int index);

    /// A date, from its UTC fields: in words, or numeric with the time (`isDetailed`) or without (`semiDetailed`).
    static QString makeDateString(double milliseconds, bool isDetailed = false, bool inmiddleSentence = false,
                                  bool semiDetailed = false);

    /// The text itself when it fits `maxWidth` on one line, else its beginning followed by "...".
    static QString trimString(bool bold, double size, const QString& string, double maxWidth);

    /// One line, or a wrapped block, drawn at twice the resolution inside a 10-unit margin and shown at half scale.
    /// Both throw `std::invalid_argument` for a text without a drawable character.
    static std::shared_ptr<Bitmap> createHeaderText(const QString& text, const QString& fontName, Style style,
                                                    bool bold = false);
    static std::shared_ptr<Bitmap> createTextArea(const QString& text, double width, const QString& fontName,
                                                  Style style, Qt::Alignment align = Qt::AlignLeft,
                                                  double addLineHeight = 0);
};

} // namespace dozu
