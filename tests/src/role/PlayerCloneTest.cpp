// Clones, region shows, idle actions, cell objects, the costume overlay, the
// luck-area mark and the fields that messages fill.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "gui/TimeNow.h"
#include "hero/Hero.h"
#include "map/InteractiveLayer.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "views/LuckAreaManager.h"

namespace {

class PlayerCloneTest : public rolekit::RoleTest {
protected:
    PlayerCloneTest() {
        m_pLayer = new CInteractiveLayer;
        m_map.AddLayer(m_pLayer, -1);
        CPlayer::ResetRoleIdPools();
    }
    ~PlayerCloneTest() override {
        Set().DelAllPlayer(0);
        Set().ProcessDelPlayer();
        GetLuckAreaManager()->Reset();
        CPlayer::ResetRoleIdPools();
    }
    CGamePlayerSet& Set() { return *m_map.GetPlayerSet(); }
    CPlayer* Add(OBJID id, int x, int y) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->SetLayer(m_pLayer);
        p->SetCellPos(x, y);
        EXPECT_TRUE(Set().AddPlayer(p, x, y));
        return p;
    }
    // A region of the map over the cells (x..x+cx, y..y+cy) with its show.
    void AddRegion(int idRegion, int x, int y, int cx, int cy, const RegionShowInfo& show) {
        auto pRegion = std::make_unique<RegionInfo>();
        std::memset(pRegion.get(), 0, sizeof(RegionInfo));
        pRegion->idRegion = idRegion;
        pRegion->idMap = static_cast<int>(m_map.GetID());
        pRegion->nPosX = x;
        pRegion->nPosY = y;
        pRegion->nCx = cx;
        pRegion->nCy = cy;
        m_map.GetRegionTables().m_dequeRegion.push_back(std::move(pRegion));
        m_map.SetRegion(idRegion, show);
    }
    CInteractiveLayer* m_pLayer;
};

TEST_F(PlayerCloneTest, CloneCopiesTheRoleIntoTheSetWithItsAlphaAndCreator) {
    CPlayer* p = Add(1000001, 10, 12);
    p->CreateRoleView(3, 1);
    p->SetName("Aldric");
    p->SetProfession(20);
    p->m_Info.nRoleKind = 11;
    p->SetDir(5);
    p->SetHoverHeight(7);
    p->SetRWeapon(410001);
    p->SetViewPart7(123);
    p->AddStatus(StatusMask(66));

    CPlayer* pClone = p->CreateClone(0x80);
    ASSERT_NE(pClone, nullptr);
    EXPECT_EQ(pClone->GetRoleId(), 4200100000u);
    EXPECT_EQ(Set().GetPlayer(4200100000u, FALSE), pClone);
    EXPECT_STREQ(pClone->GetName(), "Aldric");
    EXPECT_EQ(pClone->GetProfession(), 20);
    EXPECT_EQ(pClone->m_Info.nRoleKind, 11);
    EXPECT_EQ(pClone->m_Info.usLook, 3);
    EXPECT_EQ(pClone->m_Info.posCell.x, 10);
    EXPECT_EQ(pClone->m_Info.posCell.y, 12);
    EXPECT_EQ(pClone->GetDir(), 5);
    EXPECT_EQ(pClone->GetHoverHeight(), 7);
    EXPECT_EQ(pClone->m_Info.idRWeapon, 410001u);
    EXPECT_EQ(pClone->m_Info.idMount, 123u);
    EXPECT_TRUE(pClone->TestStatusBit(66));
    EXPECT_EQ(pClone->GetARGB() >> 24, 0x80u);
    EXPECT_TRUE(pClone->TestFlag(14));
    EXPECT_EQ(pClone->GetCreatorId(), 1000001u);
    EXPECT_EQ(pClone->GetOwnerRole(), p);

    // The second form leaves the mount out and takes the next id.
    CPlayer* pClone2 = p->CreateClone2(0xff);
    ASSERT_NE(pClone2, nullptr);
    EXPECT_EQ(pClone2->GetRoleId(), 4200100001u);
    EXPECT_EQ(pClone2->m_Info.idMount, 0u);
}

TEST_F(PlayerCloneTest, RegionEffectsFollowTheShowsClock) {
    CPlayer* p = Add(1000001, 10, 10);
    RegionShowInfo show;
    show.dwStart = static_cast<DWORD>(GetTimeNow()) - 10;  // 10,000 ms ago
    show.nCycleLimit = 99999;
    show.vecEffect = {{"rain_a", 3000}, {"rain_b", 2000}};
    AddRegion(7, 5, 5, 10, 10, show);
    // 10,000 mod 5,000 = 0: the first effect.
    p->ProcessRegionEffects();
    EXPECT_TRUE(p->m_objEffect.Test("rain_a"));
    m_clock.Advance(3000);  // 13,000 mod 5,000 = 3,000: the second takes over
    p->ProcessRegionEffects();
    EXPECT_TRUE(p->m_objEffect.Test("rain_b"));
    EXPECT_FALSE(p->m_objEffect.Test("rain_a"));

    // A cycle limit that has run out shows nothing new.
    CPlayer* q = Add(1000002, 11, 11);
    show.nCycleLimit = 2;
    m_map.SetRegion(7, show);
    q->ProcessRegionEffects();
    EXPECT_FALSE(q->m_objEffect.Test("rain_a"));
    EXPECT_FALSE(q->m_objEffect.Test("rain_b"));
}

TEST_F(PlayerCloneTest, RegionEffectsWithAWeightSumOfZeroDoNothing) {
    CPlayer* p = Add(1000001, 10, 10);
    RegionShowInfo show;
    show.dwStart = static_cast<DWORD>(GetTimeNow()) - 10;
    show.nCycleLimit = 99999;
    show.vecEffect = {{"rain_a", 0}, {"rain_b", 0}};
    AddRegion(7, 5, 5, 10, 10, show);
    p->ProcessRegionEffects();
    EXPECT_FALSE(p->m_objEffect.Test("rain_a"));
    EXPECT_FALSE(p->m_objEffect.Test("rain_b"));
    // Roles that are not player-side never take part.
    CPlayer* pMonster = Add(400500, 10, 11);
    show.vecEffect = {{"rain_a", 5}};
    m_map.SetRegion(7, show);
    pMonster->ProcessRegionEffects();
    EXPECT_FALSE(pMonster->m_objEffect.Test("rain_a"));
}

TEST_F(PlayerCloneTest, RegionPerformanceStartsOnlyFromTheSeatedAction) {
    CPlayer* p = Add(1000001, 10, 10);
    p->CreateRoleView(1, 1);
    RegionShowInfo show;
    show.dwStart = static_cast<DWORD>(GetTimeNow()) - 10;
    show.nCycleLimit = 99999;
    show.vecAction = {100, 101};
    AddRegion(7, 5, 5, 10, 10, show);
    p->m_Info.nAction = 12;
    p->ProcessRegionPerformance();
    EXPECT_EQ(p->m_Info.nInRegion, 0);
    EXPECT_FALSE(p->m_Info.bPerforming);
    // Outside every region the flags stay clear.
    CPlayer* q = Add(1000002, 30, 30);
    q->m_Info.nAction = 100;
    q->ProcessRegionPerformance();
    EXPECT_EQ(q->m_Info.nInRegion, 0);
    p->m_Info.nAction = 100;
    p->ProcessRegionPerformance();
    EXPECT_EQ(p->m_Info.nInRegion, 1);
}

TEST_F(PlayerCloneTest, IdleActionsOfANonPlayerCharacter) {
    CPlayer* p = Add(100, 10, 10);
    p->m_Info.nRoleKind = 10;
    p->CreateRoleView(1, 1);
    p->SetIdleActions(201, 202, 203);
    p->m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    p->ProcessIdleActions();
    EXPECT_EQ(p->GetIdleAction(), 201);
    // Not a non-player character, or without a view: nothing.
    CPlayer* q = Add(101, 12, 10);
    q->SetIdleActions(201, 202, 203);
    q->ProcessIdleActions();
    EXPECT_EQ(q->GetIdleAction(), 0);
}

TEST_F(PlayerCloneTest, CellObjectsAreToldWhenTheRoleEntersAndLeaves) {
    CPlayer* p = Add(1000001, 10, 10);
    CPlayer* pMat = Add(1000002, 12, 12);
    pMat->SetIntValue(-1);
    p->UpdateCellObject(12, 12);
    EXPECT_EQ(p->GetCellObject(), 1000002u);
    EXPECT_EQ(pMat->GetIntValue(), 1);
    p->UpdateCellObject(10, 10);  // the role itself stands there
    EXPECT_EQ(p->GetCellObject(), 0u);
    EXPECT_EQ(pMat->GetIntValue(), 0);
}

TEST_F(PlayerCloneTest, ClearingStatus74KeepsTheOtherBits) {
    CPlayer* p = Add(1000001, 10, 10);
    p->AddStatus(StatusMask(74) | StatusMask(3));
    p->ClearStatusBit74();
    EXPECT_FALSE(p->TestStatusBit(74));
    EXPECT_TRUE(p->TestStatusBit(3));
}

TEST_F(PlayerCloneTest, CostumeFirstRecordWinsAndResetShowsTheRolesOwnLook) {
    CPlayer* p = Add(1000001, 10, 10);
    p->ApplyCostume();
    EXPECT_FALSE(p->IsCostumeActive());  // no records
    CCostumeRecord first;
    first.dwLook = 70000;  // above 65536: the role's own look
    first.bKeepWeapon = TRUE;
    first.strText[0] = "Masked";
    CCostumeRecord second;
    second.dwLook = 5;
    second.bKeepWeapon = TRUE;
    second.strText[0] = "Other";
    second.strText[2] = "Banner";
    p->GetCostumeList().Add(first);
    p->GetCostumeList().Add(second);
    p->ApplyCostume();
    EXPECT_FALSE(p->IsCostumeActive());  // no view yet
    p->CreateRoleView(3, 1);
    p->ApplyCostume();
    EXPECT_TRUE(p->IsCostumeActive());
    EXPECT_EQ(p->GetCostumeLook(), 3);
    EXPECT_STREQ(p->GetCostumeText(0), "Masked");
    EXPECT_EQ(p->GetCostumeText(1), nullptr);
    EXPECT_STREQ(p->GetCostumeText(2), "Banner");
    p->ResetCostume();
    EXPECT_FALSE(p->IsCostumeActive());
    EXPECT_EQ(p->GetCostumeText(0), nullptr);
}

TEST_F(PlayerCloneTest, LuckAreaMarkTakesNameAlphaValueAndEffect) {
    WriteData("data/clientdata/luckarea.tsv", "Kind\tName\tEffect\tFee\tAddition\n3\tJade Vale\tx\t0\t15\n");
    WriteData("data/clientdata/69.tsv",
              "Name\tThreshold\tPercent\tEffect1\tEffect2\n"
              "TimeLeave\t1;3;7\t20;60;100\t\t\n"
              "OccubyArea\t100;400\t\t\t\n"
              "AddiTion\t10;20\t\t\t\n"
              "11\t77\t\tluck_free\tluck_owned\n");
    CLuckArea area;
    area.idKind = 3;
    area.dwExpiry = static_cast<DWORD>(GetTimeNow()) + 2 * 86400 + 5;  // two days left: level 1
    area.nPosX = 20;
    area.nPosY = 10;  // 200: level 1
    area.idArea = 9;
    GetLuckAreaManager()->UpdateArea(area, 1);
    CPlayer* p = Add(1000001, 10, 10);
    char szName[128] = "";
    int nValue = 0;
    p->ShowLuckAreaMark(szName, &nValue, 9);  // addition 15: level 1, record 1 + 10
    EXPECT_STREQ(szName, "Jade Vale");
    EXPECT_EQ(nValue, 77);
    EXPECT_EQ(p->GetARGB() >> 24, 60u * 255 / 100);
    EXPECT_EQ(p->GetLuckAreaExpiry(), area.dwExpiry);
    EXPECT_TRUE(p->m_objEffect.Test("luck_free"));
    area.strOwner = "Wolves";
    GetLuckAreaManager()->UpdateArea(area, 1);
    p->ShowLuckAreaMark(szName, &nValue, 9);
    EXPECT_TRUE(p->m_objEffect.Test("luck_owned"));
    // An unknown area changes nothing.
    szName[0] = '\0';
    p->ShowLuckAreaMark(szName, &nValue, 10);
    EXPECT_STREQ(szName, "");
}

TEST_F(PlayerCloneTest, FieldsAndTheirSmallTests) {
    WriteData("data/text/prof.txt", "310226\tWarrior\n310229\tMage\n");
    CPlayer* p = Add(1000001, 10, 10);
    struct {
        int nProfession;
        int nSort;
        const char* pszName;
    } cases[] = {{10, 1, "Warrior"}, {25, 0, ""}, {40, 2, "Mage"}, {45, 0, nullptr}, {5, 0, nullptr}};
    for (const auto& c : cases) {
        p->SetProfession(c.nProfession);
        EXPECT_EQ(p->GetProfessionSort(), c.nSort) << c.nProfession;
        if (c.pszName)
            EXPECT_STREQ(p->GetProfessionName(), c.pszName) << c.nProfession;
        else
            EXPECT_EQ(p->GetProfessionName(), nullptr) << c.nProfession;
    }
    const struct {
        DWORD dwBits;
        int nMode;
    } modes[] = {{0, 0}, {1, 1}, {3, 1}, {2, 2}, {6, 2}, {4, 3}, {8, 0}};
    for (const auto& m : modes) {
        p->SetUserModeFromBits(m.dwBits);
        EXPECT_EQ(p->GetUserMode(), m.nMode) << m.dwBits;
    }
    EXPECT_TRUE(CPlayer::IsLookInSpecialRange(1800));
    EXPECT_TRUE(CPlayer::IsLookInSpecialRange(1999));
    EXPECT_FALSE(CPlayer::IsLookInSpecialRange(2000));
    EXPECT_FALSE(CPlayer::IsLookInSpecialRange(1799));
    p->SetNobilityRank(4);
    p->SetTutorLevel(2);
    p->SetTeamByte(9);
    p->SetSecondName("Second");
    p->ClearInfo();
    EXPECT_EQ(p->GetNobilityRank(), 0);
    EXPECT_EQ(p->GetTutorLevel(), 0);
    EXPECT_EQ(p->GetTeamByte(), 0);
    EXPECT_STREQ(p->GetSecondName(), "");
}

TEST_F(PlayerCloneTest, MapKindsOfTable70) {
    WriteData("data/clientdata/70.tsv", "Map\tKind\n1001\t1\n1001\t3\n1002\t2\n");
    EXPECT_TRUE(CPlayer::IsTable70Kind1(1001));
    EXPECT_FALSE(CPlayer::IsTable70Kind2(1001));
    EXPECT_TRUE(CPlayer::IsTable70Kind3(1001));
    EXPECT_TRUE(CPlayer::IsTable70Kind2(1002));
    EXPECT_FALSE(CPlayer::IsTable70Kind1(1003));
}

TEST_F(PlayerCloneTest, RoleDataKeyShowsTheRecordsEffectsOnce) {
    WriteData("data/roledataex/03.tsv",
              "Rank\tName\tLevel\tEffect1\tEffect2\tAni\tInsignia\tInsigniaSmall\tBadge\n"
              "2\tBaron\t1\tnob_a\tnob_b\t\t\t\t\n");
    CPlayer* p = Add(1000001, 10, 10);
    p->SetRoleDataKey(2, FALSE);
    EXPECT_EQ(p->GetRoleDataKey(), 2u);
    EXPECT_FALSE(p->m_objEffect.Test("nob_a"));
    p->SetRoleDataKey(2, TRUE);
    EXPECT_TRUE(p->m_objEffect.Test("nob_a"));
    EXPECT_TRUE(p->m_objEffect.Test("nob_b"));
    p->SetRoleDataKey(0, TRUE);
    EXPECT_EQ(p->GetRoleDataKey(), 0u);
}

TEST_F(PlayerCloneTest, EscortOrders) {
    CPlayer* p = Add(1000001, 10, 10);
    p->EscortWalkTo(CMyPos{11, 10});
    EXPECT_EQ(p->m_deqCmd.empty() ? p->GetCommand().iType : p->m_deqCmd.back().iType, 17);
    p->m_deqCmd.clear();
    p->EscortWalkTo(CMyPos{14, 10});
    EXPECT_EQ(p->m_deqCmd.empty() ? p->GetCommand().iType : p->m_deqCmd.back().iType, 3);
    p->m_deqCmd.clear();
    p->EscortRunTo(CMyPos{14, 10});
    EXPECT_EQ(p->m_deqCmd.empty() ? p->GetCommand().iType : p->m_deqCmd.back().iType, 4);
}

}  // namespace
