/*
 * Runs the usual bottom bar: buttons that switch the mode, the language choice, and one place
 * shared by the counts and the download progress. A tap on a mode button only calls setStatus on
 * the screen, and refresh later derives from ListScreen1::myStatus() which sprites are visible. A
 * check on each frame swaps progress and counts. A new language has to reach the stores before the
 * lists are rebuilt, because the lists are filled from them.
 */
#include "games/dozudazodUruzez/listScreen/LeisteBottomPrincipal.h"

#include "games/dozudazodUruzez/DozudazodUruzez.h"
#include "games/dozudazodUruzez/listScreen/ListScreen1.h"
#include "games/dozudazodUruzez/listScreen/PuzzleLanguageChoice.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/time/Clock.h"

namespace dozu {
namespace {

using enum ListScreenMode;

constexpr double countsX = 108;
constexpr double progressY = 16;
// Measured in the unit of Clock::ticks(); a finished bar stays visible until more than this has
// passed.
constexpr double progressHold = 1100;
constexpr double countHeight = 32;
constexpr double countSize = 25;
constexpr double countGap = 3;
constexpr QRgb countLabelColor = 0xB9BFC6;

bool showsProviders()
{
    return ListScreen1::myStatus() == Providers || ListScreen1::myStatus() == ProviderProfile;
}

bool modeHasCounts()
{
    return ListScreen1::myStatus() == Puzzles || showsProviders();
}

// Puts the label right behind the number, so a number 40 wide has its label at x 43. `y` counts
// from the origin of m_counts, which lies at half the height of the bar.
void addCount(Sprite& counts, int count, const QString& labelKey, double y)
{
    const TextFieldPtr number = makeLine(QString::number(count), "Aria2", countSize, palette::white, countHeight);
    const TextFieldPtr label = makeLine(TextHandler::text(labelKey), "Aria2", countSize, countLabelColor, countHeight);
    number->setY(y);
    label->setPosition(number->width() + countGap, y);
    counts.addChild(number);
    counts.addChild(label);
}

} // namespace

LeisteBottomPrincipal::LeisteBottomPrincipal(DozudazodUruzez& controller, ListScreen1& screen)
    : ListBar(controller, screen)
    , m_detailsBar(add<DetailsBar>(controller, screen))
{
    addButton(m_languageButton, "language", 0, [this] { choosepuzzleLang(); });
    addButton(m_defaultsButton, "defaults", 0, [this] { defaultOptions(); });
    // Has to follow addButton, because label sets x anew: the button ends at the margin of 24 and
    // not at 0.
    label(m_defaultsButton, TextHandler::text("default"), palette::white, HAlign::Left);
    addModeButtons(m_subsButton, m_subsButton2, "constructors", 1, Providers);
    addModeButtons(m_controlButton, m_controlButton2, "settings", 2, Options);
    addModeButtons(m_helpButton, m_helpButton2, "help", 3, Help);

    // With a bar height of 88 the origin is at y 44. Two lines at -32 and 0 then fill 12 to 76,
    // and a single line at -16 fills 28 to 60, so both cases are centred.
    m_counts->setPosition(countsX, bottomHeight / 2);
    m_progressBar->setPosition(countsX, progressY);
    m_progressBar->setVisible(false);
    m_subscriptions += onFrame([this] { followDownload(); });
    // Sets only the button and the stores. The lists are left alone, since ListScreen1 makes its
    // bars before its lists.
    showLanguage(PuzzleLanguageChoice::load());
}

void LeisteBottomPrincipal::addModeButtons(ABasicButton& plain, ABasicButton& lit, const QString& name,
                                           int placeFromRight, ListScreenMode mode)
{
    // Both buttons take their x from the width of `plain`, so that they lie exactly on each other.
    // On a bar 640 wide with buttons 80 wide, place 1 starts at 560 and place 3 at 400.
    const double x = barWidth() - placeFromRight * plain.gpuSprite()->width();
    addButton(plain, name, x, [this, mode] { m_screen.setStatus(mode); });
    addButton(lit, name, x, [this] { m_screen.setStatus(Puzzles); });
}

const QString& LeisteBottomPrincipal::presentLanguage() const
{
    return m_controller.puzzleHandler().myLanguage();
}

void LeisteBottomPrincipal::refresh()
{
    const ListScreenMode mode = ListScreen1::myStatus();
    // Shows at most one button of a pair. In Info mode none of the three `isLit` conditions holds,
    // so all six disappear and leave the bar to m_detailsBar.
    const auto showPair = [&](const ABasicButton& plain, const ABasicButton& lit, bool isLit) {
        plain.gpuSprite()->setVisible(mode != Info && !isLit);
        lit.gpuSprite()->setVisible(isLit);
    };
    showPair(m_subsButton, m_subsButton2, showsProviders());
    showPair(m_controlButton, m_controlButton2, mode == Options);
    showPair(m_helpButton, m_helpButton2, mode == Help);
    // The language and defaults buttons share the left end, so their conditions must never hold
    // together.
    m_languageButton.gpuSprite()->setVisible(mode != Options && mode != Info);
    m_defaultsButton.gpuSprite()->setVisible(mode == Options);
    m_detailsBar->setVisible(mode == Info);
    // followDownload does nothing in modes without counts, so the bar has to be hidden here. If a
    // download is still active on return, the next frame shows it again.
    if (!modeHasCounts())
        m_progressBar->setVisible(false);
    showCounts();
}

void LeisteBottomPrincipal::showCounts()
{
    // Clearing comes before the return, so that old counts vanish when the progress bar takes
    // their place or the mode has none.
    m_counts->removeChildren();
    if (!modeHasCounts() || m_progressBar->isVisible())
        return;
    if (showsProviders()) {
        const ProviderHandler& providers = m_controller.puzzleProvider();
        addCount(*m_counts, providers.numberProvidersAct(), "constructors", -countHeight);
        addCount(*m_counts, providers.numberActiveProvidersAct(), "activeones", 0);
    } else {
        addCount(*m_counts, m_controller.puzzleHandler().numberPuzzlesAct(), "puzzles", -countHeight / 2);
    }
}

// Acts only while activity and visibility differ. A hidden bar that becomes active is shown at
// once, while a visible one that has finished is first held. If the end is noticed at tick 5000,
// the bar stays up to 6100 and the first later frame replaces it with the counts.
void LeisteBottomPrincipal::followDownload()
{
    if (m_progressBar->isActive() == m_progressBar->isVisible() || !modeHasCounts())
        return;
    if (m_progressBar->isVisible()) {
        m_finishedSince = m_finishedSince.value_or(Clock::ticks());
        if (Clock::ticks() - *m_finishedSince <= progressHold)
            return;
        m_finishedSince.reset();
    }
    m_progressBar->setVisible(m_progressBar->isActive());
    showCounts();
}

void LeisteBottomPrincipal::choosepuzzleLang()
{
    const auto rows =
        PuzzleLanguageChoice::menuRows(m_controller.stores(), [this](const QString& code) { newlanguageChoice(code); });
    m_menu.show(TextHandler::text("planguages", 0), rows, TextHandler::text("planguages", 1));
}

// The stores are switched first, as everything after that reads them.
void LeisteBottomPrincipal::newlanguageChoice(const QString& code)
{
    PuzzleLanguageChoice::store(code);
    showLanguage(code);
    ProviderHandler& providers = m_controller.puzzleProvider();
    // Leaving the profile changes myStatus(), so the next condition holds as well and the provider
    // list is sorted for the new code. A profile that can stay skips that step.
    if (ListScreen1::myStatus() == ProviderProfile && !providers.hasSecondSelectProvider(code))
        m_screen.setStatus(Providers);
    if (ListScreen1::myStatus() != ProviderProfile) {
        providers.resort(code);
        m_screen.reinitProviders();
    }
    m_screen.reinit(false);
    m_controller.updateContent();
}

// The resort must come last: it orders the puzzles of the language that was just set in the
// stores.
void LeisteBottomPrincipal::showLanguage(const QString& code)
{
    m_languageButton.setLanguage(code);
    m_controller.stores().setPuzzleLanguage(code);
    m_controller.puzzleHandler().resort();
}

void LeisteBottomPrincipal::defaultOptions()
{
    OptionsDialog::theOptionsObject().defaultValues();
    m_controller.optionsDialog().persistOptions();
    m_screen.updateOptions();
}

} // namespace dozu
