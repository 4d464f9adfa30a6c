#pragma once

#include "dev-backend/Community.h"

namespace dozu::dev {

/// The endpoints of the development backend, apart from HTTP. Their paths are spelled out here rather than shared
/// with the app, so that a slip on either side shows.
class Service {
public:
    Service(double now, int puzzleCount);

    /// None for an unknown endpoint or picture.
    std::optional<QByteArray> answer(const Request& request, double now);
    /// The same for a request that reads; none for a write, which it leaves undone.
    std::optional<QByteArray> read(const Request& request, double now);

private:
    bool write(const Request& request, double now);

    Content m_content;
    Community m_community{m_content};
};

} // namespace dozu::dev
