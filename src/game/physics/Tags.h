#pragma once

#include <string_view>

/// The values of a body's `bodyType`, by which the hero, the level and the scripts know what they have touched.
namespace game::tags {

constexpr std::string_view none;
constexpr std::string_view zorvo = "Zorvo";

// What the hero reacts to.
constexpr std::string_view fallSensor = "zorvoFallSensor";
constexpr std::string_view growlSensor = "zorvoGrowlSensor";
constexpr std::string_view restartSensor = "zorvoRestartSensor";
constexpr std::string_view yellowKill = "zorvoYellowKill";
constexpr std::string_view electroKill = "zorvoElectroKill";
constexpr std::string_view angryAlien = "alienBody";
constexpr std::string_view redLazer = "redLazer";
constexpr std::string_view movedPlatform = "sensorMovedPlatform";

// What level scripts react to.
constexpr std::string_view dragPlatform = "dragPlatformBody";
constexpr std::string_view barrier = "barrier";
constexpr std::string_view detector = "detector";
constexpr std::string_view transparent = "transparentBody";

// The bodies of devices.
constexpr std::string_view kindAlien = "Alien";
constexpr std::string_view teleport = "teleport";
constexpr std::string_view turnAroundSensor = "TurnAroundSensor";
constexpr std::string_view forceField = "forceBody";

} // namespace game::tags
