/*
 * Lets callbacks end scopes, add handlers, fail or drop the object they belong to while they are
 * being called, and checks by strings, counters and weak pointers what ran and what is left.
 */
#include "runtime/tween/Tweens.h"
#include "support/EngineTest.h"

namespace tests {
namespace {

using namespace rt::literals;
using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, HandlerListMayChangeWhileItIsWalked) {
    rt::Scope first, second, third;
    std::string calls;
    // In the first step 1 silences 2 before its turn, 3 still runs, and n, connected during the
    // walk, waits for the second step, which adds 3 and n.
    engine.tick.connect(first, [&] {
        calls += "1";
        first.end();
        second.end();
        engine.tick.connect(third, [&] { calls += "n"; });
    });
    engine.tick.connect(second, [&] { calls += "2"; });
    engine.tick.connect(third, [&] { calls += "3"; });
    step(2);
    EXPECT_EQ(calls, "133n");
}

TEST_F(LifetimeTest, SameMethodIsConnectedOnce) {
    struct Counter {
        int calls = 0;
        void count() { ++calls; }
    } counter;
    rt::Scope scope;
    engine.tick.connect(scope, &counter, &Counter::count);
    engine.tick.connect(scope, &counter, &Counter::count);
    step();
    engine.tick.disconnect(scope);
    step();
    // Either a second connection or a disconnect without effect would make this more than 1.
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(LifetimeTest, FailingHandlerIsCountedAndOthersStillRun) {
    rt::Scope scope;
    bool ran = false;
    engine.tick.connect(scope, [&] { stage.clip("nothing"); });
    engine.tick.connect(scope, [&] { ran = true; });
    step();
    expectedFailures = 1;
    EXPECT_TRUE(ran);
    EXPECT_TRUE(host.traceLog.contains("no clip 'nothing'"));
}

TEST_F(LifetimeTest, CallbackMayDestroyItsOwnObject) {
    using Arm = std::function<void(rt::Clip&, std::function<void()>)>;
    const Arm ways[] = {
        [](rt::Clip& clip, auto run) { clip.on(rt::Mouse::down).connect(clip.scope(), run); },
        [](rt::Clip& clip, auto run) { clip.addFrameScript(1, clip.scope(), run); },
        [](rt::Clip& clip, auto run) { rt::tween(clip, {.x = 5}, {.time = 1_frames}).then(clip.scope(), run); },
        [](rt::Clip& clip, auto run) { rt::engine().tick.connect(clip.scope(), run); },
    };
    for (const Arm& arm : ways) {
        auto owned = clipFrom("<clip frames='3'><area radius='50'/></clip>");
        const std::weak_ptr<rt::Clip> watched = owned;
        stage.addChild(owned);
        // Once the stage and the test have let go, whatever makes the call must keep the clip
        // alive until the callback returns, as setX still uses it. A plain pointer is captured so
        // that the callback holds no share itself.
        arm(*owned, [&owned, self = owned.get()] {
            self->removeFromParent();
            owned.reset();
            self->setX(1);
        });
        // The click sets off the first way, the step the other three.
        click({10, 10});
        step();
        EXPECT_TRUE(watched.expired());
    }
}

} // namespace
} // namespace tests
