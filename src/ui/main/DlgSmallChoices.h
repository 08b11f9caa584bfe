// Small windows of one text or one or two choices: the plain notice, the
// add-friend choice (a friend or a business partner) and the portrait or
// hairstyle chooser.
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

CDlgPlainNotice& GetDlgPlainNotice();
CDlgAddFriendChoice& GetDlgAddFriendChoice();
CDlgBuyFaceHair& GetDlgBuyFaceHair();
