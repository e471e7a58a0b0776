#include "platform/isolated.h"

#include <QFile>

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void RunChild(const std::function<QByteArray()>& work, std::chrono::seconds limit, int output)
{
    std::signal(SIGALRM, SIG_DFL);
    alarm(static_cast<unsigned>(limit.count()));
    try {
        const QByteArray bytes = work();
        QFile pipe;
        if (pipe.open(output, QIODevice::WriteOnly) && pipe.write(bytes) == bytes.size() && pipe.flush())
            _exit(EXIT_SUCCESS);
    } catch (...) {
        // The exit code tells the parent.
    }
    _exit(EXIT_FAILURE);
}

} // namespace

std::optional<QByteArray> RunIsolated(const std::function<QByteArray()>& work, std::chrono::seconds limit)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0)
        RunChild(work, limit, ends[1]);
    close(ends[1]);

    QFile pipe;
    pipe.open(ends[0], QIODevice::ReadOnly, QFile::AutoCloseHandle);
    const QByteArray bytes = pipe.readAll();
    pipe.close();

    int status = -1;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return status == 0 ? std::optional(bytes) : std::nullopt;
}
