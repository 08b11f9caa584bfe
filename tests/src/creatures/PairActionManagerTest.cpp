// The paired actions: kind text offsets, invitations and answers, the pose
// request's 400 ms, the scripted mode's silence, the end of the stored pair
// and the log file's name.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "creatures/PairActionHelpers.h"
#include "creatures/PairActionManager.h"
#include "base/BaseFunc.h"
#include "social/FriendInfo.h"
#include "social/SyndicateManager.h"
#include "ui/tasks/AutoPathManager.h"
#include "messages/MsgPetSide2100.h"
#include "platform/data/DataLibraries.h"
#include "map/InteractiveLayer.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

constexpr OBJID kPartnerId = 1001101u;
// No test puts a role with this id on the map, so a lookup of it finds nobody.
constexpr OBJID kGoneId = 1001199u;

class PairActionManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Kind texts start at 230139 and are reached through the kind's offset: ride is kind 1,
        // dance is kind 2 with offset 1, and kiss is kind 4 with offset 2, hence 230141.
        m_folder.Write("data/text/pair.txt",
                       "120027\tride first\n161770\tasked %s to %s\n230139\tride\n230140\tdance\n230141\tkiss\n"
                       "220122\tthe kiss is over\n");
        platform::data::ReloadDataLibraries();
        // The manager and the hero outlive a single test, so state, sex and mount are set here and
        // the first two are put back in TearDown. Sex 1 differs from the 2 given by Partner(), so
        // the sex check passes unless a test changes it.
        GetPairActionManager()->Reset();
        g_objHero.m_Info.nSex = 1;
        g_objHero.m_idMountPet = 0;
        // Fetches and drops whatever the set-up sent, so that the first Sent2100() of a test
        // returns that test's own packets.
        SentPackets();
        m_received.clear();
    }
    void TearDown() override {
        GetPairActionManager()->Reset();
        g_objHero.m_Info.nSex = 0;
        HeroTest::TearDown();
    }
    // Puts a player called Lin of sex 2 on cell (20, 20), which many expected cells below are
    // counted from. The player set takes the object; the tests do not delete it.
    CPlayer* Partner(OBJID id = kPartnerId) {
        CPlayer* pPlayer = new CPlayer;
        pPlayer->SetID(id);
        pPlayer->m_Info.nSex = 2;
        pPlayer->SetName("Lin");
        m_map.GetPlayerSet()->AddPlayer(pPlayer, 20, 20);
        // The qualified call runs CRole's own version even if a derived class overrides
        // SetCellPos.
        pPlayer->CRole::SetCellPos(20, 20);
        return pPlayer;
    }
    struct Sent {
        uint16_t size;
        uint32_t first, second;
        uint8_t action, kind, mode;
    };
    // Decodes the packets of this one type that have been sent since the last call. The reads
    // follow the layout of the packet: size, two ids, then one byte each for action, kind and
    // mode. Clearing m_received at the end is what lets a test check "nothing new was sent" by
    // calling it again.
    std::vector<Sent> Sent2100() {
        std::vector<Sent> out;
        for (const std::string& p : SentOfType(CMsgPetSide2100::MSG_TYPE)) {
            testkit::PacketReader r(p);
            Sent s{};
            s.size = r.U16();
            r.Seek(4);
            s.first = r.U32();
            s.second = r.U32();
            s.action = r.U8();
            s.kind = r.U8();
            s.mode = r.U8();
            out.push_back(s);
        }
        m_received.clear();
        return out;
    }
    size_t ChatCount() {
        size_t n = 0;
        // Lines with an empty text are not counted; the comparison adds 1 or 0.
        for (const CChatLine& line : testkit::ChatLines()) n += !line.strText.empty();
        return n;
    }
};

TEST(PairKindTextTest, KindsTakeTheirOffsets) {
    struct Case {
        int nKind, nOffset;
    };
    // There is no text for kind 3, so the offsets close the gap: kinds 1 and 2 take kind - 1, and
    // kinds from 4 on take kind - 2, as in 10 giving 8.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{4, 2}, Case{5, 3}, Case{6, 4}, Case{10, 8}})
        EXPECT_EQ(CPairActionManager::GetKindTextId(1000, c.nKind), 1000 + c.nOffset) << c.nKind;
}

TEST_F(PairActionManagerTest, AcceptingForAnInviterWhoLeftStillSendsTheAcceptance) {
    CPairActionManager* pMgr = GetPairActionManager();
    pMgr->OnInvitation(kGoneId, 4, 7);
    pMgr->OnInvitation(kGoneId + 1, 4, 7);  // a second invitation overwrites the first
    OBJID idInviter = 0;
    int nKind = 0;
    pMgr->GetInvitation(&idInviter, &nKind);
    EXPECT_EQ(idInviter, kGoneId + 1);
    char szText[64] = "";
    // Answer 0 accepts. The inviter is not on the map, so the call returns false, but the
    // acceptance still goes out as action 2, with the inviter as the first id and the hero as the
    // second.
    EXPECT_FALSE(pMgr->AnswerInvitation(szText, sizeof szText, 0));
    const auto sent = Sent2100();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size, 28);
    EXPECT_EQ(sent[0].action, 2);
    EXPECT_EQ(sent[0].first, kGoneId + 1);
    EXPECT_EQ(sent[0].second, herokit::kHeroId);
    EXPECT_EQ(sent[0].kind, 4);
    // Refusing sends action 1; another answer nothing.
    EXPECT_TRUE(pMgr->AnswerInvitation(szText, sizeof szText, 1));
    // Answer 7 is neither an acceptance nor a refusal; it returns true and sends no packet, so the
    // refusal before it is the one packet found. The earlier acceptance does not keep that refusal
    // from going out.
    EXPECT_TRUE(pMgr->AnswerInvitation(szText, sizeof szText, 7));
    const auto later = Sent2100();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].action, 1);
}

TEST_F(PairActionManagerTest, ARideInvitationWithoutARiddenCreatureIsRefused) {
    CPlayer* pPartner = Partner();
    char szText[64] = "";
    // SetUp left the hero's m_idMountPet at 0, which is what refuses kind 1. The reason is written
    // to the caller's buffer and no packet is sent.
    EXPECT_FALSE(GetPairActionManager()->Invite(1, pPartner, szText, sizeof szText));
    EXPECT_STREQ(szText, "ride first");
    EXPECT_TRUE(Sent2100().empty());
    // Another kind is sent, with the chat line.
    EXPECT_TRUE(GetPairActionManager()->Invite(2, pPartner, szText, sizeof szText));
    const auto sent = Sent2100();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 0);
    EXPECT_EQ(sent[0].second, kPartnerId);
    // State 1 means the invitation has been sent. The chat line is filled from the partner's name
    // and the kind text of offset 1.
    EXPECT_EQ(GetPairActionManager()->GetState(), 1);
    EXPECT_EQ(CountChat("asked Lin to dance"), 1u);
    EXPECT_EQ(ChatCount(), 1u);
}

// The inviter's refusals, in order: each case clears the condition before it.
TEST_F(PairActionManagerTest, TheInvitersRefusalsComeInOrder) {
    // Formats with a placeholder receive the kind's text, "dance" here, apart from 161707, which
    // receives the target's name.
    m_folder.Write("data/text/start.txt",
                   "161701\tyou are busy: %s\n161704\tthey are busy\n161705\tsame sex\n161706\tyour figure: %s\n"
                   "161774\tthey cannot %s\n161775\tnot a player: %s\n120348\ttaken\n290451\theld\n"
                   "161707\tno room by %s\n161780\tnot on this map\n");
    platform::data::ReloadDataLibraries();
    CInteractiveLayer* pLayer = new CInteractiveLayer;
    m_map.AddLayer(pLayer, -1);
    // This id does not count as a player's, so the target fails the player check until its case
    // sets bOwned.
    constexpr OBJID kMonsterId = 450123;
    CPlayer* pTarget = Partner(kMonsterId);
    CPairActionManager* pMgr = GetPairActionManager();
    // Blocks or frees the eight cells around (20, 20), where the target stands.
    const auto blocked = [this](bool bOn) {
        for (int i = 0; i < 8; ++i)
            m_map.SetMask(20 + pairact::kOffsets[i][0], 20 + pairact::kOffsets[i][1], bOn ? 1 : 0);
    };
    // From here down to the map flag, ten obstacles are put up together. CanStart reports the
    // first one it meets, so the sequence of texts reveals the order of its checks.
    SetStatusBit(65, true);
    pTarget->AddStatus(StatusMask(66));
    pTarget->m_Info.nSex = 1;
    g_objHero.CreateFollower(3);
    ASSERT_NE(g_objHero.GetFollower(), nullptr);
    pTarget->AddStatus(StatusMask(126));
    pTarget->pInteractRole = &g_objHero;
    pTarget->AddStatus(StatusMask(120));
    blocked(true);
    m_map.SetFlag(0x1000, 0);
    struct Case {
        const char* pszText;
        std::function<void()> clear;
    };
    // The rows stand in the order of the checks, and clear() removes just the obstacle that its
    // row reports. A check added to CanStart needs its row at the matching position, or the rows
    // after it compare the wrong text.
    const Case cases[] = {
        {"you are busy: dance", [] { SetStatusBit(65, false); }},
        {"they are busy", [pTarget] { pTarget->ClearStatus(StatusMask(66)); }},
        {"same sex", [pTarget] { pTarget->m_Info.nSex = 2; }},
        {"your figure: dance", [] { g_objHero.RemoveFollower(); }},
        {"they cannot dance", [pTarget] { pTarget->ClearStatus(StatusMask(126)); }},
        {"not a player: dance", [pTarget] { pTarget->m_Info.bOwned = TRUE; }},
        {"taken", [pTarget] { pTarget->pInteractRole = nullptr; }},
        {"held", [pTarget] { pTarget->ClearStatus(StatusMask(120)); }},
        {"no room by Lin", [&blocked] { blocked(false); }},
        {"not on this map", [this] { m_map.SetFlag(0, 0); }},
    };
    for (const Case& c : cases) {
        // The filler shows that the refusal really writes a text.
        char szText[64] = "x";
        EXPECT_FALSE(pMgr->CanStart(1, 2, kMonsterId, szText, sizeof szText)) << c.pszText;
        EXPECT_STREQ(szText, c.pszText);
        c.clear();
    }
    char szText[64] = "";
    // With the ten obstacles gone the start is allowed, so no other condition was hiding behind
    // them.
    EXPECT_TRUE(pMgr->CanStart(1, 2, kMonsterId, szText, sizeof szText));
}

// An invited dancer's answer is refused without a text while either side is
// busy or has an attached figure.
TEST_F(PairActionManagerTest, ADanceAnswerIsRefusedSilentlyByAFigureOnEitherSide) {
    m_folder.Write("data/text/answer.txt", "161708\tno room by you\n290451\theld\n");
    platform::data::ReloadDataLibraries();
    CInteractiveLayer* pLayer = new CInteractiveLayer;
    m_map.AddLayer(pLayer, -1);
    CPlayer* pInviter = Partner();
    pInviter->SetLayer(pLayer);
    CPairActionManager* pMgr = GetPairActionManager();
    // Each entry switches one obstacle on or off. They are tried one at a time, so unlike in the
    // test above their order does not matter.
    const std::function<void(bool)> conditions[] = {
        [](bool bOn) { SetStatusBit(66, bOn); },
        [pInviter](bool bOn) { bOn ? pInviter->AddStatus(StatusMask(65)) : pInviter->ClearStatus(StatusMask(65)); },
        [](bool bOn) { bOn ? g_objHero.CreateFollower(3) : g_objHero.RemoveFollower(); },
        [pInviter](bool bOn) { bOn ? pInviter->CreateFollower(4) : pInviter->RemoveFollower(); },
        [pInviter](bool bOn) { bOn ? pInviter->AddStatus(StatusMask(126)) : pInviter->ClearStatus(StatusMask(126)); },
    };
    for (size_t i = 0; i < std::size(conditions); ++i) {
        conditions[i](true);
        // The "x" has to survive: on the invited side, which is the first argument 2, these
        // refusals leave the buffer alone.
        char szText[64] = "x";
        EXPECT_FALSE(pMgr->CanStart(2, 2, kPartnerId, szText, sizeof szText)) << i;
        EXPECT_STREQ(szText, "x") << i;
        conditions[i](false);
    }
    char szText[64] = "";
    EXPECT_TRUE(pMgr->CanStart(2, 2, kPartnerId, szText, sizeof szText));
    EXPECT_TRUE(pMgr->CanStart(2, 4, kPartnerId, szText, sizeof szText)) << "other kinds skip the checks";
    // Status 120 on the inviter is the exception on the invited side: it refuses with a text.
    pInviter->AddStatus(StatusMask(120));
    EXPECT_FALSE(pMgr->CanStart(2, 2, kPartnerId, szText, sizeof szText));
    EXPECT_STREQ(szText, "held");
    pInviter->ClearStatus(StatusMask(120));
    // Undoes the SetLayer from the start of the test, so the inviter is off the layer before the
    // fixture is torn down.
    pInviter->SetLayer(nullptr);
}

TEST_F(PairActionManagerTest, PoseRequestsGoOutOnceAndAfterMoreThan400Ms) {
    CPairActionManager* pMgr = GetPairActionManager();
    // The first request is accepted but held back. The second, 100 ms later while the first is
    // still held, goes out at once as a single packet.
    EXPECT_TRUE(pMgr->SendPose(2, 5));
    EXPECT_TRUE(Sent2100().empty());
    m_clock.Advance(100);
    pMgr->SendPose(2, 5);
    EXPECT_EQ(Sent2100().size(), 1u);
    // Held again from 100 ms on. At 500 ms exactly 400 ms have passed and Process keeps it; at 501
    // ms it is sent. The limit is therefore more than 400, not 400 or more.
    pMgr->SendPose(2, 5);
    m_clock.Advance(400);
    pMgr->Process();
    EXPECT_TRUE(Sent2100().empty());
    m_clock.Advance(1);
    pMgr->Process();
    const auto sent = Sent2100();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 3);
    // Sending uses the request up, so another frame sends nothing.
    pMgr->Process();
    EXPECT_TRUE(Sent2100().empty());
}

TEST_F(PairActionManagerTest, AnEndWithoutIdsEndsTheStoredPairAndModeOneStaysSilent) {
    for (int nMode : {0, 1}) {
        CPairActionManager* pMgr = GetPairActionManager();
        pMgr->Reset();
        pMgr->SetMode(nMode);
        g_objChatMsgManager.ClearLines(1);
        // Each round gets its own partner id, because the player of the round before is still on
        // the map.
        Partner(kPartnerId + static_cast<OBJID>(nMode));
        *pMgr->GetPairBlock() = CPairActionManager::CPairBlock{herokit::kHeroId, kPartnerId + static_cast<OBJID>(nMode), 3, 1, 4};
        pMgr->SetHeroHeld(1);
        // Commands of earlier rounds stay counted, so the increase is compared and not the total.
        // Chat lines are cleared above instead.
        const size_t n1971 = CountCommands(1971);
        // Both ids are 0, so the ids come from the pair block filled above: the hero, the partner,
        // state 3, side 1 and kind 4. In mode 1 the state is cleared just the same, but without
        // the command and the chat line.
        pMgr->OnEnd(0, 0, 4, -1);
        EXPECT_EQ(pMgr->GetState(), 0) << nMode;
        EXPECT_EQ(pMgr->GetSide(), 0) << nMode;
        EXPECT_FALSE(pMgr->IsHeroHeld()) << nMode;
        EXPECT_EQ(CountCommands(1971) - n1971, nMode == 1 ? 0u : 1u) << nMode;
        EXPECT_EQ(CountChat("the kiss is over"), nMode == 1 ? 0u : 1u) << nMode;
    }
}

TEST(PairLogNameTest, ANameThatCouldLeaveTheFolderWritesTheHeroId) {
    struct Case {
        const char* pszName;
        const char* pszFile;
    };
    // A slash, a backslash, a colon, a control character, leading dots or an empty name lead to
    // the hero id 77 as the name. In two-byte text 0x5c may be the second half of a character:
    // after 0x95 it is part of the name and is kept. The bytes '/', ':', 0x01 and 0x7f cannot be
    // such a second half, so a lead byte 0x81 before them does not excuse them.
    for (const Case& c : {Case{"Hero", "Hero.log"}, Case{"a/b", "77.log"}, Case{"a\\b", "77.log"}, Case{"..x", "77.log"},
                          Case{"a\x01", "77.log"}, Case{"c:x", "77.log"}, Case{"", "77.log"},
                          Case{"\x95\x5c\xb0\xa1", "\x95\x5c\xb0\xa1.log"}, Case{"\x81/x", "77.log"},
                          Case{"\x81\x01", "77.log"}, Case{"\x81:x", "77.log"},
                          Case{"\x81\x7f", "77.log"}})
        EXPECT_EQ(CPairActionManager::LogFileName(c.pszName, 77), c.pszFile) << c.pszName;
}

// Directions are numbers modulo 8 that stand for cell offsets: 0 is (0, 1), 2 is (-1, 0), 4 is (0,
// -1) and 6 is (1, 0), with the diagonals in between.
TEST_F(PairActionManagerTest, FreeCellsFacingAndAroundThePartnerSkipBlockedCells) {
    CPairActionManager* pMgr = GetPairActionManager();
    CPlayer* pPartner = Partner();
    pPartner->SetDir(2);
    // Direction 2 is (-1, 0): blocked, so offset 0 turns the role to 3.
    m_map.SetMask(19, 20, 1);
    CMyPos pos{0, 0};
    // Cell (19, 20) is masked, so the search goes on to direction 3, (-1, -1), and finds (19, 19).
    // The partner is turned along with it, and the calls below start from that new direction.
    ASSERT_TRUE(pMgr->FindFreeCellFacing(pPartner, &pos, 0));
    EXPECT_EQ(pos.x, 19);
    EXPECT_EQ(pos.y, 19);
    EXPECT_EQ(pPartner->GetDir(), 3);
    // A negative start wraps: 3 - 5 = -2 is direction 6, (1, 0); no turn.
    ASSERT_TRUE(pMgr->FindFreeCellFacing(pPartner, &pos, -5));
    EXPECT_EQ(pos.x, 21);
    EXPECT_EQ(pos.y, 20);
    EXPECT_EQ(pPartner->GetDir(), 3);
    // The second role goes to direction + 2 first, here 5 (1, -1).
    CPlayer* pSecond = Partner(kPartnerId + 1);
    // PlacePartner finds both roles through these ids. Both stand on (20, 20) at first, so the
    // move of the second to (21, 19) can be seen.
    pMgr->GetPairBlock()->idFirst = kPartnerId;
    pMgr->GetPairBlock()->idSecond = kPartnerId + 1;
    pMgr->PlacePartner();
    EXPECT_EQ(pSecond->m_Info.posCell.x, 21);
    EXPECT_EQ(pSecond->m_Info.posCell.y, 19);
    m_map.SetMask(19, 20, 0);
}

TEST_F(PairActionManagerTest, CandidatesOfTheOtherSexAreMarkedWhilePicking) {
    m_folder.Write("data/text/mark.txt", "161710\tcand\n161797\tcand_ride\n");
    platform::data::ReloadDataLibraries();
    CPairActionManager* pMgr = GetPairActionManager();
    CPlayer* pLady = Partner();
    CPlayer* pRider = Partner(kPartnerId + 1);
    // A mounted candidate receives the effect named by text 161797 in place of the one named by
    // 161710.
    pRider->m_Info.idMount = 5;
    CPlayer* pMan = Partner(kPartnerId + 2);
    pMan->m_Info.nSex = 1;
    CPlayer* pGhost = Partner(kPartnerId + 3);
    pGhost->AddStatus(StatusMask(66));
    CPlayer* pMonster = Partner(450123);
    // Without candidate flags a frame marks nobody, even though suitable roles are in view.
    pMgr->Process();
    EXPECT_FALSE(pLady->GetBodyEffect().Test("cand")) << "no flags, no marks";
    pMgr->SetCandidateFlags(2, 0);
    pMgr->Process();
    pMgr->Process();
    EXPECT_TRUE(pLady->GetBodyEffect().Test("cand"));
    EXPECT_TRUE(pRider->GetBodyEffect().Test("cand_ride"));
    // Three reasons to stay unmarked: the same sex as the hero, status 66, and an id that does not
    // belong to a player.
    for (CPlayer* pRole : {pMan, pGhost, pMonster}) EXPECT_FALSE(pRole->GetBodyEffect().Test("cand")) << pRole->GetID();
}

TEST(PairLoggedNameTest, OnlyConfiguredNamesAreLogged) {
    // A local manager is used, so the names added here do not stay behind in the one the other
    // tests share.
    CPairActionManager mgr;
    EXPECT_FALSE(mgr.IsLoggedName("Lin"));
    mgr.AddLoggedName("Lin");
    // An empty name may be added but still does not match. Names are compared whole, so "Li" does
    // not match "Lin".
    mgr.AddLoggedName("");
    EXPECT_TRUE(mgr.IsLoggedName("Lin"));
    EXPECT_FALSE(mgr.IsLoggedName(""));
    EXPECT_FALSE(mgr.IsLoggedName(nullptr));
    EXPECT_FALSE(mgr.IsLoggedName("Li"));
}

// The server's answers, begins and ends.
class PairActionPerformTest : public PairActionManagerTest {
protected:
    // The base set-up has already loaded the tables, so the files written here need a second
    // reload.
    void SetUp() override {
        PairActionManagerTest::SetUp();
        m_folder.Write("data/text/perform.txt",
                       "120021\tkiss %s\n120022\tkissed by %s\n120037\t%s rides with %s\n220059\t%s will not dance\n"
                       "161779\t%s refused to %s\n230141\tkiss\n220121\tthe dance is over\n230158\tdancing\n"
                       "170100\tpartner\n170070\twife\n170075\tfriend\n170078\tlegion\n170076\tteam\n"
                       "170077\tsyndicate\n");
        // One style row: style 5 with motions 301 to 303. A begin uses the first motion and
        // StartAnimation the second.
        m_folder.Write("data/clientdata/58.tsv",
                       "Style\tMotion1\tMotion2\tMotion3\tAction1\tAction2\n5\t301\t302\t303\t\t\n");
        platform::data::ReloadDataLibraries();
        GetAutoPathManager()->Stop();
    }
    void TearDown() override {
        GetAutoPathManager()->Stop();
        // The hero is global, while the partner it may still point to belongs to this test's map.
        // The link is cut before the base fixture is torn down.
        g_objHero.pInteractRole = nullptr;
        g_objHero.m_Info.nLinkKind = _LINK_NONE;
        PairActionManagerTest::TearDown();
    }
    // The newest command is at the back of the queue; with an empty queue it is the current one.
    // The result refers into the role, so it must not be kept across a change to the queue.
    static const CommandInfo& LastCommand(CPlayer* p) { return p->m_deqCmd.empty() ? p->GetCommand() : p->m_deqCmd.back(); }
};

TEST_F(PairActionPerformTest, AnAcceptedKissWalksTheHeroBesideThePartner) {
    for (int nMode : {0, 1}) {
        CPairActionManager* pMgr = GetPairActionManager();
        pMgr->Reset();
        GetAutoPathManager()->Stop();
        g_objChatMsgManager.ClearLines(1);
        const OBJID idPartner = kPartnerId + static_cast<OBJID>(nMode);
        CPlayer* pPartner = Partner(idPartner);
        pPartner->SetDir(0);
        // Side 1 makes the hero the one who invited, matching the first argument of OnAnswer. The
        // third argument 0 is an acceptance and 1 a refusal.
        pMgr->SetSide(1);
        pMgr->SetMode(nMode);
        const size_t n55 = CountNotices(55), n1971 = CountCommands(1971);
        pMgr->OnAnswer(1, 4, 0, idPartner, 0, 0);
        // Mode 1 silences the notice, the command and the chat line, but the walk and the hold on
        // the hero are the same in both modes.
        EXPECT_EQ(CountNotices(55) - n55, nMode == 1 ? 0u : 1u) << nMode;
        EXPECT_EQ(CountCommands(1971) - n1971, nMode == 1 ? 0u : 1u) << nMode;
        EXPECT_EQ(CountChat("kiss Lin"), nMode == 1 ? 0u : 1u) << nMode;
        EXPECT_TRUE(pMgr->IsHeroHeld());
        // The partner faces direction 0, (0, 1): the hero walks there in mode 2.
        EXPECT_TRUE(GetAutoPathManager()->IsSearching());
        int nTargetX = 0, nTargetY = 0;
        GetAutoPathManager()->GetTarget(&nTargetX, &nTargetY);
        // The partner on (20, 20) faces (0, 1), which gives (20, 21).
        EXPECT_EQ(nTargetX, 20);
        EXPECT_EQ(nTargetY, 21);
        EXPECT_EQ(GetAutoPathManager()->GetMoveFlag(), 0) << "the pairing's walk, without offset";
        const CPairActionManager::CPairBlock block = *pMgr->GetPairBlock();
        EXPECT_EQ(block.idFirst, herokit::kHeroId);
        EXPECT_EQ(block.idSecond, idPartner);
        // State 2 lies between the invitation, 1, and the running action, 3. The hero of sex 1 who
        // invited is stored as the first role.
        EXPECT_EQ(block.nState, 2);
        EXPECT_EQ(block.nKind, 4);
    }
}

TEST_F(PairActionPerformTest, NoFreeCellBesideThePartnerFailsTheWalk) {
    CPairActionManager* pMgr = GetPairActionManager();
    CPlayer* pPartner = Partner();
    // Masks all eight neighbours of the partner, so no cell is left to walk to.
    for (int d = 0; d < 8; ++d) m_map.SetMask(20 + pairact::kOffsets[d][0], 20 + pairact::kOffsets[d][1], 1);
    pMgr->SetSide(1);
    const size_t nShown = CountCommands(1197);
    pMgr->OnAnswer(1, 2, 0, pPartner->GetID(), 0, 0);
    EXPECT_EQ(CountCommands(1197) - nShown, 1u) << "161724";
    EXPECT_FALSE(GetAutoPathManager()->IsSearching());
    // A failed walk shows a message through command 1197, and the pairing does not reach state 2.
    EXPECT_NE(pMgr->GetState(), 2);
    for (int d = 0; d < 8; ++d) m_map.SetMask(20 + pairact::kOffsets[d][0], 20 + pairact::kOffsets[d][1], 0);
}

TEST_F(PairActionPerformTest, RefusalsShowTheKindsLineAndNotice) {
    struct Case {
        int nKind;
        const char* pszLine;
        DWORD dwNotice;
    };
    CPairActionManager* pMgr = GetPairActionManager();
    CPlayer* pPartner = Partner();
    // Kind 2 has a line of its own, which takes just the name. Kind 7 uses the general line, and
    // its text would be 230139 + 5 = 230144, which is not in the tables; hence the line ends in a
    // blank. Notice 0 means that none is checked.
    for (const Case& c : {Case{2, "Lin will not dance", 52}, Case{7, "Lin refused to ", 0}}) {
        const size_t nNotice = c.dwNotice ? CountNotices(c.dwNotice) : 0;
        pMgr->SetSide(1);
        pMgr->OnAnswer(1, c.nKind, 1, pPartner->GetID(), 0, 0);
        EXPECT_EQ(CountChat(c.pszLine), 1u) << c.nKind;
        if (c.dwNotice) {
            EXPECT_EQ(CountNotices(c.dwNotice) - nNotice, 1u) << c.nKind;
        }
    }
    // A partner who left: nothing at all.
    const size_t nLines = ChatCount();
    pMgr->OnAnswer(1, 2, 1, kGoneId, 0, 0);
    EXPECT_EQ(ChatCount(), nLines);
}

TEST_F(PairActionPerformTest, AnInvitedHeroOfSexTwoGoesToTheServersCell) {
    CPairActionManager* pMgr = GetPairActionManager();
    g_objHero.m_Info.nSex = 2;
    CPlayer* pPartner = Partner();
    pPartner->m_Info.nSex = 1;
    *pMgr->GetPairBlock() = CPairActionManager::CPairBlock{kPartnerId, herokit::kHeroId, 2, 2, 4};
    // The last two arguments are the cell from the server. The hero is put there directly, with no
    // path search, and is held afterwards.
    pMgr->OnAnswer(2, 4, 0, kPartnerId, 30, 31);
    EXPECT_EQ(g_objHero.m_Info.posCell.x, 30);
    EXPECT_EQ(g_objHero.m_Info.posCell.y, 31);
    EXPECT_EQ(LastCommand(&g_objHero).iType, 7) << "stopped with the stand motion";
    EXPECT_TRUE(pMgr->IsHeroHeld());
    EXPECT_FALSE(GetAutoPathManager()->IsSearching()) << "only a hero of sex 1 walks";
    EXPECT_EQ(CountChat("kissed by Lin"), 1u);
}

TEST_F(PairActionPerformTest, ADanceBeginsStartsOnceAndEndsReleasingBoth) {
    CPairActionManager* pMgr = GetPairActionManager();
    CPlayer* pPartner = Partner();
    g_objHero.CRole::SetCellPos(20, 21);
    *pMgr->GetPairBlock() = CPairActionManager::CPairBlock{herokit::kHeroId, kPartnerId, 2, 1, 2};
    const size_t n1971 = CountCommands(1971);
    // The arguments after the ids include kind 2, style 5 and direction 6. The pair block is in
    // state 2 beforehand and the begin moves it to 3.
    pMgr->OnBegin(herokit::kHeroId, kPartnerId, 2, 3, 0x10005 & 0xFFFF, 6);
    EXPECT_EQ(pMgr->GetState(), 3);
    EXPECT_EQ(CountCommands(1971) - n1971, 1u);
    EXPECT_EQ(g_objHero.pInteractRole, pPartner);
    EXPECT_EQ(g_objHero.m_Info.nLinkKind, _LINK_CARRIER);
    EXPECT_EQ(pPartner->pInteractRole, &g_objHero);
    EXPECT_EQ(pPartner->m_Info.nLinkKind, _LINK_CARRIED);
    EXPECT_EQ(pPartner->m_Info.nLinkPose, 2);
    EXPECT_EQ(pPartner->GetPairStyle(), 5u);
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("dancing")) << "the first role's start effect";
    // Both roles face direction 6 in a dance and get command 37 with 301, the first motion of
    // style 5.
    for (CPlayer* pRole : {static_cast<CPlayer*>(&g_objHero), pPartner}) {
        EXPECT_EQ(pRole->GetDir(), 6);
        EXPECT_EQ(LastCommand(pRole).iType, 37);
        EXPECT_EQ(LastCommand(pRole).nData, 301);
    }
    // Switches to the second motion, 302, and marks the action as started.
    pMgr->StartAnimation(herokit::kHeroId, kPartnerId, 2);
    EXPECT_TRUE(pMgr->IsStarted());
    EXPECT_TRUE(pMgr->IsAnimPlayed());
    EXPECT_EQ(LastCommand(pPartner).iType, _COMMAND_EMOTION);
    EXPECT_EQ(LastCommand(pPartner).nData, 302);
    // Emptying the queue makes a repeated command visible; the second call must leave it empty.
    pPartner->m_deqCmd.clear();
    pMgr->StartAnimation(herokit::kHeroId, kPartnerId, 2);
    EXPECT_TRUE(pPartner->m_deqCmd.empty()) << "once per action";

    // The cell is given before the end, and after OnEnd the partner is found on (25, 26). The end
    // also takes off the start effect, cuts both links and turns the hero to the passed direction
    // 4.
    pMgr->SetRoleCell(kPartnerId, 25, 26);
    pMgr->OnEnd(herokit::kHeroId, kPartnerId, 2, 4);
    EXPECT_EQ(pMgr->GetState(), 0);
    EXPECT_FALSE(pMgr->IsStarted());
    EXPECT_FALSE(pMgr->IsHeroHeld());
    EXPECT_EQ(g_objHero.pInteractRole, nullptr);
    EXPECT_EQ(pPartner->pInteractRole, nullptr);
    EXPECT_EQ(pPartner->m_Info.nLinkKind, _LINK_NONE);
    EXPECT_FALSE(g_objHero.GetBodyEffect().Test("dancing"));
    EXPECT_EQ(pPartner->m_Info.posCell.x, 25);
    EXPECT_EQ(pPartner->m_Info.posCell.y, 26);
    EXPECT_EQ(g_objHero.GetDir(), 4);
    EXPECT_EQ(LastCommand(pPartner).iType, 2) << "a stand command last";
    EXPECT_EQ(CountChat("the dance is over"), 1u);
}

TEST_F(PairActionPerformTest, AHeroOfSexTwoWhoInvitedBecomesTheSecondRole) {
    CPairActionManager* pMgr = GetPairActionManager();
    g_objHero.m_Info.nSex = 2;
    CPlayer* pPartner = Partner();
    pPartner->m_Info.nSex = 1;
    *pMgr->GetPairBlock() = CPairActionManager::CPairBlock{herokit::kHeroId, kPartnerId, 2, 1, 4};
    // The ids arrive with the hero first, but the role of sex 1 must be the first one. The begin
    // swaps them in the block and changes the hero's side from 1 to 2.
    pMgr->OnBegin(herokit::kHeroId, kPartnerId, 4, 4, 5, 2);
    const CPairActionManager::CPairBlock block = *pMgr->GetPairBlock();
    EXPECT_EQ(block.idFirst, kPartnerId);
    EXPECT_EQ(block.idSecond, herokit::kHeroId);
    EXPECT_EQ(block.nSide, 2);
    EXPECT_EQ(pPartner->m_Info.nLinkKind, _LINK_CARRIER);
    // A kiss turns the roles towards one another: direction 2 for the second role and 2 + 4 = 6
    // for the first.
    EXPECT_EQ(pPartner->GetDir(), 6) << "the first role faces the direction + 4";
    EXPECT_EQ(g_objHero.GetDir(), 2);
    EXPECT_EQ(g_objHero.m_Info.nLinkKind, _LINK_CARRIED);
    // With ids 0 the end works on the swapped ids in the block, so the hero is released although
    // it is now the second role.
    pMgr->OnEnd(0, 0, 4, -1);
    EXPECT_EQ(g_objHero.pInteractRole, nullptr);
    EXPECT_EQ(pMgr->GetSide(), 0);
}

// The relations are added from the weakest to the strongest without removing the earlier ones, so
// each new label shows that it wins over those before. Without a relation the label is six blanks
// with its own colour.
TEST_F(PairActionPerformTest, RelationLabelsTakeTheFirstMatch) {
    CPairActionManager* pMgr = GetPairActionManager();
    CPlayer* pPartner = Partner();
    DWORD dwColour = 0;
    EXPECT_STREQ(pMgr->GetRelationLabel(kPartnerId, "Lin", &dwColour), "      ");
    EXPECT_EQ(dwColour, 0xffff5400u);
    g_objHero.GetSynInfo().idSyn = 31;
    pPartner->GetSynInfo().idSyn = 31;
    EXPECT_STREQ(pMgr->GetRelationLabel(kPartnerId, "Lin", &dwColour), "legion");
    EXPECT_EQ(dwColour, 0xff00ff00u);
    SafeStrCopy(g_objHero.m_szMateName, sizeof g_objHero.m_szMateName, "Lin");
    EXPECT_STREQ(pMgr->GetRelationLabel(kPartnerId, "Lin", &dwColour), "wife");
    EXPECT_EQ(dwColour, 0xffff00ffu);
    EXPECT_STREQ(pMgr->GetRelationLabel(kPartnerId, "Lin", nullptr), "wife") << "no colour asked";
    ASSERT_TRUE(g_objHero.AddFriendRecord(CFriendInfo::Create(kPartnerId, "Lin", 0, 1), 1));
    EXPECT_STREQ(pMgr->GetRelationLabel(kPartnerId, "Lin", &dwColour), "partner");
    // The friend record, the spouse name and the syndicate are on the global hero and are undone
    // here.
    g_objHero.DelFriendRecord(kPartnerId, 1);
    g_objHero.m_szMateName[0] = '\0';
    g_objHero.GetSynInfo().idSyn = 0;
    // The stored spouse name is empty by now, so a plain comparison of the two texts would match.
    EXPECT_FALSE(pMgr->IsSpouseName("")) << "an empty name is nobody's spouse";
}

TEST_F(PairActionPerformTest, RelationLabelsOfRolesOutOfViewComeFromTheMemberLists) {
    CPairActionManager* pMgr = GetPairActionManager();
    constexpr OBJID kAway = 1002001;
    // The case depends on this role being out of view, since a role in view is judged in another
    // way.
    ASSERT_EQ(GetPlayerSet().GetPlayer(kAway, FALSE), nullptr);
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(pSyn, nullptr);
    pSyn->ClearMemberList();
    DWORD dwColour = 0;
    EXPECT_STREQ(pMgr->GetRelationLabel(kAway, "Far", &dwColour), "      ");
    // The fifth field is the member's id, and it has to equal kAway for the lookup by id to
    // succeed.
    ASSERT_TRUE(pSyn->AddMember("31 Far 50 1 1002001 30"));
    EXPECT_STREQ(pMgr->GetRelationLabel(kAway, "Far", &dwColour), "syndicate");
    EXPECT_EQ(dwColour, 0xff00ff00u);
    CFamilyMemberInfo member{kAway, "Far"};
    g_objHero.AddFamilyMember(&member);
    EXPECT_STREQ(pMgr->GetRelationLabel(kAway, "Far", &dwColour), "legion") << "the legion list comes first";
    g_objHero.RemoveFamilyMember(kAway);
    // A role in view is judged by its own syndicate, not by the list.
    Partner();
    const std::string strRecord = "31 Lin 50 1 " + std::to_string(kPartnerId) + " 30";
    ASSERT_TRUE(pSyn->AddMember(strRecord.c_str()));
    // Lin is on the member list, but she is in view and her own syndicate gives no match, so the
    // label stays blank.
    EXPECT_STREQ(pMgr->GetRelationLabel(kPartnerId, "Lin", &dwColour), "      ");
    pSyn->ClearMemberList();
}

}  // namespace
