#pragma once

namespace engine {

// SIGINT and SIGTERM ask the game to quit: the handlers only set a flag, which the main loop
// reads (through Runtime::quitRequested) so that it ends its frame, writes the preferences and
// leaves cleanly. After the first signal the default action returns, so a second Ctrl+C stops a
// game that no longer answers. Throws std::system_error when a handler cannot be installed.
void installQuitSignalHandlers();

bool quitSignalReceived();

// Forgets a signal received earlier, so that a fresh runtime starts without a pending quit.
void clearQuitSignal();

}  // namespace engine
