#pragma once

#include "games/dozudazodUruzez/buttons/BackWrapper.h"
#include "games/dozudazodUruzez/buttons/NextWrapper.h"
#include "games/dozudazodUruzez/buttons/PrevWrapper.h"
#include "games/dozudazodUruzez/solutionKey/SolutionKeyBox.h"
#include "games/dozudazodUruzez/tools/GameCommands.h"
#include "games/dozudazodUruzez/tools/InfoText.h"
#include "games/dozudazodUruzez/tools/Infobox.h"
#include "games/dozudazodUruzez/tools/StopWatchWrapper.h"
#include "games/dozudazodUruzez/tools/ToolButtons.h"

namespace dozu {

/// A top bar of the game: the clue bar between its buttons. The landscape bar also holds the solving tools, the input
/// box and the play-time counter; the portrait bar holds the solution-key strip.
class ToolPanel : public Sprite {
public:
    explicit ToolPanel(DozudazodUruzez& controller, bool portrait = false);

    /// Prepares the bar for a new puzzle and stops the counter.
    void reset();
    /// Fits the landscape bar to the design width.
    void resetIt();

    /// Shows the selected and the crossing clue; without a selected one, the puzzle's title.
    void setClue(const Word* clue1, const Word* clue2) { m_info.myText(clue1, clue2); }
    void takeAllClues() { m_info.takeClues(); }

    InfoText& infoText() { return m_info; }
    /// The height of the bar's picture.
    double myheight() const { return m_background->height(); }

    // Null in the portrait bar.
    StopWatchWrapper* timer() const { return m_landscape ? &m_landscape->watch : nullptr; }
    BulbWrapper* myBulb() const { return m_landscape ? &m_landscape->bulb : nullptr; }
    PencilWrapper* myPencil() const { return m_landscape ? &m_landscape->pencil : nullptr; }
    Infobox* infobox() const { return m_landscape ? &m_landscape->infoBox : nullptr; }

    /// Null in the landscape bar.
    SolutionKeyBox* solutionKeybox() const { return m_portrait ? &m_portrait->solutionKeybox : nullptr; }

private:
    struct LandscapeParts {
        explicit LandscapeParts(DozudazodUruzez& controller)
            : infoBox(controller)
        {
        }

        StopWatchWrapper watch;
        BulbWrapper bulb;
        CrossWrapper cross;
        OptionsButton options;
        PencilWrapper pencil;
        Infobox infoBox;
    };

    struct PortraitParts {
        explicit PortraitParts(DozudazodUruzez& controller)
            : solutionKeybox(controller)
        {
        }

        BackWrapper menu;
        SolutionKeyBox solutionKeybox;
    };

    void buildLandscape(DozudazodUruzez& controller);
    void buildPortrait(DozudazodUruzez& controller);
    void placeClueBar(const SkinnedButton& leftButton, double margins);

    ImagePtr m_background;
    ImagePtr m_touchlayer;
    InfoText m_info;
    PrevWrapper m_prev;
    NextWrapper m_nextt;
    std::unique_ptr<LandscapeParts> m_landscape;
    std::unique_ptr<PortraitParts> m_portrait;
    GameCommands m_commands;
    Subscriptions m_subscriptions;
};

} // namespace dozu
