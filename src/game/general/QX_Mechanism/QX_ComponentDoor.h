#pragma once

#include "game/levels/Device.h"
#include "game/physics/PhysicsBodyExtension.h"
#include "runtime/display/Clip.h"

namespace game {

/// A door of segments that slide together to open. Its body turns solid or open at once; only the picture takes time.
class QX_ComponentDoor : public Device {
public:
    /// `mc` may be null.
    QX_ComponentDoor(GameLevel& level, rt::ClipPtr mc, std::string bodyName, int partCount, bool isClosed);

    bool isClosed() const { return isClosed_; }
    bool isOpenDoor() const { return !isClosed_; }

    void finishLoading() override;
    /// Opens a closed door and closes an open one.
    void specialFunction() override;

private:
    bool getBodyFunc() const { return static_cast<bool>(body); }
    void setBodyFunc();
    void initAfterParsing();
    double segmentY(int index) const;

    rt::ClipPtr mc;
    Body body;
    std::string bodyName_;
    int partCount;
    bool isClosed_;
    std::vector<rt::ClipPtr> segments_;
};

} // namespace game
