#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextFormat.h"
#include "runtime/tween/Ease.h"

#include <map>
#include <set>
#include <variant>

namespace rt {

struct ClipDefinition;

using Properties = std::map<std::string, std::string, std::less<>>;

/// `inner` as it stands in the parent of `outer`, which may be mirrored but not stretched unevenly.
Pose compose(const Pose& outer, const Pose& inner);

/// The keys of one property, by rising frame; the first is its starting value.
struct KeyTrack {
    struct Key {
        int frame;
        double value;
        Ease ease;
    };

    double Pose::*property;
    std::vector<Key> keys;

    double valueAt(int frame) const;
};

/// A sine wave on one property.
struct Sway {
    double Pose::*property;
    double amount;
    double radiansPerFrame;
    double phase;
    /// So many frames share each value.
    int hold;
};

struct TextDefinition {
    double width;
    double height;
    TextFormat format;
    std::string text;
    bool wordWrap;
};

/// What a symbol gives all its instances, and a placement one.
struct Traits {
    bool ignoresMouse = false;
    bool isButton = false;
    std::optional<Crop> crop;

    void applyTo(DisplayObject& object) const;
};

/// One child on a clip's timeline.
struct Placement {
    std::variant<std::shared_ptr<const Artwork>, std::shared_ptr<const ClipDefinition>, TextDefinition> content;
    std::string name;
    int from = 1;
    int until = 1;
    int startFrame = 1;
    Pose pose;
    std::vector<KeyTrack> tracks;
    std::vector<Sway> sways;
    /// Where the group that holds it was inserted.
    std::optional<Pose> insertion;
    bool staysUpright = false;
    Traits traits;
    std::optional<Color> ink;
    std::vector<Filter> filters;
    Properties properties;
    /// The key of its text in the language files, if it has one.
    std::string textKey;

    bool isShownOn(int frame) const { return frame >= from && frame <= until; }
    bool isAnimated() const { return !tracks.empty() || !sways.empty(); }
    Pose poseAt(int frame) const;
    /// The declared bounds of what is placed, on its first frame and in its own coordinates.
    Rect contentBounds() const;
};

/// A clip as the art describes it. Its instances share it.
struct ClipDefinition {
    struct Label {
        int frame;
        std::string name;
    };

    std::string className;
    int frames = 1;
    /// How many clips deep its instances go, their own included.
    int depth = 1;
    /// By rising frame.
    std::vector<Label> labels;
    std::set<int> stops;
    /// The frames after which another than the next one comes.
    std::map<int, int> jumps;
    std::vector<Placement> placements;
    Properties defaults;
    Traits traits;

    std::optional<int> frameOfLabel(std::string_view label) const;

    /// Whether the timeline shows on `frame` just what it shows on the frame before, so that stepping on to it
    /// changes nothing.
    bool repeatsPrevious(int frame) const {
        return frame >= 0 && frame < std::ssize(repeatedFrames_) && repeatedFrames_[frame];
    }
    /// Whether stepping on to `frame` from the one before shows and hides nothing, and moves at most what is shown:
    /// nameless pictures and clips, which code cannot hold but through their parent.
    bool onlyMovesTheNamelessOn(int frame) const {
        return frame >= 0 && frame < std::ssize(namelessMoves_) && namelessMoves_[frame];
    }
    /// To be called once the placements are complete.
    void findQuietFrames();

private:
    /// By frame number; the first frame is neither.
    std::vector<bool> repeatedFrames_;
    std::vector<bool> namelessMoves_;
};

} // namespace rt
