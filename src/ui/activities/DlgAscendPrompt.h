// The ascension windows: the host's prompt (901) with invite, sit and ascend
// and ready; the small bar (902) with invite and, when offered, sit and
// ascend; the list of the joined players (907), where the host can send a
// player away; and the prompt that offers to get magic stones (640). The
// gathering's data is the hero's invitation list.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgAscendPrompt : public CKvDialog {
public:
    enum { IDD = 901, IDC_TEXT1 = 2283, IDC_TEXT2 = 2284, IDC_INVITE = 3584, IDC_ASCEND = 3585, IDC_READY = 3586 };
    CDlgAscendPrompt() : CKvDialog(IDD) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    CKvStatic m_staText1, m_staText2;
    CKvButton m_btnInvite, m_btnAscend, m_btnReady;
};

class CDlgAscendInvite : public CKvDialog {
public:
    enum { IDD = 902, IDC_INVITE = 3584, IDC_ASCEND = 3585 };
    CDlgAscendInvite() : CKvDialog(IDD) {}
    // Shows the bar, with sit and ascend only when offered.
    void Open(BOOL bAscend);
    BOOL IsAscendOffered() const { return m_bAscend; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    BOOL m_bAscend = FALSE;
    CKvButton m_btnInvite, m_btnAscend;
};

class CDlgAscendHostList : public CKvDialog {
public:
    enum {
        IDD = 907, IDC_LIST = 3592, IDC_UP = 1477, IDC_DOWN = 1478, IDC_SLIDER = 2607, IDC_TITLE = 3593,
        IDC_SEND_AWAY = 3596, CMD_GUEST_CHOSEN = 854,
    };
    CDlgAscendHostList() : CKvDialog(IDD) {}
    // The joined players listed again.
    void Refresh();
    CKvList& List() { return m_lstGuest; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowFlyTip() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    void OnSendAway();
    void OnLineChosen(int nLine);

    CKvList m_lstGuest;
    CKvSlider m_sldGuest;
    CKvScrollButton m_btnUp, m_btnDown;
    CKvStatic m_staTitle;
    CKvButton m_btnSendAway;
};

class CDlgGetMagicStone : public CKvDialog {
public:
    enum { IDD = 640, IDC_GET = 3041, IDC_CLOSE = 3042, ACTION_GET_STONES = 169 };
    CDlgGetMagicStone() : CKvDialog(IDD) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    CKvButton m_btnGet, m_btnClose;
};

CDlgAscendPrompt& GetDlgAscendPrompt();
CDlgAscendInvite& GetDlgAscendInvite();
CDlgAscendHostList& GetDlgAscendHostList();
CDlgGetMagicStone& GetDlgGetMagicStone();
