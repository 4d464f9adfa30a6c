#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace dozu {

/// The visible bitmap-font texts in and below `object`, bottom first; a text over its shadow counts once.
inline QStringList shownTexts(const DisplayObject& object)
{
    if (!object.isVisible())
        return {};
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return {field->text()};
    QStringList texts;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children()) {
            const auto* field = dynamic_cast<const TextField*>(child.get());
            if (!field || !texts.endsWith(field->text()))
                texts += shownTexts(*child);
        }
    }
    return texts;
}

} // namespace dozu
