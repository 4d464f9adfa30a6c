#pragma once

namespace dozu {

/// A notice row at the end of a list.
struct AInfoObject {
    enum class Type { InviteNewAuthors, Trademarks, Feedback };

    int id = 0;
    Type type = Type::InviteNewAuthors;
};

} // namespace dozu
