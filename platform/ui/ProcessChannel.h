// Messages between the windows of one user's processes on this machine:
// SendMessageA and PostMessageA reach a shared window of another process
// through its Unix-domain socket in a per-user folder (mode 0700). The
// receiver takes a connection only from a process of its own user
// (SO_PEERCRED) and hands the message to the window's thread.
//
// Only WM_COPYDATA (sent, at most kMaxProcessCopyData bytes) and the message
// numbers a program accepts with AcceptFromOtherProcesses travel.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/ui/Window.h"

namespace platform::ui {

constexpr DWORD kMaxProcessCopyData = 1024;

// The folder of the sockets. It is made with mode 0700 when missing; an
// existing one must be a real folder of this user with mode 0700, else it is
// refused (FALSE) and the channel stays off. An empty path turns the channel
// off, which it is until a folder is set.
BOOL SetProcessChannelFolder(const std::string& strFolder);
std::string GetProcessChannelFolder();
// $XDG_RUNTIME_DIR/varnel when that is set, else /tmp/varnel-<uid>.
std::string DefaultProcessChannelFolder();

// A window of the calling thread that other processes can reach. Its handle
// is unique on the machine while the process lives and fits in 31 bits; its
// socket opens when the channel folder is set.
HWND CreateSharedWindowHandle(WindowProc proc);

// Lets messages of this number arrive from other processes.
void AcceptFromOtherProcesses(UINT message);
// How long a send or post to another process waits for its answer
// (5,000 ms unless set).
void SetProcessSendTimeout(DWORD ms);

}  // namespace platform::ui

namespace platform::ui::detail {

// Shared handles: bit 30 set, the process id in bits 8 to 29.
uintptr_t SharedHandleBase(unsigned long pid);
bool IsSharedHandle(HWND hwnd);
unsigned long SharedHandleProcess(HWND hwnd);
// A shared handle whose process is not this one.
bool IsOtherProcessWindow(HWND hwnd);
// Opens a new shared window's socket when the channel folder is set.
void OpenWindowChannel(HWND hwnd);
// Both answer messages sent to the calling thread's windows while they wait,
// so two processes sending each other do not wait for ever. FALSE / 0 when
// the message cannot travel, the window's process is not there or it refused.
BOOL PostToOtherProcess(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendToOtherProcess(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Closes a shared window's socket; call without the state lock.
void CloseWindowChannel(HWND hwnd);
// TRUE when the peer of a connected Unix socket runs as `uid`.
bool PeerHasUid(int fd, unsigned uid);

}  // namespace platform::ui::detail
