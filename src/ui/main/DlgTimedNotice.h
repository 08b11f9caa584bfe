// The timed notice (dialog 1517): short picture notices that any part of the
// client asks for by a key of the client data's timed-notice table, with up
// to two values written on the picture. One is shown at a time, the others
// wait in turn; a notice stays for a set time, plays its entering and its
// leaving effects, and then goes to the notice card history (command 687).
// With nothing left the dialog hides itself.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/GameEffectSet.h"

class CDlgTimedNotice : public CKvDialog {
public:
    enum { IDD = 1517, IDC_PICTURE = 3236, IDC_VALUE1 = 2283, IDC_VALUE2 = 2284, TIMER_IDLE = 101,
           FIRST_HANDOVER_TIMER = 900 };
    // Bits of a notice's flags: its entering or its leaving effect still to start.
    enum { FLAG_ENTER = 1, FLAG_LEAVE = 2 };

    struct NoticeEntry {
        DWORD idNotice = 0;
        DWORD dwStartTick = 0;
        DWORD dwFlags = 0;
        DWORD dwWord[2] = {};
        char szText[256] = {};
        std::vector<std::string> vecValue;
    };

    CDlgTimedNotice();

    // 0 gives no value, a value below 65536 its decimal form, any other its
    // low half and then its signed high half.
    void AddNoticeValue(DWORD idNotice, int nValue);
    // Dropped without a table record, or when the dialog cannot be shown.
    void AddNotice(DWORD idNotice, const std::vector<std::string>& vecValue);
    // Dropped when the id is current or waiting already.
    void Enqueue(DWORD idNotice, const std::vector<std::string>& vecValue);
    void ShowCurrent();

    const NoticeEntry& GetCurrent() const { return m_current; }
    const std::deque<NoticeEntry>& GetQueue() const { return m_deqQueue; }
    // The notices whose time is over, by their hand-over timer.
    const std::map<UINT_PTR, NoticeEntry>& GetEnded() const { return m_mapEnded; }

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgPicture;
    CKvStatic m_staValue[2];
    CGameEffectSet m_effEnter;
    CGameEffectSet m_effLeave;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void LayOut();
    void ShowEffects(CGameEffectSet& effects);
    void HandOver(UINT_PTR id);
    void FlushEnded();
    void MakeCurrent(DWORD idNotice, const std::vector<std::string>& vecValue);

    NoticeEntry m_current;
    std::deque<NoticeEntry> m_deqQueue;
    std::map<UINT_PTR, NoticeEntry> m_mapEnded;
    UINT_PTR m_idNextTimer = 0;
    // The settings: gap and delay (ms), size, duration (ms) and place.
    DWORD m_dwGap = 3;
    DWORD m_dwDelay = 3;
    int m_nWidth = 200;
    int m_nHeight = 300;
    DWORD m_dwDuration = 120000;
    int m_nX = 200;
    int m_nY = 200;
};

CDlgTimedNotice& GetDlgTimedNotice();
