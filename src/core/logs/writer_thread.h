#pragma once

#include "platform/environment.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

/// Hands queued records to `write` on a thread of its own and in their order, so that nobody waits for the disk.
template <typename Entry>
class WriterThread {
public:
    using Write = std::function<void(const std::vector<Entry>&)>;

    explicit WriterThread(Write write)
        : write_(std::move(write))
        , flushAtExit_([this] { Flush(); })
        , thread_([this] { Run(); })
    {
    }

    /// Writes what is still queued.
    ~WriterThread()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();

        // Not left to the thread: this can run while the library unloads, when no other thread may enter the loader.
        write_(pending_);
    }

    Q_DISABLE_COPY_MOVE(WriterThread)

    /// A number by which the debug output can name the thread.
    std::size_t ThreadID() const { return std::hash<std::thread::id>()(thread_.get_id()) >> 1; }

    void Add(Entry entry)
    {
        {
            const std::lock_guard lock(mutex_);
            pending_.push_back(std::move(entry));
        }
        changed_.notify_all();
    }

    /// Returns once everything queued so far has been written.
    void Flush()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return pending_.empty() && !writing_; });
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (stopping_)
                return;
            const std::vector<Entry> entries = std::exchange(pending_, {});
            writing_ = true;
            lock.unlock();
            write_(entries);
            lock.lock();
            writing_ = false;
            changed_.notify_all();
        }
    }

    Write write_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    FlushAtExit flushAtExit_;
    std::thread thread_;
};
