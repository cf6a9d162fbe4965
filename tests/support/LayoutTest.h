#pragma once

#include "game/levels/special/Script.h"
#include "support/GameTest.h"

namespace tests {

/// A test on a small layout of its own. The room that it plays in has a floor at y 400 and a ceiling at y 100.
class LayoutTest : public GameTest {
protected:
    static constexpr double floorY = 400;
    static constexpr double ceilingY = 100;

    /// Plays `children` in the room, with the hero on the floor at x 60 unless they place him.
    void play(const std::string& children, const ScriptInit& init = {}, int number = 1) {
        startLayout(R"(<clip>
            <zBox name="floor" x="320" y="420" width="900" height="40" friction="1"/>
            <zBox name="ceiling" x="320" y="80" width="900" height="40" friction="1"/>
            <zZorvo x="60" y="374"/>)" +
                        children + "</clip>",
                    number, init);
    }

    /// A box of 40 pixels that rests on the floor.
    static std::string crate(std::string_view name, double x, std::string_view more = "") {
        return fmt::format(R"(<zBox name="{}" x="{}" y="380" width="40" height="40" type="dynamic" density="1" {}/>)",
                           name, x, more);
    }

    game::BasicSpecialLevel& script() const { return *level().specialLevel; }
    game::Zorvo& hero() const { return *level().zorvo; }
    game::Body body(std::string_view name) const { return level().getBodyByName(name); }
    rt::Point heroAt() const { return hero().body->pixelPosition(); }
    bool hasEnded() const { return level().outcome() != game::Outcome::running; }

    /// Steps until the condition holds, and tells how many frames that took.
    int framesUntil(const std::function<bool()>& condition) {
        const int start = engine.frame();
        EXPECT_TRUE(stepUntil(condition)) << "it never came to that";
        return engine.frame() - start;
    }

    void pressAt(rt::Point position) {
        input.mouseMove(position);
        input.mouseDown();
    }
};

} // namespace tests
