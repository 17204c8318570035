/*
 * Turns SIGINT and SIGTERM into a flag that ordinary code polls, since a signal handler may do
 * very little itself.
 */
#include "engine/platform/quit_signals.hpp"

#include <signal.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace engine {

namespace {
volatile std::sig_atomic_t quitSignal = 0;

void onQuitSignal(int) {
    quitSignal = 1;
}
}  // namespace

void installQuitSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // The first signal restores the default action, so a second one of the same kind ends the
    // process at once. Interrupted system calls that can restart do so.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM}) {
        if (sigaction(signal, &action, nullptr) != 0) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot install the quit signal handler");
        }
    }
}

bool quitSignalReceived() {
    return quitSignal != 0;
}

void clearQuitSignal() {
    quitSignal = 0;
}

}  // namespace engine
