#pragma once
#include <pthread.h>
#include <signal.h>

namespace serverprograms {

// Ctrl-C and termination, held back from every thread started after this call (call it before starting
// any), so that WaitForStop takes them instead.
inline sigset_t BlockStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    return stop;
}

inline void WaitForStop(const sigset_t& stop) {
    int signal = 0;
    sigwait(&stop, &signal);
}

}  // namespace serverprograms
