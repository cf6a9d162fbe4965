#pragma once

#include "game/general/Zorvo.h"
#include "runtime/display/Clip.h"

namespace game {

/// The two speed buttons of the in-level panel, and the keys 1 and 2, which work until the level stops.
class PanelSpeed : public rt::Container {
public:
    explicit PanelSpeed(const std::shared_ptr<Zorvo>& zorvo);

private:
    void choose(Zorvo::Speed speed);

    rt::ClipPtr speedMc_;
    std::weak_ptr<Zorvo> zorvo_;
    rt::Scope listeners_;
};

} // namespace game
