#pragma once

#include "games/dozudazodUruzez/model/Numbers.h"
#include "games/dozudazodUruzez/model/Record.h"

#include <vector>

namespace dozu {

/// A group of settings, each 1 for on or 0 for off.
using Switches = std::vector<int>;

/// What is stored of the user's settings and identity.
struct OptionsFields {
    /// The user name until one is chosen.
    static inline const QString unnamedUser = "N.N.";

    double id = 1;
    /// 0 (off) to 1.
    double soundVolume = unset;
    /// Whether the game may turn to landscape.
    bool landscape = true;
    double minimumRating = unset;
    bool downloadUnrated = false;
    /// 0 to 1.
    double minimumCompletionLevel = unset;
    /// Which of the difficulties 0 to 7 are downloaded.
    Switches difficulties = {1, 1, 1, 1, 1, 1, 1, 1};
    /// Which kinds are downloaded: cryptic, regular, prize draws.
    Switches types = {1, 1, 1};
    /// View both clues; show clue numbers.
    Switches clues = {1, 1};
    /// Skip filled squares; jump to the next clue.
    Switches solving = {1, 1};
    /// Block squares: 0 solid, 1 shaded.
    double squareStyle = unset;
    bool QWERTZ = true;
    /// The id of the named user, sent with comments.
    QString userID;
    QString userName = unnamedUser;
    /// The id sent with everything but comments.
    QString userIDTemp;
    QString fullName = "";
    QString phone = "+00";
    QString email = "";
    QString postalAddress = "";
    /// The time of the first start, until the store-rating prompt is answered; then negative.
    double appRated = 0;
};

/// The user's settings and identity. The setters of the switches, the user name and the ids record every assignment.
class AOptionsObject : public Record<OptionsFields> {
public:
    /// The `appRated` of a user who has answered the store-rating prompt.
    static constexpr double ratingAnswered = -11111;

    /// Makes up the temporary user id, or takes the device's.
    AOptionsObject();

    void init(Fields fields);
    /// Resets the settings and keeps the identity. Nothing is recorded.
    void defaultValues();

    double id() const { return m_fields.id; }
    double soundVolume() const { return m_fields.soundVolume; }
    bool landscape() const { return m_fields.landscape; }
    double minimumRating() const { return m_fields.minimumRating; }
    bool downloadUnrated() const { return m_fields.downloadUnrated; }
    double minimumCompletionLevel() const { return m_fields.minimumCompletionLevel; }
    const Switches& difficulties() const { return m_fields.difficulties; }
    const Switches& types() const { return m_fields.types; }
    const Switches& clues() const { return m_fields.clues; }
    const Switches& solving() const { return m_fields.solving; }
    double squareStyle() const { return m_fields.squareStyle; }
    bool QWERTZ() const { return m_fields.QWERTZ; }
    const QString& userID() const { return m_fields.userID; }
    const QString& userName() const { return m_fields.userName; }
    const QString& userIDTemp() const { return m_fields.userIDTemp; }
    const QString& fullName() const { return m_fields.fullName; }
    const QString& phone() const { return m_fields.phone; }
    const QString& email() const { return m_fields.email; }
    const QString& postalAddress() const { return m_fields.postalAddress; }
    double appRated() const { return m_fields.appRated; }

    bool viewBothClues() const { return clues().at(0) == 1; }
    bool showClueNumbers() const { return clues().at(1) == 1; }
    bool isStoreRatingDue() const;

    /// Also sets the volume that all sounds share.
    void setSoundVolume(double value);
    void setLandscape(bool value) { change(m_fields.landscape, value, "landscape"); }
    void setMinimumRating(double value) { change(m_fields.minimumRating, value, "minimumRating"); }
    void setDownloadUnrated(bool value) { change(m_fields.downloadUnrated, value, "downloadUnrated"); }
    void setMinimumCompletionLevel(double value)
    {
        change(m_fields.minimumCompletionLevel, value, "minimumCompletion");
    }
    void setDifficulties(const Switches& value) { assign(m_fields.difficulties, value, "difficulties"); }
    void setTypes(const Switches& value) { assign(m_fields.types, value, "types"); }
    void setClues(const Switches& value) { assign(m_fields.clues, value, "clues"); }
    void setSolving(const Switches& value) { assign(m_fields.solving, value, "solving"); }
    void setSquareStyle(double value) { change(m_fields.squareStyle, value, "squareStyle"); }
    void setQWERTZ(bool value) { change(m_fields.QWERTZ, value, "QWERTZ"); }
    void setUserID(const QString& value) { assign(m_fields.userID, value, "userID"); }
    void setUserName(const QString& value) { assign(m_fields.userName, value, "userName"); }
    void setUserIDTemp(const QString& value) { assign(m_fields.userIDTemp, value, "tempUserID"); }
    void setFullName(const QString& value) { change(m_fields.fullName, value, "fullName"); }
    void setPhone(const QString& value) { change(m_fields.phone, value, "phone"); }
    void setEmail(const QString& value) { change(m_fields.email, value, "email"); }
    void setPostalAddress(const QString& value) { change(m_fields.postalAddress, value, "postalAddress"); }
    void setAppRated(double value) { change(m_fields.appRated, value, "appRated"); }
};

} // namespace dozu
