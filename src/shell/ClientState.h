// The client state that the main window's frame switches on.
#pragma once

#include "platform/core/Types.h"

constexpr int _STATUS_NONE = 1000;
constexpr int _STATUS_ACCOUNT = 1001;
constexpr int _STATUS_LOGIN = 1003;
constexpr int _STATUS_CHECKPWDPROTECT = 1004;
constexpr int _STATUS_REGISTER = 1005;
constexpr int _STATUS_ACCOUNT_SELECT = 1007;
constexpr int _STATUS_WAITING = 1008;
constexpr int _STATUS_NORMAL = 1010;
constexpr int _STATUS_ERROR = 1013;
constexpr int _STATUS_RESTORE_ACCOUNT = 1014;
constexpr int _STATUS_CONFIRM_RESTORE_ACCOUNT = 1015;
constexpr int _STATUS_EXIT = 1100;

// Starts at _STATUS_NONE, the login screen.
extern int g_nStatus;
// Re-entry guard of CMyShellDlg::OnRealShow (the chat layout redraws from
// inside a frame).
extern BYTE g_bInRealShow;
// When _STATUS_LOGIN began to wait for the game server; 0 while not waiting.
extern DWORD g_dwLoginWaitBegin;
// timeGetTime and GetTickCount when the creation answer started the game.
extern DWORD g_dwEnterGameTime;
extern DWORD g_dwEnterGameTick;
