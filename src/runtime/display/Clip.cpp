/*
 * Plays timelines: each placement of the shared definition has a slot in the clip, and showing a
 * frame brings the slots' objects in line with that frame. Poses and visibility are worked out
 * from the frame number alone, so a clip off the stage can skip work and catch up in one go. Frame
 * scripts run on gotos and on advancing, not when a clip is built or put on its start frame.
 * Children that code takes away are left to the code from then on.
 */
#include "runtime/display/Clip.h"

#include "runtime/Engine.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/art/ClipDefinition.h"
#include "runtime/core/Error.h"
#include "runtime/display/Graphic.h"
#include "runtime/display/TextField.h"

namespace rt {

ClipPtr makeClip(std::string_view symbol) {
    ArtLibrary& library = engine().library();
    return library.instantiate(library.definition(symbol));
}

Clip::Clip() : Clip(std::make_shared<ClipDefinition>()) {}

// `slots_` is sized from `definition_`, which must therefore stay declared before it. A clip of
// one frame has nothing to advance and is not registered with the engine.
Clip::Clip(std::shared_ptr<const ClipDefinition> definition)
    : definition_(std::move(definition)), slots_(definition_->placements.size()) {
    if (totalFrames() > 1) engine().clips_.emplace_back(scope(), this);
    definition_->traits.applyTo(*this);
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const Placement& placement = definition_->placements[index];
        // Named children are made at once, so that code can find and set them up before their
        // first frame is shown.
        if (!placement.name.empty()) slots_[index].object = instantiate(placement);
    }
    showFrame(1);
    playing_ = !definition_->stops.contains(1);
}

const std::string& Clip::className() const {
    return definition_->className;
}

int Clip::totalFrames() const {
    return definition_->frames;
}

std::string_view Clip::currentLabel() const {
    const auto& labels = definition_->labels;
    // Needs the labels sorted by frame. With labels on 1 and 10, frame 9 finds the one on 10 and
    // steps back to the one on 1.
    const auto next = std::ranges::upper_bound(labels, frame_, {}, &ClipDefinition::Label::frame);
    return next == labels.begin() ? std::string_view{} : std::prev(next)->name;
}

std::optional<int> Clip::frameOfLabel(std::string_view label) const {
    return definition_->frameOfLabel(label);
}

int Clip::requireLabel(std::string_view label) const {
    if (const auto frame = frameOfLabel(label)) return *frame;
    throw Error(fmt::format("'{}' has no frame labelled '{}'", name.empty() ? className() : name, label));
}

void Clip::gotoAndPlay(int frame) {
    // Set before the script runs, so that a `stop()` in the script has the last word.
    playing_ = true;
    showFrame(frame);
    runFrameScript();
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    showFrame(frame);
    runFrameScript();
}

void Clip::addFrameScript(int index, const Scope& owner, std::function<void()> script) {
    scripts_[index + 1] = {owner, std::move(script)};
}

void Clip::clearFrameScript(int index) {
    scripts_.erase(index + 1);
}

const std::string& Clip::property(std::string_view propertyName) const {
    // `properties_` stays null for a clip that no timeline placed, which leaves the symbol's
    // defaults.
    for (const Properties* values : {properties_.get(), &definition_->defaults}) {
        if (!values) continue;
        if (const auto found = values->find(propertyName); found != values->end()) return found->second;
    }
    throw Error(fmt::format("'{}' has no property '{}'", className(), propertyName));
}

DisplayObjectPtr Clip::lookUp(std::string_view childName) const {
    if (auto shown = Container::lookUp(childName)) return shown;
    const auto waiting = std::ranges::find_if(slots_, [&](const Slot& slot) {
        // An object with a parent is either shown, and so already searched, or has been put
        // elsewhere by code.
        return slot.object && !slot.isShown && !slot.object->parent() && slot.object->name == childName;
    });
    return waiting == slots_.end() ? nullptr : waiting->object;
}

void Clip::advance() {
    const auto jump = definition_->jumps.find(frame_);
    // Without a jump the frame wraps round: of 10 frames, 3 leads to 4 and 10 leads to 1.
    const int next = jump != definition_->jumps.end() ? jump->second : frame_ % totalFrames() + 1;
    // Stepping on to a frame that repeats the one before need not touch the children; about two steps in five do.
    // Off the stage, moving what code cannot hold waits until somebody looks: most clips that play are in screens that
    // are not shown.
    const bool isStep = next == frame_ + 1;
    if (isStep && definition_->repeatsPrevious(next)) {
        frame_ = next;
    } else if (isStep && !isOnStage_ && definition_->onlyMovesTheNamelessOn(next)) {
        frame_ = next;
        isBehind_ = true;
    } else {
        showFrame(next);
    }
    // The stop is applied before the script, which may call `play()` to go on.
    if (definition_->stops.contains(frame_)) playing_ = false;
    runFrameScript();
}

void Clip::catchUp() const {
    // The children come to show the current frame, as they would have anyway.
    const_cast<Clip*>(this)->showFrame(frame_);
}

void Clip::onAddedToStage() {
    isOnStage_ = true;
    if (isBehind_) catchUp();
}

void Clip::showFrame(int frame) {
    // Cleared first, so that a call of `children()` during the update does not start another one.
    isBehind_ = false;
    frame_ = std::clamp(frame, 1, totalFrames());
    const DisplayObject* below = nullptr;
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const Placement& placement = definition_->placements[index];
        Slot& slot = slots_[index];
        // A shown object must have this clip as its parent and a waiting one must have none.
        // Anything else means that code has moved it, and the slot is given up for good.
        if (slot.object && slot.object->parent() != (slot.isShown ? this : nullptr)) slot = {nullptr, false, true};
        if (slot.isTaken) continue;

        if (placement.isShownOn(frame_)) {
            if (!slot.object) slot.object = instantiate(placement);
            if (placement.isAnimated()) slot.object->animateTo(placement.poseAt(frame_));
            // Slots run from the bottom up. The first one shown goes in at index 0 and a later one
            // just above the slot shown before it: if that is child 2, the new one becomes child
            // 3.
            if (!std::exchange(slot.isShown, true)) addChildAt(slot.object, below ? childIndex(*below) + 1 : 0);
            below = slot.object.get();
        } else if (std::exchange(slot.isShown, false)) {
            removeChild(*slot.object);
            // A nameless object is made afresh when it is next needed; a named one is kept with
            // whatever code has set on it.
            if (placement.name.empty()) slot.object = nullptr;
        }
    }
}

void Clip::runFrameScript() {
    const auto found = scripts_.find(frame_);
    // A script that goes to its own frame does not start itself again. No frame is 0, so 0 stands
    // for no running script.
    if (found == scripts_.end() || !found->second.owner.isAlive() || frameOfRunningScript_ == frame_) return;
    if (isBehind_) catchUp();
    // The script may clear itself, and drop the last reference to this clip.
    const auto script = found->second.run;
    const auto keepAlive = weak_from_this().lock();
    // Scripts can nest: if the script of frame 5 goes to frame 7, that one runs inside it, and 5
    // is put back afterwards. This write is why the clip must still be alive.
    const int outerScript = std::exchange(frameOfRunningScript_, frame_);
    guarded("", script);
    frameOfRunningScript_ = outerScript;
}

DisplayObjectPtr Clip::instantiate(const Placement& placement) const {
    DisplayObjectPtr object;
    ClipPtr clip;
    if (const auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&placement.content)) {
        object = std::make_shared<Graphic>(*artwork);
    } else if (const auto* text = std::get_if<TextDefinition>(&placement.content)) {
        auto field = std::make_shared<TextField>(text->width, text->height, text->format);
        field->setWordWrap(text->wordWrap);
        field->setText(text->text);
        object = std::move(field);
    } else {
        object = clip =
            engine().library().instantiate(std::get<std::shared_ptr<const ClipDefinition>>(placement.content));
    }

    object->name = placement.name;
    object->ink = placement.ink;
    object->filters = placement.filters;
    object->animateTo(placement.poseAt(placement.from));
    placement.traits.applyTo(*object);
    if (clip) {
        // Points into the placement but shares ownership of the whole definition, so nothing is
        // copied and the values outlive the parent clip. `placement` must belong to `definition_`.
        clip->properties_ = {definition_, &placement.properties};
        if (placement.startFrame != 1) {
            clip->showFrame(placement.startFrame);
            // The constructor decided this for frame 1, so it is decided again for the start
            // frame.
            clip->playing_ = !clip->definition_->stops.contains(clip->frame_);
        }
        // Comes last, so that an override finds the name, pose, properties and start frame in
        // place.
        clip->onPlaced();
    }
    return object;
}

} // namespace rt
