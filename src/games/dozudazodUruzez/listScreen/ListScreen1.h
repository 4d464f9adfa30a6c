#pragma once

#include "games/dozudazodUruzez/listScreen/ListScreenMode.h"
#include "platform/display/Sprite.h"

namespace dozu {

class AlphabetColumn;
class DozudazodUruzez;
class GroupedList;
class LeisteBottom;
class LeisteTop;
class ListItem;
class PuzzleProvider;
class ScrollBox;
struct Rebuild;

/// The main screen: the list of the present mode between the top and the bottom bar, on tablets with a column of tiles
/// to its left. Over a running game it shows a puzzle's details, and asking it for the puzzles returns into the game.
///
/// `maintainScroll` keeps a rebuilt list where it is, and `negall` does so even above its top.
class ListScreen1 : public Sprite {
public:
    explicit ListScreen1(DozudazodUruzez& controller);

    static ListScreenMode myStatus();
    /// The constructor whose profile is shown, or was last.
    static std::shared_ptr<PuzzleProvider> shownProviderProfile();
    static void setShownProviderProfile(std::shared_ptr<PuzzleProvider> provider);

    /// `provider` is the constructor that the profile mode is to show.
    void setStatus(ListScreenMode mode, std::shared_ptr<PuzzleProvider> provider = nullptr);
    /// The mode before the last switch; never the settings or the help.
    ListScreenMode statusPre() const { return m_preStatus; }
    void setStatusPre() { setStatus(m_preStatus); }

    /// Orders the puzzles anew and shows them.
    void resort(bool maintainScroll = false, bool negall = false);
    /// Shows the puzzles as their store lists them now.
    void reinit(bool maintainScroll);
    /// The same two for the constructors, or for the profile while that is shown.
    void resortProviders(bool maintainScroll = false, bool negall = false);
    void reinitProviders(bool maintainScroll = false);
    /// A group of the shown list was collapsed or expanded.
    void reinitCollabse();
    void setupProfile(bool maintainScroll = false, bool negall = false);
    /// Rebuilds the details and asks for the puzzle's comments.
    void reinitInfo(bool maintainScroll = false);
    /// A block of the details has changed its height.
    void reinitInfoWithoutInvalidate();

    /// Brings both bars up to date.
    void refresh();
    /// All settings have changed.
    void updateOptions();
    /// Many constructors were switched on or off.
    void startCaseeProviders();
    void showDownloadProgress(int total, int done);

    /// Whether puzzles are being marked for deletion. Every change clears the marks.
    bool bulkDelete() const { return m_bulkDelete; }
    void setBulkDelete(bool marking);

    /// Glide until a record is centred in its list, or in its tablet column where there is one.
    void scrollNormal(const ListItem& puzzle);
    void scrollNormalProvider(const ListItem& provider);
    void scrollIPAD(const ListItem& puzzle);
    void scrollIPADProviders(const ListItem& provider);

    /// The list of a mode.
    ScrollBox& listBox(ListScreenMode mode) const { return *m_lists.at(mode); }

private:
    void createLists(const QRectF& area);
    /// The tablet column that stands beside the list of a mode; null on phones.
    std::shared_ptr<ScrollBox> columnBeside(ListScreenMode mode) const;
    void showLists();
    void rebuildShownList();
    void rebuildGrouped(ListScreenMode mode, const GroupedList& model, const Rebuild& rebuild);
    void setupOptions();
    void setupHelp();
    void setupInfo();
    /// The comments have arrived.
    void reinitInfo2();
    void rebuildDetails(const Rebuild& rebuild);
    void loadComments();
    void updateRows(ListScreenMode mode);
    void repositionScrolling(int elementNo, int ipadElement);

    DozudazodUruzez& m_controller;
    ListScreenMode m_preStatus = ListScreenMode::Puzzles;
    bool m_bulkDelete = false;
    std::map<ListScreenMode, std::shared_ptr<ScrollBox>> m_lists;
    std::shared_ptr<ScrollBox> m_puzzleColumn;
    std::shared_ptr<ScrollBox> m_providerColumn;
    SpritePtr m_shownLists;
    std::shared_ptr<AlphabetColumn> m_alphabetColum;
    std::shared_ptr<LeisteTop> m_topLeiste;
    std::shared_ptr<LeisteBottom> m_bottomLeiste;
    Subscription m_comments;
    Subscriptions m_subscriptions;
};

} // namespace dozu
