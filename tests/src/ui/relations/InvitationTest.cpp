// The invitation window in the sample client: the ascension window's invite
// button (command 850) opens it, the relation boxes fill the candidate page
// with online members, the player unticks rows or types names, and the
// confirm sends the role ids and the names once each.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "social/InvitationList.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgInvite.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;
using testkit::PacketWriter;

// Drives the real client windows from outside: commands and clicks go in through road, and the
// messages the client sent are taken back out and decoded by the Take helpers. The window, the
// invitation list and the hero are global objects shared by all the tests, so the destructor has
// to undo what a test left in them. A test opens the window, ticks groups or adds names, confirms,
// and then compares the decoded messages. Names also need a server answer in between, which
// AnswerName plays.
class InvitationTest : public ::testing::Test {
protected:
    // The replacement text gives the refusal a known wording: with Oriel filled in for %s it reads
    // as the refusal test expects.
    InvitationTest() : road(testkit::WithTexts("230252\t%s cannot be invited.\n")) {}
    // The body runs before road is destroyed, so the windows are hidden and the marks cleared
    // while the test client still exists. Marks left behind would make rows of the next test come
    // up as already invited.
    ~InvitationTest() override {
        Dlg().ShowWindow(SW_HIDE);
        Dlg().m_dlgListCustom.ShowWindow(SW_HIDE);
        GetInvitationList()->ClearGroups();
        GetInvitationList()->Reset();
        g_objHero.m_szMateName[0] = '\0';
        g_objHero.m_nMateInviteMark = g_objHero.m_nMateInviteMark2 = 0;
        g_objHero.ClearFamilyMembers();
    }
    static CDlgInvite& Dlg() { return GetDlgInvite(); }
    void Open() {
        // The ASSERT below leaves only this helper when it fails; the calling test goes on. The
        // closing Take drops what the opening itself produced, so later checks see only what the
        // test caused.
        road.Post(850, 1);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        road.Take();
    }
    // The names on the candidate page, top to bottom.
    std::vector<std::string> Candidates() {
        // Reads the list control over its full count, so rows scrolled out of view are included.
        std::vector<std::string> out;
        CKvList& list = Dlg().m_dlgCandidateList.m_lstNames;
        for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetText(i));
        return out;
    }
    // The invitation lists the client sent: ids or names.
    struct Sent {
        // Zero means the message carries role ids, any other value names; only the matching vector
        // is filled.
        uint32_t dwForm = 0;
        std::vector<uint32_t> ids;
        std::vector<std::string> names;
    };
    std::vector<Sent> TakeInvitations() {
        std::vector<Sent> out;
        for (const std::string& p : road.TakeSent(2231)) {
            // The byte at offset 4 has to be 121 in each 2231 message. The entry count follows at
            // offset 16, the form at 20 and the entries from 24.
            EXPECT_EQ(static_cast<uint8_t>(p[4]), 121);
            Sent sent;
            const uint32_t n = testkit::Dword(p, 16);
            sent.dwForm = testkit::Dword(p, 20);
            if (sent.dwForm == 0) {
                // 24 bytes stand before the ids and 3 after them, so three ids make 27 + 12 = 39
                // bytes.
                EXPECT_EQ(p.size(), 27 + 4 * n);
                for (uint32_t i = 0; i < n; ++i) sent.ids.push_back(testkit::Dword(p, 24 + 4 * i));
            } else {
                // Names are packed as one count byte, then a length byte before each name. For
                // Bryony and Tamsin nAt runs 24, 25, 32, 39, and the three closing bytes give a
                // size of 42. The casts to uint8_t keep a byte above 127 from turning negative
                // where char is signed.
                size_t nAt = 24;
                const size_t nCount = static_cast<uint8_t>(p[nAt++]);
                EXPECT_EQ(nCount, n);
                for (size_t i = 0; i < nCount; ++i) {
                    const size_t nLen = static_cast<uint8_t>(p[nAt++]);
                    sent.names.push_back(p.substr(nAt, nLen));
                    nAt += nLen;
                }
                EXPECT_EQ(p.size(), nAt + 3);
            }
            out.push_back(sent);
        }
        return out;
    }
    // The name questions (string action 450) sent: their names and asker numbers.
    std::vector<std::pair<std::string, uint16_t>> TakeNameChecks() {
        std::vector<std::pair<std::string, uint16_t>> out;
        for (const std::string& p : road.TakeSent(1015)) {
            // Message 1015 serves other actions too; those are passed over and do not reach the
            // caller.
            if (testkit::Word(p, 8) != 450) continue;
            EXPECT_EQ(testkit::Word(p, 4), 0);
            const size_t nLen = static_cast<uint8_t>(p[11]);
            out.emplace_back(p.substr(12, nLen), testkit::Word(p, 6));
        }
        return out;
    }
    // The server's answer to a name question; frames run until the window took it.
    template <class Done>
    void AnswerName(const std::string& name, uint16_t usAsker, bool bValid, Done done) {
        // The answer has the layout of the question: the verdict at offset 4, where the question
        // has 0, then the asker number, the action, a string count of 1 and the name with its
        // length byte.
        PacketWriter w(1015);
        w.U16(bValid ? 1 : 0).U16(usAsker).U16(450).U8(1).U8(static_cast<uint8_t>(name.size())).Bytes(name).U8(0);
        ASSERT_TRUE(road.Kit().Peer().Send(w.Build()));
        // Stops at the first frame where done holds, after 200 at the latest. The check below
        // calls done once more, so a condition that was met must stay true when asked again.
        for (int i = 0; i < 200 && !done(); ++i) road.Frames(1);
        EXPECT_TRUE(done()) << name;
    }
    // Counts in the invitation list itself rather than in the window. Being static, it can be
    // called from lambdas that capture nothing. The page size of 1000 is far above what the tests
    // add.
    static size_t CandidateCount() {
        std::vector<CInvitationList::Candidate*> rows;
        GetInvitationList()->GetCandidatePage(0, 1000, rows);
        return rows.size();
    }
    // A click toggles the box, so a second Tick on the same one takes the group away again.
    void Tick(int nBox) { road.Click(Dlg(), nBox); }

    RelationRoad road;
};

// Covers one full round: pick by groups, confirm, reopen with everybody invited, then forget the
// invitations.
TEST_F(InvitationTest, ARelationListsItsOnlineMembersOnceAndTheConfirmSendsTheirIdsAscending) {
    testkit::AddFriend(RelationPerson{3000030, "Alder", TRUE});
    testkit::AddFriend(RelationPerson{3000031, "Bryony", FALSE});
    testkit::AddFriend(RelationPerson{3000010, "Corin", TRUE});
    // Corin has the same role id as friend and as contact, which is what the single row below
    // depends on. Bryony is offline and must not show up at all.
    testkit::AddContact(RelationPerson{3000010, "Corin", TRUE});
    testkit::AddContact(RelationPerson{3000020, "Dara", TRUE});
    Open();
    EXPECT_EQ(Dlg().m_staHelp.GetWindowTextString(), GameText(230258));
    Tick(CDlgInvite::IDC_FRIEND);
    Tick(CDlgInvite::IDC_CONTACT);
    EXPECT_EQ(Candidates(), (std::vector<std::string>{"Alder", "Corin", "Dara"})) << "a friend who is a contact once";
    // Unticking the friends takes their rows only, although Corin is a contact too.
    Tick(CDlgInvite::IDC_FRIEND);
    EXPECT_EQ(Candidates(), (std::vector<std::string>{"Dara"}));
    Tick(CDlgInvite::IDC_FRIEND);
    // A group ticked again is appended behind the rows still there, so Dara now stands first.
    EXPECT_EQ(Candidates(), (std::vector<std::string>{"Dara", "Alder", "Corin"}));
    CDlgInviteCandidateList& page = Dlg().m_dlgCandidateList;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(page.m_chkRow[i].IsWindowVisible());
        EXPECT_EQ(page.m_chkRow[i].GetCheckValue(), 1) << "pre-picked";
    }
    // Three candidates use boxes 0 to 2; a box without a name stays hidden.
    EXPECT_FALSE(page.m_chkRow[3].IsWindowVisible());

    road.Click(Dlg(), CDlgInvite::IDC_OK);
    const std::vector<Sent> sent = TakeInvitations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dwForm, 0u);
    // The order is by id and not by row: the page shows Dara, Alder, Corin, while the message has
    // Corin, Dara, Alder.
    EXPECT_EQ(sent[0].ids, (std::vector<uint32_t>{3000010, 3000020, 3000030}));
    EXPECT_FALSE(Dlg().IsWindowVisible());
    // The confirm issues data command 4022 only when something was sent; the empty confirm further
    // down expects none.
    EXPECT_EQ(testkit::CountOf(road.TakeDataCommandIds(), 4022), 1);

    // Everybody is invited now: the next opening shows them ticked and disabled, and sends nothing.
    Open();
    EXPECT_TRUE(Candidates().empty()) << "each opening starts empty";
    EXPECT_EQ(Dlg().m_chkFriend.GetCheckValue(), 0);
    Tick(CDlgInvite::IDC_FRIEND);
    EXPECT_EQ(page.m_chkRow[0].GetCheckValue(), 1);
    EXPECT_FALSE(page.m_chkRow[0].IsWindowEnabled());
    road.Click(Dlg(), CDlgInvite::IDC_OK);
    EXPECT_TRUE(TakeInvitations().empty());
    DWORD dwChannel = 0, dwColor = 0;
    EXPECT_EQ(testkit::LastChatLine(&dwChannel, &dwColor), GameText(230223));
    EXPECT_EQ(dwChannel, 2005u);
    EXPECT_EQ(dwColor, 0xff0000u);
    EXPECT_EQ(testkit::CountOf(road.TakeDataCommandIds(), 4022), 0);

    // Command 4030 forgets the invitations.
    road.Post(4030);
    Open();
    Tick(CDlgInvite::IDC_CONTACT);
    // Both contacts were invited in the first round, so an enabled box shows that the mark is
    // gone.
    EXPECT_TRUE(page.m_chkRow[0].IsWindowEnabled());
}

TEST_F(InvitationTest, AnUntickedRowIsSkippedUntilAnotherOpeningPicksIt) {
    const RelationPerson kPeople[] = {{3000101, "Alder", TRUE}, {3000102, "Corin", TRUE}, {3000103, "Dara", TRUE}};
    // The second argument 1 puts these people in the partner group, the same number
    // GetFriendByName takes below.
    for (const RelationPerson& p : kPeople) testkit::AddFriend(p, 1);
    Open();
    Tick(CDlgInvite::IDC_PARTNER);
    CDlgInviteCandidateList& page = Dlg().m_dlgCandidateList;
    // Row boxes have consecutive control ids from IDC_ROW, so + 1 is the second row, Corin.
    road.Click(page, CDlgInviteRowPage::IDC_ROW + 1);
    EXPECT_EQ(page.m_chkRow[1].GetCheckValue(), 0);
    EXPECT_EQ(g_objHero.GetFriendByName("Corin", 1)->inviteMark, 0) << "the row's tick reaches the partner";
    road.Click(Dlg(), CDlgInvite::IDC_OK);
    std::vector<Sent> sent = TakeInvitations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ids, (std::vector<uint32_t>{3000101, 3000103}));
    // The partner page shows the marks after the confirm.
    CDlgInviteListPartner& partners = Dlg().m_dlgListPartner;
    EXPECT_EQ(partners.m_lstNames.GetCount(), 3);
    // Alder was sent and is locked; Corin was left out and can still be ticked.
    EXPECT_FALSE(partners.m_chkRow[0].IsWindowEnabled());
    EXPECT_TRUE(partners.m_chkRow[1].IsWindowEnabled());

    // The untick lasts for one opening only: ticking the group again picks Corin anew, while the
    // two already invited are left out.
    Open();
    Tick(CDlgInvite::IDC_PARTNER);
    road.Click(Dlg(), CDlgInvite::IDC_OK);
    sent = TakeInvitations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ids, (std::vector<uint32_t>{3000102})) << "only the one not invited before";
}

TEST_F(InvitationTest, TheSpouseAndTypedNamesAreAskedAboutAndSentByName) {
    // The hero knows the spouse by name only, without a role id, hence the question to the server.
    // The friend record of the same name tests that she is not listed twice.
    SafeStrCopy(g_objHero.m_szMateName, sizeof g_objHero.m_szMateName, "Bryony");
    testkit::AddFriend(RelationPerson{3000201, "Bryony", TRUE});
    Open();
    Tick(CDlgInvite::IDC_SPOUSE);
    auto checks = TakeNameChecks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].first, "Bryony");
    EXPECT_TRUE(Candidates().empty()) << "listed once the server confirms";
    AnswerName("Bryony", checks[0].second, true, [] { return CandidateCount() == 1; });
    EXPECT_EQ(Candidates(), (std::vector<std::string>{"Bryony"}));
    Tick(CDlgInvite::IDC_FRIEND);
    EXPECT_EQ(Candidates(), (std::vector<std::string>{"Bryony"})) << "the spouse is listed once";

    road.Click(Dlg(), CDlgInvite::IDC_CUSTOM_PAGE);
    CDlgInviteListCustom& custom = Dlg().m_dlgListCustom;
    ASSERT_TRUE(custom.IsWindowVisible());
    EXPECT_FALSE(Dlg().m_dlgCandidateList.IsWindowVisible());
    road.Click(custom, CDlgInviteListCustom::IDC_ADD);
    EXPECT_TRUE(TakeNameChecks().empty()) << "an empty entry asks nothing";
    for (const char* pszName : {"Oriel", "Tamsin"}) {
        road.Kit().TypeInto(custom, CDlgInviteListCustom::IDC_EDIT, pszName);
        road.Click(custom, CDlgInviteListCustom::IDC_ADD);
    }
    EXPECT_EQ(custom.m_edtName.GetText(), "");
    checks = TakeNameChecks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].second, checks[1].second) << "the page asks with one number";
    EXPECT_NE(checks[0].second, 0);
    std::vector<RelationRoad::Question> questions;
    // The questions are gathered outside the lambda because AnswerName calls it again after the
    // loop, when TakeQuestions may have nothing new to return.
    AnswerName("Oriel", checks[0].second, false, [&] {
        for (const auto& q : road.TakeQuestions()) questions.push_back(q);
        return !questions.empty();
    });
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].strText, "Oriel cannot be invited.");
    // Bryony and Tamsin make two; the refused Oriel never becomes a candidate.
    AnswerName("Tamsin", checks[1].second, true, [] { return CandidateCount() == 2; });
    EXPECT_EQ(custom.m_lstNames.GetCount(), 2);
    EXPECT_STREQ(custom.m_lstNames.GetText(1), "Tamsin");

    road.Click(Dlg(), CDlgInvite::IDC_OK);
    const std::vector<Sent> sent = TakeInvitations();
    ASSERT_EQ(sent.size(), 1u) << "the spouse's friend record was never picked by id";
    EXPECT_EQ(sent[0].dwForm, 1u);
    EXPECT_EQ(sent[0].names, (std::vector<std::string>{"Bryony", "Tamsin"}));

    // A typed name invited before comes back ticked and disabled, and is not sent again.
    Open();
    road.Click(Dlg(), CDlgInvite::IDC_CUSTOM_PAGE);
    // Added by a direct call, with no typing and no server answer played.
    custom.AddName("Tamsin");
    EXPECT_EQ(custom.m_chkRow[0].GetCheckValue(), 1);
    EXPECT_FALSE(custom.m_chkRow[0].IsWindowEnabled());
    road.Click(Dlg(), CDlgInvite::IDC_OK);
    EXPECT_TRUE(TakeInvitations().empty());
}

TEST_F(InvitationTest, AThirteenthCandidateScrollsThePageToItsLastRows) {
    // One member more than the page has boxes, with ids 3000300 to 3000312.
    for (int i = 0; i < 13; ++i) {
        const std::string name = "Fam" + std::to_string(i);
        CFamilyMemberInfo member{};
        member.idRole = static_cast<OBJID>(3000300 + i);
        SafeStrCopy(member.szName, sizeof member.szName, name.c_str());
        member.nState = 4;
        g_objHero.AddFamilyMember(&member);
    }
    Open();
    Tick(CDlgInvite::IDC_FAMILY);
    CDlgInviteCandidateList& page = Dlg().m_dlgCandidateList;
    ASSERT_EQ(page.m_lstNames.GetCount(), 13);
    // Thirteen names over twelve boxes leave a top row of 1, so box 11 stands for index 12.
    EXPECT_EQ(page.GetTop(), 1);
    EXPECT_EQ(page.m_lstNames.GetTopIndex(), 1);
    for (int i = 0; i < CDlgInviteRowPage::MAX_ROWS; ++i) EXPECT_TRUE(page.m_chkRow[i].IsWindowVisible()) << i;
    // The last box stands for the thirteenth name: unticking it keeps that member out.
    road.Click(page, CDlgInviteRowPage::IDC_ROW + 11);
    road.Click(Dlg(), CDlgInvite::IDC_OK);
    const std::vector<Sent> sent = TakeInvitations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ids.size(), 12u);
    // The id is looked up by online index instead of being written out, so the check follows the
    // order in which the hero keeps the family.
    EXPECT_EQ(std::count(sent[0].ids.begin(), sent[0].ids.end(), g_objHero.GetOnlineFamilyByIndex(12)->idRole), 0);
}

TEST_F(InvitationTest, ListsLongerThanOneMessageGoInSeveral) {
    std::set<OBJID> setId;
    for (OBJID id = 1; id <= 300; ++id) setId.insert(3100000 + id);
    std::set<std::string> setName;
    // Counting from 1000 keeps four digits in each name, so all are 4 + 7 + 4 = 15 bytes long.
    for (int i = 0; i < 70; ++i) setName.insert("Name" + std::string(7, 'a') + std::to_string(1000 + i));
    // Called without the window. The ids go first, so messages 0 and 1 hold ids and 2 and 3 hold
    // names.
    GetInvitationList()->SendInvitations(setId);
    GetInvitationList()->SendInvitationsByName(setName);
    const std::vector<Sent> sent = TakeInvitations();
    ASSERT_EQ(sent.size(), 4u);
    // At four bytes an id, 249 ids take 996 bytes; a 250th would need 1000 and pass the 997 of a
    // pack. The other 51 go in the second message.
    EXPECT_EQ(sent[0].ids.size(), 249u);
    EXPECT_EQ(sent[1].ids.size(), 51u);
    EXPECT_LT(sent[0].ids.back(), sent[1].ids.front());
    // 15-byte names take 16 bytes of the 997-byte pack each, after its count byte.
    EXPECT_EQ(sent[2].names.size(), 62u);
    // 62 names take 1 + 62 * 16 = 993 bytes and a 63rd would make 1009, so 8 of the 70 are left
    // over. The sets are sorted, and the order runs on across the messages.
    EXPECT_EQ(sent[3].names.size(), 8u);
    EXPECT_LT(sent[2].names.back(), sent[3].names.front());
}

}  // namespace
