// The ways a command body answers the player, shared by the command files and
// the main window's own operations: a red line on the system channel, a game
// text formatted into a bounded buffer, and the small show and hide steps of
// dialogs that many bodies repeat.
#pragma once

#include <initializer_list>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "platform/core/Types.h"

class CMyData;

namespace cmdreply {

constexpr int kSystemChannel = 2005;
constexpr DWORD kSystemColor = 0xFF0000;

// Game text N as a red line of the system channel.
inline void SystemLine(DWORD idText) {
    g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kSystemChannel, kSystemColor, 0, 0, 0);
}
// A text already formatted, the same way.
inline void SystemText(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText ? pszText : "", kSystemChannel, kSystemColor, 0, 0, 0);
}

// Game text N formatted into the buffer; FALSE (and an empty buffer) when the
// text asks for other arguments than those given.
inline BOOL Format(char* pszBuf, int nSize, DWORD idText, std::initializer_list<GameTextArg> args) {
    return FormatGameText(pszBuf, nSize, GameText(idText), args);
}

// The confirm box opened in one of its numbered types with a text.
void ShowTypedBox(int nType, const char* pszText, int nFirst = 0);
// A confirm request of a kind with the tree's keys: the box shows the text
// and its handler acts on the answer.
void PostConfirmRequest(CMyData& data, const char* pszText, DWORD dwKind);
// The same without keys of its own (layout 2).
void ShowKindBox(const char* pszText, DWORD dwKind);
// The crafting windows' material question: codes 1 to 3 ask in their words
// (texts 140804, 140805, 160039) with the command again and the negated code
// as the answer; TRUE for an answered code, -1 to -3.
BOOL AskMaterialQuestion(DWORD dwCmd, DWORD dwData);

// The confirm keys that draw a name in red: one part, or with nSplitBytes a
// first part of at most that many bytes (whole GBK characters) and the rest.
void AddHighlightedName(CMyData& data, const char* pszName, int nSplitBytes = 0);

// A command's number handed to a panel opener that takes its data as text:
// null for 0 (the opener's "no data"), else the number in decimal, valid
// until the next call.
const char* NumberAsData(DWORD dwValue);

// The main window posting a command to itself: the same queue as PostCmd.
inline void PostToSelf(DWORD idCmd, DWORD dwData) { PostCmd(idCmd, dwData); }

// A command whose data is a registered list of integers: the first entries
// ("0_MY_DATA_INT_INDEX" on, at most nMax, ending at the first missing or
// non-integer one) are read and the tree is freed. FALSE for an unknown handle.
BOOL TakeCmdInts(DWORD dwHandle, std::vector<int>& vecOut, int nMax);

// Show and hide steps for any window type with IsWindowVisible and ShowWindow.
template <class T>
void HideIfShown(T& dlg) {
    if (dlg.IsWindowVisible()) dlg.ShowWindow(0);
}
template <class T>
void ShowIfHidden(T& dlg) {
    if (!dlg.IsWindowVisible()) dlg.ShowWindow(5);
}

// Moves a window, its size kept, to the screen point a command packs as
// x << 16 | y, in the main window's client coordinates.
template <class T, class Main>
void MoveToPackedPoint(T& wnd, Main& dlg, DWORD dwPoint) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    const int x = static_cast<int>(dwPoint >> 16), y = static_cast<int>(dwPoint & 0xFFFF);
    RECT rcTo{x, y, x + rc.right - rc.left, y + rc.bottom - rc.top};
    if (dlg.GetSafeHwnd()) dlg.ScreenToClient(&rcTo);
    wnd.MoveWindow(rcTo.left, rcTo.top, rcTo.right - rcTo.left, rcTo.bottom - rcTo.top, TRUE);
}

}  // namespace cmdreply
