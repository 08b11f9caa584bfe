// The commands that carry a value tree, posted to the main window of the
// sample client: the entries each reads, in numbered or named form, and the
// windows and messages that answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/MultiInfoManager.h"
#include "platform/partners/PartnerCalls.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/PartnerChats.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgTimedNotice.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/DlgWebPopup.h"
#include "views/MissionManager.h"

namespace {

constexpr uint16_t kMsgDungeon = 2227;
constexpr uint16_t kMsgSignUp = 2223;

// Builds the numbered key, so index 2 becomes 2_MY_DATA_INT_INDEX, and returns the entry itself
// for the caller to set. The longest int takes 11 characters, which with the 18 of the suffix and
// the closing zero makes 30, within the buffer's 32.
CMyData& Entry(CMyData& data, int nIndex) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    return data[szKey];
}

// The tests fill a tree, post it with its command and look at the window, list or message that
// results. The kit gets one text, the question about leaving a message.
class DataCommandsTest : public ::testing::Test {
protected:
    void Post(DWORD dwCmd, const CMyData& data) {
        // Fails at once if the command was not accepted, since the frames would then have nothing
        // to handle.
        ASSERT_TRUE(PostCmdData(dwCmd, data));
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "230269\tLeave %s a message?\n";
        return setup;
    }()};
};

TEST_F(DataCommandsTest, PlayerInfoOpensThePageOfItsKindOnly) {
    // Kinds 3 and 6 lie just outside the two that open a page, so they show that neighbouring
    // values open nothing.
    const struct {
        int nKind;
        bool b744;
        bool b745;
    } kCases[] = {{3, false, false}, {4, true, false}, {5, false, true}, {6, false, false}};
    // Rowan is a fellow of the hero's school, which the 745 card reads.
    auto* pFellow = new CRoleListInfo;
    pFellow->idRole = 1000777;
    pFellow->dwKind = 64;
    SafeStrCopy(pFellow->szName, sizeof pFellow->szName, "Rowan");
    ASSERT_TRUE(GetTutor()->AddSectMember(pFellow));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind);
        GetDlgPlayerInfo744().ShowWindow(SW_HIDE);
        GetDlgPlayerInfo745().ShowWindow(SW_HIDE);
        // Showing an empty name resets the remembered one. Otherwise Rowan from the kind 4 row
        // would still be there when kind 5 expects an empty string.
        GetDlgPlayerInfo744().ShowPlayer("");
        CMyData data;
        Entry(data, 0).SetString("Rowan");
        Entry(data, 1).SetInt(c.nKind);
        Post(839, data);
        EXPECT_EQ(GetDlgPlayerInfo744().IsWindowVisible() != 0, c.b744);
        EXPECT_EQ(GetDlgPlayerInfo745().IsWindowVisible() != 0, c.b745);
        EXPECT_EQ(GetDlgPlayerInfo744().GetRememberedName(), c.b744 ? "Rowan" : "");
        if (c.b745) {
            EXPECT_EQ(GetDlgPlayerInfo745().GetShownName(), "Rowan");
            EXPECT_EQ(GetDlgPlayerInfo745().GetRoleId(), 1000777u);
        }
    }
    // The tutor's list is global, so the fellow is taken out again for the tests that follow.
    GetTutor()->RemoveSectMember(1000777);
}

// The entries overlap on purpose: texts are read from entry 0 upwards, the count from entry 2 and
// the id from entry 3. With a count of 3 the third text is entry 2 itself, a number, which reads
// as an empty text.
TEST_F(DataCommandsTest, ATimedNoticeReadsItsIdAndCountAndTakesTheCountsOwnEntryAsAText) {
    CDlgTimedNotice& notice = GetDlgTimedNotice();
    notice.ShowWindow(SW_HIDE);
    CMyData data;
    Entry(data, 0).SetString("first");
    Entry(data, 1).SetString("second");
    Entry(data, 2).SetInt(3);  // the count, read again as the third text
    Entry(data, 3).SetInt(77);
    Post(4022, data);
    EXPECT_TRUE(notice.IsWindowVisible());
    EXPECT_EQ(notice.GetCurrent().idNotice, 77u);
    EXPECT_EQ(notice.GetCurrent().vecValue, (std::vector<std::string>{"first", "second", ""}));

    // A second notice waits behind the first, with no values for a negative count.
    CMyData none;
    Entry(none, 2).SetInt(-4);
    Entry(none, 3).SetInt(7);
    Post(4022, none);
    // The first notice stays the current one while its window is open, so the second must be
    // looked for in the queue.
    ASSERT_EQ(notice.GetQueue().size(), 1u);
    EXPECT_EQ(notice.GetQueue().front().idNotice, 7u);
    EXPECT_TRUE(notice.GetQueue().front().vecValue.empty());
    notice.ShowWindow(SW_HIDE);
}

TEST_F(DataCommandsTest, CreatureStateCodesGiveTwoCodesALevel) {
    // Indexed by the code from 0 to 10: codes 1 and 2 give level 1, 3 and 4 level 2, up to 7 and 8
    // for level 4. Codes 9 and 10 lie past the last level and give 0.
    const int kLevels[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 0, 0};
    for (int nCode = 0; nCode <= 10; ++nCode) {
        CMyData data;
        // Each code gets a creature id of its own, 500 to 510, so a level left by an earlier pass
        // cannot be mistaken for the new one.
        Entry(data, 0).SetInt(500 + nCode);
        Entry(data, 1).SetInt(nCode);
        Post(4143, data);
        EXPECT_EQ(GetDlgBestionBar().m_mapCreatureState[500 + nCode], kLevels[nCode]) << "code " << nCode;
    }
    CMyData negative;
    Entry(negative, 0).SetInt(499);
    Entry(negative, 1).SetInt(-1);
    Post(4143, negative);
    EXPECT_EQ(GetDlgBestionBar().m_mapCreatureState[499], 0);
}

TEST_F(DataCommandsTest, ASwitchedSignUpCancelsThenSignsUpForANumberedMission) {
    CMissionManager* pMissions = GetMissionManager();
    // Mission 41 has to be in the manager's list, with a teleport set, for the last row to go on
    // from cancelling to signing up.
    pMissions->AddListEntry({41, 3, 0, 1, 1, 0, 0}, false);
    pMissions->SetTeleport(1, 0, 9);
    // Action 2 cancels and 3 signs up. All rows cancel, but just a numeric, nonzero mission id
    // signs up afterwards: the text "41" counts as no mission, the same as zero.
    const struct {
        const char* pszCase;
        bool bText;
        int nMission;
        std::vector<int> vecActions;  // of the 2223 messages sent
    } kCases[] = {{"a text", true, 0, {2}}, {"zero", false, 0, {2}}, {"a mission", false, 41, {2, 3}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Drains the previous row's messages, as the comparison is with the exact list of actions.
        kit.Sent();
        CMyData data;
        data["bPay"].SetInt(1);
        if (c.bText)
            data["mission_id"].SetString("41");
        else
            data["mission_id"].SetInt(c.nMission);
        Post(3822, data);
        std::vector<int> vecActions;
        for (const std::string& packet : kit.Sent(kMsgSignUp)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            vecActions.push_back(r.U16());
        }
        EXPECT_EQ(vecActions, c.vecActions);
    }
    // Drops the manager together with the mission and teleport added above.
    ReleaseMissionManager();
}

TEST_F(DataCommandsTest, TheImmediateNameQuestionAsksAboutItsName) {
    // The question passes its name through a shared registry. The amount is noted first, so that
    // each step can be checked for leaving no name behind.
    const size_t nStored = GetMultiInfoManager()->GetStoredAmount();
    for (const char* pszName : {"Ash", ""}) {
        SCOPED_TRACE(pszName);
        testkit::CloseBox();
        CMyData data;
        Entry(data, 0).SetString(pszName);
        Post(4008, data);
        EXPECT_EQ(testkit::BoxShown(), pszName[0] != 0);
        // The question took its name out of the registry.
        EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored);
        // An empty name raises no box, so there is nothing left to answer.
        if (!pszName[0]) continue;
        EXPECT_EQ(testkit::BoxText("strTextCFM"), "Leave Ash a message?");
        // Its OK posts 71 with the name, as the name commands' questions do: the chat opens.
        const int nLevel = g_objHero.GetLevel();
        g_objHero.SetLevel(60);  // old enough to leave anybody a message
        // Clears the recorded partner calls, so the chat found below was opened by this OK.
        platform::partners::ResetForTest();
        kit.ClickCtrl(testkit::Box(), testkit::Box().OkButton().GetID());
        kit.RunFrames(2);
        EXPECT_TRUE(testkit::ChatOpened("Ash"));
        EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored);
        g_objHero.SetLevel(nLevel);
    }
}

}  // namespace
