/*
 * Runs a two-page window in which m_nMode picks the page and m_idItem holds the creature dropped
 * on it. A click with a carried icon posts a drop command, SetBuyItem stores the creature, and the
 * automatic publish button sends it if the hero's level or money allows. SetMode changes the page
 * and forgets the creature, while Show sets the page buttons again from m_nMode and draws the
 * creature's preview.
 */
#include "ui/creatures/DlgBestionBuyPlatform.h"

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace buy_platform {
constexpr DWORD kCmdPublish = 303, kCmdSale = 1408, kCmdNameBox = 1086;
constexpr DWORD kTextMain = 129076, kTextPublish = 129081, kTextNoCreature = 129099, kTextTooPoor = 129100;
constexpr int kFreeLevel = 100;
constexpr DWORD kFreeMoney = 10000;
}  // namespace buy_platform

namespace bp = buy_platform;

void CDlgBestionBuyPlatform::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_INFO, m_staInfo);
    DDX_Control(pDX, IDC_PUBLISH_PAGE, m_btnPublishPage);
    DDX_Control(pDX, IDC_WANT_SELL, m_btnWantSell);
    DDX_Control(pDX, IDC_VIEW_MINE, m_btnViewMine);
    DDX_Control(pDX, IDC_MANUAL, m_btnManual);
    DDX_Control(pDX, IDC_AUTO, m_btnAuto);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionBuyPlatform::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PUBLISH_PAGE, [this] { SetMode(1); });
    PushMsgMap(WM_COMMAND, IDC_WANT_SELL, [] { PostCmd(bp::kCmdSale, 0); });
    PushMsgMap(WM_COMMAND, IDC_VIEW_MINE, [] { g_objHero.SendTitleAction(1, 0, 1); });
    // Publishing by hand posts the same command as OnBtnAutoPublish, but with 0 in place of a
    // creature id.
    PushMsgMap(WM_COMMAND, IDC_MANUAL, [] { PostCmd(bp::kCmdPublish, 0); });
    PushMsgMap(WM_COMMAND, IDC_AUTO, [this] { OnBtnAutoPublish(); });
    PushMsgMap(WM_COMMAND, IDC_BACK, [this] { SetMode(0); });
    // Both close buttons just hide the window; these handlers leave the page and the dropped
    // creature as they are.
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionBuyPlatform::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staInfo, &m_btnPublishPage, &m_btnWantSell,
                                                      &m_btnViewMine, &m_btnManual, &m_btnAuto, &m_btnBack,
                                                      &m_btnClose2, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    RECT rcDlg, rc;
    GetWindowRect(&rcDlg);
    m_staInfo.GetWindowRect(&rc);
    // The preview's place is kept relative to the window, so Show can add the current corner and
    // the preview follows a moved window. With the window at x 200 and the info control at 230,
    // the offset is 30.
    m_nPreviewX = rc.left - rcDlg.left;
    m_nPreviewY = rc.top - rcDlg.top;
    SetMode(0);
    return TRUE;
}

BOOL CDlgBestionBuyPlatform::PreTranslateMessage(MSG* pMsg) {
    // A creature carried onto the window is dropped there.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && g_bHoldingIcon && IsWindowVisible() && IsCursorInWindow(this)) {
        PostCmd(19, DROP_KIND);
        return TRUE;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionBuyPlatform::SetMode(int nMode) {
    // The id is cleared even when the page stays the same, so SetBuyItem must come after SetMode.
    m_idItem = 0;
    m_nMode = static_cast<BYTE>(nMode);
    m_staTitle.SetWindowTextA(GameText(nMode == 1 ? bp::kTextPublish : bp::kTextMain));
    for (CKvButton* p : {&m_btnPublishPage, &m_btnWantSell, &m_btnViewMine}) p->ShowWindow(nMode == 0 ? SW_SHOW : SW_HIDE);
    for (CKvButton* p : {&m_btnManual, &m_btnAuto, &m_btnBack, &m_btnClose2}) p->ShowWindow(nMode == 1 ? SW_SHOW : SW_HIDE);
}

void CDlgBestionBuyPlatform::OnBtnAutoPublish() {
    CHero& hero = g_objHero;
    if (m_idItem == 0) {
        hero.FormatName(GameText(bp::kTextNoCreature));
        PostCmd(bp::kCmdNameBox, 0);
    } else if (hero.GetLevel() >= bp::kFreeLevel || hero.GetMoneyAmount() >= bp::kFreeMoney) {
        PostCmd(bp::kCmdPublish, m_idItem);
        hero.SendPetAction9784(m_idItem);
    } else {
        hero.FormatName(GameText(bp::kTextTooPoor));
        PostCmd(bp::kCmdNameBox, 0);
    }
}

BOOL CDlgBestionBuyPlatform::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    RECT rc;
    GetWindowRect(&rc);
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni =
        pData ? pData->GetDataAni(g_szControlAni, m_nMode == 0 ? "bst_traderoof" : "bst_buyinfo", 1, 30000) : nullptr;
    // Without the page's picture the method stops before it touches the buttons, which keep their
    // last state.
    if (!pAni) return FALSE;
    pAni->Show(0, rc.left + 17, rc.top + 40, 255, 0);
    // The seven page buttons are hidden first and then those of the current page shown. The close
    // and help buttons are not in the list and stay on both pages.
    for (CKvButton* p : {&m_btnPublishPage, &m_btnWantSell, &m_btnViewMine, &m_btnManual, &m_btnAuto, &m_btnBack,
                         &m_btnClose2})
        p->ShowWindow(SW_HIDE);
    if (m_nMode == 1) {
        for (CKvButton* p : {&m_btnClose2, &m_btnBack, &m_btnAuto, &m_btnManual}) p->ShowWindow(SW_SHOW);
        // The item is looked up anew on each call; if it is gone, no preview is set. The look is
        // the last five digits of the type id, so type 1234567 gives 34567.
        if (const CItem* pItem = m_idItem != 0 ? g_objHero.FindItem(m_idItem, 1) : nullptr)
            m_objPreview.SetPetLook(DSimpleRole{static_cast<int>(pItem->GetTypeID() % 100000), rc.left + m_nPreviewX,
                                                rc.top + m_nPreviewY, 0, 0, 0, 1.0f});
    } else {
        for (CKvButton* p : {&m_btnPublishPage, &m_btnWantSell, &m_btnViewMine}) p->ShowWindow(SW_SHOW);
    }
    return TRUE;
}
