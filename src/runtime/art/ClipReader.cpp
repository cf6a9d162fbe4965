/*
 * Turns XML art files into clip definitions that instances share. Adding a file indexes its clips,
 * groups and ground styles by name; symbol() reads a clip when it is asked for, and with it the
 * symbols that it places. readClip() sorts the children into timeline marks, default properties,
 * grounds and placements, and then works on the complete list. The names being read and the depth
 * counter bound the recursion, and both are undone when a read ends, even by an exception.
 */
#include "runtime/art/ClipReader.h"

#include "runtime/art/ArtError.h"
#include "runtime/art/GroundReader.h"
#include "runtime/art/MotionReader.h"
#include "runtime/art/Sheets.h"
#include "runtime/art/StillPictures.h"
#include "runtime/art/Texts.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Shape.h"
#include "runtime/render/Picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace rt {
namespace {

using DefinitionPtr = std::shared_ptr<const ClipDefinition>;

/// Clips in clips, counting those of the symbols that they place.
constexpr int deepestClips = 40;

Error tooDeep() {
    return Error(fmt::format("clips are nested more than {} deep", deepestClips));
}

bool isTimelineMark(const Element& element) {
    return element.tag == "label" || element.tag == "stop" || element.tag == "goto";
}

double frameNamed(const std::string& numberOrLabel, const ClipDefinition& clip) {
    // A label is tried before a number, so one that is called 5 wins over frame 5. Any other text
    // must start with a digit; an empty one or a mistyped label gives the error.
    if (const auto labelled = clip.frameOfLabel(numberOrLabel)) return *labelled;
    if (!std::isdigit(static_cast<unsigned char>(numberOrLabel[0])))
        throw Error("there is no label '" + numberOrLabel + "'");
    return parseNumber(numberOrLabel);
}

void readTimelineMark(Element& mark, ClipDefinition& clip) {
    const int frame = frameOn(mark.requireNumber("frame"), clip.frames);
    if (mark.tag == "stop") clip.stops.insert(frame);
    if (mark.tag == "goto") clip.jumps[frame] = frameOn(frameNamed(mark.require("to"), clip), clip.frames);
    if (mark.tag == "label") {
        // The label goes behind those on the same or an earlier frame, which keeps the list in
        // rising order.
        clip.labels.insert(std::ranges::upper_bound(clip.labels, frame, {}, &ClipDefinition::Label::frame),
                           {frame, mark.require("name")});
    }
    mark.finish();
}

Traits readTraits(Element& element) {
    const std::string mouse = element.take("mouse").value_or("on");
    if (mouse != "on" && mouse != "off") throw Error("'mouse' is on or off");
    Traits traits{mouse == "off", element.takeFlag("button"), {}};
    if (const auto crop = element.take("crop")) {
        const auto numbers = parseNumbers(*crop);
        if (numbers.size() != 4 && numbers.size() != 5)
            throw Error("'crop' is x, y, width, height and perhaps a radius");
        traits.crop = Crop{{numbers[0], numbers[1], numbers[2], numbers[3]}, numbers.size() == 5 ? numbers[4] : 0};
    }
    return traits;
}

TextDefinition readText(Element& element) {
    const TextFormat format{.size = element.takeNumber("size").value_or(12),
                            .color = Color::parse(element.take("color").value_or("#fff")),
                            .bold = element.takeFlag("bold", true),
                            .align = parseTextAlign(element.take("align").value_or("left"))};
    checkedTextSize(format.size);
    return {element.requireNumber("width"), element.requireNumber("height"), format, element.text,
            element.takeFlag("multiline")};
}

// Takes up room but shows nothing, as its fill is fully transparent. Both forms are centred on the
// origin: a width of 40 and a height of 20 reach from -20, -10 to 20, 10.
std::shared_ptr<const Artwork> readArea(Element& element) {
    const Pen unseen{.fill = Color{.alpha = 0}};
    Shape shape;
    if (const auto radius = element.takeNumber("radius")) {
        shape.drawCircle({}, *radius, unseen);
    } else {
        const double width = element.requireNumber("width");
        const double height = element.requireNumber("height");
        shape.drawRect({-width / 2, -height / 2, width, height}, unseen);
    }
    return shape.artwork();
}

/// A clip of one frame round a piece of art, for the code to hold.
DefinitionPtr wrapInClip(std::shared_ptr<const Artwork> artwork) {
    auto clip = std::make_shared<ClipDefinition>();
    clip->placements.emplace_back().content = std::move(artwork);
    return clip;
}

} // namespace

void ClipReader::addFile(std::unique_ptr<XmlFile> added) {
    // The indexes keep pointers to the file, so files_ has to hold it for as long as they are
    // used.
    const XmlFile& file = *files_.emplace_back(std::move(added));
    for (const pugi::xml_node child : file.root().children()) {
        const XmlNode node{&file, child};
        const std::string_view tag = child.name();
        if (tag == "groundBodies") {
            groundBodies_ = child;
            continue;
        }
        NodeIndex* index = tag == "clip"          ? &symbols_
                           : tag == "group"       ? &groups_
                           : tag == "groundStyle" ? &groundStyles_
                                                  : nullptr;
        const std::string name = child.attribute("name").value();
        if (!index || name.empty()) node.fail("only a named clip, group or ground style can stand here");
        if (const auto [first, isNew] = index->emplace(name, node); !isNew) {
            node.fail(fmt::format("'{}' is defined already, at {}", name, first->second.locate()));
        }
    }
}

DefinitionPtr ClipReader::symbol(std::string_view name) {
    const auto source = symbols_.find(name);
    if (source == symbols_.end()) throw Error(fmt::format("there is no symbol '{}'", name));
    // The cache does not own its definitions: one that nothing uses any more is read afresh.
    if (auto known = definitions_[source->first].lock()) return known;
    // When A places B and B places A, the second request for A comes while the first is still
    // running. The depth limit would end that too, but without naming the symbol.
    if (beingRead_.contains(name)) throw Error(fmt::format("'{}' holds itself", name));

    const auto mark = beingRead_.emplace(name).first;
    // This pointer owns nothing. Its deleter takes the name out again however the function is
    // left, so a failed read does not look like a clip that holds itself later.
    const std::shared_ptr<void> unmark(nullptr, [&](void*) { beingRead_.erase(mark); });
    Element element = Element::expand(source->second, groups_);
    const auto clip = blaming(element, [&] {
        const auto read = readClip(element);
        read->className = element.require("name");
        read->traits = readTraits(element);
        element.finish();
        return read;
    });
    if (!element.children.empty()) element.children.front().fail("this belongs where the symbol is placed");
    definitions_[source->first] = clip;
    return clip;
}

std::shared_ptr<ClipDefinition> ClipReader::readClip(Element& element) {
    if (clipDepth_ == deepestClips) throw tooDeep();
    ++clipDepth_;
    const std::shared_ptr<void> leave(nullptr, [&](void*) { --clipDepth_; });
    auto clip = std::make_shared<ClipDefinition>();
    const double frames = element.takeNumber("frames").value_or(1);
    // Checked while still a double, since casting a number beyond the range of int is undefined.
    // The cast then drops a fraction, so 2.7 gives 2 frames.
    if (frames < 1) throw Error("a clip has at least one frame");
    if (frames > mostFrames) throw Error(fmt::format("a clip has at most {} frames", mostFrames));
    clip->frames = static_cast<int>(frames);

    // Labels come first, since a goto may name a later one.
    std::ranges::stable_partition(element.children, [](const Element& child) { return child.tag == "label"; });
    for (Element& child : element.children) {
        if (!describesPlacement(child)) blaming(child, [&] { readChild(child, *clip); });
    }
    // What describes a placement stays in the element, because readPlacement() passes it on to
    // readMotion(). For a symbol, anything left over is an error.
    std::erase_if(element.children, std::not_fn(describesPlacement));
    // A symbol that was read before is shared, and counts without being read again.
    for (const Placement& placement : clip->placements) {
        if (const auto* inner = std::get_if<DefinitionPtr>(&placement.content))
            clip->depth = std::max(clip->depth, (*inner)->depth + 1);
    }
    // The counter above limits the reading itself, and this the finished nesting. A clip that
    // places a known symbol of depth 40 gets depth 41 and is refused, though its own reading went
    // one level deep.
    if (clip->depth > deepestClips) throw tooDeep();
    mergeStillPictures(clip->placements);
    localise(*clip);
    clip->placements.shrink_to_fit();
    // Comes last, because localise() may change the number of frames and when each placement is
    // shown.
    clip->findQuietFrames();
    return clip;
}

void ClipReader::readChild(Element& child, ClipDefinition& clip) {
    if (isTimelineMark(child)) {
        readTimelineMark(child, clip);
    } else if (child.tag == "properties") {
        // merge() moves over just the names that are not there yet, so the first element to set a
        // property wins.
        clip.defaults.merge(child.attributes);
    } else if (child.tag == "ground") {
        readGroundInto(child, clip);
    } else {
        clip.placements.push_back(readPlacement(child, clip.frames));
    }
}

void ClipReader::readGroundInto(Element& element, ClipDefinition& clip) {
    const std::string styleName = element.require("style");
    const auto style = groundStyles_.find(styleName);
    if (style == groundStyles_.end()) throw Error(fmt::format("there is no ground style '{}'", styleName));
    Ground ground = readGround(element, Element::expand(style->second, groups_), groundBodies_, sheets_);

    for (Element& body : ground.bodies) blaming(body, [&] { readChild(body, clip); });
    // Added after the bodies, because each new placement may move the list and leave an earlier
    // reference dangling.
    Placement& picture = clip.placements.emplace_back();
    picture.content = std::move(ground.picture);
    picture.until = clip.frames;
    picture.insertion = element.insertion;
}

void ClipReader::readContent(Element& element, Placement& placement) {
    if (element.tag == "clip") {
        placement.content = readClip(element);
    } else if (element.tag == "text") {
        placement.content = readText(element);
    } else if (element.tag == "area") {
        placement.content = readArea(element);
    } else if (element.tag != "place") {
        // Any other tag is itself the name of a symbol. One whose name is a tag with a meaning of
        // its own needs "place" and its "clip" attribute.
        placement.content = symbol(element.tag);
    } else if (const auto picture = element.take("picture")) {
        placement.content = sheets_.picture(element.pictureName(*picture));
    } else {
        placement.content = symbol(element.require("clip"));
    }
}

Placement ClipReader::readPlacement(Element& element, int frames) {
    Placement placement;
    placement.name = element.take("name").value_or("");
    readContent(element, placement);
    // Holds for areas as well as pictures. From here on the content is a clip, so the start and
    // the properties below apply to it too.
    if (auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&placement.content);
        artwork && !placement.name.empty()) {
        placement.content = wrapInClip(*artwork);
    }
    readMotion(element, frames, placement);
    placement.traits = readTraits(element);
    if (const auto color = element.take("color"); color && !color->empty()) placement.ink = Color::parse(*color);
    if (const auto key = element.take("textKey")) {
        // The text itself is not needed yet. Asking now means that an Error from it is blamed on
        // this element, whose file and line are at hand.
        texts_.get(Texts::sourceLanguage, *key);
        placement.textKey = *key;
    }

    if (const auto* clip = std::get_if<DefinitionPtr>(&placement.content)) {
        if (const auto start = element.take("start")) {
            // A start past the end comes round again, as a repeat's "{i*3}" may.
            const int frames = (*clip)->frames;
            // In a clip of 4 frames, a start of 7 gives 7 + 4 - 1 = 10, which leaves 2, and so
            // frame 3. Adding the frames keeps a start of 0 from going negative; it gives frame 4.
            placement.startFrame =
                static_cast<int>(std::fmod(std::trunc(frameNamed(*start, **clip)) + frames - 1, frames)) + 1;
        }
        // Only names that the placed clip declares are taken as properties. Any other attribute is
        // still in the element when finish() is called.
        for (const auto& declared : (*clip)->defaults) {
            if (auto value = element.take(declared.first)) placement.properties[declared.first] = std::move(*value);
        }
    }
    element.finish();
    return placement;
}

// Gives the clip a frame for each language, labelled with its name. With three languages, a
// placement with a text key becomes three, one each on frames 1, 2 and 3, while one without a key
// stays single and spans them all.
void ClipReader::localise(ClipDefinition& clip) const {
    if (std::ranges::all_of(clip.placements, [](const Placement& each) { return each.textKey.empty(); })) return;
    if (clip.frames > 1) throw Error("a localised clip has no frames of its own: put the text into a clip inside it");

    const auto& languages = texts_.languages();
    clip.frames = static_cast<int>(languages.size());
    clip.stops.insert(1);
    for (int frame = 1; frame <= clip.frames; ++frame) clip.labels.push_back({frame, languages[frame - 1]});

    for (Placement& placement : std::exchange(clip.placements, {})) {
        placement.until = clip.frames;
        if (placement.textKey.empty()) {
            clip.placements.push_back(std::move(placement));
            continue;
        }
        for (int frame = 1; frame <= clip.frames; ++frame) {
            Placement& translated = clip.placements.emplace_back(placement);
            translated.from = translated.until = frame;
            // A text field carries the words in its own copy of the content. Anything else gets
            // them as the property "text", and its font likewise if the language has one.
            auto* field = std::get_if<TextDefinition>(&translated.content);
            const std::string& language = languages[frame - 1];
            (field ? field->text : translated.properties["text"]) = texts_.get(language, placement.textKey);
            if (const auto font = texts_.font(language))
                (field ? field->format.font : translated.properties["font"]) = *font;
        }
    }
}

} // namespace rt
