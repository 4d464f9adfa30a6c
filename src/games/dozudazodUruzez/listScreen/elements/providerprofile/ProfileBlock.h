#pragma once

#include "games/dozudazodUruzez/listScreen/elements/Block.h"
#include "games/dozudazodUruzez/model/PuzzleProvider.h"

namespace dozu {

/// A block of a constructor's profile.
class ProfileBlock : public Block {
public:
    /// Builds the content anew only for another constructor, or after the backend has refreshed this one.
    void setmeup(double width, const std::shared_ptr<PuzzleProvider>& provider);

protected:
    /// Null before the first set-up.
    const std::shared_ptr<PuzzleProvider>& provider() const { return m_provider; }

    /// Whether the backend gave a number or a date.
    static bool isPresent(double value) { return value != 0 && !std::isnan(value); }

    /// Fills the emptied block and sets its height.
    virtual void build() = 0;

private:
    std::shared_ptr<PuzzleProvider> m_provider;
    double m_downloadDate = 0;
};

} // namespace dozu
