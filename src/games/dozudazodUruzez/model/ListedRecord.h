#pragma once

#include "games/dozudazodUruzez/model/ACategoryObject.h"
#include "games/dozudazodUruzez/model/Record.h"

namespace dozu {

/// A record that the list screen shows under a group header.
template <typename StoredFields>
class ListedRecord : public Record<StoredFields> {
public:
    /// Whether the record is the selected one of its list. A change raises "selectChanged".
    bool secondSelect() const { return m_secondSelect; }
    void setSecondSelect(bool selected)
    {
        if (std::exchange(m_secondSelect, selected) != selected)
            this->dispatchEvent(RecordEvent::selectChanged);
    }

    /// The header under which the last ordering placed the record; null when none has.
    const std::shared_ptr<ACategoryObject>& category() const { return m_category; }
    void setCategory(std::shared_ptr<ACategoryObject> category) { m_category = std::move(category); }

private:
    bool m_secondSelect = false;
    std::shared_ptr<ACategoryObject> m_category;
};

} // namespace dozu
