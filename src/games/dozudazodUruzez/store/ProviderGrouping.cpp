/*
 * Sorts constructors into labelled groups and switches them on or off by preset. Each ordering
 * derives a value per constructor, sorts by it and turns it into a label; records with equal
 * labels share a group. Popularity and completion percentages are stored in the records, where the
 * presets for the best constructors read them again, so grouping has to come first.
 */
#include "games/dozudazodUruzez/store/ProviderGrouping.h"

#include "games/dozudazodUruzez/texts/TextHandler.h"
#include "platform/time/Random.h"

#include <array>

namespace dozu {
namespace {

using Provider = PuzzleProvider;
using Groups = std::vector<Group<Provider>>;

constexpr int wholeShare = 100;
/// The completion rate of a constructor whose puzzles nobody played this week.
constexpr int unknownCompletion = 110;

// The id settles the order of constructors with the same name.
auto nameAndId(const Provider& provider)
{
    return std::pair(provider.denotation(), provider.id());
}

/// Groups in the order of `valueOf`, each sorted by name.
template <typename ValueOf, typename LabelOf>
Groups byValue(ProviderList providers, SortDirection direction, ValueOf valueOf, LabelOf labelOf)
{
    sortBy(
        providers, [&](const Provider& provider) { return std::invoke(valueOf, provider); }, direction);
    // The direction affects only the order of the groups; within each group the names ascend
    // either way.
    Groups groups = groupBy(std::move(providers), valueOf, labelOf);
    sortEachBy(groups, nameAndId);
    return groups;
}

Groups byPopularity(ProviderList providers, SortDirection direction)
{
    // The highest value has to be known before any share can be worked out, hence two passes. The
    // percentages are relative to the constructors passed in, so another selection changes them.
    double highest = 0;
    for (const auto& provider : providers)
        highest = std::max(highest, sortable(provider->popularity()));
    for (const auto& provider : providers) {
        // With a highest popularity of 120, a popularity of 30 becomes 25. If nobody is popular
        // the share is 0, which avoids dividing by zero.
        const double share = highest > 0 ? roundHalfUp(wholeShare * provider->popularity() / highest) : 0;
        provider->setPopularityNormalized(clampedInteger(share, 0, wholeShare));
    }
    return byValue(std::move(providers), direction, &Provider::popularityNormalized, [](double share) {
        // The width lies just above a sixth of 100, so 100 still falls into entry 5 and not into a
        // seventh. A share of 25 gives entry 1.
        constexpr double bandWidth = 16.667;
        return TextHandler::text("popularities", static_cast<int>(share / bandWidth));
    });
}

int completionOf(const Provider& provider)
{
    const double rate = wholeShare * provider.noPuzzlesFinishedWeekly() / provider.noPuzzlesPlayedWeekly();
    // Without plays the quotient is not finite. Otherwise 3 finished out of 8 played is 37.5 and
    // rounds to 38.
    return std::isfinite(rate) ? clampedInteger(roundHalfUp(rate), 0, wholeShare) : unknownCompletion;
}

Groups byCompletion(ProviderList providers, SortDirection direction)
{
    for (const auto& provider : providers)
        provider->setCompletionRate(completionOf(*provider));
    return byValue(std::move(providers), direction, &Provider::completionRate, [](double rate) {
        constexpr double bandWidth = 10;
        // A rate of 38 gives entry 3 and a full 100 gives entry 10, while the unknown rate of 110
        // has entry 11 to itself.
        return TextHandler::text("completions", static_cast<int>(rate / bandWidth));
    });
}

double meanRating(const Provider& provider)
{
    // averageRating() serves as the sum of the ratings here: 43 over 10 ratings is a mean of 4.3.
    // Without ratings the mean is 0, which counts as unrated.
    return provider.noRatings() >= 1 ? sortable(provider.averageRating() / provider.noRatings()) : 0;
}

Groups byRating(ProviderList providers, SortDirection direction, NameOrder& names)
{
    const auto ratingClass = [](const Provider& provider) { return starsOf(meanRating(provider)); };
    sortBy(providers, [&](const Provider& provider) {
        const int stars = ratingClass(provider);
        // The direction is already in the star rank, so the sort itself ascends. Means of 4.4 and
        // 3.6 are both four stars, and 4.4 comes first in either direction. Name and id settle
        // equal means.
        return std::tuple(ratingRank(stars, direction),
                          stars > 0 ? meanRank(provider.averageRating(), provider.noRatings()) : 0,
                          names.keyOf(provider.denotation()), provider.id());
    });
    return groupBy(std::move(providers), ratingClass, ratingLabel);
}

Groups byAlphabet(ProviderList providers, SortDirection direction)
{
    // Here "DESC" runs from A to Z.
    return byValue(
        std::move(providers), direction == SortDirection::DESC ? SortDirection::ASC : SortDirection::DESC,
        [](const Provider& provider) { return initialOf(provider.denotation()); }, std::identity());
}

Groups byLastPublication(ProviderList providers, SortDirection direction)
{
    return byValue(
        std::move(providers), direction,
        [](const Provider& provider) { return std::max(sortable(provider.lastPublication()), 0.0); },
        [](double stamp) {
            return stamp > 0 ? TextHandler::makeDateString(stamp) : TextHandler::text("nopublication");
        });
}

/// What makes a constructor one of the best; nothing under the orderings that know no merit.
std::function<double(const Provider&)> meritUnder(ProviderSorting sorting)
{
    switch (sorting) {
    case ProviderSorting::Popularity:
        return &Provider::popularityNormalized;
    case ProviderSorting::CompletionRate:
        return &Provider::completionRate;
    case ProviderSorting::Rating:
        return meanRating;
    default:
        return nullptr;
    }
}

void activateBest(ProviderList listed, double share, ProviderSorting sorting)
{
    const auto merit = meritUnder(sorting);
    if (!merit)
        return;
    // The extra one means that a list with any entries has at least one chosen: a tenth of 25
    // gives 2 + 1 = 3.
    const auto wanted = static_cast<std::ptrdiff_t>(static_cast<double>(listed.size()) * share) + 1;
    for (auto place = listed.begin(); place != listed.end(); ++place) {
        const bool isChosen = place - listed.begin() < wanted;
        if (isChosen) {
            // Each step moves the best of the remaining constructors to the present place, so
            // whatever lies behind the wanted places is the rest. The swaps affect only this
            // function's own copy of the list.
            std::iter_swap(place, std::ranges::max_element(place, listed.end(), std::less(),
                                                           [&](const auto& provider) { return merit(*provider); }));
        }
        (*place)->setIsActive(isChosen);
    }
}

} // namespace

Groups groupProviders(ProviderList providers, ProviderSorting sorting, SortDirection direction, NameOrder& names)
{
    switch (sorting) {
    case ProviderSorting::Popularity:
        return byPopularity(std::move(providers), direction);
    case ProviderSorting::CompletionRate:
        return byCompletion(std::move(providers), direction);
    case ProviderSorting::Rating:
        return byRating(std::move(providers), direction, names);
    case ProviderSorting::Alphabet:
        return byAlphabet(std::move(providers), direction);
    case ProviderSorting::LastPublication:
        return byLastPublication(std::move(providers), direction);
    }
    return {};
}

void applyPreset(ProviderList listed, ActivationPreset preset, ProviderSorting sorting)
{
    constexpr std::array bestShares{0.10, 0.25, 0.50, 0.75};
    constexpr double evenOdds = 0.5;

    // The preset's number is the index into the shares, so the presets up to Best75 have to keep
    // the order of that array.
    if (preset <= ActivationPreset::Best75) {
        activateBest(std::move(listed), bestShares.at(static_cast<std::size_t>(preset)), sorting);
        return;
    }
    for (const auto& provider : listed) {
        // Each constructor gets its own random draw. Presets other than Randomly and ActivateAll
        // switch everyone off.
        provider->setIsActive(preset == ActivationPreset::Randomly ? Random::next() >= evenOdds
                                                                   : preset == ActivationPreset::ActivateAll);
    }
}

} // namespace dozu
