// The team recruitment board: the recruit order, updates in place, the
// applicant pages and the members of a team looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "social/TeamRecruitManager.h"
#include "tests/src/messages/ItemTestKit.h"

namespace {

using itemkit::ItemTest;

// Tests the shared recruitment board in two ways: by calling it with records built here, and by
// running 1015 packets built by StringAction through the message code. Results are read back by
// index or id, and from the commands posted, 1456 for recruits and 1457 for applicants. The board
// and the hero's notice flag are global, so the fixture clears them before and after a test.
// Records are handed over as raw pointers that the tests do not delete. The flag is the second
// argument of this helper but the last field of the record.
CTeamRecruit* Recruit(OBJID id, BYTE flag, int a, int b, int c, int d) {
    return new CTeamRecruit{id, "team" + std::to_string(id), a, b, c, d, flag};
}

// The packet holds the two data words before the action, unlike the order of the parameters. Their
// meaning depends on the action: a removal or refusal puts the role id in data1, while the
// applicant list uses page count and page number.
std::string StringAction(WORD action, WORD data1, WORD data2, const std::vector<std::string>& strings) {
    return testkit::PacketWriter(1015).U16(data1).U16(data2).U16(action).Strings(strings).Build();
}

class TeamRecruitManagerTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/text/recruit.txt", "127356\trefused\n");
        platform::data::ReloadDataLibraries();
        EnterWorld();
        Clear();
    }
    void TearDown() override {
        Clear();
        ItemTest::TearDown();
    }
    // The notice flag is reset too, because the last applicant page sets it on the global hero.
    static void Clear() {
        CTeamRecruitManager* pBoard = GetTeamRecruitManager();
        pBoard->ClearRecruits();
        pBoard->ClearApplies();
        pBoard->ClearMembers();
        g_objHero.m_bRecruitNotice = FALSE;
    }
    // Relies on GetRecruitByIndex returning null past the last entry to end the loop.
    static std::vector<OBJID> RecruitIds() {
        std::vector<OBJID> ids;
        for (int i = 0; CTeamRecruit* p = GetTeamRecruitManager()->GetRecruitByIndex(i); ++i) ids.push_back(p->idRole);
        return ids;
    }
};

// Team 4 leads by its flag and 5 follows with A = 7. The others tie at A = 5, so B puts 2 and 3
// before 1, and D puts 3 (3) before 2 (0). Team 1 stays last although its D is 9.
TEST_F(TeamRecruitManagerTest, RecruitsSortFlaggedFirstThenByValuesAThenBThenD) {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    EXPECT_EQ(pBoard->AddRecruit(Recruit(1, 0, 5, 1, 0, 9)), 1);
    pBoard->AddRecruit(Recruit(2, 0, 5, 2, 0, 0));
    pBoard->AddRecruit(Recruit(3, 0, 5, 2, 99, 3));
    pBoard->AddRecruit(Recruit(4, 1, 0, 0, 0, 0));
    pBoard->AddRecruit(Recruit(5, 0, 7, 0, 0, 0));
    // The return value is the number of recruits; a null record adds nothing and returns the
    // present count.
    EXPECT_EQ(pBoard->AddRecruit(nullptr), 5);
    pBoard->BuildRecruitList();
    EXPECT_EQ(RecruitIds(), (std::vector<OBJID>{4, 5, 3, 2, 1})) << "value C takes no part";
    EXPECT_EQ(pBoard->GetRecruitByIndex(5), nullptr);
    EXPECT_EQ(pBoard->GetRecruitByIndex(-1), nullptr);
    // A known id takes its values in place; a new one is sorted in.
    ClearCommands();
    pBoard->SetRecruit(Recruit(1, 1, 100, 0, 0, 0));
    // Updating a known id does not sort the list, so team 1 keeps the last place despite its new
    // flag and A = 100.
    EXPECT_EQ(RecruitIds(), (std::vector<OBJID>{4, 5, 3, 2, 1}));
    EXPECT_EQ(pBoard->FindRecruit(1)->nValueA, 100);
    EXPECT_EQ(pBoard->FindRecruit(1)->bFlag, 1);
    pBoard->SetRecruit(Recruit(6, 0, 6, 0, 0, 0));
    // Adding a new team sorts the whole list again. Only now does team 1 move to the front, while
    // 6 lands between A = 7 and A = 5.
    EXPECT_EQ(RecruitIds(), (std::vector<OBJID>{1, 4, 5, 6, 3, 2}));
    pBoard->SetRecruit(nullptr);
    // Three calls but two commands: the null record posts none.
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1456, 1456}));
    ClearCommands();
    EXPECT_TRUE(pBoard->RemoveRecruit(4));
    EXPECT_FALSE(pBoard->RemoveRecruit(4));
    EXPECT_EQ(pBoard->FindRecruit(4), nullptr);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1456}));
    EXPECT_EQ(pBoard->NoOpRecruit(3), 0);
}

TEST_F(TeamRecruitManagerTest, StringActionsFillTheBoard) {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    // 203: three teams; the list is built once the whole count arrived.
    ClearCommands();
    Run(StringAction(STRACT_RECRUIT_LIST, 3, 1, {"7 Ann 1 2 3 0", "8 Bob 9 0 0 1"}));
    Run(StringAction(STRACT_RECRUIT_LIST, 3, 0, {"9 Cid 5 0 0 0", "bad", "10 Dan 1"}));
    // The incomplete entries "bad" and "10 Dan 1" are skipped, so the three valid teams make up
    // the announced count. They are ordered by A: 9, 5, 1.
    EXPECT_EQ(RecruitIds(), (std::vector<OBJID>{8, 9, 7}));
    EXPECT_EQ(pBoard->FindRecruit(8)->strName, "Bob");
    EXPECT_EQ(pBoard->FindRecruit(8)->nValueD, 0);
    EXPECT_EQ(CountCommands(1456), 4u);
    // 204 removes a team.
    Run(StringAction(STRACT_RECRUIT_DEL, 9, 0, {}));
    EXPECT_EQ(RecruitIds(), (std::vector<OBJID>{8, 7}));
    // 202: pages of applicants; page 1 empties the list, the last page posts
    // 1457 and marks the hero. A page count of 0 or a page past it is ignored.
    pBoard->AddApply(new CTeamApply{99, "old", 0, 0});
    ClearCommands();
    Run(StringAction(STRACT_RECRUIT_APPLY, 0, 0, {"5 Eve 3 1"}));
    Run(StringAction(STRACT_RECRUIT_APPLY, 2, 3, {"5 Eve 3 1"}));
    EXPECT_EQ(pBoard->GetApplyAmount(), 1);
    // The page count of 0 and page 3 of 2 left the old applicant in place.
    EXPECT_EQ(pBoard->FindApply(99)->idRole, 99u);
    Run(StringAction(STRACT_RECRUIT_APPLY, 2, 1, {"5 Eve 3 1"}));
    EXPECT_EQ(pBoard->FindApply(99), nullptr);
    EXPECT_FALSE(g_objHero.m_bRecruitNotice);
    Run(StringAction(STRACT_RECRUIT_APPLY, 2, 2, {"6 Fay 4 0", "6 " + std::string(300, 'n') + " 1 1"}));
    // Eve from page 1 and Fay from page 2 remain. The entry with the 300-character name, which
    // also repeats id 6, adds nothing.
    ASSERT_EQ(pBoard->GetApplyAmount(), 2);
    EXPECT_EQ(pBoard->GetApplyByIndex(0)->bFlag, 1);
    EXPECT_EQ(pBoard->GetApplyByIndex(1)->nValue, 4);
    EXPECT_EQ(pBoard->GetApplyByIndex(2), nullptr);
    EXPECT_TRUE(g_objHero.m_bRecruitNotice);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1457}));
    ClearCommands();
    // 205: the refusal line, then the applicant goes.
    Run(StringAction(STRACT_RECRUIT_REFUSED, 5, 0, {}));
    EXPECT_EQ(pBoard->GetApplyAmount(), 1);
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{"refused"}));
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1457}));
}

// The ids come from the member count before the insertion: 10, 11 and 12. The third has the front
// mark and goes to index 0, which moves 10 to index 1.
TEST_F(TeamRecruitManagerTest, AFrontMemberGoesFirstAndTextsStartEmpty) {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    for (BYTE front : {0, 0, 1}) {
        CTeamRecruitMember* p = new CTeamRecruitMember;
        p->idRole = 10u + pBoard->GetMemberAmount();
        p->ucFront = front;
        pBoard->AddMember(p);
    }
    pBoard->AddMember(nullptr);
    ASSERT_EQ(pBoard->GetMemberAmount(), 3);
    EXPECT_EQ(pBoard->GetMemberByIndex(0)->idRole, 12u);
    EXPECT_EQ(pBoard->GetMemberByIndex(1)->idRole, 10u);
    EXPECT_EQ(pBoard->GetMemberByIndex(3), nullptr);
    CTeamRecruitManager fresh;
    EXPECT_STREQ(fresh.GetTitle(), "");
    EXPECT_STREQ(fresh.GetNote(), "");
    fresh.SetTitle(nullptr);
    EXPECT_STREQ(fresh.GetTitle(), "");
}

}  // namespace
