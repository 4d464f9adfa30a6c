#include "platform/events/Lifetime.h"

#include "platform/time/Frames.h"
#include "platform/time/ThreadTime.h"

#include <deque>
#include <utility>
#include <vector>

namespace dozu {
namespace {

std::deque<std::shared_ptr<void>> retired;
std::vector<std::function<void()>> shutdownSteps;

} // namespace

void retire(std::shared_ptr<void> object)
{
    if (!object)
        return;
    retired.push_back(std::move(object));
    Frames::request();
}

void releaseRetired()
{
    // A destructor may retire further objects.
    while (!retired.empty())
        std::exchange(retired, {});
}

void releaseSomeRetired(std::chrono::microseconds processorTime)
{
    /// Objects released between two looks at the clock.
    constexpr int releasesPerLook = 16;
    const auto deadline = threadTime() + processorTime;
    while (!retired.empty() && threadTime() < deadline) {
        for (int i = 0; i < releasesPerLook && !retired.empty(); ++i) {
            // Out of the list first, as its destructor may retire further objects.
            const std::shared_ptr<void> object = std::move(retired.front());
            retired.pop_front();
        }
    }
    if (!retired.empty())
        Frames::request();
}

void atShutdown(std::function<void()> release)
{
    shutdownSteps.push_back(std::move(release));
}

void shutDownClassWideState()
{
    releaseRetired();
    while (!shutdownSteps.empty()) {
        const auto step = std::move(shutdownSteps.back());
        shutdownSteps.pop_back();
        step();
        releaseRetired();
    }
}

} // namespace dozu
