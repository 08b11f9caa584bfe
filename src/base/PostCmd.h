// Commands to the main window through its message queue. Any module, on any
// thread, posts a command; the main window carries it out on the GUI thread in
// a later turn of its message loop. Two messages carry a parameter tree,
// registered in the parameter-tree registry under an id.
#pragma once

#include <atomic>

#include "platform/core/Types.h"

class CMyData;

// The main window; null before it is created and once it is shutting down,
// when every function below does nothing and returns 0.
extern std::atomic<HWND> g_hwnd;

constexpr UINT WM_MY_MESSAGE = 1124;   // command id, data word
constexpr UINT WM_MY_SYNJOB = 1125;    // two values for the syndicate job dialog
constexpr UINT WM_MY_NOTICE = 1126;    // notice number, second value
constexpr UINT WM_MY_DATA = 1127;      // command id, registered tree id
constexpr UINT WM_MY_CONFIRM = 1128;   // confirm-box kind, registered tree id
constexpr UINT WM_MY_COMMAND2 = 1129;  // command id

// Any thread.
BOOL PostCmd(DWORD dwCmd, DWORD dwData = 0);
BOOL PostCmd1125(WPARAM wParam, LPARAM lParam);
BOOL PostCmd1126(WPARAM wParam, LPARAM lParam);
BOOL PostCmd1129(DWORD dwCmd);

// GUI thread: a copy of the tree as it is now travels with the command; the
// caller keeps its own tree. A post that fails releases the copy.
BOOL PostCmdData(DWORD dwCmd, const CMyData& data);
BOOL PostCmdData1128(const CMyData& data, DWORD dwKind);

// GUI thread: a command whose data is a name. The name travels in a
// registered tree ({"0_MY_DATA_INT_INDEX": name}) and the command's data is
// the tree's id, so no address crosses the message queue; the body takes the
// name out with TakeCmdName, which frees the tree. A post that fails frees it.
BOOL PostCmdName(DWORD dwCmd, const char* pszName);
// The name of a PostCmdName command, cut to the buffer (never inside a GBK
// character), and the tree freed; FALSE and an empty buffer for an unknown id
// or a tree without a name. PeekCmdName reads it and keeps the tree.
BOOL TakeCmdName(DWORD dwData, char* pszBuf, int nSize);
BOOL PeekCmdName(DWORD dwData, char* pszBuf, int nSize);

// GUI thread: sends the message and returns the main window's answer.
LRESULT SendMainWndMsg(UINT uMsg, WPARAM wParam, LPARAM lParam);
