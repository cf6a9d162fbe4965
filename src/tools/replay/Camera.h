#pragma once

#include "runtime/display/Container.h"
#include "runtime/render/Renderer.h"

namespace tools {

/// Takes pictures of the engine's stage, with a level designer's marks over it. It must go before the engine.
class Camera {
public:
    struct Options {
        double scale = 1;
        bool showsPhysics = false;
        bool showsPath = false;
    };

    explicit Camera(const Options& options) : options_(options) {}

    /// Call it for every frame, so that it knows the hero's path.
    void follow(int frame, bool hasInput);

    void shoot(const std::filesystem::path& png);
    /// The stage as it is now, to be drawn later.
    rt::DisplayObjectPtr snapshot() const;

private:
    struct Footprint {
        int frame;
        rt::Point position;
        bool hasInput;
    };

    rt::ContainerPtr addMarksToStage() const;
    void drawPath(rt::Container& marks) const;

    Options options_;
    std::vector<Footprint> path_;
    std::optional<rt::Renderer> renderer_;
};

/// A short white text on a dark plate, with its top left corner at the origin.
rt::DisplayObjectPtr makeTag(const std::string& text, double size);

} // namespace tools
