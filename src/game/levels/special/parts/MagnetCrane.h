#pragma once

#include "game/levels/BasicSpecialLevel.h"

namespace game {

/// A crane with three stops, whose magnet lifts the heavy box.
///
/// While the box is pulled its picture leads and its body follows; on the magnet the body is static.
/// It must live as long as its script, which calls `init` once and `update` in every frame.
class MagnetCrane {
public:
    explicit MagnetCrane(BasicSpecialLevel& owner);

    void init();
    void update();

private:
    void move(int stops, double volume);
    void toggle();
    void switchOn();
    void switchOff();
    void pull();
    void hold();
    void stopPull();

    BasicSpecialLevel& script;
    const rt::ClipPtr fullMagnetoMc;
    const rt::ClipPtr lever;
    const rt::ClipPtr magnet;
    const rt::ClipPtr indicator;
    const rt::ClipPtr boxMc;
    const Body boxBody;
    const Body magnetBody;

    /// The stop, counted from 1 at the left.
    int posMagneto = 3;
    /// The magnet is on.
    bool flagLever = false;
    bool boxIsMagneted = false;
    /// The box has been seen downstairs with the magnet on, and its pull was stopped.
    bool switchObject = false;
};

} // namespace game
