// Runs a test across China's midnight: cc -shared -fPIC -o midnight.so MidnightShim.c -ldl; LD_PRELOAD it.
// CLOCK_REALTIME (clock_gettime, gettimeofday, time) starts MIDNIGHT_LEAD_S seconds (default 4) before
// China's next midnight and runs on at the real pace; it jumps to a second past that midnight when the
// process first listens on a socket (MIDNIGHT_ON_LISTEN=1: its Sandbox has started) or once
// MIDNIGHT_AFTER_MS milliseconds have passed since the process started, if midnight has not come yet.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>

typedef int (*ClockGettime)(clockid_t, struct timespec*);
typedef int (*Listen)(int, int);

static _Atomic long long offsetNs;
static long long midnightNs;  // the China midnight the process starts before, on the moved clock
static atomic_int jumped;
static long long startedNs, jumpAfterNs;  // on CLOCK_MONOTONIC; no time-triggered jump when 0

static ClockGettime realClockGettime(void) {
    static ClockGettime real;
    if (!real) real = (ClockGettime)dlsym(RTLD_NEXT, "clock_gettime");
    return real;
}

static long long realNs(clockid_t clock) {
    struct timespec now;
    realClockGettime()(clock, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

// To one second past midnight, once, unless the clock is already past it.
static void jumpPastMidnight(void) {
    if (atomic_exchange(&jumped, 1)) return;
    const long long now = realNs(CLOCK_REALTIME);
    if (now + offsetNs < midnightNs + 1000000000LL) offsetNs = midnightNs + 1000000000LL - now;
}

__attribute__((constructor)) static void startBeforeMidnight(void) {
    const char* lead = getenv("MIDNIGHT_LEAD_S");
    const long long leadNs = (long long)((lead ? atof(lead) : 4.0) * 1e9);
    const long long dayNs = 86400LL * 1000000000LL, chinaNs = 8LL * 3600 * 1000000000LL;
    const char* after = getenv("MIDNIGHT_AFTER_MS");
    jumpAfterNs = after ? atoll(after) * 1000000LL : 0;
    startedNs = realNs(CLOCK_MONOTONIC);
    const long long now = realNs(CLOCK_REALTIME);
    const long long nextMidnight = ((now + chinaNs) / dayNs + 1) * dayNs - chinaNs;
    midnightNs = nextMidnight;
    offsetNs = nextMidnight - leadNs - now;
}

static long long shiftedNs(void) {
    if (jumpAfterNs > 0 && !jumped && realNs(CLOCK_MONOTONIC) - startedNs >= jumpAfterNs) jumpPastMidnight();
    return realNs(CLOCK_REALTIME) + offsetNs;
}

int clock_gettime(clockid_t clock, struct timespec* out) {
    if (clock != CLOCK_REALTIME && clock != CLOCK_REALTIME_COARSE) return realClockGettime()(clock, out);
    const long long ns = shiftedNs();
    out->tv_sec = ns / 1000000000LL;
    out->tv_nsec = ns % 1000000000LL;
    return 0;
}

int gettimeofday(struct timeval* out, void* zone) {
    (void)zone;
    const long long ns = shiftedNs();
    out->tv_sec = ns / 1000000000LL;
    out->tv_usec = (ns % 1000000000LL) / 1000;
    return 0;
}

time_t time(time_t* out) {
    const time_t seconds = (time_t)(shiftedNs() / 1000000000LL);
    if (out) *out = seconds;
    return seconds;
}

int listen(int socket, int backlog) {
    static Listen real;
    if (!real) real = (Listen)dlsym(RTLD_NEXT, "listen");
    const char* onListen = getenv("MIDNIGHT_ON_LISTEN");
    if (onListen && onListen[0] == '1') jumpPastMidnight();
    return real(socket, backlog);
}
