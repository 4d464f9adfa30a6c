#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>
#include <utility>

/// The backend's endpoints, as paths below its base URL.
namespace dozu::endpoint {

inline constexpr const char* providers = "getVeruzizidProviders";
inline constexpr const char* providerStatistics = "getUpdateVeruzizidProviders";
inline constexpr const char* catalogue = "getDozudazodUruzezs"; ///< With `puzzleId` it delivers that one puzzle.
inline constexpr const char* puzzles = "getAllDozudazodUruzezs";
inline constexpr const char* puzzleStatistics = "getNewUpdateDozudazodUruzezs";
inline constexpr const char* authorImage = "getAuthorImage";
inline constexpr const char* readScores = "readscore";
inline constexpr const char* readComments = "readComment";
inline constexpr const char* writeScore = "writeresults";
inline constexpr const char* writeRating = "writeRating";
inline constexpr const char* writeComment = "writeComment";
inline constexpr const char* writePlayStatistic = "writeplaystat";
inline constexpr const char* writePrizeDraw = "writePrizedraw";
inline constexpr const char* writeSubscribers = "writesubscribers";
inline constexpr const char* translate = "translate";

/// The most bytes that a reply may have; a longer reply fails while it arrives. Each limit is several times the
/// reply that `scripts/bench` models on the largest that we expect of its kind, and measures: a catalogue of a year of
/// daily puzzles from 30 constructors has 0.2 MB, and a batch of 25 puzzles of 21 by 21 squares with clues of 200
/// characters, each with long texts of its constructor and a prize draw, has 3.5 MB. A constructor's picture is an
/// avatar of some 10 kB. A list is bounded by its entries too, in `entryLimit`.
namespace replyLimit {

inline constexpr qint64 catalogue = 4 << 20;
inline constexpr qint64 puzzles = 16 << 20; ///< Also the reply with one whole puzzle, which fits in a batch.
inline constexpr qint64 picture = 8 << 20;
inline constexpr qint64 lists = 4 << 20;   ///< All constructors, the statistics of all stored puzzles, comments.
inline constexpr qint64 small = 256 << 10; ///< A high-score table, a language, and what writes are answered with.

} // namespace replyLimit

/// What a list may bring besides its bytes; the reply's further entries, and the rest of a longer text, are not read.
/// With these bounds, taking in a list and all that then walks or shows its records (the constructor list, the next
/// start, the puzzle details) keeps within the 50 ms per turn that `scripts/bench` allows, whatever entries fill the
/// reply up to its size.
namespace entryLimit {

/// Over thirty times the 30 constructors of the catalogue above.
inline constexpr int providers = 1000;
/// As many as the puzzle details show.
inline constexpr int comments = 193;
/// Characters of each text of a comment: its name, text, location and answer. The box of its text in the details
/// shows some 19 lines of 50.
inline constexpr qsizetype commentTextLength = 1000;

} // namespace entryLimit

/// The limit on the reply to the endpoint at `path`. `asksForOnePuzzle` tells a catalogue request that names one
/// puzzle by its id, and is answered with that whole puzzle.
constexpr qint64 largestReplyTo(std::string_view path, bool asksForOnePuzzle)
{
    if (path == catalogue && asksForOnePuzzle)
        return replyLimit::puzzles;
    const std::array<std::pair<const char*, qint64>, 7> limits{{{catalogue, replyLimit::catalogue},
                                                                {puzzles, replyLimit::puzzles},
                                                                {authorImage, replyLimit::picture},
                                                                {providers, replyLimit::lists},
                                                                {providerStatistics, replyLimit::lists},
                                                                {puzzleStatistics, replyLimit::lists},
                                                                {readComments, replyLimit::lists}}};
    for (const auto& [endpoint, limit] : limits) {
        if (path == endpoint)
            return limit;
    }
    return replyLimit::small;
}

} // namespace dozu::endpoint
