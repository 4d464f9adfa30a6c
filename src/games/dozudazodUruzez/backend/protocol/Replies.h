#pragma once

#include "games/dozudazodUruzez/backend/HighScoreTable.h"
#include "games/dozudazodUruzez/backend/protocol/FormReply.h"
#include "games/dozudazodUruzez/model/APuzzleObject.h"
#include "games/dozudazodUruzez/model/PuzzleComment.h"

#include <array>
#include <optional>

/// The backend's replies as checked values. The decoders touch no store and throw `ForeignReply` for a body that is
/// no form. Every number that comes out is finite, and an entry that makes no sense is logged and left out.
namespace dozu::reply {

struct Catalogue {
    QString language;
    std::vector<double> ids;
    /// Whether the reply may have been cut in its last id, so that it shows nothing of what its window holds.
    bool isCut = false;
    /// That id as it came, if it reads as one: worth asking for, which costs one id, but not counted as seen.
    std::optional<double> doubtfulId;
};

/// A number that the reply lacks is none here, so that the stored one can stay.
struct ProviderStatistics {
    double id = 0;
    std::optional<double> sumRatings;
    std::optional<double> noRatings;
    std::optional<double> puzzlesProvidedNo;
    std::optional<double> numberOfSubscribers;
    std::optional<double> noPuzzlesPlayedWeekly;
    std::optional<double> noPuzzlesFinishedWeekly;
    std::optional<double> noPuzzlesNewLastWeek;
    std::optional<double> popularity;
    std::optional<double> lastPublication;
    std::optional<double> numberOfPlayAllTime;
    QString history;
};

struct PuzzleStatistics {
    double id = 0;
    std::optional<double> avgRatingSum;
    std::optional<double> noComments;
    std::optional<double> noRatings;
    std::optional<double> downloadDate;
    std::array<std::optional<double>, 5> stars;
};

struct PuzzleUpdates {
    QString language;
    std::vector<PuzzleStatistics> entries;
};

struct PuzzleEntry {
    PuzzleFields puzzle; ///< Without `source` and `prizedraw`; the user's own fields have their defaults.
    ProviderFields provider;
    std::optional<PrizedrawFields> prizedraw;
};

struct Puzzles {
    QString language;
    std::vector<PuzzleEntry> entries;
    std::vector<double> refusedIds; ///< Of the entries that were left out.
    double refusedUntil = 0;        ///< Just past the newest of them that states a date.
};

struct Scores {
    QString tableId;
    HighScoreTable table;
};

struct Comments {
    QString puzzleId;
    std::vector<PuzzleComment> comments;
};

/// The decoders read each list of a reply, whatever its kind, through one path. A list that may have been cut short
/// of its count throws `CutReply`. The entry that holds the reply's doubtful pair (see `FormReply`) is left out, so
/// that it stays due and is asked for again; but where the list takes the place of the one shown, as the high-score
/// table and the comments do, it would show less than it should, so the reply throws `CutReply`.

/// Throws `ForeignReply` unless the body is a form of the backend's, each of whose keys is a name. A whole reply of
/// the backend's that lacks `key`, which every reply of its kind has, is logged; it yields no entries. So does an
/// empty one, as a backend may answer that it has nothing, and one without a length that lacks `key` once two
/// replies ended alike. But one whose end is still in doubt and that lacks `key`, or ends in it, may have been cut
/// before it, and throws `CutReply`.
void requireKey(const FormReply& form, const char* key);

/// A decoder that first checks the body with `requireKey`.
template <typename Decode>
auto requiringKey(const char* key, Decode decode)
{
    return [key, decode](const FormReply& form) {
        requireKey(form, key);
        return decode(form);
    };
}

/// These three throw `ForeignReply` for a whole reply with fewer entries than it announces, which was cut off.
Catalogue decodeCatalogue(const FormReply& form);
std::vector<ProviderFields> decodeProviders(const FormReply& form);
std::vector<ProviderStatistics> decodeProviderStatistics(const FormReply& form);

/// Only a whole entry that makes no sense is refused.
Puzzles decodePuzzles(const FormReply& form);
PuzzleUpdates decodePuzzleStatistics(const FormReply& form);

/// These two also throw when the reply does not say what it belongs to. A whole reply with fewer entries than it
/// announces gives those it holds.
Scores decodeScores(const FormReply& form);
Comments decodeComments(const FormReply& form);

} // namespace dozu::reply
