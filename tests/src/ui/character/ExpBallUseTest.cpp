// The exp ball window as the player meets it: a full ball used from the bag
// opens it in its mode with the ball in its slot, a bestion picked up in the
// bestion window and dropped on the head slot becomes the target, the
// server's count and preview answers fill its texts, OK sends the use
// unless a limit refuses it, and the use's answer places the next ball.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgExpBallUse.h"
#include "ui/creatures/DlgBestionMain.h"
#include "views/PkGame.h"

namespace exp_ball_use_test {

constexpr int kBag = 0, kBestions = 1;
// Ball types of the sample client's item kinds.
constexpr DWORD kPlainBall = 1088001, kSpecialBall = 1088002, kVirtualBall = 1088003;
constexpr DWORD kBestionType = 10700010;
constexpr int kHeroLevel = 60;

// An item request as sent: id, the words at 8 and 16, and the action.
struct ItemRequest {
    uint32_t id, data8, data16;
    uint16_t action;
    bool operator==(const ItemRequest& o) const {
        return id == o.id && data8 == o.data8 && data16 == o.data16 && action == o.action;
    }
};
std::ostream& operator<<(std::ostream& os, const ItemRequest& r) {
    return os << "{" << r.id << ", " << r.data8 << ", " << r.data16 << ", " << r.action << "}";
}

class ExpBallUseTest : public ::testing::Test {
protected:
    ExpBallUseTest() {
        g_objHero.SetLevel(kHeroLevel);
        kit.Sent();
    }
    ~ExpBallUseTest() override {
        Use().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        GetPkGame()->SetState(0);
        GetGameUI()->SetWordF(0);
        g_objHero.GetItemValues() = CHeroItemValues{};
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        for (int nKind : {kBag, kBestions})
            if (CItemPackage* pPackage = g_objHero.GetPackage(nKind)) pPackage->Clear(TRUE);
    }
    static CDlgExpBallUse& Use() { return GetDlgExpBallUse(); }
    static std::string Text(int nId) { return Use().GetCtrl(nId)->GetWindowTextString(); }

    CItem* Ball(DWORD idItem, DWORD idType, int nFill = CDlgExpBallUse::FULL_BALL) {
        CItem* pBall = testkit::PutInPackage(idItem, idType, kBag);
        pBall->m_nStoredExp = nFill;
        return pBall;
    }
    // A bestion of the hero at a level, called out.
    CItem* Bestion(DWORD idItem, int nLevel, bool bDead = false) {
        CItem* pItem = testkit::PutBestion(idItem, kBestionType, "Reed Heron", kBestions);
        pItem->SetName("Reed Heron");
        pItem->SetBstAttr(6, bDead ? 0 : 700);
        pItem->SetBstAttr(10, static_cast<unsigned>(nLevel));
        pItem->GetPetInfo()->dwDead = bDead ? 1 : 0;
        CPet* pPet = new CPet;
        pPet->SetID(2000000000u + idItem);
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        g_objHero.AddActivePet(2000000000u + idItem);
        kit.AddPlayer(2000000000u + idItem, "Reed Heron");
        return pItem;
    }
    // The ball used from the bag: the hero's item use opens the window.
    void UseFromBag(DWORD idBall) {
        EXPECT_NE(g_objHero.UseItem(idBall, 0), 0);
        kit.RunFrames(2);
    }
    // The bestion picked up in the bestion window and dropped on the head slot.
    void DropBestion(DWORD idItem) {
        for (int i = 0; i < g_objHero.GetPackageAmount(kBestions); ++i)
            if (g_objHero.GetPackageItem(i, kBestions)->GetID() == idItem) GetDlgBestionMain().m_nSelIndex = i;
        kit.Command(18, 63);
        kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_HEAD);
        kit.RunFrames(1);
        g_bHoldingIcon = 0;
    }
    // A server answer about the balls: the action with its byte at 8 (a
    // count), byte at 9 and word at 10 (levels gained and remainder).
    void Answer(uint16_t usAction, uint8_t ucCount, uint8_t ucLevels = 0, uint32_t dwRemainder = 0) {
        testkit::PacketWriter w(1009);
        w.U32(0).U8(ucCount).U8(ucLevels).U32(dwRemainder).U16(usAction).U32(0).U16(0);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    std::vector<ItemRequest> Requests() {
        kit.RunFrames(1);
        std::vector<ItemRequest> out;
        for (const testkit::SentItemRequest& q : testkit::ReadItemRequests(kit.Sent(1009)))
            out.push_back(ItemRequest{q.id, q.dwData, q.dwValue, q.usAction});
        return out;
    }
    std::string LastLine() {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        return lines.empty() ? "" : lines.back();
    }
    static std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
        char sz[256] = "";
        FormatGameText(sz, sizeof sz, GameText(idText), args);
        return sz;
    }
    int Notices() {
        int n = 0;
        kit.Shell().Pump();
        const auto& received = kit.Shell().Dlg().received;
        for (size_t i = m_nSeen; i < received.size(); ++i)
            if (received[i].message == 1126 && received[i].wParam == 6) ++n;
        m_nSeen = received.size();
        return n;
    }

    testkit::GalleryKit kit;
    testkit::NewCommands commands{kit};
    size_t m_nSeen = 0;
};

TEST_F(ExpBallUseTest, OnlyAFullExpBallTakesTheSlotAndItsKindSetsTheMode) {
    const OBJID idHero = g_objHero.GetID();
    struct Case {
        DWORD idType;
        int nFill;
        bool bTaken;
        int nMode, nKind;
        BOOL bSwitch;
    };
    const Case cases[] = {
        {kPlainBall, 100000, true, CDlgExpBallUse::MODE_BESTION, CDlgExpBallUse::BALL_PLAIN, TRUE},
        {kSpecialBall, 250000, true, CDlgExpBallUse::MODE_BESTION, CDlgExpBallUse::BALL_SPECIAL, TRUE},
        {kVirtualBall, 100000, true, CDlgExpBallUse::MODE_PERSON, CDlgExpBallUse::BALL_VIRTUAL, FALSE},
    };
    DWORD id = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.idType);
        Ball(++id, c.idType, c.nFill);
        UseFromBag(id);
        ASSERT_TRUE(Use().IsWindowVisible());
        EXPECT_EQ(Use().GetMode(), c.nMode);
        EXPECT_EQ(Use().GetBallKind(), c.nKind);
        EXPECT_EQ(Use().IsBallSet(), TRUE);
        EXPECT_EQ(Use().GetBallId(), id);
        EXPECT_EQ(Use().GetCtrl(CDlgExpBallUse::IDC_SWITCH)->IsWindowEnabled(), c.bSwitch);
        EXPECT_EQ(Text(CDlgExpBallUse::IDC_BALL_VALUE), Formatted(140305, {c.nFill * 0.001}));
        if (c.nKind == CDlgExpBallUse::BALL_SPECIAL) {
            EXPECT_EQ(Text(CDlgExpBallUse::IDC_EFFECT), Formatted(160079, {GameText(160077)}));
        }
        const std::vector<ItemRequest> sent = Requests();
        if (c.nKind == CDlgExpBallUse::BALL_VIRTUAL) {
            // The person's virtual count on opening and with the ball, then
            // the virtual preview for the hero.
            EXPECT_EQ(sent, (std::vector<ItemRequest>{{1, idHero, 0, 133}, {1, idHero, 0, 133}, {id, idHero, 0, 131}}));
        } else {
            EXPECT_TRUE(sent.empty()) << "no bestion chosen yet: no query";
        }
        Use().ShowWindow(SW_HIDE);
    }

    // A ball short of full, and an item that is no ball, stay out of the slot.
    Use().Open(CDlgExpBallUse::MODE_PERSON, FALSE);
    Ball(720, kPlainBall, 99999);
    testkit::PutInPackage(721, 7000000, kBag);
    kit.Command(1324, 720);
    EXPECT_EQ(LastLine(), GameText(142260));
    kit.Command(1324, 721);
    EXPECT_EQ(LastLine(), GameText(140304));
    EXPECT_FALSE(Use().IsBallSet());
}

TEST_F(ExpBallUseTest, ThePersonAsksCountAndPreviewAndUsesTheBall) {
    const OBJID idHero = g_objHero.GetID();
    struct Case {
        int nKind;
        DWORD idType;
        BOOL bDirect;
        uint16_t usCount, usPreview, usUse;
        uint32_t dwUseData;  // 1 for a direct use, else the interacting role
        bool bTargetAtSixteen;  // the plain queries carry the target at 16, the virtual ones at 8
    };
    const Case cases[] = {
        {CDlgExpBallUse::BALL_PLAIN, kPlainBall, TRUE, 62, 50, 63, 1, true},
        {CDlgExpBallUse::BALL_PLAIN, kPlainBall, FALSE, 62, 50, 51, 0, true},
        {CDlgExpBallUse::BALL_VIRTUAL, kVirtualBall, TRUE, 133, 131, 132, 0, false},
    };
    DWORD id = 730;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " direct " << c.bDirect);
        Ball(++id, c.idType);
        kit.Command(1323, static_cast<DWORD>(c.nKind));
        kit.Command(1202, c.bDirect ? 0x10000u : 0u);
        kit.Command(1324, id);
        ASSERT_TRUE(Use().IsWindowVisible());
        EXPECT_EQ(Text(CDlgExpBallUse::IDC_NAME), g_objHero.GetName());
        const uint32_t d8 = c.bTargetAtSixteen ? 0 : idHero, d16 = c.bTargetAtSixteen ? idHero : 0;
        EXPECT_EQ(Requests(), (std::vector<ItemRequest>{
                                  {1, d8, d16, c.usCount}, {1, d8, d16, c.usCount}, {id, d8, d16, c.usPreview}}));

        // Count 3; two levels and a half gained from level 60.
        Answer(c.usCount, 3);
        EXPECT_EQ(Text(CDlgExpBallUse::IDC_EFFECT), Formatted(140301, {3}));
        Answer(c.usPreview, 0, 2, 50000);
        EXPECT_TRUE(Use().IsPreviewShown());
        EXPECT_TRUE(Use().GetCtrl(CDlgExpBallUse::IDC_LEVEL)->IsWindowVisible());
        EXPECT_EQ(Text(CDlgExpBallUse::IDC_LEVEL), Formatted(140303, {60.0, 62.5}));

        kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
        EXPECT_EQ(Requests(), (std::vector<ItemRequest>{{id, c.dwUseData, idHero, c.usUse}}));
        EXPECT_FALSE(Use().IsBallSet()) << "the ball is cleared for the next one";
        EXPECT_TRUE(Use().IsHeadSet());
        Use().ShowWindow(SW_HIDE);
    }
}

// The limit is twice the seventh value of the level's record plus ten: ten
// balls without a record, eighteen with the sample's 4 at level 60.
TEST_F(ExpBallUseTest, ThePersonsUseLimitFollowsTheLevelRecord) {
    struct Case {
        int nLevel, nCount;
        bool bRefused;
    };
    const Case cases[] = {{61, 10, false}, {61, 11, true}, {60, 18, false}, {60, 19, true}};
    Ball(741, kSpecialBall);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.nLevel << " count " << c.nCount);
        g_objHero.SetLevel(c.nLevel);
        Ball(740, kPlainBall);
        kit.Command(1202, 0);
        kit.Command(1324, 740);
        Answer(62, static_cast<uint8_t>(c.nCount));
        Requests();
        kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
        const std::vector<ItemRequest> sent = Requests();
        if (!c.bRefused) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].action, 51);
        } else {
            for (const ItemRequest& q : sent) EXPECT_NE(q.action, 51) << "no use is sent";
            EXPECT_EQ(LastLine(), GameText(290037));
            // The refusal places the special ball instead.
            EXPECT_EQ(Use().GetBallId(), 741u);
            EXPECT_EQ(Use().GetBallKind(), CDlgExpBallUse::BALL_SPECIAL);
            EXPECT_STREQ(Use().GetCtrl(CDlgExpBallUse::IDC_OK)->GetBackGroundAni(), "ExeContinue");
        }
        Use().ShowWindow(SW_HIDE);
        g_objHero.GetPackage(kBag)->DelItem(740, TRUE);
    }
}

TEST_F(ExpBallUseTest, ABestionFedByBallMustBeAliveAndAtMostTwoLevelsAboveTheHero) {
    struct Case {
        int nLevel;
        bool bDead;
        std::string strRefusal;  // empty: the use is sent
    };
    const Case cases[] = {
        {kHeroLevel + 2, false, ""},
        {kHeroLevel + 3, false, Formatted(140868, {"Reed Heron"})},
        {kHeroLevel, true, GameText(140405)},
    };
    DWORD id = 750;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.nLevel << " dead " << c.bDead);
        const DWORD idBestion = ++id;
        Bestion(idBestion, c.nLevel, c.bDead);
        Ball(++id, kPlainBall);
        UseFromBag(id);
        DropBestion(idBestion);
        if (c.bDead) {
            // A dead bestion is refused on the head slot.
            EXPECT_EQ(LastLine(), c.strRefusal);
            EXPECT_FALSE(Use().IsHeadSet());
            Use().ShowWindow(SW_HIDE);
            continue;
        }
        ASSERT_EQ(Use().GetBestionId(), idBestion);
        EXPECT_EQ(Text(CDlgExpBallUse::IDC_NAME), "Reed Heron");
        const OBJID idRole = 2000000000u + idBestion;
        EXPECT_EQ(Requests(), (std::vector<ItemRequest>{{1, 0, idRole, 62}, {id, 0, idRole, 50}}));
        kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
        const std::vector<ItemRequest> sent = Requests();
        if (c.strRefusal.empty()) {
            EXPECT_EQ(sent, (std::vector<ItemRequest>{{id, 1, idBestion, 63}}));
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(LastLine(), c.strRefusal);
            EXPECT_TRUE(Use().IsBallSet()) << "a refused bestion keeps the ball";
        }
        Use().ShowWindow(SW_HIDE);
    }
}

TEST_F(ExpBallUseTest, ABestionAtTheLevelCapShowsTheCapAndIsNotFed) {
    GetGameUI()->SetWordF(70);
    Bestion(760, 70);
    Ball(761, kPlainBall);
    UseFromBag(761);
    DropBestion(760);
    EXPECT_EQ(Text(CDlgExpBallUse::IDC_LEVEL), GameText(200224));
    EXPECT_TRUE(Use().IsPreviewShown());
    Requests();
    kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(LastLine(), GameText(200224));
}

TEST_F(ExpBallUseTest, DuringAPkGameOkOnlyRemindsOnceInTenSeconds) {
    Ball(770, kPlainBall);
    kit.Command(1202, 0);
    kit.Command(1324, 770);
    GetPkGame()->SetState(1);
    Requests();
    Notices();
    kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
    platform::clock::Advance(9000);
    kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
    EXPECT_EQ(Notices(), 1);
    platform::clock::Advance(2000);
    kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
    EXPECT_EQ(Notices(), 1);
    EXPECT_TRUE(Requests().empty()) << "nothing is used during the game";
}

TEST_F(ExpBallUseTest, AUseAnswerPlacesTheNextFullBallOrHidesTheWindow) {
    Bestion(780, 50);
    Ball(781, kPlainBall);
    Ball(782, kPlainBall, 40000);
    Ball(783, kPlainBall);
    UseFromBag(781);
    DropBestion(780);
    Requests();
    kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
    ASSERT_EQ(Requests().size(), 1u);
    // The server uses the ball up and answers.
    g_objHero.GetPackage(kBag)->DelItem(781, TRUE);
    Answer(51, 1);
    ASSERT_TRUE(Use().IsWindowVisible());
    EXPECT_EQ(Use().GetBallId(), 783u) << "the next full ball, not the part-filled one";
    EXPECT_TRUE(Use().IsBallSet());
    EXPECT_EQ(Use().GetBestionId(), 780u);
    EXPECT_STREQ(Use().GetCtrl(CDlgExpBallUse::IDC_OK)->GetBackGroundAni(), "ExeContinue");

    kit.ClickCtrl(Use(), CDlgExpBallUse::IDC_OK);
    g_objHero.GetPackage(kBag)->DelItem(783, TRUE);
    Answer(51, 2);
    EXPECT_FALSE(Use().IsWindowVisible()) << "no full ball left";
    EXPECT_EQ(Use().GetBestionId(), 0u) << "hiding forgets the bestion";
    EXPECT_EQ(Use().GetBallKind(), CDlgExpBallUse::BALL_PLAIN);

    // Opened again in bestion mode it starts without a head.
    kit.Command(1202, 1);
    EXPECT_FALSE(Use().IsHeadSet());
}

}  // namespace exp_ball_use_test
