#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

/// Runs `work` in a copy of this process and hands back its bytes; none when it raises, crashes or overruns `limit`.
/// It is for a third party's parser that damaged input can crash. `work` must not need any other thread.
std::optional<QByteArray> RunIsolated(const std::function<QByteArray()>& work, std::chrono::seconds limit);
