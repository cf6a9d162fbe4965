/*
 * Makes each raster once for its key and hands it out until it is trimmed. Missing ones get blank
 * entries, are painted as jobs on several threads, and are put into their entries by the calling
 * thread. A raster that was not prepared is made by the same path when it is asked for. A running
 * count stamps each use, and trimming goes by these stamps.
 */
#include "runtime/render/RasterCache.h"

#include "runtime/render/Fingerprint.h"

#include <atomic>
#include <future>
#include <thread>

namespace rt {
namespace {

constexpr unsigned mostThreads = 6;

// Ink counts only for art that uses it, so other art shares one raster among all inks.
std::uint64_t keyOf(const RasterRequest& request) {
    const auto& [artwork, scale, ink] = request;
    return Fingerprint().add(artwork->id()).add(scale).add(artwork->usesInk() ? ink : Color{}).value();
}

double pixelsOf(const RasterRequest& request) {
    const Rect bounds = request.artwork->bounds();
    return std::abs(bounds.width * request.scale.x * bounds.height * request.scale.y);
}

std::size_t bytesOf(const Raster& raster) {
    return 4 * static_cast<std::size_t>(raster.area.area());
}

struct Job {
    std::uint64_t key;
    RasterRequest request;
    std::packaged_task<Raster()> task;
};

// Three jobs on eight processors get 3 threads, twenty get 6.
std::size_t threadsFor(const std::vector<Job>& jobs) {
    // A system that cannot tell how many processors it has gives 0.
    return std::clamp<std::size_t>(std::min<std::size_t>(jobs.size(), std::thread::hardware_concurrency()), 1,
                                   mostThreads);
}

void runSideBySide(std::vector<Job>& jobs) {
    // With the largest first, no thread is left with a long job at the end.
    std::ranges::sort(jobs, std::greater(), [](const Job& job) { return pixelsOf(job.request); });
    // Each index is handed to exactly one thread, which either runs the job or leaves it to the
    // calling thread.
    std::atomic_size_t next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            if (jobs[index].request.artwork->isThreadSafe()) jobs[index].task();
        }
    };
    const std::size_t threads = threadsFor(jobs);
    // Declared after what the threads use, so that they are joined before it is destroyed; on
    // return every job has run.
    std::vector<std::jthread> others;
    while (others.size() + 1 < threads) others.emplace_back(work);
    for (Job& job : jobs) {
        if (!job.request.artwork->isThreadSafe()) job.task();
    }
    work();
}

} // namespace

void RasterCache::prepare(const std::vector<RasterRequest>& requests) {
    std::vector<Job> jobs;
    for (const RasterRequest& request : requests) {
        const std::uint64_t key = keyOf(request);
        if (entries_.contains(key)) continue;
        // The blank entry goes in before painting, so a request that comes twice makes one job,
        // and art that fails is not tried again until the entry is trimmed.
        entries_.emplace(key, Entry{{makeSurface(0, 0), {}}, now_});
        jobs.push_back({key, request, {}});
    }
    if (jobs.empty()) return;
    // A raster may be painted in as many bands as it holds threads' shares of all that is made with it, to the nearest:
    // so a new screen's ground is split, and a picture that comes into view by itself, or with another, is not.
    double pixels = 0;
    for (const Job& job : jobs) pixels += pixelsOf(job.request);
    // Jobs of 900000, 50000 and 50000 pixels on three threads have a share of 333333: the first
    // gets 3 bands, the others 1 each.
    const double share = pixels / static_cast<double>(threadsFor(jobs));
    for (Job& job : jobs) {
        const int bands = std::max(1, static_cast<int>(std::round(pixelsOf(job.request) / share)));
        job.task =
            std::packaged_task([request = job.request, bands, this] { return Raster::of(request, quality_, bands); });
    }

    runSideBySide(jobs);
    for (Job& job : jobs) {
        guarded("", [&] {
            // A failed painting throws here, out of the future, before anything is assigned: the
            // entry stays blank and no ink is noted.
            const Raster& raster = entries_.at(job.key).raster = job.task.get_future().get();
            job.request.artwork->noteInk(raster.ink);
        });
    }
    hasGrown_ = true;
}

bool RasterCache::lacksAny(const std::vector<RasterRequest>& requests) const {
    return std::ranges::any_of(requests,
                               [this](const RasterRequest& request) { return !entries_.contains(keyOf(request)); });
}

const Raster& RasterCache::get(const RasterRequest& request) {
    const std::uint64_t key = keyOf(request);
    if (!entries_.contains(key)) prepare({request});
    Entry& entry = entries_.at(key);
    entry.lastUse = ++now_;
    return entry.raster;
}

void RasterCache::trim(const std::vector<RasterRequest>& shown) {
    // No entry has this new stamp yet, so after the loop only what is shown bears it.
    ++now_;
    for (const RasterRequest& request : shown) {
        if (const auto found = entries_.find(keyOf(request)); found != entries_.end()) found->second.lastUse = now_;
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spares;
    for (const auto& [key, entry] : entries_) {
        if (entry.lastUse != now_) spares.emplace_back(entry.lastUse, key);
    }
    // The last used come first.
    std::ranges::sort(spares, std::greater());
    std::size_t kept = 0;
    for (const auto& [lastUse, key] : spares) {
        const std::size_t bytes = bytesOf(entries_.at(key).raster);
        // One that does not fit is dropped, but older and smaller ones may still fit: with room
        // for 100 bytes, 60, 50 and 30 leave 60 and 30.
        if (kept + bytes <= spareBytes_)
            kept += bytes;
        else
            entries_.erase(key);
    }
    hasGrown_ = false;
}

} // namespace rt
