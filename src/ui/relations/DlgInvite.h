// The invitation window (dialog 903): the player ticks relations (spouse,
// friends, tutor relations, business partners, fellow apprentices, family,
// contacts) whose online members become pre-picked candidates on the
// candidate page, unticks single ones there or types names on the typed-name
// page, and confirms: one message carries the role ids, one the names, and
// every sent candidate is marked invited so that it is not sent again.
#pragma once

#include "chat/KvStateCheck.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "role/NameCheck.h"
#include "ui/relations/DlgInvitePages.h"

class CDlgInvite : public CKvDialog {
public:
    enum {
        IDD = 903,
        IDC_CAPTION = 3587,
        IDC_TITLE = 1457,
        IDC_HELP_TEXT = 3584,
        IDC_SPOUSE = 3589,
        IDC_FRIEND = 1486,
        IDC_TUTOR = 3591,
        IDC_PARTNER = 3592,
        IDC_FELLOW = 3593,
        IDC_FAMILY = 3594,
        IDC_CONTACT = 3595,
        IDC_CUSTOM = 3596,
        IDC_CUSTOM_PAGE = 3597,
        IDC_OK = 1114,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    enum { LABELS = 8, RELATION_BOXES = 7 };
    static const int s_aLabelId[LABELS];
    CDlgInvite();

    // The shown page built again: the typed-name page when shown, else the candidate page.
    void RefreshList();
    void OnNameChecked(const char* pszName, BOOL bValid);
    void OnRelationCheck(int nTicked, int nCode);
    void OnCustomButton();
    void OnOK();
    // The relation box of a relation code; null for the spouse-less codes.
    CKvStateCheck* RelationBox(int nCode);

    CKvStatic m_staCaption, m_staTitle, m_staHelp;
    CKvStatic m_staLabel[LABELS];
    CKvStateCheck m_chkSpouse, m_chkFriend, m_chkTutor, m_chkPartner, m_chkFellow, m_chkFamily, m_chkContact,
        m_chkCustom;
    CKvButton m_btnCustomPage, m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;

    CDlgInviteCandidateList m_dlgCandidateList;
    CDlgInviteListPartner m_dlgListPartner;
    CDlgInviteListTutor m_dlgListTutor;
    CDlgInviteListCustom m_dlgListCustom;
    CDlgInviteListFellow m_dlgListFellow;
    CDlgInviteListFamily m_dlgListFamily;
    CDlgInviteListContact m_dlgListContact;
    CDlgInviteSpouse m_dlgSpouse;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // Every opening starts with no relation ticked and nothing picked; the invited marks stay.
    void ResetSelection();
    void HideAllPages();

    class CCheck : public CNameCheck {
    public:
        explicit CCheck(CDlgInvite& dlg) : m_dlg(dlg) {}
        void OnResult(const char* pszName, BOOL bValid) override { m_dlg.OnNameChecked(pszName, bValid); }

    private:
        CDlgInvite& m_dlg;
    };
    CCheck m_nameCheck;
};

CDlgInvite& GetDlgInvite();
