// The totem registration (dialog 486): takes one of the hero's creatures,
// checks it may be registered, sends the registration and shows the
// server's answer, or offers to withdraw a registered creature. The totem
// secret book (dialog 605) shows one of three help pages. The prompt
// (dialog 505) offers a creature the totem manager names for registration.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CDlgTotemRegister : public CKvDialog {
public:
    enum {
        IDD = 486,
        IDC_TITLE = 1457,
        IDC_NAME = 1389,
        IDC_HEAD = 1456,
        IDC_INSTRUCTION = 2421,
        IDC_STARS = 2422,
        IDC_CREATURE = 2432,
        IDC_NOTE = 2423,
        IDC_ANSWER = 2424,
        IDC_ANSWER_SHORT = 2425,
        IDC_REGISTERED = 2426,
        IDC_CONFIRM = 1114,
        IDC_REFUSE = 1258,
        IDC_REFUSE_EMPTY = 1259,
        IDC_CLOSE = 1116,
        IDC_HELP = 1115,
        IDC_QUERY = 2468,
        TIMER_CALL_OUT = 1,
    };
    CDlgTotemRegister() : CKvDialog(IDD) {}

    // Shows the window empty.
    void Open();
    void Reset();
    // 1 empty, 2 a creature that may be registered, 3 and 4 the server's
    // answer, 5 a registered creature (withdrawal offered).
    void SetState(int nState);
    // Checks and takes one of the hero's creatures.
    void SetCreature(DWORD idItem);
    void SetDragFlag(BOOL bFlag) { m_bDragging = bFlag; }
    DWORD GetCreature() const { return m_idItem; }
    int GetState() const { return m_nState; }

    BOOL Show() override;

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnConfirm();
    void OnBtnCancel();
    void TakeCalledOut();

    CKvStatic m_staTitle, m_staName, m_staInstruction, m_staStars, m_staCreature, m_staNote, m_staAnswer,
        m_staAnswerShort, m_staRegistered;
    CKvImage m_imgHead;
    CKvButton m_btnConfirm, m_btnRefuse, m_btnRefuseEmpty, m_btnClose, m_btnHelp, m_btnQuery;
    CSimpleRole m_objPreview;
    POINT m_ptPreview{0, 0};
    DWORD m_idItem = 0;
    int m_nState = 1;
    BOOL m_bDragging = FALSE;
    int m_nReserved = -1;
};

class CDlgTotemSecretBook : public CKvDialog {
public:
    enum { IDD = 605, IDC_TITLE = 1457, IDC_FIRST = 2524, IDC_SECOND = 1481, IDC_HELP = 3134, IDC_CLOSE = 1180 };
    CDlgTotemSecretBook() : CKvDialog(IDD) {}
    // Page kind 0, 1 or 2.
    void ShowPage(int nKind);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ResetTexts();
    CKvStatic m_staTitle, m_staFirst, m_staSecond;
    CKvButton m_btnHelp, m_btnClose;
};

class CDlgTotemAutoRegister : public CKvDialog {
public:
    enum { IDD = 505, IDC_TEXT = 1457, IDC_AGREE = 1139, IDC_CANCEL = 1140 };
    CDlgTotemAutoRegister() : CKvDialog(IDD) {}
    // Shows the prompt for the creature of the totem manager's offer.
    void Open();
    DWORD GetCreature() const { return m_idItem; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CKvStatic m_staText;
    CKvButton m_btnAgree, m_btnCancel;
    DWORD m_idItem = 0;
};

CDlgTotemRegister& GetDlgTotemRegister();
CDlgTotemSecretBook& GetDlgTotemSecretBook();
CDlgTotemAutoRegister& GetDlgTotemAutoRegister();
