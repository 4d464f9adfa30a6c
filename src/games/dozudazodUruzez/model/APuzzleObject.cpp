/*
 * Replaces a puzzle's stored fields as a whole and switches its last-played mark, taking care that
 * what differs from before still goes through the recording setters.
 */
#include "games/dozudazodUruzez/model/APuzzleObject.h"

namespace dozu {

const QStringList& PuzzleFields::defaultThumbnail()
{
    // 18 rows of 15 squares, matching the default height and width.
    static const QStringList rows{"000010000010000", "000010000010000", "000000000000000", "000100010000000",
                                  "000000100000111", "110001000100000", "000010000000000", "000010000000000",
                                  "000000000010000", "000001000100011", "111000001000000", "000000010001000",
                                  "000000000000000", "000010000010000", "000000010001000", "000000000000000",
                                  "000010000010000", "000010000010000"};
    return rows;
}

void APuzzleObject::init(Fields fields)
{
    // The old score stays in the fields for the moment, so that `setMyScore` sees the difference
    // and records it.
    const double score = std::exchange(fields.myScore, myScore());
    m_fields = std::move(fields);
    setMyScore(score);
    // Reads the new count, so it must follow the move: 4 ratings become 0, 5 stay.
    if (!isRated())
        setNoRatings(0);
}

void APuzzleObject::setIsLastPlayer(bool value)
{
    if (std::exchange(m_fields.isLastPlayer, value) == value)
        return;
    dispatchEvent(RecordEvent::selectChanged);
    record("isLastPlayer");
}

} // namespace dozu
