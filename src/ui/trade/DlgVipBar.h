// The VIP function bar (dialog 1412): one-click buttons for remote auction,
// remote booth, experience income, the multi-character window, the VIP
// services, the experience-ball task and the item mall. Five of them are laid
// out in rows of four growing upwards from a marker; with more than four the
// page dialog beside it folds and unfolds the rows. The item-mall button turns
// into an alert look while the hero fights.
#pragma once

#include <ctime>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgVipBar : public CKvDialog {
public:
    enum { IDD = 1412, LIST = 5, ROW = 4, TIMER_ALERT = 0 };
    CDlgVipBar() : CKvDialog(IDD) {}

    // Whether the VIP button (5308) and the multi-character button (5307) may show.
    void SetVipButtonVisible(BOOL bVisible);
    void SetMultiButtonVisible(BOOL bVisible);
    // A full-screen scene (castle scene, totem hall) is shown: the bar and its
    // page step aside for it and come back, as they were, once it is gone.
    void SetCovered(BOOL bCovered);
    // The page dialog's up button: one row more until all fit, then back to one.
    void NextRow();
    // A non-zero flag makes the experience-ball button blink for up to 30 s.
    void StartBlink(BOOL bBlink);
    // The hero is in combat (data 1: it attacked, switch PK mode 1 to 3).
    void StartAlert(DWORD dwData);

    int GetRowsShown() const { return m_nRowsShown; }
    BOOL IsMultiButtonAllowed() const { return m_bMultiButton; }
    BOOL IsBlinking() const { return m_bBlink; }
    BOOL IsShopLook() const { return m_bShopLook; }
    BOOL IsAlertActive() const { return m_ucAlertActive != 0; }
    int GetAlertKind() const { return m_nAlertKind; }
    int GetAlertIdle() const { return m_nAlertIdle; }

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    void OnShowWindow(BOOL bShow) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Relayout();
    void ShowListButtons();
    int CountVisibleList() const;
    void SetShopLook(BOOL bShop);
    void EndAlertLook();
    void OnAuction() { PostCmd(892); }
    void OnBooth() { PostCmd(893); }
    void OnExpIncome() { PostCmd(894); }
    void OnMulti() { PostCmd(745); }
    void OnVip() { PostCmd(897); }
    void OnExpBall();
    void OnShop();
    CJxButton* ListButton(int i);

    CKvStatic m_staMarker;
    CKvButton m_btnAuction, m_btnBooth, m_btnExpIncome, m_btnMulti, m_btnVip, m_btnShop;
    CKvFlashButton m_btnExpBall;

    int m_nRowsShown = 1;
    BOOL m_bVipButton = FALSE;
    BOOL m_bMultiButton = FALSE;
    BOOL m_bCovered = FALSE;  // hidden for a full-screen scene
    BOOL m_bBlink = FALSE;
    DWORD m_dwBlinkStart = 0;
    BOOL m_bShopLook = TRUE;
    BYTE m_ucAlertActive = 0;
    int m_nAlertKind = 0;
    time_t m_tAlertStart = 0;
    int m_nAlertIdle = 0;
    // The clickable shape: the bar and every placed button.
    std::vector<RECT> m_vecRegion;
};

CDlgVipBar& GetDlgVipBar();
