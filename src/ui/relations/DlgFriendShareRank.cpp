/*
 * Shows a ranking of shared values, fifteen rows a page, and opens a private chat with a listed
 * person who is online. Becoming visible makes the game UI build the ranking, after which Refresh
 * copies one page of its records into the row controls. Paging and mouse clicks change only the
 * page number or the selected index and then call Refresh again. The selection is an index into
 * the whole ranking, so it survives page turns, and Show draws its mark only while its page is
 * open.
 */
#include "ui/relations/DlgFriendShareRank.h"

#include <cstdio>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/GuiMessages.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"
#include "role/GameUI.h"
#include "ui/relations/RelationCardFields.h"

namespace {

// Where the private chat opens, in the main window's client area.
constexpr POINT kChatPlace{510, 150};

bool Under(const CJxCtrl& ctrl, POINT pt) {
    RECT rc{0, 0, 0, 0};
    ctrl.GetWindowRect(&rc);
    return platform::gui::RectContains(rc, pt);
}

// Only the low 16 bits of the count are kept, so the result is between 0 and 65535. Without a game
// UI it is 0, which makes Refresh hide every row.
int ShareCount() {
    IGameUI* pUI = GetGameUI();
    return pUI ? static_cast<WORD>(pUI->GetFriendShareCount()) : 0;
}

const CFriendShareInfo* ShareRecord(int nIndex) {
    IGameUI* pUI = GetGameUI();
    return pUI ? pUI->GetFriendShareRecord(nIndex) : nullptr;
}

}  // namespace

// The four id tables run in parallel: entry k of each belongs to row k, so row 0 is 3033, 1476,
// 3045 and 3057. The ids have gaps (names go from 1478 to 1392), so they can't be computed from
// the first one.
const int CDlgFriendShareRank::s_aRank[ROWS] = {3033, 3035, 3036, 3037, 3038, 3039, 3040, 3041,
                                                 3042, 3043, 3044, 3055, 3067, 3068, 3069};
const int CDlgFriendShareRank::s_aName[ROWS] = {1476, 1477, 1478, 1392, 1393, 1394, 1395, 1479,
                                                 1480, 1481, 1482, 1483, 1484, 1485, 1486};
const int CDlgFriendShareRank::s_aValue[ROWS] = {3045, 3046, 3047, 3048, 3049, 3050, 3051, 3052,
                                                  3053, 3054, 3070, 3071, 3072, 3073, 3074};
const int CDlgFriendShareRank::s_aChat[ROWS] = {3057, 3058, 3059, 3060, 3061, 3062, 3063, 3064,
                                                 3065, 3066, 3075, 3076, 3077, 3078, 3079};

void CDlgFriendShareRank::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, s_aRank[i], m_staRank[i]);
        DDX_Control(pDX, s_aName[i], m_staName[i]);
        DDX_Control(pDX, s_aValue[i], m_staValue[i]);
        DDX_Control(pDX, s_aChat[i], m_btnChat[i]);
    }
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_PAGE, &m_staPage},     {IDC_PREV, &m_btnPrev},       {IDC_NEXT, &m_btnNext},
        {IDC_CLOSE, &m_btnClose},   {IDC_CLOSE2, &m_btnClose2},   {IDC_COLLECT, &m_btnCollect},
        {IDC_HELP, &m_btnHelp},     {IDC_TITLE_PICTURE, &m_imgTitle},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
}

void CDlgFriendShareRank::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgFriendShareRank::OnNextPage);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgFriendShareRank::OnPrevPage);
    // Closing only hides the dialog; the next WM_SHOWWINDOW resets its page and selection.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_COLLECT, [] {});
}

BOOL CDlgFriendShareRank::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        for (CKvStatic* pSta : {&m_staRank[i], &m_staName[i], &m_staValue[i]}) {
            AddTextCtrl(*this, *pSta);
            pSta->SetWindowTextA("");
        }
        AddCtrl(&m_btnChat[i], TRUE);
    }
    AddTextCtrl(*this, m_staPage);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnPrev, &m_btnNext, &m_btnClose, &m_btnClose2,
                                                          &m_btnCollect, &m_btnHelp, &m_imgTitle})
        AddCtrl(pCtrl, TRUE);
    const struct {
        int nId;
        DWORD idText;
    } kTexts[] = {{3030, 145915}, {3031, 145916}, {3032, 145917}, {1457, 145911}, {2285, 145914}, {2284, 145913}};
    for (const auto& t : kTexts) ShowTemplateLabel(*this, t.nId, t.idText);
    // This must follow the label loop, which also hands 2284 to ShowTemplateLabel.
    if (CJxCtrl* pHidden = GetCtrl(2284)) pHidden->ShowWindow(SW_HIDE);
    m_btnCollect.ShowWindow(SW_HIDE);
    // atoi gives 0 for text that doesn't start with a number; the size then keeps its earlier
    // value.
    const int nBall = std::atoi(GameText(145918));
    m_nBallSize = nBall > 0 ? nBall : m_nBallSize;
    m_imgTitle.SetIconStyle("FrdShareRankTitle", 2, -1, nullptr);
    return TRUE;
}

// The ranking has to be built before Refresh, which only reads finished records. Page and
// selection are reset first because old indices may point at other people in the new ranking.
LRESULT CDlgFriendShareRank::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        m_nPage = 0;
        m_nSelected = -1;
        if (IGameUI* pUI = GetGameUI()) pUI->BuildFriendShareRank();
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Scales the raw value by about 5/3, drops the fraction and shows the result in ten-thousandths. A
// raw 3 becomes 4.99..., then 4, and prints as "0.0004".
void CDlgFriendShareRank::FormatShare(int nValue, char* pszText, int nSize) {
    // The factor is single precision; the product is not rounded back to it, so 6000 gives 9999.
    const double dShown = static_cast<double>(nValue) * static_cast<double>(1.6666666f);
    const int nShown = static_cast<int>(dShown);
    const double dValue = static_cast<double>(nShown) * 0.0001;
    // The smallest positive nShown, 1, already gives 0.0001, so this branch takes only zero and
    // negative values: 0 prints as "0", not "0.0000".
    if (dValue < 0.00001)
        FormatGameText(pszText, nSize, "%d", {nShown});
    else
        FormatGameText(pszText, nSize, "%.4f", {dValue});
}

void CDlgFriendShareRank::Refresh() {
    for (CKvButton& chat : m_btnChat) chat.SetCurFrame(0);
    const int nCount = ShareCount();
    // Pages count from 0: 15 records give a last page of 0, 16 give 1. The page is then clamped,
    // since the ranking may have become shorter.
    m_nMaxPage = nCount > 0 ? (nCount - 1) / ROWS : 0;
    if (m_nPage > m_nMaxPage) m_nPage = m_nMaxPage;
    for (int k = 0; k < ROWS; ++k) {
        const int i = ROWS * m_nPage + k;
        const CFriendShareInfo* pRecord = i < nCount ? ShareRecord(i) : nullptr;
        // A row past the end, or one whose record is null, is hidden as a whole; the rows after it
        // are still filled.
        if (!pRecord) {
            for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staRank[k], &m_staName[k], &m_staValue[k],
                                                                  &m_btnChat[k]})
                pCtrl->ShowWindow(SW_HIDE);
            continue;
        }
        char szText[256];
        FormatShare(pRecord->nValue, szText, sizeof szText);
        m_staValue[k].SetWindowTextA(szText);
        FormatGameText(szText, sizeof szText, "%d", {i + 1});
        m_staRank[k].SetWindowTextA(szText);
        SafeStrCopy(szText, sizeof szText, pRecord->szName);
        m_staName[k].SetWindowTextA(szText);
        // The selection colour wins over the online and offline colours.
        m_staName[k].SetFontColor(i == m_nSelected ? 0x00ff00 : pRecord->dwOnline ? 0xffffff : 0xff0000);
        for (CKvStatic* pSta : {&m_staRank[k], &m_staName[k], &m_staValue[k]}) pSta->ShowWindow(SW_SHOW);
        // Only people who are online get a chat button, and the click test relies on that
        // visibility.
        m_btnChat[k].ShowWindow(pRecord->dwOnline ? SW_SHOW : SW_HIDE);
    }
    char szPage[32];
    FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nPage + 1, m_nMaxPage + 1});
    m_staPage.SetWindowTextA(szPage);
}

// The limit is the one the last Refresh stored; the Refresh here works it out anew and clamps the
// page if needed.
void CDlgFriendShareRank::OnNextPage() {
    if (m_nPage < m_nMaxPage) ++m_nPage;
    Refresh();
}

void CDlgFriendShareRank::OnPrevPage() {
    if (m_nPage > 0) --m_nPage;
    Refresh();
}

// A press on a row's rank, name or value selects it; a release over its chat button selects it and
// opens the chat. Either message redraws the page even when no row was hit, and still goes on to
// the base class.
BOOL CDlgFriendShareRank::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP)) {
        const POINT pt = platform::gui::PointFromLParam(pMsg->lParam);
        const int nCount = ShareCount();
        for (int k = 0; k < ROWS && ROWS * m_nPage + k < nCount; ++k) {
            const int i = ROWS * m_nPage + k;
            const CFriendShareInfo* pRecord = ShareRecord(i);
            if (!pRecord) continue;
            if (pMsg->message == WM_LBUTTONDOWN) {
                // Refresh shows and hides rank, name and value together, so testing the rank
                // covers all three.
                if (m_staRank[k].IsWindowVisible() &&
                    (Under(m_staRank[k], pt) || Under(m_staName[k], pt) || Under(m_staValue[k], pt))) {
                    m_nSelected = i;
                    break;
                }
            } else if (m_btnChat[k].IsWindowVisible() && Under(m_btnChat[k], pt)) {
                m_nSelected = i;
                POINT ptChat = kChatPlace;
                // Turns the place from client into screen coordinates; without a main window the
                // numbers are used as they stand.
                if (HWND hMain = g_hwnd.load()) ::ClientToScreen(hMain, &ptChat);
                if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery())
                    pChater->OpenChat(pRecord->szName, static_cast<int>(pRecord->idRole), 0, ptChat.x, ptChat.y);
                break;
            }
        }
        Refresh();
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// The pictures are drawn after the base class has drawn the dialog, so they lie over it.
BOOL CDlgFriendShareRank::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible()) return bShown;
    for (const CKvStatic& value : m_staValue) {
        if (!value.IsWindowVisible()) continue;
        RECT rc{0, 0, 0, 0};
        value.GetWindowRect(&rc);
        // Centres the ball on the value's height: a top of 100, a bottom of 120 and a size of 16
        // give 102.
        const int nTop = (rc.top + rc.bottom) / 2 - m_nBallSize / 2;
        platform::gui::DrawPictureStretched(g_szControlAni, "EXPball100", 0,
                                            RECT{rc.right, nTop, rc.right + m_nBallSize, nTop + m_nBallSize});
    }
    // Index 17 on page 1 is row 2; on page 0 it would be row 17, so no mark is drawn.
    const int k = m_nSelected - ROWS * m_nPage;
    if (m_nSelected >= 0 && k >= 0 && k < ROWS) {
        RECT rc{0, 0, 0, 0};
        m_staName[k].GetWindowRect(&rc);
        // The mark is stretched over the row it marks, whatever the row's width.
        platform::gui::DrawPictureStretched(g_szControlAni, "HotkeySetSelect", 0, rc);
    }
    return bShown;
}
