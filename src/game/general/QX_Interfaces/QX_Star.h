#pragma once

#include "game/levels/Device.h"
#include "runtime/display/Clip.h"

namespace game {

/// A star, which a press collects: a copy of it then flies to its slot in the level's panel.
class QX_Star : public Device {
public:
    QX_Star(GameLevel& level, rt::ClipPtr clip);

    /// The placed clip; after the collection, the flying copy.
    rt::ClipPtr mc;
    bool isCollected = false;
    /// Where the flight starts. The script's star hook may change it.
    double posX;
    double posY;

    void disableMc() { takeMouse(false); }
    void enableMc() { takeMouse(true); }
    void unvisibleMc() { mc->visible = false; }
    void visibleMc() { mc->visible = true; }

    /// Leaves the press to the script, and makes the star easier to hit.
    void starForLevelRocketFly();
    /// Collects the star without the flight, and leaves its clip to the caller.
    void setStarOnScrollLevel();

private:
    void takeMouse(bool takes);
    void setHitDisc(double radius);
    void collect();
    void count();
    void launchCopy(double rotation);
    void dropTrailPiece();
    void flyToSlot();
    void settle();
    void removeListeners() override;

    /// The level's star count with this star.
    int number_ = 0;
    rt::DisplayObjectPtr hitDisc_;
    const rt::ContainerPtr trail_ = std::make_shared<rt::Container>();
    rt::Scope press_;
    rt::Scope trailing_;
};

} // namespace game
