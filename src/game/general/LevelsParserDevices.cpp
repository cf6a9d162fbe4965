/*
 * Reads the markers that stand for controls and devices. `readControl` is asked first and
 * `readDevice` gets what it refused; each returns false for a marker that is not its own, so that
 * the caller can go on. The level makes and owns the objects, while their pictures are mostly
 * queued in `pictures_` for `placePictures` to add later. Work that needs the level's script is
 * queued on the level as callbacks instead of being run here.
 */
#include "game/general/LevelsParser.h"

#include "game/general/QX_Interfaces/QX_Star.h"
#include "game/general/QX_Mechanism/QX_Alien.h"
#include "game/general/QX_Mechanism/QX_AlienAngry.h"
#include "game/general/QX_Mechanism/QX_ComponentDoor.h"
#include "game/general/QX_Mechanism/QX_Conveyor.h"
#include "game/general/QX_Mechanism/QX_ForceField.h"
#include "game/general/QX_Mechanism/QX_GravityButton.h"
#include "game/general/QX_Mechanism/QX_Platform.h"
#include "game/general/QX_Mechanism/QX_Teleport.h"
#include "game/general/QX_Mechanism/QX_TreadButton.h"
#include "game/general/mechanism/AirCushion.h"
#include "game/general/mechanism/LeftRightButton.h"
#include "game/general/mechanism/RotationLever.h"
#include "game/general/mechanism/TurnAround.h"
#include "game/levels/BasicSpecialLevel.h"
#include "game/utils/zRigixUtilities.h"

namespace game {
namespace {

/// How much narrower a turn-around's zone is than its marker.
constexpr double turnZoneInset = 30;
/// Taller than the stage.
constexpr int mostDoorParts = 100;

// For clips a device cannot do without. The exception leaves the whole marker out, as `parseLevel`
// guards each one, so call this before anything is created for the marker.
rt::ClipPtr required(const Marker& marker, std::string_view property) {
    if (auto clip = marker.named(property)) return clip;
    throw rt::Error(fmt::format("the {} of a {} names no clip", property, marker.clip->className()));
}

} // namespace

// The level keeps ownership, and `addDeviceInArray` holds plain pointers into it, so a device must
// not be destroyed while it is still listed there. The template is defined in this source file, so
// only code here can use it with new types.
template <class T, class... Args>
T& LevelsParser::addDevice(const Marker& marker, Args&&... args) {
    T& device = *level_.make<T>(level_, std::forward<Args>(args)...);
    device.name = marker.object->name;
    level_.addDeviceInArray.push_back(&device);
    return device;
}

template <class T>
void LevelsParser::addShownDevice(const Marker& marker) {
    // The device is made before its picture is queued. If its constructor throws, the picture is
    // not shown without a device behind it.
    addDevice<T>(marker, marker.clip);
    pictures_.push_back(marker.clip);
}

bool LevelsParser::readControl(const Marker& marker) {
    auto& toTieToScript = level_.arrObjectsInitAfterParsing;
    if (marker.isA("zTurnAround")) {
        readTurnAround(marker);
    } else if (marker.isA("zRotationLever")) {
        readRotationLever(marker);
    } else if (marker.isA("zLeftRightButton")) {
        const auto button = level_.make<LeftRightButton>(level_, required(marker, "mc"), marker.number("dir"),
                                                         marker.text("specFunction"));
        // The callback holds a shared pointer of its own, so the button exists at least as long as
        // the callback does.
        toTieToScript.emplace_back([button] { button->setSpecialFunc(); });
    } else if (marker.isA("zAirCushion")) {
        // The cushion joins the level's children right away, whereas its clip waits in `pictures_`
        // like the others.
        level_.addChild(level_.make<AirCushion>(level_, marker.clip));
        pictures_.push_back(marker.clip);
    } else if (marker.isA("zStar")) {
        addShownDevice<QX_Star>(marker);
    } else if (marker.isA("zTrigger")) {
        // The texts are copied into a value that the callback owns. It also captures the level
        // itself and not the parser, because the parser serves a single parse and may be gone when
        // the callback runs.
        const TriggerMarker trigger{marker.text("sensorBody"), marker.text("interactBody"),
                                    marker.text("functionName")};
        toTieToScript.emplace_back([&level = level_, trigger] { level.specialLevel->createTrigger(trigger); });
    } else if (marker.clip && marker.clip->name == "btnGravity") {
        addShownDevice<QX_GravityButton>(marker);
    } else {
        return false;
    }
    return true;
}

bool LevelsParser::readDevice(const Marker& marker) {
    if (marker.isA("zTreadButton")) {
        readTreadButton(marker);
    } else if (marker.isA("zComponentDoor")) {
        // The image is looked up without `required`, so a door whose marker names no clip is not
        // rejected here.
        addDevice<QX_ComponentDoor>(marker, marker.named("image"), marker.text("body"),
                                    marker.wholeNumber("partCount", 0, mostDoorParts), marker.flag("isClosed"));
    } else if (marker.isA("zAlienAngry")) {
        addShownDevice<QX_AlienAngry>(marker);
    } else if (marker.isA("zForceButton")) {
        addShownDevice<QX_ForceField>(marker);
    } else if (marker.isA("zTeleport")) {
        // Teleports go into a list of their own and not into `addDeviceInArray`, so they do not
        // count towards the default names in `readTreadButton`.
        level_.arrTeleport.push_back(level_.make<QX_Teleport>(level_, *marker.clip).get());
        pictures_.push_back(marker.clip);
    } else if (marker.isA("zAlien")) {
        addShownDevice<QX_Alien>(marker);
    } else if (marker.isA("zConveyor")) {
        addDevice<QX_Conveyor>(marker, marker.list("arrObject"), marker.number("speedCircle", 1));
    } else if (marker.isA("zDragPlatform")) {
        addDevice<QX_Platform>(marker, required(marker, "mc"), marker.text("body"), marker.text("sensor"));
    } else {
        return false;
    }
    return true;
}

void LevelsParser::readTurnAround(const Marker& marker) {
    const rt::ClipPtr picture = required(marker, "mc");
    const auto device = level_.make<TurnAround>(level_, picture, required(marker, "buttonMc"));
    // The sensor zone is placed where the picture is but takes its size from the marker: a marker
    // 120 wide gives a zone 90 wide. The marker must be wider than `turnZoneInset` for any width
    // to remain.
    device->initBodys(
        zRigixUtilities::createStandardBodyFromObject(*level_.m_world, {.position = picture->position(),
                                                                        .width = marker.clip->width() - turnZoneInset,
                                                                        .height = marker.clip->height(),
                                                                        .bodyType = tags::turnAroundSensor,
                                                                        .isSensor = true}));
    // The device itself is queued as the picture here, not the clip it was given.
    pictures_.push_back(device);
}

void LevelsParser::readRotationLever(const Marker& marker) {
    // The word "standard" stands for a newly made stock clip; any other text must name a clip, or
    // the marker is rejected. Either way the lever is placed where the marker is, not where the
    // clip was.
    const rt::ClipPtr clip = marker.text("mc") == "standard" ? rt::makeClip("RotationLeverMc") : required(marker, "mc");
    const auto lever = level_.make<RotationLever>(level_, clip, marker.text("specFunction"));
    lever->setPosition(marker.clip->position());
    pictures_.push_back(lever);
    level_.arrObjectsInitAfterParsing.emplace_back([lever] { lever->setSpecialFunc(); });
}

void LevelsParser::readTreadButton(const Marker& marker) {
    const bool startsPressed = marker.text("state") == QX_TreadButton::BUT_PRESS;
    // Worked out before `addDevice`, which lengthens the array. With 3 devices registered the name
    // is "but3"; taken afterwards it would be "but4". All listed devices count, not just buttons,
    // so the number depends on the order of the layout.
    const std::string defaultName = "but" + std::to_string(level_.addDeviceInArray.size());
    auto& button = addDevice<QX_TreadButton>(marker, QX_TreadButton::Setup{
                                                         .mc = marker.named("butImage"),
                                                         .butBody = marker.text("butBody"),
                                                         .startsPressed = startsPressed,
                                                         .onlyOneSwitch = marker.flag("onlyOneSwitch"),
                                                         .arrTurningOnLight = marker.list("arrTurningOnLight"),
                                                         .arrOpenDoor = marker.list("arrOpenDoor"),
                                                         .functionName = marker.text("functionName"),
                                                     });
    // `addDevice` has already copied the marker's name, so the default is used only where the
    // marker had none.
    if (button.name.empty()) button.name = defaultName;
}

} // namespace game
