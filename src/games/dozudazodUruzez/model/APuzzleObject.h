#pragma once

#include "games/dozudazodUruzez/model/APrizedrawObject.h"
#include "games/dozudazodUruzez/model/PuzzleProvider.h"
#include "games/dozudazodUruzez/model/PuzzleState.h"

namespace dozu {

/// What is stored of a puzzle. Dates are milliseconds since the epoch.
struct PuzzleFields {
    /// Negative for an imported puzzle.
    double id = unset;
    /// The puzzle XML as text; `decodeXML` reads it.
    QString xml;
    int width = 15;
    int height = 18;
    bool imported = false;
    double publishDate = unset;
    /// 0 when never played.
    double lastPlayDate = 0;
    /// 0 when not bookmarked.
    double lastBookmarked = 0;
    QString title;
    /// "normal", "cryptic" or "prize".
    QString type = QStringLiteral("normal");
    QString authorname;
    /// Null when the constructor is unknown.
    std::shared_ptr<PuzzleProvider> source;
    /// 0 (unrated) to 7.
    int difficulty = 1;
    QString language;
    /// 1 to 5 stars; 0 when not rated.
    int myRating = 0;
    QString myComment;
    /// One text per grid row: "1" for a block, "0" for a white square.
    QStringList thumbnail = defaultThumbnail();
    /// The play time in seconds.
    double time = 0;
    double finishedPercent = 0;
    /// The sum of all ratings, not their mean.
    double avgRating = 0;
    double noComments = 0;
    double noRatings = 0;
    /// Whether this is the puzzle played last.
    bool isLastPlayer = false;
    std::shared_ptr<APrizedrawObject> prizedraw;
    /// The puzzle's notes.
    QString info;
    /// The backend's stamp of the puzzle's data.
    double downloadDate = 1;
    /// The number of ratings with so many stars.
    double stars1 = 0;
    double stars2 = 0;
    double stars3 = 0;
    double stars4 = 0;
    double stars5 = 0;
    bool solutionIncluded = true;
    /// -1 when there is none.
    double myScore = -1;

    static const QStringList& defaultThumbnail();
};

/// One puzzle, downloaded or imported.
class APuzzleObject : public ListedRecord<PuzzleFields> {
public:
    /// The most white squares that a thumbnail shows.
    static constexpr int maxWhiteCells = 600;
    /// With fewer ratings a puzzle counts as unrated.
    static constexpr double fewestRatings = 5;
    static constexpr int hardestDifficulty = 7;

    /// Takes over every field; too few ratings become none. Only that and a changed `myScore` are recorded.
    void init(Fields fields);

    double id() const { return m_fields.id; }
    const QString& xml() const { return m_fields.xml; }
    int width() const { return m_fields.width; }
    int height() const { return m_fields.height; }
    bool imported() const { return m_fields.imported; }
    double publishDate() const { return m_fields.publishDate; }
    double lastPlayDate() const { return m_fields.lastPlayDate; }
    double lastBookmarked() const { return m_fields.lastBookmarked; }
    const QString& title() const { return m_fields.title; }
    const QString& type() const { return m_fields.type; }
    const QString& authorname() const { return m_fields.authorname; }
    const std::shared_ptr<PuzzleProvider>& source() const { return m_fields.source; }
    int difficulty() const { return m_fields.difficulty; }
    const QString& language() const { return m_fields.language; }
    int myRating() const { return m_fields.myRating; }
    const QString& myComment() const { return m_fields.myComment; }
    const QStringList& thumbnail() const { return m_fields.thumbnail; }
    double _time() const { return m_fields.time; }
    double _finishedPercent() const { return m_fields.finishedPercent; }
    /// As of the last save.
    bool isFinished() const { return m_fields.finishedPercent >= PuzzleState::finished; }
    double avgRating() const { return m_fields.avgRating; }
    double noComments() const { return m_fields.noComments; }
    double noRatings() const { return m_fields.noRatings; }
    bool isLastPlayer() const { return m_fields.isLastPlayer; }
    const std::shared_ptr<APrizedrawObject>& prizedraw() const { return m_fields.prizedraw; }
    const QString& info() const { return m_fields.info; }
    double downloadDate() const { return m_fields.downloadDate; }
    double stars1() const { return m_fields.stars1; }
    double stars2() const { return m_fields.stars2; }
    double stars3() const { return m_fields.stars3; }
    double stars4() const { return m_fields.stars4; }
    double stars5() const { return m_fields.stars5; }
    bool solutionIncluded() const { return m_fields.solutionIncluded; }
    double myScore() const { return m_fields.myScore; }

    /// The name of `source`; empty without one.
    QString sourceName() const { return source() ? source()->denotation() : QString(); }
    bool isRated() const { return noRatings() >= fewestRatings; }
    double meanRating() const { return avgRating() / noRatings(); }

    void setLastPlayDate(double value) { change(m_fields.lastPlayDate, value, "lastPlayDate"); }
    void setLastBookmarked(double value) { change(m_fields.lastBookmarked, value, "lastBookmarked"); }
    void setMyRating(int value) { change(m_fields.myRating, value, "myRating"); }
    void setMyComment(const QString& value) { change(m_fields.myComment, value, "myComment"); }
    void setTime(double value) { change(m_fields.time, value, "_time"); }
    void setFinishedPercent(double value) { change(m_fields.finishedPercent, value, "_finishedPercent"); }
    void setAvgRating(double value) { change(m_fields.avgRating, value, "avgRating"); }
    void setNoComments(double value) { change(m_fields.noComments, value, "noComments"); }
    void setNoRatings(double value) { change(m_fields.noRatings, value, "noRatings"); }
    void setStars1(double value) { change(m_fields.stars1, value, "stars1"); }
    void setStars2(double value) { change(m_fields.stars2, value, "stars2"); }
    void setStars3(double value) { change(m_fields.stars3, value, "stars3"); }
    void setStars4(double value) { change(m_fields.stars4, value, "stars4"); }
    void setStars5(double value) { change(m_fields.stars5, value, "stars5"); }
    void setSolutionIncluded(bool value) { change(m_fields.solutionIncluded, value, "solutionIncluded"); }
    void setMyScore(double value) { change(m_fields.myScore, value, "myScore"); }
    /// Raises "selectChanged" before it records the change.
    void setIsLastPlayer(bool value);
    /// These two reach the database only with the whole row.
    void setLanguage(const QString& value) { m_fields.language = value; }
    void setDownloadDate(double value) { m_fields.downloadDate = value; }

    /// The saved game; null until the store has read or made one.
    const std::shared_ptr<const PuzzleState>& savedState() const { return m_savedState; }
    void setSavedState(std::shared_ptr<const PuzzleState> state) { m_savedState = std::move(state); }
    /// Whether the only copy of the saved game is one that could not be read. While this is set, it is not overwritten.
    bool isSavedStateUnreadable() const { return m_isSavedStateUnreadable; }
    void setSavedStateUnreadable(bool unreadable) { m_isSavedStateUnreadable = unreadable; }

    /// Whether the puzzle is marked for bulk delete.
    bool isToDelete() const { return m_isToDelete; }
    void setIsToDelete(bool marked) { m_isToDelete = marked; }

private:
    std::shared_ptr<const PuzzleState> m_savedState;
    bool m_isSavedStateUnreadable = false;
    bool m_isToDelete = false;
};

using PuzzleList = std::vector<std::shared_ptr<APuzzleObject>>;

} // namespace dozu
