#pragma once

#include "games/dozudazodUruzez/model/Word.h"
#include "platform/display/Sprite.h"

namespace dozu {

class DozudazodUruzez;
class MenuColumn;
class MenuTabFather;

/// The clue lists of the puzzle in play, Across above Down. The landscape instance makes the rows and takes the
/// board's calls; on tablets two portrait instances show the same rows.
class MenuWrapper : public Sprite {
public:
    enum class Port {
        Landscape,
        PortraitTall,  ///< While the portrait keyboard is hidden.
        PortraitShort, ///< While it is shown.
    };

    MenuWrapper(DozudazodUruzez& sp, double width, Port port = Port::Landscape, MenuTabFather* myTab = nullptr);

    /// The landscape instance gets every clue, in the order of the numbers.
    void addWord(std::shared_ptr<const Word> word);
    /// The portrait instances join in once the landscape instance is filled.
    void addWordAlt();
    void finishInit();

    /// Shows the selected clue, the one that crosses it at the cursor and the others that cross it. Null and empty
    /// stand for none.
    void mark(const Word* wFirst, const Word* wSecond, const std::vector<const Word*>& finals = {});
    /// What the last `mark` was given.
    const Word* selectedWord() const { return m_selectedWord; }
    const Word* secondWord() const { return m_secondWord; }
    const std::vector<const Word*>& secondfinals() const { return m_secondfinals; }

    /// Strikes a solved clue through.
    void done(const Word& word);
    /// Removes every strike-through.
    void demark();

    /// Takes the shared rows into this instance, unless it is made for the other orientation of a tablet.
    void addedMe();
    /// The side tab that gets the drags on the lists.
    void setMyTab(MenuTabFather* tab) { m_myTab = tab; }

    const MenuColumn& menuAcross() const { return *m_menuAcross; }
    const MenuColumn& menuDown() const { return *m_menuDown; }

    double width() const override { return m_width; }

    /// Stops the lists and takes them out of their tab. Unless `lean`, the shared rows go too.
    void disposeAll(bool lean = false);

private:
    double availableHeight() const;
    void addTitle(const QString& textKey, double y);
    void markColumns(bool onlyscroll);

    DozudazodUruzez& m_sp;
    double m_width;
    Port m_port;
    MenuTabFather* m_myTab;
    std::shared_ptr<MenuColumn> m_menuAcross;
    std::shared_ptr<MenuColumn> m_menuDown;
    const Word* m_selectedWord = nullptr;
    const Word* m_secondWord = nullptr;
    std::vector<const Word*> m_secondfinals;
    Subscription m_arrival;
};

} // namespace dozu
