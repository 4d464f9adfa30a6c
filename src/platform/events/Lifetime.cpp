#include "platform/events/Lifetime.h"

#include "platform/time/Frames.h"

#include <utility>
#include <vector>

namespace dozu {
namespace {

std::vector<std::shared_ptr<void>> retired;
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
