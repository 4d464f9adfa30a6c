#pragma once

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

} // namespace dozu::endpoint
