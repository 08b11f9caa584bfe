/*
 * Estimates the time online from the last reported seconds plus the local clock since then, and
 * posts reminders from it. Reset must come first, as it fills the tip table and the time base;
 * SetOnlineTime then moves that base with each report. GetPlayTimeLevel works out the level that
 * Process reads, so the repeated reminders depend on it being called too.
 */
#include "views/OnlineTimeReminder.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "platform/core/Clock.h"

namespace {

constexpr DWORD kTextFirstReport = 143472;
constexpr DWORD kTextOnlineTimes = 143473;
constexpr DWORD kCmdRemind = 4239;
constexpr DWORD kCmdNotice = 1859;
constexpr DWORD kSystemChannel = 2005;

}  // namespace

COnlineTimeReminder* GetOnlineTimeReminder() {
    static COnlineTimeReminder s_objReminder;
    return &s_objReminder;
}

void COnlineTimeReminder::Reset() {
    m_nReportCount = 0;
    m_bEnabled = 0;
    m_nReportedSeconds = 0;
    m_nExtraSeconds = 0;
    m_nReportTime = timeGetTime() / 1000;
    m_dwLastRemind = 0;
    // Each row holds the seconds it starts from, the reported seconds at which it no longer
    // applies, its text and its shown mark.
    m_tip[0] = {3600, 7200, 143475, 0};
    m_tip[1] = {7200, 10800, 143476, 0};
    m_tip[2] = {10800, 14400, 143477, 0};
    m_nLevel = 0;
}

void COnlineTimeReminder::SetOnlineTime(DWORD dwOnline, DWORD dwExtra) {
    m_nReportedSeconds = dwOnline;
    m_nExtraSeconds = dwExtra;
    m_nReportTime = timeGetTime() / 1000;
    // Only the first report after Reset writes to the chat; later ones just update the base.
    if (m_nReportCount++ == 0) {
        g_objChatMsgManager.AddMsg(GameText(kTextFirstReport), kSystemChannel, 0xff0000, 0, 0, 0);
        char szText[256];
        const auto h = [](DWORD s) { return static_cast<unsigned>(s / 3600); };
        const auto m = [](DWORD s) { return static_cast<unsigned>(s % 3600 / 60); };
        const auto sec = [](DWORD s) { return static_cast<unsigned>(s % 3600 % 60); };
        // 3725 seconds are split into 1, 2 and 5.
        FormatGameText(szText, sizeof szText, GameText(kTextOnlineTimes),
                       {h(dwOnline), m(dwOnline), sec(dwOnline), h(dwExtra), m(dwExtra), sec(dwExtra)});
        g_objChatMsgManager.AddMsg(szText, kSystemChannel, 0xff0000, 0, 0, 0);
    }
    if (m_bEnabled && dwOnline == 0) PostCmd(kCmdRemind, 0);
}

DWORD COnlineTimeReminder::GetOnlineSeconds() {
    // A report of 3500 taken 200 seconds ago gives 3700, before the cap.
    const DWORD dwOnline = m_nReportedSeconds + timeGetTime() / 1000 - m_nReportTime;
    return dwOnline > MAX_SECONDS ? static_cast<DWORD>(MAX_SECONDS) : dwOnline;
}

int COnlineTimeReminder::GetPlayTimeLevel() {
    if (!m_bEnabled) return 0;
    const DWORD dwOnline = GetOnlineSeconds();
    int nLevel = 0;
    if (dwOnline >= LEVEL2_SECONDS)
        nLevel = 2;
    else if (dwOnline >= LEVEL1_SECONDS && m_nReportedSeconds < LEVEL2_SECONDS)
        nLevel = 1;
    if (nLevel != m_nLevel) {
        // The next Process reminds at once.
        m_dwLastRemind = 0;
        m_nLevel = nLevel;
    }
    return nLevel;
}

void COnlineTimeReminder::Process() {
    if (!m_bEnabled) return;
    const DWORD dwNow = timeGetTime();
    if (m_nLevel == 1 || m_nLevel == 2) {
        const DWORD dwPeriod = m_nLevel == 1 ? LEVEL1_PERIOD_MS : LEVEL2_PERIOD_MS;
        // 0 means no reminder yet at this level, so one is due without waiting for the period.
        if (m_dwLastRemind == 0 || dwNow - m_dwLastRemind > dwPeriod) {
            PostCmd(kCmdRemind, 0);
            m_dwLastRemind = dwNow;
        }
    }
    for (HourTip& tip : m_tip) {
        // The end is tested against the reported time, so a report of 8000 skips the tip for 3600
        // to 7200. The mark keeps each tip to one showing until Reset.
        if (GetOnlineSeconds() >= tip.dwFrom && m_nReportedSeconds < tip.dwTo && !tip.bShown) {
            PostCmd(kCmdNotice, tip.idText);
            tip.bShown = 1;
        }
    }
}
