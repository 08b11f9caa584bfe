// The prompts that ask the player to travel at once: the travel prompt and
// the travel notice answer another player's invitation (each closes itself
// after its time-out), the task teleport offer and the fly-task teleport
// prompt offer a beginner task's teleport.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

// The travel prompt (dialog 909): go now, later (kept as pending) or cancel.
class CDlgGoNowPrompt : public CKvDialog {
public:
    enum { IDD = 909, IDC_TEXT = 3237, IDC_GO = 1114, IDC_LATER = 3595, IDC_CANCEL = 1258, TRAVEL_TRIGGER = 1208 };
    CDlgGoNowPrompt() : CKvDialog(IDD) {}
    // An invitation shown already is put off into the pending list first.
    void Open(DWORD idInviter, const char* pszText, BOOL bGoByScript, DWORD dwTimeout);
    DWORD GetInviter() const { return m_idInviter; }
    const std::string& GetText() const { return m_strText; }

    CKvStatic m_staText;
    CKvButton m_btnGo, m_btnLater, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    void ShowDialog() override;

private:
    void OnGo();
    // Keeps the invitation as pending, shows the pending notice, hides.
    void Defer();

    DWORD m_idInviter = 0;
    std::string m_strText;
    DWORD m_dwOpenTime = 0;
    DWORD m_dwTimeout = 0;
    BOOL m_bGoByScript = 1;
};

// The travel notice (dialog 920): go now or later; its time-out drops it.
class CDlgGoNowNotice : public CKvDialog {
public:
    enum { IDD = 920, IDC_TEXT = 3237, IDC_GO = 1114, IDC_LATER = 3595 };
    CDlgGoNowNotice() : CKvDialog(IDD) {}
    void Open(DWORD idInviter, const char* pszText, DWORD dwTimeout);
    DWORD GetInviter() const { return m_idInviter; }

    CKvStatic m_staText;
    CKvButton m_btnGo, m_btnLater;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    void ShowDialog() override;

private:
    void OnGo();
    void ShowInviteText();

    DWORD m_idInviter = 0;
    std::string m_strText;
    DWORD m_dwOpenTime = 0;
    DWORD m_dwTimeout = 0;
};

// The fly-task teleport prompt (dialog 764) of the main window.
class CDlgFlyTaskTeleport : public CKvDialog {
public:
    enum { IDD = 764, IDC_TEXT = 3584, IDC_TITLE = 3583, IDC_ICON = 3582, IDC_TELEPORT = 3581, IDC_CUT = 3488,
           IDC_CLOSE = 1180, KIND_TELEPORT = 20164, KIND_CUT_SCREEN = 20165 };
    CDlgFlyTaskTeleport() : CKvDialog(IDD) {}
    void SetKind(int nKind) { m_nKind = nKind; }
    int GetKind() const { return m_nKind; }

    CKvStatic m_staText;
    CKvButton m_btnTitle, m_btnIcon, m_btnTeleport, m_btnCut, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    int m_nKind = 0;
};

// The task teleport offer (dialog 765) of the main window.
class CDlgTaskTeleport : public CKvDialog {
public:
    enum { IDD = 765, IDC_TEXT = 1036, IDC_TITLE = 1610, IDC_TELEPORT = 3585, IDC_REFUSE = 3586, IDC_OK = 1114,
           TELEPORT_TASK = 20164 };
    CDlgTaskTeleport() : CKvDialog(IDD) {}

    CKvStatic m_staText;
    CKvImage m_imgTitle;
    CKvButton m_btnTeleport, m_btnRefuse, m_btnOk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgGoNowPrompt& GetDlgGoNowPrompt();
CDlgGoNowNotice& GetDlgGoNowNotice();
CDlgFlyTaskTeleport& GetDlgFlyTaskTeleport();
CDlgTaskTeleport& GetDlgTaskTeleport();
