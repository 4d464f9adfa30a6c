#pragma once

#include "games/dozudazodUruzez/listScreen/DetailsBar.h"
#include "games/dozudazodUruzez/listScreen/ListScreenMode.h"
#include "games/dozudazodUruzez/listScreen/ProgressBar2.h"
#include "games/dozudazodUruzez/listScreen/buttons/LanguageButton.h"

namespace dozu {

/// The usual content of the bottom bar: the puzzle language, the counts of the list or the progress of a download, and
/// the buttons that switch the mode. Making it makes the store of the user's puzzle language the current one.
class LeisteBottomPrincipal : public ListBar {
public:
    LeisteBottomPrincipal(DozudazodUruzez& controller, ListScreen1& screen);

    void refresh() override;

    /// The code of the puzzle language that is shown.
    const QString& presentLanguage() const;
    ProgressBar2& progressBar() { return *m_progressBar; }

private:
    /// `lit` stands in the place of `plain` within the mode, and leads back to the puzzles.
    void addModeButtons(ABasicButton& plain, ABasicButton& lit, const QString& name, int placeFromRight,
                        ListScreenMode mode);
    void showCounts();
    void followDownload();
    void choosepuzzleLang();
    void newlanguageChoice(const QString& code);
    void showLanguage(const QString& code);
    void defaultOptions();

    LanguageButton m_languageButton;
    ABasicButton m_defaultsButton;
    SubsButton m_subsButton;
    SubsButton2 m_subsButton2;
    ControlButton m_controlButton;
    ControlButton2 m_controlButton2;
    HelpButton m_helpButton;
    HelpButton2 m_helpButton2;
    SpritePtr m_counts = add<Sprite>();
    std::shared_ptr<ProgressBar2> m_progressBar = add<ProgressBar2>();
    std::shared_ptr<DetailsBar> m_detailsBar;
    /// When the progress bar was first found finished.
    std::optional<double> m_finishedSince;
};

} // namespace dozu
