// The main panel's three exclusive slots and the main-bar toggles: each big
// panel belongs to one slot, and whoever opens one first closes what its slot
// holds, then records the kind it opens. The toggles share three guards.
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/DetainedManager.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"
#include "ui/main/DlgMainPanelKit.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"

namespace {

using namespace mainpanel;

constexpr DWORD kTextLocked = 130006;
// Handed to CheckMapForbids by the team button, which gives up when that check returns true.
constexpr DWORD kTextTeamForbidden = 230193;

// Commands the panel posts to the main window.
constexpr DWORD kCmdSlot2Closed = 38;
// Posted together with kCmdPanelOpenedNotice, in this order, by AnnouncePanelOpen and by the
// toggles that spell the pair out themselves.
constexpr DWORD kCmdPanelOpened = 168;
constexpr DWORD kCmdPanelOpenedNotice = 695;
constexpr DWORD kCmdTradeButton = 31;
constexpr DWORD kCmdHandbookOpened = 379;
constexpr DWORD kCmdPetPanelNotice = 910;
constexpr DWORD kCmdPendingPetData = 1195;
constexpr DWORD kCmdAccountLocked = 3204;
constexpr DWORD kCmdReviveReady = 4212;

// The pet button stops flashing once opened from this level on.
constexpr int kPetFlashLevel = 20;

// The role frame's pages.
constexpr int kPageEquipment = 0;
constexpr int kPageDetails = 1;
// These page numbers end up in the role frame's m_ucPage, which is a byte, so a new page must stay
// within 0 to 255.
constexpr int kPageSkills = 2;

// The kinds the slot tables close by disabling the window instead of hiding it.
void Disable(CJxBaseWindow& wnd) { wnd.EnableWindow(FALSE); }
// Acts on the window without asking whether it is visible, so the slot tables need only the
// recorded kind. When adding a kind, choose between this and Disable by how that window is meant
// to be closed.
void Hide(CJxBaseWindow& wnd) { wnd.ShowWindow(SW_HIDE); }

}  // namespace

// --- slots -------------------------------------------------------------------------

int CDlgMain::GetPanelKind(int nSlot) const {
    // An out-of-range slot gives -1, the same value an emptied slot holds, so a caller cannot tell
    // the two apart from the result.
    if (nSlot < 0 || nSlot >= PANEL_SLOT_AMOUNT) return -1;
    return m_aPanelKind[nSlot];
}

// Only records the kind: it neither closes what the slot held nor shows a window. Call ClosePanel
// for that slot first, because overwriting the old kind loses the only note of what has to be
// closed. A slot out of range is ignored.
void CDlgMain::SetPanelKind(int nSlot, int nKind) {
    if (nSlot < 0 || nSlot >= PANEL_SLOT_AMOUNT) return;
    m_aPanelKind[nSlot] = nKind;
}

// Empties slot 2 and reserves it for the share rank without showing the window. The 1 and the 2
// mean the same slot here, as ClosePanel's code 1 stands for slot 2.
void CDlgMain::PrepareShareRank() {
    ClosePanel(1);
    SetPanelKind(2, 44);
}

// True while at least one of these three lists is on screen. PassesModalGuard turns this into a
// refusal with a message.
BOOL CDlgMain::IsModalShown() {
    CDlgMainMembers& m = *m_pMembers;
    return m.m_dlgProbationPartnerList.IsWindowVisible() || m.m_dlgBindableEquipList.IsWindowVisible() ||
                   m.m_dlgUnbindingEquipList.IsWindowVisible()
               ? TRUE
               : FALSE;
}

// nWhich is a request code, not a slot index: 0 empties slot 0, 1 empties slot 2, 2 and 10 both
// empty slot 1, and 3 closes the bag, the text input and the group's buttons without touching a
// slot. With m_aPanelKind[1] at 63, ClosePanel(2) reaches case 63 of CloseSlot1Kind, hides its
// three windows and leaves -1. Once initialised, even an unknown code still closes the book and
// the auto-run map.
void CDlgMain::ClosePanel(int nWhich) {
    if (!m_bInitialised) return;
    CDlgMainMembers& m = *m_pMembers;
    // The book goes first whatever the code, so opening another panel through ClosePanel also
    // closes it, even if the slot being emptied is not the one that records it.
    if (m.m_dlgBestionBook.IsWindowVisible()) m.m_dlgBestionBook.Close();
    switch (nWhich) {
    case 0:
        // The batch hatch window is found by its visibility rather than by the recorded kind, so
        // it closes even when slot 0 records another panel. The list is refreshed after the hide,
        // since OnBtnPet skips its own refresh while this window is up.
        if (m.m_dlgBatchHatch.IsWindowVisible()) {
            m.m_dlgBatchHatch.ShowWindow(SW_HIDE);
            m.m_dlgBestionMain.RefreshList();
        }
        // The kind must be read before it is reset: it is all that tells the table which window to
        // close. The same order holds for the other two slots.
        CloseSlot0Kind(m_aPanelKind[0]);
        m_aPanelKind[0] = -1;
        break;
    case 1:
        PostCmd(kCmdSlot2Closed, 0);
        CloseSlot2Kind(m_aPanelKind[2]);
        m_aPanelKind[2] = -1;
        break;
    case 2:
    case 10:
        CloseSlot1Kind(m_aPanelKind[1]);
        // Closed along with slot 1 although its own kind, 106, is listed in the slot 2 table.
        HideIfShown(m.m_dlgBestionRankQuery);
        m_aPanelKind[1] = -1;
        break;
    case 3:
        // The group window itself stays up; only its open buttons are folded away. SetAllRgn
        // follows the change of state, the same pairing OnBtnTeam uses.
        if (m.m_dlgGroup.IsWindowVisible() && m.m_dlgGroup.AreButtonsOpen()) {
            m.m_dlgGroup.SetButtonsOpen(FALSE);
            m.m_dlgGroup.SetAllRgn();
        }
        HideIfShown(m.m_dlgItemBag);
        HideIfShown(m.m_dlgTextInput);
        break;
    default: break;
    }
    HideIfShown(m.m_dlgAutoRunMap);
}

// Maps a kind recorded in slot 0 to the window it closes. The kind -1 of an empty slot, or one not
// listed, falls to default and does nothing, so a panel newly recorded here needs its own case.
// Kind numbers are not tied to one slot: 154, 203 and 205 appear in all three tables, so an opener
// must record its kind in a slot whose table lists it.
void CDlgMain::CloseSlot0Kind(int nKind) {
    CDlgMainMembers& m = *m_pMembers;
    switch (nKind) {
    case 20:
        // The sell window is reset as well as hidden; HideAllButTeam does the same pair by hand.
        Hide(m.m_dlgSellItems);
        m.m_dlgSellItems.Reset();
        break;
    // Closing this kind goes through the hero and cancels the trade, so a ClosePanel(0) made just
    // to open another panel, such as the task journal, also ends a trade recorded here.
    case 22: g_objHero.CancelTrade(); break;
    case 31: Hide(m.m_dlgChangeFace); break;
    case 39: Hide(m.m_dlgShopOwnership); break;
    case 40: Hide(m.m_dlgShopPurchase); break;
    case 48: Hide(m.m_dlgViewEquip); break;
    case 58: Hide(m.m_dlgTutorBoardMine); break;
    case 69: Hide(m.m_dlgStoreCheckIn); break;
    case 70: Hide(m.m_dlgBestionData); break;
    case 71: Hide(m.m_dlgBestionRevive); break;
    case 73: Hide(m.m_dlgBestionEvolve); break;
    case 87: Hide(m.m_dlgChangeHair); break;
    case 94:
        Hide(m.m_dlgBestionFusion);
        Hide(m.m_dlgBestionRebornMain);
        break;
    case 95: Hide(m.m_dlgBestionFusionSuccess); break;
    case 99: Hide(m.m_dlgExpBallUse); break;
    case 100: Hide(m.m_dlgExpCrystal); break;
    case 102: Hide(m.m_dlgLuckComposeConfirm); break;
    case 110: Hide(m.m_dlgBestionObjectTip); break;
    case 118: Hide(m.m_dlgAwardClaim); break;
    case 121:
        Disable(m.m_dlgPigeonQueue[1]);
        Disable(m.m_dlgPigeonQueue[2]);
        break;
    case 127: Hide(m.m_dlgBestionBuyPlatform); break;
    case 133: Disable(m.m_dlgBestionBuyPublish); break;
    case 139: Hide(m.m_dlgItemMall); break;
    // Reached when the hatch window is the recorded kind; the list is refreshed once the window
    // has been told to hide.
    case 144:
        Hide(m.m_dlgBatchHatch);
        m.m_dlgBestionMain.RefreshList();
        break;
    case 145: Hide(m.m_dlgBestionView); break;
    case 146: Hide(m.m_dlgBestionTransform); break;
    case 147: Hide(m.m_dlgBestionStarRank); break;
    case 148: Hide(m.m_dlgBestionSelect); break;
    case 154: Hide(m.m_dlgCorpsMemberInfo); break;
    case 161: Hide(m.m_dlgChangeCoat); break;
    case 165: Hide(m.m_dlgCorpsContribution); break;
    case 203: Hide(m.m_dlgRecommendPage); break;
    case 205: Hide(m.m_dlgCorpsWarStatus); break;
    case 208: Hide(m.m_dlgTutorExp[0]); break;
    case 210: Disable(m.m_dlgGuideEffectTip); break;
    case 212: Disable(m.m_dlgBestionSkillBook); break;
    case 213: Disable(m.m_dlgCandidate); break;
    case 219: Disable(m.m_dlgBestionRankPreview); break;
    case 222: Hide(m.m_dlgStarProgressReward); break;
    case 227: Disable(m.m_dlgSlotMachine); break;
    case 228: Hide(m.m_dlgCardList); break;
    case 233: Hide(m.m_dlgVipShop); break;
    case 234: Hide(m.m_dlgVipAward); break;
    case 240: Hide(m.m_dlgTaskJournal); break;
    case 270: Hide(m.m_dlgPinnedInfo); break;
    case 652: Disable(m.m_dlgBattlePowerGuide); break;
    default: break;
    }
}

// Slot 1 holds the panels that ClosePanel(2) and ClosePanel(10) close, among them the role frame
// (4), the friend panel (5), the corps window (11) and the pet panel (63). The toggles below write
// these numbers directly, so changing one here means changing it in its toggle too.
void CDlgMain::CloseSlot1Kind(int nKind) {
    CDlgMainMembers& m = *m_pMembers;
    switch (nKind) {
    case 4: Hide(m.m_dlgRoleFrame); break;
    case 5: Hide(m.m_dlgFriendPanel); break;
    case 7: Hide(m.m_dlgPlayerTaskList); break;
    case 8: Hide(m.m_dlgPlayerTaskSet); break;
    case 9: Hide(m.m_dlgPlayerTaskDetail); break;
    case 11: Hide(m.m_dlgCorpsFamily); break;
    case 25: Hide(m.m_dlgDepot); break;
    case 44: Hide(m.m_dlgFriendShareRank); break;
    case 57: Hide(m.m_dlgTutorBoard); break;
    case 59: Hide(m.m_dlgTutorBoardPublish); break;
    // The pet panel takes its two discard windows with it, so neither is left on screen without
    // the panel.
    case 63:
        Hide(m.m_dlgBestionMain);
        Hide(m.m_dlgBestionDiscard);
        Hide(m.m_dlgStarBestionDiscard[0]);
        break;
    case 88: Disable(m.m_dlgChatContacts); break;
    case 89: Disable(m.m_dlgTeamInfo); break;
    case 154: Hide(m.m_dlgCorpsMemberInfo); break;
    case 170: Hide(m.m_dlgPostHolderList); break;
    case 180: Disable(m.m_dlgNamePageList); break;
    case 192: Hide(m.m_dlgSynAnnouncement); break;
    case 193: Hide(m.m_dlgBestionDeathChoice); break;
    case 203: Hide(m.m_dlgRecommendPage); break;
    case 205: Hide(m.m_dlgCorpsWarStatus); break;
    case 213: Disable(m.m_dlgCandidate); break;
    case 221: Hide(m.m_dlgBestionEggExchange); break;
    case 261: Hide(m.m_dlgTowerFund); break;
    case 262: Hide(m.m_dlgSyndicate); break;
    case 605: Disable(m.m_dlgTopPositions); break;
    default: break;
    }
}

// Slot 2 is emptied by ClosePanel(1). The system menu (27), the book (123) and the VIP window
// (137) are recorded here by their buttons, and PrepareShareRank records 44.
void CDlgMain::CloseSlot2Kind(int nKind) {
    CDlgMainMembers& m = *m_pMembers;
    switch (nKind) {
    case 19: Hide(m.m_dlgBattlePowerDetail); break;
    case 27: Hide(m.m_dlgSystemMenu); break;
    case 30: Disable(m.m_dlgEquipSmelt); break;
    case 32: Hide(m.m_dlgSoulStoneInlay); break;
    case 34: Disable(m.m_dlgBuyMaterial); break;
    case 35: Hide(m.m_dlgSoulFormPreview); break;
    case 36: Hide(m.m_dlgHelpTips); break;
    // Kinds 44 and 180 are recorded in this slot by their openers: closing
    // the slot closes their panels too.
    case 44: Hide(m.m_dlgFriendShareRank); break;
    case 55: Hide(m.m_dlgItemConfirm); break;
    case 62: Hide(m.m_dlgTaskItemPick); break;
    case 74: Hide(m.m_dlgAuctionDepot); break;
    case 75: Hide(m.m_dlgAuctionBid); break;
    case 76: Hide(m.m_dlgItemAmount); break;
    case 80: Hide(m.m_dlgBestionRebuild); break;
    case 81: Hide(m.m_dlgBestionCalcine); break;
    case 90: Disable(m.m_dlgTeamInvite); break;
    case 92: Hide(m.m_dlgSpecialRepair); break;
    case 93: Hide(m.m_dlgMarketRepair); break;
    case 94:
        Hide(m.m_dlgBestionFusion);
        Hide(m.m_dlgBestionRebornMain);
        break;
    case 96: Hide(m.m_dlgBestionStarQuery); break;
    // The quality window's pages are hidden by a call of their own after the window.
    case 97:
        Hide(m.m_dlgBestionQuality);
        m.m_dlgBestionQuality.HidePages();
        break;
    case 98: Hide(m.m_dlgBestionStarRaise); break;
    case 105: Hide(m.m_dlgGemInlay); break;
    case 106: Hide(m.m_dlgBestionRankQuery); break;
    case 107: Hide(m.m_dlgBestionAffinityReshape); break;
    case 109: Hide(m.m_dlgPigeonQueue[0]); break;
    case 112: Disable(m.m_dlgInvestDeposit); break;
    case 113: Disable(m.m_dlgDepotPayChoice); break;
    case 114: Disable(m.m_dlgStallInvest); break;
    case 115: Disable(m.m_dlgStallOccupy); break;
    case 116: Disable(m.m_dlgMagicStoneDeduct); break;
    case 117: Disable(m.m_dlgBestionAlbum); break;
    case 122: Hide(m.m_dlgBuyRequestInfo[0]); break;
    case 123: Disable(m.m_dlgBestionBook); break;
    case 124: Hide(m.m_dlgBattlePowerOther); break;
    case 125: Hide(m.m_dlgFamilyNotice); break;
    case 126: Hide(m.m_dlgBestionSale); break;
    case 129: Hide(m.m_dlgBestionTalentTable); break;
    case 131: Hide(m.m_dlgBestionBuyList); break;
    case 132: Hide(m.m_dlgBuyRequestEdit); break;
    case 134: Disable(m.m_dlgBuyRequestInfo[1]); break;
    case 135: Hide(m.m_dlgBestionBuyKind); break;
    case 136: Hide(m.m_dlgBestionSellConfirm); break;
    case 137: Hide(m.m_dlgVip); break;
    case 139: Hide(m.m_dlgItemMall); break;
    case 143: Hide(m.m_dlgBestionMarketMenu); break;
    case 147: Hide(m.m_dlgBestionStarRank); break;
    case 148: Hide(m.m_dlgBestionSelect); break;
    case 149: Hide(m.m_dlgTotemRegister); break;
    case 150: Hide(m.m_dlgOccupyChallenge); break;
    case 151: Hide(m.m_dlgOccupyGiftNotice); break;
    case 152: Hide(m.m_dlgInstanceRecord); break;
    case 153: Hide(m.m_dlgReturnHome); break;
    case 154: Hide(m.m_dlgCorpsMemberInfo); break;
    case 155: Hide(m.m_dlgCorpsAppoint); break;
    case 156: Hide(m.m_dlgMapFamilies); break;
    case 157: Hide(m.m_dlgMapOccupy); break;
    case 158: Hide(m.m_dlgMapOccupyInfo); break;
    case 162: Hide(m.m_dlgOptions); break;
    case 163: Hide(m.m_dlgNewsList); break;
    case 164: Hide(m.m_dlgBoothSalesRecord); break;
    case 169: Hide(m.m_dlgAssistants); break;
    case 171: Hide(m.m_dlgMemberDismissList); break;
    case 172: Hide(m.m_dlgNobleDonate); break;
    case 173: Disable(m.m_dlgNobleDonateList); break;
    case 174: Disable(m.m_dlgBuyFaceHair); break;
    case 177: Hide(m.m_dlgVipLevel); break;
    case 180: Disable(m.m_dlgNamePageList); break;
    case 181: Hide(m.m_dlgCorpsMoneyInput); break;
    case 182: Hide(m.m_dlgPointsOverview); break;
    case 184: Hide(m.m_dlgTotemSecretBook); break;
    case 185: Hide(m.m_dlgCorpsAlliance); break;
    case 187: Hide(m.m_dlgCorpsTotemRank); break;
    case 188: Hide(m.m_dlgTotemBattlePower); break;
    case 189: Hide(m.m_dlgCorpsPost); break;
    case 190: Hide(m.m_dlgCorpsRankList); break;
    case 191: Hide(m.m_dlgRoseRank); break;
    case 195: Hide(m.m_dlgCreateCastle); break;
    case 197: Hide(m.m_dlgCastleOverview); break;
    case 198: Hide(m.m_dlgCastleEnter); break;
    case 199: Hide(m.m_dlgCastleBuildingList); break;
    case 200: Hide(m.m_dlgCastleUpgrade); break;
    case 203: Hide(m.m_dlgRecommendPage); break;
    case 204: Hide(m.m_dlgRecommendItems); break;
    case 205: Hide(m.m_dlgCorpsWarStatus); break;
    case 206: Hide(m.m_dlgRebirthCountClaim); break;
    case 207: Hide(m.m_dlgTutorExp[1]); break;
    case 211: Disable(m.m_dlgTipConfirm); break;
    case 214: Disable(m.m_dlgCounsellor); break;
    case 215: Disable(m.m_dlgSubmitForm); break;
    case 216: Hide(m.m_dlgLostItemDepot); break;
    case 220: Hide(m.m_dlgCorpsAppointChild); break;
    case 223: Hide(m.m_dlgChatInsert); break;
    case 242: Hide(m.m_dlgAlchemyRefine); break;
    case 246: Hide(m.m_dlgEquipImprove); break;
    case 247: Hide(m.m_dlgEquipCompose); break;
    case 248: Hide(m.m_dlgEquipLevelUp); break;
    case 249: Hide(m.m_dlgDeletedRoles); break;
    case 250: Hide(m.m_dlgAltCharChoice); break;
    case 251: Hide(m.m_dlgAltCharManager); break;
    case 260: Hide(m.m_dlgBuyBlessing); break;
    case 261: Hide(m.m_dlgTowerFund); break;
    case 269: Hide(m.m_dlgBestionConvert); break;
    default: break;
    }
}

// --- guards -------------------------------------------------------------------------

BOOL CDlgMain::PassesLockGuard() {
    // Only mode 1 refuses; every other value passes. The refusal shows a text line, so a caller
    // simply returns.
    if (m_nMode != 1) return TRUE;
    SystemLine(kTextLocked);
    return FALSE;
}

BOOL CDlgMain::PassesModalGuard() {
    if (!IsModalShown()) return TRUE;
    SystemLine(kTextModalShown);
    return FALSE;
}

// Refuses only when the shell's guard is set and Shift is held down; with no shell dialog it
// passes. The 0x8000 bit of GetKeyState means the key is down, while the low bit is only its
// toggle state. Unlike the other two guards it refuses without a message.
BOOL CDlgMain::PassesShiftGuard() {
    const BOOL bGuard = g_pShellDlg && g_pShellDlg->m_nShiftGuard != 0;
    return bGuard && (GetKeyState(VK_SHIFT) & 0x8000) ? FALSE : TRUE;
}

// Closes the help tips and tells the main window that a panel is opening. It empties no slot, so
// the toggles follow it with ClosePanel before recording their kind.
void CDlgMain::AnnouncePanelOpen() {
    HideIfShown(m_pMembers->m_dlgHelpTips);
    PostCmd(kCmdPanelOpened, 0);
    PostCmd(kCmdPanelOpenedNotice, 0);
}

// An id with no button is ignored, so callers need no check of their own.
void CDlgMain::CheckMainButton(int nId, int nChecked) {
    if (CKvHoverButton* pBtn = GetMainButton(nId)) pBtn->SetChecked(nChecked);
}

// The id table and m_btnMain run in parallel: the index that matches in one selects the button in
// the other, so both must keep the same order and length. An unknown id gives null.
CKvHoverButton* CDlgMain::GetMainButton(int nId) {
    for (int i = 0; i < MAIN_BUTTON_AMOUNT; ++i)
        if (s_aMainButtonId[i] == nId) return &m_btnMain[i];
    return nullptr;
}

// --- the toggles ----------------------------------------------------------------------

void CDlgMain::SwitchRoleFramePage(int nPage) {
    CDlgRoleFrame& frame = m_pMembers->m_dlgRoleFrame;
    frame.UncheckPageButton();
    // Must run before SetRoleFramePage, which overwrites m_ucPage; afterwards the old page would
    // no longer be known and would stay visible.
    frame.HidePage(frame.m_ucPage);
    SetRoleFramePage(nPage);
    frame.ShowPage(nPage);
}

// Stores the page and ticks its button, but shows no page and unticks no other button;
// SwitchRoleFramePage does the rest. A page without a button is still stored.
void CDlgMain::SetRoleFramePage(int nPage) {
    CDlgRoleFrame& frame = m_pMembers->m_dlgRoleFrame;
    frame.m_ucPage = static_cast<BYTE>(nPage);
    if (CKvCheck* pButton = frame.GetPageButton(nPage)) pButton->SetChecked(1);
}

// One click has three outcomes: a hidden frame opens on the equipment page, a frame on that page
// closes, and a frame on another page moves to it without closing. OnBtnSkill follows the same
// scheme for the skills page.
void CDlgMain::OnBtnRole() {
    if (!PassesToggleGuards()) return;
    CDlgRoleFrame& frame = m_pMembers->m_dlgRoleFrame;
    if (!frame.IsWindowVisible()) {
        AnnouncePanelOpen();
        ClosePanel(2);
        ClosePanel(10);
        // Recorded after the slot is emptied, because ClosePanel sets it to -1. Kind 4 stands for
        // the whole frame, so the role and skill buttons share it and m_ucPage tells them apart.
        m_aPanelKind[1] = 4;
        SetRoleFramePage(kPageEquipment);
        frame.ShowWindow(SW_SHOW);
        CheckMainButton(1005, 1);
        // Asks for the battle power of each pet by its item id; an index that yields no pet is
        // skipped.
        for (int i = 0; i < g_objHero.GetPetAmount(); ++i) {
            if (const CPet* pPet = g_objHero.GetPetAt(i, 0)) GetBattlePowerManager()->QueryOtherPower(pPet->GetItemId());
        }
        g_objHero.QueryFamilyInfo();
    } else if (frame.m_ucPage == kPageEquipment) {
        // The frame is hidden through the slot table: kind 4 leads CloseSlot1Kind to it.
        ClosePanel(2);
        m_aPanelKind[1] = -1;
        CheckMainButton(1005, 0);
    } else {
        SwitchRoleFramePage(kPageEquipment);
    }
}

// Shares the frame and kind 4 with OnBtnRole but has its own button, 1022. Opening it also empties
// slot 2 through ClosePanel(1).
void CDlgMain::OnBtnSkill() {
    if (!PassesToggleGuards()) return;
    CDlgRoleFrame& frame = m_pMembers->m_dlgRoleFrame;
    if (!frame.IsWindowVisible()) {
        AnnouncePanelOpen();
        ClosePanel(2);
        ClosePanel(1);
        m_aPanelKind[1] = 4;
        frame.ShowWindow(SW_SHOW);
        frame.m_dlgSkillTabs.ShowWindow(SW_SHOW);
        SetRoleFramePage(kPageSkills);
        CheckMainButton(1022, 1);
    } else if (frame.m_ucPage == kPageSkills) {
        ClosePanel(2);
        m_aPanelKind[1] = -1;
        frame.ShowWindow(SW_HIDE);
        CheckMainButton(1022, 0);
    } else {
        SwitchRoleFramePage(kPageSkills);
        CheckMainButton(1022, 1);
    }
}

// The bag belongs to no slot, so it can stay open beside a slot's panel; opening it closes none of
// them, and ClosePanel(3) is what hides it.
void CDlgMain::OnBtnKitbag() {
    if (!PassesToggleGuards()) return;
    CDlgMainMembers& m = *m_pMembers;
    CDlgItemBag& bag = m.m_dlgItemBag;
    if (!bag.IsWindowVisible()) {
        if (m.m_dlgTeamInfo.m_dlgLootBar.IsWindowVisible()) m.m_dlgTeamInfo.m_dlgLootBar.EnableWindow(FALSE);
        g_objHero.ShowPackageHint(2);
        bag.ShowWindow(SW_SHOW);
        // With the book on screen the bag is raised after being shown, so that it is not left
        // behind the book.
        if (m.m_dlgBestionBook.IsWindowVisible()) bag.BringWindowToTop();
        CheckMainButton(1007, 1);
        // The detained items' summary and their first page.
        GetDetainedManager()->SendChoice(TRUE, TRUE);
        GetDetainedManager()->Query(4, 3, 1);
    } else {
        bag.ShowWindow(SW_HIDE);
        CheckMainButton(1007, 0);
    }
    // Runs after opening and closing alike, but not when a guard has refused the click.
    SetPkBadge(nullptr);
}

// The system menu clears more than its own slot: all three slots, the bag group and the side
// panels are closed first. Kind 27 is written after that, since ClosePanel(1) would reset it.
void CDlgMain::OnBtnSetup() {
    if (!PassesToggleGuards()) return;
    CDlgSystemMenu& menu = m_pMembers->m_dlgSystemMenu;
    if (!menu.IsWindowVisible()) {
        ClosePanel(0);
        ClosePanel(1);
        ClosePanel(2);
        ClosePanel(3);
        HideSidePanels();
        PostCmd(kCmdPanelOpened, 0);
        PostCmd(kCmdPanelOpenedNotice, 0);
        m_aPanelKind[2] = 27;
        menu.ShowWindow(SW_SHOW);
        CheckMainButton(1008, 1);
    } else {
        m_aPanelKind[2] = -1;
        menu.Close();
        CheckMainButton(1008, 0);
    }
}

void CDlgMain::OnBtnFriend() {
    if (!PassesToggleGuards()) return;
    CDlgMainMembers& m = *m_pMembers;
    // The friend list is dealt with on its own: if it is up, the click hides just that window and
    // leaves the slot and the button as they were.
    if (m.m_dlgFriendList.IsWindowVisible()) {
        m.m_dlgFriendList.ShowWindow(SW_HIDE);
        return;
    }
    CKvDialog* const apTabs[] = {&m.m_dlgFriendTab, &m.m_dlgPartnerTab, &m.m_dlgFriendList, &m.m_dlgContactTab,
                                 &m.m_dlgEnemyTab,  &m.m_dlgSectTab,    &m.m_dlgStudentTab};
    bool bAnyShown = false;
    for (CKvDialog* pTab : apTabs) bAnyShown = bAnyShown || pTab->IsWindowVisible();
    // Any one visible tab counts as the panel being open, and then the whole group is closed
    // together, so no tab is left behind.
    if (bAnyShown) {
        m_aPanelKind[1] = -1;
        m.m_dlgFriendPanel.ShowWindow(SW_HIDE);
        m.m_dlgStudentPanel.ShowWindow(SW_HIDE);
        m.m_dlgTutorPanel.ShowWindow(SW_HIDE);
        m.m_dlgFriendPanel.EnableWindow(FALSE);
        m.m_dlgFriendShareRank.ShowWindow(SW_HIDE);
        for (CKvDialog* pTab : apTabs) pTab->ShowWindow(SW_HIDE);
        CheckMainButton(1026, 0);
        return;
    }
    HideIfShown(m.m_dlgHelpTips);
    ClosePanel(2);
    m_aPanelKind[1] = 5;
    m.m_dlgFriendTab.ShowWindow(SW_SHOW);
    CheckMainButton(1026, 1);
}

// Calls its guards one by one so that the map check sits before the Shift test. The group window
// then goes through three states: hidden becomes shown with buttons open, folded becomes open, and
// open becomes folded with the window still up.
void CDlgMain::OnBtnTeam() {
    if (!PassesLockGuard() || !PassesModalGuard()) return;
    if (g_objHero.CheckMapForbids(kTextTeamForbidden)) return;
    if (!PassesShiftGuard()) return;
    CDlgGroup& group = m_pMembers->m_dlgGroup;
    if (!group.IsWindowVisible()) {
        group.ShowWindow(SW_SHOW);
        CheckMainButton(1011, 1);
        group.SetButtonsOpen(TRUE);
    } else if (!group.AreButtonsOpen()) {
        group.SetButtonsOpen(TRUE);
        CheckMainButton(1011, 1);
    } else {
        group.SetButtonsOpen(FALSE);
        CheckMainButton(1011, 0);
    }
    // Runs after each of the three outcomes, as each of them sets the button state.
    group.SetAllRgn();
}

void CDlgMain::OnBtnSyn() {
    if (!PassesToggleGuards()) return;
    CDlgMainMembers& m = *m_pMembers;
    CDlgCorpsFamily& corps = m.m_dlgCorpsFamily;
    if (!corps.IsWindowVisible()) {
        HideIfShown(m.m_dlgHelpTips);
        HideIfShown(m.m_dlgSystemMenu);
        PostCmd(kCmdPanelOpened, 0);
        PostCmd(kCmdPanelOpenedNotice, 0);
        ClosePanel(2);
        m_aPanelKind[1] = 11;
        corps.ShowWindow(SW_SHOW);
        CheckMainButton(1024, 1);
        // The family and syndicate data is requested on each opening, after the window is shown;
        // closing requests nothing.
        g_objHero.QueryFamilyList();
        g_objHero.QueryFamilyInfo();
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        pSyn->QuerySynInfo();
        pSyn->QuerySynMembers();
    } else {
        m_aPanelKind[1] = -1;
        corps.ShowWindow(SW_HIDE);
        CheckMainButton(1024, 0);
    }
}

// The panel closes only when its source is 0. Visible with another source, it is kept open and
// switched to source 0, so that click changes the view instead of hiding it.
void CDlgMain::OnBtnPet() {
    if (!PassesToggleGuards()) return;
    CDlgMainMembers& m = *m_pMembers;
    CDlgBestionMain& pets = m.m_dlgBestionMain;
    if (!pets.IsWindowVisible()) {
        AnnouncePanelOpen();
        ClosePanel(2);
        m_aPanelKind[1] = 63;
        if (CKvHoverButton* pBtn = GetMainButton(1009)) pBtn->DeleteFgEffect(nullptr);
        pets.SetSource(0);
        pets.ShowWindow(SW_SHOW);
        CheckMainButton(1009, 1);
    } else if (pets.GetSource() == 0) {
        m_aPanelKind[1] = -1;
        pets.ShowWindow(SW_HIDE);
        CheckMainButton(1009, 0);
        pets.SelectBestion(0);
    } else {
        m_aPanelKind[1] = 63;
        pets.SetSource(0);
        pets.ShowWindow(SW_SHOW);
        pets.SelectBestion(0);
    }
    // From here on the steps run for all three outcomes, including the one that has just hidden
    // the panel.
    pets.m_ucPageFlag = 0;
    if (m.m_dlgBestionData.IsWindowVisible()) pets.SetDepositMarks(TRUE);
    if (m.m_dlgTrade.IsWindowVisible()) pets.SetTradeMarks(TRUE);
    // The list is left alone while the batch hatch window is up; ClosePanel(0) refreshes it when
    // that window closes.
    if (!m.m_dlgBatchHatch.IsWindowVisible()) pets.RefreshList();
    if (!m_bPetFlashDone && g_objHero.GetLevel() >= kPetFlashLevel) m_bPetFlashDone = TRUE;
    // Zero means nothing is pending. The value is posted before it is cleared, so it goes out once
    // and the next click does not repeat it.
    if (m_nPendingPet != 0) {
        PostCmd(kCmdPetPanelNotice, 0);
        PostCmd(kCmdPendingPetData, static_cast<DWORD>(m_nPendingPet));
        m_nPendingPet = 0;
    }
}

void CDlgMain::OnBtnTaskLog() {
    // Comes before the guards, so the badge disappears even when the click is then refused.
    HideTaskBadge();
    if (!PassesToggleGuards()) return;
    CDlgTaskJournal& journal = m_pMembers->m_dlgTaskJournal;
    if (journal.IsWindowVisible()) {
        journal.ShowWindow(SW_HIDE);
        CheckMainButton(1027, 0);
        // The beginner tasks hear of events 5 and 6 when the journal is closed, not when it is
        // opened.
        GetBeginnerTaskManager().OnKindEvent(5);
        GetBeginnerTaskManager().OnKindEvent(6);
        return;
    }
    ClosePanel(0);
    m_aPanelKind[0] = 240;
    journal.ShowWindow(SW_SHOW);
    journal.OpenAccepted();
    CheckMainButton(1027, 1);
}

// Checks only the modal and Shift guards, so mode 1 does not stop it. Opening empties slots 0 and
// 2 and hides the bag, while a panel in slot 1 stays.
void CDlgMain::OnBtnBook() {
    if (!PassesModalGuard() || !PassesShiftGuard()) return;
    CDlgMainMembers& m = *m_pMembers;
    CDlgBestionBook& book = m.m_dlgBestionBook;
    if (!book.IsWindowVisible()) {
        ClosePanel(0);
        ClosePanel(1);
        HideIfShown(m.m_dlgItemBag);
        m_aPanelKind[2] = 123;
        // Without role data the book opens silently.
        if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound("Sound/monsterbook03.wav");
        book.Open();
        CheckMainButton(1012, 1);
        PostCmd(kCmdHandbookOpened, 0);
    } else {
        m_aPanelKind[2] = -1;
        book.Close();
        CheckMainButton(1012, 0);
    }
}

// The checks run in order and the first that fails ends the click, so a busy hero gets the busy
// text even if a toggle guard would refuse too, while the dead check comes after those guards.
// Only when all pass is the command posted and the screen cleared.
void CDlgMain::OnBtnTrade() {
    CDlgMainMembers& m = *m_pMembers;
    CHero& hero = g_objHero;
    if (m.m_dlgTrade.IsWindowVisible()) return;
    if (hero.OpenXiuzhen()) return;
    if (hero.IsAccountLocked()) {
        PostCmd(kCmdAccountLocked, 0);
        return;
    }
    if (GetCorpsWarManager()->IsReviveReady()) {
        PostCmd(kCmdReviveReady, 13);
        return;
    }
    if (hero.TestStatusBit(kStatusBusy)) {
        SystemLine(kTextHeroBusy);
        return;
    }
    if (!PassesToggleGuards()) return;
    if (hero.TestStatusBit(kStatusDead)) {
        SystemLine(kTextHeroDead);
        return;
    }
    PostCmd(kCmdTradeButton, 0);
    HideAllButTeam();
}

void CDlgMain::HideAllButTeam() {
    CDlgMainMembers& m = *m_pMembers;
    // Flips the button instead of setting it: a checked one becomes 0, an unchecked one 1. A
    // second call would therefore undo the first.
    if (CKvHoverButton* pBtn = GetMainButton(1010)) pBtn->SetChecked(pBtn->GetCheckValue() ? 0 : 1);
    m.m_dlgSellItems.ShowWindow(SW_HIDE);
    m.m_dlgSellItems.Reset();
    m.m_dlgItemMall.ShowWindow(SW_HIDE);
    m.m_dlgRelationTeleport.EnableWindow(FALSE);
    m.m_dlgBestionBook.Close();
    m.m_dlgBestionAlbum.ShowWindow(SW_HIDE);
    HideIfShown(m.m_dlgRoseRank);
    HideIfShown(m.m_dlgBestionRankQuery);
    // The chat partners' list closes with the rest (noted to come back).
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    // Set only when the list exists and Slot16 returns 0, and cleared otherwise, so the flag
    // describes this call and not an earlier one.
    m_bChatPartnerClicked = pChater && pChater->Slot16() == 0 ? TRUE : FALSE;
    if (m_bChatPartnerClicked) pChater->OnClick();
    CGameMap* pMap = GetGameMap();
    // ToggleCastleWindows is a toggle, so it is called only when the windows are shown; otherwise
    // it would bring them up.
    if (pMap && pMap->IsCastleMap() && g_pShellDlg && g_pShellDlg->AreCastleWindowsShown())
        g_pShellDlg->ToggleCastleWindows();
    // The kept window is registered with both dialog families before either HideAllWindow runs;
    // registered later, it would come too late to be spared.
    CKvDialog::AddKeepWindow(kKeptWindowId);
    CMyDialog::AddKeepWindow(kKeptWindowId);
    CMyDialog::HideAllWindow();
    CKvDialog::HideAllWindow();
}

// Registers no window to keep, unlike HideAllButTeam, and posts its command before hiding both
// dialog families.
void CDlgMain::HideAllWindows() {
    PostCmd(109, 1);
    CMyDialog::HideAllWindow();
    CKvDialog::HideAllWindow();
}

// Does nothing while dwEntry is 0. This button only opens: a click with the window already up
// returns early, and closing is left to slot 2, where kind 137 is recorded.
void CDlgMain::OnBtnVip() {
    if (g_objHero.GetVipInfo().dwEntry == 0) return;
    CDlgVip& vip = m_pMembers->m_dlgVip;
    if (vip.IsWindowVisible()) return;
    ClosePanel(0);
    ClosePanel(1);
    m_aPanelKind[2] = 137;
    vip.ShowWindow(SW_SHOW);
}

// Flips the window alone, without guards, ClosePanel or a recorded kind. A caller that wants the
// mall to be exclusive has to handle the slot itself; kind 139 is listed for slots 0 and 2.
void CDlgMain::ToggleItemMall() {
    CDlgItemMall& mall = m_pMembers->m_dlgItemMall;
    mall.ShowWindow(mall.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

// Works on m_dlgItemBagEx, a different window from the m_dlgItemBag that OnBtnKitbag opens and
// ClosePanel(3) hides, and changes no main button.
void CDlgMain::ToggleBagPage() {
    CDlgItemBagEx& bag = m_pMembers->m_dlgItemBagEx;
    bag.ShowWindow(bag.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}
