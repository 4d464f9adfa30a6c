/*
 * Measures what games leave behind once they are closed: heap and textures after a hundred of
 * them, and texture memory after a single large one. The second compares two readings taken in the
 * same state, on the list screen, after other games have made what is meant to last.
 */
#include "Figure.h"
#include "games/dozudazodUruzez/clueScreen/ClueElement.h"
#include "support/app/ClueViews.h"
#include "support/app/Footprint.h"

namespace dozu {
void debugDump();
namespace {

// Decimal megabytes, as opposed to the 1,048,576 bytes of the backend figures.
constexpr double bytesPerMegabyte = 1e6;

} // namespace

MEASUREMENT(hundredGames)
{
    const Footprint growth = growthOverHundredGames();
    bench::report({.name = "100 games opened and left, steady growth of the heap",
                   .value = growth.heapKilobytes,
                   .unit = "KB",
                   .budget = 256});
    bench::report({.name = "100 games opened and left, more live textures",
                   .value = static_cast<double>(growth.textures),
                   .unit = "textures",
                   .budget = 0});
}

MEASUREMENT(texturesAfterAGame)
{
    AppDriver app;
    const ClueViews views(app);
    const auto puzzle = app.addPuzzle(sample::puzzleFields(1, sample::gridOfSide(21)));
    app.surface().drawIfChanged();
    // The first games make what lasts for the run: the keyboards, the tool bars and the atlases that they show. Only
    // the small one opens its overview, which takes a single page.
    app.play(app.addPuzzle(sample::puzzleFields(2, sample::gridOfSide(21))));
    app.surface().drawIfChanged();
    app.controller().showListScreen();
    app.play(app.addPuzzle(sample::puzzleFields(3)));
    views.toggleOverview();
    views.rest();
    app.controller().showListScreen();
    // Time passes and a frame is drawn before each of the two readings, so that both see the list
    // equally at rest.
    app.advance(1000);
    app.surface().drawIfChanged();
    const auto before = Texture::heldBytes();

    app.play(puzzle);
    views.toggleOverview();
    // Waits for the whole overview, so that the game has made all of its painted rows before it is
    // left.
    app.advanceUntil([&] { return views.overview().isPainted(); });
    app.surface().drawIfChanged();
    app.controller().showListScreen();
    app.advance(1000);
    app.surface().drawIfChanged();
    bench::report({"Texture memory held on the list after a 21x21 game whose overview was shown, beyond before it",
                   static_cast<double>(Texture::heldBytes() - before) / bytesPerMegabyte, "MB", 1});
}

} // namespace dozu
