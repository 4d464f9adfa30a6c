#pragma once

#include <QImage>

namespace dozu {

/// The packaged constructor pictures: eleven animals, each on nine backgrounds and with a token of its own.
class Avatars {
public:
    static constexpr int count = 99;

    /// The picture named "avatar", a number from 1 to `count` and "_"; null for any other name.
    static QImage picture(const QString& name);
};

} // namespace dozu
