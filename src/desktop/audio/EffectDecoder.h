#pragma once

#include "desktop/audio/Mix.h"
#include "runtime/host/Host.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <thread>

namespace desktop {

/// Decodes sound files on a thread of its own, from which it also writes to the trace log.
class EffectDecoder {
public:
    explicit EffectDecoder(rt::TraceLog& traceLog);

    /// Returns at once; the recording fills in later.
    std::shared_ptr<const Recording> decode(std::filesystem::path file);

private:
    struct Job {
        std::filesystem::path file;
        std::shared_ptr<Recording> recording;
    };

    void work(const std::stop_token& stop);
    void run(const Job& job);

    rt::TraceLog& traceLog_;
    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<Job> jobs_;
    std::jthread thread_;
};

} // namespace desktop
