// The hero's creature requests: calling out and back with their stage
// effects, the special-mount limit, the shared actions queued from the stage
// record, the creature item actions by kind and the weapon-kind attack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "items/Distil.h"
#include "items/ItemTypeData.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

constexpr DWORD kCreatureItem = 7700001;
// The stage table row of this type is keyed 70011, the id less 1000000; 1070012 goes with row
// 70012 in the same way.
constexpr DWORD kCreatureItemType = 1070011;  // creature type 70011
constexpr OBJID kCreatureId = 2000000801u;

class HeroCreatureRequestsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/creature.txt",
                       "290217\tnot now\n300327\tcreature busy\n142257\tcreature paused\n160490\tone special mount\n"
                       "260328\tlevel 50 first\n100167\twrong weapon\n");
        // The two action pairs serve different requests: action 35 takes Action1 and Count1,
        // action 36 takes Action2 and Count2. Row 70011 gives 601 once and 602 three times, row
        // 70012 gives 612 once for action 36, since a count of 0 still queues one command.
        m_folder.Write("data/clientdata/14.tsv",
                       "Type\tStage\tCallEffect\tRecallEffect\tAction1\tCount1\tAction2\tCount2\n"
                       "70011\t1\tcallfx\trecallfx\t601\t0\t602\t3\n"
                       "70012\t1\t\t\t611\t1\t612\t0\n");
        platform::data::ReloadDataLibraries();
        g_objHero.SetLevel(60);
        g_objHero.SetInteractRoleId(5005);
        Forget();
        // Commands posted during the setup are counted as seen, so NewCommands starts with the
        // test's own.
        m_nSeen = Commands().size();
    }
    void TearDown() override {
        // Creatures in the scene belong to its set; the others are freed here.
        for (CPet* pPet : m_pets) {
            // The hero lets go of the creature before it may be freed, so its list is not left
            // with a dangling pointer. The player set is asked next, because a creature it still
            // owns must not be released here as well.
            g_objHero.RemovePetRole(pPet->GetID());
            if (!m_map.GetPlayerSet()->GetPlayer(pPet->GetID(), FALSE)) pPet->Release();
        }
        g_objHero.ClearPackages();
        g_objHero.m_vecAttachedPet.clear();
        g_objHero.ClearActivePets();
        g_objHero.GetBodyEffect().Clear();
        g_objHero.m_nStateFlags = 0;
        g_objHero.m_bSpecialState = FALSE;
        g_objHero.SetInteractRoleId(0);
        GetDistil()->Reset();
        GetItemTypeData()->Clear();
        HeroTest::TearDown();
    }
    // Drops packets and chat lines but leaves m_nSeen alone, so commands posted before the call
    // still turn up in NewCommands.
    void Forget() {
        SentPackets();
        m_received.clear();
        g_objChatMsgManager.ClearLines(1);
    }
    CItem* PackageItem(DWORD id, DWORD idType, const char* pszKind = "") {
        CItem* pItem = new CItem(id, idType);
        pItem->SetKindName(pszKind);
        testkit::PutInPackage(pItem);
        return pItem;
    }
    // A called-out creature of an item (pet list 0), also in the scene.
    CPet* CalledOut(OBJID id, DWORD idItem, DWORD idType = 70011) {
        CPet* pPet = new CPet;
        pPet->SetID(id);
        pPet->SetItemId(idItem);
        pPet->m_Info.idType = idType;
        // The creature goes into pet list 0 here; a test that needs it in the player set calls
        // AddPlayer itself. m_pets keeps the pointer so that TearDown can decide who frees it.
        g_objHero.AddPetRole(pPet, 0);
        m_pets.push_back(pPet);
        return pPet;
    }
    // The sent item actions: (action, id, data at 8, data at 16).
    struct ItemAction {
        uint32_t action, id, data, second;
        bool operator==(const ItemAction& o) const {
            return action == o.action && id == o.id && data == o.data && second == o.second;
        }
    };
    std::vector<ItemAction> ItemActions() {
        std::vector<ItemAction> out;
        for (const testkit::SentItemRequest& q : testkit::ReadItemRequests(SentOfType(1009)))
            out.push_back(ItemAction{q.usAction, q.id, q.dwData, q.dwValue});
        // Packets of other types go too, and the next call returns only what was sent after this
        // one.
        m_received.clear();
        return out;
    }
    std::vector<std::pair<DWORD, DWORD>> NewCommands() {
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& all = Commands();
        for (size_t i = m_nSeen; i < all.size(); ++i) out.emplace_back(all[i].dwCmd, all[i].dwData);
        m_nSeen = all.size();
        return out;
    }
    std::vector<CPet*> m_pets;
    size_t m_nSeen = 0;
};

TEST_F(HeroCreatureRequestsTest, CallingOutNeedsTheCalledCreatureAndShowsItsStageEffect) {
    CHero& hero = g_objHero;
    PackageItem(kCreatureItem, kCreatureItemType);
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 0) << "no creature of the item";
    EXPECT_TRUE(ItemActions().empty());
    CalledOut(kCreatureId, kCreatureItem);
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 1);
    EXPECT_EQ(ItemActions(), (std::vector<ItemAction>{{31, kCreatureItem, 0, 0}}));
    EXPECT_TRUE(hero.GetBodyEffect().Test("callfx"));

    // Refusals in order; each is a chat line and sends nothing.
    struct Case {
        const char* name;
        int bit;
        const char* text;
    };
    for (const Case& c : {Case{"bit 31", 31, "not now"}, Case{"bit 40", 40, "creature busy"}}) {
        Forget();
        // One bit is set at a time and cleared at the end of the round; a bit left on would refuse
        // the calls that follow and hide their own reason.
        SetStatusBit(c.bit, true);
        EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 0) << c.name;
        EXPECT_EQ(CountChat(c.text), 1u) << c.name;
        EXPECT_TRUE(ItemActions().empty()) << c.name;
        SetStatusBit(c.bit, false);
    }
    // Under bit 118 a creature with the combat mark is paused.
    auto* pPet = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(kCreatureItem, 0));
    ASSERT_NE(pPet, nullptr);
    pPet->m_nCombatMark = 1;
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 1) << "the combat mark alone refuses nothing";
    SetStatusBit(118, true);
    Forget();
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 0);
    EXPECT_EQ(CountChat("creature paused"), 1u);
    SetStatusBit(118, false);
    pPet->m_nCombatMark = 0;
    // An item being distilled is refused silently.
    CItem* pItem = hero.FindItem(kCreatureItem, 1);
    ItemTypeInfo egg;
    egg.SetName("egg");
    GetItemTypeData()->SetItemType(10700011, egg);
    ASSERT_TRUE(pItem->Create(kCreatureItem, 10700011));  // a creature item, whose feeding time can run
    pItem->SetPetTimeLeft(600);
    GetDistil()->UpdateDistilling(pItem);
    // Confirms that the item really is distilling, since the refusal leaves no text that would
    // name its reason.
    ASSERT_EQ(GetDistil()->GetDistillingAmount(), 1);
    // The pause line from the step before must go, or the check for an empty chat would fail.
    Forget();
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 0);
    EXPECT_TRUE(ItemActions().empty());
    EXPECT_TRUE(testkit::ChatLines().empty());
}

TEST_F(HeroCreatureRequestsTest, AtMostOneSpecialMountBesidesTheOneCalled) {
    CHero& hero = g_objHero;
    // Special mounts are known by their type ids.
    constexpr DWORD kSpecialMountType = 10710420;
    PackageItem(kCreatureItem, kSpecialMountType);
    CalledOut(kCreatureId, kCreatureItem);
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 1) << "the called mount alone";
    PackageItem(kCreatureItem + 1, kSpecialMountType + 1);
    // With 10710420 being called and 10710421 in the attached roster there would be two special
    // mounts, so the call is refused.
    hero.AddAttachedPet(kCreatureItem + 1);
    Forget();
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 0);
    EXPECT_EQ(CountChat("one special mount"), 1u);
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, TRUE), 1) << "without the limit";
    // Ordinary items in the roster do not count.
    hero.m_vecAttachedPet.clear();
    PackageItem(kCreatureItem + 2, kCreatureItemType);
    hero.AddAttachedPet(kCreatureItem + 2);
    // The item of the second mount is still in the package, so this also shows that the roster is
    // counted and not the package.
    EXPECT_EQ(hero.CallOutPet(kCreatureItem, FALSE), 1);
}

TEST_F(HeroCreatureRequestsTest, RecallShowsTheRecallEffectAndIsSentWithoutACreature) {
    CHero& hero = g_objHero;
    // RecallPet takes the creature's id, where CallOutPet takes the item's. With no creature to be
    // found there is no stage record to read, so the request goes out without an effect.
    EXPECT_EQ(hero.RecallPet(kCreatureId), 1);
    EXPECT_EQ(ItemActions(), (std::vector<ItemAction>{{32, kCreatureId, 0, 0}}));
    EXPECT_FALSE(hero.GetBodyEffect().Test("recallfx"));
    CPet* pPet = CalledOut(kCreatureId, kCreatureItem);
    hero.AddActivePet(kCreatureId);
    m_map.GetPlayerSet()->AddPlayer(pPet, 12, 10);
    EXPECT_EQ(hero.RecallPet(kCreatureId), 1);
    EXPECT_TRUE(hero.GetBodyEffect().Test("recallfx"));
    ItemActions();
    // The bit goes on the creature itself here; calling out is refused by the same bit set through
    // SetStatusBit.
    pPet->AddStatus(StatusMask(40));
    EXPECT_EQ(hero.RecallPet(kCreatureId), 0);
    EXPECT_EQ(CountChat("creature busy"), 1u);
    EXPECT_TRUE(ItemActions().empty());
}

TEST_F(HeroCreatureRequestsTest, SharedActionsQueueTheStageRecordsActionAtLeastOnce) {
    CHero& hero = g_objHero;
    PackageItem(kCreatureItem, kCreatureItemType);
    PackageItem(kCreatureItem + 1, 1070012);
    struct Case {
        const char* name;
        DWORD idItem;
        size_t copies;
        int action;
    };
    for (const Case& c : {Case{"count 3", kCreatureItem, 3, 602}, Case{"count 0", kCreatureItem + 1, 1, 612}}) {
        hero.m_deqCmd.clear();
        // The leftover command shows that the queue is emptied first: had it stayed, count 3 would
        // give four entries and count 0 two.
        CommandInfo stale{};
        stale.iType = 3;
        hero.m_deqCmd.push_back(stale);
        EXPECT_EQ(hero.SendPetAction36(c.idItem), 1) << c.name;
        ASSERT_EQ(hero.m_deqCmd.size(), c.copies) << c.name << ": the pending commands are dropped";
        for (const CommandInfo& cmd : hero.m_deqCmd) {
            EXPECT_EQ(cmd.iType, 23) << c.name;
            EXPECT_EQ(cmd.nData, c.action) << c.name;
            EXPECT_EQ(cmd.iStatus, 0) << c.name;
        }
        EXPECT_EQ(ItemActions(), (std::vector<ItemAction>{{36, c.idItem, 0, 0}})) << c.name;
    }
    // Action 35 takes the creature's first pair (count 0 still queues one).
    CPet* pPet = CalledOut(kCreatureId, kCreatureItem);
    hero.AddActivePet(kCreatureId);
    m_map.GetPlayerSet()->AddPlayer(pPet, 12, 10);
    hero.m_deqCmd.clear();
    // Action 35 is keyed by the creature, action 36 by the item. Row 70011 starts with 601 and
    // count 0, hence one command.
    EXPECT_EQ(hero.SendPetAction35(kCreatureId), 1);
    ASSERT_EQ(hero.m_deqCmd.size(), 1u);
    EXPECT_EQ(hero.m_deqCmd.front().nData, 601);
    EXPECT_EQ(ItemActions(), (std::vector<ItemAction>{{35, kCreatureId, 0, 0}}));
    // Without a creature or item nothing is queued, the request still goes out.
    hero.m_deqCmd.clear();
    EXPECT_EQ(hero.SendPetAction36(999), 1);
    EXPECT_TRUE(hero.m_deqCmd.empty());
    SetStatusBit(31, true);
    EXPECT_EQ(hero.SendPetAction36(kCreatureItem), 0);
    SetStatusBit(31, false);
}

TEST_F(HeroCreatureRequestsTest, CreatureItemActionsByKind) {
    CHero& hero = g_objHero;
    struct Case {
        const char* name;
        int kind;
        BOOL alt;
        const char* text;
        std::vector<ItemAction> sent;
    };
    // The first argument, 77, travels in the data at 16. For kinds 0 and 2 alt changes the action
    // number and moves 77 to the data at 8. Kind 1 keeps 77 at 16 and puts the interact role 5005
    // at 8, or 1 when there is a text; kind 3 sends nothing.
    const Case cases[] = {
        {"kind 0", 0, FALSE, nullptr, {{50, 808, 0, 77}}},
        {"kind 0 alt", 0, TRUE, nullptr, {{131, 808, 77, 0}}},
        {"kind 2", 2, FALSE, nullptr, {{62, 808, 0, 77}}},
        {"kind 2 alt", 2, TRUE, nullptr, {{133, 808, 77, 0}}},
        {"kind 1", 1, FALSE, nullptr, {{51, 808, 5005, 77}}},
        {"kind 1 text", 1, FALSE, "hi", {{63, 808, 1, 77}}},
        {"kind 1 alt", 1, TRUE, nullptr, {{132, 808, 5005, 77}}},
        {"kind 3", 3, FALSE, nullptr, {}},
    };
    for (const Case& c : cases) {
        hero.SendCreatureItemAction(77, 808, c.kind, c.text, c.alt);
        EXPECT_EQ(ItemActions(), c.sent) << c.name;
    }
    // Bit 2 is set by at least one of the cases above; the flags are zeroed next so that the
    // refusals can be shown to leave them alone.
    EXPECT_EQ(hero.m_nStateFlags & 2, 2);
    // Kind 1 below level 50, and on the hero in a special state.
    hero.m_nStateFlags = 0;
    hero.SetLevel(49);
    EXPECT_EQ(hero.SendCreatureItemAction(77, 808, 1, nullptr, FALSE), 0);
    EXPECT_EQ(CountChat("level 50 first"), 1u);
    hero.SetLevel(50);
    // The state is a BOOL that holds more than one value: 2 posts 170108 and 1 posts 170107 with
    // command 1197, and both refuse the action on the hero's own id.
    hero.m_bSpecialState = 2;
    EXPECT_EQ(hero.SendCreatureItemAction(kHeroId, 808, 1, nullptr, FALSE), 0);
    hero.m_bSpecialState = 1;
    EXPECT_EQ(hero.SendCreatureItemAction(kHeroId, 808, 1, nullptr, FALSE), 0);
    // NewCommands reaches back to SetUp, so this also shows that the loop and the level refusal
    // posted no command.
    EXPECT_EQ(NewCommands(), (std::vector<std::pair<DWORD, DWORD>>{{1197, 170108}, {1197, 170107}}));
    EXPECT_TRUE(ItemActions().empty());
    EXPECT_EQ(hero.m_nStateFlags, 0);
    EXPECT_EQ(hero.SendCreatureItemAction(77, 808, 1, nullptr, FALSE), 1) << "another target";
}

TEST_F(HeroCreatureRequestsTest, WeaponKindAttackNeedsAWeaponOfKind470) {
    CHero& hero = g_objHero;
    // No weapon is put on here, so the attack is refused before it leaves a trace: one chat line,
    // no target to follow and no packet of any type.
    hero.WeaponKindAttack(3003);
    EXPECT_EQ(CountChat("wrong weapon"), 1u);
    EXPECT_EQ(hero.GetFollowAttackTarget(), 0u);
    EXPECT_TRUE(SentPackets().empty());
}

}  // namespace
