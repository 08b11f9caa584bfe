/*
 * Gives the rest of the program access to the windows that the main dialog holds as members, in
 * two ways. The free GetDlg functions each go through MainMembers to the main dialog's member
 * object and return a reference to one window, so callers need no knowledge of the main dialog
 * itself. CDlgMain::ListMembers walks the same windows in the same order and writes one entry per
 * window, with its class name and its address, for code that has to treat them as a set. Members
 * held as arrays are reached by a one-based number through MemberInstance and are listed element
 * by element. No window is created, shown or destroyed here.
 */
#include "ui/main/DlgMainMembers.h"

#include "ui/main/DlgMain.h"

namespace {

// Instance n (1-based) of a member held several times; any other number gives the first.
template <class T, size_t N>
T& MemberInstance(T (&instances)[N], int nInstance) {
    // The lower bound is tested before the cast, because a negative number cast to size_t would
    // become huge. N is taken from the array itself, so the limit follows the declaration. With
    // three elements, 1 gives element 0 and 3 gives element 2, while 0, 4 and -1 all give element
    // 0. A wrong number is therefore not reported: the caller silently works on the first window.
    return nInstance >= 1 && static_cast<size_t>(nInstance) <= N ? instances[nInstance - 1] : instances[0];
}

// The main dialog is asked anew on every call and nothing is cached here, so the getters depend on
// GetDlgMain being usable at that moment. Calling one from the constructor of a member window
// would reach into an object that is still being built.
CDlgMainMembers& MainMembers() { return GetDlgMain().Members(); }

}  // namespace

// This getter sets the pattern for those below: the result refers to the member itself, not to a
// copy, so a change made through it affects the window on screen. The main dialog's member object
// keeps ownership; callers must not delete the window or keep the reference beyond that object's
// life. The getter doesn't look at the window's state, so a hidden window is returned just like a
// visible one.
CDlgAgreePrompt& GetDlgAgreePrompt() { return MainMembers().m_dlgAgreePrompt; }
// Not the same window as CDlgContinueAbortConfirm, which has its own getter further down.
CDlgContinuePrompt& GetDlgContinuePrompt() { return MainMembers().m_dlgContinuePrompt; }
CDlgLinkMessage& GetDlgLinkMessage() { return MainMembers().m_dlgLinkMessage; }
CDlgPortraitMessage& GetDlgPortraitMessage() { return MainMembers().m_dlgPortraitMessage; }
// CDlgSmallPrompt, CDlgTwoLinePrompt and CDlgThreeLinePrompt are three members of their own. Text
// or state set on one doesn't appear on the others.
CDlgSmallPrompt& GetDlgSmallPrompt() { return MainMembers().m_dlgSmallPrompt; }
CDlgMultiClientBar& GetDlgMultiClientBar() { return MainMembers().m_dlgMultiClientBar; }
CDlgDeletedRoles& GetDlgDeletedRoles() { return MainMembers().m_dlgDeletedRoles; }
CDlgAccountSecurityTip& GetDlgAccountSecurityTip() { return MainMembers().m_dlgAccountSecurityTip; }
CDlgAddFriendChoice& GetDlgAddFriendChoice() { return MainMembers().m_dlgAddFriendChoice; }
// Returns the tip window only; CDlgAwardClaim and CDlgVipAward are further members with their own
// getters.
CDlgAwardTip& GetDlgAwardTip() { return MainMembers().m_dlgAwardTip; }
// One window with both words in its name, held beside the separate CDlgChangeFace and
// CDlgChangeHair.
CDlgBuyFaceHair& GetDlgBuyFaceHair() { return MainMembers().m_dlgBuyFaceHair; }
// The list and the popup below are siblings in the member object. Neither is reached through the
// other, so hiding one through its getter leaves the other to its own code.
CDlgCardList& GetDlgCardList() { return MainMembers().m_dlgCardList; }
CDlgCardPopup& GetDlgCardPopup() { return MainMembers().m_dlgCardPopup; }
CDlgChangeCoat& GetDlgChangeCoat() { return MainMembers().m_dlgChangeCoat; }
CDlgChatAreaButtons& GetDlgChatAreaButtons() { return MainMembers().m_dlgChatAreaButtons; }
CDlgCounterDisplay& GetDlgCounterDisplay() { return MainMembers().m_dlgCounterDisplay; }
CDlgEmoteSelect& GetDlgEmoteSelect() { return MainMembers().m_dlgEmoteSelect; }
CDlgExploreProgress& GetDlgExploreProgress() { return MainMembers().m_dlgExploreProgress; }
CDlgLightEffect& GetDlgLightEffect() { return MainMembers().m_dlgLightEffect; }
CDlgMemberDismissList& GetDlgMemberDismissList() { return MainMembers().m_dlgMemberDismissList; }
// RefreshButtonTips can reach this same window through its dialog id to put a hot key tip on one
// of its controls.
CDlgMiniMap& GetDlgMiniMap() { return MainMembers().m_dlgMiniMap; }
CDlgNewsList& GetDlgNewsList() { return MainMembers().m_dlgNewsList; }
CDlgOptions& GetDlgOptions() { return MainMembers().m_dlgOptions; }
CDlgPinnedInfo& GetDlgPinnedInfo() { return MainMembers().m_dlgPinnedInfo; }
// The plain and the timed notice are two objects, so code that shows one has to hide that same
// one.
CDlgPlainNotice& GetDlgPlainNotice() { return MainMembers().m_dlgPlainNotice; }
CDlgProbationPartnerList& GetDlgProbationPartnerList() { return MainMembers().m_dlgProbationPartnerList; }
CDlgTimedGauge& GetDlgTimedGauge() { return MainMembers().m_dlgTimedGauge; }
CDlgTimedNotice& GetDlgTimedNotice() { return MainMembers().m_dlgTimedNotice; }
// The choice window and the manager window below are separate members. A caller that needs both
// has to call both getters.
CDlgAltCharChoice& GetDlgAltCharChoice() { return MainMembers().m_dlgAltCharChoice; }
CDlgAltCharManager& GetDlgAltCharManager() { return MainMembers().m_dlgAltCharManager; }
CDlgAwardClaim& GetDlgAwardClaim() { return MainMembers().m_dlgAwardClaim; }
CDlgCasinoList& GetDlgCasinoList() { return MainMembers().m_dlgCasinoList; }
CDlgComplaintPrompt& GetDlgComplaintPrompt() { return MainMembers().m_dlgComplaintPrompt; }
CDlgFlightHeight& GetDlgFlightHeight() { return MainMembers().m_dlgFlightHeight; }
CDlgPageBar& GetDlgPageBar() { return MainMembers().m_dlgPageBar; }
// The getter looks like its neighbours, but in ListMembers this window is one of the seven whose
// address goes into the third field of the entry instead of the second.
CDlgPictureQuestion& GetDlgPictureQuestion() { return MainMembers().m_dlgPictureQuestion; }
CDlgReturnForm& GetDlgReturnForm() { return MainMembers().m_dlgReturnForm; }
CDlgSacrificeRequest& GetDlgSacrificeRequest() { return MainMembers().m_dlgSacrificeRequest; }
CDlgServiceHelp& GetDlgServiceHelp() { return MainMembers().m_dlgServiceHelp; }
CDlgSubmitForm& GetDlgSubmitForm() { return MainMembers().m_dlgSubmitForm; }
CDlgTaskNextStep& GetDlgTaskNextStep() { return MainMembers().m_dlgTaskNextStep; }
CDlgTextInput& GetDlgTextInput() { return MainMembers().m_dlgTextInput; }
// CDlgThreeLineNotice is a different member, with its getter near the end of the list.
CDlgThreeLinePrompt& GetDlgThreeLinePrompt() { return MainMembers().m_dlgThreeLinePrompt; }
CDlgTwoLinePrompt& GetDlgTwoLinePrompt() { return MainMembers().m_dlgTwoLinePrompt; }
CDlgAttribChange& GetDlgAttribChange() { return MainMembers().m_dlgAttribChange; }
// The window whose visibility OnBtnBattlePower reads to decide between showing and hiding. That
// button changes it through ShowBattlePowerDetail instead of calling ShowWindow here, so code that
// toggles it directly skips whatever that method does besides.
CDlgBattlePowerDetail& GetDlgBattlePowerDetail() { return MainMembers().m_dlgBattlePowerDetail; }
// Separate from the detail window above, and not touched by the battle power button.
CDlgBattlePowerOther& GetDlgBattlePowerOther() { return MainMembers().m_dlgBattlePowerOther; }
CDlgChangeFace& GetDlgChangeFace() { return MainMembers().m_dlgChangeFace; }
CDlgChangeHair& GetDlgChangeHair() { return MainMembers().m_dlgChangeHair; }
CDlgDamageNotice& GetDlgDamageNotice() { return MainMembers().m_dlgDamageNotice; }
CDlgExpBallUse& GetDlgExpBallUse() { return MainMembers().m_dlgExpBallUse; }
CDlgGuideEvolvePrompt& GetDlgGuideEvolvePrompt() { return MainMembers().m_dlgGuideEvolvePrompt; }
CDlgIntroMoviePrompt& GetDlgIntroMoviePrompt() { return MainMembers().m_dlgIntroMoviePrompt; }
CDlgModelTurnConfirm& GetDlgModelTurnConfirm() { return MainMembers().m_dlgModelTurnConfirm; }
CDlgNameDelList& GetDlgNameDelList() { return MainMembers().m_dlgNameDelList; }
// The menu that the PK-mode button opens and closes. The getter gives the window, not the mode in
// force; UpdatePkModeButton takes that from g_nPkMode.
CDlgPkMode& GetDlgPkMode() { return MainMembers().m_dlgPkMode; }
CDlgPointsOverview& GetDlgPointsOverview() { return MainMembers().m_dlgPointsOverview; }
CDlgRoleDetailChild& GetDlgRoleDetailChild() { return MainMembers().m_dlgRoleDetailChild; }
// Holds the skill tabs page as its own member, which GetDlgSkillTabs at the end reaches through
// this window. RefreshButtonTips also looks up controls on it by dialog id.
CDlgRoleFrame& GetDlgRoleFrame() { return MainMembers().m_dlgRoleFrame; }
CDlgRoleHead& GetDlgRoleHead() { return MainMembers().m_dlgRoleHead; }
CDlgSandbagNotice& GetDlgSandbagNotice() { return MainMembers().m_dlgSandbagNotice; }
CDlgSkillBar& GetDlgSkillBar() { return MainMembers().m_dlgSkillBar; }
CDlgSkillLearnDone& GetDlgSkillLearnDone() { return MainMembers().m_dlgSkillLearnDone; }
CDlgIntoneProgress& GetDlgIntoneProgress() { return MainMembers().m_dlgIntoneProgress; }
CDlgSoulFormPreview& GetDlgSoulFormPreview() { return MainMembers().m_dlgSoulFormPreview; }
// Holds the hot key setup page, from which RefreshButtonTips reads the key texts. The page lives
// and dies with this window, so it has no entry of its own in ListMembers.
CDlgSystemMenu& GetDlgSystemMenu() { return MainMembers().m_dlgSystemMenu; }
CDlgTargetHead& GetDlgTargetHead() { return MainMembers().m_dlgTargetHead; }
CDlgTitle& GetDlgTitle() { return MainMembers().m_dlgTitle; }
CDlgViewEquip& GetDlgViewEquip() { return MainMembers().m_dlgViewEquip; }
CDlgXpBar& GetDlgXpBar() { return MainMembers().m_dlgXpBar; }
CDlgBestionAlbum& GetDlgBestionAlbum() { return MainMembers().m_dlgBestionAlbum; }
CDlgBestionBar& GetDlgBestionBar() { return MainMembers().m_dlgBestionBar; }
CDlgBestionCalcine& GetDlgBestionCalcine() { return MainMembers().m_dlgBestionCalcine; }
CDlgBestionConvert& GetDlgBestionConvert() { return MainMembers().m_dlgBestionConvert; }
CDlgBestionData& GetDlgBestionData() { return MainMembers().m_dlgBestionData; }
// First of the six getters that take a number. Numbers start at 1, so an array index passed as it
// stands would be off by one: index 1 would give element 0.
CDlgBestionDepot& GetDlgBestionDepot(int nInstance) { return MemberInstance(MainMembers().m_dlgBestionDepot, nInstance); }
// A single window, without an instance number; the similarly named CDlgStarBestionDiscard is held
// several times and takes one.
CDlgBestionDiscard& GetDlgBestionDiscard() { return MainMembers().m_dlgBestionDiscard; }
// The detail window, the egg list and the egg exchange are three separate members, so a selection
// made in one reaches the others only if code passes it on.
CDlgBestionEggDetail& GetDlgBestionEggDetail() { return MainMembers().m_dlgBestionEggDetail; }
CDlgBestionEggList& GetDlgBestionEggList() { return MainMembers().m_dlgBestionEggList; }
CDlgBestionEvolve& GetDlgBestionEvolve() { return MainMembers().m_dlgBestionEvolve; }
// Sits among the CDlgBestion getters although its name has another prefix. Its entry in
// ListMembers has the same place, which keeps the two lists easy to compare.
CDlgStoreCheckIn& GetDlgStoreCheckIn() { return MainMembers().m_dlgStoreCheckIn; }
CDlgBestionStarRaise& GetDlgBestionStarRaise() { return MainMembers().m_dlgBestionStarRaise; }
CDlgBestionFusionSuccess& GetDlgBestionFusionSuccess() { return MainMembers().m_dlgBestionFusionSuccess; }
CDlgBestionFusion& GetDlgBestionFusion() { return MainMembers().m_dlgBestionFusion; }
// Holds the skill page that SwapTransformSkill refreshes when it is visible. GetDlgBestionSkill
// gives that page directly.
CDlgBestionMain& GetDlgBestionMain() { return MainMembers().m_dlgBestionMain; }
CDlgBestionQuality& GetDlgBestionQuality() { return MainMembers().m_dlgBestionQuality; }
// Easy to mix up with CDlgBestionRankQuery, CDlgBestionStarRank and CDlgBestionStarQuery. All four
// are members with their own types, so with auto& a wrong getter name may go unnoticed until a
// member is used.
CDlgBestionRankPreview& GetDlgBestionRankPreview() { return MainMembers().m_dlgBestionRankPreview; }
CDlgBestionRebuild& GetDlgBestionRebuild() { return MainMembers().m_dlgBestionRebuild; }
// CDlgBestionReviveIntro is a window of its own and is returned by another getter.
CDlgBestionRevive& GetDlgBestionRevive() { return MainMembers().m_dlgBestionRevive; }
CDlgBestionStarQuery& GetDlgBestionStarQuery() { return MainMembers().m_dlgBestionStarQuery; }
CDlgBestionView& GetDlgBestionView() { return MainMembers().m_dlgBestionView; }
CDlgLuckComposeConfirm& GetDlgLuckComposeConfirm() { return MainMembers().m_dlgLuckComposeConfirm; }
CDlgExpCrystal& GetDlgExpCrystal() { return MainMembers().m_dlgExpCrystal; }
// The range of valid numbers comes from this member's own array and need not match that of the
// depot windows.
CDlgStarBestionDiscard& GetDlgStarBestionDiscard(int nInstance) { return MemberInstance(MainMembers().m_dlgStarBestionDiscard, nInstance); }
CDlgTalentCooldown& GetDlgTalentCooldown() { return MainMembers().m_dlgTalentCooldown; }
CDlgBatchHatch& GetDlgBatchHatch() { return MainMembers().m_dlgBatchHatch; }
CDlgBestionAffinityReshape& GetDlgBestionAffinityReshape() { return MainMembers().m_dlgBestionAffinityReshape; }
// Neither the skill book window nor the skill page inside CDlgBestionMain; those are reached by
// GetDlgBestionSkillBook and GetDlgBestionSkill.
CDlgBestionBook& GetDlgBestionBook() { return MainMembers().m_dlgBestionBook; }
CDlgBestionBuyPlatform& GetDlgBestionBuyPlatform() { return MainMembers().m_dlgBestionBuyPlatform; }
CDlgBestionDeathChoice& GetDlgBestionDeathChoice() { return MainMembers().m_dlgBestionDeathChoice; }
CDlgBestionEggExchange& GetDlgBestionEggExchange() { return MainMembers().m_dlgBestionEggExchange; }
CDlgBestionFeed& GetDlgBestionFeed() { return MainMembers().m_dlgBestionFeed; }
CDlgBestionMarketMenu& GetDlgBestionMarketMenu() { return MainMembers().m_dlgBestionMarketMenu; }
CDlgBestionObjectTip& GetDlgBestionObjectTip() { return MainMembers().m_dlgBestionObjectTip; }
CDlgBestionRankQuery& GetDlgBestionRankQuery() { return MainMembers().m_dlgBestionRankQuery; }
CDlgBestionRebornMain& GetDlgBestionRebornMain() { return MainMembers().m_dlgBestionRebornMain; }
// The sale window and CDlgBestionSellConfirm are separate members. Closing one through its getter
// doesn't by itself close the other.
CDlgBestionSale& GetDlgBestionSale() { return MainMembers().m_dlgBestionSale; }
CDlgBestionSelect& GetDlgBestionSelect() { return MainMembers().m_dlgBestionSelect; }
CDlgBestionSellConfirm& GetDlgBestionSellConfirm() { return MainMembers().m_dlgBestionSellConfirm; }
CDlgBestionSkillBook& GetDlgBestionSkillBook() { return MainMembers().m_dlgBestionSkillBook; }
CDlgBestionStarRank& GetDlgBestionStarRank() { return MainMembers().m_dlgBestionStarRank; }
CDlgBestionTalentTable& GetDlgBestionTalentTable() { return MainMembers().m_dlgBestionTalentTable; }
CDlgBestionTransform& GetDlgBestionTransform() { return MainMembers().m_dlgBestionTransform; }
CDlgCandidate& GetDlgCandidate() { return MainMembers().m_dlgCandidate; }
CDlgContentConfirm& GetDlgContentConfirm() { return MainMembers().m_dlgContentConfirm; }
CDlgCounsellor& GetDlgCounsellor() { return MainMembers().m_dlgCounsellor; }
CDlgGuideEffectTip& GetDlgGuideEffectTip() { return MainMembers().m_dlgGuideEffectTip; }
CDlgPillRefine& GetDlgPillRefine() { return MainMembers().m_dlgPillRefine; }
CDlgRebirthCountClaim& GetDlgRebirthCountClaim() { return MainMembers().m_dlgRebirthCountClaim; }
CDlgStarProgressReward& GetDlgStarProgressReward() { return MainMembers().m_dlgStarProgressReward; }
// Unrelated as a member to the battle power windows above: the main panel's battle power button
// doesn't use it.
CDlgTotemBattlePower& GetDlgTotemBattlePower() { return MainMembers().m_dlgTotemBattlePower; }
CDlgTotemHall& GetDlgTotemHall() { return MainMembers().m_dlgTotemHall; }
CDlgTotemRegister& GetDlgTotemRegister() { return MainMembers().m_dlgTotemRegister; }
CDlgTotemSecretBook& GetDlgTotemSecretBook() { return MainMembers().m_dlgTotemSecretBook; }
CDlgAnnounceHistory& GetDlgAnnounceHistory() { return MainMembers().m_dlgAnnounceHistory; }
// Another window that ListMembers puts into the third field. Callers of the getter see no
// difference, but code that walks the list does.
CDlgCommandMenu& GetDlgCommandMenu() { return MainMembers().m_dlgCommandMenu; }
// Shared by several methods of the main dialog: ShowExpPercent writes the experience text into it,
// FocusChatInput gives it the input and brings it to the top, and RefreshButtonTips can set tips
// on its controls. A change to this window's interface therefore touches the main panel too.
CDlgChatBar& GetDlgChatBar() { return MainMembers().m_dlgChatBar; }
CDlgChatInsert& GetDlgChatInsert() { return MainMembers().m_dlgChatInsert; }
CDlgChatLogToggle& GetDlgChatLogToggle() { return MainMembers().m_dlgChatLogToggle; }
CDlgChatPartnerRecommend& GetDlgChatPartnerRecommend() { return MainMembers().m_dlgChatPartnerRecommend; }
// The list and the single report window below are two members, not one window with two pages.
CDlgChatReportList& GetDlgChatReportList() { return MainMembers().m_dlgChatReportList; }
CDlgChatReport& GetDlgChatReport() { return MainMembers().m_dlgChatReport; }
CDlgChatShowFilter& GetDlgChatShowFilter() { return MainMembers().m_dlgChatShowFilter; }
CDlgFriendAmityPanel& GetDlgFriendAmityPanel() { return MainMembers().m_dlgFriendAmityPanel; }
// Differs from CDlgFriendCard, which comes later. The list, the panel and the tab with the same
// prefix are members of their own as well.
CDlgFriendInfoCard& GetDlgFriendInfoCard() { return MainMembers().m_dlgFriendInfoCard; }
CDlgFriendList& GetDlgFriendList() { return MainMembers().m_dlgFriendList; }
CDlgFriendPanel& GetDlgFriendPanel() { return MainMembers().m_dlgFriendPanel; }
CDlgFriendShareRank& GetDlgFriendShareRank() { return MainMembers().m_dlgFriendShareRank; }
CDlgGreetingInput& GetDlgGreetingInput() { return MainMembers().m_dlgGreetingInput; }
CDlgInvite& GetDlgInvite() { return MainMembers().m_dlgInvite; }
CDlgNamePageList& GetDlgNamePageList() { return MainMembers().m_dlgNamePageList; }
CDlgOnlineRank& GetDlgOnlineRank() { return MainMembers().m_dlgOnlineRank; }
// Held several times. A caller that means a particular queue must pass its number from 1 upwards,
// since 0 gives the same window as 1.
CDlgPigeonQueue& GetDlgPigeonQueue(int nInstance) { return MemberInstance(MainMembers().m_dlgPigeonQueue, nInstance); }
// Held beside CDlgPlayerInfo, CDlgPlayerInfoAmity and the four numbered CDlgPlayerInfo classes.
// Each has its own getter, and filling one leaves the others as they were.
CDlgPlayerCard& GetDlgPlayerCard() { return MainMembers().m_dlgPlayerCard; }
CDlgPlayerInfoAmity& GetDlgPlayerInfoAmity() { return MainMembers().m_dlgPlayerInfoAmity; }
CDlgPlayerInfo& GetDlgPlayerInfo() { return MainMembers().m_dlgPlayerInfo; }
CDlgRelationTeleport& GetDlgRelationTeleport() { return MainMembers().m_dlgRelationTeleport; }
CDlgReturnCountdown& GetDlgReturnCountdown() { return MainMembers().m_dlgReturnCountdown; }
CDlgRoseRank& GetDlgRoseRank() { return MainMembers().m_dlgRoseRank; }
CDlgShowPreview& GetDlgShowPreview() { return MainMembers().m_dlgShowPreview; }
CDlgShowSetup& GetDlgShowSetup() { return MainMembers().m_dlgShowSetup; }
CDlgStatueGreet& GetDlgStatueGreet() { return MainMembers().m_dlgStatueGreet; }
CDlgTutorBlessing& GetDlgTutorBlessing() { return MainMembers().m_dlgTutorBlessing; }
CDlgChatContacts& GetDlgChatContacts() { return MainMembers().m_dlgChatContacts; }
CDlgContactCard& GetDlgContactCard() { return MainMembers().m_dlgContactCard; }
CDlgContactTab& GetDlgContactTab() { return MainMembers().m_dlgContactTab; }
CDlgEnemyCard& GetDlgEnemyCard() { return MainMembers().m_dlgEnemyCard; }
CDlgEnemyTab& GetDlgEnemyTab() { return MainMembers().m_dlgEnemyTab; }
CDlgFriendCard& GetDlgFriendCard() { return MainMembers().m_dlgFriendCard; }
CDlgFriendTab& GetDlgFriendTab() { return MainMembers().m_dlgFriendTab; }
CDlgGrandStudentCard& GetDlgGrandStudentCard() { return MainMembers().m_dlgGrandStudentCard; }
CDlgGroup& GetDlgGroup() { return MainMembers().m_dlgGroup; }
CDlgNobleDonateList& GetDlgNobleDonateList() { return MainMembers().m_dlgNobleDonateList; }
CDlgNobleDonate& GetDlgNobleDonate() { return MainMembers().m_dlgNobleDonate; }
CDlgOnlineShowSetup& GetDlgOnlineShowSetup() { return MainMembers().m_dlgOnlineShowSetup; }
CDlgPartnerCard& GetDlgPartnerCard() { return MainMembers().m_dlgPartnerCard; }
CDlgPartnerTab& GetDlgPartnerTab() { return MainMembers().m_dlgPartnerTab; }
CDlgPendingInviteList& GetDlgPendingInviteList() { return MainMembers().m_dlgPendingInviteList; }
CDlgPendingInviteTip& GetDlgPendingInviteTip() { return MainMembers().m_dlgPendingInviteTip; }
// The numbers in this name and the next three belong to the class names. They are no instance
// numbers, and the four windows are four different types instead of elements of an array.
CDlgPlayerInfo744& GetDlgPlayerInfo744() { return MainMembers().m_dlgPlayerInfo744; }
CDlgPlayerInfo745& GetDlgPlayerInfo745() { return MainMembers().m_dlgPlayerInfo745; }
// The card that OnBtnTutor shows, fills with the tutor's name and hides again. Other code that
// uses this window shares it with that button, so a card opened elsewhere is closed by the next
// click there.
CDlgPlayerInfo746& GetDlgPlayerInfo746() { return MainMembers().m_dlgPlayerInfo746; }
// The numbering goes from 746 straight to 748; there is no member for 747 in either list.
CDlgPlayerInfo748& GetDlgPlayerInfo748() { return MainMembers().m_dlgPlayerInfo748; }
CDlgRelationListChild& GetDlgRelationListChild() { return MainMembers().m_dlgRelationListChild; }
CDlgSectCard& GetDlgSectCard() { return MainMembers().m_dlgSectCard; }
CDlgSectTab& GetDlgSectTab() { return MainMembers().m_dlgSectTab; }
CDlgStudentCard& GetDlgStudentCard() { return MainMembers().m_dlgStudentCard; }
CDlgStudentPanel& GetDlgStudentPanel() { return MainMembers().m_dlgStudentPanel; }
CDlgStudentTab& GetDlgStudentTab() { return MainMembers().m_dlgStudentTab; }
CDlgTeamBenefit& GetDlgTeamBenefit() { return MainMembers().m_dlgTeamBenefit; }
CDlgTeamInfo& GetDlgTeamInfo() { return MainMembers().m_dlgTeamInfo; }
// The invite list and the single invite window below are separate, and so are CDlgInvite and the
// pending invite windows.
CDlgTeamInviteList& GetDlgTeamInviteList() { return MainMembers().m_dlgTeamInviteList; }
CDlgTeamInvite& GetDlgTeamInvite() { return MainMembers().m_dlgTeamInvite; }
CDlgTeamSearch& GetDlgTeamSearch() { return MainMembers().m_dlgTeamSearch; }
CDlgTeamTroop& GetDlgTeamTroop() { return MainMembers().m_dlgTeamTroop; }
CDlgTimedBlank& GetDlgTimedBlank() { return MainMembers().m_dlgTimedBlank; }
CDlgTopPositions& GetDlgTopPositions() { return MainMembers().m_dlgTopPositions; }
// The four windows with this prefix are held side by side in the member object. The board doesn't
// contain the other three as pages, so each has to be shown and hidden on its own.
CDlgTutorBoardCard& GetDlgTutorBoardCard() { return MainMembers().m_dlgTutorBoardCard; }
CDlgTutorBoardMine& GetDlgTutorBoardMine() { return MainMembers().m_dlgTutorBoardMine; }
CDlgTutorBoardPublish& GetDlgTutorBoardPublish() { return MainMembers().m_dlgTutorBoardPublish; }
CDlgTutorBoard& GetDlgTutorBoard() { return MainMembers().m_dlgTutorBoard; }
// Not part of the tutor board group above, despite the similar name CDlgTutorBoardCard.
CDlgTutorCard& GetDlgTutorCard() { return MainMembers().m_dlgTutorCard; }
// Number 1 is the element that OnTutorExp tests as index 0 to decide whether to open or close. A
// window shown under another number isn't noticed by that test.
CDlgTutorExp& GetDlgTutorExp(int nInstance) { return MemberInstance(MainMembers().m_dlgTutorExp, nInstance); }
CDlgTutorPanel& GetDlgTutorPanel() { return MainMembers().m_dlgTutorPanel; }
CDlgAbort& GetDlgAbort() { return MainMembers().m_dlgAbort; }
CDlgAssistants& GetDlgAssistants() { return MainMembers().m_dlgAssistants; }
CDlgCastleBuildingList& GetDlgCastleBuildingList() { return MainMembers().m_dlgCastleBuildingList; }
CDlgCastleEnter& GetDlgCastleEnter() { return MainMembers().m_dlgCastleEnter; }
CDlgCastleOverview& GetDlgCastleOverview() { return MainMembers().m_dlgCastleOverview; }
CDlgCastlePlacement& GetDlgCastlePlacement() { return MainMembers().m_dlgCastlePlacement; }
CDlgCastleScene& GetDlgCastleScene() { return MainMembers().m_dlgCastleScene; }
CDlgCastleUpgrade& GetDlgCastleUpgrade() { return MainMembers().m_dlgCastleUpgrade; }
// A third window beside CDlgAbort and CDlgContinuePrompt, not a combination of the two objects.
CDlgContinueAbortConfirm& GetDlgContinueAbortConfirm() { return MainMembers().m_dlgContinueAbortConfirm; }
CDlgCorpsAlliance& GetDlgCorpsAlliance() { return MainMembers().m_dlgCorpsAlliance; }
// The child window is reached from the member object directly, not through CDlgCorpsAppoint. It
// has its own entry in ListMembers as well, unlike the three pages returned by the last getters.
CDlgCorpsAppointChild& GetDlgCorpsAppointChild() { return MainMembers().m_dlgCorpsAppointChild; }
CDlgCorpsAppoint& GetDlgCorpsAppoint() { return MainMembers().m_dlgCorpsAppoint; }
CDlgCorpsContribution& GetDlgCorpsContribution() { return MainMembers().m_dlgCorpsContribution; }
CDlgCorpsFamily& GetDlgCorpsFamily() { return MainMembers().m_dlgCorpsFamily; }
CDlgCorpsMemberInfo& GetDlgCorpsMemberInfo() { return MainMembers().m_dlgCorpsMemberInfo; }
CDlgCorpsMoneyInput& GetDlgCorpsMoneyInput() { return MainMembers().m_dlgCorpsMoneyInput; }
CDlgCorpsPost& GetDlgCorpsPost() { return MainMembers().m_dlgCorpsPost; }
CDlgCorpsRankList& GetDlgCorpsRankList() { return MainMembers().m_dlgCorpsRankList; }
CDlgCorpsTotemPost& GetDlgCorpsTotemPost() { return MainMembers().m_dlgCorpsTotemPost; }
CDlgCorpsTotemRank& GetDlgCorpsTotemRank() { return MainMembers().m_dlgCorpsTotemRank; }
// This window and the two after it stand together in ListMembers as entries that use the third
// field.
CDlgCorpsWarDonate& GetDlgCorpsWarDonate() { return MainMembers().m_dlgCorpsWarDonate; }
CDlgTyroHelp& GetDlgTyroHelp() { return MainMembers().m_dlgTyroHelp; }
CDlgMonsterGuide& GetDlgMonsterGuide() { return MainMembers().m_dlgMonsterGuide; }
CDlgNoticeView& GetDlgNoticeView() { return MainMembers().m_dlgNoticeView; }
CDlgCorpsWarStatus& GetDlgCorpsWarStatus() { return MainMembers().m_dlgCorpsWarStatus; }
// Also listed through the third field, while CDlgCorpsWarStatus just before it uses the second;
// the shared prefix says nothing about the field.
CDlgCorpsWarTowerBar& GetDlgCorpsWarTowerBar() { return MainMembers().m_dlgCorpsWarTowerBar; }
CDlgCreateCastle& GetDlgCreateCastle() { return MainMembers().m_dlgCreateCastle; }
CDlgFameHall& GetDlgFameHall() { return MainMembers().m_dlgFameHall; }
CDlgFamilyNotice& GetDlgFamilyNotice() { return MainMembers().m_dlgFamilyNotice; }
// Not to be confused with CDlgHolyCrystalNotice, which has its own getter.
CDlgHolyCrystalTip& GetDlgHolyCrystalTip() { return MainMembers().m_dlgHolyCrystalTip; }
// Three windows with this prefix follow one another here, while CDlgLuckAreaNotice stands apart
// among the equipment windows.
CDlgLuckAreaControl& GetDlgLuckAreaControl() { return MainMembers().m_dlgLuckAreaControl; }
CDlgLuckAreaInfo& GetDlgLuckAreaInfo() { return MainMembers().m_dlgLuckAreaInfo; }
CDlgLuckAreaList& GetDlgLuckAreaList() { return MainMembers().m_dlgLuckAreaList; }
CDlgMapFamilies& GetDlgMapFamilies() { return MainMembers().m_dlgMapFamilies; }
// The info window and CDlgMapOccupy below are separate objects, so updating one doesn't update
// what the other shows.
CDlgMapOccupyInfo& GetDlgMapOccupyInfo() { return MainMembers().m_dlgMapOccupyInfo; }
CDlgMapOccupy& GetDlgMapOccupy() { return MainMembers().m_dlgMapOccupy; }
CDlgOccupyChallenge& GetDlgOccupyChallenge() { return MainMembers().m_dlgOccupyChallenge; }
CDlgOccupyGiftNotice& GetDlgOccupyGiftNotice() { return MainMembers().m_dlgOccupyGiftNotice; }
CDlgPlaceText& GetDlgPlaceText() { return MainMembers().m_dlgPlaceText; }
CDlgPostHolderList& GetDlgPostHolderList() { return MainMembers().m_dlgPostHolderList; }
CDlgSmallClose& GetDlgSmallClose() { return MainMembers().m_dlgSmallClose; }
CDlgSynJobInfo& GetDlgSynJobInfo() { return MainMembers().m_dlgSynJobInfo; }
CDlgSyndicate& GetDlgSyndicate() { return MainMembers().m_dlgSyndicate; }
CDlgTowerFund& GetDlgTowerFund() { return MainMembers().m_dlgTowerFund; }
CDlgAlchemyRefine& GetDlgAlchemyRefine() { return MainMembers().m_dlgAlchemyRefine; }
CDlgAuctionBid& GetDlgAuctionBid() { return MainMembers().m_dlgAuctionBid; }
// One of several members with Depot in the name. It is a single window and takes no number, in
// contrast to CDlgBestionDepot.
CDlgAuctionDepot& GetDlgAuctionDepot() { return MainMembers().m_dlgAuctionDepot; }
// The kind and publish windows stand here, while CDlgBestionBuyList comes much later and
// CDlgBestionBuyPlatform much earlier. A search by prefix finds them; reading only the neighbours
// doesn't.
CDlgBestionBuyKind& GetDlgBestionBuyKind() { return MainMembers().m_dlgBestionBuyKind; }
CDlgBestionBuyPublish& GetDlgBestionBuyPublish() { return MainMembers().m_dlgBestionBuyPublish; }
CDlgSynAnnouncement& GetDlgSynAnnouncement() { return MainMembers().m_dlgSynAnnouncement; }
CDlgBillboardList& GetDlgBillboardList() { return MainMembers().m_dlgBillboardList; }
CDlgBillboardPublish& GetDlgBillboardPublish() { return MainMembers().m_dlgBillboardPublish; }
// CDlgBindableEquipList, CDlgEquipBindList and CDlgUnbindingEquipList are three members with
// nearly the same words in their names. Check the type when choosing a getter.
CDlgBindableEquipList& GetDlgBindableEquipList() { return MainMembers().m_dlgBindableEquipList; }
CDlgBoothAdBar& GetDlgBoothAdBar() { return MainMembers().m_dlgBoothAdBar; }
CDlgBoothSalesRecord& GetDlgBoothSalesRecord() { return MainMembers().m_dlgBoothSalesRecord; }
CDlgBoothTargetList& GetDlgBoothTargetList() { return MainMembers().m_dlgBoothTargetList; }
CDlgBuyMaterial& GetDlgBuyMaterial() { return MainMembers().m_dlgBuyMaterial; }
CDlgBuyRequestEdit& GetDlgBuyRequestEdit() { return MainMembers().m_dlgBuyRequestEdit; }
// Several request windows can exist side by side. A number above the array size returns the first
// one, so a caller that counts too far would overwrite what that window shows.
CDlgBuyRequestInfo& GetDlgBuyRequestInfo(int nInstance) { return MemberInstance(MainMembers().m_dlgBuyRequestInfo, nInstance); }
CDlgBuyUpgradeOffer& GetDlgBuyUpgradeOffer() { return MainMembers().m_dlgBuyUpgradeOffer; }
CDlgDatePicker& GetDlgDatePicker() { return MainMembers().m_dlgDatePicker; }
CDlgDepotMoney& GetDlgDepotMoney() { return MainMembers().m_dlgDepotMoney; }
CDlgDepotPayChoice& GetDlgDepotPayChoice() { return MainMembers().m_dlgDepotPayChoice; }
CDlgDepot& GetDlgDepot() { return MainMembers().m_dlgDepot; }
// Stands apart from CDlgSeizedRedeem, which is a different class with its own member.
CDlgDetainedRedeem& GetDlgDetainedRedeem() { return MainMembers().m_dlgDetainedRedeem; }
CDlgEcoTimeBuy& GetDlgEcoTimeBuy() { return MainMembers().m_dlgEcoTimeBuy; }
CDlgEquipBindList& GetDlgEquipBindList() { return MainMembers().m_dlgEquipBindList; }
CDlgEquipCompose& GetDlgEquipCompose() { return MainMembers().m_dlgEquipCompose; }
CDlgEquipImprove& GetDlgEquipImprove() { return MainMembers().m_dlgEquipImprove; }
CDlgEquipLevelUp& GetDlgEquipLevelUp() { return MainMembers().m_dlgEquipLevelUp; }
CDlgEquipSmelt& GetDlgEquipSmelt() { return MainMembers().m_dlgEquipSmelt; }
CDlgLuckAreaNotice& GetDlgLuckAreaNotice() { return MainMembers().m_dlgLuckAreaNotice; }
CDlgGemInlay& GetDlgGemInlay() { return MainMembers().m_dlgGemInlay; }
CDlgSoulStoneInlay& GetDlgSoulStoneInlay() { return MainMembers().m_dlgSoulStoneInlay; }
CDlgIntroAcceptSkip& GetDlgIntroAcceptSkip() { return MainMembers().m_dlgIntroAcceptSkip; }
CDlgInvestDeposit& GetDlgInvestDeposit() { return MainMembers().m_dlgInvestDeposit; }
CDlgItemAmount& GetDlgItemAmount() { return MainMembers().m_dlgItemAmount; }
// The two bag windows are separate members, so a refresh of one has to be repeated for the other
// if both are open.
CDlgItemBagEx& GetDlgItemBagEx() { return MainMembers().m_dlgItemBagEx; }
CDlgItemBag& GetDlgItemBag() { return MainMembers().m_dlgItemBag; }
CDlgItemConfirm& GetDlgItemConfirm() { return MainMembers().m_dlgItemConfirm; }
CDlgItemMall& GetDlgItemMall() { return MainMembers().m_dlgItemMall; }
CDlgItemSplit& GetDlgItemSplit() { return MainMembers().m_dlgItemSplit; }
CDlgLostItemDepot& GetDlgLostItemDepot() { return MainMembers().m_dlgLostItemDepot; }
CDlgMagicStoneDeduct& GetDlgMagicStoneDeduct() { return MainMembers().m_dlgMagicStoneDeduct; }
CDlgSeizedClaim& GetDlgSeizedClaim() { return MainMembers().m_dlgSeizedClaim; }
CDlgSeizedRedeem& GetDlgSeizedRedeem() { return MainMembers().m_dlgSeizedRedeem; }
CDlgSellItems& GetDlgSellItems() { return MainMembers().m_dlgSellItems; }
CDlgShopGuide& GetDlgShopGuide() { return MainMembers().m_dlgShopGuide; }
CDlgShopOwnership& GetDlgShopOwnership() { return MainMembers().m_dlgShopOwnership; }
CDlgShopPurchase& GetDlgShopPurchase() { return MainMembers().m_dlgShopPurchase; }
CDlgSkipAnimation& GetDlgSkipAnimation() { return MainMembers().m_dlgSkipAnimation; }
CDlgSpecialRepair& GetDlgSpecialRepair() { return MainMembers().m_dlgSpecialRepair; }
CDlgStallInvest& GetDlgStallInvest() { return MainMembers().m_dlgStallInvest; }
CDlgStallOccupy& GetDlgStallOccupy() { return MainMembers().m_dlgStallOccupy; }
// Last of the getters that take a number. Like the others it returns a reference for any int, so
// there is no null result to test for.
CDlgStorageMenu& GetDlgStorageMenu(int nInstance) { return MemberInstance(MainMembers().m_dlgStorageMenu, nInstance); }
CDlgTaskGiftNotice& GetDlgTaskGiftNotice() { return MainMembers().m_dlgTaskGiftNotice; }
// CDlgTipConfirm, without the last word, is another member and comes later.
CDlgTipConfirmClose& GetDlgTipConfirmClose() { return MainMembers().m_dlgTipConfirmClose; }
CDlgTokenCard& GetDlgTokenCard() { return MainMembers().m_dlgTokenCard; }
CDlgTradeMoney& GetDlgTradeMoney() { return MainMembers().m_dlgTradeMoney; }
CDlgTradeTip& GetDlgTradeTip() { return MainMembers().m_dlgTradeTip; }
CDlgTrade& GetDlgTrade() { return MainMembers().m_dlgTrade; }
CDlgUnbindingEquipList& GetDlgUnbindingEquipList() { return MainMembers().m_dlgUnbindingEquipList; }
CDlgVipAward& GetDlgVipAward() { return MainMembers().m_dlgVipAward; }
// The page and the bar below are both direct members. The page isn't reached through the bar.
CDlgVipBarPage& GetDlgVipBarPage() { return MainMembers().m_dlgVipBarPage; }
CDlgVipBar& GetDlgVipBar() { return MainMembers().m_dlgVipBar; }
CDlgVipLevel& GetDlgVipLevel() { return MainMembers().m_dlgVipLevel; }
CDlgVipShop& GetDlgVipShop() { return MainMembers().m_dlgVipShop; }
CDlgVip& GetDlgVip() { return MainMembers().m_dlgVip; }
CDlgActiveSkillIntro& GetDlgActiveSkillIntro() { return MainMembers().m_dlgActiveSkillIntro; }
CDlgActiveSkillLearned& GetDlgActiveSkillLearned() { return MainMembers().m_dlgActiveSkillLearned; }
CDlgAutoRunMap& GetDlgAutoRunMap() { return MainMembers().m_dlgAutoRunMap; }
CDlgBattlePowerGuide& GetDlgBattlePowerGuide() { return MainMembers().m_dlgBattlePowerGuide; }
CDlgBeginnerReward& GetDlgBeginnerReward() { return MainMembers().m_dlgBeginnerReward; }
CDlgBestionReviveIntro& GetDlgBestionReviveIntro() { return MainMembers().m_dlgBestionReviveIntro; }
CDlgBuyBlessing& GetDlgBuyBlessing() { return MainMembers().m_dlgBuyBlessing; }
CDlgCrystalBallToggle& GetDlgCrystalBallToggle() { return MainMembers().m_dlgCrystalBallToggle; }
CDlgExplainPrompt& GetDlgExplainPrompt() { return MainMembers().m_dlgExplainPrompt; }
CDlgFastestRecord& GetDlgFastestRecord() { return MainMembers().m_dlgFastestRecord; }
CDlgGoNowNotice& GetDlgGoNowNotice() { return MainMembers().m_dlgGoNowNotice; }
CDlgGoNowPrompt& GetDlgGoNowPrompt() { return MainMembers().m_dlgGoNowPrompt; }
CDlgGodBlessIntro& GetDlgGodBlessIntro() { return MainMembers().m_dlgGodBlessIntro; }
CDlgGuidePage& GetDlgGuidePage() { return MainMembers().m_dlgGuidePage; }
CDlgHelpTips& GetDlgHelpTips() { return MainMembers().m_dlgHelpTips; }
CDlgHolyCrystalNotice& GetDlgHolyCrystalNotice() { return MainMembers().m_dlgHolyCrystalNotice; }
// Instance is part of the class name in this group. These windows are held once each and take no
// instance number.
CDlgInstanceIcon& GetDlgInstanceIcon() { return MainMembers().m_dlgInstanceIcon; }
CDlgInstanceRecord& GetDlgInstanceRecord() { return MainMembers().m_dlgInstanceRecord; }
CDlgInstanceStatus& GetDlgInstanceStatus() { return MainMembers().m_dlgInstanceStatus; }
CDlgIntroProNext& GetDlgIntroProNext() { return MainMembers().m_dlgIntroProNext; }
CDlgIntroProNote& GetDlgIntroProNote() { return MainMembers().m_dlgIntroProNote; }
CDlgIntroProPk& GetDlgIntroProPk() { return MainMembers().m_dlgIntroProPk; }
CDlgIntroProStudyTask& GetDlgIntroProStudyTask() { return MainMembers().m_dlgIntroProStudyTask; }
CDlgIntroProStudy& GetDlgIntroProStudy() { return MainMembers().m_dlgIntroProStudy; }
CDlgIntroProTask& GetDlgIntroProTask() { return MainMembers().m_dlgIntroProTask; }
CDlgIntroProTeam& GetDlgIntroProTeam() { return MainMembers().m_dlgIntroProTeam; }
CDlgIntroProTutor& GetDlgIntroProTutor() { return MainMembers().m_dlgIntroProTutor; }
CDlgLessonCongrats& GetDlgLessonCongrats() { return MainMembers().m_dlgLessonCongrats; }
CDlgLessonDone& GetDlgLessonDone() { return MainMembers().m_dlgLessonDone; }
CDlgLessonIntro& GetDlgLessonIntro() { return MainMembers().m_dlgLessonIntro; }
CDlgLessonTakeSkip& GetDlgLessonTakeSkip() { return MainMembers().m_dlgLessonTakeSkip; }
CDlgLessonTaskPrompt& GetDlgLessonTaskPrompt() { return MainMembers().m_dlgLessonTaskPrompt; }
CDlgNextCloseNotice& GetDlgNextCloseNotice() { return MainMembers().m_dlgNextCloseNotice; }
CDlgNpcTalkConfirm& GetDlgNpcTalkConfirm() { return MainMembers().m_dlgNpcTalkConfirm; }
CDlgPathPanel& GetDlgPathPanel() { return MainMembers().m_dlgPathPanel; }
// The three player task windows are separate from CDlgMercTaskDetail and CDlgMercTaskList, which
// use similar endings.
CDlgPlayerTaskDetail& GetDlgPlayerTaskDetail() { return MainMembers().m_dlgPlayerTaskDetail; }
CDlgPlayerTaskList& GetDlgPlayerTaskList() { return MainMembers().m_dlgPlayerTaskList; }
CDlgPlayerTaskSet& GetDlgPlayerTaskSet() { return MainMembers().m_dlgPlayerTaskSet; }
CDlgRideFlightLesson& GetDlgRideFlightLesson() { return MainMembers().m_dlgRideFlightLesson; }
CDlgSpiritBasicLesson& GetDlgSpiritBasicLesson() { return MainMembers().m_dlgSpiritBasicLesson; }
CDlgSpiritBeastIntro& GetDlgSpiritBeastIntro() { return MainMembers().m_dlgSpiritBeastIntro; }
CDlgSpiritHatchLesson& GetDlgSpiritHatchLesson() { return MainMembers().m_dlgSpiritHatchLesson; }
CDlgSpiritListLesson& GetDlgSpiritListLesson() { return MainMembers().m_dlgSpiritListLesson; }
CDlgSpiritReviveTip& GetDlgSpiritReviveTip() { return MainMembers().m_dlgSpiritReviveTip; }
CDlgSpiritRideLesson& GetDlgSpiritRideLesson() { return MainMembers().m_dlgSpiritRideLesson; }
CDlgSpiritSkillIntro& GetDlgSpiritSkillIntro() { return MainMembers().m_dlgSpiritSkillIntro; }
CDlgSpiritSkillTaskBtn& GetDlgSpiritSkillTaskBtn() { return MainMembers().m_dlgSpiritSkillTaskBtn; }
CDlgSpiritTipLesson& GetDlgSpiritTipLesson() { return MainMembers().m_dlgSpiritTipLesson; }
CDlgSpiritTransformLesson& GetDlgSpiritTransformLesson() { return MainMembers().m_dlgSpiritTransformLesson; }
CDlgStartTaskPrompt& GetDlgStartTaskPrompt() { return MainMembers().m_dlgStartTaskPrompt; }
CDlgTaskBoardIntro& GetDlgTaskBoardIntro() { return MainMembers().m_dlgTaskBoardIntro; }
CDlgTaskBoard& GetDlgTaskBoard() { return MainMembers().m_dlgTaskBoard; }
CDlgTaskItemPick& GetDlgTaskItemPick() { return MainMembers().m_dlgTaskItemPick; }
CDlgTaskJournal& GetDlgTaskJournal() { return MainMembers().m_dlgTaskJournal; }
CDlgTaskPublish& GetDlgTaskPublish() { return MainMembers().m_dlgTaskPublish; }
CDlgTaskStepGuide& GetDlgTaskStepGuide() { return MainMembers().m_dlgTaskStepGuide; }
// The small window and CDlgTaskTrace below are two objects, not two sizes of one. Switching
// between them means hiding one and showing the other.
CDlgTaskTraceSmall& GetDlgTaskTraceSmall() { return MainMembers().m_dlgTaskTraceSmall; }
CDlgTaskTrace& GetDlgTaskTrace() { return MainMembers().m_dlgTaskTrace; }
CDlgTipConfirm& GetDlgTipConfirm() { return MainMembers().m_dlgTipConfirm; }
CDlgXpTaskPrompt& GetDlgXpTaskPrompt() { return MainMembers().m_dlgXpTaskPrompt; }
CDlgAscendHostList& GetDlgAscendHostList() { return MainMembers().m_dlgAscendHostList; }
CDlgAscendInvite& GetDlgAscendInvite() { return MainMembers().m_dlgAscendInvite; }
CDlgAscendPrompt& GetDlgAscendPrompt() { return MainMembers().m_dlgAscendPrompt; }
CDlgBestionBuyList& GetDlgBestionBuyList() { return MainMembers().m_dlgBestionBuyList; }
CDlgCelebChallenge& GetDlgCelebChallenge() { return MainMembers().m_dlgCelebChallenge; }
CDlgDiceBet& GetDlgDiceBet() { return MainMembers().m_dlgDiceBet; }
CDlgDiceChips& GetDlgDiceChips() { return MainMembers().m_dlgDiceChips; }
CDlgGetMagicStone& GetDlgGetMagicStone() { return MainMembers().m_dlgGetMagicStone; }
// The receiving and the sending window are separate members, so both can hold their own state at
// the same time.
CDlgInstanceInviteRecv& GetDlgInstanceInviteRecv() { return MainMembers().m_dlgInstanceInviteRecv; }
CDlgInstanceInviteSend& GetDlgInstanceInviteSend() { return MainMembers().m_dlgInstanceInviteSend; }
CDlgInviteMinIcon& GetDlgInviteMinIcon() { return MainMembers().m_dlgInviteMinIcon; }
CDlgLeaveButton& GetDlgLeaveButton() { return MainMembers().m_dlgLeaveButton; }
CDlgMarketRepair& GetDlgMarketRepair() { return MainMembers().m_dlgMarketRepair; }
CDlgMercLevel& GetDlgMercLevel() { return MainMembers().m_dlgMercLevel; }
CDlgMercTaskDetail& GetDlgMercTaskDetail() { return MainMembers().m_dlgMercTaskDetail; }
CDlgMercTaskList& GetDlgMercTaskList() { return MainMembers().m_dlgMercTaskList; }
CDlgMissionAssess& GetDlgMissionAssess() { return MainMembers().m_dlgMissionAssess; }
CDlgMissionCountdown& GetDlgMissionCountdown() { return MainMembers().m_dlgMissionCountdown; }
CDlgMissionDepart& GetDlgMissionDepart() { return MainMembers().m_dlgMissionDepart; }
CDlgMissionList& GetDlgMissionList() { return MainMembers().m_dlgMissionList; }
CDlgMissionRecord& GetDlgMissionRecord() { return MainMembers().m_dlgMissionRecord; }
CDlgMissionSignUp& GetDlgMissionSignUp() { return MainMembers().m_dlgMissionSignUp; }
CDlgNumenSelect& GetDlgNumenSelect() { return MainMembers().m_dlgNumenSelect; }
CDlgPagedInfo& GetDlgPagedInfo() { return MainMembers().m_dlgPagedInfo; }
// The last window in this order that ListMembers puts into the third field.
CDlgQuiz& GetDlgQuiz() { return MainMembers().m_dlgQuiz; }
CDlgRecommendItems& GetDlgRecommendItems() { return MainMembers().m_dlgRecommendItems; }
CDlgRecommendPage& GetDlgRecommendPage() { return MainMembers().m_dlgRecommendPage; }
CDlgRemainTime& GetDlgRemainTime() { return MainMembers().m_dlgRemainTime; }
CDlgReturnHome& GetDlgReturnHome() { return MainMembers().m_dlgReturnHome; }
CDlgScreenshotUpload& GetDlgScreenshotUpload() { return MainMembers().m_dlgScreenshotUpload; }
CDlgSlotMachine& GetDlgSlotMachine() { return MainMembers().m_dlgSlotMachine; }
CDlgThreeLineNotice& GetDlgThreeLineNotice() { return MainMembers().m_dlgThreeLineNotice; }
CDlgTrainingMembers& GetDlgTrainingMembers() { return MainMembers().m_dlgTrainingMembers; }
// Last of the windows held directly. A new member needs a getter here and an entry in ListMembers;
// the compiler doesn't connect the two, so a forgotten entry builds without complaint and the
// window is simply absent from the list.
CDlgVipMission& GetDlgVipMission() { return MainMembers().m_dlgVipMission; }

// Fills the caller's vector with one entry per window, in the order of the getters above, and with
// one entry per element for members held several times. Each entry carries the class name and two
// pointers, of which exactly one is set. The addresses are those of the live members, so they are
// valid only as long as the member object exists, and the list has to be built again if that
// object is ever replaced. Hidden windows are included too.
void CDlgMain::ListMembers(std::vector<MemberEntry>& out) {
    CDlgMainMembers& m = *m_pMembers;
    // The result replaces what the vector held. Without this, a second call with the same vector
    // would list every window twice.
    out.clear();
    // The usual form of an entry: the address goes into the second field and the third is null.
    // The name is written by hand, so renaming a class doesn't change it; the string must be
    // edited along with the type. Growth of the vector may move the entries but not the windows
    // they point to.
    out.push_back(MemberEntry{"CDlgAgreePrompt", &m.m_dlgAgreePrompt, nullptr});
    out.push_back(MemberEntry{"CDlgContinuePrompt", &m.m_dlgContinuePrompt, nullptr});
    out.push_back(MemberEntry{"CDlgLinkMessage", &m.m_dlgLinkMessage, nullptr});
    out.push_back(MemberEntry{"CDlgPortraitMessage", &m.m_dlgPortraitMessage, nullptr});
    out.push_back(MemberEntry{"CDlgSmallPrompt", &m.m_dlgSmallPrompt, nullptr});
    out.push_back(MemberEntry{"CDlgMultiClientBar", &m.m_dlgMultiClientBar, nullptr});
    out.push_back(MemberEntry{"CDlgDeletedRoles", &m.m_dlgDeletedRoles, nullptr});
    out.push_back(MemberEntry{"CDlgAccountSecurityTip", &m.m_dlgAccountSecurityTip, nullptr});
    out.push_back(MemberEntry{"CDlgAddFriendChoice", &m.m_dlgAddFriendChoice, nullptr});
    out.push_back(MemberEntry{"CDlgAwardTip", &m.m_dlgAwardTip, nullptr});
    out.push_back(MemberEntry{"CDlgBuyFaceHair", &m.m_dlgBuyFaceHair, nullptr});
    out.push_back(MemberEntry{"CDlgCardList", &m.m_dlgCardList, nullptr});
    out.push_back(MemberEntry{"CDlgCardPopup", &m.m_dlgCardPopup, nullptr});
    out.push_back(MemberEntry{"CDlgChangeCoat", &m.m_dlgChangeCoat, nullptr});
    out.push_back(MemberEntry{"CDlgChatAreaButtons", &m.m_dlgChatAreaButtons, nullptr});
    out.push_back(MemberEntry{"CDlgCounterDisplay", &m.m_dlgCounterDisplay, nullptr});
    out.push_back(MemberEntry{"CDlgEmoteSelect", &m.m_dlgEmoteSelect, nullptr});
    out.push_back(MemberEntry{"CDlgExploreProgress", &m.m_dlgExploreProgress, nullptr});
    out.push_back(MemberEntry{"CDlgLightEffect", &m.m_dlgLightEffect, nullptr});
    out.push_back(MemberEntry{"CDlgMemberDismissList", &m.m_dlgMemberDismissList, nullptr});
    // The address is the same one that GetDlgMiniMap refers to, so code that walks the list and
    // code that uses the getter work on the same window.
    out.push_back(MemberEntry{"CDlgMiniMap", &m.m_dlgMiniMap, nullptr});
    out.push_back(MemberEntry{"CDlgNewsList", &m.m_dlgNewsList, nullptr});
    out.push_back(MemberEntry{"CDlgOptions", &m.m_dlgOptions, nullptr});
    out.push_back(MemberEntry{"CDlgPinnedInfo", &m.m_dlgPinnedInfo, nullptr});
    out.push_back(MemberEntry{"CDlgPlainNotice", &m.m_dlgPlainNotice, nullptr});
    out.push_back(MemberEntry{"CDlgProbationPartnerList", &m.m_dlgProbationPartnerList, nullptr});
    out.push_back(MemberEntry{"CDlgTimedGauge", &m.m_dlgTimedGauge, nullptr});
    out.push_back(MemberEntry{"CDlgTimedNotice", &m.m_dlgTimedNotice, nullptr});
    out.push_back(MemberEntry{"CDlgAltCharChoice", &m.m_dlgAltCharChoice, nullptr});
    out.push_back(MemberEntry{"CDlgAltCharManager", &m.m_dlgAltCharManager, nullptr});
    out.push_back(MemberEntry{"CDlgAwardClaim", &m.m_dlgAwardClaim, nullptr});
    out.push_back(MemberEntry{"CDlgCasinoList", &m.m_dlgCasinoList, nullptr});
    out.push_back(MemberEntry{"CDlgComplaintPrompt", &m.m_dlgComplaintPrompt, nullptr});
    out.push_back(MemberEntry{"CDlgFlightHeight", &m.m_dlgFlightHeight, nullptr});
    out.push_back(MemberEntry{"CDlgPageBar", &m.m_dlgPageBar, nullptr});
    // First entry of the other form: the second field is null and the address is in the third.
    // Code that walks the list must test which pointer is set before using it; reading only the
    // second would meet null here.
    out.push_back(MemberEntry{"CDlgPictureQuestion", nullptr, &m.m_dlgPictureQuestion});
    out.push_back(MemberEntry{"CDlgReturnForm", &m.m_dlgReturnForm, nullptr});
    out.push_back(MemberEntry{"CDlgSacrificeRequest", &m.m_dlgSacrificeRequest, nullptr});
    out.push_back(MemberEntry{"CDlgServiceHelp", &m.m_dlgServiceHelp, nullptr});
    out.push_back(MemberEntry{"CDlgSubmitForm", &m.m_dlgSubmitForm, nullptr});
    out.push_back(MemberEntry{"CDlgTaskNextStep", &m.m_dlgTaskNextStep, nullptr});
    out.push_back(MemberEntry{"CDlgTextInput", &m.m_dlgTextInput, nullptr});
    out.push_back(MemberEntry{"CDlgThreeLinePrompt", &m.m_dlgThreeLinePrompt, nullptr});
    out.push_back(MemberEntry{"CDlgTwoLinePrompt", &m.m_dlgTwoLinePrompt, nullptr});
    out.push_back(MemberEntry{"CDlgAttribChange", &m.m_dlgAttribChange, nullptr});
    out.push_back(MemberEntry{"CDlgBattlePowerDetail", &m.m_dlgBattlePowerDetail, nullptr});
    out.push_back(MemberEntry{"CDlgBattlePowerOther", &m.m_dlgBattlePowerOther, nullptr});
    out.push_back(MemberEntry{"CDlgChangeFace", &m.m_dlgChangeFace, nullptr});
    out.push_back(MemberEntry{"CDlgChangeHair", &m.m_dlgChangeHair, nullptr});
    out.push_back(MemberEntry{"CDlgDamageNotice", &m.m_dlgDamageNotice, nullptr});
    out.push_back(MemberEntry{"CDlgExpBallUse", &m.m_dlgExpBallUse, nullptr});
    out.push_back(MemberEntry{"CDlgGuideEvolvePrompt", &m.m_dlgGuideEvolvePrompt, nullptr});
    out.push_back(MemberEntry{"CDlgIntroMoviePrompt", &m.m_dlgIntroMoviePrompt, nullptr});
    out.push_back(MemberEntry{"CDlgModelTurnConfirm", &m.m_dlgModelTurnConfirm, nullptr});
    out.push_back(MemberEntry{"CDlgNameDelList", &m.m_dlgNameDelList, nullptr});
    out.push_back(MemberEntry{"CDlgPkMode", &m.m_dlgPkMode, nullptr});
    out.push_back(MemberEntry{"CDlgPointsOverview", &m.m_dlgPointsOverview, nullptr});
    out.push_back(MemberEntry{"CDlgRoleDetailChild", &m.m_dlgRoleDetailChild, nullptr});
    // Only the frame is listed. Its skill tabs page has no entry, so code that needs the page must
    // go through the frame or GetDlgSkillTabs.
    out.push_back(MemberEntry{"CDlgRoleFrame", &m.m_dlgRoleFrame, nullptr});
    out.push_back(MemberEntry{"CDlgRoleHead", &m.m_dlgRoleHead, nullptr});
    out.push_back(MemberEntry{"CDlgSandbagNotice", &m.m_dlgSandbagNotice, nullptr});
    out.push_back(MemberEntry{"CDlgSkillBar", &m.m_dlgSkillBar, nullptr});
    out.push_back(MemberEntry{"CDlgSkillLearnDone", &m.m_dlgSkillLearnDone, nullptr});
    out.push_back(MemberEntry{"CDlgIntoneProgress", &m.m_dlgIntoneProgress, nullptr});
    out.push_back(MemberEntry{"CDlgSoulFormPreview", &m.m_dlgSoulFormPreview, nullptr});
    // The hot key setup page inside this window is not listed separately.
    out.push_back(MemberEntry{"CDlgSystemMenu", &m.m_dlgSystemMenu, nullptr});
    out.push_back(MemberEntry{"CDlgTargetHead", &m.m_dlgTargetHead, nullptr});
    out.push_back(MemberEntry{"CDlgTitle", &m.m_dlgTitle, nullptr});
    out.push_back(MemberEntry{"CDlgViewEquip", &m.m_dlgViewEquip, nullptr});
    out.push_back(MemberEntry{"CDlgXpBar", &m.m_dlgXpBar, nullptr});
    out.push_back(MemberEntry{"CDlgBestionAlbum", &m.m_dlgBestionAlbum, nullptr});
    out.push_back(MemberEntry{"CDlgBestionBar", &m.m_dlgBestionBar, nullptr});
    out.push_back(MemberEntry{"CDlgBestionCalcine", &m.m_dlgBestionCalcine, nullptr});
    out.push_back(MemberEntry{"CDlgBestionConvert", &m.m_dlgBestionConvert, nullptr});
    out.push_back(MemberEntry{"CDlgBestionData", &m.m_dlgBestionData, nullptr});
    // The loop variable has to be a reference: with a copy, the stored address would belong to a
    // temporary that is gone after each pass. The entries all bear the same name, so a search by
    // name that stops at the first hit finds element 0, the one GetDlgBestionDepot returns for
    // number 1.
    for (auto& dlg : m.m_dlgBestionDepot) out.push_back(MemberEntry{"CDlgBestionDepot", &dlg, nullptr});
    out.push_back(MemberEntry{"CDlgBestionDiscard", &m.m_dlgBestionDiscard, nullptr});
    out.push_back(MemberEntry{"CDlgBestionEggDetail", &m.m_dlgBestionEggDetail, nullptr});
    out.push_back(MemberEntry{"CDlgBestionEggList", &m.m_dlgBestionEggList, nullptr});
    out.push_back(MemberEntry{"CDlgBestionEvolve", &m.m_dlgBestionEvolve, nullptr});
    out.push_back(MemberEntry{"CDlgStoreCheckIn", &m.m_dlgStoreCheckIn, nullptr});
    out.push_back(MemberEntry{"CDlgBestionStarRaise", &m.m_dlgBestionStarRaise, nullptr});
    out.push_back(MemberEntry{"CDlgBestionFusionSuccess", &m.m_dlgBestionFusionSuccess, nullptr});
    out.push_back(MemberEntry{"CDlgBestionFusion", &m.m_dlgBestionFusion, nullptr});
    // Stands for the whole window. Its skill page, which GetDlgBestionSkill returns, has no entry.
    out.push_back(MemberEntry{"CDlgBestionMain", &m.m_dlgBestionMain, nullptr});
    out.push_back(MemberEntry{"CDlgBestionQuality", &m.m_dlgBestionQuality, nullptr});
    out.push_back(MemberEntry{"CDlgBestionRankPreview", &m.m_dlgBestionRankPreview, nullptr});
    out.push_back(MemberEntry{"CDlgBestionRebuild", &m.m_dlgBestionRebuild, nullptr});
    out.push_back(MemberEntry{"CDlgBestionRevive", &m.m_dlgBestionRevive, nullptr});
    out.push_back(MemberEntry{"CDlgBestionStarQuery", &m.m_dlgBestionStarQuery, nullptr});
    out.push_back(MemberEntry{"CDlgBestionView", &m.m_dlgBestionView, nullptr});
    out.push_back(MemberEntry{"CDlgLuckComposeConfirm", &m.m_dlgLuckComposeConfirm, nullptr});
    out.push_back(MemberEntry{"CDlgExpCrystal", &m.m_dlgExpCrystal, nullptr});
    // The loop follows the size of the array, so a change to the declaration changes the number of
    // entries without an edit here. Positions after this point shift with it, which is why code
    // shouldn't rely on a fixed index in the list.
    for (auto& dlg : m.m_dlgStarBestionDiscard) out.push_back(MemberEntry{"CDlgStarBestionDiscard", &dlg, nullptr});
    out.push_back(MemberEntry{"CDlgTalentCooldown", &m.m_dlgTalentCooldown, nullptr});
    out.push_back(MemberEntry{"CDlgBatchHatch", &m.m_dlgBatchHatch, nullptr});
    out.push_back(MemberEntry{"CDlgBestionAffinityReshape", &m.m_dlgBestionAffinityReshape, nullptr});
    out.push_back(MemberEntry{"CDlgBestionBook", &m.m_dlgBestionBook, nullptr});
    out.push_back(MemberEntry{"CDlgBestionBuyPlatform", &m.m_dlgBestionBuyPlatform, nullptr});
    out.push_back(MemberEntry{"CDlgBestionDeathChoice", &m.m_dlgBestionDeathChoice, nullptr});
    out.push_back(MemberEntry{"CDlgBestionEggExchange", &m.m_dlgBestionEggExchange, nullptr});
    out.push_back(MemberEntry{"CDlgBestionFeed", &m.m_dlgBestionFeed, nullptr});
    out.push_back(MemberEntry{"CDlgBestionMarketMenu", &m.m_dlgBestionMarketMenu, nullptr});
    out.push_back(MemberEntry{"CDlgBestionObjectTip", &m.m_dlgBestionObjectTip, nullptr});
    out.push_back(MemberEntry{"CDlgBestionRankQuery", &m.m_dlgBestionRankQuery, nullptr});
    out.push_back(MemberEntry{"CDlgBestionRebornMain", &m.m_dlgBestionRebornMain, nullptr});
    out.push_back(MemberEntry{"CDlgBestionSale", &m.m_dlgBestionSale, nullptr});
    out.push_back(MemberEntry{"CDlgBestionSelect", &m.m_dlgBestionSelect, nullptr});
    out.push_back(MemberEntry{"CDlgBestionSellConfirm", &m.m_dlgBestionSellConfirm, nullptr});
    out.push_back(MemberEntry{"CDlgBestionSkillBook", &m.m_dlgBestionSkillBook, nullptr});
    out.push_back(MemberEntry{"CDlgBestionStarRank", &m.m_dlgBestionStarRank, nullptr});
    out.push_back(MemberEntry{"CDlgBestionTalentTable", &m.m_dlgBestionTalentTable, nullptr});
    out.push_back(MemberEntry{"CDlgBestionTransform", &m.m_dlgBestionTransform, nullptr});
    out.push_back(MemberEntry{"CDlgCandidate", &m.m_dlgCandidate, nullptr});
    out.push_back(MemberEntry{"CDlgContentConfirm", &m.m_dlgContentConfirm, nullptr});
    out.push_back(MemberEntry{"CDlgCounsellor", &m.m_dlgCounsellor, nullptr});
    out.push_back(MemberEntry{"CDlgGuideEffectTip", &m.m_dlgGuideEffectTip, nullptr});
    out.push_back(MemberEntry{"CDlgPillRefine", &m.m_dlgPillRefine, nullptr});
    out.push_back(MemberEntry{"CDlgRebirthCountClaim", &m.m_dlgRebirthCountClaim, nullptr});
    out.push_back(MemberEntry{"CDlgStarProgressReward", &m.m_dlgStarProgressReward, nullptr});
    out.push_back(MemberEntry{"CDlgTotemBattlePower", &m.m_dlgTotemBattlePower, nullptr});
    out.push_back(MemberEntry{"CDlgTotemHall", &m.m_dlgTotemHall, nullptr});
    out.push_back(MemberEntry{"CDlgTotemRegister", &m.m_dlgTotemRegister, nullptr});
    out.push_back(MemberEntry{"CDlgTotemSecretBook", &m.m_dlgTotemSecretBook, nullptr});
    out.push_back(MemberEntry{"CDlgAnnounceHistory", &m.m_dlgAnnounceHistory, nullptr});
    // The third field again. The neighbours on both sides use the second, so the form must be
    // checked per entry and can't be taken from the position.
    out.push_back(MemberEntry{"CDlgCommandMenu", nullptr, &m.m_dlgCommandMenu});
    out.push_back(MemberEntry{"CDlgChatBar", &m.m_dlgChatBar, nullptr});
    out.push_back(MemberEntry{"CDlgChatInsert", &m.m_dlgChatInsert, nullptr});
    out.push_back(MemberEntry{"CDlgChatLogToggle", &m.m_dlgChatLogToggle, nullptr});
    out.push_back(MemberEntry{"CDlgChatPartnerRecommend", &m.m_dlgChatPartnerRecommend, nullptr});
    out.push_back(MemberEntry{"CDlgChatReportList", &m.m_dlgChatReportList, nullptr});
    out.push_back(MemberEntry{"CDlgChatReport", &m.m_dlgChatReport, nullptr});
    out.push_back(MemberEntry{"CDlgChatShowFilter", &m.m_dlgChatShowFilter, nullptr});
    out.push_back(MemberEntry{"CDlgFriendAmityPanel", &m.m_dlgFriendAmityPanel, nullptr});
    out.push_back(MemberEntry{"CDlgFriendInfoCard", &m.m_dlgFriendInfoCard, nullptr});
    out.push_back(MemberEntry{"CDlgFriendList", &m.m_dlgFriendList, nullptr});
    out.push_back(MemberEntry{"CDlgFriendPanel", &m.m_dlgFriendPanel, nullptr});
    out.push_back(MemberEntry{"CDlgFriendShareRank", &m.m_dlgFriendShareRank, nullptr});
    out.push_back(MemberEntry{"CDlgGreetingInput", &m.m_dlgGreetingInput, nullptr});
    out.push_back(MemberEntry{"CDlgInvite", &m.m_dlgInvite, nullptr});
    out.push_back(MemberEntry{"CDlgNamePageList", &m.m_dlgNamePageList, nullptr});
    out.push_back(MemberEntry{"CDlgOnlineRank", &m.m_dlgOnlineRank, nullptr});
    // The elements are added in array order. The first of these entries is the window for number
    // 1, the second the one for number 2, and so on.
    for (auto& dlg : m.m_dlgPigeonQueue) out.push_back(MemberEntry{"CDlgPigeonQueue", &dlg, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerCard", &m.m_dlgPlayerCard, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerInfoAmity", &m.m_dlgPlayerInfoAmity, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerInfo", &m.m_dlgPlayerInfo, nullptr});
    out.push_back(MemberEntry{"CDlgRelationTeleport", &m.m_dlgRelationTeleport, nullptr});
    out.push_back(MemberEntry{"CDlgReturnCountdown", &m.m_dlgReturnCountdown, nullptr});
    out.push_back(MemberEntry{"CDlgRoseRank", &m.m_dlgRoseRank, nullptr});
    out.push_back(MemberEntry{"CDlgShowPreview", &m.m_dlgShowPreview, nullptr});
    out.push_back(MemberEntry{"CDlgShowSetup", &m.m_dlgShowSetup, nullptr});
    out.push_back(MemberEntry{"CDlgStatueGreet", &m.m_dlgStatueGreet, nullptr});
    out.push_back(MemberEntry{"CDlgTutorBlessing", &m.m_dlgTutorBlessing, nullptr});
    out.push_back(MemberEntry{"CDlgChatContacts", &m.m_dlgChatContacts, nullptr});
    out.push_back(MemberEntry{"CDlgContactCard", &m.m_dlgContactCard, nullptr});
    out.push_back(MemberEntry{"CDlgContactTab", &m.m_dlgContactTab, nullptr});
    out.push_back(MemberEntry{"CDlgEnemyCard", &m.m_dlgEnemyCard, nullptr});
    out.push_back(MemberEntry{"CDlgEnemyTab", &m.m_dlgEnemyTab, nullptr});
    out.push_back(MemberEntry{"CDlgFriendCard", &m.m_dlgFriendCard, nullptr});
    out.push_back(MemberEntry{"CDlgFriendTab", &m.m_dlgFriendTab, nullptr});
    out.push_back(MemberEntry{"CDlgGrandStudentCard", &m.m_dlgGrandStudentCard, nullptr});
    out.push_back(MemberEntry{"CDlgGroup", &m.m_dlgGroup, nullptr});
    out.push_back(MemberEntry{"CDlgNobleDonateList", &m.m_dlgNobleDonateList, nullptr});
    out.push_back(MemberEntry{"CDlgNobleDonate", &m.m_dlgNobleDonate, nullptr});
    out.push_back(MemberEntry{"CDlgOnlineShowSetup", &m.m_dlgOnlineShowSetup, nullptr});
    out.push_back(MemberEntry{"CDlgPartnerCard", &m.m_dlgPartnerCard, nullptr});
    out.push_back(MemberEntry{"CDlgPartnerTab", &m.m_dlgPartnerTab, nullptr});
    out.push_back(MemberEntry{"CDlgPendingInviteList", &m.m_dlgPendingInviteList, nullptr});
    out.push_back(MemberEntry{"CDlgPendingInviteTip", &m.m_dlgPendingInviteTip, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerInfo744", &m.m_dlgPlayerInfo744, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerInfo745", &m.m_dlgPlayerInfo745, nullptr});
    // The tutor button's card is listed like any other window, whether it is showing a player or
    // not.
    out.push_back(MemberEntry{"CDlgPlayerInfo746", &m.m_dlgPlayerInfo746, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerInfo748", &m.m_dlgPlayerInfo748, nullptr});
    out.push_back(MemberEntry{"CDlgRelationListChild", &m.m_dlgRelationListChild, nullptr});
    out.push_back(MemberEntry{"CDlgSectCard", &m.m_dlgSectCard, nullptr});
    out.push_back(MemberEntry{"CDlgSectTab", &m.m_dlgSectTab, nullptr});
    out.push_back(MemberEntry{"CDlgStudentCard", &m.m_dlgStudentCard, nullptr});
    out.push_back(MemberEntry{"CDlgStudentPanel", &m.m_dlgStudentPanel, nullptr});
    out.push_back(MemberEntry{"CDlgStudentTab", &m.m_dlgStudentTab, nullptr});
    out.push_back(MemberEntry{"CDlgTeamBenefit", &m.m_dlgTeamBenefit, nullptr});
    out.push_back(MemberEntry{"CDlgTeamInfo", &m.m_dlgTeamInfo, nullptr});
    out.push_back(MemberEntry{"CDlgTeamInviteList", &m.m_dlgTeamInviteList, nullptr});
    out.push_back(MemberEntry{"CDlgTeamInvite", &m.m_dlgTeamInvite, nullptr});
    out.push_back(MemberEntry{"CDlgTeamSearch", &m.m_dlgTeamSearch, nullptr});
    out.push_back(MemberEntry{"CDlgTeamTroop", &m.m_dlgTeamTroop, nullptr});
    out.push_back(MemberEntry{"CDlgTimedBlank", &m.m_dlgTimedBlank, nullptr});
    out.push_back(MemberEntry{"CDlgTopPositions", &m.m_dlgTopPositions, nullptr});
    out.push_back(MemberEntry{"CDlgTutorBoardCard", &m.m_dlgTutorBoardCard, nullptr});
    out.push_back(MemberEntry{"CDlgTutorBoardMine", &m.m_dlgTutorBoardMine, nullptr});
    out.push_back(MemberEntry{"CDlgTutorBoardPublish", &m.m_dlgTutorBoardPublish, nullptr});
    out.push_back(MemberEntry{"CDlgTutorBoard", &m.m_dlgTutorBoard, nullptr});
    out.push_back(MemberEntry{"CDlgTutorCard", &m.m_dlgTutorCard, nullptr});
    // Includes element 0, whose visibility OnTutorExp reads, and the further elements, which that
    // method doesn't test.
    for (auto& dlg : m.m_dlgTutorExp) out.push_back(MemberEntry{"CDlgTutorExp", &dlg, nullptr});
    out.push_back(MemberEntry{"CDlgTutorPanel", &m.m_dlgTutorPanel, nullptr});
    out.push_back(MemberEntry{"CDlgAbort", &m.m_dlgAbort, nullptr});
    out.push_back(MemberEntry{"CDlgAssistants", &m.m_dlgAssistants, nullptr});
    out.push_back(MemberEntry{"CDlgCastleBuildingList", &m.m_dlgCastleBuildingList, nullptr});
    out.push_back(MemberEntry{"CDlgCastleEnter", &m.m_dlgCastleEnter, nullptr});
    out.push_back(MemberEntry{"CDlgCastleOverview", &m.m_dlgCastleOverview, nullptr});
    out.push_back(MemberEntry{"CDlgCastlePlacement", &m.m_dlgCastlePlacement, nullptr});
    out.push_back(MemberEntry{"CDlgCastleScene", &m.m_dlgCastleScene, nullptr});
    out.push_back(MemberEntry{"CDlgCastleUpgrade", &m.m_dlgCastleUpgrade, nullptr});
    out.push_back(MemberEntry{"CDlgContinueAbortConfirm", &m.m_dlgContinueAbortConfirm, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsAlliance", &m.m_dlgCorpsAlliance, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsAppointChild", &m.m_dlgCorpsAppointChild, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsAppoint", &m.m_dlgCorpsAppoint, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsContribution", &m.m_dlgCorpsContribution, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsFamily", &m.m_dlgCorpsFamily, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsMemberInfo", &m.m_dlgCorpsMemberInfo, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsMoneyInput", &m.m_dlgCorpsMoneyInput, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsPost", &m.m_dlgCorpsPost, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsRankList", &m.m_dlgCorpsRankList, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsTotemPost", &m.m_dlgCorpsTotemPost, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsTotemRank", &m.m_dlgCorpsTotemRank, nullptr});
    // Three entries in a row that set the third field and leave the second null. Swapping the two
    // values would hand the address over in the wrong role, if it compiled at all.
    out.push_back(MemberEntry{"CDlgCorpsWarDonate", nullptr, &m.m_dlgCorpsWarDonate});
    out.push_back(MemberEntry{"CDlgTyroHelp", nullptr, &m.m_dlgTyroHelp});
    out.push_back(MemberEntry{"CDlgMonsterGuide", nullptr, &m.m_dlgMonsterGuide});
    out.push_back(MemberEntry{"CDlgNoticeView", &m.m_dlgNoticeView, nullptr});
    out.push_back(MemberEntry{"CDlgCorpsWarStatus", &m.m_dlgCorpsWarStatus, nullptr});
    // A single entry of the third-field form between ordinary ones.
    out.push_back(MemberEntry{"CDlgCorpsWarTowerBar", nullptr, &m.m_dlgCorpsWarTowerBar});
    out.push_back(MemberEntry{"CDlgCreateCastle", &m.m_dlgCreateCastle, nullptr});
    out.push_back(MemberEntry{"CDlgFameHall", &m.m_dlgFameHall, nullptr});
    out.push_back(MemberEntry{"CDlgFamilyNotice", &m.m_dlgFamilyNotice, nullptr});
    out.push_back(MemberEntry{"CDlgHolyCrystalTip", &m.m_dlgHolyCrystalTip, nullptr});
    out.push_back(MemberEntry{"CDlgLuckAreaControl", &m.m_dlgLuckAreaControl, nullptr});
    out.push_back(MemberEntry{"CDlgLuckAreaInfo", &m.m_dlgLuckAreaInfo, nullptr});
    out.push_back(MemberEntry{"CDlgLuckAreaList", &m.m_dlgLuckAreaList, nullptr});
    out.push_back(MemberEntry{"CDlgMapFamilies", &m.m_dlgMapFamilies, nullptr});
    out.push_back(MemberEntry{"CDlgMapOccupyInfo", &m.m_dlgMapOccupyInfo, nullptr});
    out.push_back(MemberEntry{"CDlgMapOccupy", &m.m_dlgMapOccupy, nullptr});
    out.push_back(MemberEntry{"CDlgOccupyChallenge", &m.m_dlgOccupyChallenge, nullptr});
    out.push_back(MemberEntry{"CDlgOccupyGiftNotice", &m.m_dlgOccupyGiftNotice, nullptr});
    out.push_back(MemberEntry{"CDlgPlaceText", &m.m_dlgPlaceText, nullptr});
    out.push_back(MemberEntry{"CDlgPostHolderList", &m.m_dlgPostHolderList, nullptr});
    out.push_back(MemberEntry{"CDlgSmallClose", &m.m_dlgSmallClose, nullptr});
    out.push_back(MemberEntry{"CDlgSynJobInfo", &m.m_dlgSynJobInfo, nullptr});
    out.push_back(MemberEntry{"CDlgSyndicate", &m.m_dlgSyndicate, nullptr});
    out.push_back(MemberEntry{"CDlgTowerFund", &m.m_dlgTowerFund, nullptr});
    out.push_back(MemberEntry{"CDlgAlchemyRefine", &m.m_dlgAlchemyRefine, nullptr});
    out.push_back(MemberEntry{"CDlgAuctionBid", &m.m_dlgAuctionBid, nullptr});
    out.push_back(MemberEntry{"CDlgAuctionDepot", &m.m_dlgAuctionDepot, nullptr});
    out.push_back(MemberEntry{"CDlgBestionBuyKind", &m.m_dlgBestionBuyKind, nullptr});
    out.push_back(MemberEntry{"CDlgBestionBuyPublish", &m.m_dlgBestionBuyPublish, nullptr});
    out.push_back(MemberEntry{"CDlgSynAnnouncement", &m.m_dlgSynAnnouncement, nullptr});
    out.push_back(MemberEntry{"CDlgBillboardList", &m.m_dlgBillboardList, nullptr});
    out.push_back(MemberEntry{"CDlgBillboardPublish", &m.m_dlgBillboardPublish, nullptr});
    out.push_back(MemberEntry{"CDlgBindableEquipList", &m.m_dlgBindableEquipList, nullptr});
    out.push_back(MemberEntry{"CDlgBoothAdBar", &m.m_dlgBoothAdBar, nullptr});
    out.push_back(MemberEntry{"CDlgBoothSalesRecord", &m.m_dlgBoothSalesRecord, nullptr});
    out.push_back(MemberEntry{"CDlgBoothTargetList", &m.m_dlgBoothTargetList, nullptr});
    out.push_back(MemberEntry{"CDlgBuyMaterial", &m.m_dlgBuyMaterial, nullptr});
    out.push_back(MemberEntry{"CDlgBuyRequestEdit", &m.m_dlgBuyRequestEdit, nullptr});
    // The entries are told apart only by their addresses, since the name is the same for each.
    // Code that needs the number has to count the entries with this name, starting at 1.
    for (auto& dlg : m.m_dlgBuyRequestInfo) out.push_back(MemberEntry{"CDlgBuyRequestInfo", &dlg, nullptr});
    out.push_back(MemberEntry{"CDlgBuyUpgradeOffer", &m.m_dlgBuyUpgradeOffer, nullptr});
    out.push_back(MemberEntry{"CDlgDatePicker", &m.m_dlgDatePicker, nullptr});
    out.push_back(MemberEntry{"CDlgDepotMoney", &m.m_dlgDepotMoney, nullptr});
    out.push_back(MemberEntry{"CDlgDepotPayChoice", &m.m_dlgDepotPayChoice, nullptr});
    out.push_back(MemberEntry{"CDlgDepot", &m.m_dlgDepot, nullptr});
    out.push_back(MemberEntry{"CDlgDetainedRedeem", &m.m_dlgDetainedRedeem, nullptr});
    out.push_back(MemberEntry{"CDlgEcoTimeBuy", &m.m_dlgEcoTimeBuy, nullptr});
    out.push_back(MemberEntry{"CDlgEquipBindList", &m.m_dlgEquipBindList, nullptr});
    out.push_back(MemberEntry{"CDlgEquipCompose", &m.m_dlgEquipCompose, nullptr});
    out.push_back(MemberEntry{"CDlgEquipImprove", &m.m_dlgEquipImprove, nullptr});
    out.push_back(MemberEntry{"CDlgEquipLevelUp", &m.m_dlgEquipLevelUp, nullptr});
    out.push_back(MemberEntry{"CDlgEquipSmelt", &m.m_dlgEquipSmelt, nullptr});
    out.push_back(MemberEntry{"CDlgLuckAreaNotice", &m.m_dlgLuckAreaNotice, nullptr});
    out.push_back(MemberEntry{"CDlgGemInlay", &m.m_dlgGemInlay, nullptr});
    out.push_back(MemberEntry{"CDlgSoulStoneInlay", &m.m_dlgSoulStoneInlay, nullptr});
    out.push_back(MemberEntry{"CDlgIntroAcceptSkip", &m.m_dlgIntroAcceptSkip, nullptr});
    out.push_back(MemberEntry{"CDlgInvestDeposit", &m.m_dlgInvestDeposit, nullptr});
    out.push_back(MemberEntry{"CDlgItemAmount", &m.m_dlgItemAmount, nullptr});
    out.push_back(MemberEntry{"CDlgItemBagEx", &m.m_dlgItemBagEx, nullptr});
    out.push_back(MemberEntry{"CDlgItemBag", &m.m_dlgItemBag, nullptr});
    out.push_back(MemberEntry{"CDlgItemConfirm", &m.m_dlgItemConfirm, nullptr});
    out.push_back(MemberEntry{"CDlgItemMall", &m.m_dlgItemMall, nullptr});
    out.push_back(MemberEntry{"CDlgItemSplit", &m.m_dlgItemSplit, nullptr});
    out.push_back(MemberEntry{"CDlgLostItemDepot", &m.m_dlgLostItemDepot, nullptr});
    out.push_back(MemberEntry{"CDlgMagicStoneDeduct", &m.m_dlgMagicStoneDeduct, nullptr});
    out.push_back(MemberEntry{"CDlgSeizedClaim", &m.m_dlgSeizedClaim, nullptr});
    out.push_back(MemberEntry{"CDlgSeizedRedeem", &m.m_dlgSeizedRedeem, nullptr});
    out.push_back(MemberEntry{"CDlgSellItems", &m.m_dlgSellItems, nullptr});
    out.push_back(MemberEntry{"CDlgShopGuide", &m.m_dlgShopGuide, nullptr});
    out.push_back(MemberEntry{"CDlgShopOwnership", &m.m_dlgShopOwnership, nullptr});
    out.push_back(MemberEntry{"CDlgShopPurchase", &m.m_dlgShopPurchase, nullptr});
    out.push_back(MemberEntry{"CDlgSkipAnimation", &m.m_dlgSkipAnimation, nullptr});
    out.push_back(MemberEntry{"CDlgSpecialRepair", &m.m_dlgSpecialRepair, nullptr});
    out.push_back(MemberEntry{"CDlgStallInvest", &m.m_dlgStallInvest, nullptr});
    out.push_back(MemberEntry{"CDlgStallOccupy", &m.m_dlgStallOccupy, nullptr});
    // Last of the six arrays. From here on each line adds exactly one entry.
    for (auto& dlg : m.m_dlgStorageMenu) out.push_back(MemberEntry{"CDlgStorageMenu", &dlg, nullptr});
    out.push_back(MemberEntry{"CDlgTaskGiftNotice", &m.m_dlgTaskGiftNotice, nullptr});
    out.push_back(MemberEntry{"CDlgTipConfirmClose", &m.m_dlgTipConfirmClose, nullptr});
    out.push_back(MemberEntry{"CDlgTokenCard", &m.m_dlgTokenCard, nullptr});
    out.push_back(MemberEntry{"CDlgTradeMoney", &m.m_dlgTradeMoney, nullptr});
    out.push_back(MemberEntry{"CDlgTradeTip", &m.m_dlgTradeTip, nullptr});
    out.push_back(MemberEntry{"CDlgTrade", &m.m_dlgTrade, nullptr});
    out.push_back(MemberEntry{"CDlgUnbindingEquipList", &m.m_dlgUnbindingEquipList, nullptr});
    out.push_back(MemberEntry{"CDlgVipAward", &m.m_dlgVipAward, nullptr});
    out.push_back(MemberEntry{"CDlgVipBarPage", &m.m_dlgVipBarPage, nullptr});
    out.push_back(MemberEntry{"CDlgVipBar", &m.m_dlgVipBar, nullptr});
    out.push_back(MemberEntry{"CDlgVipLevel", &m.m_dlgVipLevel, nullptr});
    out.push_back(MemberEntry{"CDlgVipShop", &m.m_dlgVipShop, nullptr});
    out.push_back(MemberEntry{"CDlgVip", &m.m_dlgVip, nullptr});
    out.push_back(MemberEntry{"CDlgActiveSkillIntro", &m.m_dlgActiveSkillIntro, nullptr});
    out.push_back(MemberEntry{"CDlgActiveSkillLearned", &m.m_dlgActiveSkillLearned, nullptr});
    out.push_back(MemberEntry{"CDlgAutoRunMap", &m.m_dlgAutoRunMap, nullptr});
    out.push_back(MemberEntry{"CDlgBattlePowerGuide", &m.m_dlgBattlePowerGuide, nullptr});
    out.push_back(MemberEntry{"CDlgBeginnerReward", &m.m_dlgBeginnerReward, nullptr});
    out.push_back(MemberEntry{"CDlgBestionReviveIntro", &m.m_dlgBestionReviveIntro, nullptr});
    out.push_back(MemberEntry{"CDlgBuyBlessing", &m.m_dlgBuyBlessing, nullptr});
    out.push_back(MemberEntry{"CDlgCrystalBallToggle", &m.m_dlgCrystalBallToggle, nullptr});
    out.push_back(MemberEntry{"CDlgExplainPrompt", &m.m_dlgExplainPrompt, nullptr});
    out.push_back(MemberEntry{"CDlgFastestRecord", &m.m_dlgFastestRecord, nullptr});
    out.push_back(MemberEntry{"CDlgGoNowNotice", &m.m_dlgGoNowNotice, nullptr});
    out.push_back(MemberEntry{"CDlgGoNowPrompt", &m.m_dlgGoNowPrompt, nullptr});
    out.push_back(MemberEntry{"CDlgGodBlessIntro", &m.m_dlgGodBlessIntro, nullptr});
    out.push_back(MemberEntry{"CDlgGuidePage", &m.m_dlgGuidePage, nullptr});
    out.push_back(MemberEntry{"CDlgHelpTips", &m.m_dlgHelpTips, nullptr});
    out.push_back(MemberEntry{"CDlgHolyCrystalNotice", &m.m_dlgHolyCrystalNotice, nullptr});
    out.push_back(MemberEntry{"CDlgInstanceIcon", &m.m_dlgInstanceIcon, nullptr});
    out.push_back(MemberEntry{"CDlgInstanceRecord", &m.m_dlgInstanceRecord, nullptr});
    out.push_back(MemberEntry{"CDlgInstanceStatus", &m.m_dlgInstanceStatus, nullptr});
    out.push_back(MemberEntry{"CDlgIntroProNext", &m.m_dlgIntroProNext, nullptr});
    out.push_back(MemberEntry{"CDlgIntroProNote", &m.m_dlgIntroProNote, nullptr});
    out.push_back(MemberEntry{"CDlgIntroProPk", &m.m_dlgIntroProPk, nullptr});
    out.push_back(MemberEntry{"CDlgIntroProStudyTask", &m.m_dlgIntroProStudyTask, nullptr});
    out.push_back(MemberEntry{"CDlgIntroProStudy", &m.m_dlgIntroProStudy, nullptr});
    out.push_back(MemberEntry{"CDlgIntroProTask", &m.m_dlgIntroProTask, nullptr});
    out.push_back(MemberEntry{"CDlgIntroProTeam", &m.m_dlgIntroProTeam, nullptr});
    out.push_back(MemberEntry{"CDlgIntroProTutor", &m.m_dlgIntroProTutor, nullptr});
    out.push_back(MemberEntry{"CDlgLessonCongrats", &m.m_dlgLessonCongrats, nullptr});
    out.push_back(MemberEntry{"CDlgLessonDone", &m.m_dlgLessonDone, nullptr});
    out.push_back(MemberEntry{"CDlgLessonIntro", &m.m_dlgLessonIntro, nullptr});
    out.push_back(MemberEntry{"CDlgLessonTakeSkip", &m.m_dlgLessonTakeSkip, nullptr});
    out.push_back(MemberEntry{"CDlgLessonTaskPrompt", &m.m_dlgLessonTaskPrompt, nullptr});
    out.push_back(MemberEntry{"CDlgNextCloseNotice", &m.m_dlgNextCloseNotice, nullptr});
    out.push_back(MemberEntry{"CDlgNpcTalkConfirm", &m.m_dlgNpcTalkConfirm, nullptr});
    out.push_back(MemberEntry{"CDlgPathPanel", &m.m_dlgPathPanel, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerTaskDetail", &m.m_dlgPlayerTaskDetail, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerTaskList", &m.m_dlgPlayerTaskList, nullptr});
    out.push_back(MemberEntry{"CDlgPlayerTaskSet", &m.m_dlgPlayerTaskSet, nullptr});
    out.push_back(MemberEntry{"CDlgRideFlightLesson", &m.m_dlgRideFlightLesson, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritBasicLesson", &m.m_dlgSpiritBasicLesson, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritBeastIntro", &m.m_dlgSpiritBeastIntro, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritHatchLesson", &m.m_dlgSpiritHatchLesson, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritListLesson", &m.m_dlgSpiritListLesson, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritReviveTip", &m.m_dlgSpiritReviveTip, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritRideLesson", &m.m_dlgSpiritRideLesson, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritSkillIntro", &m.m_dlgSpiritSkillIntro, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritSkillTaskBtn", &m.m_dlgSpiritSkillTaskBtn, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritTipLesson", &m.m_dlgSpiritTipLesson, nullptr});
    out.push_back(MemberEntry{"CDlgSpiritTransformLesson", &m.m_dlgSpiritTransformLesson, nullptr});
    out.push_back(MemberEntry{"CDlgStartTaskPrompt", &m.m_dlgStartTaskPrompt, nullptr});
    out.push_back(MemberEntry{"CDlgTaskBoardIntro", &m.m_dlgTaskBoardIntro, nullptr});
    out.push_back(MemberEntry{"CDlgTaskBoard", &m.m_dlgTaskBoard, nullptr});
    out.push_back(MemberEntry{"CDlgTaskItemPick", &m.m_dlgTaskItemPick, nullptr});
    out.push_back(MemberEntry{"CDlgTaskJournal", &m.m_dlgTaskJournal, nullptr});
    out.push_back(MemberEntry{"CDlgTaskPublish", &m.m_dlgTaskPublish, nullptr});
    out.push_back(MemberEntry{"CDlgTaskStepGuide", &m.m_dlgTaskStepGuide, nullptr});
    out.push_back(MemberEntry{"CDlgTaskTraceSmall", &m.m_dlgTaskTraceSmall, nullptr});
    out.push_back(MemberEntry{"CDlgTaskTrace", &m.m_dlgTaskTrace, nullptr});
    out.push_back(MemberEntry{"CDlgTipConfirm", &m.m_dlgTipConfirm, nullptr});
    out.push_back(MemberEntry{"CDlgXpTaskPrompt", &m.m_dlgXpTaskPrompt, nullptr});
    out.push_back(MemberEntry{"CDlgAscendHostList", &m.m_dlgAscendHostList, nullptr});
    out.push_back(MemberEntry{"CDlgAscendInvite", &m.m_dlgAscendInvite, nullptr});
    out.push_back(MemberEntry{"CDlgAscendPrompt", &m.m_dlgAscendPrompt, nullptr});
    out.push_back(MemberEntry{"CDlgBestionBuyList", &m.m_dlgBestionBuyList, nullptr});
    out.push_back(MemberEntry{"CDlgCelebChallenge", &m.m_dlgCelebChallenge, nullptr});
    out.push_back(MemberEntry{"CDlgDiceBet", &m.m_dlgDiceBet, nullptr});
    out.push_back(MemberEntry{"CDlgDiceChips", &m.m_dlgDiceChips, nullptr});
    out.push_back(MemberEntry{"CDlgGetMagicStone", &m.m_dlgGetMagicStone, nullptr});
    out.push_back(MemberEntry{"CDlgInstanceInviteRecv", &m.m_dlgInstanceInviteRecv, nullptr});
    out.push_back(MemberEntry{"CDlgInstanceInviteSend", &m.m_dlgInstanceInviteSend, nullptr});
    out.push_back(MemberEntry{"CDlgInviteMinIcon", &m.m_dlgInviteMinIcon, nullptr});
    out.push_back(MemberEntry{"CDlgLeaveButton", &m.m_dlgLeaveButton, nullptr});
    out.push_back(MemberEntry{"CDlgMarketRepair", &m.m_dlgMarketRepair, nullptr});
    out.push_back(MemberEntry{"CDlgMercLevel", &m.m_dlgMercLevel, nullptr});
    out.push_back(MemberEntry{"CDlgMercTaskDetail", &m.m_dlgMercTaskDetail, nullptr});
    out.push_back(MemberEntry{"CDlgMercTaskList", &m.m_dlgMercTaskList, nullptr});
    out.push_back(MemberEntry{"CDlgMissionAssess", &m.m_dlgMissionAssess, nullptr});
    out.push_back(MemberEntry{"CDlgMissionCountdown", &m.m_dlgMissionCountdown, nullptr});
    out.push_back(MemberEntry{"CDlgMissionDepart", &m.m_dlgMissionDepart, nullptr});
    out.push_back(MemberEntry{"CDlgMissionList", &m.m_dlgMissionList, nullptr});
    out.push_back(MemberEntry{"CDlgMissionRecord", &m.m_dlgMissionRecord, nullptr});
    out.push_back(MemberEntry{"CDlgMissionSignUp", &m.m_dlgMissionSignUp, nullptr});
    out.push_back(MemberEntry{"CDlgNumenSelect", &m.m_dlgNumenSelect, nullptr});
    out.push_back(MemberEntry{"CDlgPagedInfo", &m.m_dlgPagedInfo, nullptr});
    // The seventh and last entry whose address is in the third field.
    out.push_back(MemberEntry{"CDlgQuiz", nullptr, &m.m_dlgQuiz});
    out.push_back(MemberEntry{"CDlgRecommendItems", &m.m_dlgRecommendItems, nullptr});
    out.push_back(MemberEntry{"CDlgRecommendPage", &m.m_dlgRecommendPage, nullptr});
    out.push_back(MemberEntry{"CDlgRemainTime", &m.m_dlgRemainTime, nullptr});
    out.push_back(MemberEntry{"CDlgReturnHome", &m.m_dlgReturnHome, nullptr});
    out.push_back(MemberEntry{"CDlgScreenshotUpload", &m.m_dlgScreenshotUpload, nullptr});
    out.push_back(MemberEntry{"CDlgSlotMachine", &m.m_dlgSlotMachine, nullptr});
    out.push_back(MemberEntry{"CDlgThreeLineNotice", &m.m_dlgThreeLineNotice, nullptr});
    out.push_back(MemberEntry{"CDlgTrainingMembers", &m.m_dlgTrainingMembers, nullptr});
    out.push_back(MemberEntry{"CDlgVipMission", &m.m_dlgVipMission, nullptr});
}

// Pages that the shell reaches directly.
CDlgBestionSkill& GetDlgBestionSkill() { return MainMembers().m_dlgBestionMain.m_dlgSkill; }
// The page is a member of the system menu, so its life is bound to that window and not directly to
// the main dialog's member object. RefreshButtonTips takes the same path to read the key texts.
CDlgSetupHotkey& GetDlgSetupHotkey() { return MainMembers().m_dlgSystemMenu.m_dlgSetupHotkey; }
// Reached through the role frame. The getter skips the frame only in the caller's code: whether
// the frame is visible isn't checked.
CDlgSkillTabs& GetDlgSkillTabs() { return MainMembers().m_dlgRoleFrame.m_dlgSkillTabs; }
