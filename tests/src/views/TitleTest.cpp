// Titles: the table of "./ini/Title.ini", the titles a player owns and
// shows, the grouped codes of the special titles and the show request.
#include "views/TitleList.h"

#include <gtest/gtest.h>

#include "views/TitleManager.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

std::string TitleIni() {
    std::string s = "[title]\namount=33\n";
    for (int i = 0; i < 33; ++i) {
        if (i == 4) continue;  // title 5 has no name and is skipped
        s += "title" + std::to_string(i) + "=T" + std::to_string(i + 1) + "\nintro" + std::to_string(i) + "=about\n";
    }
    s += "title1001=Grade1\ntitle1002=Grade2\ntitle1003=Grade3\ntitle1004=Grade4\n";
    s += "title1005=Lord of %s\ntitle1006=%s %d\ntitle1007=Keeper %s\ntitle1008=Plain\n";
    s += "[status]\namount=2\ntitle0=Calm\nstatus0=40\ntitle1=Brave\nstatus1=70\n[other]\namount=9\n";
    return s;
}

class TitleTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        m_folder.Write("ini/Title.ini", TitleIni());
        GetTitleManager()->Load();
    }
    void TearDown() override {
        GetTitleManager()->Clear();
        WorldTest::TearDown();
    }
    CTitleList m_list;
};

TEST_F(TitleTest, TheTableHoldsTitlesSpecialTitlesAndStatuses) {
    CTitleManager* pTable = GetTitleManager();
    EXPECT_STREQ("T1", pTable->GetTitleName(1, 1));
    EXPECT_STREQ("T33", pTable->GetTitleName(33, 1));
    EXPECT_STREQ("", pTable->GetTitleName(5, 1)) << "a missing name skips the title";
    EXPECT_EQ(nullptr, pTable->GetTitleRecord(5, 1));
    EXPECT_STREQ("Grade3", pTable->GetTitleName(1003, 1));
    EXPECT_STREQ("Brave", pTable->GetTitleName(2, 2));
    EXPECT_EQ(70, pTable->GetTitleRecord(2, 2)->nValue);
    EXPECT_STREQ("T2", pTable->GetTitleName(2, 0)) << "any kind looks among titles first";
    EXPECT_STREQ("", pTable->GetTitleName(34, 0));
    // A file that cannot be opened keeps the table.
    m_folder.Remove("ini/Title.ini");
    pTable->Load();
    EXPECT_STREQ("T1", pTable->GetTitleName(1, 1));
}

TEST_F(TitleTest, TitleBitsOwnExactlyTheirTitles) {
    m_list.SetTitleBits(0x80000001);
    for (DWORD n = 1; n <= 32; ++n) EXPECT_EQ(n == 1 || n == 32, m_list.HasTitle(n, 1) != FALSE) << n;
    m_list.SetTitleBits(0x2);
    EXPECT_FALSE(m_list.HasTitle(1, 1));
    EXPECT_TRUE(m_list.HasTitle(2, 1));
    EXPECT_EQ(1u, m_list.GetEntries().size());
}

TEST_F(TitleTest, ShowingAndRemoving) {
    m_list.SetTitleBits(0x3);
    ASSERT_TRUE(m_list.SetCurrentTitle(1, 1));
    EXPECT_STREQ("T1", m_list.GetShownText());
    EXPECT_FALSE(m_list.SetCurrentTitle(7, 1)) << "not owned";
    EXPECT_EQ(1u, m_list.GetCurrentTitle());
    EXPECT_TRUE(m_list.IsShown());
    ASSERT_TRUE(m_list.SetCurrentTitle(2, 1));
    EXPECT_EQ(1u, m_list.GetPreviousTitle());
    // Removing the shown title hides it and keeps it as the previous.
    m_list.RemoveTitle(2, 1);
    EXPECT_FALSE(m_list.IsShown());
    EXPECT_EQ(0u, m_list.GetCurrentTitle());
    EXPECT_EQ(2u, m_list.GetPreviousTitle());
    // Hiding with nothing shown keeps the previous title.
    EXPECT_TRUE(m_list.SetCurrentTitle(0, 1));
    EXPECT_EQ(2u, m_list.GetPreviousTitle());
}

TEST_F(TitleTest, SpecialTitlesFillOnlyTheirTextAndRebuildWhileShown) {
    m_list.SetSpecialTitleFlags(0x1 | 0x4 | 0x2 | 0x8);
    EXPECT_TRUE(m_list.HasTitle(1005, 1));
    EXPECT_TRUE(m_list.HasTitle(CTitleList::CODE_1005, 1));
    EXPECT_TRUE(m_list.HasTitle(CTitleList::CODE_1007, 1));
    m_list.SetTitleText1005("Ashford");
    ASSERT_TRUE(m_list.SetCurrentTitle(CTitleList::CODE_1005, 1)) << "a code shows its title";
    EXPECT_EQ(1005u, m_list.GetCurrentTitle());
    EXPECT_STREQ("Lord of Ashford", m_list.GetShownText());
    m_list.SetTitleText1005("Brightwater");
    EXPECT_STREQ("Lord of Brightwater", m_list.GetShownText());
    // A format that asks for more than the one text gives an empty text.
    m_list.SetTitleText1006("x");
    EXPECT_STREQ("", m_list.GetTitleText(1006, 1));
    EXPECT_STREQ("Plain", m_list.GetTitleText(1008, 1));
    m_list.SetTitleText1007("gates");
    EXPECT_STREQ("Keeper gates", m_list.GetTitleText(1007, 1));
    m_list.SetSpecialTitleFlags(0);
    EXPECT_FALSE(m_list.HasTitle(1005, 1));
    EXPECT_FALSE(m_list.IsShown());
}

TEST_F(TitleTest, TheGradeCodeStandsForOneOfFourTitles) {
    m_list.SetLastType(3);
    m_list.AddTitle(CTitleList::CODE_GRADE, 1);
    EXPECT_TRUE(m_list.HasTitle(1003, 1));
    EXPECT_FALSE(m_list.HasTitle(1002, 1));
    EXPECT_STREQ("Grade3", m_list.GetTitleText(CTitleList::CODE_GRADE, 1));
    m_list.SetCurrentTitle(1003, 1);
    m_list.SetLastType(2);
    m_list.AddTitle(CTitleList::CODE_GRADE, 1);
    EXPECT_TRUE(m_list.HasTitle(1002, 1));
    EXPECT_FALSE(m_list.HasTitle(1003, 1));
    EXPECT_EQ(1002u, m_list.GetCurrentTitle()) << "the shown grade follows";
    m_list.RemoveTitle(CTitleList::CODE_GRADE, 1);
    EXPECT_FALSE(m_list.HasTitle(1002, 1));
}

TEST_F(TitleTest, ServerCodesAndTheShowRequest) {
    const std::pair<DWORD, DWORD> cases[] = {{1001, 257}, {1004, 257}, {1005, 253}, {1006, 254},
                                             {1007, 251}, {1008, 252}, {12, 12},   {1009, 1009}};
    for (const auto& c : cases) EXPECT_EQ(c.second, GetServerTitleCode(c.first)) << c.first;
    Sent();
    SendShowTitle(253);
    const std::vector<std::string> packets = Sent();
    ASSERT_EQ(1u, packets.size());
    testkit::PacketReader r(packets[0]);
    r.Seek(2);
    EXPECT_EQ(1015, r.U16());
    EXPECT_EQ(253u, r.U32());
    EXPECT_EQ(311, r.U16());
}

}  // namespace
