// The bestion window's evolve-all batch and feeding: the button that offers
// the batch, the order and timing of the call-outs and evolve requests, the
// one finish path that brings back what the batch put away, the feed item
// chosen for a bestion and the request each feed kind sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "map/MapRegion.h"
#include "platform/core/Clock.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgBestionMain.h"

namespace bestion_batch_test {

constexpr int kBestions = 1;
constexpr DWORD kFirstStage = 10700010, kSecondStage = 10700011;

struct Bestion {
    DWORD id;
    DWORD type = kFirstStage;
    unsigned stars = 12000;
    unsigned intimacy = 100;
    unsigned level = 20;
    unsigned identity = 5;
};

// A bestion request as sent: the item message's id, data, action and value.
using Request = testkit::SentItemRequest;

class BestionBatch : public ::testing::Test {
protected:
    void SetUp() override {
        Main().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(60);
        m_nLimit = g_objHero.GetPetLimit();
        g_objHero.SetUserAttrib(39, 5);
        g_objChatMsgManager.ClearLines(1);
        kit.Sent();
    }
    void TearDown() override {
        Main().ShowWindow(SW_HIDE);
        LeaveGround();
        m_roles.Release();
        g_objHero.m_vecActivePet.clear();
        g_objHero.m_vecAttachedPet.clear();
        g_objHero.SetUserAttrib(39, m_nLimit);
        g_objHero.SetLevel(m_nHeroLevel);
        Main().m_idFeedBestion = Main().m_idFeedItem = 0;
        Main().m_nFeedConfirmKind = 0;
        for (int nKind : {0, kBestions})
            if (CItemPackage* pPackage = g_objHero.GetPackage(nKind)) pPackage->Clear(TRUE);
        g_objChatMsgManager.ClearLines(1);
    }
    static CDlgBestionMain& Main() { return GetDlgBestionMain(); }
    static CItem* Give(const Bestion& b) {
        return testkit::PutBestion(b.id, b.type, "Bestion", kBestions,
                                   {{6, 500}, {7, 1000}, {8, b.intimacy}, {10, b.level}, {23, b.identity}, {25, b.stars}});
    }
    static OBJID RoleId(DWORD idItem) { return 2000300000u + idItem; }
    // The bestion's role among the hero's creatures; out when bOut.
    CPet* Role(DWORD idItem, bool bOut) {
        return bOut ? m_roles.CallOut(RoleId(idItem), idItem) : m_roles.Home(RoleId(idItem), idItem);
    }
    // A region of the bestion ground (flag 128) over the whole map. It stays
    // in the map's tables once added (their index keeps pointers to it) and
    // leaving only clears its flag.
    static constexpr int kGroundRegion = 990128;
    static RegionInfo* GroundRegion() {
        CGameMap* pMap = GetGameMap();
        if (!pMap) return nullptr;
        for (const auto& pRegion : pMap->GetRegionTables().m_dequeRegion)
            if (pRegion->idRegion == kGroundRegion) return pRegion.get();
        auto pRegion = std::make_unique<RegionInfo>();
        std::memset(pRegion.get(), 0, sizeof(RegionInfo));
        pRegion->idRegion = kGroundRegion;
        pRegion->idMap = static_cast<int>(pMap->GetDocID());
        pRegion->nPosX = pRegion->nPosY = -10000;
        pRegion->nCx = pRegion->nCy = 20000;
        pMap->GetRegionTables().m_dequeRegion.push_back(std::move(pRegion));
        return pMap->GetRegionTables().m_dequeRegion.back().get();
    }
    void EnterGround() {
        RegionInfo* pRegion = GroundRegion();
        ASSERT_NE(pRegion, nullptr);
        pRegion->dwRegionType = 128;
        pRegion->dwPri = 1000;  // above the sample's regions at the hero's cell
    }
    static void LeaveGround() {
        if (RegionInfo* pRegion = GroundRegion()) pRegion->dwRegionType = pRegion->dwPri = 0;
    }
    std::vector<Request> Requests() { return testkit::ReadItemRequests(kit.Sent(1009)); }
    static std::vector<DWORD> IdsOf(const std::vector<Request>& list, uint16_t usAction) {
        std::vector<DWORD> ids;
        for (const Request& r : list)
            if (r.usAction == usAction) ids.push_back(r.id);
        return ids;
    }
    // Frames of 20 ms until a request of that action goes (or the limit);
    // the time it went, 0 when it never did.
    DWORD RunUntil(uint16_t usAction, DWORD dwLimitMs, std::vector<Request>* pSeen = nullptr) {
        const DWORD dwStart = timeGetTime();
        while (timeGetTime() - dwStart < dwLimitMs) {
            kit.Shell().RunFrames(1, 20);
            const std::vector<Request> list = Requests();
            if (pSeen) pSeen->insert(pSeen->end(), list.begin(), list.end());
            if (!IdsOf(list, usAction).empty()) return timeGetTime();
        }
        return 0;
    }
    // A chat line of a text; one with a name names the test's bestion.
    // The player's way into the batch: the window shows the evolve-all
    // button, its click hides the window and asks, OK starts the batch.
    // The time of the answer: the first call-out goes no earlier.
    DWORD StartBatch() {
        Main().ShowWindow(SW_SHOW);
        kit.ClickCtrl(Main(), CDlgBestionMain::IDC_EVOLVE_ALL);
        EXPECT_FALSE(Main().IsWindowVisible());
        EXPECT_TRUE(testkit::BoxShown());
        const DWORD dwAnswer = timeGetTime();
        testkit::Box().OnOk();
        kit.RunFrames(1);
        return dwAnswer;
    }
    static bool Chat(DWORD idText) {
        char szText[256] = "";
        const std::string strText = GameText(idText);
        if (strText.find("%s") != std::string::npos)
            FormatGameText(szText, sizeof szText, strText.c_str(), {"Bestion"});
        else
            std::snprintf(szText, sizeof szText, "%s", strText.c_str());
        for (const std::string& line : testkit::ChatLineTexts())
            if (line.find(szText) != std::string::npos) return true;
        return false;
    }
    testkit::GalleryKit kit;
    testkit::BestionRoles m_roles;
    int m_nLimit = 0;
    const int m_nHeroLevel = g_objHero.GetLevel();
};

TEST_F(BestionBatch, TheButtonNeedsTwoCandidatesOfOneEvolution) {
    EnterGround();
    struct Case {
        std::vector<Bestion> bestions;
        bool shown;
        const char* picture;
    };
    const Case cases[] = {
        {{{601}}, false, nullptr},
        {{{601}, {602}}, true, "PetEvoAll"},
        {{{601}, {602, kFirstStage, 9999}}, false, nullptr},  // 9.999 stars fall short of 10
        {{{601, kSecondStage, 35000}, {602, kSecondStage, 40000}}, true, "PetEvo2All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bestions.size() << " bestions, " << (c.picture ? c.picture : "none"));
        for (const Bestion& b : c.bestions) {
            Give(b);
            Role(b.id, true);
        }
        Main().ShowWindow(SW_SHOW);
        CJxCtrl* pButton = Main().GetCtrl(CDlgBestionMain::IDC_EVOLVE_ALL);
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->IsWindowVisible() != FALSE, c.shown);
        if (c.picture) {
            EXPECT_STREQ(static_cast<CKvButton*>(pButton)->GetBackGroundAni(), c.picture);
        }
        TearDown();
        SetUp();
        EnterGround();
    }
}

TEST_F(BestionBatch, EvolvesEachCandidateInTurnAndSkipsARefusedOne) {
    EnterGround();
    CItem* pFirst = Give({611});
    Give({612, kFirstStage, 12000, 49});  // too little intimacy to be called out
    CItem* pThird = Give({613});
    for (DWORD id : {611u, 612u, 613u}) Role(id, true);
    const DWORD dwStart = StartBatch();
    ASSERT_TRUE(Main().IsBatchRunning());
    std::vector<Request> list = Requests();
    EXPECT_EQ(IdsOf(list, 32), (std::vector<DWORD>{611, 612, 613})) << "the summoned ones are put away";
    EXPECT_EQ(IdsOf(list, 31), (std::vector<DWORD>{611}));

    // The evolve request waits 1501 ms after the call-out.
    std::vector<Request> seen;
    const DWORD dwEvolve = RunUntil(28, 3000, &seen);
    ASSERT_NE(dwEvolve, 0u);
    EXPECT_GE(dwEvolve - dwStart, 1501u);
    EXPECT_LT(dwEvolve - dwStart, 1501u + 220u);
    EXPECT_EQ(seen.back(), (Request{611, 1, 28, 0}));

    // The server evolves it; the next call-out waits 3001 ms after that
    // and passes over the bestion of intimacy 49.
    pFirst->SetTypeID(kSecondStage);
    kit.Shell().RunFrames(6, 20);
    const DWORD dwEvolved = timeGetTime();
    seen.clear();
    const DWORD dwNext = RunUntil(31, 5000, &seen);
    ASSERT_NE(dwNext, 0u);
    EXPECT_GE(dwNext - dwEvolved, 3001u - 120u);
    EXPECT_EQ(IdsOf(seen, 31), (std::vector<DWORD>{613}));
    ASSERT_NE(RunUntil(28, 3000), 0u);

    // The last one evolved: the candidates are recalled, the stashed ones
    // called out again and the window comes back.
    pThird->SetTypeID(kSecondStage);
    seen.clear();
    RunUntil(0xFFFF, 400, &seen);
    EXPECT_FALSE(Main().IsBatchRunning());
    EXPECT_EQ(IdsOf(seen, 32), (std::vector<DWORD>{611, 612, 613}));
    EXPECT_EQ(IdsOf(seen, 31), (std::vector<DWORD>{611, 612, 613}));
    EXPECT_TRUE(Main().IsWindowVisible());
}

// Mended: a candidate that vanishes or the window closed mid-batch takes the
// one finish path, so the bestions it put away come back and the joined one
// joins again.
TEST_F(BestionBatch, ACutShortBatchStillRestoresWhatItPutAway) {
    for (const char* pszHow : {"vanished", "hidden"}) {
        SCOPED_TRACE(pszHow);
        EnterGround();
        Give({621});
        Give({622});
        Give({623, kFirstStage, 0});  // joined, no candidate
        for (DWORD id : {621u, 622u}) Role(id, true);
        Role(623, false);
        g_objHero.m_vecAttachedPet.push_back(623);
        StartBatch();
        ASSERT_TRUE(Main().IsBatchRunning());
        kit.Sent();
        if (std::strcmp(pszHow, "vanished") == 0) {
            g_objHero.GetPackage(kBestions)->DelItem(621, TRUE);
        } else {
            Main().ShowWindow(SW_SHOW);
            Main().ShowWindow(SW_HIDE);
        }
        std::vector<Request> seen;
        RunUntil(0xFFFF, 400, &seen);
        EXPECT_FALSE(Main().IsBatchRunning());
        const std::vector<DWORD> out = IdsOf(seen, 31);
        for (DWORD id : {622u, 623u})
            EXPECT_NE(std::find(out.begin(), out.end(), id), out.end()) << id << " called out again";
        EXPECT_EQ(IdsOf(seen, 35), (std::vector<DWORD>{RoleId(623)})) << "the joined one joins again";
        EXPECT_EQ(IdsOf(seen, 28).size(), 0u);
        TearDown();
        SetUp();
    }
}

TEST_F(BestionBatch, EachFeedKindSendsItsRequest) {
    struct Case {
        int kind;
        Request request;
    };
    const OBJID idRole = RoleId(631);
    const Case cases[] = {
        {1, {9001, 1, 63, idRole}},
        {7, {9001, 1, 63, idRole}},
        {2, {9001, idRole, 54, 1}},
        {3, {1, 9001, 103, idRole}},
        {4, {1, 9001, 103, idRole}},
        {6, {1, 3000, 101, idRole}},
    };
    Give({631});
    Role(631, true);
    Main().m_idFeedBestion = 631;
    Main().m_idFeedItem = 9001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        kit.Sent();
        Main().FeedAction(c.kind);
        const std::vector<Request> sent = Requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.request);
    }
    // A hero below level 50 may not feed an experience ball.
    g_objHero.SetLevel(49);
    Give({632, kFirstStage, 0, 100, 40});
    Role(632, true);
    Main().m_idFeedBestion = 632;
    kit.Sent();
    Main().FeedAction(1);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(Chat(260328));
}

TEST_F(BestionBatch, InTheGroundTheFeedWaitsForTheBestionToComeOut) {
    EnterGround();
    Give({641});
    CPet* pRole = Role(641, false);
    Main().m_idFeedBestion = 641;
    Main().m_idFeedItem = 9002;
    Main().FeedAction(3);
    EXPECT_EQ(IdsOf(Requests(), 31), (std::vector<DWORD>{641}));
    EXPECT_EQ(Main().GetPendingFeed(), 3);
    kit.Shell().RunFrames(20, 50);
    EXPECT_TRUE(Requests().empty()) << "nothing while the bestion is not out";
    g_objHero.m_vecActivePet.push_back(pRole->GetRoleId());
    kit.Shell().RunFrames(4, 50);
    EXPECT_EQ(Requests(), (std::vector<Request>{{1, 9002, 103, RoleId(641)}}));
    EXPECT_EQ(Main().GetPendingFeed(), 0);
}

TEST_F(BestionBatch, TheFeedItemDependsOnTheCrystalsAlreadyFed) {
    struct Item {
        DWORD id, type;
        const char* kind;
        int stored;
    };
    struct Case {
        const char* name;
        unsigned crystals;
        std::vector<Item> items;
        DWORD command;  // the offer posted, 0 none
        DWORD feedItem;
        DWORD line;     // the chat line, 0 none
    };
    const Case cases[] = {
        {"crystal", 0, {{71, 700001, "Expcrystal", 100}, {72, 700001, "Expcrystal", 200}}, 315, 72, 0},
        {"crystal gift", 0, {{73, 700002, "ExpcrystalGift", 0}, {74, 700002, "ExpcrystalGift", 0}}, 318, 74, 0},
        {"ball", 0, {{75, 723000, "Expball", 1000000}}, 314, 75, 0},
        {"full: special ball", 5, {{76, 700001, "Expcrystal", 200}, {77, 723020, "SpecialExpball", 1000000}}, 449, 77, 0},
        {"full: special gift", 5, {{78, 723021, "SpecialExpBallGift", 0}}, 450, 78, 0},
        {"full: none", 5, {{79, 700001, "Expcrystal", 200}, {80, 723000, "Expball", 1000000}}, 0, 0, 160125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CItem* pBestion = Give({651});
        if (ItemPetInfo* pInfo = pBestion->GetPetInfo()) pInfo->dwCrystal = c.crystals;
        for (const Item& i : c.items) {
            CItem* pItem = new CItem(i.id, i.type);
            pItem->SetKindName(i.kind);
            pItem->m_nStoredExp = i.stored;
            testkit::PutInPackage(pItem);
        }
        testkit::NewCommands commands(kit);
        commands();
        Main().FeedBestion(*pBestion);
        const auto posted = commands();
        bool bOffered = false;
        for (const auto& cmd : posted) bOffered |= cmd.first == c.command && cmd.second == 651;
        if (c.command) {
            EXPECT_TRUE(bOffered);
            EXPECT_EQ(Main().m_idFeedItem, c.feedItem);
        }
        if (c.line) {
            EXPECT_TRUE(Chat(c.line));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(BestionBatch, FeedLevelRulesTakeTheHeroLevelFirst) {
    struct Case {
        int heroLevel;
        unsigned bestionLevel;
        DWORD line;  // 0: may feed
    };
    const Case cases[] = {{19, 40, 140864}, {20, 22, 0}, {20, 23, 140868}, {30, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.heroLevel << ", bestion " << c.bestionLevel);
        g_objHero.SetLevel(c.heroLevel);
        Give({661, kFirstStage, 0, 100, c.bestionLevel});
        Main().m_idFeedBestion = 661;
        EXPECT_EQ(Main().CheckFeedLevel() != FALSE, c.line == 0);
        if (c.line) {
            EXPECT_TRUE(Chat(c.line));
        }
        if (c.line == 140864) {
            EXPECT_FALSE(Chat(140868)) << "the hero's level is checked first";
        }
        TearDown();
        SetUp();
    }
}

}  // namespace bestion_batch_test
