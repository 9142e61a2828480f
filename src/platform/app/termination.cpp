#include "platform/app/termination.h"

#include <csignal>

namespace tov {
namespace {

volatile std::sig_atomic_t requested = 0;

// A signal handler may do next to nothing safely: it only raises the flag the frame reads.
extern "C" void onTerminationSignal(int) { requested = 1; }

}  // namespace

void installTerminationHandler() {
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool terminationRequested() { return requested != 0; }

}  // namespace tov
