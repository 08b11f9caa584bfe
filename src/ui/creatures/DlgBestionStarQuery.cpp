/*
 * Takes one creature, shows its facts and figure, and sends the star query for it. SetMode must
 * come before SetItem: showing the window runs Clear, and SetItem does nothing while the window is
 * hidden. OK then splits on m_nKind: kind 0 sends the query at once, while kinds 1, 4 and 5 post a
 * command, and SendOutsideQuery sends the query once it is confirmed. Hiding does not clear
 * m_idItem or m_nKind, and the second path depends on that.
 */
#include "ui/creatures/DlgBestionStarQuery.h"

#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace bestion_star_query {

// The facts: (caption, value, caption text) for identity, quality, level,
// rebirths, luck and kind.
constexpr struct {
    // The row number is also the index into m_staCaption and m_staValue, so the fixed indexes in
    // SetItem depend on the order of these rows.
    int nCaption;
    int nValue;
    DWORD idText;
} kFacts[CDlgBestionStarQuery::VALUES - 1] = {{2086, 2087, 140101}, {2060, 2054, 140102}, {2061, 2088, 140103},
                                              {2062, 2056, 140104}, {2063, 2057, 140105}, {2064, 2058, 140106}};
constexpr DWORD kCmdDrop = 19;
constexpr DWORD kCmdOutside = 330;
constexpr DWORD kCmdMessage = 1197;
constexpr DWORD kTextNoScroll = 127646;
constexpr DWORD kOutsideStones = 38000;
constexpr int kTutorialTask = 22;

}  // namespace bestion_star_query

namespace bsq = bestion_star_query;

void CDlgBestionStarQuery::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2083, m_staTitle);
    DDX_Control(pDX, 2370, m_staName);
    DDX_Control(pDX, IDC_PORTRAIT, m_btnPortrait);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, 2090, m_btnHide);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
    for (int i = 0; i < VALUES - 1; ++i) {
        DDX_Control(pDX, bsq::kFacts[i].nCaption, m_staCaption[i]);
        DDX_Control(pDX, bsq::kFacts[i].nValue, m_staValue[i]);
    }
}

void CDlgBestionStarQuery::PreSetParam() {
    CKvDialog::PreSetParam();
    m_btnPortrait.SetBackGroundAni("PetVrBg");
    m_staName.SetBackGroundAni("PublicSashName");
}

void CDlgBestionStarQuery::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgBestionStarQuery::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_PORTRAIT, &CDlgBestionStarQuery::OnPortrait);
    PushMsgMap(WM_COMMAND, 2090, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, 1180, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, 1113, [] {});
}

BOOL CDlgBestionStarQuery::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staName, &m_btnPortrait, &m_btnOk, &m_btnHide,
                                                       &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    for (int i = 0; i < VALUES - 1; ++i) {
        AddCtrl(&m_staCaption[i], 1);
        AddCtrl(&m_staValue[i], 1);
        m_staCaption[i].SetWindowTextA(GameText(bsq::kFacts[i].idText));
    }
    m_staTitle.SetWindowTextA(GameText(140011));
    m_staTitle.SetWindowTextA(GameText(140100));
    RECT rcDlg, rc;
    // The portrait's place is kept relative to the dialog: with the dialog at 100 and the portrait
    // at 130 the offset is 30, and Show adds it to the window's current position.
    GetWindowRect(&rcDlg);
    m_btnPortrait.GetWindowRect(&rc);
    // The figure is given the portrait's corner, as every creature window
    // gives its frame's: the creature's own offsets stand it inside.
    m_ptFigure = POINT{rc.left - rcDlg.left, rc.top - rcDlg.top};
    Clear();
    return TRUE;
}

LRESULT CDlgBestionStarQuery::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            BringWindowToTop();
            Clear();
            GetBeginnerTaskManager().OnEvent(1307, 0);
        } else if (m_nTutorial) {
            // Hiding with the flag still set ends the tutorial task. OnBtnOk clears the flag
            // before it hides for kind 0, so a query sent that way does not abort the task.
            GetBeginnerTaskManager().AbortTaskById(bsq::kTutorialTask, TRUE);
            m_nTutorial = 0;
        }
    } else if (message == WM_COMMAND && wParam == IDOK) {
        // The dialog manager sends IDOK for the Enter key; it ends here and starts no query, as
        // the OK button has its own id.
        return 0;
    } else if (message == WM_COMMAND && wParam == IDCANCEL) {
        ShowWindow(SW_HIDE);
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionStarQuery::PreTranslateMessage(MSG* pMsg) {
    // The mouse press already counts as the drop, before the button handles it; the message is
    // still passed on afterwards.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && IsCursorInWindow(&m_btnPortrait)) OnPortrait();
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionStarQuery::SetMode(int nMode) {
    m_nMode = nMode;
    ShowWindow(SW_SHOW);
}

// Empties the creature but keeps m_nMode, m_nKind and m_nTutorial, so SetMode can store the mode
// before the window is shown. With m_bLoaded at 0 the OK button does nothing and Show draws no
// figure.
void CDlgBestionStarQuery::Clear() {
    m_bLoaded = 0;
    for (CKvStatic& value : m_staValue) value.SetWindowTextA("");
    m_staName.SetWindowTextA("");
    m_idType = 0;
    m_idItem = 0;
    m_nIndex = -1;
}

void CDlgBestionStarQuery::SetItem(DWORD idItem, int nKind, int nIndex) {
    if (!IsWindowVisible()) return;
    CHero& hero = g_objHero;
    const CItem* pItem = idItem != 0 ? hero.FindItemIn(idItem, nKind) : nullptr;
    // An id of 0, or one not found in the list, falls back to the index; when that fails too, the
    // creature shown before stays.
    if (!pItem) pItem = hero.GetItem(nIndex, nKind);
    if (!pItem) return;
    m_bLoaded = 1;
    m_nKind = nKind;
    // The request names the creature shown, also when it was found by index.
    m_idItem = pItem->GetID();
    m_nIndex = nIndex;
    m_idType = pItem->GetTypeID();
    const char* pszKind = GetItemTypeData()->GetTypeName(m_idType);
    char szText[64] = "";
    m_staValue[5].SetWindowTextA(pszKind ? pszKind : "");
    std::snprintf(szText, sizeof szText, "%d", bestion::Rebirths(*pItem));
    m_staValue[3].SetWindowTextA(szText);
    m_staValue[1].SetWindowTextA(pItem->GetStarText());
    std::snprintf(szText, sizeof szText, "%d", bestion::Luck(*pItem));
    m_staValue[4].SetWindowTextA(szText);
    std::snprintf(szText, sizeof szText, "%d", bestion::Level(*pItem));
    m_staValue[2].SetWindowTextA(szText);
    bestion::IdentityText(*pItem, szText, sizeof szText);
    m_staValue[0].SetWindowTextA(szText);
    m_staName.SetWindowTextA(pItem->GetName());
    GetBeginnerTaskManager().OnEvent(1309, 0);
}

void CDlgBestionStarQuery::OnPortrait() {
    if (g_bHoldingIcon) PostCmd(bsq::kCmdDrop, DROP_TARGET);
}

void CDlgBestionStarQuery::OnBtnOk() {
    if (!m_bLoaded) return;
    CHero& hero = g_objHero;
    switch (m_nKind) {
    case 0:
        hero.SendStarQuery(m_idItem, m_nMode, 1, hero.m_server.dwStarValue);
        m_nTutorial = 0;
        ShowWindow(SW_HIDE);
        return;
    case 1:
    case 4:
    case 5: {
        bool bScroll = false;
        for (int i = 0; i < hero.GetPackageAmount(0) && !bScroll; ++i)
            if (const CItem* pItem = hero.GetPackageItem(i, 0); pItem && pItem->IsSpellBstScore()) bScroll = true;
        // A scroll goes before the stones. Without one, 38,000 stones are enough and 37,999 bring
        // only the message; the window hides in all three cases.
        if (bScroll)
            PostCmd(bsq::kCmdOutside, 2);
        else if (hero.GetMagicStone() >= bsq::kOutsideStones)
            PostCmd(bsq::kCmdOutside, 0);
        else
            PostCmd(bsq::kCmdMessage, bsq::kTextNoScroll);
        ShowWindow(SW_HIDE);
        return;
    }
    default: return;
    }
}

void CDlgBestionStarQuery::SendOutsideQuery() {
    // Clear sets the id to 0, so reopening the dialog before the confirmation drops the query.
    if (m_idItem == 0) return;
    // The list the creature came from decides the third argument: kind 1 gives 2, kind 4 gives 3,
    // kind 5 gives 4 and the rest give 1.
    const DWORD dwFirst = m_nKind == 1 ? 2 : m_nKind == 4 ? 3 : m_nKind == 5 ? 4 : 1;
    g_objHero.SendStarQuery(m_idItem, TRUE, dwFirst, 0);
}

BOOL CDlgBestionStarQuery::Show() {
    CKvDialog::Show();
    if (IsWindowVisible() && m_bLoaded) {
        RECT rc;
        GetWindowRect(&rc);
        // The look uses the last five digits of the type: 1050123 becomes 50123.
        m_role.SetPetLook(DSimpleRole{static_cast<int>(m_idType % 100000), rc.left + m_ptFigure.x, rc.top + m_ptFigure.y,
                                      0, 0, 0, 1.0f});
    }
    return TRUE;
}
