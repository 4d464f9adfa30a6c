/*
 * Keeps the chosen language as a number in a key-value store and builds the menu rows for changing
 * it. Loading, storing and the menu all work from the one list of codes, so reordering that list
 * changes what stored numbers mean and which text a row gets.
 */
#include "games/dozudazodUruzez/listScreen/PuzzleLanguageChoice.h"

#include "games/dozudazodUruzez/metrics/ScreenMetrics.h"
#include "games/dozudazodUruzez/store/Stores.h"
#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

/// In the order of the menu. The store holds a position in this list, counted from 1.
const QStringList languages{"EN", "ES", "DE", "IT", "PT", "FR", "NN"};
const QStringList importOnlyLanguages{"PT", "FR"};
constexpr int firstLanguageItem = 2;
constexpr const char* choiceKey = "state";

KeyValueStore choiceStore()
{
    return KeyValueStore(ScreenMetrics::shareobjectprefix + "puzzleLanguageSelect");
}

} // namespace

QString PuzzleLanguageChoice::load()
{
    // A stored 3 becomes index 2, "DE". A 0 becomes -1, which like an index past the end yields
    // the fallback language.
    return languages.value(qsizetype{choiceStore().value(choiceKey).toInt()} - 1, ScreenMetrics::lang);
}

void PuzzleLanguageChoice::store(const QString& code)
{
    // A code that is not in the list has index -1 and is stored as 0, which load turns into the
    // fallback.
    choiceStore().setValue(choiceKey, static_cast<int>(languages.indexOf(code)) + 1);
}

std::vector<ActionMenu::Choice> PuzzleLanguageChoice::menuRows(Stores& stores,
                                                               const std::function<void(const QString&)>& onChosen)
{
    std::vector<ActionMenu::Choice> rows;
    for (int index = 0; index < languages.size(); ++index) {
        const QString& code = languages[index];
        if (importOnlyLanguages.contains(code) && stores.puzzleHandlerOf(code)->getAllLoadedPuzzles().empty())
            continue;
        // The text number follows the place in the full list, so skipped languages do not shift
        // later texts: "NN" at index 6 takes text 8 with or without the two before it. The
        // callback and the code are captured by value because the row outlives this call.
        rows.push_back(
            {{TextHandler::text("planguages", firstLanguageItem + index)}, [onChosen, code] { onChosen(code); }});
    }
    return rows;
}

} // namespace dozu
