/*
 * Presents the hero's syndicate on one page: its figures, the notice, the hero's standing and
 * contributions, and the buttons that go with the rank. Refresh clears the page and rebuilds it
 * from the syndicate manager, the totem and guide managers and the tower data. The notice has an
 * edit mode, held in m_bEditing, which OnPublish toggles and ClearPage ends. The eight
 * contribution rows are driven by parallel tables indexed by row, and AskRanking uses them to
 * request a ranking. The other buttons mostly check the rank and post a command.
 */
#include "ui/organisation/DlgSynInfo.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "ui/organisation/CorpsWarTowers.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr int kInfoLeaderRank = 1000;
constexpr int kInfoRecruitRank = 880;
constexpr int kInfoOrdinaryRank = 100;
constexpr int kInfoOrgWordKey = 9999;
constexpr int kInfoNoticeChars = 255;
// The contribution total from which a member above the ordinary rank may leave, see OnLeave.
constexpr int kLeaveMinContribution = 10;
// Bit 7 of the map flag; where it is set, OnRecruit refuses.
constexpr unsigned long long kRecruitForbiddenFlag = 0x80;

constexpr DWORD kInfoCmdRecruit = 882, kInfoCmdDonate = 391, kInfoCmdDissolve = 883, kInfoCmdLeave = 59, kInfoCmdRepairFund = 881;
// The level text is a base number to which the level is added: level 1 reads 10830 and level 10
// reads 10839. The emblem text works the same way from 160609.
constexpr DWORD kInfoTextLevel = 10829, kInfoTextEmblem = 160609, kInfoTextMembers = 300142;
constexpr DWORD kInfoTextTotemLabel = 160665, kInfoTextGuideLabel = 160434, kInfoTextFundLabel = 160627;
// The instructions the syndicate gives today, a count in the corps hall's words.
constexpr DWORD kInfoTextGuide = 160947;
constexpr DWORD kInfoTextCrystalLabel = 300143, kInfoTextNoticeTitle = 160638, kInfoTextIdentityLabel = 160628;
constexpr DWORD kInfoTextAuthor = 160639, kInfoTextTreatmentLabel = 160629, kInfoTextTreatment = 300159, kInfoTextHint = 300076;
constexpr DWORD kInfoTextPublisher = 340025, kInfoTextRepairLabel = 340024;
constexpr DWORD kInfoTextNoRecruitHere = 161342, kInfoTextLeaveTooEarly = 10851;
// In row order, so entry n must stay in step with entry n of the s_aRow tables.
constexpr DWORD kRowLabelText[CDlgSynInfo::ROWS] = {160631, 160632, 160633, 160634, 160635, 340026, 160730, 160731};
constexpr int kTowerStaticIds[CDlgSynInfo::TOWER_STATICS] = {3572, 3573, 3574, 3575, 3576, 3523};
constexpr int kTowerBarIds[CDlgSynInfo::TOWER_BARS] = {1523, 1524, 1525};
constexpr int kTowerBackIds[CDlgSynInfo::TOWER_BARS] = {3542, 3543, 3544};

// Needs the hero's syndicate manager to exist, as the pointer is dereferenced directly.
CSyndicateManager& InfoSyn() { return *g_objHero.GetSynMgr(); }

// Returns a copy, so the result does not depend on the local buffer. A caller using c_str() on the
// temporary may do so only within the same statement.
std::string InfoText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

// The syndicate type's own word for the organisation.
const char* InfoOrgWord(int nSynType) {
    const char* pszWord = QueryRankName(kInfoOrgWordKey, nSynType);
    return pszWord ? pszWord : "";
}

// The rank title for a syndicate type, empty when the role data has none.
const char* InfoRankTitle(int nRank, int nSynType) {
    const char* pszTitle = QueryRankName(nRank, nSynType);
    return pszTitle ? pszTitle : "";
}

void ShowIf(CJxBaseWindow& wnd, BOOL bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

}  // namespace

// Four parallel tables, one entry per row. Row 4, for example, has label 3510, value 2519, button
// 2523 and ranking kind 3. The ids do not rise with the row, so a new or moved row needs the same
// change in each table and in kRowLabelText.
const int CDlgSynInfo::s_aRowLabel[ROWS] = {2506, 3505, 3506, 3509, 3510, 3508, 3507, 3511};
const int CDlgSynInfo::s_aRowValue[ROWS] = {2515, 2516, 2518, 2517, 2519, 2530, 2526, 2527};
const int CDlgSynInfo::s_aRowButton[ROWS] = {2510, 2520, 2522, 2521, 2523, 2532, 2528, 2529};
const int CDlgSynInfo::s_aRowKind[ROWS] = {1, 2, 4, 5, 3, 6, 7, 8};

void CDlgSynInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EMBLEM, m_imgEmblem);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_MEMBERS, m_staMembers);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEADER_TITLE, m_staLeaderTitle);
    DDX_Control(pDX, IDC_LEADER, m_staLeader);
    DDX_Control(pDX, IDC_TOTEM_LABEL, m_staTotemLabel);
    DDX_Control(pDX, IDC_TOTEMS, m_staTotems);
    DDX_Control(pDX, IDC_GUIDE_LABEL, m_staGuideLabel);
    DDX_Control(pDX, IDC_GUIDE, m_staGuide);
    DDX_Control(pDX, IDC_FUND_LABEL, m_staFundLabel);
    DDX_Control(pDX, IDC_FUND, m_staFund);
    DDX_Control(pDX, IDC_CRYSTAL_LABEL, m_staCrystalLabel);
    DDX_Control(pDX, IDC_CRYSTALS, m_staCrystals);
    DDX_Control(pDX, IDC_NOTICE_TITLE, m_staNoticeTitle);
    DDX_Control(pDX, IDC_NOTICE, m_edtNotice);
    DDX_Control(pDX, IDC_PUBLISHER_LABEL, m_staPublisherLabel);
    DDX_Control(pDX, IDC_AUTHOR, m_staAuthor);
    DDX_Control(pDX, IDC_NOTICE_TIME, m_staNoticeTime);
    DDX_Control(pDX, IDC_PUBLISH, m_btnPublish);
    DDX_Control(pDX, IDC_IDENTITY_LABEL, m_staIdentityLabel);
    DDX_Control(pDX, IDC_RANK, m_staRank);
    DDX_Control(pDX, IDC_TREATMENT_LABEL, m_staTreatmentLabel);
    DDX_Control(pDX, IDC_TREATMENT, m_staTreatment);
    // All three controls of a row share the index n, which lets Refresh show or hide them
    // together.
    for (int n = 0; n < ROWS; ++n) {
        DDX_Control(pDX, s_aRowLabel[n], m_staRowLabel[n]);
        DDX_Control(pDX, s_aRowValue[n], m_staRowValue[n]);
        DDX_Control(pDX, s_aRowButton[n], m_btnRow[n]);
    }
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_RECRUIT, m_btnRecruit);
    DDX_Control(pDX, IDC_DONATE, m_btnDonate);
    DDX_Control(pDX, IDC_INVESTIGATE, m_btnInvestigate);
    DDX_Control(pDX, IDC_LEAVE, m_btnLeave);
    DDX_Control(pDX, IDC_DEPOSIT, m_btnDeposit);
    DDX_Control(pDX, IDC_REPAIR_LABEL, m_staRepairLabel);
    DDX_Control(pDX, IDC_REPAIR_FUNDS, m_staRepairFunds);
    for (int n = 0; n < TOWER_STATICS; ++n) DDX_Control(pDX, kTowerStaticIds[n], m_staTower[n]);
    for (int n = 0; n < TOWER_BARS; ++n) {
        DDX_Control(pDX, kTowerBarIds[n], m_barTower[n]);
        DDX_Control(pDX, kTowerBackIds[n], m_imgTowerBack[n]);
    }
}

void CDlgSynInfo::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int n = 0; n < TOWER_BARS; ++n) {
        m_imgTowerBack[n].SetIconStyle("New_Guage3Pic", 2, -1, nullptr);
        // The bars run from 0 to 100.
        m_barTower[n].PreSetParam(0, 100, 1, 0, nullptr);
    }
    m_imgEmblem.SetIconStyle(nullptr, 2, -1, nullptr);
    m_edtNotice.PreSetParam(TRUE, 0x000000, 0xFFFFFF);
}

void CDlgSynInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PUBLISH, &CDlgSynInfo::OnPublish);
    // Bound by table index: the button in entry n belongs to the handler numbered n + 1, so
    // reordering the table also changes which handler a button reaches.
    PushMsgMap(WM_COMMAND, s_aRowButton[0], &CDlgSynInfo::OnRow1);
    PushMsgMap(WM_COMMAND, s_aRowButton[1], &CDlgSynInfo::OnRow2);
    PushMsgMap(WM_COMMAND, s_aRowButton[2], &CDlgSynInfo::OnRow3);
    PushMsgMap(WM_COMMAND, s_aRowButton[3], &CDlgSynInfo::OnRow4);
    PushMsgMap(WM_COMMAND, s_aRowButton[4], &CDlgSynInfo::OnRow5);
    PushMsgMap(WM_COMMAND, s_aRowButton[5], &CDlgSynInfo::OnRow6);
    PushMsgMap(WM_COMMAND, s_aRowButton[6], &CDlgSynInfo::OnRow7);
    PushMsgMap(WM_COMMAND, s_aRowButton[7], &CDlgSynInfo::OnRow8);
    PushMsgMap(WM_COMMAND, IDC_RECRUIT, &CDlgSynInfo::OnRecruit);
    PushMsgMap(WM_COMMAND, IDC_DONATE, &CDlgSynInfo::OnDonate);
    PushMsgMap(WM_COMMAND, IDC_INVESTIGATE, &CDlgSynInfo::OnInvestigate);
    PushMsgMap(WM_COMMAND, IDC_LEAVE, &CDlgSynInfo::OnLeave);
    PushMsgMap(WM_COMMAND, IDC_DEPOSIT, &CDlgSynInfo::OnDeposit);
}

BOOL CDlgSynInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The list type is spelled out because the controls have different classes, and the compiler
    // cannot deduce one pointer type from such a braced list.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_imgEmblem, &m_staLevel, &m_staMembers, &m_staName, &m_staLeaderTitle, &m_staLeader, &m_staTotemLabel,
             &m_staTotems, &m_staGuideLabel, &m_staGuide, &m_staFundLabel, &m_staFund, &m_staCrystalLabel,
             &m_staCrystals, &m_staNoticeTitle, &m_edtNotice, &m_staPublisherLabel, &m_staAuthor, &m_staNoticeTime,
             &m_btnPublish, &m_staIdentityLabel, &m_staRank, &m_staTreatmentLabel, &m_staTreatment, &m_staHint,
             &m_btnRecruit, &m_btnDonate, &m_btnInvestigate, &m_btnLeave, &m_btnDeposit, &m_staRepairLabel,
             &m_staRepairFunds})
        AddCtrl(p);
    for (int n = 0; n < ROWS; ++n) {
        AddCtrl(&m_staRowLabel[n]);
        AddCtrl(&m_staRowValue[n]);
        AddCtrl(&m_btnRow[n]);
        m_staRowLabel[n].SetWindowTextA(GameText(kRowLabelText[n]));
    }
    // Matches the notice buffers in RestoreNotice and OnPublish, which hold this many characters
    // plus the terminator.
    m_edtNotice.SetLimitText(kInfoNoticeChars);
    m_staPublisherLabel.SetWindowTextA(GameText(kInfoTextPublisher));
    for (CKvStatic* p : {&m_staRowValue[6], &m_staRowValue[7], &m_staIdentityLabel, &m_staRank, &m_staTreatmentLabel,
                         &m_staTreatment, &m_staHint})
        p->SetWindowTextA("");
    // Hidden until Refresh knows the hero's rank.
    m_btnRecruit.ShowWindow(SW_HIDE);
    // The tower statics, bars and backs start hidden, and Refresh does not show them.
    for (CKvStatic& sta : m_staTower) sta.ShowWindow(SW_HIDE);
    for (int n = 0; n < TOWER_BARS; ++n) {
        m_barTower[n].ShowWindow(SW_HIDE);
        m_imgTowerBack[n].ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// Does nothing on a hidden window. The row labels and the publisher label are left out, because
// OnInitDialog writes them once and Refresh would not restore them.
void CDlgSynInfo::ClearPage() {
    if (!IsWindowVisible()) return;
    m_imgEmblem.ClearIcon();
    for (CKvStatic* p : {&m_staLevel, &m_staMembers, &m_staName, &m_staLeaderTitle, &m_staLeader, &m_staTotemLabel,
                         &m_staTotems, &m_staGuideLabel, &m_staGuide, &m_staFundLabel, &m_staFund, &m_staCrystalLabel,
                         &m_staCrystals, &m_staNoticeTitle, &m_staAuthor, &m_staNoticeTime, &m_staIdentityLabel,
                         &m_staRank, &m_staTreatmentLabel, &m_staTreatment, &m_staHint, &m_staRepairFunds})
        p->SetWindowTextA("");
    for (int n = 0; n < ROWS; ++n) m_staRowValue[n].SetWindowTextA("");
    m_edtNotice.SetWindowTextA("");
    m_edtNotice.EnableWindow(FALSE);
    // Goes together with disabling the edit box. If the flag stayed set, the next press of the
    // publish button would send the text instead of opening the box. Text typed but not published
    // is lost here.
    m_bEditing = 0;
    m_btnPublish.SetBackGroundAni("New_AmendBtn");
    m_btnPublish.ShowWindow(SW_HIDE);
    m_btnDeposit.ShowWindow(SW_HIDE);
    m_staRepairLabel.ShowWindow(SW_HIDE);
    m_staRepairFunds.ShowWindow(SW_HIDE);
}

// The mode is ignored, so each call rebuilds the whole page. Clearing first matters, since many
// fields below are written only under a condition and would otherwise keep old values.
void CDlgSynInfo::Refresh(int /*nMode*/) {
    ClearPage();
    CSyndicateManager& syn = InfoSyn();
    const int nType = syn.GetSynType();
    // The rank is cut to its low 16 bits before it is compared, as OnRecruit and OnLeave do too.
    const int nRank = static_cast<WORD>(syn.GetRank());
    const int nLevel = syn.GetSynLevel();
    // A level outside 1 to 10 leaves the field blank. Level 3 shows text 10832.
    if (nLevel >= 1 && nLevel <= 10) m_staLevel.SetWindowTextA(GameText(kInfoTextLevel + static_cast<DWORD>(nLevel)));
    m_imgEmblem.SetIcon(GameText(kInfoTextEmblem + static_cast<DWORD>(nLevel)), 0, 0, 0, 0);
    m_staMembers.SetWindowTextA((corpswar::Thousands(syn.GetMemberAmount()) + GameText(kInfoTextMembers)).c_str());
    m_staName.SetWindowTextA(syn.GetSynName());
    m_staLeaderTitle.SetWindowTextA(InfoRankTitle(kInfoLeaderRank, nType));
    m_staLeader.SetWindowTextA(syn.GetLeaderName());

    const char* pszWord = InfoOrgWord(nType);
    m_staTotemLabel.SetWindowTextA(InfoText(kInfoTextTotemLabel, {pszWord}).c_str());
    m_staGuideLabel.SetWindowTextA(InfoText(kInfoTextGuideLabel, {pszWord}).c_str());
    m_staFundLabel.SetWindowTextA(InfoText(kInfoTextFundLabel, {pszWord}).c_str());
    m_staCrystalLabel.SetWindowTextA(InfoText(kInfoTextCrystalLabel, {pszWord}).c_str());
    // Syndicate id 0 stands for no syndicate: the notice title, the notice and the publish button
    // all stay empty or hidden.
    if (syn.GetSynId() != 0) m_staNoticeTitle.SetWindowTextA(InfoText(kInfoTextNoticeTitle, {pszWord}).c_str());
    m_staIdentityLabel.SetWindowTextA(InfoText(kInfoTextIdentityLabel, {pszWord}).c_str());

    const CPetTotemManager* pTotems = GetPetTotemManager();
    // A missing totem manager is shown as 0.
    m_staTotems.SetWindowTextA(corpswar::Thousands(pTotems ? pTotems->GetTotemState() : 0).c_str());
    RefreshGuideValue();
    m_staFund.SetWindowTextA(corpswar::Thousands(static_cast<long long>(syn.GetFund())).c_str());
    // The message's amount field is the syndicate's crystal count.
    m_staCrystals.SetWindowTextA(corpswar::Thousands(syn.GetAmount()).c_str());

    if (syn.GetSynId() != 0) {
        RestoreNotice();
        // The author and time lines are filled only when there is a notice for them to describe.
        // The author is always given as the leader.
        if (syn.GetSynNotice()[0]) {
            m_staAuthor.SetWindowTextA(InfoText(kInfoTextAuthor, {InfoRankTitle(kInfoLeaderRank, nType), syn.GetLeaderName()}).c_str());
            m_staNoticeTime.SetWindowTextA(syn.GetSynNoticeTime());
        }
        // ClearPage has hidden the button, so it appears for the leader alone.
        if (nRank == kInfoLeaderRank) m_btnPublish.ShowWindow(SW_SHOW);
    }

    m_staRank.SetWindowTextA(syn.GetRankName());
    m_staTreatmentLabel.SetWindowTextA(GameText(kInfoTextTreatmentLabel));
    // The group name may be null, in which case the treatment text is formatted with an empty
    // word.
    const char* pszTreatment = QueryRankGroupName(nRank, nType);
    m_staTreatment.SetWindowTextA(InfoText(kInfoTextTreatment, {pszTreatment ? pszTreatment : ""}).c_str());

    // Row 0 is the total and is always shown, even when it is zero.
    m_staRowValue[0].SetWindowTextA(corpswar::Thousands(syn.GetContributionTotal()).c_str());
    for (int n = 1; n < ROWS; ++n) {
        // Figures are indexed by row, not by s_aRowKind: row 3 shows figure 2, although its button
        // asks for ranking kind 5. A figure of zero hides the label, value and button of its row.
        const int nFigure = syn.GetContribution(n - 1);
        const BOOL bShow = nFigure != 0;
        if (bShow) m_staRowValue[n].SetWindowTextA(corpswar::Thousands(nFigure).c_str());
        ShowIf(m_staRowLabel[n], bShow);
        ShowIf(m_staRowValue[n], bShow);
        ShowIf(m_btnRow[n], bShow);
    }
    m_staHint.SetWindowTextA(GameText(kInfoTextHint));

    // The same limit of 880 is tested again in OnRecruit.
    ShowIf(m_btnRecruit, nRank >= kInfoRecruitRank);
    m_btnInvestigate.SetCurFrame(0);
    m_btnInvestigate.ShowWindow(SW_SHOW);
    m_btnDonate.ShowWindow(SW_SHOW);
    // The leader gets the picture for dissolving, matching the branch that OnLeave takes for that
    // rank.
    m_btnLeave.SetBackGroundAni(nRank == kInfoLeaderRank ? "New_UnlayBtn" : "New_ExitBtn");
    m_btnLeave.ShowWindow(SW_SHOW);

    // What follows concerns the tower repair funds and is for the leader only. ClearPage has
    // already hidden those controls for everyone else.
    if (nRank != kInfoLeaderRank) return;
    BOOL bHolder = FALSE;
    long long nFunds = 0;
    for (int n = 0; n < corpswar::TOWERS; ++n) {
        // Holding a single tower, recognised by the syndicate's name, is enough to show the repair
        // controls. The sum still covers all towers, not just the ones held.
        if (std::strcmp(syn.GetSynName(), corpswar::GetHolder(n)) == 0) bHolder = TRUE;
        nFunds += corpswar::GetFund(n);
    }
    if (!bHolder) return;
    m_btnDeposit.ShowWindow(SW_SHOW);
    m_staRepairLabel.SetWindowTextA(GameText(kInfoTextRepairLabel));
    m_staRepairLabel.ShowWindow(SW_SHOW);
    m_staRepairFunds.SetWindowTextA(corpswar::Thousands(nFunds).c_str());
    m_staRepairFunds.ShowWindow(SW_SHOW);
}

// Puts the stored notice back in the edit box, dropping whatever was typed there. Without a
// syndicate or a notice the box stays empty.
void CDlgSynInfo::RestoreNotice() {
    m_edtNotice.SetWindowTextA("");
    CSyndicateManager& syn = InfoSyn();
    if (syn.GetSynId() == 0 || !syn.GetSynNotice()[0]) return;
    // Sized for 255 characters and a terminator, the same as the edit box's limit.
    char szNotice[kInfoNoticeChars + 1] = "";
    SafeStrCopy(szNotice, sizeof szNotice, syn.GetSynNotice());
    m_edtNotice.SetWindowTextA(szNotice);
}

// Kept apart from Refresh so that this one value can be updated without clearing the page or
// ending an edit. A missing guide manager counts as 0.
void CDlgSynInfo::RefreshGuideValue() {
    const CGuideManager* pGuide = GetGuideManager();
    m_staGuide.SetWindowTextA(InfoText(kInfoTextGuide, {pGuide ? pGuide->GetSynLevelValue() : 0}).c_str());
}

BOOL CDlgSynInfo::IsEditFocused() { return IsWindowVisible() && m_edtNotice.IsFocus() ? TRUE : FALSE; }

// One button does two jobs. The first press opens the box for typing; the second locks it and
// sends its text through Talk. An empty text is sent as well.
void CDlgSynInfo::OnPublish() {
    if (!m_bEditing) {
        m_edtNotice.EnableWindow(TRUE);
        m_edtNotice.SetFocus();
        m_bEditing = 1;
    } else {
        m_edtNotice.EnableWindow(FALSE);
        m_bEditing = 0;
        char szText[kInfoNoticeChars + 1] = "";
        m_edtNotice.GetWindowText(szText, sizeof szText);
        InfoSyn().Talk(szText);
    }
    m_btnPublish.SetBackGroundAni("New_AmendBtn");
}

void CDlgSynInfo::AskRanking(int nRow) {
    // Checked before the row is used as an index into the kind table.
    if (nRow < 0 || nRow >= ROWS) return;
    // The kind is kept in the member as well as sent: row 2 asks for kind 4. Both old lists are
    // cleared before the request goes out, so a reply is not added to another kind's entries.
    m_nRankKind = s_aRowKind[nRow];
    InfoSyn().ClearMemberList();
    // The ranking of an earlier kind goes before the first page of this one.
    InfoSyn().ClearInfoList();
    InfoSyn().SendSynAction(static_cast<WORD>(m_nRankKind), 0);
}

void CDlgSynInfo::OnRecruit() {
    CGameMap* pMap = GetGameMap();
    // The map is tested before the rank, so on a forbidden map the refusal appears whatever the
    // rank. With no map loaded the test is passed.
    if (pMap && (pMap->GetFlag() & kRecruitForbiddenFlag)) {
        g_objChatMsgManager.AddRefusalById(kInfoTextNoRecruitHere);
        return;
    }
    // A rank below 880 ends here without a message.
    if (static_cast<WORD>(InfoSyn().GetRank()) >= kInfoRecruitRank) PostCmd(kInfoCmdRecruit);
}

void CDlgSynInfo::OnDonate() { PostCmd(kInfoCmdDonate); }

// The leader dissolves instead of leaving. A member of rank 100 or lower may always leave, while a
// higher one needs a contribution total of at least 10: rank 690 with 9 is refused, and with 10
// the leave command is posted.
void CDlgSynInfo::OnLeave() {
    const int nRank = static_cast<WORD>(InfoSyn().GetRank());
    if (nRank == kInfoLeaderRank) {
        PostCmd(kInfoCmdDissolve);
    } else if (nRank <= kInfoOrdinaryRank || InfoSyn().GetContributionTotal() >= kLeaveMinContribution) {
        PostCmd(kInfoCmdLeave);
    } else {
        g_objChatMsgManager.AddRefusalById(kInfoTextLeaveTooEarly);
    }
}

void CDlgSynInfo::OnDeposit() { PostCmd(kInfoCmdRepairFund); }

LRESULT CDlgSynInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the window is being shown. The tower query is sent at that moment
    // because Refresh takes the holders and repair funds from the tower data.
    if (message == WM_SHOWWINDOW && wParam) {
        if (CCorpsWarManager* pWar = GetCorpsWarManager()) pWar->SendTowerQuery();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgSynInfo::PreTranslateMessage(MSG* pMsg) {
    // Swallows a right click on the notice while it is not being edited. TRUE marks the message as
    // handled, so it goes no further; during an edit, or anywhere else on the page, right clicks
    // pass to the base class.
    if (pMsg && pMsg->message == WM_RBUTTONDOWN && !m_bEditing && m_edtNotice.IsWindowVisible()) {
        POINT pt{0, 0};
        if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
        if (IsPointInWindow(m_edtNotice, pt)) return TRUE;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
