#pragma once

#include "games/dozudazodUruzez/model/ListItem.h"
#include "platform/sql/SqlConnection.h"

namespace dozu {

class Stores;

/// The store of the user's settings, and the model of the settings list and the help list. It shows nothing.
class OptionsDialog {
public:
    /// The rows of the settings list that stand for the settings record, by their row number.
    enum class SettingsRow {
        SoundVolume = 2,
        Landscape = 3,
        MinimumRating = 5,
        DownloadUnrated = 6,
        MinimumCompletion = 7,
        Difficulties = 8,
        Types = 9,
        Clues = 11,
        Solving = 12,
        KeyboardLayout = 13,
        SquareStyle = 14,
        Facebook = 16,
    };

    /// Starts with a fresh settings record and the preview off.
    explicit OptionsDialog(Stores& stores);

    static AOptionsObject& theOptionsObject();
    static bool soundOn() { return theOptionsObject().soundVolume() > 0; }
    static bool skipFilled() { return theOptionsObject().solving().at(0) == 1; }
    static bool autoJump() { return theOptionsObject().solving().at(1) == 1; }
    /// Whether the landscape input box is shown. It is not stored.
    static bool previewOn() { return s_previewOn; }
    static void setPreviewOn(bool on) { s_previewOn = on; }

    /// Reads the settings, or stores the defaults on the first start. Then it has the prize draws read, and asks for
    /// a user name until there is one.
    void loadOptions();
    /// Writes the whole row.
    void persistOptions();

    /// Builds the settings list.
    void resortProfile();
    ListItem getListItem(int no) const { return rowAt(m_dateSortedList, no); }
    int rowsActList() const { return static_cast<int>(m_dateSortedList.size()); }

    ListItem getHelpItem(int no) const { return rowAt(m_helpList, no); }
    int rowsActListHelp() const { return static_cast<int>(m_helpList.size()); }

private:
    void takeRow(const SqlResult::Row& row);
    void writeChanges();

    static inline bool s_previewOn = false;

    Stores& m_stores;
    std::shared_ptr<AOptionsObject> m_options;
    ListRows m_infos;
    ListRows m_dateSortedList;
    ListRows m_helpList;
    Subscription m_loading;
    Subscription m_changes;
};

} // namespace dozu
