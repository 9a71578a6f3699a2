#include "addresslimit.h"

#include <algorithm>
#include <new>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testfixture {

bool sanitizersReserveAddressSpace() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

QString runUnderAddressLimit(qint64 bytes, const std::function<bool()>& step) {
    enum Exit { Passed = 0, ReturnedFalse = 1, OutOfMemory = 2, NoLimit = 3 };
    const pid_t child = ::fork();
    if (child < 0) return QStringLiteral("fork failed");
    if (child == 0) {
        // The child leaves through _exit: nothing of the test process (its output buffers, its
        // objects) is flushed or destroyed twice.
        // A limit the test process already runs under stays when it is lower.
        rlimit limit{};
        if (::getrlimit(RLIMIT_AS, &limit) != 0) ::_exit(NoLimit);
        limit.rlim_cur = limit.rlim_max = std::min(limit.rlim_max, rlim_t(bytes));
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(NoLimit);
        try {
            ::_exit(step() ? Passed : ReturnedFalse);
        } catch (const std::bad_alloc&) {
            ::_exit(OutOfMemory);
        }
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return QStringLiteral("waitpid failed");
    if (WIFSIGNALED(status)) return QStringLiteral("killed by signal %1").arg(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
    case Passed:
        return {};
    case ReturnedFalse:
        return QStringLiteral("false");
    case OutOfMemory:
        return QStringLiteral("std::bad_alloc");
    case NoLimit:
        return QStringLiteral("setrlimit failed");
    default:
        return QStringLiteral("exit code %1").arg(WEXITSTATUS(status));
    }
}

} // namespace testfixture
