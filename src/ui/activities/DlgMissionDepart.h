// The windows that follow a signed-up mission up to its start: the departure
// window (dialog 717) with the mission, its start, a live countdown and the
// plan of forty seats; the seat window (dialog 718) with one seat's player;
// and the countdown bar (dialog 720) that also announces the last minutes.
#pragma once

#include <ctime>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgMissionSeat : public CKvDialog {
public:
    enum {
        IDD = 718,
        IDC_PORTRAIT = 3328,
        IDC_SEAT = 3330,
        IDC_NAME = 1542,
        IDC_PROFESSION = 3339,
        IDC_LEVEL = 1536,
        IDC_POWER = 3341,
        IDC_NOBILITY = 3342,
        IDC_LEGION = 3343,
        IDC_FAMILY = 3344,
        IDC_CLOSE = 3340,
    };
    enum { CAPTIONS = 8, VALUES = 8 };
    CDlgMissionSeat() : CKvDialog(IDD) {}
    // Fills the window from the seat's detail; FALSE without one.
    BOOL Fill(int nSeat);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvImage m_imgPortrait;
    CKvStatic m_staCaption[CAPTIONS];
    CKvStatic m_staValue[VALUES];
    CKvButton m_btnClose;
};

class CDlgMissionDepart : public CKvDialog {
public:
    enum {
        IDD = 717,
        SEATS = 40,
        IDC_NAME = 3345,
        IDC_START = 3342,
        IDC_COUNTDOWN = 3344,
        IDC_COUNT = 3349,
        IDC_INFO = 3391,
        IDC_CANCEL = 3392,
        IDC_CLOSE = 3347,
        IDC_HELP = 3346,
    };
    CDlgMissionDepart() : CKvDialog(IDD) {}

    // The control of seat 1 to 40 (0 outside).
    static int SeatCtrl(int nSeat);
    // "A1" to "H5"; empty outside 1 to 40.
    static void SeatName(int nSeat, char (&szOut)[4]);
    // Command 3807: the portraits and VIP marks of the seats.
    void RefreshSeats();
    // Command 3808: the detail of a seat arrived.
    void ShowSeatDetail(int nSeat);
    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvImage& Seat(int nSeat) { return m_imgSeat[nSeat - 1]; }
    time_t GetDepartTime() const { return m_tDepart; }

    CDlgMissionSeat m_dlgSeat;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillHeader();
    int SeatUnderCursor() const;

    CKvImage m_imgSeat[SEATS];
    CKvStatic m_staCaption[3];
    CKvStatic m_staName, m_staStart, m_staCountdown, m_staCount;
    CKvButton m_btnInfo, m_btnCancel, m_btnClose, m_btnHelp;
    time_t m_tDepart = 0;
};

class CDlgMissionCountdown : public CKvDialog {
public:
    enum { IDD = 720, IDC_TIME = 3394, IDC_DETAILS = 3393 };
    CDlgMissionCountdown() : CKvDialog(IDD) {}
    BOOL Show() override;
    CKvStatic& TimeLabel() { return m_staTime; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CKvStatic m_staTime;
    CKvButton m_btnDetails;
    DWORD m_dwShowTick = 0;
    BOOL m_bAnnounced[3] = {};
};

CDlgMissionDepart& GetDlgMissionDepart();
CDlgMissionCountdown& GetDlgMissionCountdown();
