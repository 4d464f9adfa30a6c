#pragma once

#include "games/dozudazodUruzez/listScreen/elements/info/DetailsBlock.h"

namespace dozu {

class DozudazodUruzez;
class ListElementScoresHeader;
struct HighScoreTable;

/// The ten best scores of a puzzle, with or without hints, and the user's own. It asks the backend for them, and has
/// the list measured again when the answer changes its height.
class ListElementScoresInfo : public DetailsBlock {
public:
    explicit ListElementScoresInfo(DozudazodUruzez& controller);

    /// Asks anew, unless an answer for this table came within the last 30 seconds. Measuring the list sets the block
    /// up again, so without that pause every answer would send the next request.
    void setmeup(double width, const ABasicInfoObject& item) override;

private:
    void scoresArrived();
    void scoresFailed();
    void finishUpdate();

    /// Empties the block down to its title and column header; returns the bottom of those.
    double showHeading();
    void showMessage(const QString& message, double bottomGap);
    void showTable(const HighScoreTable& table);

    DozudazodUruzez& m_controller;
    std::shared_ptr<ListElementScoresHeader> m_header;
    QString m_tableId;
    bool m_withHints = false;
    bool m_isLoading = false;
    std::optional<double> m_lastUpdate;
    Subscriptions m_subscriptions;
};

} // namespace dozu
