#pragma once

#include "runtime/host/Audio.h"
#include "runtime/host/Host.h"
#include "runtime/host/Storage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tools {

/// A sound that was asked for, and what has become of it.
struct RecordedSound final : rt::SoundChannel {
    std::string name;
    rt::Playback playback;
    bool isStopped = false;

    double volume() const override { return playback.volume; }
    void setVolume(double volume) override { playback.volume = volume; }
    void stop() override { isStopped = true; }
};

struct RecordingAudio final : rt::Audio {
    std::vector<std::shared_ptr<RecordedSound>> played;

    std::shared_ptr<rt::SoundChannel> play(const std::string& name, const rt::Playback& playback) override;
};

/// Storage that lasts as long as the object.
class MemoryStorage final : public rt::Storage {
public:
    int flushCount = 0;

    nlohmann::json& data(const std::string& name) override;
    void flush(const std::string&) override { ++flushCount; }

private:
    std::map<std::string, std::shared_ptr<nlohmann::json>> objects_;
};

struct RecordingLinks final : rt::Links {
    std::vector<std::string> opened;

    void open(const std::string& address) override { opened.push_back(address); }
};

struct RecordingTraceLog final : rt::TraceLog {
    std::vector<std::string> lines;

    void write(std::string_view line) override { lines.emplace_back(line); }
    /// Whether any line holds that text.
    bool contains(std::string_view text) const;
};

/// A host without a window, loudspeakers or files, which remembers what it was asked to do.
struct HeadlessHost {
    RecordingAudio audio;
    MemoryStorage storage;
    RecordingLinks links;
    RecordingTraceLog traceLog;

    rt::Host host(rt::Environment environment = {}) {
        return {audio, storage, links, traceLog, std::move(environment)};
    }
};

} // namespace tools
