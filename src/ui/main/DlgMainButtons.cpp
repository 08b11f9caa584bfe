// The main panel's other buttons: view-equipment (hide everything but the
// team), PK mode, battle power and the tutor portrait; the main-bar tips from
// the hot keys; the badges on the item, team, task and creature buttons; the
// swap of the transformable skill on the quick bar.
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GameUI.h"
#include "social/Tutor.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"
#include "ui/main/DlgMainPanelKit.h"
#include "views/GameUtilitySet.h"

namespace {

using namespace mainpanel;

constexpr DWORD kTextNoHotKey = 340070;
// First of five text ids in a row, picked by an index from 0 to 4: index 3 gives 190069 + 3 =
// 190072.
constexpr DWORD kTextPkTipFirst = 190069;
constexpr DWORD kTextExpPercent = 300278;
constexpr DWORD kTextTopLevel = 290301;
// "Tutor": the label of an online tutor's corner (230172 is the offline word).
constexpr DWORD kTextTutorLabel = 230059;

constexpr DWORD kCmdHideAll = 109;
constexpr DWORD kCmdTutorExp = 622;

// The transformable skill and its transformed form.
constexpr DWORD kSkillPlain = 9024;
constexpr DWORD kSkillTransformed = 90240;

// The PK-mode button's pictures for PK modes 0 to 4.
const char* const kPkModePictures[] = {"Inter_FreeBtn", "Inter_SafeBtn", "Inter_RankBtn", "Inter_KillBtn",
                                       "Inter_SynBtn"};

// Which button shows which hot key's tip: a control of a member window (its
// dialog id) or of the panel (130).
struct TipButton {
    int nDialog;
    int nCtrl;
};
struct HotKeyTip {
    // One-based hot key number; RefreshButtonTips compares it with its zero-based index plus one.
    int nKey;
    DWORD idTitle;
    // A row with a single button fills its second slot with kNoButton, which matches no dialog
    // when the tips are set.
    TipButton aButton[2];
};
constexpr int kNoButton = 0;
const HotKeyTip kHotKeyTips[] = {
    {1, 10741, {{131, 1609}, {kNoButton, 0}}},   {2, 310222, {{131, 1020}, {130, 1005}}},
    {3, 10742, {{130, 1007}, {kNoButton, 0}}},   {4, 10747, {{130, 1008}, {kNoButton, 0}}},
    {5, 10740, {{278, 1182}, {kNoButton, 0}}},   {6, 10748, {{130, 1026}, {kNoButton, 0}}},
    {7, 10745, {{131, 1611}, {130, 1022}}},      {9, 10746, {{130, 1024}, {kNoButton, 0}}},
    {10, 10749, {{130, 1010}, {kNoButton, 0}}},  {11, 10744, {{130, 1009}, {kNoButton, 0}}},
    {12, 142015, {{130, 1012}, {kNoButton, 0}}}, {17, 61002, {{130, 1027}, {kNoButton, 0}}},
    {18, 340016, {{145, 1103}, {kNoButton, 0}}}, {19, 10750, {{130, 1011}, {kNoButton, 0}}},
};

// Adds a named effect to a window unless it runs there already; removes it.
void AddButtonEffect(CJxBaseWindow* pWnd, const char* pszName) {
    // The test keeps repeated calls from stacking the same effect. A null window is ignored, so
    // callers can pass the result of GetMainButton unchecked.
    if (pWnd && !pWnd->TestFgEffect(pszName)) pWnd->AddFgEffect(pszName);
}
void DelButtonEffect(CJxBaseWindow* pWnd, const char* pszName) {
    if (pWnd && pWnd->TestFgEffect(pszName)) pWnd->DeleteFgEffect(pszName);
}

}  // namespace

// --- the status buttons -------------------------------------------------------------

void CDlgMain::OnBtnHideAll() {
    PostCmd(kCmdHideAll, 1);
    HideAllButTeam();
    if (IGameUI* pUI = GetGameUI()) pUI->SetPlayerOnlyMode(1);
}

void CDlgMain::OnBtnPkMode() {
    // While the busy status is set the click does nothing at all: the menu neither opens nor
    // closes.
    if (g_objHero.TestStatusBit(kStatusBusy)) return;
    CDlgPkMode& menu = m_pMembers->m_dlgPkMode;
    menu.ShowWindow(menu.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CDlgMain::OnBtnBattlePower() {
    ShowBattlePowerDetail(m_pMembers->m_dlgBattlePowerDetail.IsWindowVisible() ? FALSE : TRUE, 1);
}

void CDlgMain::OnBtnTutor() {
    CDlgPlayerInfo746& card = m_pMembers->m_dlgPlayerInfo746;
    // Closing comes before the tutor lookup, so an open card can be closed even when there is no
    // tutor record any more.
    if (card.IsWindowVisible()) {
        card.ShowWindow(SW_HIDE);
        return;
    }
    ITutor* pTutor = GetTutor();
    const CRoleListInfo* pRecord = pTutor ? pTutor->GetKind4Member() : nullptr;
    // Without a record the card stays hidden, since there would be no name to show and no role id
    // to send.
    if (!pRecord) return;
    card.ShowWindow(SW_SHOW);
    card.ShowPlayer(pRecord->szName);
    g_objHero.SendAction9837(pRecord->idRole);
}

void CDlgMain::UpdatePkModeButton() {
    // The mode is used as an index into the picture table, so a value outside 0 to 4 leaves the
    // current picture in place.
    if (g_nPkMode < 0 || g_nPkMode >= static_cast<int>(sizeof kPkModePictures / sizeof kPkModePictures[0])) return;
    m_btnPkMode.SetBackGroundAni(kPkModePictures[g_nPkMode]);
}

void CDlgMain::RefreshTutorTexts() {
    // Both texts are blanked first, so the early return for a missing or offline tutor leaves the
    // corner empty instead of showing old values.
    m_staTutorName.SetWindowTextA("");
    m_staTutorPower.SetWindowTextA("");
    const CRoleListInfo* pTutor = GetTutor()->GetKind4Member();
    if (!pTutor || !pTutor->IsOnline()) return;
    m_staTutorName.SetWindowTextA(GameText(kTextTutorLabel));
    char szPower[32];
    std::snprintf(szPower, sizeof szPower, "%d", pTutor->GetBattlePower());
    m_staTutorPower.SetWindowTextA(szPower);
}

void CDlgMain::RefreshOnlineTutors() {
    m_nOnlineTutorRelations = GetTutor()->CountOnlineKind4And8();
    RefreshTutorTexts();
}

void CDlgMain::SetPkButtonTip(int nIndex) {
    // Keeps the computed id within the five PK tips; another index leaves the present tip
    // unchanged.
    if (nIndex < 0 || nIndex > 4) return;
    m_btnPkMode.SetTipShow(GameText(kTextPkTipFirst + static_cast<DWORD>(nIndex)));
}

// --- tips ------------------------------------------------------------------------------

void CDlgMain::RefreshButtonTips(int nIndex) {
    CDlgMainMembers& m = *m_pMembers;
    for (const HotKeyTip& tip : kHotKeyTips) {
        // 99 means all rows. Any other index picks one key: index 1 selects key 2, whose title
        // goes to control 1020 of dialog 131 and control 1005 of dialog 130.
        if (nIndex != 99 && tip.nKey != nIndex + 1) continue;
        const std::string strKey = m.m_dlgSystemMenu.m_dlgSetupHotkey.GetKeyText(tip.nKey);
        char szTip[256];
        // With no key set, the title is followed by the no-hot-key text; otherwise the key follows
        // in brackets, in the form "title(key)".
        if (strKey.empty())
            std::snprintf(szTip, sizeof szTip, "%s%s", GameText(tip.idTitle), GameText(kTextNoHotKey));
        else
            std::snprintf(szTip, sizeof szTip, "%s(%s)", GameText(tip.idTitle), strKey.c_str());
        for (const TipButton& btn : tip.aButton) {
            CJxDialog* pDlg = nullptr;
            switch (btn.nDialog) {
            case IDD: pDlg = this; break;
            case CDlgRoleFrame::IDD: pDlg = &m.m_dlgRoleFrame; break;
            case CDlgMiniMap::IDD: pDlg = &m.m_dlgMiniMap; break;
            case CDlgChatBar::IDD: pDlg = &m.m_dlgChatBar; break;
            default: break;
            }
            // Unknown dialogs, empty slots and controls that the dialog doesn't have all end as
            // null here and are skipped.
            CJxCtrl* pCtrl = pDlg ? pDlg->GetCtrl(btn.nCtrl) : nullptr;
            if (pCtrl) pCtrl->SetTipShow(szTip, 0xFFFFFFFF, nullptr);
        }
    }
}

// --- badges ----------------------------------------------------------------------------

void CDlgMain::SetPkBadge(const char* pszText) {
    // The text is only tested for null and its characters are not used. The flag makes repeated
    // calls harmless: the effect is added once and cleared once.
    if (pszText) {
        if (m_bPkBadge) return;
        m_effPkBadge.Add("PKamerce", FALSE, 0, 0, 1);
        m_bPkBadge = TRUE;
    } else if (m_bPkBadge) {
        m_effPkBadge.Clear();
        m_bPkBadge = FALSE;
    }
}

void CDlgMain::DrawPkBadge() {
    if (!m_bPkBadge) return;
    CKvHoverButton* pBtn = GetMainButton(1007);
    if (!pBtn) return;
    RECT rc;
    // The position is read afresh on each draw, so the badge follows the button when the panel
    // moves. It sits 20 pixels in from the button's top left corner.
    pBtn->GetWindowRect(&rc);
    const POINT pt = ScreenToScene(rc.left + 20, rc.top + 20);
    m_effPkBadge.Process();
    m_effPkBadge.Show(pt.x, pt.y);
}

// Has no flag of its own, unlike DrawPkBadge: each call draws, so the caller decides when the
// badge shows.
void CDlgMain::DrawContributionBadge() {
    RECT rc;
    m_btnContribution.GetWindowRect(&rc);
    const POINT pt = ScreenToScene(rc.left, rc.top);
    m_effContribution.Process();
    m_effContribution.Show(pt.x, pt.y);
}

void CDlgMain::PlayLotteryEnd() {
    if (!m_effLottery.Test("lottery_end2")) m_effLottery.Add("lottery_end2");
}

// Mode 0 turns the effect on and mode 1 turns it off; any other mode changes nothing.
void CDlgMain::SetTeamBadge(int nMode) {
    if (nMode == 0) AddButtonEffect(GetMainButton(1011), "newadd_att");
    else if (nMode == 1) DelButtonEffect(GetMainButton(1011), "newadd_att");
}

// Each show and hide pair must name the same button and effect, or the hide finds nothing to
// remove.
void CDlgMain::ShowTaskBadge() { AddButtonEffect(GetMainButton(1027), "newbirth"); }
void CDlgMain::HideTaskBadge() { DelButtonEffect(GetMainButton(1027), "newbirth"); }
void CDlgMain::ShowPetBadge() { AddButtonEffect(GetMainButton(1009), "gem94"); }
void CDlgMain::HidePetBadge() { DelButtonEffect(GetMainButton(1009), "gem94"); }

// --- tutor, auction, experience --------------------------------------------------------------

void CDlgMain::OnTutorExp() {
    // The open window is handled before the modal check, so it can still be closed while a modal
    // dialog is up. Only the first instance is tested, and -1 goes out as 0xFFFFFFFF.
    if (m_pMembers->m_dlgTutorExp[0].IsWindowVisible()) {
        PostCmd(kCmdTutorExp, static_cast<DWORD>(-1));
        return;
    }
    if (IsModalShown()) {
        GetChatMsgManager().AddMsgById(kTextModalShown, kChannelSystem, kColourRed, 0, 0, 0);
        return;
    }
    // Both requests go out before the command with 0 is posted.
    if (ITutor* pTutor = GetTutor()) pTutor->SendTutorAction107();
    if (IGameUI* pUI = GetGameUI()) pUI->QueryFriendShare();
    PostCmd(kCmdTutorExp, 0);
}

void CDlgMain::OnAuctionBid() {
    if (IsModalShown()) {
        GetChatMsgManager().AddMsgById(kTextModalShown, kChannelSystem, kColourRed, 0, 0, 0);
        return;
    }
    ToggleAuctionBid(1);
}

void CDlgMain::ShowExpPercent() {
    CHero& hero = g_objHero;
    char szText[256] = "";
    // The value from GetLevUpExp(0) serves as the level limit here: a hero at or above it gets the
    // top-level text instead of a percentage.
    if (hero.GetLevel() < hero.GetLevUpExp(0)) {
        const long long i64Need = hero.CheckLevelData(0, hero.GetLevel());
        // The percentage to the next level, handed on in thousandths.
        const double dPercent = i64Need > 0 ? static_cast<double>(hero.GetExp()) / static_cast<double>(i64Need) * 100.0 : 0.0;
        // For example, 250 of 1000 experience is 25.0 percent and is passed as 25000. The cast
        // drops further decimals, and a need of zero or less gives 0.
        FormatGameText(szText, sizeof szText, GameText(kTextExpPercent), {static_cast<int>(dPercent * 1000.0)});
    } else {
        std::snprintf(szText, sizeof szText, "%s", GameText(kTextTopLevel));
    }
    m_pMembers->m_dlgChatBar.SetExperienceText(szText);
}

void CDlgMain::FocusChatInput() {
    CDlgChatBar& bar = m_pMembers->m_dlgChatBar;
    bar.SetInputFocused(TRUE);
    bar.BringWindowToTop();
}

// --- the transformable skill -------------------------------------------------------------------

void CDlgMain::SwapTransformSkill(BOOL bForce) {
    int nColumns = 0, nRows = 0;
    m_gridQuick.GetLineAndRow(&nColumns, &nRows);
    // The scan ends at the first cell it writes, so one call changes one cell at most. A plain
    // cell that needs no change doesn't end it.
    for (int i = 0; i < nColumns * nRows; ++i) {
        const DWORD idCell = m_gridQuick.GetCellId(i);
        if (idCell == kSkillPlain) {
            // A transformed hero turns 9024 into 90240, whether or not bForce is set.
            if (g_objHero.IsTransformed()) {
                m_gridQuick.SetCellId(i, kSkillTransformed);
                break;
            }
            if (bForce) {
                // Writes the id the cell already holds; this happens only when the caller forces
                // it.
                m_gridQuick.SetCellId(i, kSkillPlain);
                break;
            }
        } else if (idCell == kSkillTransformed) {
            // The way back doesn't ask for the hero's state: a cell holding 90240 returns to 9024
            // on any call that reaches it.
            m_gridQuick.SetCellId(i, kSkillPlain);
            break;
        }
    }
    // Runs even when no cell was changed, so an open skill page is refreshed by each call.
    CDlgBestionSkill& skills = m_pMembers->m_dlgBestionMain.m_dlgSkill;
    if (skills.IsWindowVisible()) skills.Refresh();
}
