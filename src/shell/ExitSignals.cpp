/*
 * Turns a caught signal into an ordinary exit in two steps: the handler stores its number, and a
 * later LeaveOnExitSignal call, outside the handler, logs it and starts the way out.
 */
#include "shell/ExitSignals.h"

#include <signal.h>

#include "base/DebugLog.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace {

// Zero means none; a different signal arriving before the take replaces the number.
volatile sig_atomic_t s_nExitSignal = 0;

void NoteExitSignal(int nSignal) { s_nExitSignal = nSignal; }

const char* SignalName(int nSignal) {
    switch (nSignal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
    }
}

}  // namespace

void InstallExitSignals() {
    struct sigaction action {};
    action.sa_handler = NoteExitSignal;
    sigemptyset(&action.sa_mask);
    // The first signal is noted; the next one has its default effect.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP}) sigaction(nSignal, &action, nullptr);
}

int TakeExitSignal() {
    const int nSignal = s_nExitSignal;
    if (nSignal != 0) s_nExitSignal = 0;
    return nSignal;
}

void LeaveOnExitSignal() {
    const int nSignal = TakeExitSignal();
    if (nSignal == 0) return;
    LogMsg("%s received: the client leaves the game", SignalName(nSignal));
    // Without a main window to ask, the message loop is told to quit directly.
    if (g_pShellDlg)
        g_pShellDlg->OnExitRequest(1);
    else
        PostQuitMessage(0);
}
