// The invitations into an instance: the inviting hero picks the relations to
// invite (dialog 1613); an invited hero sees one invitation to accept,
// refuse or put aside (dialog 1614); invitations put aside wait as up to
// five portraits on a small icon window (dialog 1616).
#pragma once

#include <map>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/RoleId.h"

class CDlgInstanceInviteSend : public CKvDialog {
public:
    enum { IDD = 1613, IDC_TITLE = 5364, IDC_HEADING = 5357, IDC_REQUIREMENT = 5358, IDC_TIME = 5359, IDC_OK = 1114,
           IDC_CANCEL = 1258, RELATIONS = 6 };
    CDlgInstanceInviteSend() : CKvDialog(IDD) {}
    // Fills the window for an instance; the caller shows it first.
    void SetCondition(DWORD idInstance);
    BOOL Show() override;
    CKvCheck& RelationCheck(int n) { return m_chkRelation[n]; }
    static int RelationCtrl(int n);
    static DWORD RelationBit(int n);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void UpdateTips();
    void OnOk();

    CKvStatic m_staTitle, m_staHeading, m_staRequirement, m_staTime, m_staLabel[RELATIONS];
    CKvCheck m_chkRelation[RELATIONS];
    CKvButton m_btnOk, m_btnCancel;
    DWORD m_idInstance = 0;
    DWORD m_dwDeadline = 0;
};

class CDlgInstanceInviteRecv : public CKvDialog {
public:
    enum { IDD = 1614, IDC_TITLE = 5364, IDC_TEXT = 5365, IDC_NOTICE = 2302, IDC_TIME = 5359, IDC_ACCEPT = 1623,
           IDC_REFUSE = 3586, IDC_LATER = 1625 };
    CDlgInstanceInviteRecv() : CKvDialog(IDD) {}
    // Shows one invitation; a deadline of 0 gives the default lifetime.
    void ShowInvite(OBJID idSender, DWORD dwDeadline);
    BOOL Show() override;
    OBJID GetSender() const { return m_idSender; }
    // A lapsed invitation leaves the pending list also while the window is hidden.
    BOOL CheckDeadline();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void PutAside();

    CKvStatic m_staTitle, m_staText, m_staNotice, m_staTime;
    CKvButton m_btnAccept, m_btnRefuse, m_btnLater;
    OBJID m_idSender = 0;
    DWORD m_dwDeadline = 0;
    DWORD m_dwShowTick = 0;
};

class CDlgInviteMinIcon : public CKvDialog {
public:
    enum { IDD = 1616, IDC_ICON = 3595, SLOTS = 5 };
    CDlgInviteMinIcon() : CKvDialog(IDD) {}
    void AddPending(OBJID idSender, DWORD dwDeadline);
    void RemovePending(OBJID idSender);
    void OpenPending(int nSlot);
    BOOL Show() override;
    const std::vector<OBJID>& GetPending() const { return m_vecPending; }
    CKvImage& Slot(int n) { return m_imgSlot[n]; }
    static int SlotCtrl(int n);
    // The screen effect at the icon.
    void PlayEffect(const char* pszName);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RedrawSlots();

    CKvButton m_btnIcon;
    CKvImage m_imgSlot[SLOTS];
    BOOL m_bSlotIcon[SLOTS] = {};
    std::vector<OBJID> m_vecPending;
    std::map<OBJID, DWORD> m_mapDeadline;
};

CDlgInstanceInviteSend& GetDlgInstanceInviteSend();
CDlgInstanceInviteRecv& GetDlgInstanceInviteRecv();
CDlgInviteMinIcon& GetDlgInviteMinIcon();
