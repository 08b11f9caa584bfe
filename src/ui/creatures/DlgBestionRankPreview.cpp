/*
 * Lists the creatures the game UI offers as counsellor candidates, five rows to a page, and draws
 * a sum in pictures on some rows: present score, raise, result. Refresh empties the page through
 * Clear, takes a new list and writes the rows of m_nPage; the paging handlers only move m_nPage
 * and call it again. Show draws the sums from m_nPreview on the rows whose anchor Refresh left
 * visible. PreTranslateMessage finds the creature behind a clicked raise button in the same list
 * and posts a command. Showing the window resets the paging, so Refresh has to run after that.
 */
#include "ui/creatures/DlgBestionRankPreview.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace rank_preview {

constexpr DWORD kValueColour = 0xFF0030FF, kNameColour = 0xFFFFFF, kCaptionColour = 0;
constexpr DWORD kCmdStarRaise = 1635;
constexpr int kDigitStep = 12, kSignStep = 10;
constexpr const char* kFullBack = "PetGoldBG1";
constexpr const char* kEmptyBack = "PetGrayBG1";

// Draws nothing when no picture is found under the title; the rest of the sum still appears.
void ShowPicture(const char* pszTitle, int x, int y) {
    if (platform::data::IDataAni* pAni = ControlPicture(pszTitle))
        pAni->Show(0, x, y, 0, 0);
}

// Gives null for a null item; callers test the result in any case. The cast allows the call on a
// const item, and the record goes back out as const.
const CCreatureRecord* Record(const CItem* pItem) {
    return pItem ? const_cast<CItem*>(pItem)->GetCreatureRecord() : nullptr;
}

}  // namespace rank_preview

namespace rpv = rank_preview;

// The index is the row in all these tables, so entry r of each names a control of the same row.
// Ids such as the name's follow no fixed step (3265, 3268, 3287), so they are listed and not
// computed.
const int CDlgBestionRankPreview::kBackId[ROWS] = {3263, 3280, 3289, 3298, 3307};
const int CDlgBestionRankPreview::kIconId[ROWS] = {1182, 1183, 1184, 1185, 1186};
const int CDlgBestionRankPreview::kNameCapId[ROWS] = {3264, 3269, 3288, 3297, 3306};
const int CDlgBestionRankPreview::kNameId[ROWS] = {3265, 3268, 3287, 3296, 3305};
const int CDlgBestionRankPreview::kQualityCapId[ROWS] = {3266, 3267, 3286, 3295, 3304};
const int CDlgBestionRankPreview::kQualityId[ROWS] = {3271, 3279, 3285, 3294, 3303};
const int CDlgBestionRankPreview::kRebirthCapId[ROWS] = {3272, 3277, 3283, 3292, 3301};
const int CDlgBestionRankPreview::kRebirthId[ROWS] = {3273, 3278, 3284, 3293, 3302};
const int CDlgBestionRankPreview::kScoreCapId[ROWS] = {3274, 3276, 3282, 3291, 3300};
const int CDlgBestionRankPreview::kRaiseId[ROWS] = {3270, 3275, 3281, 3290, 3299};
const int CDlgBestionRankPreview::kEmptyId[ROWS] = {3323, 3324, 3325, 3326, 3327};
const int CDlgBestionRankPreview::kAnchorId[ROWS] = {3313, 3314, 3315, 3316, 3317};
const int CDlgBestionRankPreview::kSpareId[ROWS] = {3328, 3329, 3330, 3331, 3332};
const int CDlgBestionRankPreview::kLevelId[ROWS] = {3318, 3319, 3320, 3321, 3322};
const int CDlgBestionRankPreview::kLocationId[ROWS] = {3308, 3309, 3310, 3311, 3312};

void CDlgBestionRankPreview::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, kBackId[r], m_imgBack[r]);
        DDX_Control(pDX, kIconId[r], m_imgIcon[r]);
        DDX_Control(pDX, kNameCapId[r], m_staNameCap[r]);
        DDX_Control(pDX, kNameId[r], m_staName[r]);
        DDX_Control(pDX, kQualityCapId[r], m_staQualityCap[r]);
        DDX_Control(pDX, kQualityId[r], m_staQuality[r]);
        DDX_Control(pDX, kRebirthCapId[r], m_staRebirthCap[r]);
        DDX_Control(pDX, kRebirthId[r], m_staRebirth[r]);
        DDX_Control(pDX, kScoreCapId[r], m_staScoreCap[r]);
        DDX_Control(pDX, kRaiseId[r], m_btnRaise[r]);
        DDX_Control(pDX, kEmptyId[r], m_staEmpty[r]);
        DDX_Control(pDX, kAnchorId[r], m_staAnchor[r]);
        DDX_Control(pDX, kSpareId[r], m_staSpare[r]);
        DDX_Control(pDX, kLevelId[r], m_staLevel[r]);
        DDX_Control(pDX, kLocationId[r], m_staLocation[r]);
    }
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TIP, m_staTip);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionRankPreview::MessageMap() {
    CKvDialog::MessageMap();
    // The raise buttons have no entry here; PreTranslateMessage takes their clicks.
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBestionRankPreview::OnBtnNext);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgBestionRankPreview::OnBtnPrev);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgBestionRankPreview::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The row backgrounds first: the rows draw over them.
    for (CKvImage& back : m_imgBack) AddCtrl(&back, 1);
    for (int r = 0; r < ROWS; ++r) {
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
                 &m_imgIcon[r], &m_staNameCap[r], &m_staName[r], &m_staQualityCap[r], &m_staQuality[r],
                 &m_staRebirthCap[r], &m_staRebirth[r], &m_staScoreCap[r], &m_btnRaise[r], &m_staEmpty[r],
                 &m_staAnchor[r], &m_staSpare[r], &m_staLevel[r], &m_staLocation[r]})
            AddCtrl(p, 1);
        m_staNameCap[r].SetWindowTextA(GameText(161351));
        m_staQualityCap[r].SetWindowTextA(GameText(161352));
        m_staRebirthCap[r].SetWindowTextA(GameText(161353));
        m_staScoreCap[r].SetWindowTextA(GameText(161365));
        for (CKvStatic* p : {&m_staNameCap[r], &m_staQualityCap[r], &m_staRebirthCap[r], &m_staScoreCap[r]})
            p->SetFontColor(rpv::kCaptionColour);
        m_staName[r].SetFontColor(rpv::kNameColour);
        for (CKvStatic* p : {&m_staQuality[r], &m_staRebirth[r], &m_staLevel[r], &m_staLocation[r]})
            p->SetFontColor(rpv::kValueColour);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staTip, &m_staPage, &m_btnPrev, &m_btnNext,
                                                       &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(161347));
    // The tip's place, width and colour come from the text table. atoi gives 0 for a text that is
    // no number; the colour is read as hex, and a result of 0 keeps the default 0xFFFFFF.
    m_nTipX = std::atoi(GameText(161380));
    m_nTipY = std::atoi(GameText(161381));
    m_nTipWidth = std::atoi(GameText(161382));
    if (const DWORD dwColour = std::strtoul(GameText(161383), nullptr, 16)) m_dwTipColour = dwColour;
    Clear();
    return TRUE;
}

LRESULT CDlgBestionRankPreview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each opening starts on the first page. No row is filled here, and with a count of 0
    // OnBtnNext returns at once until Refresh has worked out the count again.
    if (message == WM_SHOWWINDOW && wParam) {
        m_nPage = 0;
        m_nPageCount = 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Puts the rows in the empty state, so Refresh only writes those it has creatures for. Hiding the
// anchor also stops Show from drawing a sum there. m_nPage stays as it is, since Refresh still
// needs it.
void CDlgBestionRankPreview::Clear() {
    m_btnPrev.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    m_staPage.SetWindowTextA("");
    for (int r = 0; r < ROWS; ++r) {
        m_imgIcon[r].ClearIcon();
        m_imgBack[r].SetBackGroundAni(rpv::kEmptyBack);
        for (CKvStatic* p : {&m_staName[r], &m_staQuality[r], &m_staRebirth[r], &m_staEmpty[r], &m_staAnchor[r],
                             &m_staLevel[r], &m_staLocation[r]})
            p->SetWindowTextA("");
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staAnchor[r], &m_staScoreCap[r], &m_btnRaise[r]})
            p->ShowWindow(SW_HIDE);
        m_nPreview[r] = 0;
    }
}

void CDlgBestionRankPreview::Refresh() {
    Clear();
    IGameUI* pUI = GetGameUI();
    // Fetched anew on each page turn, so the list can differ from the one the previous page
    // showed. The pointers are kept for later clicks; the dialog deletes none of them.
    m_vecItem = pUI ? pUI->GetCounsellorCandidates() : std::vector<CItem*>{};
    const int nAmount = static_cast<int>(m_vecItem.size());
    if (nAmount > 0) {
        // Rounds up: 11 creatures give (11 + 4) / 5 = 3 pages. The loop below then covers indexes
        // 5 to 9 for page 1 and only index 10 for page 2.
        m_nPageCount = (nAmount + ROWS - 1) / ROWS;
        IRoleDataEx* pRole = RoleDataQueryEx();
        IClientDataMgr* pClient = QueryClientDataMgr();
        const platform::data::IClientDataTable36* pPlaces = pClient ? pClient->GetTable36() : nullptr;
        char szText[128] = "";
        for (int nIndex = m_nPage * ROWS; nIndex < nAmount && nIndex < m_nPage * ROWS + ROWS; ++nIndex) {
            const CItem* pItem = m_vecItem[static_cast<size_t>(nIndex)];
            // A null entry keeps its place: its row stays empty and later creatures do not move
            // up, so row and list index still match for clicks.
            if (!pItem) continue;
            const int r = nIndex % ROWS;
            const CCreatureRecord* pRecord = rpv::Record(pItem);
            const DWORD dwLock = pRecord ? pRecord->dwLock : 0;
            m_imgBack[r].SetBackGroundAni(rpv::kFullBack);
            m_imgIcon[r].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), dwLock ? 0 : 1, 0);
            SafeStrCopy(szText, sizeof szText, pItem->GetTypeDesc());
            m_staQuality[r].SetWindowTextA(szText);
            // The value for the creature's type plus the extra from its own record. With 2 from
            // the type, 3 extra and a dwKey3 of 1 the row reads 1/5.
            const int nAllowance = (pRole ? pRole->QueryInfo04(pItem->GetTypeID()) : 0) +
                                   static_cast<int>(pRecord ? pRecord->dwExtraAllowance : 0);
            std::snprintf(szText, sizeof szText, "%d/%d", pRecord ? static_cast<int>(pRecord->dwKey3) : 0, nAllowance);
            m_staRebirth[r].SetWindowTextA(szText);
            SafeStrCopy(szText, sizeof szText, pItem->GetName());
            m_staName[r].SetWindowTextA(szText);
            // Only state 1 gets a sum and a button. The visible anchor tells Show to draw, and the
            // visible button lets PreTranslateMessage take the click.
            const BOOL bRaisable = pRecord && pRecord->dwState == 1;
            if (bRaisable) {
                m_nPreview[r] = static_cast<int>(pRecord->dwKey1);
                m_staAnchor[r].ShowWindow(SW_SHOW);
                m_btnRaise[r].ShowWindow(SW_SHOW);
            }
            std::snprintf(szText, sizeof szText, "%d", bestion::Level(*pItem));
            m_staLevel[r].SetWindowTextA(szText);
            const DWORD idPlace = pRecord ? pRecord->idLocation : 0;
            // A place id equal to the hero's own id gets a fixed text; other ids are looked up in
            // table 36, and without that table the field stays empty.
            if (idPlace == g_objHero.GetID()) {
                m_staLocation[r].SetWindowTextA(GameText(127418));
            } else {
                SafeStrCopy(szText, sizeof szText, pPlaces ? pPlaces->GetName(idPlace) : "");
                m_staLocation[r].SetWindowTextA(szText);
            }
        }
    }
    m_btnPrev.ShowWindow(m_nPage + 1 > 1 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage + 1 < m_nPageCount ? SW_SHOW : SW_HIDE);
    // Keeps the page from exceeding the count: on page 0 with a count of 0 the label reads 1/1,
    // not 1/0.
    if (m_nPageCount < m_nPage + 1) m_nPageCount = m_nPage + 1;
    char szPage[32] = "";
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, m_nPageCount);
    m_staPage.SetWindowTextA(szPage);
}

void CDlgBestionRankPreview::OnBtnNext() {
    if (m_nPage + 1 >= m_nPageCount) return;
    ++m_nPage;
    Refresh();
}

void CDlgBestionRankPreview::OnBtnPrev() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

BOOL CDlgBestionRankPreview::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        for (int r = 0; r < ROWS; ++r) {
            if (!m_btnRaise[r].IsWindowVisible() || !IsPointInWindow(m_btnRaise[r], pMsg->pt)) continue;
            // Reverses the row rule of Refresh: row 3 on page 2 is list index 13.
            const size_t nIndex = static_cast<size_t>(m_nPage * ROWS + r);
            const CItem* pItem = nIndex < m_vecItem.size() ? m_vecItem[nIndex] : nullptr;
            if (pItem) {
                const CCreatureRecord* pRecord = rpv::Record(pItem);
                // A locked creature, or one with no life left, gets command 1197 in place of the
                // star raise. Either way the message still goes on to the base class.
                if ((pRecord && pRecord->dwLock != 0) || bestion::Life(*pItem) == 0)
                    PostCmd(1197, 143462);
                else
                    PostCmd(rpv::kCmdStarRaise, pItem->GetID());
            }
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Moves the caller's x by 12 for each digit, so the next part can follow on: 35 leaves x 24
// further. A minus sign is skipped and takes no room.
void CDlgBestionRankPreview::ShowDigits(int nValue, int& x, int y) {
    char szDigits[16] = "";
    std::snprintf(szDigits, sizeof szDigits, "%d", nValue);
    char szTitle[32] = "";
    for (const char* p = szDigits; *p; ++p) {
        if (*p < '0' || *p > '9') continue;
        std::snprintf(szTitle, sizeof szTitle, "counsellor-bignum%c", *p);
        rpv::ShowPicture(szTitle, x, y);
        x += rpv::kDigitStep;
    }
}

BOOL CDlgBestionRankPreview::Show() {
    // The base class goes first, so that the pictures land on top of the controls.
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    for (int r = 0; r < ROWS; ++r) {
        if (!m_staAnchor[r].IsWindowVisible()) continue;
        RECT rc{0, 0, 0, 0};
        m_staAnchor[r].GetWindowRect(&rc);
        // With the anchor at 100 and a score of 35: 35 is drawn at 100, the first sign at 127, the
        // raise of 10 at 134, the second sign at 161 and 45 at 168.
        int x = rc.left;
        const int y = rc.top;
        ShowDigits(m_nPreview[r], x, y);
        rpv::ShowPicture("counsellor-sign4", x + 3, y + 3);
        x += rpv::kSignStep;
        ShowDigits(RAISE, x, y);
        rpv::ShowPicture(GameText(161384), x + 3, y + 3);
        x += rpv::kSignStep;
        ShowDigits(m_nPreview[r] + RAISE, x, y);
    }
    ShowNormalMsgBox(GameText(161348), m_nTipX, m_nTipY, m_nTipWidth, m_dwTipColour, 0);
    return TRUE;
}
