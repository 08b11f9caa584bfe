// The tutor notice board and the publish window in the sample client: the
// board lists the answer's notices and a picked one is asked for in full; a
// notice is published only with a title and a text, its text sent whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/ui/MessageBox.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgTutorBoard.h"
#include "ui/relations/DlgTutorBoardCard.h"

namespace {

using testkit::RelationRoad;

// The two strings of a published notice (message 2042 action 0).
std::vector<std::string> NoticeStrings(const std::string& packet) {
    std::vector<std::string> out;
    size_t nAt = 28;
    if (packet.size() <= nAt) return out;
    const size_t nCount = static_cast<uint8_t>(packet[nAt++]);
    for (size_t i = 0; i < nCount && nAt < packet.size(); ++i) {
        const size_t nLen = static_cast<uint8_t>(packet[nAt++]);
        out.push_back(packet.substr(nAt, nLen));
        nAt += nLen;
    }
    return out;
}

TEST(TutorBoard, TheBoardListsTheNoticesAndAPickedOneIsAskedForInFull) {
    RelationRoad road;
    ITutor* pTutor = GetTutor();
    pTutor->ClearBoardTitles();
    pTutor->AddBoardTitle(5001, "Students wanted");
    pTutor->AddBoardTitle(5002, "Learn the blade");
    pTutor->AddBoardTitle(5003, "Hunting lessons");
    road.Post(1109);
    CDlgTutorBoard& board = GetDlgTutorBoard();
    ASSERT_TRUE(board.IsWindowVisible());
    EXPECT_EQ(board.m_staTitle.GetWindowTextString(), "Tutor notices");
    ASSERT_EQ(board.m_lstNotices.GetCount(), 3);
    EXPECT_STREQ(board.m_lstNotices.GetText(1), "Learn the blade");

    road.Take();
    RECT rc{};
    ASSERT_TRUE(board.m_lstNotices.GetItemRect(1, &rc));
    road.Kit().ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    road.Frames();
    const std::vector<std::string> sent = road.TakeSent(2042);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Dword(sent[0], 4), 1u);
    EXPECT_EQ(testkit::Dword(sent[0], 8), 5002u);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 143), std::vector<DWORD>{0});

    // A line past the notices asks for nothing.
    board.OnPick(7);
    board.OnPick(-1);
    EXPECT_TRUE(road.TakeSent(2042).empty());
    board.ShowWindow(SW_HIDE);
    pTutor->ClearBoardTitles();
}

TEST(TutorBoard, APublishedNoticeNeedsATitleAndATextAndItsTextGoesWhole) {
    RelationRoad road;
    road.Post(1105);
    CDlgTutorBoardPublish& publish = GetDlgTutorBoardPublish();
    ASSERT_TRUE(publish.IsWindowVisible());
    EXPECT_EQ(publish.m_staTitleLabel.GetWindowTextString(), "Title");

    // Without a title: the chat says so and nothing goes out.
    road.Take();
    road.Kit().TypeInto(publish, CDlgTutorBoardPublish::IDC_CONTENT_EDIT, "Come and learn");
    road.Click(publish, CDlgTutorBoardPublish::IDC_PUBLISH);
    EXPECT_TRUE(road.TakeSent(2042).empty());
    EXPECT_EQ(testkit::LastChatLine(), "Give the notice a title and a text first.");
    EXPECT_TRUE(publish.IsWindowVisible());

    // A text of the edit's whole 128 bytes ending in a double-byte character.
    std::string strContent(126, 'a');
    strContent += "\xb0\xa1";
    publish.m_edtTitle.SetWindowTextA(std::string(16, 't').c_str());
    publish.m_edtContent.SetWindowTextA(strContent.c_str());
    road.Click(publish, CDlgTutorBoardPublish::IDC_PUBLISH);
    const std::vector<std::string> sent = road.TakeSent(2042);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Dword(sent[0], 4), 0u);
    const std::vector<std::string> strings = NoticeStrings(sent[0]);
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0], std::string(16, 't'));
    EXPECT_EQ(strings[1], strContent);
    EXPECT_FALSE(publish.IsWindowVisible());

    // Shown again, both fields start empty.
    road.Post(1105);
    EXPECT_EQ(publish.m_edtTitle.GetText(), "");
    EXPECT_EQ(publish.m_edtContent.GetText(), "");
    EXPECT_EQ(publish.m_edtContent.GetLimitText(), 128);
    EXPECT_EQ(publish.m_edtTitle.GetLimitText(), 16);
    publish.ShowWindow(SW_HIDE);
}

// The server's answer to a notice query: the notice in full, then command 1108.
void AnswerNotice(RelationRoad& road, const char* pszOwner, DWORD idOwner) {
    CTutorInfo& info = *GetTutor()->GetTutorInfo();
    info = CTutorInfo{};
    info.dwWord[CTutorInfo::WORD_NOTICE] = 5002;
    info.dwWord[CTutorInfo::WORD_OWNER] = idOwner;
    info.dwWord[CTutorInfo::WORD_LEVEL] = 92;
    info.dwWord[CTutorInfo::WORD_TUTOR_LEVEL] = 2;
    SafeStrCopy(info.szName, sizeof info.szName, pszOwner);
    SafeStrCopy(info.szTitle, sizeof info.szTitle, "Learn the blade");
    SafeStrCopy(info.szText, sizeof info.szText, "Patient and kind.");
    road.Post(1108);
}

TEST(TutorBoard, AnotherTutorsNoticeIsAppliedToByTheRulesAndTheHerosOwnIsDeleted) {
    const struct {
        const char* pszCase;
        int nLevel;
        bool bHasTutor;
        DWORD idChat;  // 0: the application is sent
    } kCases[] = {
        {"level 39 without a tutor", 39, false, 0},
        {"level 40, the default limit", 40, false, 10640},
        {"level 39 with a tutor", 39, true, 10641},
    };
    const int nHeroLevel = g_objHero.GetLevel();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        RelationRoad road;
        g_objHero.SetLevel(c.nLevel);
        if (c.bHasTutor)
            testkit::AddTutorMember(testkit::RelationPerson{1000801, "Master Ilex", TRUE, 92}, CRoleListInfo::KIND_TUTOR);
        AnswerNotice(road, "Aldous", 1000777);
        CDlgTutorBoardMine& view = GetDlgTutorBoardMine();
        ASSERT_TRUE(view.IsWindowVisible());
        EXPECT_EQ(view.m_staName.GetWindowTextString(), "Aldous");
        EXPECT_EQ(view.m_staLevel.GetWindowTextString(), "92");
        EXPECT_EQ(view.m_staTutorLevel.GetWindowTextString(), "Tutor II");
        EXPECT_EQ(view.m_staContent.GetWindowTextString(), "Patient and kind.");
        EXPECT_STREQ(view.m_btnAction.GetBackGroundAni(), "TeacherReqBtn");
        EXPECT_EQ(view.GetOwnNotice(), 0);
        road.Take();
        road.Click(view, CDlgTutorBoardMine::IDC_ACTION);
        EXPECT_FALSE(view.IsWindowVisible());
        const std::vector<std::string> sent = road.TakeSent(1010);
        if (c.idChat == 0) {
            ASSERT_EQ(testkit::ActionCodes(sent), std::vector<uint16_t>{9606});
            EXPECT_EQ(testkit::Dword(sent[0], 20), 1000777u);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(testkit::LastChatLine(), GameText(c.idChat));
        }
    }

    g_objHero.SetLevel(nHeroLevel);

    // The hero's own notice, however it was opened: the delete look, and the
    // button deletes it (2042 action 4 with the notice id).
    RelationRoad road;
    road.Post(1107);
    EXPECT_EQ(GetDlgTutorBoardMine().GetOwnNotice(), 1);
    road.Post(143);
    AnswerNotice(road, "Varn", g_objHero.GetID());
    CDlgTutorBoardMine& view = GetDlgTutorBoardMine();
    EXPECT_STREQ(view.m_btnAction.GetBackGroundAni(), "DelEnemyBtn");
    EXPECT_EQ(view.GetOwnNotice(), 1);
    road.Take();
    // Cancel (the Esc key) only closes the view.
    view.PostMessageA(WM_COMMAND, IDCANCEL, 0);
    road.Frames();
    EXPECT_FALSE(view.IsWindowVisible());
    EXPECT_TRUE(road.TakeSent(2042).empty());
    AnswerNotice(road, "Varn", g_objHero.GetID());
    road.Click(view, CDlgTutorBoardMine::IDC_ACTION);
    const std::vector<std::string> sent = road.TakeSent(2042);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Dword(sent[0], 4), 4u);
    EXPECT_EQ(testkit::Dword(sent[0], 8), 5002u);
    EXPECT_FALSE(view.IsWindowVisible());
}

// Commands 826 and 3958 show the card of a tutor-relation member: the person
// fields, the tutor grade and the insignia; private chat names the member with
// its portrait code. Id 0 and a stranger leave the card hidden, and so does a
// member who has gone when the card is shown again.
TEST(TutorBoardCard, ShowsAMemberOfTheTutorRelationsAndStaysHiddenForAnyoneElse) {
    RelationRoad road;
    CRoleListInfo* pTutor = testkit::AddTutorMember(testkit::RelationPerson{2000501, "Master Ilex", TRUE, 92, 80006},
                                                    CRoleListInfo::KIND_TUTOR, 4200);
    pTutor->ucProfession = 10;
    pTutor->ucValueB = 12;
    pTutor->nRelationLevel = 3;
    SafeStrCopy(pTutor->szSecondName, sizeof pTutor->szSecondName, "Willow");
    CRoleListInfo* pStudent = testkit::AddTutorMember(testkit::RelationPerson{2000502, "Perrin", TRUE, 33, 40004},
                                                      CRoleListInfo::KIND_APPRENTICE, 900);
    pStudent->ucProfession = 99;
    pStudent->nRelationLevel = 0;

    CDlgTutorBoardCard& card = GetDlgTutorBoardCard();
    road.Take();
    road.Post(826, 2000501);
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.GetPlayerId(), 2000501u);
    EXPECT_EQ(card.m_fields.m_staName.GetWindowTextString(), "Master Ilex");
    EXPECT_EQ(card.m_fields.m_staSpouse.GetWindowTextString(), "Willow");
    EXPECT_EQ(card.m_fields.m_staProfession.GetWindowTextString(), "Warrior");
    EXPECT_EQ(card.m_fields.m_staLevel.GetWindowTextString(), "Lv 92");
    EXPECT_EQ(card.m_fields.m_staPk.GetWindowTextString(), "12");
    EXPECT_EQ(card.m_staTutorLevel.GetWindowTextString(), GameText(230062));
    EXPECT_EQ(card.m_fields.m_imgPortrait.GetIconData(), 8u);
    EXPECT_STREQ(card.m_fields.m_imgInsignia.GetTitle(), "InsigniaNoble01");
    EXPECT_EQ(card.m_fields.m_imgInsignia.GetTipText(), GameText(161022));
    // Shown, the card asks the main window to close its panel.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 518), std::vector<DWORD>{0});

    road.Click(card, CDlgPlayerCardBase::IDC_PRIVATE_CHAT);
    EXPECT_EQ(road.TakeDataCommandIds(), std::vector<DWORD>{4007});

    // A profession the table does not know, and no grade.
    road.Post(3958, 2000502);
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.m_fields.m_staProfession.GetWindowTextString(), GameText(100021));
    EXPECT_EQ(card.m_staTutorLevel.GetWindowTextString(), GameText(230123));
    EXPECT_EQ(card.GetPlayerId(), 2000502u);

    for (DWORD dwRole : {0u, 2000999u}) {
        SCOPED_TRACE(dwRole);
        road.Post(826, 2000501);
        road.Post(3958, dwRole);
        EXPECT_FALSE(card.IsWindowVisible());
    }
    GetTutor()->ClearMembers();
    road.Post(826, 2000501);
    EXPECT_FALSE(card.IsWindowVisible());
    EXPECT_EQ(card.GetPortraitCode(), 0u);
}

}  // namespace
