#pragma once

#include "runtime/display/Container.h"

namespace rt {

struct ClipDefinition;
struct Placement;

/// A container with a timeline, made from the art library by `makeClip`.
///
/// Frames count from 1 and frame-script indices from 0. A clip plays and loops, on the stage or off it, unless it is
/// told to stop. Going to a frame runs that frame's script at once; a frame number is cut to the timeline's range,
/// and an unknown label throws Error.
class Clip : public Container {
public:
    /// An empty clip of one frame.
    Clip();
    explicit Clip(std::shared_ptr<const ClipDefinition> definition);

    /// The name of the library symbol; empty for a clip that was defined where it is placed.
    const std::string& className() const;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The last label at or before the current frame, or "".
    std::string_view currentLabel() const;
    /// The frame of that label; the later one when there are two.
    std::optional<int> frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(requireLabel(label)); }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(requireLabel(label)); }

    /// Runs `script` whenever the frame `index` + 1 is reached, while `owner` lasts. A frame has one script.
    void addFrameScript(int index, const Scope& owner, std::function<void()> script);
    void clearFrameScript(int index);

    /// A value that the art sets on this instance, or else its symbol's default. Throws Error when there is neither.
    const std::string& property(std::string_view propertyName) const;

protected:
    /// Called once the timeline has made this clip and given it its name, pose and properties.
    virtual void onPlaced() {}

    /// Also finds the named children that the current frame does not show.
    DisplayObjectPtr lookUp(std::string_view childName) const override;
    void catchUp() const override;
    void onAddedToStage() override;
    void onRemovedFromStage() override { isOnStage_ = false; }

private:
    friend class Engine;

    /// The state of one placement of the definition.
    struct Slot {
        DisplayObjectPtr object;
        bool isShown = false;
        /// The code has taken the object out of this clip, and the timeline no longer touches it.
        bool isTaken = false;
    };
    struct FrameScript {
        Scope::Watch owner;
        std::function<void()> run;
    };

    void advance();
    void showFrame(int frame);
    void runFrameScript();
    int requireLabel(std::string_view label) const;
    DisplayObjectPtr instantiate(const Placement& placement) const;

    std::shared_ptr<const ClipDefinition> definition_;
    std::shared_ptr<const std::map<std::string, std::string, std::less<>>> properties_;
    std::vector<Slot> slots_;
    std::map<int, FrameScript> scripts_;
    int frame_ = 1;
    /// Kept by the stage's hooks, which is cheaper than asking the parents each frame.
    bool isOnStage_ = false;
    int frameOfRunningScript_ = 0;
    bool playing_ = true;
};

using ClipPtr = std::shared_ptr<Clip>;

/// A new instance of that library symbol. Throws Error when there is none.
ClipPtr makeClip(std::string_view symbol);

} // namespace rt
