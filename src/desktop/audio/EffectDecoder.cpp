#include "desktop/audio/EffectDecoder.h"

#include "desktop/SdlHandle.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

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
        lock.unlock();
        run(job);
    }
    SDL_TLSCleanup();
}

void EffectDecoder::run(const Job& job) {
    const SdlHandle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(job.file.c_str()));
    if (!chunk) {
        traceLog_.write(fmt::format("The sound {} cannot be played: {}", job.file.string(), Mix_GetError()));
        job.recording->state = Recording::State::failed;
        return;
    }
    // The chunk is in the device's format. Keeping it in mono halves what the effects cost in memory.
    const std::span stereo(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
    auto& mono = job.recording->samples;
    mono.resize(stereo.size() / 2);
    for (std::size_t index = 0; index < mono.size(); ++index) {
        mono[index] = static_cast<std::int16_t>((stereo[2 * index] + stereo[2 * index + 1]) / 2);
    }
    job.recording->state = Recording::State::ready;
}

} // namespace desktop
