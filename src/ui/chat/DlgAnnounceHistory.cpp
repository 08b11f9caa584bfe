/*
 * Fills the window from the hero's text records each time it is shown and empties it when it is
 * hidden. WindowProc builds the whole text in m_strText and puts it in the static control; OnTimer
 * works on the same text, with m_nShown as the length revealed so far. The history button looks
 * its address up in the role data.
 */
#include "ui/chat/DlgAnnounceHistory.h"

#include "base/DebugLog.h"
#include "base/ShellExecuteAsync.h"
#include "hero/Hero.h"
#include "platform/core/Shell.h"
#include "platform/core/Threads.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Messages.h"

void CDlgAnnounceHistory::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HISTORY, m_btnHistory);
}

void CDlgAnnounceHistory::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HISTORY, &CDlgAnnounceHistory::OnHistory);
}

BOOL CDlgAnnounceHistory::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText);
    AddCtrl(&m_btnClose);
    AddCtrl(&m_btnHistory);
    return TRUE;
}

// The address of the history page, opened only as a web address.
void CDlgAnnounceHistory::OnHistory() {
    IRoleDataEx* pData = RoleDataQueryEx();
    char szAddress[256] = "";
    // The limit is one below the buffer size, which leaves room for the terminator. A failed
    // lookup opens nothing.
    if (!pData || !pData->QueryInfo38("20016", szAddress, 255)) return;
    OpenWebAddress(szAddress, "announcement history");
}

void CDlgAnnounceHistory::OnTimer(UINT_PTR id) {
    if (id != TIMER_REVEAL) return CKvDialog::OnTimer(id);
    if (m_nShown < static_cast<int>(m_strText.size())) {
        // One more byte a tick; the tick after the last one stops the timer.
        ++m_nShown;
        m_staText.SetWindowTextA(m_strText.substr(0, static_cast<size_t>(m_nShown)).c_str());
    } else {
        KillTimer(TIMER_REVEAL);
    }
}

LRESULT CDlgAnnounceHistory::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_nShown = 0;
        m_staText.SetWindowTextA("");
        // The text is built anew: a second show must not repeat the lines.
        m_strText.clear();
        int nFound = 0;
        const int nAmount = g_objHero.GetTextRecordAmount();
        // Records of other types are passed over without being counted, so the scan runs on in
        // index order until eight announcements are found or the records end.
        for (int i = 0; i < nAmount && nFound < MAX_SHOWN; ++i) {
            const CHero::TextRecord* pRecord = g_objHero.GetTextRecord(i);
            if (!pRecord || pRecord->dwType != RECORD_ANNOUNCEMENT) continue;
            m_strText += pRecord->strText + "\n";
            ++nFound;
        }
        if (!m_strText.empty()) m_staText.SetWindowTextA(m_strText.c_str());
    } else if (message == WM_SHOWWINDOW) {
        KillTimer(TIMER_REVEAL);
        m_nShown = 0;
        m_staText.SetWindowTextA("");
        m_strText.clear();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
