// The main window's command helpers: an item used on a clicked role or
// creature, item sounds, the memory stone, the soul button and its countdown,
// and the main window's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/MessageBox.h"
#include "role/RoleStatus.h"
#include "role/ScreenEffectManager.h"
#include "social/InvitationList.h"
#include "tests/src/shell/ShellInputKit.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/HeroStatus.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgSkipAnimation.h"
#include "ui/main/DlgLightEffect.h"
#include "items/ShopPriceRecord.h"
#include "messages/MsgAction.h"
#include "role/GamePlayerSet.h"
#include "creatures/PairActionManager.h"
#include "views/WeddingMgr.h"
#include "ui/activities/DlgAscendPrompt.h"
#include "ui/character/DlgRoleDetailChild.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/system/DlgMediaPlayer.h"
#include "ui/trade/DlgBindableEquipList.h"
#include "ui/trade/DlgEquipBindList.h"
#include "ui/trade/DlgUnbindingEquipList.h"
#include "ui/trade/TradeDialogs.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPackages.h"

namespace {

using testkit::SetHeroStatusBit;

class ShellHelpersTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        // The base comes first, as the steps below use its data folder and dialog.
        ShellInputTest::SetUp();
        m_folder.Write("data/text/helpers.txt",
                       "142200\tnot this one\n142201\tstarred\n142202\ttoo strong\n141408\tother map\n"
                       "110105\t%s cannot be used now\n310018\tno soul now\n310019\tsoul_num%d\n"
                       "142226\tsure?\n161466\ta panel is open\n141909\tgive up?\n");
        // Type 3001 has no star and 3002 has two. A type without a row, such as 9999, counts as
        // having no role record.
        m_folder.Write("data/roledata/10.tsv", "Type\tKind\tStar\n3001\t1\t0\n3002\t1\t2\n");
        m_folder.Write("data/roledata/itemsound.tsv", "Kind\tType\tFile\n4\t1010010\tsound/pick.wav\n4\t0\tsound/any.wav\n");
        // The tables are read again after they are written; without this the lookups would not see
        // the rows above.
        platform::data::ReloadDataLibraries();
        // The star medicine test measures monster levels against this 20.
        g_objHero.SetLevel(20);
        GetChatMsgManager().ClearLines(1);
        GetScreenEffectManager()->Clear();
        m_dlg.m_vecItemSound.clear();
    }
    void TearDown() override {
        // The roles leave the hero's list before m_roles frees them, so that the hero keeps no
        // pointer to a freed role.
        for (auto& pRole : m_roles) g_objHero.RemovePetRole(pRole->GetRoleId());
        m_roles.clear();
        GetScreenEffectManager()->Clear();
        g_objHero.m_idMemoryStone = 0;
        ShellInputTest::TearDown();
    }
    // The new item is handed to the package and not deleted here; callers keep using the pointer
    // that PutInPackage returns.
    CItem* Item(DWORD id, DWORD idType, const char* pszKind) {
        CItem* pItem = new CItem(id, idType);
        pItem->SetKindName(pszKind);
        return testkit::PutInPackage(pItem);
    }
    CPet* Role(OBJID id, OBJID idOwner, DWORD idType = 3001, int nLevel = 10) {
        // m_roles owns the role until TearDown. Growing the vector moves only the owning pointers,
        // so role pointers handed out earlier stay valid.
        m_roles.push_back(std::make_unique<CPet>());
        CPet* pRole = m_roles.back().get();
        pRole->SetID(id);
        pRole->m_Info.idOwner = idOwner;
        pRole->m_Info.idType = idType;
        pRole->SetLevel(nLevel);
        return pRole;
    }
    std::string LastLine() const {
        const auto& lines = testkit::ChatLines();
        // Gives an empty text when there is no line, which the star medicine test uses to expect
        // silence.
        return lines.empty() ? "" : lines.back().strText;
    }
    std::vector<DWORD> Posted(DWORD dwCmd) {
        std::vector<DWORD> data;
        MSG msg{};
        // Takes every posted program message off the queue and keeps only the data of the wanted
        // command. The others are lost, so two commands cannot be collected with two calls in a
        // row.
        while (PeekMessageA(&msg, nullptr, WM_MY_MESSAGE, WM_MY_MESSAGE, PM_REMOVE))
            if (msg.wParam == dwCmd) data.push_back(static_cast<DWORD>(msg.lParam));
        return data;
    }

    // Every command posted so far, in order.
    std::vector<DWORD> PostedCmds() {
        std::vector<DWORD> cmds;
        MSG msg{};
        // This empties the queue too, so calling it and ignoring the result serves as a reset.
        while (PeekMessageA(&msg, nullptr, WM_MY_MESSAGE, WM_MY_MESSAGE, PM_REMOVE))
            cmds.push_back(static_cast<DWORD>(msg.wParam));
        return cmds;
    }

    std::vector<std::unique_ptr<CItem>> m_items;
    std::vector<std::unique_ptr<CPet>> m_roles;
};

TEST_F(ShellHelpersTest, OnlyRolesOfTheIdRangesOrWithAnOwnerTakeAnItem) {
    // The rows sit at the edges of the ranges: 1000000 takes an item and 999999 does not, 599999
    // does and 600000 does not, 829999 does and 830000 does not. 700000 lies in none of them and
    // takes one only through its owner.
    const struct {
        OBJID id;
        OBJID idOwner;
        bool bTakes;
    } kCases[] = {
        {999999, 0, false},          {1000000, 0, true},         {1999999999, 0, true}, {2000000000, 0, true},
        {3999999999u, 0, true},      {400001, 0, true},          {599999, 0, true},     {600000, 0, false},
        {801001, 0, true},           {829999, 0, true},          {830000, 0, false},    {700000, 0, false},
        {700000, 1000001, true},
    };
    Item(5001, 1010010, "Expball");
    for (const auto& c : kCases) {
        // Cleared for each row, because a target kept from the row before would look like an
        // accepted role.
        m_dlg.m_idUseTargetRole = 0;
        m_dlg.m_idUseItem = 5001;
        m_dlg.UseItemOnRole(Role(c.id, c.idOwner));
        EXPECT_EQ(m_dlg.m_idUseTargetRole != 0, c.bTakes) << c.id << " owner " << c.idOwner;
    }
    // Missing item: nothing, not even the target.
    m_dlg.m_idUseTargetRole = 0;
    m_dlg.m_idUseItem = 9999;
    m_dlg.UseItemOnRole(Role(1000001, 0));
    EXPECT_EQ(m_dlg.m_idUseTargetRole, 0u);
    // A null role must be tolerated; reaching the end of the test is the check.
    m_dlg.UseItemOnRole(nullptr);
}

TEST_F(ShellHelpersTest, ItemKindsOnRoles) {
    // An experience crystal posts 80 with the role's type; an ordinary item
    // is used on a player and the mode returns to 0.
    Item(5002, 1010020, "Expcrystal");
    m_dlg.m_idUseItem = 5002;
    m_dlg.UseItemOnRole(Role(1000002, 0, 3001));
    EXPECT_EQ(Posted(80), std::vector<DWORD>{3001});
    Item(5003, 1010030, "Expball");
    // Set to a value other than 0, so that the return to 0 after the use can be seen.
    m_dlg.m_nOperateMode = 21;
    m_dlg.m_idUseItem = 5003;
    ClearSent();
    m_dlg.UseItemOnRole(Role(1000003, 0));
    // A ball short of full: data 12, the role as the target.
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 5003, 12, 1000003}}));
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    // A moon box does nothing.
    Item(5004, 1010040, "MoonBoxCommon");
    m_dlg.m_idUseItem = 5004;
    m_dlg.UseItemOnRole(Role(1000004, 0));
    EXPECT_TRUE(ItemsSent().empty());
}

TEST_F(ShellHelpersTest, StarMedicineNeedsAStarlessWildMonsterWithinTheHerosLevels) {
    Item(5010, 1010050, "MedicaBstStar");
    // Each refusal has its own line. The level limit is strict: with the hero at 20, a monster
    // needs a level below 30, so 29 is accepted and 30 is not.
    const struct {
        OBJID id;
        OBJID idOwner;
        DWORD idType;
        int nLevel;
        const char* pszLine;  // null: used
    } kCases[] = {
        {1000005, 0, 3001, 10, "not this one"},
        {400010, 1000001, 3001, 10, "not this one"},
        {400011, 0, 3002, 10, "starred"},
        {400012, 0, 3001, 30, "too strong"},  // 20 + 10 is not above 30
        {400013, 0, 3001, 29, nullptr},
        {400014, 0, 9999, 5, ""},             // no role record: nothing
    };
    for (const auto& c : kCases) {
        // Without this the last row, which expects no line, would still find the previous row's
        // text.
        GetChatMsgManager().ClearLines(1);
        ClearSent();
        m_dlg.m_idUseItem = 5010;
        m_dlg.UseItemOnRole(Role(c.id, c.idOwner, c.idType, c.nLevel));
        if (c.pszLine) {
            EXPECT_EQ(LastLine(), c.pszLine) << c.id;
            // A refusal must also send nothing; the line alone would not show that the item was
            // kept back.
            EXPECT_TRUE(ItemsSent().empty()) << c.id;
        } else {
            EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 5010, 0, c.id}}));
        }
    }
}

TEST_F(ShellHelpersTest, ElectricMedicineOnRolesAndOnTheHerosCreature) {
    Item(5020, 1010060, "MedicaEletric");
    // Set once for the whole test; the calls below all use item 5020.
    m_dlg.m_idUseItem = 5020;
    m_dlg.UseItemOnRole(Role(1000006, 0));
    // The data of command 1197 is the id of the text to show, here the refusal for a player.
    EXPECT_EQ(Posted(1197), std::vector<DWORD>{142220});
    m_dlg.UseItemOnRole(Role(2000000010u, 1000001));
    // A creature with another owner gets the same text as a player; the one without an owner below
    // gets 142221.
    EXPECT_EQ(Posted(1197), std::vector<DWORD>{142220});
    m_dlg.UseItemOnRole(Role(2000000011u, 0));  // not one of the hero's creatures
    EXPECT_EQ(Posted(1197), std::vector<DWORD>{142221});

    // The hero's creature: the creature item decides.
    CPet* pPet = new CPet;  // called out: listed and in the scene
    pPet->SetID(2000000012u);
    pPet->m_Info.idType = 3001;
    pPet->SetLevel(10);
    // Ties the creature to the item with id 800 made below, whose fields the table then changes.
    pPet->SetItemId(800);
    // This role goes into the scene's player set and not into m_roles, so the fixture does not
    // free it.
    GetGameMap()->GetPlayerSet()->AddPlayer(pPet, 12, 10);
    g_objHero.AddActivePet(2000000012u);
    g_objHero.AddPetRole(pPet, 0);
    CItem* pCreatureItem = Item(800, 10700000, "");
    // From the third row on, each row passes the checks before it and fails the next. A use value
    // of 0 or a dwF21 other than 0 gives 142223, level 2 gives 142224 and grade 5 gives 142225.
    // Grade 4 passes everything and opens the confirm box.
    const struct {
        int nUseValue;
        DWORD dwF21;
        int nLevel;
        BYTE ucGrade;
        DWORD dwText;  // 0: the confirm box
    } kCases[] = {
        {0, 0, 1, 0, 142223}, {3, 7, 1, 0, 142223}, {3, 0, 2, 0, 142224}, {3, 0, 1, 5, 142225}, {3, 0, 1, 4, 0},
    };
    for (const auto& c : kCases) {
        pCreatureItem->m_nData1 = c.nUseValue;
        // A fresh attribute record for each row, so that only dwF21 differs from the defaults.
        CItemBestionAttr attr;
        attr.dwF21 = c.dwF21;
        pCreatureItem->SetBestionAttr(attr);
        pCreatureItem->m_nCreatureLevel = c.nLevel;
        pCreatureItem->m_ucGrade = c.ucGrade;
        m_dlg.UseItemOnRole(pPet);
        if (c.dwText) {
            EXPECT_EQ(Posted(1197), std::vector<DWORD>{c.dwText});
        } else {
            EXPECT_TRUE(Posted(1197).empty());
            const auto confirms = TakeConfirms();
            ASSERT_EQ(confirms.size(), 1u);
            EXPECT_EQ(confirms[0].strText, "sure?");
            // OK in the box carries command 266; until then the medicine has only asked.
            EXPECT_EQ(confirms[0].nOkCmd, 266);
        }
    }
}

TEST_F(ShellHelpersTest, ItemSoundsComeFromTheRoleDataAndAMissingItemPlaysTypeZero) {
    Item(5030, 1010010, "");
    // The item's id is turned into its type through the package: 5030 has type 1010010, whose row
    // names the pick sound.
    m_dlg.PlayItemSound(4, 5030, 0);
    m_dlg.PlayItemSound(4, 77777, 0);  // not in the package
    m_dlg.PlayKindSound(4, 0);         // type 0 by type: nothing
    m_dlg.PlayKindSound(4, 1010010);
    // Four calls leave three entries, because type 0 given directly is dropped, while a missing
    // item falls back to type 0 and plays that row.
    const std::vector<std::pair<int, DWORD>> expected = {{4, 1010010}, {4, 0}, {4, 1010010}};
    EXPECT_EQ(m_dlg.m_vecItemSound, expected);
    const std::vector<std::string> files = {"sound/pick.wav", "sound/any.wav", "sound/pick.wav"};
    EXPECT_EQ(m_sounds, files);
}

TEST_F(ShellHelpersTest, MemoryStoneCases) {
    // The stone's stored map is compared with this id in the steps below.
    GetGameMap()->SetID(1001);
    CItem* pStone = Item(5040, 1010070, "MemoryStone");
    pStone->SetName("Home stone");
    m_dlg.UseMemoryStone(pStone);
    EXPECT_EQ(g_objHero.m_idMemoryStone, 5040u);
    // A stone with no map set yet is remembered on the hero, and command 226 with data 1 is posted
    // instead of a teleport request.
    EXPECT_EQ(Posted(226), std::vector<DWORD>{1});

    // The stone now belongs to map 1002 while the hero stands on 1001, so only the refusal line
    // appears.
    pStone->m_nData1 = 1002;
    m_dlg.UseMemoryStone(pStone);
    EXPECT_EQ(LastLine(), "other map");

    pStone->m_nData1 = 1001;
    // The map matches now, so the status bit alone causes the refusal. The stone's name fills the
    // %s of the text.
    SetHeroStatusBit(68, true);
    m_dlg.UseMemoryStone(pStone);
    EXPECT_EQ(LastLine(), "Home stone cannot be used now");
    // Covers all three uses so far: none of them sent a request.
    EXPECT_TRUE(ActionsSent().empty());

    // The teleport request of the stone.
    SetHeroStatusBit(68, false);
    m_dlg.UseMemoryStone(pStone);
    EXPECT_EQ(ActionsSent(), (std::vector<std::pair<int, DWORD>>{{9766, 5040}}));
    // The map is shared with other tests, so its id is put back to 0.
    GetGameMap()->SetID(0);
}

TEST_F(ShellHelpersTest, TheSoulCountdownShowsFiveToOneAndJumpsToTheEndAfterAStall) {
    CScreenEffectManager* pEffects = GetScreenEffectManager();
    m_dlg.m_bSoulCounting = 1;
    // The countdown is measured from this time, not by counting calls, which is why the test moves
    // the clock between calls.
    m_dlg.m_dwSoulStart = timeGetTime();
    m_dlg.m_bSoulDone = 0;
    for (int nSecond = 0; nSecond < 5; ++nSecond) {
        m_dlg.ProcessSoulCountdown();
        // Second 0 shows soul_num5 and second 4 shows soul_num1.
        const std::string name = "soul_num" + std::to_string(5 - nSecond);
        EXPECT_TRUE(pEffects->HasEffect(name.c_str())) << nSecond;
        if (nSecond > 0) {
            // The previous number must be gone: at second 1, soul_num5 may no longer be there.
            EXPECT_FALSE(pEffects->HasEffect(("soul_num" + std::to_string(6 - nSecond)).c_str()));
        }
        m_clock.Advance(1000);
    }
    // The loop has already moved the clock by 5000 ms, so this brings it to 6000.
    m_clock.Advance(1000);  // second 6
    m_dlg.ProcessSoulCountdown();
    EXPECT_EQ(pEffects->GetEffectAmount(), 0);
    EXPECT_EQ(m_dlg.m_bSoulDone, 1u);
    EXPECT_EQ(m_dlg.m_bSoulCounting, 0u);

    // A stall of several seconds: no effect of second 5 or later, the end at once.
    m_dlg.m_bSoulCounting = 1;
    m_dlg.m_bSoulDone = 0;
    m_dlg.m_dwSoulStart = timeGetTime();
    // Nine seconds pass without a call, so the numbers in between are never shown and a single
    // call has to finish the countdown.
    m_clock.Advance(9000);
    m_dlg.ProcessSoulCountdown();
    EXPECT_EQ(pEffects->GetEffectAmount(), 0);
    EXPECT_EQ(m_dlg.m_bSoulDone, 1u);
    EXPECT_EQ(m_dlg.m_bSoulCounting, 0u);
    // Not counting: nothing.
    m_dlg.ProcessSoulCountdown();
    EXPECT_EQ(pEffects->GetEffectAmount(), 0);
}

TEST_F(ShellHelpersTest, TheSoulButtonRefusesWhileTheHeroOrItsSpiritMayNot) {
    platform::ui::ClearMessageBoxes();
    SetHeroStatusBit(8, true);
    // The button is pressed through its command message, so the check covers the dialog's dispatch
    // as well as the handler.
    m_dlg.SendMessage(WM_COMMAND, 3597, 0);
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "no soul now");
    SetHeroStatusBit(8, false);
    // The refused press must not have started the effect either.
    EXPECT_FALSE(GetScreenEffectManager()->HasEffect("soul_fire"));
}

TEST_F(ShellHelpersTest, TheSkipAnimationPromptShowsForItsScenesOnly) {
    CDlgSkipAnimation& dlg = GetDlgSkipAnimation();
    // These ids must leave the prompt hidden. 2202 lies directly below 2203, which does show it.
    for (DWORD id : {2199u, 2202u, 2205u, 2208u, 2213u}) {
        m_dlg.ShowSkipAnimation(id);
        EXPECT_FALSE(dlg.IsWindowVisible()) << id;
    }
    m_dlg.ShowSkipAnimation(2203);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_FALSE(dlg.GetShowGuard());
    dlg.ShowWindow(SW_HIDE);
}

TEST_F(ShellHelpersTest, ButtonsOfTheMainWindow) {
    // 2300 under a modal panel: the system line, nothing posted.
    GetDlgBindableEquipList().ShowWindow(SW_SHOW);
    m_dlg.SendMessage(WM_COMMAND, 2300, 0);
    EXPECT_EQ(LastLine(), "a panel is open");
    // Hidden before the next press, which would otherwise be refused in the same way.
    GetDlgBindableEquipList().ShowWindow(SW_HIDE);
    SetHeroStatusBit(118, true);
    m_dlg.SendMessage(WM_COMMAND, 2300, 0);
    // With status bit 118 set, the same button posts command 267 with data 0.
    EXPECT_EQ(Posted(267), std::vector<DWORD>{0});
    SetHeroStatusBit(118, false);

    // 3487: the leave confirmation of the hero's event; while the map view is
    // open it also folds the view away as the toggle's hide button does.
    CDlgCrystalBallToggle& toggle = GetDlgCrystalBallToggle();
    toggle.ShowWindow(SW_SHOW);
    // Drops the boxes left from before, so that the count at the end covers only the two presses
    // of 3487.
    TakeConfirms();
    m_dlg.SendMessage(WM_COMMAND, 3487, 0);
    // The hide button stays visible, since there was no open view to fold away.
    EXPECT_TRUE(toggle.m_btnHide.IsWindowVisible()) << "the map view is closed";
    // The view needs this dialog resource to open, so it is written before the window is enabled.
    m_folder.Write("res/1200.dlg", "DIALOG 1200 286 480 268 178\nEND\n");
    GetDlgLightDirection().EnableWindow(TRUE);
    ASSERT_TRUE(GetDlgLightDirection().IsOpen());
    m_dlg.SendMessage(WM_COMMAND, 3487, 0);
    EXPECT_TRUE(toggle.m_btnShow.IsWindowVisible());
    EXPECT_FALSE(toggle.m_btnHide.IsWindowVisible());
    RECT rcView{};
    GetDlgLightDirection().GetWindowRect(&rcView);
    // Folded means that the window has no width left; the buttons alone would show only the
    // toggle's side.
    EXPECT_EQ(rcView.right - rcView.left, 0);
    toggle.ShowWindow(SW_HIDE);
    GetDlgLightDirection().EnableWindow(FALSE);
    size_t nLeaveBoxes = 0;
    // Each match adds 1. Both presses must have asked, with the view closed and with it open.
    for (const ConfirmRequest& c : TakeConfirms()) nLeaveBoxes += c.dwKind == 100001;
    EXPECT_EQ(nLeaveBoxes, 2u);
}

class TriggerEventTest : public ShellHelpersTest {
protected:
    void SetUp() override {
        ShellHelpersTest::SetUp();
        // This call and the next throw away what the base SetUp sent and posted, so a test sees
        // only its own traffic.
        SentActions();
        PostedCmds();
    }
    void TearDown() override {
        // The added players leave the global player set before the base takes its state down.
        for (OBJID id : m_added) GetPlayerSet().DelPlayer(id, TRUE, TRUE);
        GetInvitationList()->Reset();
        GetBeginnerTaskManager().Reset();
        ShellHelpersTest::TearDown();
    }
    CPlayer* AddPlayer(OBJID id, int nSex = 1) {
        CPlayer* pRole = new CPlayer;
        pRole->m_Info.id = id;
        pRole->m_Info.nSex = nSex;
        // An ASSERT would not compile here, because it returns without a value and this function
        // returns a pointer.
        EXPECT_TRUE(GetPlayerSet().AddPlayer(pRole, 0, 0));
        m_added.push_back(id);
        return pRole;
    }
    // The action codes and data of the action messages sent since the last read.
    std::vector<std::pair<int, DWORD>> SentActions() {
        std::vector<std::pair<int, DWORD>> out;
        const std::vector<std::string> sent = SentOfType(CMsgAction::MSG_TYPE);
        // SentOfType gives all messages of the type so far, so reading starts behind those seen by
        // the last call. If two were read before and five are there now, the last three are
        // returned.
        for (size_t i = m_nActionsRead; i < sent.size(); ++i) {
            const std::string& p = sent[i];
            CMsgAction msg;
            msg.Create(p.data(), static_cast<unsigned short>(p.size()));
            const CMsgAction::Record rec = msg.GetRecord();
            out.emplace_back(rec.usAction, rec.dwData);
        }
        m_nActionsRead = sent.size();
        return out;
    }
    std::vector<OBJID> m_added;
    size_t m_nActionsRead = 0;
};

TEST_F(TriggerEventTest, TheTutorialHearsEveryEventAndTheGroupOfFifteenThousandAsItsOwnEvent) {
    // Event 15003 is heard twice, under its own code and as 2009, so a task waiting for either
    // advances by one. 15010 is past the group and does not count as 2009.
    const struct {
        int nWaitedCode;
        DWORD idEvent;
        int nAdvanced;
    } rows[] = {
        {100, 100, 1},      // the event itself
        {15003, 15003, 1},  // an event of the group ...
        {2009, 15003, 1},   // ... is also the group's own event
        {2009, 15010, 0},   // past the group it is not
        {100, 101, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.idEvent);
        // Made inside the loop, so each row has a waiting task of its own that ends before the
        // next row.
        const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(row.nWaitedCode);
        ASSERT_TRUE(task.Started());
        m_dlg.OnTriggerEvent(row.idEvent, 0);
        EXPECT_EQ(task.Advanced(), row.nAdvanced);
    }
}

TEST_F(TriggerEventTest, TheHerosTwoTriggerFlagsEndWithACommand) {
    g_objHero.AddFlag(6);
    m_dlg.OnTriggerEvent(100, g_objHero.GetID() + 1);  // another role: the flags stay
    EXPECT_TRUE(g_objHero.TestFlag(6));
    // Flag 6 is still set from above, so the hero's own event has to clear both flags in one go.
    g_objHero.AddFlag(5);
    m_dlg.OnTriggerEvent(100, g_objHero.GetID());
    EXPECT_FALSE(g_objHero.TestFlag(6));
    EXPECT_FALSE(g_objHero.TestFlag(5));
    // The command may already be the current one or still wait in the queue, so both places are
    // searched.
    bool bIssued = g_objHero.m_Info.cmdProc.iType == 78;
    for (const CommandInfo& cmd : g_objHero.m_deqCmd) bIssued = bIssued || cmd.iType == 78;
    EXPECT_TRUE(bIssued);
}

TEST_F(TriggerEventTest, ARoleInItsSpecialStatusSpeedsUp) {
    CPlayer* pRole = AddPlayer(1000100);
    CPlayer* pOther = AddPlayer(1000101);
    pRole->m_Info.bSpecialShow = TRUE;
    m_dlg.OnTriggerEvent(100, 1000100);
    m_dlg.OnTriggerEvent(100, 1000101);
    // The role with the special status goes to 145, while the one without it stays at 100 after
    // the same event.
    EXPECT_EQ(pRole->m_Info.nActionSpeed, 145);
    EXPECT_EQ(pOther->m_Info.nActionSpeed, 100);
}

TEST_F(TriggerEventTest, SceneEventsOfTheHeroAreReportedAndTheFourEndsResetTheScene) {
    // Any value other than 0 would do; it makes the reset to 0 visible.
    g_nSkipAnimation = 3;
    m_dlg.OnTriggerEvent(2300, g_objHero.GetID());
    // 2300 is reported to the server, as the list below shows, but it is not one of the ends:
    // nothing is posted and the scene value stays.
    EXPECT_TRUE(PostedCmds().empty());
    EXPECT_EQ(g_nSkipAnimation, 3);
    m_dlg.OnTriggerEvent(2213, g_objHero.GetID());
    // The order counts here: 3939 is posted before 1165.
    EXPECT_EQ(PostedCmds(), (std::vector<DWORD>{3939, 1165}));
    EXPECT_EQ(g_nSkipAnimation, 0);
    m_dlg.OnTriggerEvent(2400, g_objHero.GetID());  // outside the scene range
    const std::vector<std::pair<int, DWORD>> expected = {{9896, 2300}, {9896, 2213}};
    EXPECT_EQ(SentActions(), expected);
    // Another role: nothing sent.
    AddPlayer(1000102);
    // The event comes from a role that is not the hero, so neither a report nor a command may
    // follow.
    m_dlg.OnTriggerEvent(2205, 1000102);
    EXPECT_TRUE(SentActions().empty());
    EXPECT_TRUE(PostedCmds().empty());
}

TEST_F(TriggerEventTest, TheSkipPromptHidesForItsScenes) {
    CDlgSkipAnimation& dlg = GetDlgSkipAnimation();
    dlg.ShowWindow(SW_SHOW);
    // 2202 leaves the prompt up, which shows that it is 2210 that hides it.
    m_dlg.OnTriggerEvent(2202, 0);
    EXPECT_TRUE(dlg.IsWindowVisible());
    m_dlg.OnTriggerEvent(2210, 0);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(TriggerEventTest, TheTakenInvitationPlaysTheMovieOfTheInvitersSex) {
    // Only the male record exists, so that the later woman finds no movie.
    m_folder.Write("data/clientdata/movie.tsv", "Name\tMovie\nRasieMale\tmovie/raise_m.mov\n");
    platform::data::ReloadDataLibraries();
    CDlgMediaPlayer& player = GetDlgMediaPlayer();
    // The player is global and keeps counting, so the test compares with the counts at its start.
    const int nStops = player.m_nStops;
    const int nPlays = player.m_nPlays;
    // With the hero as host, the event also moves the sender's steps on by one.
    GetInvitationList()->SetHost(g_objHero.GetID());
    const int nSteps = GetInvitationList()->m_nSenderSteps;
    AddPlayer(1000103, 1);
    m_dlg.OnTriggerEvent(1200, 1000103);
    EXPECT_EQ(GetInvitationList()->m_nSenderSteps, nSteps + 1);
    EXPECT_EQ(player.m_nPlays, nPlays + 1);
    EXPECT_EQ(player.GetMovie(), "movie/raise_m.mov");
    // A woman: no record, the player stops; a missing role stops it too.
    GetInvitationList()->Reset();
    AddPlayer(1000104, 2);
    m_dlg.OnTriggerEvent(1200, 1000104);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsOpen());
    // No player with this id was added, so the role cannot be found.
    m_dlg.OnTriggerEvent(1200, 1000999);
    // One stop for the woman without a record and one for the missing role.
    EXPECT_EQ(player.m_nStops, nStops + 2);
    // The list was reset after the first event, so the hero is no longer its host and the steps
    // stay where they were.
    EXPECT_EQ(GetInvitationList()->m_nSenderSteps, nSteps + 1);
}

TEST_F(TriggerEventTest, ConfirmationsAndTheHerosRoutines) {
    // 1002, 1003 and 100005 answer the ceremony's pending pair (the ceremony
    // then drives the pair manager).
    const OBJID idHero = g_objHero.GetID();
    // The hero takes the id of one half of the couple set next, which matches the second id in the
    // pair block.
    g_objHero.SetID(1000321);
    GetWeddingMgr()->SetCouple(1000321, 1000322);
    CPairActionManager* pPairs = GetPairActionManager();
    for (DWORD id : {1002u, 1003u, 100005u, 1004u}) {
        // Reset in each round; otherwise mode 1 from the id before would remain and 1004 could not
        // show 0.
        pPairs->Reset();
        *pPairs->GetPairBlock() = {1000322, 1000321, 1, 2, 2};
        m_dlg.OnTriggerEvent(id, 0);
        EXPECT_EQ(pPairs->GetMode(), id != 1004u ? 1 : 0) << id;
    }
    pPairs->Reset();
    GetWeddingMgr()->SetCouple(0, 0);
    g_objHero.SetID(idHero);
    // The four professions' map-entry events carry out the staged map change
    // (which posts 1608); another event does not.
    PostedCmds();
    // 2050 is the counterexample: five events are triggered but only four map changes are
    // expected.
    for (DWORD id : {2010u, 2020u, 2030u, 2040u, 2050u}) m_dlg.OnTriggerEvent(id, 0);
    int nChanges = 0;
    for (DWORD dwCmd : PostedCmds()) nChanges += dwCmd == 1608;
    EXPECT_EQ(nChanges, 4);
}

TEST_F(ShellHelpersTest, TheAscensionHostAndGuestViews) {
    CInvitationList* pInvites = GetInvitationList();
    // The reset counter is not zeroed between tests, so only its increase is checked.
    const int nHost = pInvites->m_nHostResets;
    // The three panels are shown first; hiding them would prove nothing if they were already
    // hidden.
    GetDlgGroup().ShowWindow(SW_SHOW);
    GetDlgTeamInfo().ShowWindow(SW_SHOW);
    GetDlgLightEffect().ShowWindow(SW_SHOW);
    m_dlg.ShowAscendHost();
    EXPECT_FALSE(GetDlgGroup().IsWindowVisible());
    EXPECT_FALSE(GetDlgTeamInfo().IsWindowVisible());
    EXPECT_FALSE(GetDlgLightEffect().IsWindowVisible());
    EXPECT_TRUE(GetDlgAscendPrompt().IsWindowVisible());
    EXPECT_EQ(pInvites->m_nHostResets, nHost + 1);
    m_dlg.ShowAscendGuest();
    EXPECT_TRUE(GetDlgRoleDetailChild().IsWindowVisible());
    // Gives the reset both a host and a pending guest to remove.
    pInvites->SetHost(55);
    pInvites->AddPending(56, "Ann", FALSE);
    m_dlg.ResetAscendInvite();
    EXPECT_EQ(pInvites->GetHost(), 0u);
    EXPECT_EQ(pInvites->GetPendingAmount(), 0);
    GetDlgAscendPrompt().ShowWindow(SW_HIDE);
    GetDlgRoleDetailChild().ShowWindow(SW_HIDE);
}

TEST(ShownExpTest, TheShownExperienceIsNeverAboveTheExperience) {
    CPlayer role;
    role.SetExp(500);
    role.SetShownExp(200);
    // The lower of the two values is returned: 200 of 500 here, and 500 once the shown value is
    // set to 900.
    EXPECT_EQ(role.GetPrevExp(), 200);
    role.SetShownExp(900);
    EXPECT_EQ(role.GetPrevExp(), 500);
}

TEST(ShopPriceRecordTest, ANewRecordIsEmptyAndACopyTakesEveryField) {
    CShopPriceRecord rec;
    EXPECT_EQ(rec.i64Amount, 0);
    EXPECT_EQ(rec.usType, 0);
    EXPECT_EQ(rec.dwFlag, 0u);
    for (DWORD dw : rec.adwWord) EXPECT_EQ(dw, 0u);
    EXPECT_TRUE(rec.strName.empty());
    // Larger than 32 bits can hold, so an amount cut short while copying would be noticed.
    rec.i64Amount = 5000000000LL;
    rec.usType = 7;
    rec.dwFlag = 1;
    // Each word gets its own value, 100 plus its index, so word 9 must read 109 in the copy.
    for (int i = 0; i < CShopPriceRecord::PLAIN_WORDS; ++i) rec.adwWord[i] = 100 + i;
    rec.strName = "lamp";
    CShopPriceRecord copy;
    copy = rec;
    EXPECT_EQ(copy.i64Amount, 5000000000LL);
    EXPECT_EQ(copy.usType, 7);
    EXPECT_EQ(copy.dwFlag, 1u);
    EXPECT_EQ(copy.adwWord[9], 109u);
    EXPECT_EQ(copy.strName, "lamp");
    copy.Reset();
    EXPECT_EQ(copy.i64Amount, 0);
    EXPECT_TRUE(copy.strName.empty());
    // Resetting the copy must leave the source's name alone, so the two records do not share their
    // text.
    EXPECT_EQ(rec.strName, "lamp");
}

}  // namespace
