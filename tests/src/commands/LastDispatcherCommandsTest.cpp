// Rows of the last dispatcher posted to the sample client: a castle
// building's upgrade, a placement taken back, the eco-time target's command,
// the confirm box's text as string action 174, an item type's named box, the
// corps member ranking's first page, the chat cards and the request of the
// tutor experience pages, the creature window's list page and the way back
// to the login screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/ItemTypeData.h"
#include "login/DlgLogin.h"
#include "messages/MsgAction.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/gui/JxList.h"
#include "platform/partners/PartnerCalls.h"
#include "role/GamePlayerSet.h"
#include "shell/ClientState.h"
#include "social/CastleManager.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/organisation/DlgCorpsMemberInfo.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgTutorExp.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgEcoTimeBuy.h"

namespace {

// Posts numbered commands to a sample client and checks the traces they leave: packets sent,
// follow-up commands, chat lines, windows and partner calls. The fixture owns the client and loads
// it with the texts built here, and its Post helper runs two frames after a command so that the
// checks come once it has been worked off. A typical test empties the records of packets and
// commands, posts, and reads them back. Managers, dialogs and hero are reached through globals, so
// the tests put back much of what they change.
testkit::GalleryKitSetup NamedBoxTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "127318\tYou got %s.\n100201\tnot joined tutor\n100202\tnot joined apprentice\n";
    return setup;
}

class LastDispatcherCommandsTest : public ::testing::Test {
protected:
    LastDispatcherCommandsTest() : kit(NamedBoxTexts()) {}
        // The body runs before the kit member is destroyed, so the box is closed and the managers
        // are reset while the client still exists. The target id and the VIP flag are here because
        // tests below set them.
        ~LastDispatcherCommandsTest() override {
        testkit::CloseBox();
        GetCastleManager()->Reset();
        GetCastleManager()->SetTargetId(0);
        GetKeyedDataMgr()->SetVipActive(FALSE);
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

TEST_F(LastDispatcherCommandsTest, AnUnknownBuildingOrPlacementIsLeftAlone) {
    CCastleManager& castle = *GetCastleManager();
    const int nFlags = castle.GetEffectFlags();
    const int nPlacements = castle.GetPlacementAmount();
    // The result is dropped on purpose: the call is there so that the later read of 1032 holds
    // what this post sent and nothing from before it.
    kit.Sent();
    kit.ClearCommands();
    Post(586, 4000000099u);
    EXPECT_EQ(castle.GetEffectFlags(), nFlags) << "no such building: no upgrade request";
    EXPECT_TRUE(kit.Sent(1032).empty());
    EXPECT_FALSE(kit.GotCommand(1197));
    Post(589, 9999);
    EXPECT_EQ(castle.GetPlacementAmount(), nPlacements);
}

TEST_F(LastDispatcherCommandsTest, TheEcoTimeWindowGoesOffOnlyForTargetTwo) {
    CDlgEcoTimeBuy& eco = GetDlgEcoTimeBuy();
    for (const auto& c : {std::pair<OBJID, bool>{7, true}, std::pair<OBJID, bool>{2, false}}) {
        SCOPED_TRACE(c.first);
        // Enabled anew in each pass, so a disabled window at the check is the work of this pass's
        // command.
        eco.EnableWindow(TRUE);
        GetCastleManager()->SetTargetId(c.first);
        Post(590);
        EXPECT_EQ(eco.IsWindowEnabled() != FALSE, c.second);
    }
    eco.EnableWindow(FALSE);
}

// State 0 lets one claim out and posts no refusal. States 1 and 2 hold the claim back and post
// command 1197 instead, with 170107 or 170108 as its data.
TEST_F(LastDispatcherCommandsTest, TheBooksClaimGoesOutOnceAgreedUnlessTheHerosStateRefusesIt) {
    const struct {
        int nState;
        size_t nSent;
        DWORD idRefusal;  // 0: none
    } kCases[] = {{0, 1, 0}, {1, 0, 170107}, {2, 0, 170108}};
    const int nState = g_objHero.m_bSpecialState;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nState);
        g_objHero.m_bSpecialState = c.nState;
        kit.Sent();
        kit.ClearCommands();
        Post(594);
        size_t nClaims = 0;
        // Other actions may go out under the same message type, so the claim is picked by the word
        // at offset 24. That word takes bytes 24 and 25, hence the minimum length of 26 before it
        // is read.
        for (const std::string& strSent : kit.Sent(CMsgAction::MSG_TYPE))
            if (strSent.size() >= 26 && testkit::Word(strSent, 24) == 9843) ++nClaims;
        EXPECT_EQ(nClaims, c.nSent);
        EXPECT_EQ(kit.GotCommand(1197, c.idRefusal), c.idRefusal != 0);
    }
    g_objHero.m_bSpecialState = nState;
}

TEST_F(LastDispatcherCommandsTest, TheConfirmBoxsTextGoesOutAsStringAction174) {
    GetDlgConfirm().SetMessage("Brook");
    kit.Sent();
    Post(596, 31);
    const std::vector<std::string> sent = kit.Sent(CMsgStringAction::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Word(sent[0], 8), 174);
    EXPECT_EQ(testkit::Dword(sent[0], 4), 31u);
    // The text begins at byte 12 and is 5 bytes long, so 17 bytes must be there before the length
    // byte at 11 and the text are read; substr throws when its start lies past the end.
    ASSERT_GE(sent[0].size(), 12u + 5u);
    EXPECT_EQ(static_cast<unsigned char>(sent[0][11]), 5u);
    EXPECT_EQ(sent[0].substr(12, 5), "Brook");
}

TEST_F(LastDispatcherCommandsTest, AnItemTypesNameOpensItsTypedBoxAndAnUnknownTypeNone) {
    testkit::CloseBox();
    Post(597, 4294967295u);
    EXPECT_FALSE(testkit::BoxShown());
    ItemTypeInfo info{};
    info.SetName("Lotus");
    // Registering the type is what turns the same command from silent to answering: the name goes
    // into text 127318 at %s, giving "You got Lotus."
    GetItemTypeData()->SetItemType(3990001, info);
    Post(597, 3990001);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::Box().GetConfirmType(), 444);
    EXPECT_EQ(testkit::BoxMessage(), "You got Lotus.");
}

TEST_F(LastDispatcherCommandsTest, TheCreatureWindowOpensOnItsListPage) {
    CDlgBestionMain& bestion = GetDlgBestionMain();
    bestion.ShowWindow(SW_HIDE);
    Post(650);
    ASSERT_TRUE(bestion.IsWindowVisible()) << "opened through the panel's creature button";
    EXPECT_EQ(bestion.GetView(), CDlgBestionMain::VIEW_LIST);
    // Shown on another view: back to the list's first page.
    kit.ClickCtrl(bestion, CDlgBestionMain::IDC_DETAIL);
    kit.RunFrames(1);
    // Without this the second post would prove nothing, since the window could still be on the
    // list from the first one.
    ASSERT_EQ(bestion.GetView(), CDlgBestionMain::VIEW_DETAIL);
    Post(650);
    EXPECT_TRUE(bestion.IsWindowVisible());
    EXPECT_EQ(bestion.GetView(), CDlgBestionMain::VIEW_LIST);
    EXPECT_EQ(bestion.GetPage(), 0);
    bestion.ShowWindow(SW_HIDE);
}

// The attempt is marked as under way and dated to tick 1 beforehand, with the VIP flag on. Command
// 734 must then show the login window, end the attempt, renew its time and set the status to none.
TEST_F(LastDispatcherCommandsTest, AnAlternateCharacterClientGoesBackToTheLoginScreenReadyToTryAgain) {
    CDlgLogin& login = GetDlgLogin();
    login.ShowWindow(SW_HIDE);
    login.SetAttemptUnderWay(TRUE);
    login.SetLastAttempt(1);
    GetKeyedDataMgr()->SetVipActive(TRUE);
    const int nStatus = g_nStatus;
    kit.RunFrames(1);
    // Read before the post, so a renewed attempt time equals it or is later, while the old value 1
    // falls short.
    const DWORD dwNow = timeGetTime();
    Post(734);
    EXPECT_TRUE(login.IsWindowVisible());
    EXPECT_FALSE(login.IsAttemptUnderWay());
    EXPECT_GE(login.GetLastAttempt(), dwNow);
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    login.ShowWindow(SW_HIDE);
    g_nStatus = nStatus;
}

// The corps hall's ranking asks for a kind's first page: the member
// information shows the answer from its first page, wherever it stood.
TEST_F(LastDispatcherCommandsTest, AFreshRankingRequestBringsTheMemberInformationBackToItsFirstPage) {
    constexpr DWORD kSynId = 900004;
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    GetPlayerSet().AddSynInfo(kSynId, 0, "Ember", "", 0);
    syn.SetSynId(kSynId);
    syn.SetSynType(0, FALSE);
    syn.SetRank(200);
    // Plays the server's answer: packet 1015 with the page count in the top byte of its first
    // dword (3 pages give 0x03000000), the word 106, and one text line per member, such as
    // "Member04 100 996 0". One frame then lets the window take it in.
    const auto receiveRanking = [&](int nEntries, int nPages) {
        std::vector<std::string> records;
        for (int i = 0; i < nEntries; ++i) {
            char sz[64];
            std::snprintf(sz, sizeof sz, "Member%02d 100 %d 0", i, 1000 - i);
            records.emplace_back(sz);
        }
        kit.Receive(testkit::PacketWriter(1015)
                        .U32(static_cast<uint32_t>(nPages) << 24)
                        .U16(106)
                        .Strings(records)
                        .Build());
        kit.RunFrames(1);
    };
    CDlgCorpsMemberInfo& info = GetDlgCorpsMemberInfo();
    auto* pList = dynamic_cast<CJxList*>(info.GetCtrl(CDlgCorpsMemberInfo::IDC_LIST));
    ASSERT_NE(pList, nullptr);
    Post(461, 5);
    ASSERT_TRUE(info.IsWindowVisible());
    // 25 members at ten a page fill pages 0 and 1 and leave 5 for page 2, which is where two
    // clicks on page-down lead from page 0.
    receiveRanking(25, 3);
    for (int i = 0; i < 2; ++i) {
        kit.ClickCtrl(info, CDlgCorpsMemberInfo::IDC_PAGE_DOWN);
        kit.RunFrames(1);
    }
    ASSERT_EQ(info.GetPage(), 2);
    ASSERT_EQ(pList->GetCount(), 5);

    // The hall's ranking button empties the list, asks for the first page
    // and posts 555.
    CDlgTotemHall& hall = GetDlgTotemHall();
    hall.ShowWindow(SW_SHOW);
    kit.Sent();
    kit.ClickCtrl(hall, CDlgTotemHall::IDC_RANKING);
    kit.RunFrames(2);
    ASSERT_TRUE(kit.GotCommand(555, 0));
    EXPECT_EQ(info.GetPage(), 0);
    // Ten members fill page 0 exactly. Had the window stayed on page 2, they would leave nothing
    // to show there.
    receiveRanking(10, 3);
    EXPECT_EQ(info.GetPage(), 0);
    ASSERT_EQ(pList->GetCount(), 10) << "the answer's page is the one shown";
    EXPECT_NE(std::string(pList->GetText(0)).find("Member00"), std::string::npos);

    hall.ShowWindow(SW_HIDE);
    info.ShowWindow(SW_HIDE);
    // The list, id and rank belong to the shared hero's syndicate manager and are taken back, so a
    // later test does not start as a member of 900004.
    syn.ClearInfoList();
    syn.SetSynId(0);
    syn.SetRank(0);
}

// A tutor experience page opens the chat card of a relation its list holds:
// the first window's contribution pages read the students, its second
// family the second list, the second window's third family the third list.
TEST_F(LastDispatcherCommandsTest, TheTutorPagesOpenTheCardOfARelationTheirListHolds) {
    ITutor* pTutor = GetTutor();
    // Makes one record on the heap and hands it over: the test keeps no pointer to it and does not
    // delete it, leaving that to the tutor object whose lists ClearRankLists empties.
    const auto rank = [](OBJID id, const char* pszName) {
        auto* p = new CTutorRankRecord;
        p->idRole = id;
        p->strName = pszName;
        return p;
    };
    pTutor->ClearRankLists();
    pTutor->AddRankRecord1(rank(1000101, "Ash"));
    pTutor->AddRankRecord2(rank(1000102, "Birch"));
    pTutor->AddRankRecord3(rank(1000103, "Cedar"));
    CDlgTutorExp& first = GetDlgTutorExp(1);
    CDlgTutorExp& second = GetDlgTutorExp(2);
    // Command 619 goes by the first window's kind and 625 by the second's. With 619, kinds 2 and 4
    // look in list one, 5 and 7 in list two; with 625, kinds 8 and 10 look in list three. An id
    // held by another list opens nothing.
    const struct {
        DWORD dwCmd;
        int nFirstKind;
        int nSecondKind;
        OBJID idRole;
        const char* pszCard;  // null: no card
    } kCases[] = {
        {619, 2, 0, 1000101, "Chater OpenChat Ash 1000101 0 510 150"},
        {619, 4, 0, 1000101, "Chater OpenChat Ash 1000101 0 510 150"},
        {619, 5, 0, 1000102, "Chater OpenChat Birch 1000102 0 510 150"},
        {619, 7, 0, 1000102, "Chater OpenChat Birch 1000102 0 510 150"},
        {619, 2, 0, 1000102, nullptr},  // not a student
        {619, 5, 0, 1000101, nullptr},  // not in the second list
        {619, 8, 8, 1000103, nullptr},  // the third family is the second window's
        {619, 0, 0, 1000101, nullptr},  // the main page
        {625, 0, 8, 1000103, "Chater OpenChat Cedar 1000103 0 510 150"},
        {625, 0, 10, 1000103, "Chater OpenChat Cedar 1000103 0 510 150"},
        {625, 8, 7, 1000103, nullptr},  // the first window's kind does not count
        {625, 0, 8, 1000101, nullptr},  // not in the third list
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dwCmd << " kinds " << c.nFirstKind << "/" << c.nSecondKind << " role "
                                        << c.idRole);
        first.SetKind(c.nFirstKind);
        second.SetKind(c.nSecondKind);
        // Empties the recorded partner calls, so the cards gathered below come from this row
        // alone.
        platform::partners::ResetForTest();
        Post(c.dwCmd, c.idRole);
        std::vector<std::string> cards;
        for (const std::string& call : platform::partners::PartnerCalls())
            if (call.rfind("Chater OpenChat", 0) == 0) cards.push_back(call);
        if (c.pszCard)
            EXPECT_EQ(cards, std::vector<std::string>{c.pszCard});
        else
            EXPECT_TRUE(cards.empty());
    }
    first.SetKind(CDlgTutorExp::KIND_NONE);
    second.SetKind(CDlgTutorExp::KIND_NONE);
    pTutor->ClearRankLists();
    platform::partners::ResetForTest();
}

// The request to a tutor relation goes out only for a role in view; one who
// has not joined yet gets the refusal line (and an apprentice its prompt).
TEST_F(LastDispatcherCommandsTest, TheRequestToATutorRelationNeedsTheRoleInViewAndAJoinedRelation) {
    constexpr OBJID kRole = 1000201;
    ITutor* pTutor = GetTutor();
    kit.AddPlayer(kRole, "Rowan");
    // The loop goes on writing to this object after AddMember, so the rows work only while the
    // tutor list holds this very object and it stays alive until RemoveMember at the end.
    auto* pMember = new CRoleListInfo;
    pMember->idRole = kRole;
    std::snprintf(pMember->szName, sizeof pMember->szName, "Rowan");
    ASSERT_TRUE(pTutor->AddMember(pMember));
    const struct {
        OBJID idRole;
        DWORD dwKind;
        BYTE ucJoined;
        bool bSent;
        const char* pszLine;  // "": none
        DWORD dwPrompt;       // 0: none
    } kCases[] = {
        {0, 8, 1, false, "", 0},
        {4242, 8, 1, false, "", 0},  // not in view
        {kRole, 4, 0, false, "not joined tutor", 0},
        {kRole, 8, 0, false, "not joined apprentice", 3917},
        {kRole, 8, 1, true, "", 0},
        {kRole, 4, 1, true, "", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.idRole << " kind " << c.dwKind << " joined " << int(c.ucJoined));
        pMember->dwKind = c.dwKind;
        pMember->ucValueB = c.ucJoined;
        // Chat lines pile up from row to row, so a row is judged by the growth: one line more when
        // a refusal is expected, none otherwise.
        const size_t nLines = testkit::ChatLineTexts().size();
        kit.Sent();
        kit.ClearCommands();
        Post(624, c.idRole);
        const std::vector<std::string> sent = kit.Sent(CMsgAction::MSG_TYPE);
        if (c.bSent) {
            // The count must hold before sent[0] may be read. The request carries action 9600 at
            // offset 24, the hero's id at 8 and the other role's at 20.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(testkit::Word(sent[0], 24), 9600);
            EXPECT_EQ(testkit::Dword(sent[0], 8), g_objHero.GetID());
            EXPECT_EQ(testkit::Dword(sent[0], 20), kRole);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        if (*c.pszLine) {
            ASSERT_EQ(lines.size(), nLines + 1);
            EXPECT_EQ(lines.back(), c.pszLine);
        } else {
            EXPECT_EQ(lines.size(), nLines);
        }
        EXPECT_EQ(kit.GotCommand(3917, kRole), c.dwPrompt != 0);
    }
    pTutor->RemoveMember(kRole);
}

}  // namespace
