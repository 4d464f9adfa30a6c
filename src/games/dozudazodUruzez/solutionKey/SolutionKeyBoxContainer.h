#pragma once

#include "games/dozudazodUruzez/solutionKey/LetterBoxContainer.h"

namespace dozu {

/// The boxes of the solution key in one row, each word between its caps.
class SolutionKeyBoxContainer : public LetterBoxContainer {
public:
    explicit SolutionKeyBoxContainer(DozudazodUruzez& controller);

    /// The width of the boxes in use.
    double width() const override { return m_rowWidth; }

private:
    void arrange() override;
    Kind kindOf(std::size_t item) const;

    double m_rowWidth = 0;
};

} // namespace dozu
