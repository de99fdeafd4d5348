#pragma once
// A fixed set of worker threads for data-parallel loops: the calling thread hands out chunks of
// a range, takes part itself, and returns once every chunk is done. Nothing else runs on the
// workers, so game code never sees another thread.
//
//   WorkerPool pool(WorkerPool::DefaultWorkers());
//   pool.ForChunks(count, 512, [&](size_t begin, size_t end) { ... });
//
// Chunk boundaries depend only on the count and the chunk size, never on the number of workers,
// so a loop whose chunks write disjoint results gives the same answer with any number of them.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hf {

class WorkerPool {
public:
    // `workers` threads besides the caller; 0 runs every loop on the calling thread.
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // One worker per core beyond the caller's, at most 7 (past that the loops are memory-bound);
    // the environment variable HF_CROWD_WORKERS sets another number (0 for none).
    static int DefaultWorkers();
    int Workers() const { return int(threads_.size()); }

    using ChunkFn = std::function<void(size_t begin, size_t end)>;
    // Calls fn over [0, count) in chunks of `chunk` and waits for all of them. Not reentrant.
    void ForChunks(size_t count, size_t chunk, const ChunkFn& fn);

private:
    void WorkerLoop();
    void RunChunks();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const ChunkFn* job_ = nullptr;
    size_t count_ = 0, chunk_ = 1, chunks_ = 0;
    std::atomic<size_t> next_{0};
    std::atomic<size_t> finished_{0};
    uint64_t generation_ = 0;
    int busy_ = 0;  // workers inside the current job
    bool stop_ = false;
};

}  // namespace hf
