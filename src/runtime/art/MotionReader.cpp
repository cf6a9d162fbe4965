/*
 * Fills a placement from an element's attributes and from its key, sway and glow children. The
 * order matters: the frame range and pose come first, then the size, which scales by the content's
 * bounds, and last the children, because a key track starts from the finished pose. The content
 * must therefore be in the placement beforehand. Children must have no attribute left over, while
 * those left on the element itself are for the caller to deal with.
 */
#include "runtime/art/MotionReader.h"

#include "runtime/art/ArtError.h"

namespace rt {
namespace {

using PoseValues = std::vector<std::pair<double Pose::*, double>>;

// Returns only the properties that are given, so the others stay untouched. "scale" fills in
// whichever axis has no value of its own: scale 2 with scaleY 3 gives 2 and 3.
PoseValues takePoseValues(Element& element) {
    constexpr std::pair<const char*, double Pose::*> properties[] = {
        {"x", &Pose::x},           {"y", &Pose::y},         {"rotation", &Pose::rotation},    {"scaleX", &Pose::scaleX},
        {"scaleY", &Pose::scaleY}, {"alpha", &Pose::alpha}, {"brightness", &Pose::brightness}};
    if (const auto scale = element.take("scale")) element.attributes.insert({{"scaleX", *scale}, {"scaleY", *scale}});
    PoseValues values;
    for (const auto& [name, property] : properties) {
        if (const auto value = element.takeNumber(name)) values.emplace_back(property, *value);
    }
    return values;
}

void readSize(Element& element, Placement& placement) {
    const auto width = element.takeNumber("width");
    const auto height = element.takeNumber("height");
    if (!width && !height) return;
    const Rect bounds = placement.contentBounds();
    if (bounds.isEmpty()) throw Error("this has no size to scale");
    // Multiplying keeps a scale or mirroring already in the pose: content 50 wide with width 100
    // and scaleX -1 ends at -2. An axis without a size keeps its scale.
    if (width) placement.pose.scaleX *= *width / bounds.width;
    if (height) placement.pose.scaleY *= *height / bounds.height;
}

/// A key may stand past the end: one frame past it makes a seamless loop, and more cuts a glide short.
void readKey(Element& key, Placement& placement) {
    const int frame = frameOn(key.requireNumber("frame"), mostFrames);
    const Ease ease = Ease::parse(key.take("ease").value_or("linear"));
    for (const auto& [property, value] : takePoseValues(key)) {
        auto track = std::ranges::find(placement.tracks, property, &KeyTrack::property);
        // A property's first key also creates a starting key from the pose. With x 0 from frame 1,
        // a key of 100 at frame 11 glides from 0 to 100.
        if (track == placement.tracks.end()) {
            track = placement.tracks.insert(track, {property, {{placement.from, placement.pose.*property, linear}}});
        }
        auto& keys = track->keys;
        // A first key at or before the starting frame replaces that starting key.
        if (frame <= keys.back().frame && keys.size() == 1) keys.clear();
        if (!keys.empty() && frame < keys.back().frame)
            throw Error("the keys of a property must be in the order of their frames");
        keys.push_back({frame, value, ease});
    }
}

void readSway(Element& sway, int frames, Placement& placement) {
    // Cycles are counted over the whole clip, not the frames shown: one cycle in 60 frames turns 6
    // degrees per frame. The phase is a share of a turn, so 0.25 is 90 degrees.
    const double radiansPerFrame = toRadians(360 * sway.takeNumber("cycles").value_or(1) / frames);
    const double phase = toRadians(360 * sway.takeNumber("phase").value_or(0));
    const double hold = sway.takeNumber("hold").value_or(1);
    if (hold < 1) throw Error("a sway holds each pose for a frame at least");
    if (hold > frames) throw Error(fmt::format("a sway holds each pose for at most the {} frames of its clip", frames));
    for (const auto& [property, amount] : takePoseValues(sway))
        placement.sways.push_back({property, amount, radiansPerFrame, phase, static_cast<int>(hold)});
}

GlowFilter readGlow(Element& glow) {
    Color color = Color::parse(glow.take("color").value_or("#fff"));
    // Replaces any alpha that came with the color.
    color.alpha = glow.takeNumber("alpha").value_or(1);
    const double blur = glow.takeNumber("blur").value_or(6);
    return {color, blur, blur, glow.takeNumber("strength").value_or(3), 2};
}

} // namespace

int frameOn(double number, int last) {
    if (!(number >= 1 && number <= last)) throw Error(fmt::format("the clip has no frame {}", number));
    return static_cast<int>(number);
}

bool describesPlacement(const Element& element) {
    return element.tag == "key" || element.tag == "sway" || element.tag == "glow";
}

void readMotion(Element& element, int frames, Placement& placement) {
    placement.from = frameOn(element.takeNumber("from").value_or(1), frames);
    placement.until = frameOn(element.takeNumber("until").value_or(frames), frames);
    if (placement.from > placement.until) throw Error("this is shown on no frame of its clip");
    // Kept apart from the pose, which size and keys work on.
    placement.insertion = element.insertion;
    placement.staysUpright = element.takeFlag("upright");
    for (const auto& [property, value] : takePoseValues(element)) placement.pose.*property = value;
    readSize(element, placement);

    for (Element& child : element.children) {
        blaming(child, [&] {
            if (!describesPlacement(child)) throw Error(fmt::format("<{}> cannot hold <{}>", element.tag, child.tag));
            if (child.tag == "key") readKey(child, placement);
            if (child.tag == "sway") readSway(child, frames, placement);
            if (child.tag == "glow") placement.filters.emplace_back(readGlow(child));
            child.finish();
        });
    }
    if (frames == 1 && placement.isAnimated())
        throw Error("keys and sways need a parent clip with more than one frame");
}

} // namespace rt
