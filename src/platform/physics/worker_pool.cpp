/*
 * Splits an index range into chunks that the calling thread and a fixed set of workers run
 * together, returning once all are done. The caller publishes a job under the mutex and raises
 * generation_; woken workers then draw chunk numbers from next_ until none are left. There is one
 * set of job fields, so threaded ForChunks calls must not overlap.
 */
#include "platform/physics/worker_pool.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/log.h"

namespace hf {

WorkerPool::WorkerPool(int workers) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        // Under the lock, so no worker can miss the stop between testing it and falling asleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int WorkerPool::DefaultWorkers() {
    if (const char* set = std::getenv("HF_CROWD_WORKERS"); set && *set) {
        char* end = nullptr;
        const long n = std::strtol(set, &end, 10);
        if (end && *end == 0 && n >= 0 && n <= 64) return int(n);
        Log::WarnOnce("crowd:workers", "HF_CROWD_WORKERS is a number of threads from 0 to 64, not '", set, "'");
    }
    // May report 0 when unknown; the clamp then turns -1 into no workers.
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 7);
}

void WorkerPool::ForChunks(size_t count, size_t chunk, const ChunkFn& fn) {
    if (count == 0) return;
    chunk = std::max<size_t>(chunk, 1);
    // Rounds up: 10 items in chunks of 4 make 3, the last holding 2.
    const size_t chunks = (count + chunk - 1) / chunk;
    if (threads_.empty() || chunks == 1) {
        for (size_t begin = 0; begin < count; begin += chunk) fn(begin, std::min(count, begin + chunk));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &fn;
        count_ = count;
        chunk_ = chunk;
        chunks_ = chunks;
        next_.store(0, std::memory_order_relaxed);
        finished_.store(0, std::memory_order_relaxed);
        ++generation_;
    }
    wake_.notify_all();
    RunChunks();
    std::unique_lock lock(mutex_);
    // Every chunk done and no worker still looking at this job before it goes out of scope.
    done_.wait(lock, [&] { return finished_.load() == chunks_ && busy_ == 0; });
    // A worker that wakes late sees no job and sleeps on, as fn is gone.
    job_ = nullptr;
}

void WorkerPool::RunChunks() {
    for (;;) {
        const size_t i = next_.fetch_add(1, std::memory_order_relaxed);
        if (i >= chunks_) return;
        const size_t begin = i * chunk_;
        (*job_)(begin, std::min(count_, begin + chunk_));
        finished_.fetch_add(1, std::memory_order_acq_rel);
    }
}

void WorkerPool::WorkerLoop() {
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || (generation_ != seen && job_); });
            if (stop_) return;
            seen = generation_;
            // Raised under the same lock as the test, so ForChunks cannot return while this worker
            // still reads the job.
            ++busy_;
        }
        RunChunks();
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_one();
    }
}

}  // namespace hf
