/*
 * Stores a left message with its sender, text, time and two numbers, and hands the texts out as C
 * strings. Objects come from CreateLeaveMsg and end with Release, which deletes them.
 */
#include "map/LeaveMsg.h"

#include <new>

#include "base/GameTextFormat.h"

namespace {

constexpr DWORD kLeaveMsgTimeText = 110031;
constexpr int kLeaveMsgTimeBuffer = 100;

char g_szLeaveMsgTime[kLeaveMsgTimeBuffer] = "";

std::string& LeaveMsgTextWithTime() {
    static std::string s_strText;
    return s_strText;
}

}  // namespace

void CLeaveMsg::Release() { delete this; }

const char* CLeaveMsg::GetSender() { return m_strSender.c_str(); }

const char* CLeaveMsg::GetText() { return m_strText.c_str(); }

// The string is shared by all messages, so the result holds only until the next call on any of
// them.
const char* CLeaveMsg::GetTextWithTime() {
    std::string& strShared = LeaveMsgTextWithTime();
    strShared = m_strText;
    strShared += GetTimeText();
    return strShared.c_str();
}

DWORD CLeaveMsg::GetTime() { return m_dwTime; }

int CLeaveMsg::GetSenderKind() { return m_nSenderKind; }

int CLeaveMsg::GetUserData() { return m_nUserData; }

void CLeaveMsg::SetSender(const char* pszSender) {
    if (pszSender) m_strSender = pszSender;
}

void CLeaveMsg::SetText(const char* pszText) {
    if (pszText) m_strText = pszText;
}

void CLeaveMsg::SetTime(DWORD dwTime) { m_dwTime = dwTime; }

void CLeaveMsg::SetSenderKind(int nKind) {
    // Other kinds are ignored and the old value stays.
    if (nKind >= 1 && nKind <= 4) m_nSenderKind = nKind;
}

void CLeaveMsg::SetUserData(int nData) { m_nUserData = nData; }

// The time is packed as decimal pairs: 12312359 gives 12, 31, 23 and 59. The buffer is shared too.
const char* CLeaveMsg::GetTimeText() {
    const DWORD t = m_dwTime;
    FormatGameText(g_szLeaveMsgTime, sizeof g_szLeaveMsgTime, GameText(kLeaveMsgTimeText),
                   {static_cast<unsigned>(t / 1000000 % 100), static_cast<unsigned>(t / 10000 % 100),
                    static_cast<unsigned>(t / 100 % 100), static_cast<unsigned>(t % 100)});
    return g_szLeaveMsgTime;
}

// Returns null when memory runs out.
CLeaveMsg* CreateLeaveMsg() { return new (std::nothrow) CLeaveMsg; }
