/*
 * Runs a lesson window whose two pages share one set of controls. SetMode merely stores the page;
 * Refresh turns it into visible controls, text and pictures, and WindowProc calls Refresh at each
 * show. A mode set while the window is open therefore has no effect until the next show or a
 * direct call of Refresh.
 */
#include "ui/main/DlgWeaponUpgradeIntro.h"

#include "base/GameTextFormat.h"
#include "ui/tasks/TutorialItemMgr.h"

namespace {

constexpr DWORD kTextUpgrade = 310013, kTextGem = 310014;

}  // namespace

void CDlgWeaponUpgradeIntro::PreSetParam() {
    CKvDialog::PreSetParam();
    // The number in the icon name is that of GEM_TYPE, the item OnOK adds; change both together.
    m_imgGem.SetIconStyle(nullptr, 1, 1, "Item2010000");
}

void CDlgWeaponUpgradeIntro::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_START, m_btnStart);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_TITLE, m_btnTitle);
    DDX_Control(pDX, IDC_ICON, m_btnIcon);
    DDX_Control(pDX, IDC_GEM, m_imgGem);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

void CDlgWeaponUpgradeIntro::MessageMap() {
    CKvDialog::MessageMap();
    // Start and close do the same here: they hide the window and add no item.
    PushMsgMap(WM_COMMAND, IDC_START, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgWeaponUpgradeIntro::OnOK);
}

BOOL CDlgWeaponUpgradeIntro::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pButton : {&m_btnStart, &m_btnClose, &m_btnOk}) AddCtrl(pButton);
    // The title and the icon are pictures; they take no click.
    for (CKvButton* pPicture : {&m_btnTitle, &m_btnIcon}) {
        AddCtrl(pPicture, FALSE);
        pPicture->SetWindowTextA("");
    }
    AddCtrl(&m_imgGem, FALSE);
    m_imgGem.SetWindowTextA("");
    AddCtrl(&m_staText, FALSE);
    m_staText.SetMutiLine(TRUE);
    m_staText.m_nBgShowMode = 6;
    Refresh();
    return TRUE;
}

void CDlgWeaponUpgradeIntro::Refresh() {
    // All four controls are shown before the page hides what it does not use. Without this, a
    // control hidden for one page would stay hidden on the other. A mode that is neither page
    // leaves all four visible and the text as it was.
    for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_btnOk), static_cast<CJxCtrl*>(&m_btnStart),
                           static_cast<CJxCtrl*>(&m_btnClose), static_cast<CJxCtrl*>(&m_imgGem)})
        pCtrl->ShowWindow(SW_SHOW);
    if (m_nMode == MODE_UPGRADE) {
        m_staText.SetWindowTextA(GameText(kTextUpgrade));
        m_btnOk.ShowWindow(SW_HIDE);
        m_imgGem.ShowWindow(SW_HIDE);
        m_btnTitle.SetBackGroundAni("weaponup_ArmUpTitle");
    } else if (m_nMode == MODE_GEM) {
        m_staText.SetWindowTextA(GameText(kTextGem));
        m_btnStart.ShowWindow(SW_HIDE);
        m_btnClose.ShowWindow(SW_HIDE);
        m_btnTitle.SetBackGroundAni("weaponup_GainGemTitle");
        m_btnIcon.SetBackGroundAni("weaponup_GainGemIco");
    }
}

void CDlgWeaponUpgradeIntro::OnOK() {
    ShowWindow(SW_HIDE);
    g_objTutorialItemMgr.AddItem(GEM_TYPE);
}

LRESULT CDlgWeaponUpgradeIntro::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The runner sets the mode of an already made window: each show lays out
    // the page of its mode.
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
