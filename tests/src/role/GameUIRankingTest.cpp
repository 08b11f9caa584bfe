/*
 * Tests the answers the game UI works out from the hero's lists and items, the role set and a few
 * managers: rankings, roles to simplify, masked words, best equipment and the remaining allowance.
 * The tests fill the global hero and managers, call the UI and compare the result. That state
 * outlives a single test, so the two fixtures clear much of it and some tests undo the rest; a new
 * test has to do the same for whatever it adds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "social/GuideManager.h"
#include "social/LeaveMsgManager.h"
#include "views/BattlePowerManager.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

class GameUIRankingTest : public rolekit::RoleTest {
protected:
    GameUIRankingTest() { m_pUI = GetGameUI(); }
    ~GameUIRankingTest() override {
        g_objHero.ClearFriendLists();
        g_objHero.ClearStorage();
        g_objHero.SetStorageCapacity(0);
        GetPlayerSet().DelAllPlayer(0);
    }
    IGameUI* m_pUI;
};

// An odd id makes the friend online, an even one offline. The score becomes the shared experience
// by which the ranking sorts.
CFriendInfo* Friend(OBJID id, int nScore) {
    char szName[16];
    std::snprintf(szName, sizeof szName, "f%u", id);
    CFriendInfo* pInfo = CFriendInfo::Create(id, szName, 30007, id % 2);
    pInfo->SetValue1(7);
    pInfo->i64ShareExp = nScore;
    return pInfo;
}

// Sixty friends score their own id and friend 99 scores 0. The best fifty are therefore 60 down to
// 11 at index 0 to 49, and an index outside that range gives null.
TEST_F(GameUIRankingTest, ShareRankingKeepsTheFiftyBest) {
    for (OBJID id = 1; id <= 60; ++id)
        g_objHero.AddFriendRecord(Friend(id, static_cast<int>(id)), 0);
    g_objHero.AddFriendRecord(Friend(99, 0), 0);
    m_pUI->BuildFriendShareRank();
    ASSERT_EQ(m_pUI->GetFriendShareCount(), 50);
    EXPECT_EQ(m_pUI->GetFriendShareRecord(0)->nValue, 60);
    EXPECT_EQ(m_pUI->GetFriendShareRecord(49)->nValue, 11);
    EXPECT_EQ(m_pUI->GetFriendShareRecord(0)->dwPortrait, 30007u);
    EXPECT_EQ(m_pUI->GetFriendShareRecord(0)->dwOnline, 0u) << "friend 60 is offline";
    EXPECT_EQ(m_pUI->GetFriendShareRecord(1)->dwOnline, 1u);
    EXPECT_EQ(m_pUI->GetFriendShareRecord(50), nullptr);
    EXPECT_EQ(m_pUI->GetFriendShareRecord(-1), nullptr);
}

// State 1 leads, so item 5 is first. Then the larger first key wins, item 4 with 45000, then the
// smaller second key, 3 before 5, and last the larger third key, which puts item 3 before item 2.
// Item 6 with 29000 is no candidate.
TEST_F(GameUIRankingTest, CreatureCandidatesOrderByTheirKeys) {
    const CCreatureRecord records[] = {
        {0, 31000, 5, 1}, {0, 31000, 3, 1}, {0, 31000, 3, 9}, {0, 45000, 8, 0}, {1, 30000, 1, 0}, {0, 29000, 1, 0},
    };
    for (int i = 0; i < 6; ++i) {
        CItem* pItem = new CItem(static_cast<DWORD>(i + 1), 100);
        pItem->SetCreatureRecord(records[i]);
        g_objHero.AddStorageItem(pItem, 0);
    }
    EXPECT_TRUE(m_pUI->GetCounsellorCandidates().empty());  // not the counsellor store
    // The capacity of 131 is what marks the storage as the counsellor store; before this call the
    // same six items gave an empty list.
    g_objHero.SetStorageCapacity(131);
    std::vector<DWORD> order;
    for (CItem* pItem : m_pUI->GetCounsellorCandidates())
        order.push_back(pItem->GetID());
    EXPECT_EQ(order, (std::vector<DWORD>{5, 4, 3, 2, 1}));
    g_objHero.ClearStorage();
}

// With 95 others in the set even a friend is simplified; with 45 friends are spared and strangers
// are not. The hero and a player bearing the hero's name are spared at 95 as well.
TEST_F(GameUIRankingTest, CrowdRuleForOtherPlayers) {
    g_objHero.SetID(1009999);
    g_objHero.SetName("Hero");
    for (int i = 0; i < 95; ++i) {
        CPlayer* p = new CPlayer;
        p->SetID(1000001 + i);
        GetPlayerSet().AddPlayer(p, 0, 0);
    }
    CPlayer* pStranger = GetPlayerSet().GetPlayer(1000001, FALSE);
    CPlayer* pFriend = GetPlayerSet().GetPlayer(1000002, FALSE);
    CPlayer* pNamesake = GetPlayerSet().GetPlayer(1000003, FALSE);
    pNamesake->SetName("Hero");
    g_objHero.AddFriendRecord(Friend(1000002, 1), 0);
    EXPECT_TRUE(m_pUI->ShouldSimplifyRole(pStranger));
    EXPECT_TRUE(m_pUI->ShouldSimplifyRole(pFriend));
    EXPECT_FALSE(m_pUI->ShouldSimplifyRole(pNamesake));
    EXPECT_FALSE(m_pUI->ShouldSimplifyRole(&g_objHero));
    // Removes the highest id each time: 95 roles give 1000001 + 95 - 1 = 1000095. The three roles
    // under test have the lowest ids and so remain.
    while (GetPlayerSet().GetPlayerAmount() > 45)
        GetPlayerSet().DelPlayer(1000001 + GetPlayerSet().GetPlayerAmount() - 1, TRUE, FALSE);
    EXPECT_TRUE(m_pUI->ShouldSimplifyRole(pStranger));
    EXPECT_FALSE(m_pUI->ShouldSimplifyRole(pFriend));
    EXPECT_FALSE(m_pUI->ShouldSimplifyRole(nullptr));
    g_objHero.SetID(0);
    g_objHero.SetName("");
}

// A star in a pattern matches one character and leaves it readable, so a*c turns abc into *b*.
// Letters match in either case: Abc and xyz are masked too.
TEST_F(GameUIRankingTest, BannedWordsAreMaskedInPlace) {
    WriteData("data/clientdata/52.tsv", "Pattern\na*c\nXYZ\n\xE5\x95\x8A\n*k\n");
    char text[32] = "abc Abc xyz";
    m_pUI->MaskBannedWords(text);
    EXPECT_STREQ(text, "*b* *b* ***");
    // The pattern is three UTF-8 bytes in the file while the text holds two GBK bytes, so the two
    // must be brought to one encoding. The masked text ends up one byte shorter.
    char gbk[32] = "q\xB0\xA1q";
    m_pUI->MaskBannedWords(gbk);
    EXPECT_STREQ(gbk, "q*q");  // a GBK pair becomes one star, never half of one
    char lead[8] = "kk";
    m_pUI->MaskBannedWords(lead);
    EXPECT_STREQ(lead, "k*");  // a leading wildcard matches any character
    char none[8] = "";
    // Empty and null texts are accepted; there is nothing to mask.
    m_pUI->MaskBannedWords(none);
    m_pUI->MaskBannedWords(nullptr);
    EXPECT_GE(m_pUI->GetRemainingAllowance(), 0);
}

}  // namespace

namespace {

class GameUIAnswerTest : public rolekit::RoleTest {
protected:
    GameUIAnswerTest() { m_pUI = GetGameUI(); }
    ~GameUIAnswerTest() override {
        // Package and worn items go with the hero's packages; the others
        // stay the test's: forgotten, then freed.
        for (CItem* pItem : m_vecHeld) {
            // Asked before the release, since afterwards the hero no longer holds the item.
            const BOOL bPool = g_objHero.OwnsItem(pItem);
            g_objHero.ReleaseItem(pItem);
            if (!bPool)
                delete pItem;
        }
        g_objHero.ClearPackages();
        g_objHero.ClearStorage();
        g_objHero.SetStorageCapacity(0);
        GetBattlePowerManager()->SetRankInfo(0, 0);
        // The allowance is read from the band, so the band has to be worked out again after each
        // change of the rank info.
        GetBattlePowerManager()->UpdateRankBand();
    }
    static CItem* Equipment(DWORD id, DWORD idType, DWORD dwCompare) {
        CItem* pItem = new CItem(id, idType);
        pItem->SetCompareValue(dwCompare);
        return pItem;
    }
    IGameUI* m_pUI;
    std::vector<CItem*> m_vecHeld;
};

// Best means a compare value above 0 and above its rivals in the package or worn: 50 beats 49 but
// not another 50. Types 500010, 500020 and 500030 count as one kind. Types 190010 and 7000010 are
// never best here, even at 90.
TEST_F(GameUIAnswerTest, BestOfKindAgainstTheBagAndTheEquipment) {
    CItem* pNew = Equipment(1, 500010, 50);
    EXPECT_TRUE(m_pUI->IsBestOfKind(pNew));
    EXPECT_FALSE(m_pUI->IsBestOfKind(nullptr));
    CItem* pZero = Equipment(2, 500010, 0);
    EXPECT_FALSE(m_pUI->IsBestOfKind(pZero));
    CItem* pSort110 = Equipment(3, 190010, 90);
    EXPECT_FALSE(m_pUI->IsBestOfKind(pSort110));
    CItem* pNoEquip = Equipment(4, 7000010, 90);
    EXPECT_FALSE(m_pUI->IsBestOfKind(pNoEquip));
    CItem* pWeaker = Equipment(5, 500020, 49);
    testkit::PutInPackage(pWeaker);  // weaker: still best
    EXPECT_TRUE(m_pUI->IsBestOfKind(pNew));
    CItem* pWorn = Equipment(6, 500030, 50);  // equal: not best
    g_objHero.SetEquipment(4, pWorn);
    EXPECT_FALSE(m_pUI->IsBestOfKind(pNew));
    // These four were never handed to the hero, so the test frees them.
    delete pNew;
    delete pZero;
    delete pSort110;
    delete pNoEquip;
}

// The allowance is a base taken from the rank band, plus one while the role data key is 2: first
// 2, then 3, then 1 for the lower band. The hint also weighs the total power, so at 2 it appears
// only with level 400, while at 3 it appears at the old level.
TEST_F(GameUIAnswerTest, RemainingAllowanceFollowsThePowerRangeAndNeverGoesNegative) {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    GetGuideManager()->SetDigitValue(0);  // the server's progress: no turn used
    // Without a server power the band is 99999: base 0.
    pPower->SetRankInfo(0, 0);
    pPower->UpdateRankBand();
    EXPECT_EQ(m_pUI->GetRemainingAllowance(), 0);
    EXPECT_FALSE(m_pUI->ShouldShowPowerHint());
    const CBattlePowerManager::CThreshold kThresholds[] = {{1, 1000}, {2, 500}, {3, 100}};
    for (const auto& t : kThresholds) pPower->AddThreshold(&t);
    pPower->SetRankInfo(1200, 1);  // band 9: base 2
    pPower->UpdateRankBand();
    EXPECT_EQ(m_pUI->GetRemainingAllowance(), 2);
    EXPECT_FALSE(m_pUI->ShouldShowPowerHint());  // a low rated power needs more than 2
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(400);  // the total power counts the level
    EXPECT_TRUE(m_pUI->ShouldShowPowerHint());
    g_objHero.SetLevel(nLevel);
    g_objHero.SetRoleDataKey(2, FALSE);  // one more
    EXPECT_EQ(m_pUI->GetRemainingAllowance(), 3);
    EXPECT_TRUE(m_pUI->ShouldShowPowerHint());
    // Takes the extra one away again, so the next figure is the base alone.
    g_objHero.SetRoleDataKey(0, FALSE);
    pPower->SetRankInfo(600, 2);  // band 49: base 1
    pPower->UpdateRankBand();
    EXPECT_EQ(m_pUI->GetRemainingAllowance(), 1);
    // The manager outlives the test and the fixture does not clear thresholds, so it is done here.
    pPower->ClearThresholds();
}

// Kind 2 leaves the state at 1. Kind 1 raises it to 2 and adds 10 to the first and third keys:
// 31000 becomes 31010 and 9 becomes 19.
TEST_F(GameUIAnswerTest, BoostCreatureOnlyForKindOne) {
    CItem* pStored = new CItem(77, 7300010);
    pStored->SetCreatureRecord(CCreatureRecord{1, 31000, 5, 9});
    g_objHero.AddStorageItem(pStored, 0);
    m_pUI->BoostCreature(2, 77);
    EXPECT_EQ(pStored->GetCreatureRecord()->dwState, 1u);
    m_pUI->BoostCreature(1, 77);
    EXPECT_EQ(pStored->GetCreatureRecord()->dwState, 2u);
    EXPECT_EQ(pStored->GetCreatureRecord()->dwKey1, 31010u);
    EXPECT_EQ(pStored->GetCreatureRecord()->dwKey3, 19u);
}

// The code is face * 10000 + look, so 2 and 3 give 20003. A contact record alone is not enough:
// until the leave-message manager knows the name, the answer is 0, as it is for null.
TEST_F(GameUIAnswerTest, LocationCodeByNameOnlyForKnownNames) {
    EXPECT_EQ(m_pUI->GetLocationCodeByName(nullptr), 0);
    CContactInfo* pContact = CContactInfo::Create(1000040, "Wren", 0, 0);
    pContact->look = 3;
    pContact->face = 2;
    g_objHero.AddContactRecord(pContact);
    EXPECT_EQ(m_pUI->GetLocationCodeByName("Wren"), 0);
    GetLeaveMsgManager()->AddKnownName("Wren");
    EXPECT_EQ(m_pUI->GetLocationCodeByName("Wren"), 20003);
    g_objHero.ClearContacts();
}

}  // namespace
