/*
 * Shows the binding manager's partners in pages of ten rows and turns clicks on a row into
 * commands and queries. Refresh fills the rows: it clears them with Reset, then draws the slice of
 * the list that m_nPage selects, and the page buttons change m_nPage and call it again. Drawing
 * and clicking share one rule: row i stands for partner i + m_nPage * ROWS. A query for details
 * takes two steps: the double click stores the id in m_idQueried, and ShowPartnerInfo later looks
 * that id up. Showing the window sets both back to zero and rebuilds the partner list.
 */
#include "ui/main/DlgProbationPartnerList.h"

#include <cstring>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "shell/MyShellApp.h"
#include "social/FriendInfo.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr DWORD kTextProbationTitle = 161526;
constexpr DWORD kTextOffline = 161451;
constexpr DWORD kTextAskOffline = 161438;
constexpr DWORD kCmdRevoke = 681;
constexpr int kTipKind = 225;
constexpr int kHeadIconKind = 3;
constexpr int kInfoMode = 3;

// A data text with its escapes turned into their characters.
std::string ConvertedText(DWORD idText) {
    char szText[512] = "";
    // At most 511 characters are copied, and the zeroed array keeps its last byte as the
    // terminator, so a longer text is cut. The copy gives FormatText a buffer it can change.
    std::strncpy(szText, GameText(idText), sizeof szText - 1);
    FormatText(szText, 0);
    return szText;
}

}  // namespace

const int CDlgProbationPartnerList::s_anIconId[ROWS] = {2256, 2257, 2258, 2259, 2260, 2261, 2262, 2263, 2264, 2274};
const int CDlgProbationPartnerList::s_anStatusId[ROWS] = {3362, 3363, 3364, 3367, 3368, 3369, 3370, 3371, 3372, 3373};

void CDlgProbationPartnerList::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& head : m_imgHead) {
        head.SetIconStyle(nullptr, kHeadIconKind, -1, "locklock-head");
        head.SetIconParam(1, 32);
    }
}

void CDlgProbationPartnerList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, s_anIconId[i], m_imgHead[i]);
        // Names take ids 3351 to 3360 and revoke buttons 2287 to 2296, right up to IDC_PAGE (3361)
        // and IDC_PREV (2297), so a larger ROWS would run into those controls.
        DDX_Control(pDX, IDC_FIRST_NAME + i, m_staName[i]);
        DDX_Control(pDX, IDC_FIRST_REVOKE + i, m_btnRevoke[i]);
        DDX_Control(pDX, s_anStatusId[i], m_staStatus[i]);
    }
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

// The revoke buttons have no entry here; PreTranslateMessage picks up their clicks and works out
// the row.
void CDlgProbationPartnerList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgProbationPartnerList::OnNextPage);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgProbationPartnerList::OnPrevPage);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgProbationPartnerList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_imgHead[i], FALSE);
        AddCtrl(&m_staName[i], FALSE);
        AddCtrl(&m_btnRevoke[i]);
        AddCtrl(&m_staStatus[i], FALSE);
        m_imgHead[i].SetWindowTextA("");
        // The texts sit on the list's back without blocks of their own.
        m_staName[i].m_nBgShowMode = 6;
        m_staStatus[i].m_nBgShowMode = 6;
    }
    AddCtrl(&m_btnPrev);
    AddCtrl(&m_btnNext);
    AddCtrl(&m_btnClose);
    AddCtrl(&m_staPage, FALSE);
    AddCtrl(&m_staTitle, FALSE);
    m_staTitle.m_nBgShowMode = 6;
    m_staTitle.SetWindowTextA(ConvertedText(kTextProbationTitle).c_str());
    return TRUE;
}

void CDlgProbationPartnerList::Open() {
    Reset();
    Refresh();
    GetDlgMain().LayoutBindingLists();
}

void CDlgProbationPartnerList::Reset() {
    // While the window is hidden nothing is cleared, also when Refresh makes the call.
    if (!IsWindowVisible()) return;
    for (int i = 0; i < ROWS; ++i) {
        m_imgHead[i].ClearIcon();
        m_imgHead[i].ShowWindow(SW_HIDE);
        m_staName[i].SetWindowTextA("");
        m_staName[i].ShowWindow(SW_HIDE);
        m_btnRevoke[i].ShowWindow(SW_HIDE);
        m_staStatus[i].SetWindowTextA("");
        m_staStatus[i].ShowWindow(SW_SHOW);
    }
    m_staPage.SetWindowTextA("");
    m_btnPrev.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    m_staTitle.ShowWindow(SW_HIDE);
}

int CDlgProbationPartnerList::PageAmount() const {
    const CEquipBindManager* pBind = GetEquipBindManager();
    const int n = pBind ? pBind->GetPartnerAmount() : 0;
    // Rounds up: 0 partners give 0 pages, 10 give 1 and 11 give 2.
    return n / ROWS + (n % ROWS != 0 ? 1 : 0);
}

void CDlgProbationPartnerList::Refresh() {
    Reset();
    m_staTitle.ShowWindow(SW_SHOW);
    const CEquipBindManager* pBind = GetEquipBindManager();
    const int n = pBind ? pBind->GetPartnerAmount() : 0;
    const int nFirst = m_nPage * ROWS;
    // Stops at the end of the page or of the list. With 23 partners, page 0 has 23 left and stops
    // at 10, while page 2 starts at 20, has 3 left and stops at 23. Without a manager n is 0, so
    // the loop does not run and pBind is not used.
    const int nLast = n - nFirst < ROWS + 1 ? n : nFirst + ROWS;
    for (int i = nFirst; i < nLast; ++i) {
        const CFriendInfo* pPartner = pBind->GetPartner(i);
        if (!pPartner) continue;
        // nFirst is a multiple of ROWS, so the remainder is the row on the page: partner 23 goes
        // to row 3.
        const int nRow = i % ROWS;
        m_staName[nRow].SetWindowTextA(pPartner->name);
        m_staName[nRow].ShowWindow(SW_SHOW);
        if (pPartner->online) {
            m_imgHead[nRow].SetIcon(nullptr, pPartner->face, pPartner->body, 1, 0);
        } else {
            m_staStatus[nRow].SetWindowTextA(ConvertedText(kTextOffline).c_str());
            m_staStatus[nRow].ShowWindow(SW_SHOW);
        }
        m_imgHead[nRow].ShowWindow(SW_SHOW);
        m_btnRevoke[nRow].ShowWindow(SW_SHOW);
    }
    const int nPages = PageAmount();
    m_btnPrev.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage + 1 < nPages ? SW_SHOW : SW_HIDE);
    // m_nPage counts from 0 and the text from 1, so the first of three pages reads "1/3". With no
    // partners no page text is written.
    if (nPages >= 1) {
        char szPage[32];
        FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nPage + 1, nPages});
        m_staPage.SetWindowTextA(szPage);
    }
}

void CDlgProbationPartnerList::OnNextPage() {
    // Tested again at the click, so m_nPage cannot pass the last page even if the button still
    // shows from an earlier Refresh.
    if (m_nPage + 1 >= PageAmount()) return;
    ++m_nPage;
    Refresh();
}

void CDlgProbationPartnerList::OnPrevPage() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

// Looks at the mouse messages first and then hands them to the base class, whether or not a row
// was hit.
BOOL CDlgProbationPartnerList::PreTranslateMessage(MSG* pMsg) {
    const CEquipBindManager* pBind = GetEquipBindManager();
    if (pMsg && pBind && pMsg->message == WM_LBUTTONDOWN) {
        for (int i = 0; i < ROWS; ++i) {
            if (!m_btnRevoke[i].IsWindowVisible() || !m_btnRevoke[i].IsMouseIntersect()) continue;
            // Row 3 on page 2 is partner 23. If the list has no partner at that place, no command
            // is sent and the stored name stays.
            if (const CFriendInfo* pPartner = pBind->GetPartner(i + m_nPage * ROWS)) {
                PostCmd(kCmdRevoke, pPartner->id);
                m_strRevokedName = pPartner->name;
            }
            break;
        }
    } else if (pMsg && pBind && pMsg->message == WM_LBUTTONDBLCLK) {
        for (int i = 0; i < ROWS; ++i) {
            if (!m_staName[i].IsWindowVisible() || !m_staName[i].IsMouseIntersect()) continue;
            if (const CFriendInfo* pPartner = pBind->GetPartner(i + m_nPage * ROWS)) {
                if (pPartner->online) {
                    // Kept so that ShowPartnerInfo knows whose details were asked for when they
                    // arrive.
                    m_idQueried = pPartner->id;
                    g_objHero.QueryFriendInfo(pPartner->id, 1);
                } else {
                    GetChatMsgManager().AddRefusalById(kTextAskOffline);
                }
            }
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgProbationPartnerList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Each showing starts on the first page with no query pending. The rows are not drawn
        // here; that is left to Refresh.
        m_idQueried = 0;
        m_nPage = 0;
        if (CEquipBindManager* pBind = GetEquipBindManager()) pBind->RebuildPartners();
    } else if (message == WM_MY_MESSAGE) {
        // Codes 12 and 13 go on under their own numbers, 13 with its lParam, while 15 becomes
        // command 11 with kTipKind.
        if (wParam == 12) PostCmd(12, 0);
        else if (wParam == 13) PostCmd(13, static_cast<DWORD>(lParam));
        else if (wParam == 15) PostCmd(11, kTipKind);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgProbationPartnerList::ShowPartnerInfo() {
    // If the hero has no entry for the id, the information window stays as it is.
    const CFriendInfo* pPartner = g_objHero.GetFriend(m_idQueried, 1);
    if (!pPartner) return;
    m_dlgPlayerInfo.ShowWindow(SW_SHOW);
    m_dlgPlayerInfo.SetPlayerInfo(pPartner->name, kInfoMode);
}
