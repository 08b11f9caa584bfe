// The small windows of a player inside an instance: the return window
// (dialog 721) with "return" and, for the mission's commander, "return all";
// a notice of three lines (dialog 916); and the remaining time of a timed
// instance (dialog 1617).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgReturnHome : public CKvDialog {
public:
    enum { IDD = 721, IDC_RETURN = 1609, IDC_RETURN_ALL = 3397, IDC_COUNTDOWN = 3398 };
    CDlgReturnHome() : CKvDialog(IDD) {}
    BOOL Show() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    static BOOL IsHeroCommander();
    CKvButton m_btnReturn, m_btnReturnAll;
};

class CDlgThreeLineNotice : public CKvDialog {
public:
    enum { IDD = 916, IDC_TITLE = 1457, IDC_LINE1 = 2283, IDC_LINE2 = 2284, IDC_LINE3 = 2285, IDC_OK = 1114,
           IDC_CLOSE = 1180, IDC_HELP = 1113 };
    CDlgThreeLineNotice() : CKvDialog(IDD) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvStatic m_staTitle, m_staLine[3];
    CKvButton m_btnOk, m_btnClose, m_btnHelp;
};

class CDlgRemainTime : public CKvDialog {
public:
    enum { IDD = 1617, IDC_TIME = 1721 };
    CDlgRemainTime() : CKvDialog(IDD) {}
    // Command 4128: the countdown of the instance of that key starts.
    void Start(DWORD dwKey);
    BOOL Show() override;
    DWORD GetEndTick() const { return m_dwEndTick; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CKvStatic m_staTime;
    DWORD m_dwStartTick = 0;
    DWORD m_dwEndTick = 0;
};

CDlgReturnHome& GetDlgReturnHome();
CDlgThreeLineNotice& GetDlgThreeLineNotice();
CDlgRemainTime& GetDlgRemainTime();
