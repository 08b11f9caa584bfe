// The death choice on a corps-war map: the substitute offered for a dead
// creature, taking it, reviving with an item after the wait, and buying the
// revival with magic stones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"
#include "views/CorpsWarManager.h"
#include "tests/support/HeroPurse.h"

namespace death_choice_test {

// Item id of the fallen creature. Revivals() is expected to return this same number as the first
// record word, so a revival names the creature by its item id and not by its role id.
constexpr DWORD kDead = 7000;
// The kit writes this one type under both table keys, so the item that is carried and the item
// whose price is paid are of the same type. Whether one lies in the package decides which of the
// two ways a test takes.
constexpr DWORD kReviveType = 1090001;

struct Bestion {
    DWORD id;
    const char* pszName;
    int nStars;
    int nIntimacy;
    int nLevel;
};

// The item id and action of each item request (1009) sent since the last call.
struct ItemRequest {
    DWORD id;
    int nAction;
};

// The hero, the map and the corps-war manager are globals that outlive a test. The constructor
// therefore saves the pet limit and the map flags for the destructor to restore, while level and
// stones go back to the fixed values 1 and 0.
class DeathChoiceTest : public ::testing::Test {
protected:
    DeathChoiceTest() {
        kit.Sent();
        CHero& hero = g_objHero;
        // Read before attribute 39 is overwritten on the next line; the destructor writes the
        // saved limit back through that same attribute.
        m_nPetLimit = hero.GetPetLimit();
        hero.SetUserAttrib(39, 3);
        hero.SetLevel(30);
        m_u64Flag = GetGameMap()->GetFlag();
        // SetFlag takes the 64-bit flag as a low and a high half. Bit 0x80 is added to the low
        // half and the other bits stay as they were.
        GetGameMap()->SetFlag(static_cast<DWORD>(m_u64Flag | 0x80), static_cast<DWORD>(m_u64Flag >> 32));
        // While one revival waits, a further request is ignored, so a wait left over from an
        // earlier test would swallow the first request of this one.
        GetCorpsWarManager()->CancelDelayedRevive();
    }
    ~DeathChoiceTest() override {
        testkit::CloseBox();
        Dlg().ShowWindow(SW_HIDE);
        CHero& hero = g_objHero;
        hero.ClearPets(0);
        hero.ClearPackages();
        hero.SetUserAttrib(39, m_nPetLimit);
        testkit::SetHeroStones(0);
        hero.SetLevel(1);
        GetGameMap()->SetFlag(static_cast<DWORD>(m_u64Flag), static_cast<DWORD>(m_u64Flag >> 32));
        GetCorpsWarManager()->CancelDelayedRevive();
    }
    static CDlgBestionDeathChoice& Dlg() { return GetDlgBestionDeathChoice(); }
    // A carried creature: its item in the creature package and its role in the roster.
    static CItem* Put(const Bestion& b) {
        // The type is derived from the id to keep the creatures apart: 7001 gives 10710001 and
        // 7010 gives 10710010.
        CItem* pItem = testkit::PutBestion(b.id, 10710000 + b.id % 1000, b.pszName, 1);
        CPet* pPet = new CPet;
        // The role id is the item id moved up by 2000000000, so 7001 becomes 2000007001. SetItemId
        // ties the role back to its item.
        pPet->SetID(2000000000u + b.id);
        pPet->SetItemId(b.id);
        g_objHero.AddPetRole(pPet, 0);
        pItem->SetBstAttr(bestion::ATTR_STAR, static_cast<unsigned long long>(b.nStars));
        pItem->SetBstAttr(bestion::ATTR_INTIMACY, static_cast<unsigned long long>(b.nIntimacy));
        pItem->SetBstAttr(bestion::ATTR_LEVEL, static_cast<unsigned long long>(b.nLevel));
        // Put makes a living creature; PutDead takes the life away again afterwards.
        pItem->SetBstAttr(bestion::ATTR_LIFE, 100);
        return pItem;
    }
    static void PutDead() {
        // Intimacy 80 and level 20 are within the limits for a substitute, so it is not its values
        // that keep the dead creature from being offered.
        CItem* pDead = Put({kDead, "Ember", 1000, 80, 20});
        pDead->SetBstAttr(bestion::ATTR_LIFE, 0);
        pDead->GetPetInfo()->dwDead = 1;
    }
    void OpenFor(DWORD idItem) {
        // Command 1844 carries the item id of the dead creature and opens the window even when the
        // hero holds no such item.
        kit.Command(1844, idItem);
        kit.RunFrames(1);
    }
    std::string Message() { return Dlg().GetCtrl(CDlgBestionDeathChoice::IDC_MESSAGE)->GetWindowTextString(); }
    bool SubstituteShown() { return Dlg().GetCtrl(CDlgBestionDeathChoice::IDC_SUBSTITUTE)->IsWindowVisible() != 0; }
    std::vector<ItemRequest> ItemRequests() {
        std::vector<ItemRequest> out;
        // Reading takes the packets out of the kit, so a test keeps the result in a variable if it
        // needs it twice. The id is 32 bits at offset 4, the action 16 bits at offset 14.
        for (const std::string& packet : kit.Sent(1009)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const DWORD id = r.U32();
            r.Seek(14);
            out.push_back(ItemRequest{id, r.U16()});
        }
        return out;
    }
    // The actions and first record words of the revival requests (1033).
    std::vector<std::pair<int, DWORD>> Revivals() {
        std::vector<std::pair<int, DWORD>> out;
        // The action is 16 bits at offset 4 and the first record word 32 bits at offset 8. Here
        // too a second call returns just what was sent in between.
        for (const std::string& packet : kit.Sent(1033)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const int nAction = r.U16();
            r.Seek(8);
            out.emplace_back(nAction, r.U32());
        }
        return out;
    }

    // As a member, the kit is built before the constructor's body runs and destroyed after the
    // destructor's body, so both can use the windows and the hero. The table has to be supplied
    // through the setup, because the kit is already running when the body starts.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/clientdata/27.tsv", "Name\tType\nSynWarRebornItem\t" + std::to_string(kReviveType) +
                                                       "\nSynWarRebornItemByEmoney\t" + std::to_string(kReviveType) +
                                                       "\n");
        };
        return setup;
    }()};
    int m_nPetLimit = 0;
    unsigned long long m_u64Flag = 0;
};

TEST_F(DeathChoiceTest, TheBestCreatureThatMayStillBeCalledOutIsOffered) {
    // The cases stand on both sides of each limit. With the hero at level 30 a creature of level
    // 39 may be offered and one of level 40 may not; intimacy 50 is enough and 49 is not. Beta has
    // the better quality in those cases, so a refusal shows as Alpha, 7001.
    const struct {
        const char* pszCase;
        std::vector<Bestion> candidates;
        DWORD idExpected;
    } kCases[] = {
        {"of equal quality the earlier", {{7001, "Alpha", 3000, 60, 20}, {7002, "Beta", 3000, 60, 20}}, 7001},
        {"the better quality", {{7001, "Alpha", 3000, 60, 20}, {7002, "Beta", 4000, 60, 20}}, 7002},
        {"intimacy 49 is not offered", {{7001, "Alpha", 3000, 60, 20}, {7002, "Beta", 4000, 49, 20}}, 7001},
        {"intimacy 50 is", {{7001, "Alpha", 3000, 60, 20}, {7002, "Beta", 4000, 50, 20}}, 7002},
        {"hero level + 10 is not offered", {{7001, "Alpha", 3000, 60, 20}, {7002, "Beta", 4000, 60, 40}}, 7001},
        {"one level lower is", {{7001, "Alpha", 3000, 60, 20}, {7002, "Beta", 4000, 60, 39}}, 7002},
        {"none", {{7001, "Alpha", 3000, 10, 20}}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Without clearing, a Beta of quality 4000 from an earlier case would still be carried and
        // would win the later ones.
        g_objHero.ClearPets(0);
        g_objHero.ClearPackages();
        // Hidden first, so that the visibility check below proves this case's command opened the
        // window.
        Dlg().ShowWindow(SW_HIDE);
        PutDead();
        for (const Bestion& b : c.candidates) Put(b);
        OpenFor(kDead);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        EXPECT_EQ(Dlg().GetMode(), CDlgBestionDeathChoice::MODE_BESTION);
        EXPECT_EQ(Dlg().GetSubstituteId(), c.idExpected);
        // Id 0 stands for no substitute, and the button must then be hidden as well.
        EXPECT_EQ(SubstituteShown(), c.idExpected != 0);
        if (c.idExpected == 0) {
            EXPECT_EQ(Message(), "Ember has fallen. Revive it?");
        }
    }
    // The window still shows the last case, the one without a substitute.
    EXPECT_EQ(Message(), "Ember has fallen. Revive it?");
}

TEST_F(DeathChoiceTest, AnEmptyMessageForACreatureNoLongerHeld) {
    // Nothing was put in the packages, so id 7000 matches no item. The window opens all the same,
    // without a name to build its text from.
    OpenFor(kDead);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(SubstituteShown());
}

TEST_F(DeathChoiceTest, TakingTheSubstituteRecallsTheDeadAndCallsItOutWithoutAttachingBelowLevelTen) {
    const struct {
        int nHeroLevel;
        bool bAttached;
    } kCases[] = {{9, false}, {30, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nHeroLevel);
        g_objHero.ClearPets(0);
        g_objHero.ClearPackages();
        Dlg().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(c.nHeroLevel);
        PutDead();
        // Level 5 suits both hero levels. At hero level 9 the limit is 19, so a creature of level
        // 20, as used in the other tests, would not be offered.
        Put({7001, "Alpha", 3000, 60, 5})->m_dwTypeFlags = 1;
        OpenFor(kDead);
        ASSERT_EQ(Dlg().GetSubstituteId(), 7001u);
        EXPECT_EQ(Message(), "Ember has fallen. Revive it, or send Alpha in its place?");
        // Opening the window may have sent requests and commands of its own; both records are
        // emptied so that the click alone is measured.
        kit.Sent();
        kit.ClearCommands();
        kit.ClickCtrl(Dlg(), CDlgBestionDeathChoice::IDC_SUBSTITUTE);
        kit.RunFrames(1);
        const std::vector<ItemRequest> sent = ItemRequests();
        std::vector<int> actions;
        for (const ItemRequest& q : sent) actions.push_back(q.nAction);
        // The order matters: 32 recalls the dead creature, 31 calls out the substitute, and 35
        // attaches it. At hero level 9 the third request must be missing.
        const std::vector<int> expected = c.bAttached ? std::vector<int>{32, 31, 35} : std::vector<int>{32, 31};
        EXPECT_EQ(actions, expected);
        // The comparison above does not end the test when it fails, so an empty list must not be
        // indexed.
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].id, kDead);
        }
        EXPECT_TRUE(kit.GotCommand(576, 0));
        EXPECT_FALSE(Dlg().IsWindowVisible());
    }
}

TEST_F(DeathChoiceTest, ReviveWithAnItemWaitsTwentySecondsAndASecondRequestIsIgnored) {
    PutDead();
    testkit::PutInPackage(9100, kReviveType, 0);
    // This one is marked dead by its flag alone and keeps life 100.
    Put({7010, "Second", 1000, 80, 20})->GetPetInfo()->dwDead = 1;
    OpenFor(kDead);
    kit.Sent();
    kit.ClickCtrl(Dlg(), CDlgBestionDeathChoice::IDC_REVIVE);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(testkit::ChatLineTexts().back(), "The creature revives in 20 seconds.");
    // The second creature asks while the first is still waiting. Its id must not turn up in the
    // requests at the end.
    OpenFor(7010);
    kit.ClickCtrl(Dlg(), CDlgBestionDeathChoice::IDC_REVIVE);
    // 19000 ms is still short of the 20 seconds. The 1100 ms added below make 20100, just past
    // them.
    kit.Shell().Clock().Advance(19000);
    kit.RunFrames(2);
    EXPECT_TRUE(Revivals().empty());
    kit.Shell().Clock().Advance(1100);
    kit.RunFrames(2);
    // Exactly one request: action 8, the revival by item, for the first creature.
    EXPECT_EQ(Revivals(), (std::vector<std::pair<int, DWORD>>{{8, kDead}}));
}

TEST_F(DeathChoiceTest, WithoutAReviveItemTheRevivalIsBoughtWithEnoughMagicStones) {
    // The type gets a name and a price, but no item of it is put in the package, which is what
    // leads to the purchase.
    ItemTypeInfo info;
    info.SetName("Revive charm");
    info.dwPrice = 300;
    GetItemTypeData()->SetItemType(kReviveType, info);
    PutDead();
    OpenFor(kDead);
    kit.ClearCommands();
    kit.ClickCtrl(Dlg(), CDlgBestionDeathChoice::IDC_REVIVE);
    // The click asks for confirmation with command 574, where 1 means the creature. The answer 575
    // uses the same 1, and 0 for the hero.
    EXPECT_TRUE(kit.GotCommand(574, 1));
    // 575 answers the confirmation: too few stones shows 145903; exactly the
    // price starts the paid revival of the creature.
    Dlg().ShowWindow(SW_SHOW);
    // The answer is sent by hand below, so the window is first set to the creature it concerns.
    Dlg().SetMode(CDlgBestionDeathChoice::MODE_BESTION, kDead);
    // One stone less than the price of 300.
    testkit::SetHeroStones(299);
    kit.ClearCommands();
    kit.Command(575, 1);
    EXPECT_TRUE(kit.GotCommand(1197, 145903));
    EXPECT_FALSE(GetCorpsWarManager()->IsRevivePending());
    testkit::SetHeroStones(300);
    kit.Sent();
    kit.Command(575, 1);
    EXPECT_TRUE(GetCorpsWarManager()->IsRevivePending());
    // The paid revival of a creature waits the same 20 seconds, but goes out with action 6 instead
    // of 8.
    kit.Shell().Clock().Advance(20100);
    kit.RunFrames(2);
    EXPECT_EQ(Revivals(), (std::vector<std::pair<int, DWORD>>{{6, kDead}}));
    // The hero's own paid revival goes at once.
    kit.Command(575, 0);
    // No time passes and no frame runs between the command and this check. Action 7 carries 0
    // where the creature's id would stand.
    EXPECT_EQ(Revivals(), (std::vector<std::pair<int, DWORD>>{{7, 0}}));
}

TEST_F(DeathChoiceTest, TheHeroModeStaysWhileWaitingAndRefusesWithoutTheReviveStatus) {
    CHero& hero = g_objHero;
    hero.SetStatus(0, 0, 4, 0);  // waiting for a revival, not yet allowed one
    // Command 1843 opens the same window for the hero, as 1844 does for a creature.
    kit.Command(1843, 0);
    kit.RunFrames(1);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetMode(), CDlgBestionDeathChoice::MODE_HERO);
    EXPECT_EQ(Message(), "You have fallen. Revive on the spot?");
    kit.Sent();
    kit.ClickCtrl(Dlg(), CDlgBestionDeathChoice::IDC_REVIVE);
    EXPECT_EQ(testkit::ChatLineTexts().back(), "You are not waiting for a revival.");
    // The refusal is made on the client: a chat line appears and no request leaves.
    EXPECT_TRUE(Revivals().empty());
    // Alive again, the window goes on its next frame.
    kit.Command(1843, 0);
    // The status is cleared after the window was asked for again, so the next frame finds it open
    // for a hero who no longer waits.
    hero.SetStatus(0, 0, 0, 0);
    kit.RunFrames(1);
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

}  // namespace death_choice_test
