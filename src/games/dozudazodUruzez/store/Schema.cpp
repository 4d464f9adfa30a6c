#include "games/dozudazodUruzez/store/Schema.h"

#include "games/dozudazodUruzez/model/PuzzleDocument.h"
#include "games/dozudazodUruzez/store/StoredForm.h"
#include "platform/codec/DecodeError.h"

namespace dozu {
namespace {

const char* const integer = "INTEGER";
const char* const real = "REAL";
const char* const text = "TEXT";
const char* const boolean = "Boolean";
const char* const xml = "Xml";
const char* const object = "Object";

/// The change key is the column's name unless another is given.
template <typename Fields, typename T>
FieldColumn<Fields> column(const char* name, const char* type, T Fields::*field, const char* changeKey = nullptr)
{
    return {{name, type},
            changeKey ? changeKey : name,
            [field](const Fields& fields) { return stored::write(fields.*field); },
            [field](Fields& fields, const SqlValue& value) { stored::read(value, fields.*field); }};
}

FieldColumn<PuzzleFields> gridSide(const char* name, int PuzzleFields::*field)
{
    auto side = column(name, integer, field);
    side.set = [field](PuzzleFields& fields, const SqlValue& value) {
        int squares = 0;
        stored::read(value, squares);
        if (squares < 1 || squares > PuzzleDocument::largestSide)
            throw DecodeError("The size of a stored puzzle is out of range");
        fields.*field = squares;
    };
    return side;
}

/// A column that names another record by its id, and holds `none` without one.
template <typename Record>
FieldColumn<PuzzleFields> reference(const char* name, std::shared_ptr<Record> PuzzleFields::*field,
                                    Schema::Lookup<Record> find, double none)
{
    return {{name, integer},
            name,
            [field, none](const PuzzleFields& fields) {
                return stored::write(fields.*field ? (fields.*field)->id() : none);
            },
            [field, none, find = std::move(find)](PuzzleFields& fields, const SqlValue& value) {
                double id = none;
                stored::read(value, id);
                fields.*field = find(id);
            }};
}

std::vector<FieldColumn<PuzzleFields>> puzzleColumns(Schema::Lookup<PuzzleProvider> findProvider,
                                                     Schema::Lookup<APrizedrawObject> findPrizedraw)
{
    using Puzzle = PuzzleFields;
    constexpr double noPrizedraw = 0;
    return {
        column("puzzleId", integer, &Puzzle::id),
        column("xml", xml, &Puzzle::xml),
        gridSide("width", &Puzzle::width),
        gridSide("height", &Puzzle::height),
        column("imported", boolean, &Puzzle::imported),
        column("publishDate", integer, &Puzzle::publishDate),
        column("lastPlayDate", integer, &Puzzle::lastPlayDate),
        column("lastBookmarked", integer, &Puzzle::lastBookmarked),
        column("title", text, &Puzzle::title),
        column("type", text, &Puzzle::type),
        column("authorname", text, &Puzzle::authorname),
        reference("puzzleProviderID", &Puzzle::source, std::move(findProvider), unset),
        column("difficulty", integer, &Puzzle::difficulty),
        column("language", text, &Puzzle::language),
        column("myRating", integer, &Puzzle::myRating),
        column("myComment", text, &Puzzle::myComment),
        column("thumbnail", object, &Puzzle::thumbnail),
        column("_time", integer, &Puzzle::time),
        column("_finishedPercent", integer, &Puzzle::finishedPercent),
        column("noRatings", integer, &Puzzle::noRatings),
        column("noComments", integer, &Puzzle::noComments),
        column("avgRating", real, &Puzzle::avgRating),
        column("isLastPlayer", integer, &Puzzle::isLastPlayer),
        column("info", text, &Puzzle::info),
        reference("prizedrawId", &Puzzle::prizedraw, std::move(findPrizedraw), noPrizedraw),
        column("downloadDate", integer, &Puzzle::downloadDate),
        column("stars1", integer, &Puzzle::stars1),
        column("stars2", integer, &Puzzle::stars2),
        column("stars3", integer, &Puzzle::stars3),
        column("stars4", integer, &Puzzle::stars4),
        column("stars5", integer, &Puzzle::stars5),
        column("solutionIncluded", boolean, &Puzzle::solutionIncluded),
        column("myScore", integer, &Puzzle::myScore),
    };
}

std::vector<FieldColumn<ProviderFields>> providerColumns()
{
    using Provider = ProviderFields;
    return {
        column("providerId", integer, &Provider::id),
        column("denotation", text, &Provider::denotation),
        column("country", text, &Provider::country),
        column("slogan", text, &Provider::slogan),
        column("website", text, &Provider::website),
        column("facebook", text, &Provider::facebook),
        column("twitter", text, &Provider::twitter),
        column("info", text, &Provider::info),
        column("avgRating", real, &Provider::averageRating, "averageRating"),
        column("noRatings", integer, &Provider::noRatings),
        column("puzzlesProvidedNo", integer, &Provider::puzzlesProvidedNo),
        column("providerSince", integer, &Provider::providerSince),
        column("numberOfSubscribers", integer, &Provider::numberOfSubscribers),
        column("noPuzzlesPlayedWeekly", integer, &Provider::noPuzzlesPlayedWeekly),
        column("noPuzzlesFinishedWeekly", integer, &Provider::noPuzzlesFinishedWeekly),
        column("pictureId", integer, &Provider::pictureId),
        column("isActive", boolean, &Provider::isActive),
        column("noPuzzlesNewLastWeek", integer, &Provider::noPuzzlesNewLastWeek),
        column("popularity", integer, &Provider::popularity),
        column("languages", text, &Provider::languages),
        column("lastPublication", integer, &Provider::lastPublication),
        column("popularityHistory", text, &Provider::popularityHistory, "history"),
        column("numberOfPlayAllTime", integer, &Provider::numberOfPlayAllTime),
    };
}

std::vector<FieldColumn<OptionsFields>> optionsColumns()
{
    using Options = OptionsFields;
    return {
        column("optionsId", integer, &Options::id),
        column("soundVolume", real, &Options::soundVolume),
        column("landscape", boolean, &Options::landscape),
        column("minimumRating", real, &Options::minimumRating),
        column("downloadUnrated", boolean, &Options::downloadUnrated),
        column("minimumCompletion", real, &Options::minimumCompletionLevel),
        column("difficulties", object, &Options::difficulties),
        column("types", object, &Options::types),
        column("clues", object, &Options::clues),
        column("solving", object, &Options::solving),
        column("squareStyle", integer, &Options::squareStyle),
        column("qwertz", boolean, &Options::QWERTZ, "QWERTZ"),
        column("userID", text, &Options::userID),
        column("userName", text, &Options::userName),
        column("tempUserID", text, &Options::userIDTemp),
        column("fullName", text, &Options::fullName),
        column("phone", text, &Options::phone),
        column("email", text, &Options::email),
        column("postalAddress", text, &Options::postalAddress),
        column("appRated", integer, &Options::appRated),
    };
}

std::vector<FieldColumn<PrizedrawFields>> prizedrawColumns()
{
    using Prizedraw = PrizedrawFields;
    return {
        column("prizedrawId", integer, &Prizedraw::id),
        column("language", text, &Prizedraw::language),
        column("info", text, &Prizedraw::info),
        column("deadLine", integer, &Prizedraw::deadLine),
        column("submitted", boolean, &Prizedraw::submitted),
    };
}

} // namespace

Schema::Schema(Lookup<PuzzleProvider> findProvider, Lookup<APrizedrawObject> findPrizedraw)
    : puzzles("puzzles", puzzleColumns(std::move(findProvider), std::move(findPrizedraw)))
    , providers("providers", providerColumns())
    , gamestate("gamestate", {{"puzzleId", integer}, {"data", object}})
    , authorPicture("authorPicture", {{"providerId", integer}, {"data", object}})
    , options("options", optionsColumns())
    , prizedraws("prizedraws", prizedrawColumns())
{
}

Subscription Schema::createTables(SqlConnection& connection, std::function<void(const QString& reason)> onRefused) const
{
    Subscription creation =
        connection.executeAtomically({puzzles.create(), providers.create(), gamestate.create(), authorPicture.create(),
                                      options.create(), prizedraws.create()},
                                     [onRefused = std::move(onRefused)](const SqlResult& result) {
                                         if (result.error && onRefused)
                                             onRefused(*result.error);
                                     });
    // Without the index each of the seven languages would decrypt the whole table to find its own rows.
    connection.execute({"CREATE INDEX IF NOT EXISTS puzzlesByLanguage ON puzzles (language)"});
    return creation;
}

} // namespace dozu
