#pragma once

#include "games/dozudazodUruzez/store/GroupedList.h"

namespace dozu {

template <typename R>
struct Group {
    QString label;
    double id = 0;
    std::vector<std::shared_ptr<R>> records;
};

/// A number fit for comparing: not-a-number counts as the lowest.
inline double sortable(double number)
{
    return std::isnan(number) ? -std::numeric_limits<double>::infinity() : number;
}

namespace grouping {

/// The records with their keys, sorted by the keys, each key worked out once.
template <typename R, typename KeyOf>
auto keyedSorted(std::vector<std::shared_ptr<R>>& records, KeyOf keyOf, SortDirection direction)
{
    using Keyed = std::pair<std::invoke_result_t<KeyOf, const R&>, std::shared_ptr<R>>;
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    for (std::shared_ptr<R>& record : records) {
        auto key = keyOf(*record);
        keyed.emplace_back(std::move(key), std::move(record));
    }
    std::ranges::sort(keyed, std::less(), &Keyed::first);
    if (direction == SortDirection::DESC)
        std::ranges::reverse(keyed);
    return keyed;
}

/// One group for each label, in the order of their first entries; `classOf` and `recordOf` read an entry.
template <typename R, typename Entries, typename ClassOf, typename RecordOf, typename LabelOf>
std::vector<Group<R>> runsOf(Entries& entries, ClassOf classOf, RecordOf recordOf, LabelOf labelOf, int firstId)
{
    std::vector<Group<R>> groups;
    QHash<QString, std::size_t> placeOfLabel;
    std::optional<std::decay_t<std::invoke_result_t<ClassOf, const typename Entries::value_type&>>> presentClass;
    std::size_t place = 0;
    double id = firstId;
    for (auto& entry : entries) {
        if (auto itsClass = std::invoke(classOf, std::as_const(entry)); itsClass != presentClass) {
            const QString label = labelOf(itsClass);
            place = placeOfLabel.value(label, groups.size());
            if (place == groups.size()) {
                placeOfLabel.insert(label, place);
                groups.push_back({label, id, {}});
            }
            presentClass = std::move(itsClass);
        }
        groups[place].records.push_back(recordOf(entry));
        ++id;
    }
    return groups;
}

} // namespace grouping

/// Sorts by a key that is worked out once for each record.
template <typename R, typename KeyOf>
void sortBy(std::vector<std::shared_ptr<R>>& records, KeyOf keyOf, SortDirection direction = SortDirection::ASC)
{
    if (records.size() < 2)
        return;
    auto keyed = grouping::keyedSorted(records, keyOf, direction);
    std::ranges::transform(keyed, records.begin(), [](auto& entry) { return std::move(entry.second); });
}

/// One group for each label, in the order of their first records. A group's id is the position of that record,
/// counted from `firstId`. Records of one class have one label.
template <typename R, typename ClassOf, typename LabelOf>
std::vector<Group<R>> groupBy(std::vector<std::shared_ptr<R>> records, ClassOf classOf, LabelOf labelOf,
                              int firstId = 1)
{
    return grouping::runsOf<R>(
        records, [&](const std::shared_ptr<R>& record) { return std::invoke(classOf, *record); },
        [](std::shared_ptr<R>& record) { return std::move(record); }, labelOf, firstId);
}

/// `sortBy` and then `groupBy` by a class that the key holds; within each group the records keep the order of their
/// keys. Each record is read once: beyond a few thousand, records no longer stay in the processor's cache, and a
/// second reading of each costs about as much as the whole sort.
template <typename R, typename KeyOf, typename ClassOfKey, typename LabelOf>
std::vector<Group<R>> sortedGroups(std::vector<std::shared_ptr<R>> records, KeyOf keyOf, SortDirection direction,
                                   ClassOfKey classOfKey, LabelOf labelOf, int firstId = 1)
{
    auto keyed = grouping::keyedSorted(records, keyOf, direction);
    return grouping::runsOf<R>(
        keyed, [&](const auto& entry) { return classOfKey(entry.first); },
        [](auto& entry) { return std::move(entry.second); }, labelOf, firstId);
}

/// The records that `isTaken` picks.
template <typename R, typename Predicate>
std::vector<std::shared_ptr<R>> those(const std::vector<std::shared_ptr<R>>& records, Predicate isTaken)
{
    std::vector<std::shared_ptr<R>> taken;
    std::ranges::copy_if(records, std::back_inserter(taken),
                         [&](const std::shared_ptr<R>& record) { return std::invoke(isTaken, *record); });
    return taken;
}

template <typename R, typename KeyOf>
void sortEachBy(std::vector<Group<R>>& groups, KeyOf keyOf, SortDirection direction = SortDirection::ASC)
{
    for (Group<R>& group : groups)
        sortBy(group.records, keyOf, direction);
}

/// The whole stars of a mean rating, 1 to 5; 0 stands for "not rated".
int starsOf(double meanRating);
QString ratingLabel(int stars);
/// Sorts ascending: unrated before five stars and downwards, or from one star upwards with unrated last.
int ratingRank(int stars, SortDirection direction);
/// Sorts ascending from the best mean rating down, in steps of a tenth.
double meanRank(double ratingSum, double noRatings);

/// The first character in upper case.
QString initialOf(const QString& name);

} // namespace dozu
