#pragma once
// A polite end when the system asks the game to stop (SIGTERM, or Ctrl+C in a terminal): the signal only
// raises a flag; the next frame saves what changed and quits, as if the player had chosen to.

namespace tov {

/// Installs the handlers. Call once at start-up, before the main loop.
void installTerminationHandler();
/// True once a termination signal has arrived. Safe to read at any time.
bool terminationRequested();

}  // namespace tov
