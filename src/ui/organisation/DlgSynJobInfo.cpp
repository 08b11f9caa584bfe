/*
 * Builds one job notice from the corps manager's records and the state of the hero's syndicate,
 * and turns clicks on its buttons into posted commands. ShowJob first asks HasJob, clears the
 * page, then fills the text and shows the buttons of the chosen kind. Clicks come in through
 * PreTranslateMessage, and OnButtonAt finds the visible button under the cursor. The item id that
 * ShowJob stores for kind 2 is what a later check-in click sends.
 */
#include "ui/organisation/DlgSynJobInfo.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "social/CorpsManager.h"
#include "social/SyndicateManager.h"

namespace {

// Rank 900 is the lowest that gets the action button of kinds 0 and 7. Rank 400 splits the
// promotion notice: 399 takes text 160597 and background 01, 400 takes 160598 and background 02.
constexpr int kJobTurnOnRank = 900, kJobShareHighRank = 400;
constexpr DWORD kJobCmdNext = 502, kJobCmdGuide = 503, kJobCmdWeb = 504, kJobCmdHall = 1835, kJobCmdTotem = 509;
constexpr DWORD kJobCmdCheckIn = 1421, kJobTextWeb = 160580;
// The background offset of each kind (0: none).
constexpr int kJobBackground[CDlgSynJobInfo::KINDS] = {4, 0, 9, 8, 5, 2, 3, 1, 0};

CSyndicateManager& JobSyn() { return *g_objHero.GetSynMgr(); }
// Cut to 16 bits so that it compares directly with the WORD ranks held in the records.
int JobHeroRank() { return static_cast<WORD>(JobSyn().GetRank()); }

// A missing name becomes an empty string, so the text arguments always get a valid pointer.
const char* JobOrgWord() {
    const char* pszWord = QueryRankName(9999, JobSyn().GetSynType());
    return pszWord ? pszWord : "";
}

// Group posts whose share notice names only the second text.
bool IsGroupPost(WORD usRank) { return usRank == 650 || (usRank >= 590 && usRank <= 597) || (usRank >= 490 && usRank <= 497); }

// The buttons of the kinds lie over one another, so a hidden one must not match. The right and
// bottom edges are outside: a button from 10 to 20 takes x from 10 to 19.
bool CursorOn(const CJxBaseWindow& wnd, POINT pt) {
    if (!wnd.IsWindowVisible()) return false;
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

void CDlgSynJobInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // Each control type has nine consecutive ids, one for each kind: kind 2 binds 2518, 2527,
    // 2536, 2545 and 2554. The id ranges adjoin, so a tenth kind would run into the next control
    // type.
    for (int k = 0; k < KINDS; ++k) {
        DDX_Control(pDX, IDC_TEXT + k, m_staText[k]);
        DDX_Control(pDX, IDC_CLOSE + k, m_btnClose[k]);
        DDX_Control(pDX, IDC_NEXT + k, m_btnNext[k]);
        DDX_Control(pDX, IDC_ACTION + k, m_btnAction[k]);
        DDX_Control(pDX, IDC_WEB + k, m_btnWeb[k]);
    }
}

BOOL CDlgSynJobInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int k = 0; k < KINDS; ++k)
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staText[k], &m_btnClose[k], &m_btnNext[k], &m_btnAction[k],
                                                          &m_btnWeb[k]})
            AddCtrl(p);
    ClearPage();
    return TRUE;
}

// Does nothing while the dialog is hidden, so the previous notice is cleared only if the dialog is
// already visible when ShowJob runs.
void CDlgSynJobInfo::ClearPage() {
    if (!IsWindowVisible()) return;
    for (int k = 0; k < KINDS; ++k) {
        // The texts lie over one another: only the current kind's is shown.
        m_staText[k].SetWindowTextA("");
        m_staText[k].ShowWindow(SW_HIDE);
        for (CKvButton* p : {&m_btnClose[k], &m_btnNext[k], &m_btnAction[k], &m_btnWeb[k]}) p->ShowWindow(SW_HIDE);
    }
    // Zero means no item to check in; OnButtonAt then posts nothing for the kind 2 action button.
    m_nCheckInItem = 0;
}

// The order and number of the arguments must fit the placeholders of the text with this id.
void CDlgSynJobInfo::SetText(int nKind, DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[1024] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    m_staText[nKind].SetWindowTextA(szText);
}

void CDlgSynJobInfo::ShowAction(int nKind, const char* pszSkin) {
    m_btnAction[nKind].SetBackGroundAni(pszSkin);
    m_btnAction[nKind].ShowWindow(SW_SHOW);
}

// Guards ShowJob, which uses the record and the item without testing them again. Kinds 0 and 5 to
// 8 need no record and pass as they are.
bool CDlgSynJobInfo::HasJob(int nKind, int nIndex) const {
    if (nKind < 0 || nKind >= KINDS) return false;
    const CCorpsManager* pCorps = GetCorpsManager();
    switch (nKind) {
    case 1: {
        const CCorpsManager::CPromotion* pEntry = pCorps->GetPromotion(nIndex);
        // A group post may lack the first title, since its text uses only the rank title.
        return pEntry && !pEntry->strRankTitle.empty() && (IsGroupPost(pEntry->usRank) || !pEntry->strTitle.empty());
    }
    case 2:
    case 3: {
        const CCorpsManager::CJobRecord* pRecord = pCorps->GetJob(nIndex);
        // A record alone is not enough: the text names the item, so the hero must still hold it.
        return pRecord && g_objHero.FindItem(pRecord->idItem, false);
    }
    case 4: return pCorps->GetTextRecord(nIndex) != nullptr;
    default: return true;
    }
}

void CDlgSynJobInfo::ShowJob(int nKind, int nIndex) {
    // A notice without its record would show an empty sentence: it is not shown.
    if (!HasJob(nKind, nIndex)) return;
    // Must come before the switch below, because it zeroes the check-in item that kind 2 stores
    // there.
    ClearPage();
    m_nKind = nKind;
    m_staText[nKind].ShowWindow(SW_SHOW);
    // Kinds 1 and 8 have offset 0 and load nothing here; kind 1 picks its background by rank in
    // its own case.
    if (kJobBackground[nKind] != 0) LoadBackGroundOffset(kJobBackground[nKind]);
    CCorpsManager* pCorps = GetCorpsManager();
    const char* pszWord = JobOrgWord();
    const int nLevel = JobSyn().GetSynLevel();
    const int nRank = JobHeroRank();
    switch (nKind) {
    case 0:
        SetText(nKind, 160579, {pszWord, pszWord});
        if (nRank >= kJobTurnOnRank) ShowAction(nKind, "SynTurnOn");
        break;
    case 1: {
        const CCorpsManager::CPromotion* pEntry = pCorps->GetPromotion(nIndex);
        SetBackGroundAni(nRank < kJobShareHighRank ? "ContributeUPBG01" : "ContributeUPBG02");
        const char* pszA = pEntry->strTitle.c_str();
        const char* pszB = pEntry->strRankTitle.c_str();
        if (IsGroupPost(pEntry->usRank))
            SetText(nKind, 230002, {pszB, pszB});
        else
            SetText(nKind, nRank < kJobShareHighRank ? 160597 : 160598, {pszA, pszB, pszA, pszB});
        break;
    }
    case 2:
    case 3: {
        const CCorpsManager::CJobRecord* pRecord = pCorps->GetJob(nIndex);
        CItem* pItem = g_objHero.FindItem(pRecord->idItem, false);
        const int nFirst = pRecord->nAmount, nSecond = pRecord->nValue;
        const char* pszRequired = nullptr;
        // A required rank is named only if the record has one, it differs from the hero's and the
        // hero's rank is not a non-promotable one. A null pointer selects the texts without a
        // rank; a rank whose name is not found gives an empty string and still selects the texts
        // with one.
        if (pRecord->usRank != 0 && pRecord->usRank != nRank && !JobSyn().IsNonPromotableRank()) {
            pszRequired = QueryRankName(pRecord->usRank, JobSyn().GetSynType());
            if (!pszRequired) pszRequired = "";
        }
        if (nKind == 2) {
            m_nCheckInItem = pRecord->idItem;
            // Outside 1 to 100 the first amount and the organisation word drop out of the text.
            // Without a required rank, 30 gives text 160595, while 0 or 101 gives 160686.
            const bool bShare = nFirst >= 1 && nFirst <= 100;
            if (pszRequired && bShare)
                SetText(nKind, 160596, {pItem->GetName(), nFirst, pszWord, nSecond, pszRequired});
            else if (pszRequired)
                SetText(nKind, 160687, {pItem->GetName(), nSecond, pszRequired});
            else if (bShare)
                SetText(nKind, 160595, {pItem->GetName(), nFirst, pszWord, nSecond});
            else
                SetText(nKind, 160686, {pItem->GetName(), nSecond});
            ShowAction(nKind, "SynCheckIn");
        } else {
            if (pszRequired)
                SetText(nKind, 160594, {pItem->GetEngrave(), pItem->GetName(), nFirst, nSecond, pszRequired});
            else
                SetText(nKind, 160593, {pItem->GetName(), nFirst, nSecond});
            ShowAction(nKind, "SynTurnOn");
        }
        break;
    }
    case 4:
    {
        const CCorpsManager::CTextRecord* pJob = pCorps->GetTextRecord(nIndex);
        SetText(nKind, 160592, {pJob->strText[0].c_str(), pJob->strText[1].c_str(), pJob->strText[2].c_str(),
                                pJob->nNumber, pszWord});
        break;
    }
    case 5:
        SetText(nKind, 160577, {pszWord, nLevel, pszWord});
        ShowAction(nKind, "SynJobInfo");
        break;
    case 6: SetText(nKind, 160578, {pszWord, pszWord, nLevel}); break;
    case 7:
        SetText(nKind, 160590, {pszWord, pszWord, pszWord});
        if (nRank >= kJobTurnOnRank) ShowAction(nKind, "SynTurnOn");
        break;
    default: break;
    }
    m_btnClose[nKind].ShowWindow(SW_SHOW);
    m_btnWeb[nKind].ShowWindow(SW_SHOW);
    // The next button appears only while more notices wait in the queue.
    if (!pCorps->IsNoticeQueueEmpty()) m_btnNext[nKind].ShowWindow(SW_SHOW);
}

void CDlgSynJobInfo::UpdateNextButton() {
    if (!IsWindowVisible()) return;
    CCorpsManager* pCorps = GetCorpsManager();
    if (pCorps && !pCorps->IsNoticeQueueEmpty()) m_btnNext[2].ShowWindow(SW_SHOW);
}

// Puts the button back to its first frame, and only while the kind 2 action button is on screen.
void CDlgSynJobInfo::ResetCheckInButton() {
    if (IsWindowVisible() && m_btnAction[2].IsWindowVisible()) m_btnAction[2].SetCurFrame(0);
}

// Tests the buttons of each kind in turn; since hidden ones never match, only those of the shown
// notice react. Close and next post the same command, so closing a notice also moves on to the
// next one.
void CDlgSynJobInfo::OnButtonAt(POINT pt) {
    for (int k = 0; k < KINDS; ++k) {
        if (CursorOn(m_btnClose[k], pt) || CursorOn(m_btnNext[k], pt)) {
            PostCmd(kJobCmdNext, 0);
        } else if (CursorOn(m_btnAction[k], pt)) {
            switch (k) {
            case 5: PostCmd(kJobCmdGuide, 0); break;
            case 0: PostCmd(kJobCmdHall, 0); break;
            case 3:
            // A syndicate of level 0 is sent to the hall command, any other level to the totem
            // command.
            case 7: PostCmd(JobSyn().GetSynLevel() != 0 ? kJobCmdTotem : kJobCmdHall, 0); break;
            case 2:
                if (m_nCheckInItem != 0) PostCmd(kJobCmdCheckIn, m_nCheckInItem);
                break;
            default: break;
            }
        } else if (CursorOn(m_btnWeb[k], pt)) {
            // Each kind has its own web text: kind 3 sends 160580 + 3 = 160583.
            PostCmd(kJobCmdWeb, kJobTextWeb + static_cast<DWORD>(k));
        }
    }
}

BOOL CDlgSynJobInfo::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        // Starts far off the screen, so that no button is hit if there is no GUI manager to give
        // the cursor position.
        POINT pt{-100000, -100000};
        if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
        OnButtonAt(pt);
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
