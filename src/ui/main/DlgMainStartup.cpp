// The main panel's start-up: when its window is made, the members are
// registered with the GUI manager in their fixed order (their pages wired,
// window holders registered and the bars of the game screen shown on the
// way), the five framework dialogs are registered with their creation
// deferred, and the bar gets its pictures and tips.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/WindowHolder.h"
#include "platform/core/Profile.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"

namespace {

// OnInitDialog posts this command once, with 0 as its data, after the base class has initialised
// and before any member is registered.
constexpr DWORD kCmdPanelStart = 910;
// The experience bar's hot rectangle reaches this far below the bar.
constexpr int kExpBarHotMargin = 10;

// The stems of the main-bar buttons' pictures, in the order of s_aMainButtonId.
const char* const kMainButtonStems[CDlgMain::MAIN_BUTTON_AMOUNT] = {
    "MainRole", "MainSkills", "MainKitbag", "MainPet",  "MainFriend", "MainSetup",
    "MainTrade", "MainTaskLog", "MainTeam", "MainSyn", "MainBook"};
// The endings of one button's five pictures: normal, cursor coming in, cursor
// going out, checked, unchecked.
const char* const kPictureEndings[5] = {"_Normal", "_MoveIn", "_MoveOut", "_Checked", "_UnChecked"};

// The main-bar tips, by button id.
struct MainBarTip {
    // The control id that SetMainBarTips hands to GetMainButton. The lookup goes by id, so the
    // order of the table entries is free and need not follow the picture stems.
    int nId;
    DWORD idText;
};
// Pairs a button id with a GameText id: the first entry gives button 1005 the text 310222. The
// text is fetched when the tips are set, not stored here.
const MainBarTip kMainBarTips[] = {{1005, 310222}, {1007, 10742}, {1009, 10744}, {1022, 10745},
                                   {1024, 10746},  {1008, 10747}, {1026, 10748}, {1010, 10749},
                                   {1011, 10750},  {1027, 61002}, {1012, 142015}};
// The same id closes the tip table above: this button gets its tip like the others and is then
// disabled by SetMainBarTips.
constexpr int kIdBookButton = 1012;
// These three tips belong to buttons that are panel members of their own, outside m_btnMain, so
// OnInitDialog sets them directly instead of through the table.
constexpr DWORD kTextViewEquipTip = 10734;
constexpr DWORD kTextPkModeTip = 190070;
constexpr DWORD kTextBattlePowerTip = 340195;

// "ini/GameSetup.ini" [FlashShow] StartUpFlashShowFlag: 0 and 1 show the
// start-up movie prompt, anything else leaves it hidden.
constexpr const char* kSetupFile = "ini/GameSetup.ini";

// Empties a dialog's page list and attaches its pages in order.
void AttachPages(CJxDialog& parent, std::initializer_list<CJxDialog*> pages, BOOL bModal = FALSE) {
    // Cleaning first makes the call a replacement: running it twice on one parent does not list
    // its pages twice. It also means that a page added with AddChildDlg before this call is
    // dropped, so extra pages must be added afterwards.
    parent.CleanChildDlg();
    // One bModal value goes to every page of the call. A parent whose pages need different values,
    // like the team info window, has to call AddChildDlg page by page. Pages are passed by address
    // and must live as long as the parent lists them; those attached in this file are mostly
    // members of the parent itself.
    for (CJxDialog* pPage : pages) parent.AddChildDlg(pPage, bModal);
}

// The main window's place of a deferred framework dialog: a rectangle, or
// centred on the screen with its template's size.
void RegisterDeferred(CMyDialog& dlg, int nId, const RECT* pPlace) {
    // Registration comes first because LoadTemplateRect below takes no id: by then the dialog has
    // to know which template is its own. g_pShellDlg is handed over as it stands, so it must be
    // set before the panel starts.
    dlg.RegisterDialog(nId, g_pShellDlg, 2);
    // Zeroed so that a load which writes nothing yields a size of 0 by 0 instead of whatever was
    // on the stack.
    RECT rc{0, 0, 0, 0};
    dlg.LoadTemplateRect(&rc);
    const int nWidth = rc.right - rc.left;
    const int nHeight = rc.bottom - rc.top;
    if (pPlace) {
        // SetLayoutRect takes left, top, width and height, not two corners, hence the
        // subtractions. A given place also replaces the template's size: with {0, 0, 1024, 100}
        // the dialog becomes 1024 by 100 whatever its template says.
        dlg.SetLayoutRect(pPlace->left, pPlace->top, pPlace->right - pPlace->left, pPlace->bottom - pPlace->top);
    } else {
        // Half of the space left over goes before the dialog. A 400 by 300 template on a 1024 by
        // 768 screen lands at (1024 - 400) / 2 = 312 and (768 - 300) / 2 = 234. A template larger
        // than the screen gives a negative origin. The screen size is read at this moment, so a
        // later change of it does not move the dialog by itself.
        dlg.SetLayoutRect((CMyBitmap::GetScreenWidth() - nWidth) / 2, (CMyBitmap::GetScreenHeight() - nHeight) / 2,
                          nWidth, nHeight);
    }
    // The dialog is set to shown but disabled, in that order. Code that wants input from it has to
    // enable it as well; showing it is not enough.
    dlg.ShowWindow(SW_SHOW);
    dlg.EnableWindow(FALSE);
}

}  // namespace

// Hands the panel's controls to AddCtrl in a fixed order: main buttons, grids and side controls,
// experience bars and bar picture, key labels, and last the tutor portrait, which is looked up by
// id and skipped if it is not found.
void CDlgMain::AddBarCtrls() {
    for (CKvHoverButton& btn : m_btnMain) AddCtrl(&btn);
    // The controls are of different classes, so the list holds pointers to their common base. A
    // new control of the bar belongs in this list if it should take the mouse, in the one below if
    // it should not.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_gridQuick, &m_gridQuick2, &m_btnContribution,
                                                          &m_btnViewEquip, &m_btnPkMode, &m_btnBattlePower,
                                                          &m_staTutorName, &m_staTutorPower, &m_staExpLabel,
                                                          &m_staExpValue})
        AddCtrl(pCtrl);
    // The experience bar and its picture leave the mouse to the panel itself.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_progressExp, &m_progressExp2, &m_imgBar})
        AddCtrl(pCtrl, FALSE);
    for (CKvStatic& label : m_staKeyLabel) AddCtrl(&label);
    // The tutor portrait only takes its click; the auction and remote booth
    // buttons of the template are not the panel's.
    if (CJxCtrl* pTutor = GetCtrl(1006)) AddCtrl(pTutor);
}

// Every window registered in this file with the GUI manager goes through here, so the order of the
// calls is the order in which the manager receives the windows. The manager is given the address
// of the window, which therefore has to outlive its registration. A few callers pass 1 for
// nTopMost, such as the chat bar and the team info; the rest take the default.
void CDlgMain::Register(CJxBaseWindow& wnd, int nTopMost) {
    // With no GUI manager the call does nothing and reports nothing, so start-up still runs to its
    // end.
    if (CDiZarMgr* pMgr = GetGuiMgr()) pMgr->AddWindow(&wnd, 0, nTopMost);
}

// Files a holder under the dialog's own id, carrying the panel's button handler for that dialog.
// Several dialogs may share one handler: the friend panel and the friend amity panel both carry
// OnBtnFriend. The dialog's id must already be valid, as it is read here.
void CDlgMain::RegisterToggleHolder(CKvDialog& dlg, void (CDlgMain::*pfnToggle)()) {
    CKvDialog::RegisterDialog(dlg.GetID(), new CWindowHolder(pfnToggle, this, nullptr, &dlg));
}

// The same registration without a handler, for dialogs that no button handler of the panel is tied
// to, such as the trade window and the mini map.
void CDlgMain::RegisterPlainHolder(CKvDialog& dlg) {
    CKvDialog::RegisterDialog(dlg.GetID(), new CWindowHolder(this, nullptr, &dlg));
}

// The order of the steps matters. Members are registered before the movie prompt is shown, because
// the prompt is one of them; the experience bar is measured once the bar's controls have been
// added; and m_bInitialised is raised before the last members are registered.
BOOL CDlgMain::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Leaves each cached hotkey text empty. The sizeof covers the whole cache only as long as the
    // member is an array; turned into a pointer, it would clear just a few bytes.
    std::memset(m_szHotkeyCache, 0, sizeof m_szHotkeyCache);
    PostCmd(kCmdPanelStart, 0);
    for (int i = 0; i < MAIN_BUTTON_AMOUNT; ++i) {
        // Room for one button's names, rebuilt on each pass. The longest, "MainTaskLog_UnChecked",
        // has 21 characters, well inside 64; a longer stem would be cut off by snprintf but still
        // terminated.
        char szNames[5][64];
        // Stem and ending are simply joined: i = 0 and k = 0 give "MainRole_Normal", k = 1 gives
        // "MainRole_MoveIn". The stems therefore have to stay in step with the order of the
        // buttons in m_btnMain.
        for (int k = 0; k < 5; ++k) std::snprintf(szNames[k], sizeof szNames[k], "%s%s", kMainButtonStems[i], kPictureEndings[k]);
        // The button draws the normal, cursor-in and checked pictures.
        m_btnMain[i].SetPictures(szNames[0], szNames[1], szNames[2], szNames[3]);
    }
    AddBarCtrls();
    // The experience bars show no text: the value has its own label.
    m_progressExp.m_bShowText = 0;
    m_progressExp2.m_bShowText = 0;
    // Has to precede ShowStartupMoviePrompt: m_dlgIntroMoviePrompt is registered inside this call
    // and shown by that one.
    RegisterFirstMembers();
    RegisterMfcMembers();
    ShowStartupMoviePrompt();
    // The experience bar's hot rectangle, relative to the panel.
    RECT rcPanel, rcBar;
    GetWindowRect(&rcPanel);
    m_progressExp.GetWindowRect(&rcBar);
    // Both rectangles are taken in the same coordinates, so subtracting the panel's corner makes
    // the result independent of where the panel stands. With the panel's corner at (0, 600) and a
    // bar from (200, 640) to (800, 650), the result is (200, 40, 800, 60), the last figure being
    // 650 - 600 + 10. Moving the panel keeps it valid; moving the bar within the panel calls for a
    // new computation.
    m_rcExpBar = RECT{rcBar.left - rcPanel.left, rcBar.top - rcPanel.top, rcBar.right - rcPanel.left,
                      rcBar.bottom - rcPanel.top + kExpBarHotMargin};
    SetMainBarTips();
    // Raised after the first members, the bar and its hot rectangle are ready, but before
    // RegisterLastMembers, so the refreshes made there already run with the flag set. Moving this
    // line changes what they see.
    m_bInitialised = TRUE;
    m_btnViewEquip.SetTipShow(GameText(kTextViewEquipTip));
    m_btnPkMode.SetTipShow(GameText(kTextPkModeTip));
    m_btnBattlePower.SetTipShow(GameText(kTextBattlePowerTip));
    // Stays behind the tips above: among other things it hides m_btnViewEquip, which by then has
    // its tip and can later be shown without further setting up.
    RegisterLastMembers();
    return TRUE;
}

void CDlgMain::SetMainBarTips() {
    // An id without a button is passed over, so an entry of the table may outlast its button
    // without harm.
    for (const MainBarTip& tip : kMainBarTips)
        if (CKvHoverButton* pBtn = GetMainButton(tip.nId)) pBtn->SetTipShow(GameText(tip.idText));
    // Disabled on every call, not just at start-up: calling this method again to refresh the tips
    // would also disable a book button that had been enabled in the meantime.
    if (CKvHoverButton* pBook = GetMainButton(kIdBookButton)) pBook->EnableWindow(FALSE);
}

void CDlgMain::ShowStartupMoviePrompt() {
    // The default of 0 stands in for a missing file, section or key, so an installation without
    // the setting shows the prompt. Hiding it takes an explicit other number, such as 2.
    const UINT nFlag = GetPrivateProfileIntA("FlashShow", "StartUpFlashShowFlag", 0, kSetupFile);
    // Nothing is hidden in the other case; the prompt just keeps the state it was registered with.
    if (nFlag == 0 || nFlag == 1) m_pMembers->m_dlgIntroMoviePrompt.ShowWindow(SW_SHOW);
}

// Registers the framework dialogs, which do not go through Register and the GUI manager. The first
// two share the band at the top, those passed nullptr are centred, and the tower bar is placed by
// hand, because RegisterDeferred cannot combine a fixed position with the template's size.
void CDlgMain::RegisterMfcMembers() {
    CDlgMainMembers& m = *m_pMembers;
    // Fixed at 1024 by 100 in the top left corner; unlike the centred dialogs it does not follow
    // the screen size.
    const RECT rcTopBand{0, 0, 1024, 100};
    RegisterDeferred(m.m_dlgQuiz, CDlgQuiz::IDD, &rcTopBand);
    RegisterDeferred(m.m_dlgPictureQuestion, CDlgPictureQuestion::IDD, &rcTopBand);
    RegisterDeferred(m.m_dlgCommandMenu, CDlgCommandMenu::IDD, nullptr);
    RegisterDeferred(m.m_dlgCorpsWarDonate, CDlgCorpsWarDonate::IDD, nullptr);
    RegisterDeferred(m.m_dlgTyroHelp, CDlgTyroHelp::IDD, nullptr);
    RegisterDeferred(m.m_dlgMonsterGuide, CDlgMonsterGuide::IDD, nullptr);
    // The tower bar keeps its template size at its resting place; a bar
    // already made joins the windows kept above the others.
    CDlgCorpsWarTowerBar& towerBar = m.m_dlgCorpsWarTowerBar;
    towerBar.RegisterDialog(CDlgCorpsWarTowerBar::IDD, g_pShellDlg, 2);
    // Without a window GetSafeHwnd gives null and FromHandle then gives null too, so the bar is
    // left out of the popup list until it has been made.
    if (CWnd::FromHandle(towerBar.GetSafeHwnd())) CMyDialog::AddPopupWindow(&towerBar);
    RECT rc{0, 0, 0, 0};
    towerBar.LoadTemplateRect(&rc);
    // Only the corner is fixed: a template of 300 by 80 would cover 215 to 515 across and 100 to
    // 180 down, starting right where the top band of the two question dialogs ends.
    towerBar.SetLayoutRect(215, 100, rc.right - rc.left, rc.bottom - rc.top);
    towerBar.ShowWindow(SW_SHOW);
    towerBar.EnableWindow(FALSE);
}

// Registers the bulk of the members. For a window that needs more, the steps follow its Register
// call: pages are attached, then a holder is registered, then it is shown. Keep new entries in
// that pattern and mind the position, since it decides the registration order.
void CDlgMain::RegisterFirstMembers() {
    // Used here without a check, as in the other registration methods, so the members object has
    // to exist before the panel's window is made.
    CDlgMainMembers& m = *m_pMembers;
    Register(m.m_dlgIntroAcceptSkip);
    Register(m.m_dlgTaskGiftNotice);
    Register(m.m_dlgExploreProgress);
    Register(m.m_dlgScreenshotUpload);
    Register(m.m_dlgContentConfirm);
    Register(m.m_dlgSmallPrompt);
    Register(m.m_dlgLeaveButton);
    Register(m.m_dlgStartTaskPrompt);
    Register(m.m_dlgTwoLinePrompt);
    Register(m.m_dlgHolyCrystalNotice);
    Register(m.m_dlgHolyCrystalTip);
    Register(m.m_dlgDatePicker);
    Register(m.m_dlgContinuePrompt);
    Register(m.m_dlgPortraitMessage);
    Register(m.m_dlgNpcTalkConfirm);
    Register(m.m_dlgIntoneProgress);
    Register(m.m_dlgContactTab);
    Register(m.m_dlgContactCard);
    Register(m.m_dlgEnemyTab);
    Register(m.m_dlgEnemyCard);
    Register(m.m_dlgStudentTab);
    Register(m.m_dlgStudentCard);
    Register(m.m_dlgGrandStudentCard);
    Register(m.m_dlgSectTab);
    Register(m.m_dlgSectCard);
    Register(m.m_dlgTutorCard);
    Register(m.m_dlgTutorBoardCard);
    Register(m.m_dlgFriendTab);
    Register(m.m_dlgFriendCard);
    Register(m.m_dlgPartnerTab);
    Register(m.m_dlgPartnerCard);
    Register(m.m_dlgLightEffect);
    Register(m.m_dlgAscendInvite);
    Register(m.m_dlgThreeLineNotice);
    Register(m.m_dlgRoleDetailChild);
    Register(m.m_dlgAscendHostList);
    Register(m.m_dlgPendingInviteTip);
    Register(m.m_dlgPendingInviteList);
    Register(m.m_dlgAscendPrompt);
    Register(m.m_dlgGoNowPrompt);
    Register(m.m_dlgGoNowNotice);
    Register(m.m_dlgOnlineRank);
    Register(m.m_dlgInvite, 1);
    // The pages are members of the invite window, so they live exactly as long as the parent that
    // lists them. Their order here is the order in which they are added.
    AttachPages(m.m_dlgInvite, {&m.m_dlgInvite.m_dlgListPartner, &m.m_dlgInvite.m_dlgListCustom, &m.m_dlgInvite.m_dlgCandidateList, &m.m_dlgInvite.m_dlgListTutor, &m.m_dlgInvite.m_dlgListFellow, &m.m_dlgInvite.m_dlgListFamily, &m.m_dlgInvite.m_dlgListContact, &m.m_dlgInvite.m_dlgSpouse});
    Register(m.m_dlgEmoteSelect);
    AttachPages(m.m_dlgEmoteSelect, {&m.m_dlgEmoteSelect.m_dlgPageBar, &m.m_dlgEmoteSelect.m_dlgActionPanel, &m.m_dlgEmoteSelect.m_dlgActionGrid});
    // Hidden explicitly, once its pages are attached, so the window does not depend on the state
    // it was created in.
    m.m_dlgEmoteSelect.ShowWindow(SW_HIDE);
    Register(m.m_dlgPageBar);
    Register(m.m_dlgAuctionBid);
    Register(m.m_dlgAuctionDepot);
    Register(m.m_dlgItemAmount);
    Register(m.m_dlgItemConfirm);
    Register(m.m_dlgSpecialRepair);
    Register(m.m_dlgMarketRepair);
    Register(m.m_dlgViewEquip);
    Register(m.m_dlgBestionData);
    AttachPages(m.m_dlgBestionData, {&m.m_dlgBestionData.m_dlgSkill, &m.m_dlgBestionData.m_dlgAttrib});
    // A second level: the card belongs to the attribute page, not to the window. AddChildDlg does
    // not clean first, so running this twice would add the card twice.
    m.m_dlgBestionData.m_dlgAttrib.AddChildDlg(&m.m_dlgBestionData.m_dlgAttrib.m_dlgAttribCard);
    Register(m.m_dlgBestionEvolve);
    Register(m.m_dlgBestionRevive);
    Register(m.m_dlgStoreCheckIn);
    Register(m.m_dlgTutorBoard);
    Register(m.m_dlgTutorBoardPublish);
    Register(m.m_dlgTutorBoardMine);
    Register(m.m_dlgTaskItemPick);
    Register(m.m_dlgFamilyNotice);
    Register(m.m_dlgPlayerTaskDetail);
    Register(m.m_dlgPlayerTaskSet);
    AttachPages(m.m_dlgPlayerTaskSet, {&m.m_dlgPlayerTaskSet.m_dlgEdit3, &m.m_dlgPlayerTaskSet.m_dlgEdit1, &m.m_dlgPlayerTaskSet.m_dlgEdit2});
    Register(m.m_dlgPlayerTaskList);
    Register(m.m_dlgHelpTips);
    Register(m.m_dlgAutoRunMap);
    Register(m.m_dlgChatLogToggle);
    Register(m.m_dlgPlayerCard);
    Register(m.m_dlgCorpsFamily);
    AttachPages(m.m_dlgCorpsFamily, {&m.m_dlgCorpsFamily.m_dlgFamilyInfo, &m.m_dlgCorpsFamily.m_dlgFamilyMemberList});
    RegisterToggleHolder(m.m_dlgCorpsFamily, &CDlgMain::OnBtnSyn);
    Register(m.m_dlgBestionMain);
    // The attribute panel stands beside the detail panel that owns it, outside
    // its rectangle: the window itself holds it, so that the mouse reaches it.
    AttachPages(m.m_dlgBestionMain, {&m.m_dlgBestionMain.m_dlgSkill, &m.m_dlgBestionMain.m_dlgBrood, &m.m_dlgBestionMain.m_dlgMenu, &m.m_dlgBestionMain.m_dlgMenu.m_dlgAttrib, &m.m_dlgBestionMain.m_dlgCompareTabs});
    // OnBtnPet also goes into the holders of the egg list and the egg detail further down, so a
    // change to that handler reaches all three dialogs.
    RegisterToggleHolder(m.m_dlgBestionMain, &CDlgMain::OnBtnPet);
    Register(m.m_dlgRoleFrame);
    AttachPages(m.m_dlgRoleFrame, {&m.m_dlgRoleFrame.m_dlgRoleEquip, &m.m_dlgRoleFrame.m_dlgRoleDetail, &m.m_dlgRoleFrame.m_dlgSkillTabs, &m.m_dlgRoleFrame.m_dlgKillStatistics});
    CDlgSkillTabs& skillTabs = m.m_dlgRoleFrame.m_dlgSkillTabs;
    // The role frame nests its pages: the frame holds the skill tabs, the tabs hold three trees,
    // and each tree holds a key bar. Every level needs its own call, since AttachPages fills one
    // parent's list and does not descend.
    AttachPages(skillTabs, {&skillTabs.m_dlgTreeNormal, &skillTabs.m_dlgTreeSpirit, &skillTabs.m_dlgTreeState});
    // Each tree has a key bar object of its own; the three are not one shared bar, so a change
    // made to one does not show in the others.
    AttachPages(skillTabs.m_dlgTreeNormal, {&skillTabs.m_dlgTreeNormal.m_dlgFKeyBar});
    AttachPages(skillTabs.m_dlgTreeSpirit, {&skillTabs.m_dlgTreeSpirit.m_dlgFKeyBar});
    AttachPages(skillTabs.m_dlgTreeState, {&skillTabs.m_dlgTreeState.m_dlgFKeyBar});
    // The frame reopens through the commands its restore posts (307 or 308).
    CKvDialog::RegisterDialog(m.m_dlgRoleFrame.GetID(), new CSelfOpeningHolder(this, &m.m_dlgRoleFrame));
    Register(m.m_dlgItemBag);
    RegisterToggleHolder(m.m_dlgItemBag, &CDlgMain::OnBtnKitbag);
    Register(m.m_dlgSeizedRedeem);
    Register(m.m_dlgSeizedClaim);
    Register(m.m_dlgDetainedRedeem);
    Register(m.m_dlgBestionDiscard);
    // The second element of this array is registered much later, among other windows. Joining the
    // two in a loop would change the registration order.
    Register(m.m_dlgStarBestionDiscard[0]);
    Register(m.m_dlgBestionRebuild);
    Register(m.m_dlgBestionCalcine);
    Register(m.m_dlgBestionRankQuery);
    Register(m.m_dlgBattlePowerDetail);
    Register(m.m_dlgBattlePowerOther);
    Register(m.m_dlgBestionTalentTable);
    Register(m.m_dlgChatAreaButtons);
    Register(m.m_dlgChatBar, 1);
    // The channel selector is a member of the chat bar but is registered as a window of its own,
    // not attached as a page, and without the topmost value its owner has.
    Register(m.m_dlgChatBar.m_dlgChannelSel);
    Register(m.m_dlgVipBarPage);
    m.m_dlgVipBarPage.ShowWindow(SW_SHOW);
    m.m_dlgChatBar.ShowWindow(SW_SHOW);
    m.m_dlgChatAreaButtons.ShowWindow(SW_SHOW);
    // Comes after the three bars of the chat area have been registered and shown; keep it last in
    // this group.
    m.m_dlgChatAreaButtons.Relayout();
    Register(m.m_dlgTaskJournal);
    RegisterToggleHolder(m.m_dlgTaskJournal, &CDlgMain::OnBtnTaskLog);
    Register(m.m_dlgPlayerInfo);
    Register(m.m_dlgFriendAmityPanel);
    RegisterToggleHolder(m.m_dlgFriendAmityPanel, &CDlgMain::OnBtnFriend);
    Register(m.m_dlgFriendPanel);
    // Emptied with nothing added: unlike the windows that go through AttachPages, the friend panel
    // begins with no pages in its list.
    m.m_dlgFriendPanel.CleanChildDlg();
    RegisterToggleHolder(m.m_dlgFriendPanel, &CDlgMain::OnBtnFriend);
    Register(m.m_dlgPlayerInfoAmity);
    Register(m.m_dlgStudentPanel);
    Register(m.m_dlgPlayerInfo744);
    Register(m.m_dlgTutorPanel);
    Register(m.m_dlgPlayerInfo745);
    Register(m.m_dlgPlayerInfo746);
    Register(m.m_dlgRelationListChild);
    Register(m.m_dlgPlayerInfo748);
    Register(m.m_dlgFriendShareRank);
    RegisterPlainHolder(m.m_dlgFriendShareRank);
    Register(m.m_dlgChatContacts);
    Register(m.m_dlgTrade);
    RegisterPlainHolder(m.m_dlgTrade);
    Register(m.m_dlgSystemMenu);
    AttachPages(m.m_dlgSystemMenu, {&m.m_dlgSystemMenu.m_dlgSetupGraph, &m.m_dlgSystemMenu.m_dlgSetupSound, &m.m_dlgSystemMenu.m_dlgSetupHotkey, &m.m_dlgSystemMenu.m_dlgSetupChat, &m.m_dlgSystemMenu.m_dlgSetupAttach});
    RegisterPlainHolder(m.m_dlgSystemMenu);
    // Index and mode agree for the three pigeon queues: 0, 1 and 2. This one gets its mode before
    // it is registered, the other two directly after their Register calls.
    m.m_dlgPigeonQueue[0].SetMode(0);
    Register(m.m_dlgSellItems);
    Register(m.m_dlgFameHall);
    Register(m.m_dlgCelebChallenge);
    Register(m.m_dlgTutorBlessing);
    Register(m.m_dlgPigeonQueue[0]);
    Register(m.m_dlgBestionSale);
    Register(m.m_dlgVipLevel);
    Register(m.m_dlgVip);
    Register(m.m_dlgBatchHatch);
    AttachPages(m.m_dlgBatchHatch, {&m.m_dlgBatchHatch.m_dlgNumPad, &m.m_dlgBatchHatch.m_dlgTypePopup});
    // The egg-type list reaches past the window: its click catcher stays above it.
    Register(m.m_dlgBatchHatch.m_dlgTypePopup, 1);
    Register(m.m_dlgBestionBuyList);
    Register(m.m_dlgBuyRequestEdit);
    Register(m.m_dlgBestionBuyKind);
    Register(m.m_dlgBestionBuyPlatform);
    Register(m.m_dlgBestionBuyPublish);
    AttachPages(m.m_dlgBestionBuyPublish, {&m.m_dlgBestionBuyPublish.m_dlgBlankPopup});
    Register(m.m_dlgBestionAffinityReshape);
    Register(m.m_dlgShopGuide);
    Register(m.m_dlgEquipSmelt);
    Register(m.m_dlgEquipCompose);
    Register(m.m_dlgEquipLevelUp);
    Register(m.m_dlgEquipImprove);
    Register(m.m_dlgBuyMaterial);
    Register(m.m_dlgSoulFormPreview);
    Register(m.m_dlgMissionRecord);
    Register(m.m_dlgChangeFace);
    Register(m.m_dlgChangeHair);
    Register(m.m_dlgSoulStoneInlay);
    Register(m.m_dlgGemInlay);
    Register(m.m_dlgShopOwnership);
    Register(m.m_dlgShopPurchase);
    Register(m.m_dlgBoothAdBar);
    Register(m.m_dlgTextInput);
    Register(m.m_dlgDiceBet);
    AttachPages(m.m_dlgDiceBet, {&m.m_dlgDiceBet.m_dlgBetMoney});
    Register(m.m_dlgDiceChips);
    Register(m.m_dlgCasinoList);
    Register(m.m_dlgEcoTimeBuy);
    Register(m.m_dlgBuyUpgradeOffer);
    Register(m.m_dlgFastestRecord);
    Register(m.m_dlgMissionAssess);
    Register(m.m_dlgInstanceStatus);
    Register(m.m_dlgInstanceIcon);
    Register(m.m_dlgPlainNotice);
    Register(m.m_dlgGroup);
    RegisterToggleHolder(m.m_dlgGroup, &CDlgMain::OnBtnTeam);
    Register(m.m_dlgTeamInfo, 1);
    m.m_dlgTeamInfo.CleanChildDlg();
    // Added by hand because the loot bar is passed TRUE for bModal and the member menu is not,
    // while AttachPages gives one value to all its pages. The cleaning call above does the part
    // AttachPages would have done.
    m.m_dlgTeamInfo.AddChildDlg(&m.m_dlgTeamInfo.m_dlgLootBar, TRUE);
    m.m_dlgTeamInfo.AddChildDlg(&m.m_dlgTeamInfo.m_dlgMemberMenu);
    Register(m.m_dlgXpBar);
    Register(m.m_dlgTeamInvite);
    Register(m.m_dlgBuyRequestInfo[0]);
    Register(m.m_dlgBestionSellConfirm);
    Register(m.m_dlgTotemRegister);
    Register(m.m_dlgBuyRequestInfo[1]);
    Register(m.m_dlgMercTaskList);
    Register(m.m_dlgMercTaskDetail);
    Register(m.m_dlgChatShowFilter);
    Register(m.m_dlgBestionFusion);
    Register(m.m_dlgBestionFusionSuccess);
    Register(m.m_dlgBestionStarRaise);
    Register(m.m_dlgBestionStarQuery);
    Register(m.m_dlgAwardClaim);
    Register(m.m_dlgBestionQuality);
    Register(m.m_dlgExpBallUse);
    Register(m.m_dlgExpCrystal);
    Register(m.m_dlgLuckComposeConfirm);
    Register(m.m_dlgTalentCooldown);
    Register(m.m_dlgBestionObjectTip);
    Register(m.m_dlgNobleDonate);
    Register(m.m_dlgTopPositions);
    Register(m.m_dlgBuyFaceHair);
    Register(m.m_dlgNobleDonateList);
    Register(m.m_dlgInvestDeposit);
    Register(m.m_dlgDepotPayChoice);
    Register(m.m_dlgStallInvest);
    Register(m.m_dlgMagicStoneDeduct);
    Register(m.m_dlgStallOccupy);
    Register(m.m_dlgStarBestionDiscard[1]);
    Register(m.m_dlgBestionAlbum);
    Register(m.m_dlgDepot);
    Register(m.m_dlgBillboardList);
    Register(m.m_dlgBillboardPublish);
    Register(m.m_dlgPigeonQueue[1]);
    m.m_dlgPigeonQueue[1].SetMode(1);
    Register(m.m_dlgPigeonQueue[2]);
    m.m_dlgPigeonQueue[2].SetMode(2);
    Register(m.m_dlgBestionBook);
    Register(m.m_dlgPathPanel, 1);
    Register(m.m_dlgBoothTargetList);
    Register(m.m_dlgItemMall);
    Register(m.m_dlgChangeCoat);
    Register(m.m_dlgBestionMarketMenu);
    Register(m.m_dlgBestionView);
    Register(m.m_dlgBestionTransform);
    Register(m.m_dlgBestionStarRank);
    Register(m.m_dlgBestionSelect);
    Register(m.m_dlgOccupyChallenge);
    Register(m.m_dlgOccupyGiftNotice);
    Register(m.m_dlgInstanceRecord);
    Register(m.m_dlgReturnHome);
    Register(m.m_dlgCorpsAppoint);
    Register(m.m_dlgAssistants);
    Register(m.m_dlgPostHolderList);
    Register(m.m_dlgMemberDismissList);
    Register(m.m_dlgMapFamilies);
    Register(m.m_dlgMapOccupy);
    Register(m.m_dlgMapOccupyInfo);
    Register(m.m_dlgCorpsMemberInfo);
    Register(m.m_dlgCorpsContribution);
    Register(m.m_dlgStarProgressReward);
    RegisterPlainHolder(m.m_dlgStarProgressReward);
    Register(m.m_dlgVipShop);
    Register(m.m_dlgSacrificeRequest);
    Register(m.m_dlgAccountSecurityTip);
    Register(m.m_dlgOptions);
    Register(m.m_dlgNewsList);
    Register(m.m_dlgBoothSalesRecord);
    Register(m.m_dlgCorpsMoneyInput);
    Register(m.m_dlgPointsOverview);
    Register(m.m_dlgTotemSecretBook);
    Register(m.m_dlgCorpsAlliance);
    Register(m.m_dlgTotemBattlePower);
    Register(m.m_dlgCorpsTotemRank);
    Register(m.m_dlgCorpsPost);
    Register(m.m_dlgCorpsRankList);
    Register(m.m_dlgRoseRank);
    Register(m.m_dlgSynAnnouncement);
    Register(m.m_dlgBestionDeathChoice);
    Register(m.m_dlgCreateCastle);
    Register(m.m_dlgCastleOverview);
    Register(m.m_dlgModelTurnConfirm);
    Register(m.m_dlgCastleEnter);
    Register(m.m_dlgCastleBuildingList);
    Register(m.m_dlgCastleUpgrade);
    Register(m.m_dlgRecommendItems);
    Register(m.m_dlgTimedGauge);
    Register(m.m_dlgCorpsWarStatus);
    AttachPages(m.m_dlgCorpsWarStatus, {&m.m_dlgCorpsWarStatus.m_dlgPersonalRank, &m.m_dlgCorpsWarStatus.m_dlgRankList});
    Register(m.m_dlgTutorExp[0]);
    // The two tutor experience windows are separate objects, each with its own pair of drop-down
    // lists, so both need this call.
    AttachPages(m.m_dlgTutorExp[0], {&m.m_dlgTutorExp[0].m_dlgDropDownList1, &m.m_dlgTutorExp[0].m_dlgDropDownList2});
    Register(m.m_dlgTutorExp[1]);
    AttachPages(m.m_dlgTutorExp[1], {&m.m_dlgTutorExp[1].m_dlgDropDownList1, &m.m_dlgTutorExp[1].m_dlgDropDownList2});
    Register(m.m_dlgRebirthCountClaim);
    Register(m.m_dlgRelationTeleport);
    Register(m.m_dlgNamePageList);
    Register(m.m_dlgReturnCountdown);
    Register(m.m_dlgStatueGreet);
    Register(m.m_dlgGuideEffectTip);
    Register(m.m_dlgTipConfirm);
    Register(m.m_dlgBestionSkillBook);
    Register(m.m_dlgCounsellor);
    Register(m.m_dlgCandidate);
    Register(m.m_dlgSubmitForm);
    Register(m.m_dlgLostItemDepot);
    Register(m.m_dlgReturnForm);
    // Adds to whatever the list already holds, since nothing is cleaned here; the chat report
    // window below gets its drop list the same way.
    m.m_dlgReturnForm.AddChildDlg(&m.m_dlgReturnForm.m_dlgDropDownList);
    Register(m.m_dlgComplaintPrompt);
    Register(m.m_dlgBattlePowerGuide);
    Register(m.m_dlgBestionRankPreview);
    Register(m.m_dlgCorpsAppointChild);
    Register(m.m_dlgBestionEggExchange);
    Register(m.m_dlgCardList);
    Register(m.m_dlgVipAward);
    Register(m.m_dlgCardPopup);
    Register(m.m_dlgEquipBindList);
    Register(m.m_dlgTipConfirmClose);
    Register(m.m_dlgCorpsTotemPost);
    Register(m.m_dlgTotemHall);
    Register(m.m_dlgCastleScene);
    Register(m.m_dlgTowerFund);
    Register(m.m_dlgSynJobInfo);
    Register(m.m_dlgRecommendPage);
    Register(m.m_dlgMiniMap);
    RegisterPlainHolder(m.m_dlgMiniMap);
    Register(m.m_dlgCastlePlacement);
    RegisterPlainHolder(m.m_dlgCastlePlacement);
    Register(m.m_dlgRoleHead);
    RegisterPlainHolder(m.m_dlgRoleHead);
    // Both windows are shown once they are registered with the manager and have their holders.
    m.m_dlgMiniMap.ShowWindow(SW_SHOW);
    m.m_dlgRoleHead.ShowWindow(SW_SHOW);
    m.m_dlgGroup.SetGroupContain();
    // The reset of the bestion bar runs before that bar is registered two lines down, whereas the
    // group window and the bestion window treated beside it were registered long before.
    m.m_dlgBestionBar.ResetCallOuts();
    m.m_dlgBestionMain.ResetSelection();
    Register(m.m_dlgBestionBar);
    RegisterPlainHolder(m.m_dlgBestionBar);
    Register(m.m_dlgTargetHead);
    AttachPages(m.m_dlgTargetHead, {&m.m_dlgTargetHead.m_dlgMenu});
    Register(m.m_dlgGetMagicStone);
    Register(m.m_dlgAnnounceHistory);
    Register(m.m_dlgPagedInfo);
    Register(m.m_dlgTeamBenefit);
    Register(m.m_dlgTeamSearch);
    Register(m.m_dlgTeamInviteList);
    Register(m.m_dlgSmallClose);
    Register(m.m_dlgPlaceText);
    Register(m.m_dlgChatInsert);
    Register(m.m_dlgTimedBlank);
    Register(m.m_dlgPkMode);
    Register(m.m_dlgTrainingMembers);
    Register(m.m_dlgSkillBar);
    Register(m.m_dlgSlotMachine);
    AttachPages(m.m_dlgSlotMachine, {&m.m_dlgSlotMachine.m_dlgPrizeTable});
    Register(m.m_dlgChatReport);
    m.m_dlgChatReport.AddChildDlg(&m.m_dlgChatReport.m_dlgReportDropList);
    Register(m.m_dlgTeamTroop);
    Register(m.m_dlgThreeLinePrompt);
    Register(m.m_dlgAlchemyRefine);
    // ShowStartupMoviePrompt relies on this line having run; it decides afterwards whether the
    // prompt is shown.
    Register(m.m_dlgIntroMoviePrompt);
    Register(m.m_dlgVipMission);
    Register(m.m_dlgMissionList);
    Register(m.m_dlgMissionSignUp);
    AttachPages(m.m_dlgMissionSignUp, {&m.m_dlgMissionSignUp.m_dlgBrief, &m.m_dlgMissionSignUp.m_dlgBackground, &m.m_dlgMissionSignUp.m_dlgRecordList, &m.m_dlgMissionSignUp.m_dlgStrategy});
    Register(m.m_dlgMissionDepart);
    AttachPages(m.m_dlgMissionDepart, {&m.m_dlgMissionDepart.m_dlgSeat});
    Register(m.m_dlgSyndicate);
    // Four of these pages share their names with windows registered directly above, such as
    // m_dlgCorpsPost, but they are separate objects inside the syndicate window. Changing one does
    // not touch its namesake.
    AttachPages(m.m_dlgSyndicate, {&m.m_dlgSyndicate.m_dlgSynInfo, &m.m_dlgSyndicate.m_dlgCorpsRankList, &m.m_dlgSyndicate.m_dlgCorpsPost, &m.m_dlgSyndicate.m_dlgCorpsMemberInfo, &m.m_dlgSyndicate.m_dlgCorpsAlliance, &m.m_dlgSyndicate.m_dlgSynNoticeContent});
    CDlgCorpsMemberInfo& memberInfo = m.m_dlgSyndicate.m_dlgCorpsMemberInfo;
    // The drop-down list and the player card are attached to the member page of the syndicate
    // window; the separately registered m_dlgCorpsMemberInfo is given no pages in this method.
    memberInfo.AddChildDlg(&memberInfo.m_dlgDropDownList);
    memberInfo.AddChildDlg(&memberInfo.m_dlgPlayerCard);
    Register(m.m_dlgBuyBlessing);
    Register(m.m_dlgMissionCountdown);
    Register(m.m_dlgTitle);
    Register(m.m_dlgOnlineShowSetup);
    Register(m.m_dlgGreetingInput);
    Register(m.m_dlgShowSetup);
    Register(m.m_dlgShowPreview);
    Register(m.m_dlgAltCharChoice);
    Register(m.m_dlgAltCharManager);
    Register(m.m_dlgDeletedRoles);
    Register(m.m_dlgTaskTraceSmall);
    Register(m.m_dlgMultiClientBar);
    Register(m.m_dlgBestionDepot[0]);
    Register(m.m_dlgBestionDepot[1]);
    Register(m.m_dlgItemBagEx);
    Register(m.m_dlgNumenSelect);
    AttachPages(m.m_dlgNumenSelect, {&m.m_dlgNumenSelect.m_dlgGoToAreaConfirm});
    Register(m.m_dlgBestionEggList);
    // Four rows here, 0 to 3, while the egg detail below has five, 0 to 4. The two lists look
    // alike but cannot be exchanged.
    AttachPages(m.m_dlgBestionEggList, {&m.m_dlgBestionEggList.m_dlgSkill, &m.m_dlgBestionEggList.m_dlgDetail, &m.m_dlgBestionEggList.m_dlgBrief, &m.m_dlgBestionEggList.m_dlgRow[0], &m.m_dlgBestionEggList.m_dlgRow[1], &m.m_dlgBestionEggList.m_dlgRow[2], &m.m_dlgBestionEggList.m_dlgRow[3]});
    RegisterToggleHolder(m.m_dlgBestionEggList, &CDlgMain::OnBtnPet);
    Register(m.m_dlgStorageMenu[0]);
    Register(m.m_dlgStorageMenu[1]);
    Register(m.m_dlgBestionEggDetail);
    AttachPages(m.m_dlgBestionEggDetail, {&m.m_dlgBestionEggDetail.m_dlgSkill, &m.m_dlgBestionEggDetail.m_dlgDetail, &m.m_dlgBestionEggDetail.m_dlgBrief, &m.m_dlgBestionEggDetail.m_dlgRow[0], &m.m_dlgBestionEggDetail.m_dlgRow[1], &m.m_dlgBestionEggDetail.m_dlgRow[2], &m.m_dlgBestionEggDetail.m_dlgRow[3], &m.m_dlgBestionEggDetail.m_dlgRow[4]});
    RegisterToggleHolder(m.m_dlgBestionEggDetail, &CDlgMain::OnBtnPet);
    Register(m.m_dlgDepotMoney);
    Register(m.m_dlgTradeMoney);
    Register(m.m_dlgChatReportList);
    Register(m.m_dlgIntroProTeam);
    Register(m.m_dlgNextCloseNotice);
    Register(m.m_dlgIntroProStudy);
    Register(m.m_dlgIntroProPk);
    Register(m.m_dlgBestionReviveIntro);
    Register(m.m_dlgGodBlessIntro);
    Register(m.m_dlgTaskNextStep);
    Register(m.m_dlgXpTaskPrompt);
    Register(m.m_dlgExplainPrompt);
    Register(m.m_dlgIntroProTutor);
    Register(m.m_dlgIntroProTask);
    Register(m.m_dlgLessonTaskPrompt);
    Register(m.m_dlgSpiritTransformLesson);
    Register(m.m_dlgSpiritBasicLesson);
    Register(m.m_dlgSpiritListLesson);
    Register(m.m_dlgSpiritHatchLesson);
    Register(m.m_dlgBestionRebornMain);
    AttachPages(m.m_dlgBestionRebornMain, {&m.m_dlgBestionRebornMain.m_dlgDeputySlot, &m.m_dlgBestionRebornMain.m_dlgMainSlot, &m.m_dlgBestionRebornMain.m_dlgPay, &m.m_dlgBestionRebornMain.m_dlgEchelon, &m.m_dlgBestionRebornMain.m_dlgList, &m.m_dlgBestionRebornMain.m_dlgSettle});
    Register(m.m_dlgBestionFeed);
    Register(m.m_dlgPillRefine);
    Register(m.m_dlgFriendList);
    Register(m.m_dlgAddFriendChoice);
    Register(m.m_dlgFriendInfoCard);
    Register(m.m_dlgChatPartnerRecommend);
    AttachPages(m.m_dlgChatPartnerRecommend, {&m.m_dlgChatPartnerRecommend.m_card});
    Register(m.m_dlgCrystalBallToggle);
    Register(m.m_dlgServiceHelp);
    Register(m.m_dlgLinkMessage);
    Register(m.m_dlgGuideEvolvePrompt);
    Register(m.m_dlgProbationPartnerList);
    AttachPages(m.m_dlgProbationPartnerList, {&m.m_dlgProbationPartnerList.m_dlgPlayerInfo});
    Register(m.m_dlgBindableEquipList);
    Register(m.m_dlgUnbindingEquipList);
    Register(m.m_dlgLuckAreaControl);
    Register(m.m_dlgNameDelList);
    Register(m.m_dlgIntroProNext);
    Register(m.m_dlgIntroProStudyTask);
    Register(m.m_dlgLuckAreaNotice);
    Register(m.m_dlgLuckAreaInfo);
    Register(m.m_dlgLuckAreaList);
    Register(m.m_dlgLessonTakeSkip);
    Register(m.m_dlgSpiritRideLesson);
    Register(m.m_dlgRideFlightLesson);
}

// Runs as the last step of OnInitDialog, with the tips set and m_bInitialised already TRUE.
// Besides registering the remaining members it puts the bar's own controls into their starting
// state.
void CDlgMain::RegisterLastMembers() {
    CDlgMainMembers& m = *m_pMembers;
    Register(m.m_dlgAwardTip);
    Register(m.m_dlgItemSplit);
    Register(m.m_dlgSkipAnimation);
    m_btnViewEquip.ShowWindow(SW_HIDE);
    // The experience text shows only once asked for; the tutor corner only
    // with a tutor online.
    m_staExpValue.ShowWindow(SW_HIDE);
    // Comes after the tips and the flag, as does the refresh of the PK mode button, so neither
    // runs on a half-prepared bar.
    RefreshTutorTexts();
    UpdatePkModeButton();
    Register(m.m_dlgVipBar);
    // The one member of this method that is shown at once; m_dlgVipBarPage, a different window,
    // was shown earlier with the chat bar. The windows below are just registered, with no pages,
    // holders or change of visibility.
    m.m_dlgVipBar.ShowWindow(SW_SHOW);
    Register(m.m_dlgActiveSkillIntro);
    Register(m.m_dlgActiveSkillLearned);
    Register(m.m_dlgSpiritSkillIntro);
    Register(m.m_dlgLessonCongrats);
    Register(m.m_dlgSpiritSkillTaskBtn);
    Register(m.m_dlgTaskBoard);
    Register(m.m_dlgTaskBoardIntro);
    Register(m.m_dlgTimedNotice);
    Register(m.m_dlgInstanceInviteSend);
    Register(m.m_dlgInstanceInviteRecv);
    Register(m.m_dlgInviteMinIcon);
    Register(m.m_dlgRemainTime);
    Register(m.m_dlgTaskTrace);
    Register(m.m_dlgAgreePrompt);
    Register(m.m_dlgMercLevel);
    Register(m.m_dlgPinnedInfo);
    Register(m.m_dlgTaskPublish);
    Register(m.m_dlgTradeTip);
    Register(m.m_dlgContinueAbortConfirm);
    Register(m.m_dlgAbort);
    Register(m.m_dlgNoticeView);
    Register(m.m_dlgFlightHeight);
    Register(m.m_dlgBestionConvert);
    Register(m.m_dlgAttribChange);
    Register(m.m_dlgCounterDisplay);
    Register(m.m_dlgTokenCard);
    Register(m.m_dlgDamageNotice);
    Register(m.m_dlgSandbagNotice);
    Register(m.m_dlgTaskStepGuide);
    Register(m.m_dlgGuidePage);
    Register(m.m_dlgIntroProNote);
    Register(m.m_dlgSkillLearnDone);
    Register(m.m_dlgSpiritTipLesson);
    Register(m.m_dlgSpiritReviveTip);
    Register(m.m_dlgBeginnerReward);
    Register(m.m_dlgSpiritBeastIntro);
    Register(m.m_dlgLessonDone);
    Register(m.m_dlgLessonIntro);
}
