/*
 * Lists candidates for one counsellor post, a page at a time, and lets the player appoint one. The
 * paging buttons only request a page through the game UI; RefreshList then copies the counsellor
 * manager's records into the rows. Show paints the value signs and hover tips on top, reading the
 * same records again by row index, so row r has to keep matching record r. m_nPost ties the parts
 * together: RefreshList sets it, and the page requests, the signs and the command sent on hiding
 * use it. Hiding the window also clears the manager's creatures.
 */
#include "ui/creatures/DlgCandidate.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CounsellorPanels.h"

namespace candidate_window {

constexpr DWORD kCmdPostCleared = 641;
constexpr DWORD kCmdAppoint = 637;
constexpr DWORD kCmdCandidates = 1468;
constexpr DWORD kCmdShowMsgText = 1197;
constexpr DWORD kLockedText = 127461;
constexpr DWORD kLockedBit = 64;
constexpr DWORD kGoldColour = 0xFF0030FF;
constexpr DWORD kPlainColour = 0xFFFFFFFF;
constexpr DWORD kPostColour = 0x00C80000;
constexpr int kTipWidth = 260;
constexpr int kTipHeight = 150;
constexpr int kBigDigitStep = 12;
// Indexed by post number less 1, with one entry for each post that ValidPost accepts. The last two
// ids leave the run, so an id cannot be computed: post 10 takes 127662 here and 127665 from the
// table below.
constexpr DWORD kFirstDesc[] = {127401, 127402, 127403, 127404, 127405, 127406,
                                127407, 127408, 127409, 127662, 127672};
constexpr DWORD kCandidateDesc[] = {127551, 127552, 127553, 127554, 127555, 127556,
                                    127557, 127558, 127559, 127665, 127675};

// Guards the two description tables, where post 0 or 12 would read outside the array.
bool ValidPost(int nPost) { return nPost >= 1 && nPost <= 11; }

}  // namespace candidate_window

namespace cnw = candidate_window;
namespace cp = counsellor_panel;

// In these id tables the index is the row, so a new row needs an entry in each of them.
const int CDlgCandidate::kFrameId[ROWS] = {3109, 3110, 3111, 3112, 3113};
const int CDlgCandidate::kHeadId[ROWS] = {3114, 3115, 3116, 3117, 3118};
const int CDlgCandidate::kAppointId[ROWS] = {3119, 3120, 3121, 3122, 3123};
const int CDlgCandidate::kNameId[ROWS] = {3124, 3125, 3126, 3127, 3128};
const int CDlgCandidate::kGradeId[ROWS] = {3214, 3215, 3216, 3217, 3218};
const int CDlgCandidate::kPostId[ROWS] = {3219, 3220, 3221, 3222, 3223};
const int CDlgCandidate::kOwnerId[ROWS] = {3224, 3225, 3226, 3227, 3228};
const int CDlgCandidate::kEffectId[ROWS] = {3180, 3181, 3182, 3183, 3184};
const int CDlgCandidate::kLevelId[ROWS] = {3165, 3166, 3167, 3168, 3169};
const int CDlgCandidate::kSignId[ROWS] = {3170, 3171, 3172, 3173, 3174};

void CDlgCandidate::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, kFrameId[r], m_imgListBg[r]);
        DDX_Control(pDX, kHeadId[r], m_imgMonsterHead[r]);
        DDX_Control(pDX, kAppointId[r], m_btnAppoint[r]);
        DDX_Control(pDX, kNameId[r], m_staMonsterName[r]);
        DDX_Control(pDX, kGradeId[r], m_staQuality[r]);
        DDX_Control(pDX, kPostId[r], m_staOfficial[r]);
        DDX_Control(pDX, kOwnerId[r], m_staPos[r]);
        DDX_Control(pDX, kEffectId[r], m_staEffect[r]);
        DDX_Control(pDX, kLevelId[r], m_staLev[r]);
        DDX_Control(pDX, kSignId[r], m_staExp[r]);
    }
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
}

void CDlgCandidate::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCandidate::OnBtnClose);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgCandidate::OnBtnNext);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgCandidate::OnBtnPrev);
}

BOOL CDlgCandidate::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int r = 0; r < ROWS; ++r) {
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgListBg[r], &m_imgMonsterHead[r], &m_btnAppoint[r],
                                                           &m_staMonsterName[r], &m_staQuality[r], &m_staOfficial[r],
                                                           &m_staPos[r], &m_staEffect[r], &m_staLev[r], &m_staExp[r]})
            AddCtrl(p, 1);
        m_imgListBg[r].SetIconStyle("Petcommon", 2, -1, nullptr);
        m_imgMonsterHead[r].SetIconStyle(nullptr, 9, -1, nullptr);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnClose, &m_btnHelp, &m_btnPrev, &m_btnNext, &m_staPage})
        AddCtrl(p, 1);
    ResetRows();
    return TRUE;
}

LRESULT CDlgCandidate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Each opening starts again at page 1, whatever page was shown before.
            m_nPage = 1;
        } else {
            // The records belong to the shared manager, not to this window, so after this nothing
            // is left to list until new ones are loaded.
            GetCounsellorManager()->ClearCreatures();
            PostCmd(cnw::kCmdPostCleared, static_cast<DWORD>(m_nPost));
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgCandidate::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible())
        for (int r = 0; r < ROWS; ++r)
            if (m_btnAppoint[r].IsWindowVisible() && IsPointInWindow(m_btnAppoint[r], pMsg->pt)) OnBtnAppoint(r + 1);
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgCandidate::OnBtnAppoint(int nRow) {
    // The item id comes from the head icon that RefreshList set, not from the manager's record.
    m_nSelItem = m_imgMonsterHead[nRow - 1].GetIconData();
    const CItem* pItem = g_objHero.FindItem(m_nSelItem, 1);
    // The lock can be tested only when the hero has the item at hand. If it is not found, the
    // appointment goes ahead without this check.
    if (pItem && pItem->TestProperty(cnw::kLockedBit)) {
        PostCmd(cnw::kCmdShowMsgText, cnw::kLockedText);
        return;
    }
    // The command counts rows from 0, unlike nRow: the third row arrives with 3 and sends 2.
    PostCmd(cnw::kCmdAppoint, static_cast<DWORD>(nRow - 1));
}

// Only the request is sent here. The rows and the page text stay as they are until RefreshList
// runs.
void CDlgCandidate::OnBtnNext() {
    ++m_nPage;
    if (IGameUI* pUI = GetGameUI()) pUI->SendCounsellorAction1(static_cast<DWORD>(m_nPost), static_cast<DWORD>(m_nPage));
}

void CDlgCandidate::OnBtnPrev() {
    // Page 1 is the lowest; going back from it sends nothing.
    if (m_nPage < 2) return;
    --m_nPage;
    if (IGameUI* pUI = GetGameUI()) pUI->SendCounsellorAction1(static_cast<DWORD>(m_nPost), static_cast<DWORD>(m_nPage));
}

// The window does not hide itself but leaves that to the command's receiver. As a DWORD, -3
// travels as 0xFFFFFFFD, so the receiver has to compare it in the same form.
void CDlgCandidate::OnBtnClose() { PostCmd(cnw::kCmdCandidates, static_cast<DWORD>(-3)); }

// Returns each row to its plain look. RefreshList depends on this because it stops at the first
// missing record and sets only the gold colours; without the reset, a shorter page would keep old
// rows and old gold text.
void CDlgCandidate::ResetRows() {
    for (int r = 0; r < ROWS; ++r) {
        m_btnAppoint[r].ShowWindow(SW_HIDE);
        for (CKvStatic* p : {&m_staMonsterName[r], &m_staEffect[r], &m_staLev[r], &m_staExp[r], &m_staQuality[r],
                             &m_staOfficial[r], &m_staPos[r]})
            p->SetWindowTextA("");
        m_imgMonsterHead[r].ClearIcon();
        m_imgListBg[r].ClearIcon();
        m_imgListBg[r].SetIcon("Petcommon", 0, 0, 0, 0);
        // A post of 0 also keeps Show from opening the post tip for an empty row.
        m_nRowPost[r] = 0;
        for (CKvStatic* p : {&m_staQuality[r], &m_staLev[r], &m_staPos[r]}) p->SetFontColor(cnw::kPlainColour);
        m_staOfficial[r].SetFontColor(cnw::kPostColour);
    }
    m_staPage.SetWindowTextA("");
}

void CDlgCandidate::RefreshList(int nPost) {
    ResetRows();
    // Stored for later calls: the page buttons, the signs drawn in Show and the command sent on
    // hiding work with this post.
    m_nPost = nPost;
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(127386), {m_nPage});
    m_staPage.SetWindowTextA(szText);
    CCounsellorManager* pManager = GetCounsellorManager();
    for (int r = 0; r < ROWS; ++r) {
        CCounsellorRecord* pCandidate = pManager->GetCounsellorByIndex(r);
        // Records are taken to be without gaps, so the first missing one ends the list and the
        // remaining rows stay blank.
        if (!pCandidate) break;
        // The post is the code without its last digit: 37 means post 3, and 112 means post 11.
        const int nHeld = static_cast<int>(pCandidate->nPosCode / 10);
        // No button appears when no post is chosen, or when the candidate already holds this very
        // post.
        if (nPost != 0 && nHeld != nPost) m_btnAppoint[r].ShowWindow(SW_SHOW);
        // The gold look starts at a value of 100: 99 / 100 is 0 and stays plain, while 250 / 100
        // is 2 and turns gold.
        if (pCandidate->nValue / 100 >= 1) {
            m_imgListBg[r].SetIcon("counsellor-huangjindialog", 0, 0, 0, 0);
            for (CKvStatic* p : {&m_staQuality[r], &m_staLev[r], &m_staPos[r]}) p->SetFontColor(cnw::kGoldColour);
        }
        m_imgMonsterHead[r].SetIcon(nullptr, pCandidate->idItem, pCandidate->nValue2, 1, 0);
        m_staMonsterName[r].SetWindowTextA(pCandidate->strName.c_str());
        m_staQuality[r].SetWindowTextA(cp::GradeText(*pCandidate));
        // A code below 1 means that no post is held, so the rank text for 0 stands alone, without
        // a value in brackets.
        if (static_cast<int>(pCandidate->nPosCode) < 1)
            FormatGameText(szText, sizeof szText, "%s", {pManager->GetRankText(0)});
        else
            FormatGameText(szText, sizeof szText, "%s(%s)", {pManager->GetRankText(nHeld), pManager->FormatValue(pCandidate)});
        m_staOfficial[r].SetWindowTextA(szText);
        std::snprintf(szText, sizeof szText, "%d", static_cast<int>(pCandidate->ucLevel));
        m_staLev[r].SetWindowTextA(szText);
        m_staPos[r].SetWindowTextA(cp::OwnerText(*pCandidate).c_str());
        m_nRowPost[r] = nHeld;
        // This line names the post being filled, nPost, not the one the candidate holds now.
        FormatGameText(szText, sizeof szText, GameText(127419), {pManager->GetRankText(nPost)});
        m_staEffect[r].SetWindowTextA(szText);
    }
}

void CDlgCandidate::ShowCounsellorSign(const CCounsellorRecord& record, int x, int y) const {
    // The position code is replaced in a copy, since the record belongs to the manager and
    // RefreshList reads the held post from that same field.
    CCounsellorRecord copy = record;
    // The sign thus stands for the candidate's type in the post being filled, not in its present
    // one. Without type data the code is 0.
    copy.nPosCode = GetItemTypeData() ? GetItemTypeData()->GetTypeValue(record.nValue2, m_nPost) : 0;
    // Posts 10 and 11 show the value as picture digits followed by a mark, and do not use the
    // copy. A value of 1250 gives "12": the 1 at x, the 2 at x + 12 and the mark at x + 26.
    if (m_nPost == 10 || m_nPost == 11) {
        IGameDataSet* pData = GameDataSetQuery();
        if (!pData) return;
        char szDigits[16] = "";
        std::snprintf(szDigits, sizeof szDigits, "%u", record.nValue / 100);
        char szName[64] = "";
        // x moves on even if a digit's picture is missing, so the digits after it and the mark
        // keep their places.
        for (const char* p = szDigits; *p; ++p, x += cnw::kBigDigitStep) {
            std::snprintf(szName, sizeof szName, "counsellor-bignum%c", *p);
            if (platform::data::IDataAni* pAni = pData->GetDataAni(g_szControlAni, szName, 1, 30000))
                pAni->Show(0, x, y, 0, 0);
        }
        const char* pszMark = m_nPost == 10 ? "counsellor-bigrosiness" : "counsellor-bigblackly";
        if (platform::data::IDataAni* pAni = pData->GetDataAni(g_szControlAni, pszMark, 1, 30000))
            pAni->Show(0, x + 2, y, 0, 0);
        return;
    }
    CCounsellorManager* pManager = GetCounsellorManager();
    CCounsellorShow show;
    show.nX = x;
    show.nY = y;
    // The sign is drawn only when the first call succeeds, as both work on the same show
    // structure.
    if (pManager->ShowCounsellorInfo(&copy, &show, 0)) pManager->ShowCounsellorSign(m_nPost, &show, 0);
}

BOOL CDlgCandidate::Show() {
    if (!IsWindowVisible()) return TRUE;
    CKvDialog::Show();
    CCounsellorManager* pManager = GetCounsellorManager();
    // The signs are painted in a loop of their own before any tip, so that a tip opened from an
    // upper row is not overdrawn by the signs of the rows below.
    for (int r = 0; r < ROWS; ++r) {
        const CCounsellorRecord* pCandidate = pManager->GetCounsellorByIndex(r);
        if (!pCandidate) break;
        RECT rc;
        m_staExp[r].GetWindowRect(&rc);
        ShowCounsellorSign(*pCandidate, rc.left, rc.top);
    }
    for (int r = 0; r < ROWS; ++r) {
        RECT rc;
        // RefreshList stores the held post per row; 0 means none, and then there is no tip to
        // show.
        if (m_nRowPost[r] > 0 && IsCursorInWindow(&m_staOfficial[r])) {
            m_staOfficial[r].GetWindowRect(&rc);
            ShowPostTip(m_nRowPost[r], rc.left, rc.top);
        }
        // The icon test keeps the tip away from blank rows, whose head control is still there but
        // has been cleared.
        if (IsCursorInWindow(&m_imgMonsterHead[r]) && m_imgMonsterHead[r].HasIcon() &&
            m_imgMonsterHead[r].IsWindowVisible()) {
            m_imgMonsterHead[r].GetWindowRect(&rc);
            // The tip's top left corner sits at the centre of the head.
            ShowCandidateTip(r, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        }
    }
    return TRUE;
}

void CDlgCandidate::ShowPostTip(int nPost, int x, int y) {
    // Has to come before the tables are read, since the post number is used as an index below.
    if (!cnw::ValidPost(nPost)) return;
    std::vector<std::string> vecLines = cp::Lines(GameText(cnw::kFirstDesc[nPost - 1]));
    // The candidate text is added below the general one so that both are measured and drawn as a
    // single list.
    for (const std::string& s : cp::Lines(GameText(cnw::kCandidateDesc[nPost - 1]))) vecLines.push_back(s);
    y += 24;
    // The height grows with the number of lines, plus 20 pixels of margin; the panel starts 24
    // pixels below the point passed in.
    RECT rc{x, y, x + cp::PanelWidth(), y + static_cast<int>(vecLines.size()) * cp::LINE_STEP + 20};
    cp::DrawPanel(rc);
    const DWORD dwColour = cp::TextColour(127467);
    int nTop = rc.top + cp::TEXT_INSET;
    for (const std::string& s : vecLines) {
        CMyBitmap::ShowString(rc.left + cp::TEXT_INSET, nTop, dwColour, s.c_str());
        nTop += cp::LINE_STEP;
    }
}

void CDlgCandidate::ShowCandidateTip(int nIndex, int x, int y) {
    // The record is fetched again by index rather than kept from the refresh, because the
    // manager's list can be cleared in between. If it is gone, no tip is drawn.
    const CCounsellorRecord* pCandidate = GetCounsellorManager()->GetCounsellorByIndex(nIndex);
    if (!pCandidate) return;
    // Unlike the post tip, this panel has a fixed size of 260 by 150 pixels, and the offsets
    // passed to DrawHolder are measured from its corner.
    RECT rc{x, y, x + cnw::kTipWidth, y + cnw::kTipHeight};
    cp::DrawPanel(rc);
    cp::DrawHolder(*pCandidate, m_objPreview, rc.left + 2, rc.top + 2, rc.left + 122, rc.top + 34, cp::TextColour(127466));
}
