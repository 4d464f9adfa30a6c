/*
 * Checks what handlers and tasks may do to the events code while it runs them: add, drop or
 * destroy handlers, their dispatcher or further tasks. Handlers and tasks append to a string, so
 * one comparison shows both which ran and in what order.
 */
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Lifetime.h"

#include <gtest/gtest.h>

namespace dozu {
namespace {

TEST(Events, RunByPriorityOverASnapshot)
{
    EventDispatcher dispatcher;
    std::string order;
    Subscription removed;
    Subscriptions held;
    held += dispatcher.listen("go", [&] {
        // The first round runs p, a, b: x is dropped before its turn, and n joins too late. The
        // second round runs p, a, b and that n, while the n added meanwhile waits again.
        order += 'a';
        removed.reset();
        held += dispatcher.listen("go", [&] { order += 'n'; });
    });
    removed = dispatcher.listen("go", [&] { order += 'x'; });
    held += dispatcher.listen("go", [&] { order += 'b'; });
    held += dispatcher.listen(
        "go", [&] { order += 'p'; }, 1);
    held += dispatcher.listen("other", [&] { order += 'o'; });

    dispatcher.dispatchEvent("go");
    EXPECT_EQ(order, "pab");
    dispatcher.dispatchEvent("go");
    EXPECT_EQ(order, "pabpabn");
}

TEST(Events, HandlerMayDisposeItsDispatcherAndItself)
{
    auto dispatcher = std::make_shared<EventDispatcher>();
    const std::weak_ptr<EventDispatcher> observer = dispatcher;
    std::string heard;
    Subscription first;
    // At 40 characters the text lies on the heap, so reading it after both resets shows that the
    // running handler's captures are still alive.
    first = dispatcher->listen("go", [&, text = std::string(40, 'x')] {
        dispatcher.reset();
        first.reset();
        heard = text;
    });
    const Subscription second = dispatcher->listen("go", [&] { heard += observer.expired() ? "gone" : "alive"; });

    dispatcher->dispatchEvent("go");
    EXPECT_EQ(heard, std::string(40, 'x') + "alive");
    EXPECT_TRUE(observer.expired());
}

TEST(Events, PostedTasksRunLaterUnlessCalledOff)
{
    std::string order;
    Subscriptions held;
    held += EventLoop::post([&] {
        order += 'a';
        held += EventLoop::post([&] { order += 'b'; });
    });
    EventLoop::post([&] { order += 'x'; }).reset();
    EXPECT_EQ(order, "");
    // Settling also runs b, which is posted only while a runs.
    ASSERT_TRUE(EventLoop::settle());
    EXPECT_EQ(order, "ab");

    // While a Work object exists, the loop does not count as settled, so the wait runs out.
    const EventLoop::Work unfinished;
    EXPECT_FALSE(EventLoop::settle(std::chrono::milliseconds(1)));
}

TEST(Events, ClassWideStateStartsAfreshAfterShutdown)
{
    static ClassWide<std::vector<int>> state;
    state->push_back(1);
    EXPECT_EQ(state->size(), 1U);
    shutDownClassWideState();
    EXPECT_TRUE(state->empty());
}

} // namespace
} // namespace dozu
