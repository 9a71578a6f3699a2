#pragma once
// A monotonic clock read at the price of a memory load: the kernel's tick-resolution clock (a few
// milliseconds), for loops that ask once per row whether it is time to paint.

#include <QtGlobal>
#include <time.h>

namespace CoarseClock {

inline qint64 nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace CoarseClock
