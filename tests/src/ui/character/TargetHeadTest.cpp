// The selected role's head portrait as the game shows it: its background by
// the bars and level it shows, the bar numbers under the cursor, hiding once
// the target is gone or off the screen, the player menu on a right click and
// the menu's choices with the checks that stop them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "network/NetMsg.h"
#include "network/Network.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/GamePlayerSet.h"
#include "role/HolySpirit.h"
#include "shell/DlgMultiClientBar.h"
#include "shell/MProcessManager.h"
#include "social/FriendInfo.h"
#include "social/RelationRequestHelper.h"
#include "social/SyndicateManager.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgHeads.h"
#include "ui/main/StatusIconBar.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/HolySpiritMgr.h"
#include "views/TargetInfo.h"

namespace {

using Posted = std::vector<std::pair<DWORD, DWORD>>;

// Drives the target head through a headless-style kit: a role is placed near the hero, command
// 4301 selects it, and a frame lets the head react. Menu choices are then fed straight to the
// menu, and the outcome is read from three places: commands posted to the main window, packets
// sent, and the newest chat line. Those logs are consumed as they are read, so a test empties them
// before the step it measures. Hero, managers and dialogs are globals that outlive a test, so
// whatever a test changes in them must be put back.
class TargetHeadTest : public ::testing::Test {
protected:
    TargetHeadTest() { kit.RunFrames(1); }
    // Undoes changes to global state that would otherwise reach the next test in the same process.
    // The body runs before the members are destroyed, so the kit's shell is still there for the
    // last line. State not listed here, such as relation records or the confirm cache, has to be
    // cleared by the test that sets it.
    ~TargetHeadTest() override {
        g_objHero.m_nAccountLock = 0;
        g_objHero.ClearFamilyMembers();
        g_objHero.SetFamilyInfo(0, 0);
        g_objHero.m_bAccountRestricted = FALSE;
        g_objHero.ClearTeam();
        g_objHero.ClearFriendLists();
        g_objHero.GetSynMgr()->SetSynId(0);
        g_objHero.GetSynMgr()->SetRank(0);
        g_objHero.ClearStatus(StatusMask(65));
        GetBeginnerTaskManager().Reset();
        GetPairActionManager()->Reset();
        CMProcessManager::Instance()->RemoveById(kOther);
        g_objHolySpiritMgr.RemoveSpirit(kOther);
        kit.Shell().Dlg().m_nShiftGuard = 0;
    }
    // The usual target. The request filter and the teardown are tied to this id, so a test that
    // registers a client or spirit under another id must remove it itself.
    static constexpr OBJID kOther = 1000123;
    CDlgTargetHead& Head() { return GetDlgTargetHead(); }
    // The selector's choice reaches the head as command 4301 does.
    void Select(OBJID id) {
        // The command is only posted here; the frame lets it take effect. The commands gathered on
        // the way are then thrown away, so a later check sees just what the test's next step
        // posts.
        PostCmd(4301, id);
        kit.RunFrames(1);
        Commands();
    }
    // The commands posted to the main window since the last call, with their data.
    Posted Commands() { return m_newCommands(); }
    // Looking consumes the log: a call takes all new commands, whether or not one matches. Two
    // calls in a row therefore cannot both find commands of the same batch; to test several, take
    // one copy with Commands() and search that.
    bool GotPosted(DWORD dwCmd, DWORD dwData) {
        for (const auto& c : Commands())
            if (c.first == dwCmd && c.second == dwData) return true;
        return false;
    }
    // A menu choice as the menu reports it.
    void Choose(int nType) {
        // Calls the menu's handler directly, so the menu need not be open and no mouse input is
        // involved. No frame is requested here, only message pumping; a test that needs a redraw
        // must run one.
        Head().m_dlgMenu.OnItem(nType);
        kit.Shell().PumpAsApplication();
    }
    // Puts a role at cell (22, 20) with life and mana full, so the bars start at their maxima.
    // Stamina is not set here; tests that need it write the energy fields or send an attribute
    // message. The id decides what kind of role the head shows, while the name is the same for
    // all.
    CPlayer* AddPlayer(OBJID id, int nLevel, DWORD dwMaxLife, DWORD dwMaxMana) {
        CPlayer* p = kit.AddPlayer(id, "Other", 22, 20);
        p->SetLevel(nLevel);
        p->SetMaxLife(dwMaxLife);
        p->SetLife(dwMaxLife);
        p->SetMaxMana(dwMaxMana);
        p->SetMana(dwMaxMana);
        return p;
    }

    // The packets of one type sent since the last look.
    std::vector<std::string> SentOf(uint16_t usType) { return kit.Sent(usType); }
    // A request's action word and the id after it (team, syndicate and family messages).
    static std::pair<uint16_t, uint32_t> ActionAndId(const std::string& packet) {
        // The action is read as 16 bits and the id as 32. The second seek is needed because the id
        // does not follow the action directly.
        testkit::PacketReader r(packet);
        r.Seek(4);
        const uint16_t usAction = r.U16();
        r.Seek(8);
        return {usAction, r.U32()};
    }
    // The requests naming the target (action, id): the joining and inviting ones.
    std::vector<std::pair<uint16_t, uint32_t>> Requests(uint16_t usType) {
        // Keeps the sending order and drops packets that name some other id, so unrelated traffic
        // of the same type does not disturb a count. It compares with kOther alone: a request that
        // names an owner's id instead would be filtered out.
        std::vector<std::pair<uint16_t, uint32_t>> out;
        for (const std::string& packet : SentOf(usType))
            if (ActionAndId(packet).second == kOther) out.push_back(ActionAndId(packet));
        return out;
    }
    bool SaidLast(DWORD idText) {
        // Compares just the newest line, so a message followed by another line counts as not said.
        // The empty check comes first because back() on an empty list is undefined.
        const testkit::ChatLineView lines = testkit::ChatLines();
        return !lines.empty() && lines.back().strText == GameText(idText);
    }
    bool SaidLastText(const std::string& strText) {
        const testkit::ChatLineView lines = testkit::ChatLines();
        return !lines.empty() && lines.back().strText == strText;
    }
    // The hero leads a team of itself and one other member.
    void LeadTeam() {
        // The hero is added first, under its own id. With this team in place the team choice sends
        // action 4 instead of the teamless action 1.
        CTeamMemberInfo leader{g_objHero.GetID(), 100, 100};
        CTeamMemberInfo member{2000001, 100, 100};
        g_objHero.AddTeamMember(leader);
        g_objHero.AddTeamMember(member);
    }

    // Must stay declared before the command log: members are built in declaration order, and the
    // log is constructed from the kit.
    testkit::GalleryKit kit;
    testkit::NewCommands m_newCommands{kit};
};

TEST_F(TargetHeadTest, TheBackgroundSectionCountsTheBarsAndALevel) {
    // The section is not simply the number of bars: a role without bars or level expects 3, the
    // same as a player with three bars and a level. The ids differ from row to row so that roles
    // added by earlier rows are not reused.
    const struct {
        const char* pszCase;
        OBJID id;
        int nLevel;
        DWORD dwMaxLife, dwMaxMana;
        int nMaxStamina;
        int nSection;
        bool bMonsterHead, bStamina;
    } kCases[] = {
        {"a player with life, mana and a level", 1000123, 30, 500, 200, 0, 2, false, false},
        {"a player with all three bars and a level", 1000124, 30, 500, 200, 150, 3, false, true},
        {"a monster with life only and no level", 400123, 0, 900, 0, 0, 4, true, false},
        {"a monster reporting stamina shows none", 400124, 0, 900, 0, 80, 4, true, false},
        {"a role with no bars and no level", 900123, 0, 0, 0, 0, 3, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        CPlayer* pRole = AddPlayer(c.id, c.nLevel, c.dwMaxLife, c.dwMaxMana);
        pRole->m_nEnergyLimit = c.nMaxStamina;
        // The current value is set 20 above the limit to test the cap: with a limit of 150 the
        // role holds 170 and the bar must show 150. For the monster with 80 the bar must stay
        // hidden although 100 is held.
        pRole->m_nEnergy = c.nMaxStamina + 20;
        // The head is filled directly, without a selection or a frame, so the return value and the
        // parts' visibility come from this one call.
        EXPECT_EQ(Head().SetupHead(*pRole), c.nSection);
        EXPECT_EQ(Head().m_imgMonster.IsWindowVisible() != FALSE, c.bMonsterHead);
        EXPECT_EQ(Head().m_imgPerson.IsWindowVisible() != FALSE, !c.bMonsterHead);
        EXPECT_EQ(Head().m_imgLevelBk.IsWindowVisible() != FALSE, c.nLevel > 0);
        EXPECT_EQ(Head().m_prgMana.IsWindowVisible() != FALSE, c.dwMaxMana > 0);
        EXPECT_EQ(Head().m_prgStamina.IsWindowVisible() != FALSE, c.bStamina);
        if (c.bStamina) {
            EXPECT_EQ(Head().m_prgStamina.m_nValue, c.nMaxStamina) << "stamina above its maximum shows full";
        }
    }
}

TEST_F(TargetHeadTest, TheWatchedRolesLifeAnswerRefillsTheShownHeadAtOnce) {
    AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    ASSERT_TRUE(Head().IsWindowVisible());
    ASSERT_EQ(Head().m_prgLife.m_nValue, 500);
    // The server's answer to the head's life query (string action 472),
    // handled as the network step hands it over, before any frame draws.
    GetTargetInfo().SetRoleId(kOther);
    // The first four numbers of the string are life, maximum life, mana and maximum mana. The role
    // started at 500 of 500 and 200 of 200, so 120, 800, 30 and 90 each differ from what the head
    // showed before.
    const std::string packet =
        testkit::PacketWriter(1015).U32(kOther).U16(STRACT_LIFE_QUERY).Strings({"120 800 30 90 0 0 0"}).Build();
    CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
    ASSERT_NE(pMsg, nullptr);
    // No frame runs between this call and the checks, so the new values can only have come from
    // handling the message itself.
    ProcessMsgGuarded(pMsg);
    EXPECT_EQ(Head().m_prgLife.m_nValue, 120);
    EXPECT_EQ(Head().m_prgLife.GetMax(), 800);
    EXPECT_EQ(Head().m_prgMana.m_nValue, 30);
    EXPECT_EQ(Head().m_prgMana.GetMax(), 90);
    // An answer about another role leaves the head as it is.
    GetTargetInfo().Refresh(kOther + 1);
    EXPECT_EQ(Head().m_prgLife.m_nValue, 120);
    // The target info is global and the fixture's teardown does not touch it, so the watched id is
    // released here.
    GetTargetInfo().SetRoleId(0);
}

// Checks the path from message to bar. After the id comes a count, then that many pairs of kind
// and value: the first message has count 2 with 9 = 60 and 37 = 120. The second has count 1 with 9
// = 45, and the maximum must stay 120.
TEST_F(TargetHeadTest, APlayersStaminaComesWithItsAttributes) {
    AddPlayer(kOther, 30, 500, 200);
    // The server's attribute update of the player (message 1017): stamina
    // 60 (kind 9) of a maximum of 120 (kind 37).
    kit.Receive(testkit::PacketWriter(1017).U32(kOther).U32(2).U32(9).U32(60).U32(37).U32(120).Build());
    Select(kOther);
    ASSERT_TRUE(Head().IsWindowVisible());
    EXPECT_TRUE(Head().m_prgStamina.IsWindowVisible());
    EXPECT_EQ(Head().m_prgStamina.m_nValue, 60);
    EXPECT_EQ(Head().m_prgStamina.GetMax(), 120);
    // A later update of the stamina alone moves the bar.
    kit.Receive(testkit::PacketWriter(1017).U32(kOther).U32(1).U32(9).U32(45).Build());
    kit.RunFrames(1);
    EXPECT_EQ(Head().m_prgStamina.m_nValue, 45);
    EXPECT_EQ(Head().m_prgStamina.GetMax(), 120);
}

TEST_F(TargetHeadTest, ABestionHeadShowsItsHeadPictureKey) {
    CPlayer* pBestion = AddPlayer(2000000123, 10, 300, 0);
    // Set before the head is filled, since no frame follows that could pick up a later change. The
    // picture control must then carry the role's id as its first datum and this key as its second.
    pBestion->SetQueryValue3(7702);
    Head().SetupHead(*pBestion);
    ASSERT_TRUE(Head().m_imgBestion.IsWindowVisible());
    EXPECT_EQ(Head().m_imgBestion.GetIconData(), 2000000123u);
    EXPECT_EQ(Head().m_imgBestion.GetIconData2(), 7702u) << "the head picture key, not the look";
}

TEST_F(TargetHeadTest, ATargetShowsUntilItIsGoneOrOffTheScreen) {
    AddPlayer(1000123, 30, 500, 200);
    Select(1000123);
    ASSERT_TRUE(Head().IsWindowVisible());
    EXPECT_EQ(Head().GetTargetId(), 1000123u);
    EXPECT_EQ(Head().m_staName.GetWindowTextString(), "Other");
    EXPECT_EQ(Head().GetLevel(), 30);
    // Far away on the map: off the screen.
    CPlayer* pRole = GetPlayerSet().GetPlayer(1000123, TRUE);
    // The qualified call runs CRole's version of the method whatever CPlayer declares. From (22,
    // 20) the role jumps to (200, 200) while it still exists, so the head must hide because of the
    // distance and not because the role is missing.
    pRole->CRole::SetCellPos(200, 200);
    // The capture has to surround the frame that hides the head. The logged text tells which check
    // hid it; visibility alone could not separate the distance check from the condition check.
    testing::internal::CaptureStderr();
    kit.RunFrames(1);
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Head().IsWindowVisible());
    EXPECT_NE(strErr.find("[HeadAttack] CheckDistance Fail!"), std::string::npos) << strErr;
    // Id 0 hides the head too.
    pRole->CRole::SetCellPos(22, 20);
    // Moving the role back is followed by a new selection, so that the next step starts from a
    // visible head and the hiding by id 0 can be seen.
    Select(1000123);
    EXPECT_TRUE(Head().IsWindowVisible());
    Select(0);
    EXPECT_FALSE(Head().IsWindowVisible());
}

TEST_F(TargetHeadTest, TheBarUnderTheCursorShowsItsNumbersAlone) {
    CPlayer* pRole = AddPlayer(1000123, 30, 500, 200);
    pRole->m_nEnergyLimit = 150;
    // Held above the limit on purpose: 170 of 150 must read as "SP:150/150", so the text is capped
    // like the bar.
    pRole->m_nEnergy = 170;
    Select(1000123);
    const struct {
        CKvProgress& bar;
        CKvStatic& text;
        const char* pszText;
    } kCases[] = {
        {Head().m_prgMana, Head().m_staManaText, "MP:200/200"},
        {Head().m_prgStamina, Head().m_staStaminaText, "SP:150/150"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszText);
        RECT rc{};
        c.bar.GetWindowRect(&rc);
        // The middle of the bar is computed in the main window's coordinates and then converted,
        // because SetCursorPos expects screen coordinates.
        POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ::ClientToScreen(kit.Shell().Dlg().GetSafeHwnd(), &pt);
        SetCursorPos(pt.x, pt.y);
        kit.RunFrames(1);
        // Compares addresses, so exactly one of the three texts may show: the one belonging to the
        // bar under the cursor. The life text is in the list to prove that it stays hidden in both
        // cases.
        for (CKvStatic* pText : {&Head().m_staLifeText, &Head().m_staManaText, &Head().m_staStaminaText})
            EXPECT_EQ(pText->IsWindowVisible() != FALSE, pText == &c.text);
        EXPECT_EQ(c.text.GetWindowTextString(), c.pszText);
    }
}

TEST_F(TargetHeadTest, AConcealedTargetHidesTheHeadUnlessTheHeroIsConcealedToo) {
    CPlayer* pRole = AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    ASSERT_TRUE(Head().IsWindowVisible());
    // Both statuses are set before a frame runs. Otherwise the head would meet a concealed target
    // with an unconcealed hero and hide before the first expectation.
    pRole->AddStatus(StatusMask(4));
    g_objHero.AddStatus(StatusMask(23));
    kit.RunFrames(1);
    EXPECT_TRUE(Head().IsWindowVisible()) << "a concealed hero sees concealed roles";
    g_objHero.ClearStatus(StatusMask(23));
    testing::internal::CaptureStderr();
    kit.RunFrames(1);
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Head().IsWindowVisible());
    EXPECT_NE(strErr.find("[HeadAttack] CheckCondition Fail!"), std::string::npos) << strErr;
    EXPECT_EQ(g_objHero.GetTargetSelector().GetTargetId(), 0u) << "the selection goes with the head";
}

TEST_F(TargetHeadTest, TheHeadSitsUnderTheMultiClientBarAndTheIconBarFollowsIt) {
    AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    RECT rcHome{};
    Head().GetWindowRect(&rcHome);
    CAttackStatusIconBar* pIcons = GetAttackStatusIconBar();
    ASSERT_NE(pIcons, nullptr);
    int xIcons = 0, yIcons = 0;
    // The icon bar's place is kept as a baseline. Later checks compare how far head and icons
    // moved, so they hold whatever the window size or the starting corner.
    ASSERT_TRUE(pIcons->GetPos(&xIcons, &yIcons)) << "the icon bar stands beside the head";

    // A second client of the user brings the switch bar up.
    CMProcessManager::Instance()->OnClientNotice(2021, reinterpret_cast<HWND>(1), 11, "a");
    // The window handles 1 and 2 are made up and serve just to tell the two clients apart. Notice
    // 2021 brings a client in, and 2022 further down takes it out again.
    CMProcessManager::Instance()->OnClientNotice(2021, reinterpret_cast<HWND>(2), 12, "b");
    kit.RunFrames(2);
    ASSERT_TRUE(GetDlgMultiClientBar().IsWindowVisible());
    RECT rcBar{}, rcDocked{};
    GetDlgMultiClientBar().GetWindowRect(&rcBar);
    Head().GetWindowRect(&rcDocked);
    EXPECT_EQ(rcDocked.left, rcBar.left);
    EXPECT_EQ(rcDocked.top, rcBar.bottom + 10);
    EXPECT_EQ(rcDocked.right - rcDocked.left, rcHome.right - rcHome.left);
    int xMoved = 0, yMoved = 0;
    ASSERT_TRUE(pIcons->GetPos(&xMoved, &yMoved));
    // Both differences must agree on each axis: if the head moved 30 to the right and 40 down, the
    // icons must have moved by the same 30 and 40.
    EXPECT_EQ(xMoved - xIcons, rcDocked.left - rcHome.left);
    EXPECT_EQ(yMoved - yIcons, rcDocked.top - rcHome.top);

    // The bar goes: the head and its icons go home.
    CMProcessManager::Instance()->OnClientNotice(2022, reinterpret_cast<HWND>(2), 12, "b");
    // Removing both clients is also the cleanup: the teardown removes the entry of kOther, not
    // those of 11 and 12.
    CMProcessManager::Instance()->OnClientNotice(2022, reinterpret_cast<HWND>(1), 11, "a");
    kit.RunFrames(2);
    ASSERT_FALSE(GetDlgMultiClientBar().IsWindowVisible());
    RECT rcBack{};
    Head().GetWindowRect(&rcBack);
    EXPECT_EQ(rcBack.left, rcHome.left);
    EXPECT_EQ(rcBack.top, rcHome.top);
    ASSERT_TRUE(pIcons->GetPos(&xMoved, &yMoved));
    EXPECT_EQ(xMoved, xIcons);
    EXPECT_EQ(yMoved, yIcons);
}

TEST_F(TargetHeadTest, InTheTargetingTutorialALostTargetGivesWayToTheNearestMonster) {
    // A fresh selector: the distance of an earlier test's Tab step would pass over nearer monsters.
    g_objHero.GetTargetSelector() = CTargetSelector();
    // The monster is placed before the player is selected and removed, so a replacement is at hand
    // when the target is lost.
    CPlayer* pMonster = AddPlayer(400777, 3, 100, 0);
    AddPlayer(kOther, 30, 500, 200);
    ASSERT_TRUE(testkit::StartWaitingTask(20175, {}));
    Select(kOther);
    ASSERT_TRUE(Head().IsWindowVisible());
    // Removes the role itself, not the selection. With the tutorial task waiting, the head must
    // stay visible and switch to the monster's id within the two frames.
    GetPlayerSet().DelPlayer(kOther, TRUE, TRUE);
    kit.RunFrames(2);
    EXPECT_TRUE(Head().IsWindowVisible());
    EXPECT_EQ(Head().GetTargetId(), pMonster->GetRoleId());

    // Outside the tutorial the head goes with its target.
    GetBeginnerTaskManager().Reset();
    // Happens after the task has been reset, so this loss takes the ordinary way and the head must
    // hide instead of looking for another monster.
    GetPlayerSet().DelPlayer(400777, TRUE, TRUE);
    kit.RunFrames(2);
    EXPECT_FALSE(Head().IsWindowVisible());
}

TEST_F(TargetHeadTest, ARightClickOpensThePlayerMenuForPlayersOnly) {
    AddPlayer(400123, 5, 900, 0);
    Select(400123);
    kit.RightClickCtrl(Head(), CDlgTargetHead::IDC_NAME);
    EXPECT_FALSE(Head().IsMenuOpen());
    AddPlayer(1000123, 30, 500, 200);
    Select(1000123);
    kit.RightClickCtrl(Head(), CDlgTargetHead::IDC_NAME);
    EXPECT_TRUE(Head().IsMenuOpen());
    EXPECT_TRUE(Head().m_dlgMenu.IsWindowVisible());
    // The click works as a toggle: a second one on the same name closes the menu again.
    kit.RightClickCtrl(Head(), CDlgTargetHead::IDC_NAME);
    EXPECT_FALSE(Head().IsMenuOpen());
}

TEST_F(TargetHeadTest, MenuChoicesTradeSparInviteAndCancel) {
    AddPlayer(1000123, 30, 500, 200);
    Select(1000123);
    // Drops the packets sent while setting up, so the emptiness check below speaks for the trade
    // choice alone.
    kit.Sent();
    // Trade under the account lock only asks for the lock's window.
    g_objHero.m_nAccountLock = 1;
    Choose(CDlgTargetHead::MENU_TRADE);
    EXPECT_TRUE(GotPosted(3204, 0));
    EXPECT_TRUE(kit.Sent().empty());
    g_objHero.m_nAccountLock = 0;

    // Spar: the combat request (hero, target, 1), then 191 with 271.
    Choose(CDlgTargetHead::MENU_SPAR);
    const std::vector<std::string> sent = kit.Sent(1030);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    // The body is read in order after the header: hero id, target id, then a 16-bit 1.
    EXPECT_EQ(r.U32(), g_objHero.GetRoleId());
    EXPECT_EQ(r.U32(), 1000123u);
    EXPECT_EQ(r.U16(), 1u);
    EXPECT_TRUE(GotPosted(191, 271));

    // A family leader with six counted members is told the family is full.
    g_objHero.SetFamilyInfo(77, 100);
    // Adds ids 2001 to 2006. Six members are enough for the invitation to be refused with command
    // 1086 and no packet.
    for (OBJID id = 1; id <= 6; ++id) {
        CFamilyMemberInfo member{};
        member.idRole = 2000 + id;
        g_objHero.AddFamilyMember(&member);
    }
    kit.Sent();
    Choose(CDlgTargetHead::MENU_FAMILY);
    EXPECT_TRUE(GotPosted(1086, 0));
    EXPECT_TRUE(kit.Sent().empty()) << "nobody is invited";

    // A player who asked not to be bothered again today gets the confirm box instead.
    g_objHero.ClearFamilyMembers();
    GetRelationRequestHelper()->OwnedCache().AddToListB(1000123, 5);
    kit.Sent();
    Choose(CDlgTargetHead::MENU_TRADE);
    EXPECT_TRUE(GetDlgConfirm().IsWindowVisible());
    EXPECT_EQ(GetDlgConfirm().GetConfirmType(), 999999);
    EXPECT_TRUE(kit.Sent().empty());
    // The request cache is not part of the teardown; an entry left here would turn later requests
    // to this player into confirm boxes.
    GetRelationRequestHelper()->OwnedCache().RemoveFromListB(1000123, 5);
    GetDlgConfirm().ShowWindow(SW_HIDE);

    // Cancel: the head goes and the selection with it.
    g_objHero.GetTargetSelector().SetTargetIdRaw(1000123);
    Choose(CDlgTargetHead::MENU_CANCEL);
    EXPECT_FALSE(Head().IsWindowVisible());
    EXPECT_EQ(g_objHero.GetTargetSelector().GetTargetId(), 0u);
}

TEST_F(TargetHeadTest, TradeWaitsForShiftAndLeavesOwnClientsToTheClientSwitch) {
    AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    kit.Sent();
    // Shift held under the main window's Shift guard: nothing at all.
    kit.Shell().Dlg().m_nShiftGuard = 1;
    platform::ui::NoteKey(VK_SHIFT, true);
    Choose(CDlgTargetHead::MENU_TRADE);
    platform::ui::NoteKey(VK_SHIFT, false);
    EXPECT_FALSE(GotPosted(4211, kOther));
    EXPECT_TRUE(SentOf(1056).empty());
    // Another client on this machine plays the target: the two pair their storage instead.
    CMProcessManager::Instance()->AddOrTouch(MP_CLIENT_ENTRY{nullptr, 0, kOther, "Other"});
    Commands();
    Choose(CDlgTargetHead::MENU_TRADE);
    EXPECT_TRUE(GotPosted(4211, kOther));
    EXPECT_TRUE(SentOf(1056).empty());
    // Anybody else is asked to trade.
    CMProcessManager::Instance()->RemoveById(kOther);
    // The choice before may have left a storage partner on the hero, so it is reset before the
    // ordinary trade is tried.
    g_objHero.GetDepot().SetPartner(0, "", FALSE, FALSE);
    Choose(CDlgTargetHead::MENU_TRADE);
    const std::vector<std::string> sent = SentOf(1056);
    ASSERT_EQ(sent.size(), 1u);
}

TEST_F(TargetHeadTest, SparDefersToTheTutorialPairedActionsAndTheNoActionFlag) {
    CPlayer* pOther = AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    // Request and completion are separate columns because they do not go together: the tutorial
    // and the hero's own pair suppress the packet but still post 191 with 271, while the
    // restricted hero and the target's paired action yield neither. The setups are plain function
    // pointers, so they capture nothing and reach the hero through the global.
    const struct {
        const char* pszCase;
        void (*pfnSetUp)(CPlayer&);
        size_t nRequests;
        bool bDonePosted;
        std::pair<DWORD, DWORD> extra;  // another command expected, {0, 0} for none
    } kCases[] = {
        {"a plain request", [](CPlayer&) {}, 1, true, {0, 0}},
        {"the hero may not act on others", [](CPlayer&) { g_objHero.m_bAccountRestricted = TRUE; }, 0, false, {0, 0}},
        {"the tutorial takes the spar", [](CPlayer&) { testkit::WaitingTask::ForEvent(1300); }, 0, true,
         {0, 0}},
        {"the target is in a paired action of kind 4",
         [](CPlayer& role) { role.SetPairWord(4); }, 0, false, {1197, 220157}},
        {"the hero's own pair is under way",
         [](CPlayer&) { *GetPairActionManager()->GetPairBlock() = {g_objHero.GetID(), 1000123, 2, 1, 1}; }, 0, true,
         {1511, 1000123}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        c.pfnSetUp(*pOther);
        kit.Sent();
        Commands();
        Choose(CDlgTargetHead::MENU_SPAR);
        EXPECT_EQ(SentOf(1030).size(), c.nRequests);
        // Taken once and searched several times, since a second reading of the log would come back
        // without these commands.
        const Posted posted = Commands();
        auto has = [&posted](std::pair<DWORD, DWORD> cmd) {
            for (const auto& p : posted)
                if (p == cmd) return true;
            return false;
        };
        EXPECT_EQ(has({191, 271}), c.bDonePosted);
        if (c.extra.first) {
            EXPECT_TRUE(has(c.extra));
        }
        // Every condition a row may have set is undone here, so the next row meets only its own.
        // Without this, the restricted hero of row two would also block the rows after it.
        g_objHero.m_bAccountRestricted = FALSE;
        GetBeginnerTaskManager().Reset();
        GetPairActionManager()->Reset();
        pOther->SetPairWord(0);
    }
}

TEST_F(TargetHeadTest, FriendChoiceRefusesAnEnemyAndAsksAfterAnyoneElse) {
    AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    const struct {
        const char* pszCase;
        void (*setUp)();
        bool bQueryByName, bApply;
    } kCases[] = {
        {"a stranger is asked after by name", [] {}, true, false},
        {"a friend is asked after by name too",
         [] { g_objHero.AddFriendRecord(CFriendInfo::Create(kOther, "Other", 0, 1), 0); }, true, false},
        {"a close chat friend is asked to be a friend",
         [] {
             CFriendInfo* pInfo = CFriendInfo::Create(kOther, "Other", 0, 1);
             // A friendliness of 300 in the relation record makes the choice send a friend
             // request, type 1019, instead of the query by name.
             pInfo->friendliness = 300;
             g_objHero.AddRelationRecord(pInfo);
         },
         false, true},
        {"an enemy is refused", [] { g_objHero.AddMentorRelation(CMentorInfo::Create(kOther, "Other", 0, 1)); }, false,
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // The setups write to three different lists, so all three are emptied before each row;
        // otherwise the friend of row two would still be there in row three.
        g_objHero.ClearFriendLists();
        g_objHero.ClearRelationRecords();
        g_objHero.ClearMentorRelations();
        c.setUp();
        kit.Sent();
        Choose(CDlgTargetHead::MENU_FRIEND);
        std::vector<std::string> queries, requests;
        // Sorts by type: 2250 counts as a query and everything else as a request. A stray packet
        // of another type would thus fail the request count instead of passing unnoticed.
        for (const std::string& packet : SentOf(0))
            (testkit::PacketReader(packet).Type() == 2250 ? queries : requests).push_back(packet);
        EXPECT_EQ(queries.size(), c.bQueryByName ? 1u : 0u);
        if (c.bQueryByName && !queries.empty()) {
            EXPECT_NE(queries[0].find("Other"), std::string::npos);
        }
        ASSERT_EQ(requests.size(), c.bApply ? 1u : 0u) << "the friend request";
        if (c.bApply) {
            EXPECT_EQ(testkit::PacketReader(requests[0]).Type(), 1019);
        }
        if (!c.bQueryByName && !c.bApply) {
            EXPECT_TRUE(SaidLastText("Other is already your friend."));
        }
    }
    // The teardown clears the friend lists but not these two, so the last row's enemy would
    // otherwise remain for later tests.
    g_objHero.ClearRelationRecords();
    g_objHero.ClearMentorRelations();
}

TEST_F(TargetHeadTest, TeamChoiceInvitesAsTheLeaderAndAsksToJoinOtherwise) {
    CPlayer* pOther = AddPlayer(kOther, 30, 500, 200);
    // Expected ids are therefore 1000456, not kOther. That is also why this test reads the packets
    // with ActionAndId; the Requests helper would filter them out.
    pOther->m_Info.idOwner = 1000456;  // it stands for another player: requests name that one
    Select(kOther);
    kit.Sent();
    Choose(CDlgTargetHead::MENU_TEAM);
    std::vector<std::string> sent = SentOf(1023);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ActionAndId(sent[0]), std::make_pair(uint16_t{1}, uint32_t{1000456}));

    LeadTeam();
    Choose(CDlgTargetHead::MENU_TEAM);
    sent = SentOf(1023);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ActionAndId(sent[0]), std::make_pair(uint16_t{4}, uint32_t{1000456}));

    // A dead target is refused either way; a dead hero without a team loses the head.
    pOther->AddStatus(StatusMask(65));
    Choose(CDlgTargetHead::MENU_TEAM);
    EXPECT_TRUE(SaidLast(100066));
    EXPECT_TRUE(SentOf(1023).empty());
    // The target is revived and the team dissolved before the hero dies, so the second refusal,
    // text 10705, can be put down to the hero's state alone.
    pOther->ClearStatus(StatusMask(65));
    g_objHero.ClearTeam();
    g_objHero.AddStatus(StatusMask(65));
    Choose(CDlgTargetHead::MENU_TEAM);
    EXPECT_TRUE(SaidLast(10705));
    EXPECT_FALSE(Head().IsWindowVisible());
    EXPECT_TRUE(SentOf(1023).empty());
}

TEST_F(TargetHeadTest, SyndicateChoiceInvitesByRankAndAsksARecruiterOtherwise) {
    CPlayer* pOther = AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    CSyndicateManager& own = *g_objHero.GetSynMgr();
    CSyndicateManager& theirs = *pOther->GetSynMgr();
    // With syndicate 5 and rank 880 the hero may recruit. Against that, a target in 5 is refused
    // with one text and a target in 6 with another; a target without a syndicate gets action 2.
    own.SetSynId(5);
    own.SetRank(880);
    const struct {
        const char* pszCase;
        DWORD idTheirSyn;
        DWORD idText;
    } kRefusals[] = {
        {"already in the hero's syndicate", 5, 160281},
        {"in another syndicate", 6, 160282},
    };
    for (const auto& c : kRefusals) {
        SCOPED_TRACE(c.pszCase);
        theirs.SetSynId(c.idTheirSyn);
        kit.Sent();
        Choose(CDlgTargetHead::MENU_SYNDICATE);
        EXPECT_TRUE(SaidLast(c.idText));
        EXPECT_TRUE(Requests(1107).empty()) << "no request about the target";
    }
    theirs.SetSynId(0);
    Choose(CDlgTargetHead::MENU_SYNDICATE);
    EXPECT_EQ(Requests(1107), (std::vector<std::pair<uint16_t, uint32_t>>{{2, kOther}}));
    EXPECT_TRUE(SaidLastText("You invited Other to join ."));
    // Below the recruiting rank the hero may only ask a recruiter to take it in.
    own.SetSynId(0);
    own.SetRank(0);
    theirs.SetSynId(9);
    // The roles are now reversed: the hero has no syndicate and the target holds rank 880 in
    // syndicate 9, so the same menu entry sends action 1, the request to be taken in.
    theirs.SetRank(880);
    Choose(CDlgTargetHead::MENU_SYNDICATE);
    EXPECT_EQ(Requests(1107), (std::vector<std::pair<uint16_t, uint32_t>>{{1, kOther}}));
    theirs.SetSynId(0);
    theirs.SetRank(0);
}

TEST_F(TargetHeadTest, FamilyChoiceInvitesWithTheInvitationAndAsksALeaderToTakeTheHeroIn) {
    CPlayer* pOther = AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    // Rank 100 in family 77 makes the hero a leader, and with no members added the family has
    // room, so the choice sends action 4.
    g_objHero.SetFamilyInfo(77, 100);
    kit.Sent();
    Choose(CDlgTargetHead::MENU_FAMILY);
    std::vector<std::string> sent = SentOf(2051);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ActionAndId(sent[0]), std::make_pair(uint16_t{4}, uint32_t{kOther})) << "an invitation, not an application";
    // A guest of the hero's own family is refused.
    pOther->GetSynInfo() = CSynLink{nullptr, 77, 50};
    Choose(CDlgTargetHead::MENU_FAMILY);
    EXPECT_TRUE(SaidLast(129207));
    EXPECT_TRUE(SentOf(2051).empty());
    // Without a family the hero asks a family's leader to take it in.
    g_objHero.SetFamilyInfo(0, 0);
    // The link is overwritten in place: family 88 with rank 100 makes the target a leader. Since
    // the hero now has no family, action 2 is expected instead of 4.
    pOther->GetSynInfo() = CSynLink{nullptr, 88, 100};
    Choose(CDlgTargetHead::MENU_FAMILY);
    sent = SentOf(2051);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ActionAndId(sent[0]), std::make_pair(uint16_t{2}, uint32_t{kOther}));
    pOther->ClearSynInfo();
}

TEST_F(TargetHeadTest, ViewEquipmentAsksAfterAPlayersLuckAreaAndOpensASpiritOnItsPage) {
    AddPlayer(kOther, 30, 500, 200);
    Select(kOther);
    kit.Sent();
    Choose(CDlgTargetHead::MENU_VIEW_EQUIP);
    EXPECT_EQ(SentOf(2518).size(), 2u) << "the player's area and its linked area";
    EXPECT_FALSE(GetDlgViewEquip().m_bSpiritPageRequested);

    CHolySpirit* pSpirit = g_objHolySpiritMgr.CreateSpirit(kOther);
    ASSERT_NE(pSpirit, nullptr);
    pSpirit->CRole::SetCellPos(22, 21);
    // The spirit belongs to kOther but is selected by its own role id. It was placed on the cell
    // next to its owner first, so that it is within sight when the head checks it.
    Select(pSpirit->GetRoleId());
    Choose(CDlgTargetHead::MENU_VIEW_EQUIP);
    EXPECT_TRUE(GetDlgViewEquip().m_bSpiritPageRequested);
    EXPECT_TRUE(SentOf(2518).empty()) << "a spirit is no player";
    // The dialog outlives the test and the teardown leaves this flag alone, so it is cleared by
    // hand.
    GetDlgViewEquip().m_bSpiritPageRequested = FALSE;
}

}  // namespace
