/*
 * Checks that NameOrder hands out comparable keys that keep their order while later names squeeze
 * in between, ignoring case.
 */
#include "games/dozudazodUruzez/store/NameOrder.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(NameOrder, EarlierKeysStayInOrderHoweverManyNamesCrowdBetweenThem)
{
    NameOrder names;
    std::vector<NameOrder::Key> keys{names.keyOf("Zoe"), names.keyOf("")};
    for (int number = 1000; number < 1200; ++number)
        keys.insert(keys.end() - 1, names.keyOf(QString("Émile %1").arg(3000 - number)));
    keys.insert(keys.end() - 1, names.keyOf("ada"));
    for (int number = 1000; number < 1200; ++number)
        keys.insert(keys.begin() + 1, names.keyOf(QString("Fay %1").arg(number)));

    // Finding no neighbours with left <= right means the keys strictly fall: Zoe, Fay 1199 to
    // 1000, Émile 2000 to 1801, ada, the empty name.
    EXPECT_EQ(std::ranges::adjacent_find(keys, std::less_equal()), keys.end());
    EXPECT_TRUE(names.keyOf("ADA") == names.keyOf("ada"));
}

} // namespace
} // namespace dozu
