#pragma once

#include "Figure.h"
#include "support/app/AppDriver.h"

namespace dozu {

/// What `input` and the frame after it cost this thread, with the drawing of the frame but not its rasterising.
inline double ownTimeOfFrame(AppDriver& app, const std::function<void()>& input)
{
    const double work = bench::threadCpuMilliseconds([&] {
        input();
        app.advanceFrames();
    });
    const double drawing = app.surface().drawIfChanged() ? app.surface().statistics().ownTime.count() : 0;
    app.surface().finish();
    return work + drawing;
}

} // namespace dozu
