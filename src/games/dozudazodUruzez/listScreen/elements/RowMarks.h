#pragma once

#include "games/dozudazodUruzez/model/APuzzleObject.h"

#include <optional>

namespace dozu {

class DozudazodUruzez;

/// The colour that marks a record's row or tile as played last or as selected; none for other records.
/// Only one record holds each mark, so the record that held it before loses it.
std::optional<QRgb> claimMark(const std::shared_ptr<APuzzleObject>& puzzle, DozudazodUruzez& controller);
std::optional<QRgb> claimMark(const std::shared_ptr<PuzzleProvider>& provider, DozudazodUruzez& controller);

} // namespace dozu
