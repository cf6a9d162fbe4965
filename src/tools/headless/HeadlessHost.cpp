/*
 * Keeps sounds, stored data and trace lines in memory, where they can be looked up afterwards.
 */
#include "tools/headless/HeadlessHost.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tools {

std::shared_ptr<rt::SoundChannel> RecordingAudio::play(const std::string& name, const rt::Playback& playback) {
    auto sound = std::make_shared<RecordedSound>();
    sound->name = name;
    sound->playback = playback;
    // The caller and `played` share the sound, so a later stop or change of volume shows in the
    // record.
    return played.emplace_back(std::move(sound));
}

nlohmann::json& MemoryStorage::data(const std::string& name) {
    auto& object = objects_[name];
    // A new name starts as an empty JSON object, not as null.
    if (!object) object = std::make_shared<nlohmann::json>(nlohmann::json::object());
    return *object;
}

bool RecordingTraceLog::contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace tools
