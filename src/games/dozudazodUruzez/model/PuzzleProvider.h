#pragma once

#include "games/dozudazodUruzez/model/ListedRecord.h"
#include "games/dozudazodUruzez/model/Numbers.h"

#include <QImage>

namespace dozu {

/// What is stored of a constructor. Dates are milliseconds since the epoch.
struct ProviderFields {
    /// -1 is the built-in constructor of imported puzzles.
    double id = unset;
    /// The constructor's name.
    QString denotation;
    QString country;
    QString slogan;
    QString website;
    QString facebook;
    QString twitter;
    QString info;
    /// The sum of all ratings of its puzzles, not their mean.
    double averageRating = unset;
    double noRatings = unset;
    int puzzlesProvidedNo = 0;
    double providerSince = unset;
    double numberOfSubscribers = 0;
    double noPuzzlesPlayedWeekly = 0;
    double noPuzzlesFinishedWeekly = 0;
    /// 1 to 99 name a packaged picture, any other value one that the backend holds.
    double pictureId = unset;
    /// Whether its puzzles are downloaded.
    bool isActive = true;
    double noPuzzlesNewLastWeek = 0;
    double popularity = unset;
    /// The puzzle languages it publishes in, separated by blanks.
    QString languages = "";
    /// 0 or unset when there is none.
    double lastPublication = unset;
    /// Popularity values, oldest first, joined by "ü".
    QString popularityHistory;
    double numberOfPlayAllTime = unset;
};

/// One constructor or publisher of puzzles.
class PuzzleProvider : public ListedRecord<ProviderFields> {
public:
    void init(Fields fields) { m_fields = std::move(fields); }

    double id() const { return m_fields.id; }
    const QString& denotation() const { return m_fields.denotation; }
    const QString& country() const { return m_fields.country; }
    const QString& slogan() const { return m_fields.slogan; }
    const QString& website() const { return m_fields.website; }
    const QString& facebook() const { return m_fields.facebook; }
    const QString& twitter() const { return m_fields.twitter; }
    const QString& info() const { return m_fields.info; }
    double averageRating() const { return m_fields.averageRating; }
    double noRatings() const { return m_fields.noRatings; }
    int puzzlesProvidedNo() const { return m_fields.puzzlesProvidedNo; }
    double providerSince() const { return m_fields.providerSince; }
    double numberOfSubscribers() const { return m_fields.numberOfSubscribers; }
    double noPuzzlesPlayedWeekly() const { return m_fields.noPuzzlesPlayedWeekly; }
    double noPuzzlesFinishedWeekly() const { return m_fields.noPuzzlesFinishedWeekly; }
    double pictureId() const { return m_fields.pictureId; }
    bool isActive() const { return m_fields.isActive; }
    double noPuzzlesNewLastWeek() const { return m_fields.noPuzzlesNewLastWeek; }
    double popularity() const { return m_fields.popularity; }
    const QString& languages() const { return m_fields.languages; }
    double lastPublication() const { return m_fields.lastPublication; }
    const QString& popularityHistory() const { return m_fields.popularityHistory; }
    double numberOfPlayAllTime() const { return m_fields.numberOfPlayAllTime; }

    bool publishesIn(const QString& language) const { return languages().contains(language); }
    bool hasPackagedPicture() const { return pictureId() >= 1 && pictureId() <= lastPackagedPicture; }

    void setAverageRating(double value) { change(m_fields.averageRating, value, "averageRating"); }
    void setNoRatings(double value) { change(m_fields.noRatings, value, "noRatings"); }
    void setPuzzlesProvidedNo(int value) { change(m_fields.puzzlesProvidedNo, value, "puzzlesProvidedNo"); }
    void setNumberOfSubscribers(double value) { change(m_fields.numberOfSubscribers, value, "numberOfSubscribers"); }
    void setNoPuzzlesPlayedWeekly(double value)
    {
        change(m_fields.noPuzzlesPlayedWeekly, value, "noPuzzlesPlayedWeekly");
    }
    void setNoPuzzlesFinishedWeekly(double value)
    {
        change(m_fields.noPuzzlesFinishedWeekly, value, "noPuzzlesFinishedWeekly");
    }
    void setIsActive(bool value) { change(m_fields.isActive, value, "isActive"); }
    void setNoPuzzlesNewLastWeek(double value) { change(m_fields.noPuzzlesNewLastWeek, value, "noPuzzlesNewLastWeek"); }
    void setPopularity(double value) { change(m_fields.popularity, value, "popularity"); }
    void setLastPublication(double value) { change(m_fields.lastPublication, value, "lastPublication"); }
    void setPopularityHistory(const QString& value) { change(m_fields.popularityHistory, value, "history"); }
    void setNumberOfPlayAllTime(double value) { change(m_fields.numberOfPlayAllTime, value, "numberOfPlayAllTime"); }

    /// When the backend last refreshed the record.
    double downloadDate() const { return m_downloadDate; }
    void setDownloadDate(double value) { m_downloadDate = value; }

    /// The percentages that the last orderings by popularity and by completion worked out.
    double popularityNormalized() const { return m_popularityNormalized; }
    void setPopularityNormalized(double value) { m_popularityNormalized = value; }
    double completionRate() const { return m_completionRate; }
    void setCompletionRate(double value) { m_completionRate = value; }

    /// The height of the picture in the profile, in design units. The tiles show it a little larger, which is not
    /// worth a second copy.
    static constexpr double shownPictureHeight = 200;

    /// Null until the store has loaded it; then its middle, no wider than tall, and no taller than it is shown.
    const QImage& picture() const { return m_picture; }
    void setPicture(QImage picture) { m_picture = std::move(picture); }

private:
    static constexpr double lastPackagedPicture = 99;

    double m_downloadDate = 0;
    double m_popularityNormalized = unset;
    double m_completionRate = unset;
    QImage m_picture;
};

using ProviderList = std::vector<std::shared_ptr<PuzzleProvider>>;

} // namespace dozu
