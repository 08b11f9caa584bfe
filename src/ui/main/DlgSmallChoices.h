// Small windows of one text or one or two choices: the plain notice, the
// award tip, the add-friend choice (a friend or a business partner) and the
// portrait or hairstyle chooser, and the family prompt.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

// The plain notice (dialog 732): one text and OK.
class CDlgPlainNotice : public CKvDialog {
public:
    enum { IDD = 732, IDC_TEXT = 3283, IDC_OK = 1114 };
    CDlgPlainNotice() : CKvDialog(IDD) {}

    CKvStatic m_staText;
    CKvButton m_btnOk;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
};

// The award tip (dialog 881): a prize's text of the hero's prize draw, that
// closes itself three seconds after it was shown.
class CDlgAwardTip : public CKvDialog {
public:
    enum { IDD = 881, IDC_TEXT = 5590, IDC_OK = 5589, TIMER_CLOSE = 2011, CLOSE_DELAY = 3000 };
    CDlgAwardTip() : CKvDialog(IDD) {}

    // The prize of the hero's draw with that index; nothing changes without one.
    void SetText(int nKey);
    // Hides a shown tip and tells the main window (921).
    void Close();
    int GetBackgroundSection() const { return m_nBackground; }

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staText;
    CKvButton m_btnOk;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int m_nBackground = 0;
};

// The add-friend choice (dialog 1401): the friend list sets the player it is for.
class CDlgAddFriendChoice : public CKvDialog {
public:
    enum { IDD = 1401, IDC_FRIEND = 1189, IDC_PARTNER = 1193 };
    CDlgAddFriendChoice() : CKvDialog(IDD) {}

    void SetTarget(OBJID idRole) { m_idTarget = idRole; }
    OBJID GetTarget() const { return m_idTarget; }
    // As a friend only while the player is in view; as a partner in any case.
    void OnAddFriend();
    void OnAddPartner();

    CKvButton m_btnFriend;
    CKvButton m_btnPartner;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    OBJID m_idTarget = 0;
};

// The portrait or hairstyle chooser (dialog 513): each opens the shop of its
// own seller.
class CDlgBuyFaceHair : public CKvDialog {
public:
    enum { IDD = 513, IDC_HEAD = 1139, IDC_HAIR = 1140, IDC_CLOSE = 2416, HEAD_SELLER = 1998, HAIR_SELLER = 1997 };
    CDlgBuyFaceHair() : CKvDialog(IDD) {}

    CKvButton m_btnHead;
    CKvButton m_btnHair;
    CKvButton m_btnClose;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OpenShop(OBJID idSeller);
};

// The family prompt (dialog 500), held by the main window: the family calls
// the hero to its battle map; OK answers and goes.
class CDlgOkCancelPrompt : public CKvDialog {
public:
    enum { IDD = 500, IDC_TEXT = 2299, IDC_OK = 1143, IDC_CANCEL = 1102 };
    CDlgOkCancelPrompt() : CKvDialog(IDD) {}

    // Shows text 127291 while the family word is set, else 127290; nothing
    // while the hero has no family.
    void Open();
    void OnOK();

    CKvStatic m_staText;
    CKvButton m_btnOk;
    CKvButton m_btnCancel;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
};

CDlgPlainNotice& GetDlgPlainNotice();
CDlgAwardTip& GetDlgAwardTip();
CDlgAddFriendChoice& GetDlgAddFriendChoice();
CDlgBuyFaceHair& GetDlgBuyFaceHair();
CDlgOkCancelPrompt& GetDlgOkCancelPrompt();
