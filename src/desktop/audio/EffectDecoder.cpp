/*
 * Turns sound files into samples on a background thread. `decode` queues a job and hands back its
 * still empty recording, the worker takes jobs in the order they came, and the recording's `state`
 * tells the reader when the samples are there.
 */
#include "desktop/audio/EffectDecoder.h"

#include "desktop/audio/VorbisFile.h"

#include <fmt/core.h>

#include <exception>

namespace desktop {

EffectDecoder::EffectDecoder(rt::TraceLog& traceLog)
    : traceLog_(traceLog), thread_([this](const std::stop_token& stop) { work(stop); }) {}

std::shared_ptr<const Recording> EffectDecoder::decode(std::filesystem::path file) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(file), std::make_shared<Recording>()});
    jobAdded_.notify_one();
    return jobs_.back().recording;
}

void EffectDecoder::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (!jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); })) break;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Decoding runs without the lock, so that `decode` need not wait for a whole file.
        lock.unlock();
        run(job);
    }
}

void EffectDecoder::run(const Job& job) {
    try {
        job.recording->samples = VorbisFile(job.file, 1, sampleRate).readAll();
        // Set after the samples are complete, because a reader takes `ready` as leave to read
        // them.
        job.recording->state = Recording::State::ready;
    } catch (const std::exception& error) { // A damaged file may claim a length that cannot be had.
        traceLog_.write(fmt::format("The sound {} cannot be played: {}", job.file.string(), error.what()));
        job.recording->state = Recording::State::failed;
    }
}

} // namespace desktop
