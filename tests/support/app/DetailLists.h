#pragma once

#include "support/app/AppDriver.h"

namespace dozu {

/// Both open their list as a row's "i" does. No time passes, and no reply is waited for.
void openDetails(AppDriver& app, const std::shared_ptr<APuzzleObject>& puzzle);
void openProfile(AppDriver& app, const std::shared_ptr<PuzzleProvider>& provider);

/// Drags the list upwards until something that reads `label` is clear of both bars. Throws when nothing does.
DisplayObject& scrollTo(AppDriver& app, const QString& label);

/// The nearest ancestor of a type.
template <typename T>
T& enclosing(const DisplayObject& object)
{
    for (Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* found = dynamic_cast<T*>(ancestor))
            return *found;
    }
    throw std::runtime_error("The object has no such ancestor");
}

} // namespace dozu
