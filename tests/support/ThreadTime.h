#pragma once

#include <ctime>

namespace kestrin {

/// The processor time that the calling thread has used, in seconds. Other work on the machine does not count.
inline double threadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

} // namespace kestrin
