#pragma once

#include <cstdint>
#include <functional>
#include <memory>

/// Keeps an impatient trader from committing twice.
class CommitGuard {
public:
    static constexpr int PAUSE_MS = 500;

    /// Runs `commit`, unless one is running or began less than `PAUSE_MS` ago, and then drops the clicks and keys that
    /// were made meanwhile. The guard may be destroyed while `commit` runs.
    void Run(const std::function<void()>& commit);

private:
    struct State {
        std::int64_t lastStart = -PAUSE_MS;
        bool running = false;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
