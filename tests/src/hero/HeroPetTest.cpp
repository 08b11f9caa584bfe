// The hero's creature roster: replacing and keeping list entries, calling out
// under the creature limit, the slot of action 9738 and the refusals of item
// use on a creature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "role/GameUI.h"
#include "role/RoleStatus.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

// A creature has two ids: that of the item it belongs to and its own. Calling out, attaching and
// using go by the item id, the roster lists by the creature's id.
constexpr DWORD kRosterItem = 7701001;
constexpr DWORD kRosterItem2 = 7701002;
constexpr OBJID kRosterPet = 2000001001u;
constexpr OBJID kRosterPet2 = 2000001002u;

// Fixture for the creature lists. List 0 holds the carried creatures and list 1 those in the
// depot; the creatures called out and the attached ones are kept separately. A test builds an
// item, ties a creature to it and then checks the lists or the messages sent.
class HeroPetTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/roster.txt",
                       "127030\tnot attached\n127031\tghost\n127032\tno such kind\n127033\talready\n"
                       "127034\tlevel too low\n127650\tfar too low\n");
        // The columns are use kind, sort and power. In the tests power acts as the required level:
        // 10 for kind 54 and 30 for kind 60. Kind 61 has sort 2 and is refused.
        m_folder.Write("data/roledata/56.tsv", "Type\tKind\tPower\n54\t1\t10\n60\t1\t30\n61\t2\t0\n");
        platform::data::ReloadDataLibraries();
        g_objHero.SetLevel(50);
        // Packets sent during the setup are fetched and discarded, so that the tests see only
        // their own.
        SentPackets();
        m_received.clear();
    }
    void TearDown() override {
        CHero& hero = g_objHero;
        hero.ClearPets(0);
        hero.ClearPets(1);
        hero.ClearActivePets();
        hero.m_vecAttachedPet.clear();
        // Attribute 39 is the limit of creatures out at once. It is set back because the hero is
        // shared between tests.
        hero.SetUserAttrib(39, 0);
        hero.ClearPackages();
        HeroTest::TearDown();
    }
    // Unlike the helper of the package tests, this one files the item at once, so the package owns
    // it and the test must not delete it.
    CItem* Item(DWORD id) {
        CItem* pItem = testkit::PutInPackage(id, 1070011u);
        return pItem;
    }
    // The creature joins the carried list before it is marked as out. The list takes it over, so
    // the test releases nothing.
    CPet* Carried(OBJID id, DWORD idItem, bool bOut) {
        CPet* pPet = CreatePet(id, 0, idItem);
        g_objHero.AddPet(pPet, 0);
        if (bOut) g_objHero.AddActivePet(id);
        return pPet;
    }
    // The item actions sent: (action, id).
    std::vector<std::pair<int, DWORD>> ItemActions() {
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& p : SentOfType(1009)) {
            testkit::PacketReader r(p);
            // The id is at offset 4 and the action at 14, the reverse of the order in the pair, so
            // the id is read first and kept.
            r.Seek(4);
            const DWORD id = r.U32();
            r.Seek(14);
            out.emplace_back(r.U16(), id);
        }
        // Emptying the list makes each call return only the actions sent since the last one.
        m_received.clear();
        return out;
    }
};

TEST_F(HeroPetTest, ACarriedDuplicateReplacesTheOldAndADepotDuplicateStaysWithTheCaller) {
    CHero& hero = g_objHero;
    CItem* pItem = Item(kRosterItem);
    // Both values are set before the creature is made: 50 becomes its life and 80 its maximum
    // life, as checked below.
    pItem->m_dwData2 = 50;
    pItem->m_dwOrigAmountLimit = 80;
    Carried(kRosterPet, kRosterItem, false);
    CPet* pNew = Carried(kRosterPet, kRosterItem, false);
    EXPECT_EQ(hero.FindPetRole(kRosterPet, 0), pNew);
    // Only index 0 is filled, so the old creature was replaced and not kept beside the new one.
    EXPECT_EQ(hero.GetPetAt(1, 0), nullptr);
    EXPECT_EQ(pNew->GetLife(), 50u);
    EXPECT_EQ(pNew->GetMaxLife(), 80u);

    CPet* pDepot = CreatePet(kRosterPet2, 0, kRosterItem2);
    EXPECT_TRUE(hero.AddPet(pDepot, 1));
    CPet* pDuplicate = CreatePet(kRosterPet2, 0, kRosterItem2);
    // The depot list refuses the duplicate and keeps the first, so the refused creature has to be
    // released here.
    EXPECT_FALSE(hero.AddPet(pDuplicate, 1));
    EXPECT_EQ(hero.GetPetAt(0, 1), pDepot);
    EXPECT_EQ(hero.GetPetAt(1, 1), nullptr);
    pDuplicate->Release();
    hero.DelPet(kRosterPet2, 1);
    EXPECT_EQ(hero.GetPetAt(0, 1), nullptr);
}

TEST_F(HeroPetTest, CallingOutUnderTheLimitRecallsTheOutCreatureFirst) {
    CHero& hero = g_objHero;
    Item(kRosterItem);
    Item(kRosterItem2);
    Carried(kRosterPet, kRosterItem, true);
    Carried(kRosterPet2, kRosterItem2, false);
    // This creature is already out, so the answer is 1 and nothing is sent.
    EXPECT_EQ(hero.CallOutPetChecked(kRosterItem), 1);
    EXPECT_TRUE(ItemActions().empty());
    hero.SetUserAttrib(39, 1);
    // The limit of 1 is already reached, so action 32 recalls the first creature before 31 calls
    // out the second. The answer is 0 although both were sent.
    EXPECT_EQ(hero.CallOutPetChecked(kRosterItem2), 0);
    EXPECT_EQ(ItemActions(), (std::vector<std::pair<int, DWORD>>{{32, kRosterItem}, {31, kRosterItem2}}));
    // An attached creature is detached before its call-out.
    hero.ClearActivePets();
    // With a limit of 2 and none out no recall is needed, so the extra action can only come from
    // the attachment.
    hero.SetUserAttrib(39, 2);
    hero.AddAttachedPet(kRosterItem2);
    hero.CallOutPetChecked(kRosterItem2);
    EXPECT_EQ(ItemActions(), (std::vector<std::pair<int, DWORD>>{{36, kRosterItem2}, {31, kRosterItem2}}));
}

TEST_F(HeroPetTest, TheFirstThreeCreatureItemsOutsideTypeTens98And99AreInUse) {
    CHero& hero = g_objHero;
    std::vector<CItem*> items;
    // The tens are the two digits before the last: 1070981 has 98 and 1070991 has 99. Both are
    // passed over without using up one of the three places.
    const DWORD types[] = {1070011u, 1070981u, 1070021u, 1070991u, 1070031u, 1070041u};
    for (DWORD i = 0; i < 6; ++i) items.push_back(testkit::PutInPackage(7702001 + i, types[i], 1));
    hero.FillPetItemsInUse();
    // Items 0, 2 and 4 take the three places. Item 5 would qualify but comes fourth.
    const bool expected[] = {true, false, true, false, true, false};
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(hero.IsPetItemInUse(items[i]) != FALSE, expected[i]) << i;
    EXPECT_FALSE(hero.IsPetItemInUse(nullptr));
    hero.ClearPackages();
    // The marks change only with a fill. Filling from empty packages drops them, so an item with
    // the id of the first one is no longer in use.
    hero.FillPetItemsInUse();
    EXPECT_FALSE(hero.IsPetItemInUse(Item(7702001)));
}

TEST_F(HeroPetTest, AttachedCreaturesAreUniqueAndAnEmptyListAnswersZero) {
    CHero& hero = g_objHero;
    EXPECT_EQ(hero.GetPetRoleByIndex(0), 0u);
    hero.AddAttachedPet(kRosterItem);
    hero.AddAttachedPet(kRosterItem2);
    hero.AddAttachedPet(kRosterItem);
    EXPECT_EQ(hero.GetPetIdAmount(), 2);
    hero.RemoveAttachedPet(kRosterItem);
    EXPECT_EQ(hero.GetPetIdAmount(), 1);
    // Removing the first entry moves the second to index 0, and index 1 is then past the end and
    // answers 0.
    EXPECT_EQ(hero.GetPetRoleByIndex(0), kRosterItem2);
    EXPECT_EQ(hero.GetPetRoleByIndex(1), 0u);
}

TEST_F(HeroPetTest, Action9738SendsTheSlotOfTheMatchingCode) {
    CItem* pItem = Item(kRosterItem);
    // The slot is the index of the matching byte less 1: code 12 is in m_ucAttr[3], so slot 2 is
    // sent. A code found in none of the three sends 255 and still answers 1.
    pItem->m_ucAttr[2] = 11;
    pItem->m_ucAttr[3] = 12;
    pItem->m_ucAttr[4] = 13;
    Carried(kRosterPet, kRosterItem, false);
    struct Case {
        DWORD dwCode;
        DWORD dwSlot;
    };
    for (const Case& c : {Case{11, 1}, Case{12, 2}, Case{13, 3}, Case{99, 255}}) {
        EXPECT_EQ(g_objHero.SendPetAction9738(5, kRosterItem, c.dwCode), 1) << c.dwCode;
        const auto sent = SentOfType(1010);
        m_received.clear();
        ASSERT_EQ(sent.size(), 1u);
        testkit::PacketReader r(sent[0]);
        r.Seek(4);
        EXPECT_EQ(r.U32(), 5u);
        // The call names the item, but the message carries the id of the creature that belongs to
        // it.
        EXPECT_EQ(r.U32(), kRosterPet);
        r.Seek(20);
        EXPECT_EQ(r.U32(), c.dwSlot) << c.dwCode;
        r.Seek(24);
        EXPECT_EQ(r.U16(), 9738);
    }
    EXPECT_EQ(g_objHero.SendPetAction9738(0, kRosterItem, 11), 0) << "value 0 sends nothing";
    EXPECT_TRUE(SentOfType(1010).empty());
}

TEST_F(HeroPetTest, ItemUseOnACreatureRefusesInOrder) {
    CHero& hero = g_objHero;
    // Each row describes the creature's state, the item's kind byte, the kind asked for and the
    // hero's level, then the verdict and the text expected. A null text means that no line may
    // appear.
    struct Case {
        const char* pszName;
        bool bOut, bAttached, bGhost, bFlagged;
        BYTE ucKindByte;
        int nKind, nLevel;
        bool bAllowed;
        const char* pszText;
    };
    // Kind 54 needs its power plus 100, so 10 + 100 = 110 passes and 109 fails. Kind 60 needs its
    // power alone, so 30 passes and 29 fails. Kind 99 has no record and is allowed without a level
    // check.
    const Case cases[] = {
        {"neither out nor attached", false, false, false, false, 54, 54, 50, false, "not attached"},
        {"attached, not carried", false, true, false, false, 54, 54, 50, true, nullptr},
        {"ghost", true, false, true, false, 54, 54, 50, false, "ghost"},
        {"kind not in its bytes", true, false, false, false, 7, 54, 50, false, "no such kind"},
        {"no use-kind record", true, false, false, false, 99, 99, 50, true, nullptr},
        {"record of another sort", true, false, false, false, 61, 61, 50, false, nullptr},
        {"timer running", true, false, false, true, 60, 60, 50, false, "already"},
        {"kind 54 below required + 100", true, false, false, false, 54, 54, 109, false, "far too low"},
        {"kind 54 at required + 100", true, false, false, false, 54, 54, 110, true, nullptr},
        {"below the required level", true, false, false, false, 60, 60, 29, false, "level too low"},
        {"at the required level", true, false, false, false, 60, 60, 30, true, nullptr},
    };
    for (const Case& c : cases) {
        // Lists, packages and chat lines are emptied for every row, because the same ids are used
        // again and the line count must start at 0.
        hero.ClearPets(0);
        hero.ClearActivePets();
        hero.m_vecAttachedPet.clear();
        hero.ClearPackages();
        g_objChatMsgManager.ClearLines(1);
        CItem* pItem = Item(kRosterItem);
        pItem->m_ucAttr[1] = c.ucKindByte;
        hero.SetLevel(c.nLevel);
        // Only the row that is attached but not carried skips this block, which shows that use
        // works without a creature in the list.
        if (c.bOut || !c.bAttached) {
            CPet* pPet = Carried(kRosterPet, kRosterItem, c.bOut);
            if (c.bGhost) pPet->AddStatus(StatusMask(66));
            // The timer is started beforehand, so the refusal comes from a kind that is already
            // running.
            if (c.bFlagged) pPet->SetKindTimer(static_cast<WORD>(c.nKind), 1, 1);
        }
        if (c.bAttached) hero.AddAttachedPet(kRosterItem);
        EXPECT_EQ(hero.CheckPetItemUse(kRosterItem, c.nKind) != FALSE, c.bAllowed) << c.pszName;
        size_t nLines = 0;
        for (const CChatLine& line : testkit::ChatLines()) {
            ++nLines;
            if (c.pszText) {
                EXPECT_EQ(line.strText, c.pszText) << c.pszName;
            }
        }
        EXPECT_EQ(nLines, c.pszText ? 1u : 0u) << c.pszName;
    }
    // The refused kind 54 started its timer.
    hero.ClearPets(0);
    hero.ClearActivePets();
    hero.ClearPackages();
    Item(kRosterItem)->m_ucAttr[1] = 54;
    CPet* pPet = Carried(kRosterPet, kRosterItem, true);
    // Level 100 is below the 110 needed, so the use is refused. The refusal still leaves the kind
    // flagged, and a check has this side effect on the creature.
    hero.SetLevel(100);
    EXPECT_FALSE(hero.CheckPetItemUse(kRosterItem, 54));
    EXPECT_EQ(pPet->IsKindFlagged(54), 1);
}

}  // namespace

namespace {

TEST_F(HeroPetTest, AUsedItemGoesToTheInterfaceOrStartsTheKindTimer) {
    CHero& hero = g_objHero;
    hero.ClearPets(0);
    hero.ClearActivePets();
    hero.ClearPackages();
    CItem* pItem = Item(kRosterItem);
    // The item offers two kinds, 99 and 54, in separate bytes. Kind 7, tried at the end, is in
    // neither and is refused.
    pItem->m_ucAttr[1] = 99;
    pItem->m_ucAttr[2] = 54;
    CPet* pPet = Carried(kRosterPet, kRosterItem, true);
    // 110 is exactly what kind 54 needs, so the level can't be the reason for a refusal.
    hero.SetLevel(110);
    SentPackets();
    m_received.clear();
    // A kind without its use-kind records is used at once.
    ASSERT_TRUE(hero.UsePetItem(kRosterItem, 99));
    const std::vector<std::string> sent = SentOfType(2036);
    ASSERT_EQ(sent.size(), 1u);
    // Using the item at once sends 2036 and also starts the timer of its kind.
    EXPECT_EQ(pPet->IsKindFlagged(99), 1);
    // Kind 54 goes to the interface with its item and kind, nothing sent.
    m_received.clear();
    // Commands are not cleared here, so the count before the call is kept and only the difference
    // is checked.
    const size_t n1479 = CountCommands(1479);
    ASSERT_TRUE(hero.UsePetItem(kRosterItem, 54));
    EXPECT_EQ(CountCommands(1479) - n1479, 1u);
    EXPECT_EQ(GetGameUI()->GetWordB(), kRosterItem);
    EXPECT_EQ(GetGameUI()->GetWordC(), 54u);
    EXPECT_TRUE(SentOfType(2036).empty());
    // A refused use does nothing.
    m_received.clear();
    EXPECT_FALSE(hero.UsePetItem(kRosterItem, 7));
    EXPECT_TRUE(SentOfType(2036).empty());
}

}  // namespace
