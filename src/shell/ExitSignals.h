// SIGTERM, SIGINT and SIGHUP end the client by its own way out: the handler
// only notes the signal, and the frame loop takes it and leaves the game as
// the player does, so the chat history and the settings are written. The
// same signal again, while the first is being taken, ends the process at
// once.
#pragma once

void InstallExitSignals();
// The signal noted since the last call, 0 when none.
int TakeExitSignal();
// The frame loop's part: a noted signal starts the way out.
void LeaveOnExitSignal();
