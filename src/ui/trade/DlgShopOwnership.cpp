#include "ui/trade/DlgShopOwnership.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"

namespace {

const CBoothPanel::Layout kOwnLayout{1286, 1287, 1289, 1116, 1609,
                                  {1304, 1305, 1306, 1307}, {1310, 1311, 1312, 1313}, {1115, 1117, 1119, 1121},
                                  CDlgShopOwnership::KIND_VALUE};
constexpr DWORD kOwnTextOffHint = 127252, kOwnTextOnHint = 127253, kOwnTextTimeLeft = 127255;
constexpr DWORD kOwnHintColour = 0xC69608;
constexpr DWORD kOwnCmdClose = 93, kOwnCmdAdvertise = 96, kOwnCmdSettle = 513, kOwnCmdMerger = 243, kOwnCmdRemote = 528,
                kOwnCmdTargets = 527, kOwnCmdPriceOff = 628, kOwnCmdPutIn = 90, kOwnCmdDrop = 19, kOwnDropToPackage = 60,
                kOwnCmdItemsChanged = 1003;

bool OwnInside(const RECT& rc, POINT pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

}  // namespace

CDlgShopOwnership::CDlgShopOwnership() : CBoothPanel(IDD, kOwnLayout) {}

int CDlgShopOwnership::ListAmount() const { return GetBoothBusiness()->GetItemAmount(); }
CItem* CDlgShopOwnership::ListItem(int nIndex) const { return GetBoothBusiness()->GetItemByIndex(nIndex); }

void CDlgShopOwnership::DoDataExchange(CDataExchange* pDX) {
    CBoothPanel::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONFIRM, m_btnConfirm);
    DDX_Control(pDX, IDC_ADVERTISE, m_btnAdvertise);
    DDX_Control(pDX, IDC_SETTLE, m_btnSettle);
    DDX_Control(pDX, IDC_REMOTE, m_btnRemote);
    DDX_Control(pDX, IDC_OFF_HINT, m_staOffHint);
    DDX_Control(pDX, IDC_ON_HINT, m_staOnHint);
    DDX_Control(pDX, IDC_TIME_LEFT, m_staTimeLeft);
}

void CDlgShopOwnership::MessageMap() {
    CBoothPanel::MessageMap();
    PushMsgMap(WM_COMMAND, kOwnLayout.nClose, [] { PostCmd(kOwnCmdClose, 0); });
    PushMsgMap(WM_COMMAND, IDC_CONFIRM, [] { PostCmd(kOwnCmdClose, 0); });
    PushMsgMap(WM_COMMAND, IDC_ADVERTISE, [] { PostCmd(kOwnCmdAdvertise, 0); });
    PushMsgMap(WM_COMMAND, IDC_SETTLE, [] { PostCmd(kOwnCmdSettle, 1); });
    PushMsgMap(WM_COMMAND, kOwnLayout.nMerger, [] { PostCmd(kOwnCmdMerger, 0); });
    PushMsgMap(WM_COMMAND, IDC_REMOTE, [] { PostCmd(kOwnCmdRemote, 0); });
    PushMsgMap(WM_COMMAND, 1297, [] { PostCmd(kOwnCmdTargets, 0); });
    PushMsgMap(WM_COMMAND, kOwnLayout.nPageUp, &CDlgShopOwnership::OnPageUp);
    PushMsgMap(WM_COMMAND, kOwnLayout.nPageDown, &CDlgShopOwnership::OnPageDown);
    for (int i = 0; i < ROWS; ++i) PushMsgMap(WM_COMMAND, kOwnLayout.anAction[i], [this, i] { TakeBack(i); });
}

BOOL CDlgShopOwnership::OnInitDialog() {
    CBoothPanel::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnConfirm, &m_btnAdvertise, &m_btnSettle, &m_btnRemote,
                                                         &m_staOffHint, &m_staOnHint, &m_staTimeLeft})
        AddCtrl(pCtrl);
    m_staOffHint.SetWindowTextA(GameText(kOwnTextOffHint));
    char szHint[512];
    std::snprintf(szHint, sizeof szHint, "%s", GameText(kOwnTextOnHint));
    FormatText(szHint, 0);
    m_staOnHint.SetWindowTextA(szHint);
    for (CKvStatic* pHint : {&m_staOffHint, &m_staOnHint}) {
        pHint->SetFontColor(kOwnHintColour);
        pHint->SetFontSize(7, 14);
    }
    return TRUE;
}

void CDlgShopOwnership::ShowPlain() {
    ShowWindow(SW_SHOW);
    ShowHeaderPlain();
}

void CDlgShopOwnership::ShowFull() {
    ApplyHeader(g_objHero.GetName());
    ShowWindow(SW_SHOW);
}

LRESULT CDlgShopOwnership::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_staTitle.SetWindowTextA(GameText(TEXT_TITLE));
        m_staOwner.SetWindowTextA(g_objHero.GetName());
        m_nFirst = 0;
        m_nPage = 0;
        FillRows();
        m_btnRemote.ShowWindow(SW_SHOW);
    }
    return CBoothPanel::WindowProc(message, wParam, lParam);
}

BOOL CDlgShopOwnership::OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // A release anywhere on the panel, over a control or not, drops the held item.
    if (message == WM_LBUTTONUP) {
        POINT pt{0, 0};
        if (CDiZarMgr* pMgr = GetGuiMgr()) pt = pMgr->GetCursor();
        OnRelease(pt);
    }
    return CBoothPanel::OnMouseMsg(message, wParam, lParam);
}

void CDlgShopOwnership::FillRows() {
    ClearRows();
    for (int i = 0; i < ROWS; ++i)
        if (const CItem* pItem = ListItem(m_nFirst + i)) FillRow(i, *pItem);
}

void CDlgShopOwnership::OnPageUp() {
    if (m_nFirst < 1) return;
    TurnPage(-1);
    FillRows();
}

void CDlgShopOwnership::OnPageDown() {
    if (ListAmount() < m_nFirst + ROWS) return;
    TurnPage(1);
    FillRows();
}

void CDlgShopOwnership::TakeBack(int nRow) {
    if (const CItem* pItem = ListItem(m_nFirst + nRow)) GetBoothBusiness()->TakeBack(pItem->GetID(), FALSE);
}

void CDlgShopOwnership::PutHeldItem() {
    m_idDropped = m_idHeld;
    PostCmd(kOwnCmdPutIn, 0);
    PostCmd(kOwnCmdDrop, kOwnDropToPackage);
    PostCmd(kOwnCmdItemsChanged, 0);
}

void CDlgShopOwnership::OnRelease(POINT ptScreen) {
    if (!m_dwHeld || !g_bHoldingIcon) return;
    for (int i = 0; i < ROWS; ++i) {
        RECT rc{};
        m_imgPicture[i].GetWindowRect(&rc);
        if (!RowShown(i) || !OwnInside(rc, ptScreen)) continue;
        // A drop on a row's picture puts the held item in place of its item.
        TakeBack(i);
        PutHeldItem();
        return;
    }
    bool bRoom = false;
    for (int i = 0; i < ROWS; ++i)
        if (!m_imgPicture[i].HasIcon()) bRoom = true;
    if (!bRoom) return;
    if (m_idHeld != m_idDropped) PostCmd(kOwnCmdPriceOff, 0);
    PutHeldItem();
}

void CDlgShopOwnership::RefreshRemoteButton() {
    m_btnRemote.ShowWindow(g_objHero.m_dwNoticeTime == 0 ? SW_SHOW : SW_HIDE);
}

void CDlgShopOwnership::DrawRemoteBrowsing() {
    CHero& hero = g_objHero;
    const DWORD dwLength = hero.m_dwNoticeTime;
    m_btnRemote.ShowWindow(dwLength == 0 ? SW_SHOW : SW_HIDE);
    const DWORD dwElapsed = timeGetTime() / 1000 - hero.m_dwNoticeStart;
    if (dwLength != 0 && dwElapsed < dwLength) {
        m_btnRemote.ShowWindow(SW_HIDE);
        m_staOffHint.ShowWindow(SW_HIDE);
        const DWORD dwRest = dwLength - dwElapsed;
        char szLeft[128];
        FormatGameText(szLeft, sizeof szLeft, GameText(kOwnTextTimeLeft),
                       {static_cast<unsigned>(dwRest / 3600), static_cast<unsigned>(dwRest % 3600 / 60)});
        m_staTimeLeft.SetWindowTextA(szLeft);
        m_staTimeLeft.ShowWindow(SW_SHOW);
        m_staOnHint.ShowWindow(SW_SHOW);
    } else {
        m_staOffHint.ShowWindow(SW_SHOW);
        m_staTimeLeft.ShowWindow(SW_HIDE);
        m_staOnHint.ShowWindow(SW_HIDE);
    }
}

BOOL CDlgShopOwnership::Show() {
    if (IsWindowVisible()) {
        for (int i = 0; i < ROWS; ++i) {
            const BOOL bShown = RowShown(i);
            m_btnAction[i].ShowWindow(bShown && ListItem(m_nFirst + i) ? SW_SHOW : SW_HIDE);
            for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgPicture[i], &m_staPrice[i], &m_imgCurrency[i]})
                pCtrl->ShowWindow(bShown ? SW_SHOW : SW_HIDE);
        }
        DrawPage(GetPageCount());
        DrawRemoteBrowsing();
    }
    return CBoothPanel::Show();
}
