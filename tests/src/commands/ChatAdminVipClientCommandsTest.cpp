// Commands of the second dispatcher for refused requests, the chat
// administration button, leave messages, the alternate clients' VIP mode and
// the bestion feeding, posted to the sample client as the game posts them.
#include <gtest/gtest.h>

#include <string>

#include "gui/KvButton.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "hero/ItemUseConfirm.h"
#include "hero/KeyedDataMgr.h"
#include "items/Distil.h"
#include "messages/MsgStringAction.h"
#include "platform/partners/PartnerCalls.h"
#include "role/GameUI.h"
#include "shell/MProcessManager.h"
#include "shell/MyCopyDataMsg.h"
#include "social/LeaveMsgManager.h"
#include "social/RelationRequestHelper.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionFeed.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/relations/DlgGroup.h"
#include "ui/system/DlgAltCharManager.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgVipBar.h"
#include "ui/trade/DlgAlchemyRefine.h"
#include "ui/trade/TradeDialogs.h"

namespace {

// Posts commands to the sample client and checks their outcome in message boxes, sent packets,
// recorded partner calls and the state of managers and windows. The fixture's kit supplies the
// client and the texts, and one test player id serves as the other character wherever one is
// needed. Most tests post and then run frames, but a few read the result before a frame, because
// the frame's own refresh would overwrite it. The VIP flag, the character list, the process list
// and the interface mode outlive a test, so the destructor resets them in a fixed order.
constexpr OBJID kVipTestRole = 1000500;

testkit::GalleryKitSetup ChatAdminVipTexts() {
    testkit::GalleryKitSetup setup;
    // 170053 joins a refusal and a name, giving "refused your friendship: Osric". 230027 starts
    // with a blank because it is appended to the message itself.
    setup.strTexts =
        "170053\t%s: %s\n170059\trefused your friendship\n170062\trefused your partnership\n"
        "230027\t (left a message)\n240223\tThat character's client ended.\n240278\tNothing was confirmed.\n";
    return setup;
}

class ChatAdminVipClientCommandsTest : public ::testing::Test {
protected:
    ChatAdminVipClientCommandsTest() : kit(ChatAdminVipTexts()) {}
    ~ChatAdminVipClientCommandsTest() override {
        testkit::CloseBox();
        // The VIP mode is switched off before SyncVipState, so that the process manager takes over
        // the off state; only then is the manager reset.
        GetKeyedDataMgr()->SetVipActive(FALSE);
        GetKeyedDataMgr()->ClearRoles();
        CMProcessManager::Instance()->SyncVipState();
        CMProcessManager::Instance()->Reset();
        if (IGameUI* pUI = GetGameUI()) {
            pUI->SetMode(0);
            pUI->SetModeByte1(0);
        }
    }
    // Issues the command and runs two frames. Where a test must look before the first frame it
    // calls kit.Command alone.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    // Gives an empty string when no box is open, which lets the case tables write "no box
    // expected" as "".
    std::string ShownBox() { return testkit::BoxShown() ? testkit::BoxMessage() : ""; }
    testkit::GalleryKit kit;
};

TEST_F(ChatAdminVipClientCommandsTest, ARefusalIsToldOnlyForThePlayerWhoRefusedThatKindToday) {
    kit.AddPlayer(kVipTestRole, "Osric");
    CNoBotherCache& cache = GetRelationRequestHelper()->OwnedCache();
    const struct {
        DWORD dwCmd;
        OBJID idRole;
        int nRefusedKind;  // 0: none
        const char* pszBox;
    } kCases[] = {
        {3035, kVipTestRole, 6, "refused your friendship: Osric"},
        {3035, kVipTestRole, 7, ""},  // a partnership refusal says nothing of friends
        {4146, kVipTestRole, 7, "refused your partnership: Osric"},
        {4146, kVipTestRole, 0, ""},
        {3035, kVipTestRole + 1, 6, ""},  // not in view
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dwCmd << " kind " << c.nRefusedKind);
        // Kind 6 is what command 3035 looks for and kind 7 what 4146 looks for. The entry is
        // recorded just for this round, and kind 0 records none.
        if (c.nRefusedKind) cache.AddToListB(c.idRole, c.nRefusedKind);
        Post(c.dwCmd, c.idRole);
        EXPECT_EQ(ShownBox(), c.pszBox);
        testkit::CloseBox();
        // A refusal left in the cache would reach later cases: the kind 7 entry of the third case
        // would make the fourth, which expects no box, show one.
        if (c.nRefusedKind) cache.RemoveFromListB(c.idRole, c.nRefusedKind);
    }
}

TEST_F(ChatAdminVipClientCommandsTest, TheActionLightChoiceGoesOutWithItsValueAndZero) {
    // Called only to take away the packets sent so far, since exactly one is expected after the
    // command.
    kit.Sent();
    Post(3044, 12);
    const std::vector<std::string> sent = kit.Sent(CMsgStringAction::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    // The word at offset 8 holds the action, 415; the posted 12 and a zero travel as text in the
    // same packet.
    EXPECT_EQ(testkit::Word(sent[0], 8), 415);
    EXPECT_NE(sent[0].find("12 0"), std::string::npos);
}

TEST_F(ChatAdminVipClientCommandsTest, TheChatAdminButtonFollowsTheHerosRightsAndEndsAWaitingReport) {
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(pUI, nullptr);
    CMyButton* pButton = kit.Shell().Dlg().GetCtrlButton(3244);
    ASSERT_NE(pButton, nullptr);
    CDlgChatReport& report = GetDlgChatReport();
    // Rights other than 0 enable the button, and the managing byte then picks its picture. Without
    // rights the button is disabled and keeps the picture it had. Independently of the rights, a
    // pending report closes the report window, while a window with nothing pending stays open.
    const struct {
        DWORD dwRights;
        BYTE ucManaging;
        BOOL bPending;
        bool bEnabled;
        const char* pszPicture;  // null: unchanged
        bool bReportShown;
    } kCases[] = {
        {1, 1, TRUE, true, "ChatAdmin-Manage", false},
        {1, 0, FALSE, true, "ChatUnAdmin-Manage", true},
        {4, 0, TRUE, true, "ChatUnAdmin-Manage", false},
        {0, 0, TRUE, false, nullptr, false},
        {0, 0, FALSE, false, nullptr, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "rights " << c.dwRights << " managing " << int(c.ucManaging));
        pUI->SetMode(c.dwRights);
        pUI->SetModeByte1(c.ucManaging);
        // Shown again in every round, because a case with a pending report closes it.
        report.ShowWindow(SW_SHOW);
        report.m_bReportPending = c.bPending;
        // A marker name that no case expects as a picture, so an untouched button can be told from
        // one given a picture.
        pButton->SetAniName("before");
        Post(3212);
        EXPECT_EQ(pButton->IsWindowEnabled() != FALSE, c.bEnabled);
        EXPECT_STREQ(pButton->GetAniName(), c.pszPicture ? c.pszPicture : "before");
        EXPECT_FALSE(report.m_bReportPending);
        EXPECT_EQ(report.IsWindowVisible() != FALSE, c.bReportShown);
    }
    report.ShowWindow(SW_HIDE);
}

TEST_F(ChatAdminVipClientCommandsTest, TheKeptLeaveMessageGoesToThePartnerWindowsWithItsTail) {
    // Clears the recorded partner calls, so that the count below covers this command alone.
    platform::partners::ResetForTest();
    GetLeaveMsgManager()->SetPendingPair("Osric", "see you at the gate");
    Post(3701);
    int nLines = 0;
    for (const std::string& call : platform::partners::PartnerCalls()) {
        // Other partner calls may be recorded as well; only added chat lines are counted, and
        // there must be exactly one.
        if (call.rfind("Chater AddChatLine ", 0) != 0) continue;
        ++nLines;
        EXPECT_EQ(call, "Chater AddChatLine Osric|see you at the gate (left a message) 2");
    }
    EXPECT_EQ(nLines, 1);
}

TEST_F(ChatAdminVipClientCommandsTest, TheVipModeTakesThisClientOutOfTheListAndOffClearsTheCharacters) {
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    CMProcessManager* pManager = CMProcessManager::Instance();
    pManager->AddSelf();
    // The handle is an invented number used only to tell this entry from the client's own; the
    // test needs no real window behind it.
    MP_CLIENT_ENTRY other{reinterpret_cast<HWND>(static_cast<uintptr_t>(0x5151)), 0, kVipTestRole, "Osric"};
    pManager->AddOrTouch(other);
    // Two entries are required here: with one listed, switching the VIP mode on would leave it in
    // place, as the second 3737 shows.
    ASSERT_EQ(pManager->GetAccountCount(), 2);
    KEYED_ROLE_INFO role;
    role.idRole = kVipTestRole;
    role.dwState = 1;
    pKeyed->AddRole(role);

    // Turned off first, so that the allowed state read right after the command must come from it.
    GetDlgVipBar().SetMultiButtonVisible(FALSE);
    kit.Command(3737);
    EXPECT_TRUE(GetDlgVipBar().IsMultiButtonAllowed());
    kit.RunFrames(2);
    EXPECT_TRUE(pKeyed->IsVipActive());
    EXPECT_EQ(pManager->FindById(testkit::GalleryKit::HERO_ID), nullptr);
    EXPECT_NE(pManager->FindById(kVipTestRole), nullptr);
    EXPECT_TRUE(pManager->GetVipTold());
    // The last client listed stays.
    Post(3737);
    EXPECT_NE(pManager->FindById(kVipTestRole), nullptr);

    // Entering a map with the VIP mode on makes the hero the lead character.
    pKeyed->SetLeadRoleId(0);
    Post(3728);
    EXPECT_EQ(pKeyed->GetLeadRoleId(), testkit::GalleryKit::HERO_ID);
    EXPECT_FALSE(GetDlgGroup().IsWindowVisible()) << "the team column waits for the player";

    GetDlgAltCharManager().ShowWindow(SW_SHOW);
    // Read before a frame: the frame's control refresh sets the bar again.
    kit.Command(3729);
    EXPECT_FALSE(GetDlgVipBar().IsMultiButtonAllowed());
    kit.RunFrames(2);
    EXPECT_FALSE(pKeyed->IsVipActive());
    EXPECT_FALSE(GetDlgAltCharManager().IsWindowVisible());
    EXPECT_EQ(pKeyed->GetRoleAmount(), 0);
    // Off again keeps what the account has.
    pKeyed->AddRole(role);
    Post(3729);
    EXPECT_EQ(pKeyed->GetRoleAmount(), 1);
    pKeyed->SetLeadRoleId(0);
    Post(3728);
    EXPECT_EQ(pKeyed->GetLeadRoleId(), 0u) << "no VIP mode, no lead change";
}

TEST_F(ChatAdminVipClientCommandsTest, AFreedCharacterIsIdleAgainAndTheRecordTargetIsKept) {
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    KEYED_ROLE_INFO role;
    role.idRole = kVipTestRole;
    // Starts at 1 so that the change to 0 is visible; the character stays in the list and only its
    // state is reset.
    role.dwState = 1;
    pKeyed->AddRole(role);
    Post(3736, kVipTestRole);
    ASSERT_NE(pKeyed->FindRole(kVipTestRole), nullptr);
    EXPECT_EQ(pKeyed->FindRole(kVipTestRole)->dwState, 0u);
    EXPECT_EQ(ShownBox(), "That character's client ended.");

    CMProcessManager* pManager = CMProcessManager::Instance();
    // Before any command the peer is the client's own main window. 3733 carries the new window
    // handle as its data value.
    EXPECT_EQ(pManager->GetPeer(), pManager->GetMainWnd());
    Post(3733, 0x4242);
    EXPECT_EQ(pManager->GetPeer(), reinterpret_cast<HWND>(static_cast<uintptr_t>(0x4242)));
}

TEST_F(ChatAdminVipClientCommandsTest, TheItemConfirmationKeepsEachPickedItemOnceUntilItIsAnswered) {
    CItemUseConfirm& confirm = GetItemUseConfirm();
    confirm.Reset();
    // Posting 5, 7, 5, 0 leaves 5 and 7: the repeated id is dropped, 0 is not taken as an item,
    // and the order of picking is kept.
    for (DWORD id : {5u, 7u, 5u, 0u}) Post(3745, id);
    EXPECT_EQ(confirm.GetItems(), (std::vector<DWORD>{5, 7}));
    const struct {
        DWORD dwData;
        const char* pszBox;
    } kAnswers[] = {{1, ""}, {0, "Nothing was confirmed."}};
    for (const auto& a : kAnswers) {
        SCOPED_TRACE(a.dwData);
        // Picks an item anew in each round, because the answer of the round before has emptied the
        // list.
        confirm.Select(9);
        Post(3746, a.dwData);
        EXPECT_TRUE(confirm.GetItems().empty());
        EXPECT_TRUE(GetDlgBestionRebornMain().IsResultArrived());
        EXPECT_EQ(ShownBox(), a.pszBox);
        testkit::CloseBox();
    }
}

TEST_F(ChatAdminVipClientCommandsTest, FeedingOpensTheFeedWindowAndTheEffectGoesWhereThePlayerSeesIt) {
    // Has to exist before the command is posted, or event 1305 would find no task to advance.
    const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(1305);
    Post(3744, 4321);
    EXPECT_TRUE(GetDlgBestionMain().IsWindowVisible());
    EXPECT_TRUE(GetDlgBestionFeed().IsWindowVisible());
    EXPECT_EQ(GetDlgBestionFeed().GetPill(), 4321u);
    // The feeding window stands where the layout puts it: on the creature
    // window, clear of the mini-map.
    RECT rcMain, rcFeed, rcMap;
    GetDlgBestionMain().GetWindowRect(&rcMain);
    GetDlgBestionFeed().GetWindowRect(&rcFeed);
    GetDlgMiniMap().GetWindowRect(&rcMap);
    EXPECT_GE(rcFeed.left, rcMain.left);
    EXPECT_LE(rcFeed.right, rcMain.right);
    // Either condition is enough: the feeding window ends left of the map, or it begins at or
    // below the map's lower edge.
    EXPECT_TRUE(rcFeed.right <= rcMap.left || rcFeed.top >= rcMap.bottom) << "the feeding window covers the mini-map";
    EXPECT_EQ(task.Advanced(), 1) << "event 1305 reached the running task";
    GetBeginnerTaskManager().Reset();

    // With the creature window open the effect plays there. Once it is hidden, the same command
    // plays an effect on main button 1009 and changes the mode from 0 to 1.
    Post(3747);
    EXPECT_TRUE(GetDlgBestionMain().TestFgEffect("bsteat_add"));
    GetDlgBestionFeed().ShowWindow(SW_HIDE);
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    GetDistil()->SetMode(0);
    Post(3747);
    EXPECT_EQ(GetDistil()->GetMode(), 1);
    CKvHoverButton* pButton = GetDlgMain().GetMainButton(1009);
    ASSERT_NE(pButton, nullptr);
    EXPECT_TRUE(pButton->TestFgEffect("bsteat_btn"));
    GetDistil()->SetMode(0);
}

TEST_F(ChatAdminVipClientCommandsTest, SmallWindowCommandsOpenAndCloseTheirWindows) {
    // Both the training flag and the continue window are set up front, since 3743 has to end the
    // one and close the other.
    g_objHero.SetOfflineTraining(TRUE);
    GetDlgContinueGame().ShowWindow(SW_SHOW);
    Post(3743);
    EXPECT_FALSE(g_objHero.IsOfflineTraining());
    EXPECT_FALSE(GetDlgContinueGame().IsWindowVisible());

    Post(3711);
    EXPECT_TRUE(GetDlgAlchemyRefine().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 242);
    GetDlgAlchemyRefine().ShowWindow(SW_HIDE);
}

}  // namespace
