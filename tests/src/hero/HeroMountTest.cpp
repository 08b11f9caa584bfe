// The hero's pet mounts and flight forms: the level margin, the growth and
// map limits, the dismount under the mount lock, the automatic re-mount's
// wait and the flight form's leave request.
#include <gtest/gtest.h>

#include <string>

#include "creatures/Pet.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "role/RoleStatus.h"
#include "role/ScreenEffectManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

// This one id serves as the item's id, as the mounted pet's id and as the id the ride request is
// sent under.
constexpr DWORD kPetItem = 7700001;

// A test puts a pet item in the package, calls the hero and then reads the outcome from two
// places: the chat, where a refusal shows its text, and the packets sent. The hero is a global, so
// the fields the tests change are set in SetUp and cleared again in TearDown.
class HeroMountTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Each row is a text id, a tab and the text. The tests tell one refusal from another by
        // these words, so they must differ. The last one takes minutes, seconds and the magic's
        // name.
        m_folder.Write("data/text/mount.txt",
                       "143192\tpet too young\n143194\tpet too weak here\n143196\tpet too strong\n"
                       "143197\tpet too tired\n240174\tcannot land here\n310071\t%d:%d %s cooling\n");
        // The text is read from the folder on a reload, so it has to be written first.
        platform::data::ReloadDataLibraries();
        // With the margin of 10 this makes 60 the highest pet level that can be mounted by hand.
        g_objHero.SetLevel(50);
        g_objHero.m_idMountPet = 0;
        g_objHero.m_nAutoMountMode = 0;
        g_objHero.m_idAutoMountItem = 0;
        m_map.SetFlag(0, 0);
        Forget();
    }
    void TearDown() override {
        g_objHero.ClearPackages();
        g_objHero.ClearMagic();
        g_objHero.m_nAutoMountMode = 0;
        m_map.SetFlag(0, 0);
        HeroTest::TearDown();
    }
    // A mountable pet item in the first package: its level, growth and amount word.
    CItem* PetItem(int nLevel, DWORD dwGrowth, WORD usAmount = 100) {
        CItem* pItem = new CItem;
        pItem->SetID(kPetItem);
        pItem->m_usLevel = static_cast<WORD>(nLevel);
        // Growth counts in thousandths of a level: 40000 stands for a pet of level 40. It is
        // separate from m_usLevel, which is what the margin against the hero's level is measured
        // on.
        CCreatureRecord record{};
        record.dwGrowth = dwGrowth;
        pItem->SetCreatureRecord(record);
        pItem->m_usPetAmount = usAmount;
        pItem->m_dwTypeFlags = 4 | 8;
        testkit::PutInPackage(pItem);
        // The tests keep the pointer to change the item in place while it lies in the package.
        return pItem;
    }
    // Needed between two calls in one test, since the counts of packets and chat lines would
    // otherwise include those of the first call.
    void Forget() {
        SentPackets();
        m_received.clear();
        g_objChatMsgManager.ClearLines(1);
    }
    // The item actions sent since the last look.
    std::vector<int> ItemActions() {
        std::vector<int> out;
        for (const std::string& p : SentOfType(1009)) {
            testkit::PacketReader r(p);
            // The action is the 16-bit word at offset 14 of the packet; the tests expect 110 for a
            // mount and 111 for a dismount.
            r.Seek(14);
            out.push_back(r.U16());
        }
        // Dropped once read, so that the next call returns only newer actions.
        m_received.clear();
        return out;
    }
    // Takes the number of a status bit and turns it into the mask that the hero's status calls
    // expect.
    static void SetBit(int nBit, bool bOn) {
        if (bOn)
            g_objHero.AddStatus(StatusMask(nBit));
        else
            g_objHero.ClearStatus(StatusMask(nBit));
    }
};

TEST_F(HeroMountTest, PetExactlyTheMarginAboveMountsByHandButNotAutomatically) {
    // The hero is level 50, so 60 is exactly on the limit. Mounting by hand allows it, the
    // automatic mount does not, and 61 is refused by hand too.
    CItem* pItem = PetItem(60, 40000);  // margin 10 without a level table
    EXPECT_TRUE(g_objHero.MountPet(kPetItem));
    EXPECT_EQ(SentOfType(1009).size(), 1u);
    EXPECT_FALSE(g_objHero.CanAutoMount(pItem));
    pItem->m_usLevel = 61;
    Forget();
    EXPECT_FALSE(g_objHero.MountPet(kPetItem));
    EXPECT_EQ(CountChat("pet too strong"), 1u);
    EXPECT_TRUE(SentOfType(1009).empty());
}

// Tests both sides of the limit on one item: 9999 is refused and 10000 mounts.
TEST_F(HeroMountTest, GrowthOfTenThousandIsTheYoungestPetThatMounts) {
    CItem* pItem = PetItem(10, 9999);
    EXPECT_FALSE(g_objHero.MountPet(kPetItem));
    EXPECT_EQ(CountChat("pet too young"), 1u);
    pItem->GetCreatureRecord()->dwGrowth = 10000;
    Forget();
    EXPECT_TRUE(g_objHero.MountPet(kPetItem));
    EXPECT_EQ(CountChat("pet too young"), 0u);
}

TEST_F(HeroMountTest, TiredPetsAreRefused) {
    // One below the default of 100, with which the other tests mount. Level and growth are well
    // within their limits, so only the amount can be the cause.
    PetItem(10, 40000, 99);
    EXPECT_FALSE(g_objHero.MountPet(kPetItem));
    EXPECT_EQ(CountChat("pet too tired"), 1u);
}

TEST_F(HeroMountTest, StrongMapsNeedLevelThirtyFiveUnlessThePetRides) {
    m_map.SetFlag(0x10, 0);  // answers IsRegion128OrFlag
    // Growth 34000 is level 34, one short of the 35 this map asks for; 35000 at the end of the
    // test is just enough.
    CItem* pItem = PetItem(10, 34000);
    EXPECT_FALSE(g_objHero.MountPet(kPetItem));
    EXPECT_EQ(CountChat("pet too weak here"), 1u);
    EXPECT_FALSE(g_objHero.CanAutoMount(pItem));

    CPet* pPet = new CPet;
    pPet->SetID(2000000501u);
    pPet->SetItemId(kPetItem);
    // A pet role that belongs to the item and is in ride state 1 lifts the growth limit, for the
    // mount by hand and for the automatic one.
    pPet->m_nRideState = 1;
    g_objHero.AddPetRole(pPet, 0);
    Forget();
    EXPECT_TRUE(g_objHero.MountPet(kPetItem));
    EXPECT_EQ(CountChat("pet too weak here"), 0u);
    EXPECT_TRUE(g_objHero.CanAutoMount(pItem));
    // The role is taken out before it is deleted, so that the hero keeps no pointer to it. It also
    // must be gone for the last step, where the growth alone has to satisfy the map.
    g_objHero.RemovePetRole(pPet->GetRoleId());
    delete pPet;

    pItem->GetCreatureRecord()->dwGrowth = 35000;
    Forget();
    EXPECT_TRUE(g_objHero.MountPet(kPetItem));
    EXPECT_TRUE(g_objHero.CanAutoMount(pItem));
}

TEST_F(HeroMountTest, DismountUnderTheMountLockSendsNothing) {
    g_objHero.m_idMountPet = kPetItem;
    SetBit(87, true);
    // The call returns true although nothing was sent and the pet is still mounted, so its result
    // does not tell whether the hero got off.
    EXPECT_TRUE(g_objHero.Dismount());
    EXPECT_TRUE(ItemActions().empty());
    EXPECT_EQ(g_objHero.m_idMountPet, kPetItem);
    SetBit(87, false);
    g_objHero.Dismount();
    EXPECT_EQ(ItemActions(), (std::vector<int>{111}));
    // The mounted pet is forgotten as soon as the request is sent, without waiting for an answer.
    EXPECT_EQ(g_objHero.m_idMountPet, 0u);
}

TEST_F(HeroMountTest, SecondModeMountsOnlyAfterThirtySecondsWithoutCommands) {
    PetItem(10, 40000);
    g_objHero.m_idAutoMountItem = kPetItem;
    g_objHero.SetAutoMount(2);
    // These 20 seconds must not count. If the command below did not restart the wait, 20 + 30
    // seconds would already be enough to mount.
    m_clock.Advance(20000);
    CommandInfo cmd = MakeCommand(_COMMAND_STAND);
    g_objHero.SetCommand(&cmd, 0);  // a new hero command starts the wait again
    // The wait has to be exceeded: at exactly 30000 ms nothing happens, and one more millisecond
    // brings the mount.
    m_clock.Advance(30000);
    g_objHero.ProcessAutoMount();
    EXPECT_TRUE(ItemActions().empty());
    m_clock.Advance(1);
    g_objHero.ProcessAutoMount();
    EXPECT_EQ(ItemActions(), (std::vector<int>{110}));
    // The mode switches itself off after one mount, which is why the next call sends nothing.
    EXPECT_EQ(g_objHero.m_nAutoMountMode, 0);
    g_objHero.ProcessAutoMount();
    EXPECT_TRUE(ItemActions().empty());
}

// No item is put in the package here. While status 118 is on, the chosen item is kept and not even
// looked up; once it is off, the search fails and the choice is dropped.
TEST_F(HeroMountTest, AutomaticMountStopsForAMissingItemAndUnderTheSuspension) {
    g_objHero.m_idAutoMountItem = kPetItem;
    g_objHero.SetAutoMount(1);
    SetBit(118, true);
    g_objHero.ProcessAutoMount();
    EXPECT_EQ(g_objHero.m_idAutoMountItem, kPetItem);
    SetBit(118, false);
    g_objHero.ProcessAutoMount();  // the item is not in the packages
    EXPECT_EQ(g_objHero.m_idAutoMountItem, 0u);
    EXPECT_TRUE(ItemActions().empty());
}

TEST_F(HeroMountTest, PetHelpNeedsTheCalledOutPetAndAFreeHero) {
    m_folder.Write("data/text/help.txt", "290217\tnot now\n142257\tmount paused\n");
    platform::data::ReloadDataLibraries();
    // An amount of 50 is enough to help, though mounting refuses 99. Level 55 is below the limit
    // of 60.
    CItem* pItem = PetItem(55, 40000, 50);
    EXPECT_FALSE(g_objHero.CanPetHelp(kPetItem));  // not called out
    CPet* pPet = new CPet;
    pPet->SetID(2000000801u);
    pPet->SetItemId(kPetItem);
    // With this role the pet counts as called out. From here one condition at a time is broken and
    // then restored, so each refusal has a single cause.
    g_objHero.AddPetRole(pPet, 0);
    EXPECT_TRUE(g_objHero.CanPetHelp(kPetItem));
    // Equality is already too high here, unlike in MountPet, which accepts a pet exactly 10 levels
    // above the hero.
    pItem->m_usLevel = 60;  // hero level + 10
    EXPECT_FALSE(g_objHero.CanPetHelp(kPetItem));
    pItem->m_usLevel = 55;
    pItem->m_usPetAmount = 49;
    EXPECT_FALSE(g_objHero.CanPetHelp(kPetItem));
    pItem->m_usPetAmount = 50;
    SetBit(31, true);
    EXPECT_FALSE(g_objHero.CanPetHelp(kPetItem));
    EXPECT_EQ(CountChat("not now"), 1u);
    SetBit(31, false);
    SetBit(118, true);
    // The mark is set together with status 118, and the refusal then shows its own text instead of
    // the one for status 31.
    pPet->m_nCombatMark = 1;
    EXPECT_FALSE(g_objHero.CanPetHelp(kPetItem));
    EXPECT_EQ(CountChat("mount paused"), 1u);
    SetBit(118, false);
    g_objHero.RemovePetRole(pPet->GetRoleId());
    delete pPet;
}

TEST_F(HeroMountTest, PlainPetItemsCarryNoMarksLimitsOrHolds) {
    CItem* pItem = PetItem(10, 40000);
    EXPECT_TRUE(g_objHero.IsPetItemPlain(kPetItem));
    pItem->m_ucBindState = 10;
    EXPECT_FALSE(g_objHero.IsPetItemPlain(kPetItem));
    // A bind state other than zero is not enough to rule the item out: 10 does, 30 does not.
    pItem->m_ucBindState = 30;
    EXPECT_TRUE(g_objHero.IsPetItemPlain(kPetItem));
    pItem->m_bTimeLimited = TRUE;
    // The end lies one second ahead, so the limit is still running when it is checked.
    pItem->m_dwLimitEnd = timeGetTime() + 1000;
    EXPECT_FALSE(g_objHero.IsPetItemPlain(kPetItem));
    // Removed again so that the stored mark set next is the only thing that can make the item
    // fail.
    pItem->m_bTimeLimited = FALSE;
    CCreatureRecord record{};
    record.dwStored = 1;
    pItem->SetCreatureRecord(record);
    EXPECT_FALSE(g_objHero.IsPetItemPlain(kPetItem));
    // An id that is not in the packages gives false rather than counting as plain.
    EXPECT_FALSE(g_objHero.IsPetItemPlain(12345));
}

TEST_F(HeroMountTest, RideLookShowsAndTakesTheProfessionsScreenEffect) {
    // Both rows are for look 10 and differ in their index. The ride look has to pick the effect of
    // index 4.
    m_folder.Write("data/clientdata/07.tsv", "Look\tIndex\tEffect\n10\t4\tride_glow\n10\t3\ttrail\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    // The profession is the key into the Look column of the table above.
    hero.SetProfession(10);
    CScreenEffectManager* pScreen = GetScreenEffectManager2();
    pScreen->Clear();
    // A pending shared action is dropped when the ride look starts.
    hero.m_deqCmd.push_back(MakeCommand(23));
    hero.StartRideLook();
    EXPECT_TRUE(pScreen->HasEffect("ride_glow"));
    EXPECT_FALSE(hero.TestFlag(34));
    for (const CommandInfo& cmd : hero.GetCommandQueue()) EXPECT_NE(cmd.iType, 23);
    hero.RestoreLook();
    EXPECT_FALSE(pScreen->HasEffect("ride_glow"));
    // The effect was removed by RestoreLook before this, so finding it again could only come from
    // a wrong match for profession 20.
    hero.SetProfession(20);  // no entry: nothing is shown
    hero.StartRideLook();
    EXPECT_FALSE(pScreen->HasEffect("ride_glow"));
    hero.SetProfession(0);
}

TEST_F(HeroMountTest, RideNeedsTheRidingMagicOfTheMountedPet) {
    m_folder.Write("data/text/ride.txt", "310059\tbusy casting\n240173\tbooth open\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    PetItem(10, 40000);
    CPet* pPet = new CPet;
    pPet->SetID(2000000901u);
    pPet->SetItemId(kPetItem);
    hero.AddPetRole(pPet, 0);
    // Counts the ride requests since the last call: packets of type 1010 with the pet item's id at
    // offset 8 and 9897 at offset 24. Other packets of that type are passed over, and the list is
    // emptied so that each count starts at zero.
    auto rides = [this] {
        size_t n = 0;
        for (const std::string& p : SentOfType(1010)) {
            testkit::PacketReader r(p);
            r.Seek(8);  // idUser
            const DWORD idUser = r.U32();
            r.Seek(24);
            n += idUser == kPetItem && r.U16() == 9897;
        }
        m_received.clear();
        return n;
    };
    hero.m_idMountPet = kPetItem;
    hero.RideMount(kPetItem);  // no riding magic
    EXPECT_EQ(rides(), 0u);
    MagicTypeRecord info{};
    info.idMagicType = 236;
    // The magic's learn level uses the same thousandths as the pet's growth, so 45 against 40 is
    // refused. The 40000 set later is equal and passes.
    info.dwLearnLevel = 45000;  // x 0.001 = 45 > the pet's level 40
    // The pointer is kept so that the level can be changed after the magic has been handed to the
    // hero.
    CMagic* pRiding = new CMagic(info);
    hero.InsertMagic(pRiding, 2);
    hero.RideMount(kPetItem);
    EXPECT_EQ(rides(), 0u);
    pRiding->m_infoMagicType.dwLearnLevel = 40000;
    // The magic now fits the pet, so the open booth is the only thing left in the way.
    hero.m_bBoothOpen = TRUE;
    hero.RideMount(kPetItem);
    EXPECT_EQ(CountChat("booth open"), 1u);
    hero.m_bBoothOpen = FALSE;
    hero.m_idMountPet = 0;  // not the mounted pet
    hero.RideMount(kPetItem);
    // This count covers the booth attempt as well, because the list was not emptied in between.
    EXPECT_EQ(rides(), 0u);
    hero.m_idMountPet = kPetItem;
    hero.RideMount(kPetItem);
    EXPECT_EQ(rides(), 1u);
    SetBit(23, true);  // already riding
    hero.RideMount(kPetItem);
    EXPECT_EQ(rides(), 0u);
    SetBit(23, false);
    hero.RemovePetRole(pPet->GetRoleId());
    delete pPet;
}

TEST_F(HeroMountTest, LeavingTheRideOverAMaskedCellIsRefused) {
    m_folder.Write("data/text/leave.txt", "230263\tnot here\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    // Without status 23 there is no ride to leave and the answer is 0.
    EXPECT_EQ(hero.LeaveRide(kPetItem), 0);  // not riding
    SetBit(23, true);
    // The mask has to lie on the cell the hero stands on, since that is where he would get off.
    m_map.SetMask(10, 10, 1);
    hero.LeaveRide(kPetItem);
    EXPECT_EQ(CountChat("not here"), 1u);
    EXPECT_TRUE(SentOfType(1010).empty());
    m_map.SetMask(10, 10, 0);
    hero.LeaveRide(kPetItem);
    EXPECT_EQ(SentOfType(1010).size(), 1u);
    SetBit(23, false);
}

// Adds to the mount fixture what flying needs: a weapon in the right hand and a magic of sort 75.
// UseFlyMagic(0) looks for that sort and UseFlyMagic(1) for sort 76, which the hero does not have.
// The base TearDown removes the magic.
class HeroFlightTest : public HeroMountTest {
protected:
    void SetUp() override {
        HeroMountTest::SetUp();
        g_objHero.SetRWeapon(410001);
        MagicTypeRecord info{};
        info.idMagicType = 8800;
        info.dwSort = 75;
        // The name is filled into the cool-down text, which a test compares word for word.
        std::snprintf(info.szName, sizeof info.szName, "Wings");
        g_objHero.InsertMagic(new CMagic(info), 0);
    }
    void TearDown() override {
        g_objHero.SetRWeapon(0);
        HeroMountTest::TearDown();
    }
    // Reduces the packets to pairs in the order sent. For 1015 the second number is the action at
    // offset 8; for 1010 it is a fixed 0, as only the sending matters. Other types are left out.
    std::vector<std::pair<int, int>> Actions() {
        std::vector<std::pair<int, int>> out;
        for (const std::string& p : SentPackets()) {
            testkit::PacketReader r(p);
            if (r.Type() == 1015) {
                r.Seek(8);
                out.emplace_back(1015, r.U16());
            } else if (r.Type() == 1010) {
                out.emplace_back(1010, 0);
            }
        }
        m_received.clear();
        return out;
    }
};

TEST_F(HeroFlightTest, FlyMagicInTheFormSendsTheLeaveRequestInstead) {
    // Status 4 and status 3 are two flight forms with their own leave requests, 494 and 495. The
    // same UseFlyMagic(0) that sends 1010 on the ground sends 494 while status 4 is on.
    SetBit(4, true);
    g_objHero.UseFlyMagic(0);
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, int>>{{1015, 494}}));
    SetBit(4, false);
    SetBit(3, true);
    g_objHero.LeaveFlyForm();
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, int>>{{1015, 495}}));
    SetBit(3, false);
    g_objHero.UseFlyMagic(0);
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, int>>{{1010, 0}}));
    // A missing magic is passed over without sending anything.
    g_objHero.UseFlyMagic(1);  // no magic of sort 76
    EXPECT_TRUE(Actions().empty());
}

TEST_F(HeroFlightTest, CoolDownShowsTheTimeLeft) {
    g_objHero.SetCoolDownTime(8800, 75000);
    // Started at the current time and with no time passing before the use, the full 75000 ms
    // remain: 75 seconds, shown as 1:15.
    g_objHero.StartCoolDown(8800, timeGetTime());
    g_objHero.UseFlyMagic(0);
    EXPECT_EQ(CountChat("1:15 Wings cooling"), 1u);
    EXPECT_TRUE(Actions().empty());
}

TEST_F(HeroFlightTest, LandingOverAMaskedCellShowsItsTextAndSendsNothing) {
    m_folder.Write("data/text/land.txt", "240174\tcannot land here\n");
    SetBit(4, true);
    SetBit(23, true);
    m_map.SetMask(10, 10, 1);
    // The result is true even though the landing is refused and no request goes out.
    EXPECT_TRUE(g_objHero.CheckFlying());
    EXPECT_EQ(CountChat("cannot land here"), 1u);
    EXPECT_TRUE(Actions().empty());
    m_map.SetMask(10, 10, 0);
}

}  // namespace

namespace {

TEST_F(HeroMountTest, JumpSkillLevelGivesJumpsInARowAndTheCostInTheAir) {
    CHero& hero = g_objHero;
    // Without the skill: no jump in the air, the level-0 cost there, the
    // map's cost (none here) on the ground.
    EXPECT_EQ(hero.GetJumpLimit(), 0);
    // A jump count above zero means the hero is in the air, and this is what switches GetJumpCost
    // from the map's cost to the skill's.
    hero.m_nJumpCount = 1;
    EXPECT_EQ(hero.GetJumpCost(), 20);
    hero.m_nJumpCount = 0;
    EXPECT_EQ(hero.GetJumpCost(), 0);
    struct Case {
        DWORD dwLevel;
        int nLimit;
        int nCostInAir;
    };
    // Up to level 7 the cost is 20 less 2 for each level, so level 7 gives 20 - 14 = 6; level 8
    // then costs 5. The jumps in a row rise at levels 3, 6 and 8. Level 9 is beyond the range and
    // gives the same values as having no skill.
    const Case cases[] = {{0, 1, 20}, {1, 1, 18}, {2, 1, 16}, {3, 2, 14}, {4, 2, 12},
                          {5, 2, 10}, {6, 3, 8},  {7, 3, 6},  {8, 4, 5},  {9, 0, 20}};
    for (const Case& c : cases) {
        // Clears the skill of the previous case, which could otherwise be found before the new
        // one.
        hero.ClearMagic();
        // A different magic is put in first, so the lookup must search for the jump skill and
        // cannot simply take the first entry.
        MagicTypeRecord other{};
        other.idMagicType = 8100;
        hero.InsertMagic(new CMagic(other), 0);
        MagicTypeRecord info{};
        info.idMagicType = 8101;
        info.dwKind = 100;
        info.dwLevel = c.dwLevel;
        hero.InsertMagic(new CMagic(info), 0);
        EXPECT_EQ(hero.GetJumpLimit(), c.nLimit) << c.dwLevel;
        hero.m_nJumpCount = 2;
        EXPECT_EQ(hero.GetJumpCost(), c.nCostInAir) << c.dwLevel;
        // Back on the ground, so that GetJumpLimit is asked under the same conditions in each
        // case.
        hero.m_nJumpCount = 0;
    }
}

}  // namespace
