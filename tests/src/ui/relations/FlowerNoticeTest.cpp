// The flower notice in the sample client: the server's flowers and gifts
// (commands 1233 and 1250) open it with the sender's name and the gift's
// background, and each answer posts its number, clears the pending gift and
// closes the notice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgFlowerReceived.h"

namespace {

using testkit::RelationRoad;

// The gift is kept in the global hero, so it outlasts a test unless it is set back.
void SetGift(int nKind, const char* pszGift) {
    g_objHero.SetLastFlowerKind(nKind);
    g_objHero.SetFlowerNameText(pszGift);
}

TEST(FlowerNotice, FlowersFromAPlayerInSightNameTheSender) {
    RelationRoad road;
    road.Kit().AddPlayer(1003001, "Oriel");
    // Kind 0 with an empty text stands for no named gift, which gives the general wording
    // "flowers".
    SetGift(0, "");
    road.Post(1233, 1003001);
    CDlgFlowerReceived& notice = GetDlgFlowerReceived();
    ASSERT_TRUE(notice.IsWindowVisible());
    EXPECT_STREQ(notice.GetSender(), "Oriel");
    EXPECT_EQ(notice.m_rtxText.GetWindowTextString(), "   Oriel sent you flowers.");
    EXPECT_STREQ(notice.GetBackGroundAni(), "FlowerNoticeBG");

    // A gift names itself.
    SetGift(1, "99 roses");
    road.Post(1250, 1003001);
    EXPECT_EQ(notice.m_rtxText.GetWindowTextString(), "   Oriel sent you 99 roses.");
    notice.ShowWindow(SW_HIDE);
}

TEST(FlowerNotice, TheGiftPicksTheBackgroundByKindAndItsNines) {
    // "999 roses" also begins with "99", so the longer run of nines has to win. Kinds 1 and 2 have
    // their own pictures for 99 and 999; another kind, or a number such as 9 or 100, falls back to
    // the plain background.
    const struct {
        int nKind;
        const char* pszGift;
        const char* pszBackground;
    } kCases[] = {
        {1, "999 roses", "FlowerNoticeBG999"}, {1, "99 roses", "FlowerNoticeBG99"},
        {2, "999 lilies", "FlowerNoticeBGGift999"}, {2, "99 lilies", "FlowerNoticeBGGift99"},
        {1, "9 roses", "FlowerNoticeBG"}, {1, "100 roses", "FlowerNoticeBG"}, {3, "999 roses", "FlowerNoticeBG"},
        {2, "9", "FlowerNoticeBG"},
    };
    RelationRoad road;
    CDlgFlowerReceived& notice = GetDlgFlowerReceived();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszGift);
        // ShowNotice is not given the kind, so the hero must hold it before the call.
        SetGift(c.nKind, c.pszGift);
        notice.ShowNotice("Oriel", TRUE, c.pszGift);
        EXPECT_STREQ(notice.GetBackGroundAni(), c.pszBackground);
    }
    notice.ShowWindow(SW_HIDE);
    SetGift(0, "");
}

TEST(FlowerNotice, ALongSenderIsCutAndEachAnswerPostsItsNumberThenCloses) {
    RelationRoad road;
    CDlgFlowerReceived& notice = GetDlgFlowerReceived();
    const std::string strLong(45, 'a');
    notice.ShowNotice(strLong.c_str(), FALSE, nullptr);
    // Of the 45 characters passed, 39 are kept.
    EXPECT_EQ(std::string(notice.GetSender()), std::string(39, 'a'));
    // This relies on the call before it: the cut name must still be there afterwards.
    notice.ShowNotice(nullptr, FALSE, nullptr);
    EXPECT_EQ(std::string(notice.GetSender()), std::string(39, 'a')) << "a null name changes nothing";

    // A button's place in this array is the number its answer posts: 0 for contact, 1 for thanks,
    // 2 for kissing back.
    const int kButtons[] = {CDlgFlowerReceived::IDC_CONTACT, CDlgFlowerReceived::IDC_THANKS,
                            CDlgFlowerReceived::IDC_KISS_BACK};
    for (DWORD dwAnswer = 0; dwAnswer < 3; ++dwAnswer) {
        SCOPED_TRACE(dwAnswer);
        // Each answer closes the notice, so it is opened again for the next button.
        notice.ShowNotice("Oriel", FALSE, nullptr);
        road.Frames();
        road.Take();
        road.Click(notice, kButtons[dwAnswer]);
        const std::vector<testkit::WindowMessage> commands = road.TakeCommands();
        EXPECT_EQ(testkit::CommandData(commands, 276), std::vector<DWORD>{dwAnswer});
        // Whatever the answer, command 252 goes out exactly once with 0 as its data.
        EXPECT_EQ(testkit::CommandData(commands, 252), std::vector<DWORD>{0});
        EXPECT_FALSE(notice.IsWindowVisible());
    }
}

}  // namespace
