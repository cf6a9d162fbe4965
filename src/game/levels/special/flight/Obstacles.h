#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// The meteors, comets and satellites of the flight. Each is in the level only while the rocket is near it.
/// They are known by the names of their clips: "meteorMc", "cometMc" or "sputnikMc" and anything else.
class Obstacles {
public:
    /// Takes their clips out of the level.
    explicit Obstacles(GameLevel& level);

    void follow(double rocketY);
    /// Lets the comet of that detector fall.
    void release(const Body& detector);

private:
    enum class Kind { meteor, comet, satellite };

    struct Record {
        Kind kind;
        /// Where the layout put it.
        double y;
        rt::DisplayObjectPtr mc;
        Body body;
        Body detector;
        /// Its sound has been played.
        bool playSound = false;
    };

    static std::optional<Kind> kindNamed(std::string_view name);
    void approach(Record& obstacle);
    void show(const Record& obstacle);

    GameLevel& level_;
    /// In the layout's order.
    std::vector<Record> arrObject;
};

} // namespace game
