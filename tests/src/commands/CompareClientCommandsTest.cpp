// Message-map commands of the account's other clients posted to the sample
// client: the comparison tabs over the creature window and a child client
// sent to the hero's cell with the box naming it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gui/DlgCompareTabs.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "messages/MsgAction.h"
#include "shell/MProcessManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationKit.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBatchHatch.h"
#include "ui/creatures/DlgBestionMain.h"

namespace {

// The kit is given one text, the box's sentence. Its %s takes the client's name, so the test can
// compare the whole message.
testkit::GalleryKitSetup GotoTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "300021\tSend [%s] over?\n";
    return setup;
}

// The process manager and the dialogs are globals that outlive a test. The client list is
// therefore emptied before and after each test, and the destructor hides the windows so the next
// test starts with none of them showing.
class CompareClientCommandsTest : public ::testing::Test {
protected:
    CompareClientCommandsTest() : kit(GotoTexts()) { CMProcessManager::Instance()->Reset(); }
    ~CompareClientCommandsTest() override {
        testkit::CloseBox();
        CMProcessManager::Instance()->Reset();
        Tabs().ShowWindow(SW_HIDE);
        GetDlgBatchHatch().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
    }
    // Posts the command and runs two frames, so that it is handled, along with what it posts in
    // turn, before the caller checks anything.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    static CDlgCompareTabs& Tabs() { return GetDlgBestionMain().m_dlgCompareTabs; }
    // Registers a client as its own notice would. The window handle is invented from n (700, 701,
    // ...), so clients with different n have different handles.
    static void AddClient(int n, OBJID idRole, const char* pszName) {
        CMProcessManager::Instance()->OnClientNotice(2021, reinterpret_cast<HWND>(static_cast<uintptr_t>(700 + n)),
                                                     idRole, pszName);
    }
    testkit::GalleryKit kit;
};

TEST_F(CompareClientCommandsTest, TheTabsShowOnlyOverTheHatchingAndCreatureWindows) {
    // One window is not enough: the tabs are expected only in the first row, where both windows
    // show.
    const struct {
        bool bHatch, bCreatures, bTabs;
    } kCases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bHatch << c.bCreatures);
        GetDlgBatchHatch().ShowWindow(c.bHatch ? SW_SHOW : SW_HIDE);
        GetDlgBestionMain().ShowWindow(c.bCreatures ? SW_SHOW : SW_HIDE);
        // The tabs start in the opposite of the expected state, so a command that does nothing
        // fails every row.
        Tabs().ShowWindow(c.bTabs ? SW_HIDE : SW_SHOW);
        Post(866, static_cast<DWORD>(-1));
        EXPECT_EQ(Tabs().IsWindowVisible() != FALSE, c.bTabs);
    }
}

TEST_F(CompareClientCommandsTest, ATabShowsTheHerosOwnCreaturesOrAsksForTheOtherClients) {
    // Clients are added in tab order: tab 0 is the hero and tab 1 the other client, 4242.
    AddClient(0, g_objHero.GetID(), "Self");
    AddClient(1, 4242, "Other");
    GetDlgBestionMain().ShowWindow(SW_SHOW);
    Tabs().ShowWindow(SW_SHOW);
    Tabs().SelectTab(1);
    kit.RunFrames(2);  // the tab's own 866
    // Reading the sent messages also empties the list, so the query made by the tab's own command
    // is not counted below.
    kit.Sent();
    Post(866, 1);
    EXPECT_EQ(GetKeyedDataMgr()->GetViewedId(), 4242u);
    size_t nQueries = 0;
    // The word at offset 24 ends at byte 26, so shorter messages are skipped before it is read.
    for (const std::string& strSent : kit.Sent(CMsgAction::MSG_TYPE))
        nQueries += strSent.size() >= 26 && testkit::Word(strSent, 24) == 9743;
    EXPECT_EQ(nQueries, 1u);
    EXPECT_EQ(GetDlgBestionMain().GetSource(), 1);
    // Back on the hero's tab the source returns to 0, and the messages are drained again so that
    // the emptiness check covers just the command posted here.
    Tabs().SelectTab(0);
    kit.RunFrames(2);
    kit.Sent();
    Post(866, 0);
    EXPECT_EQ(GetDlgBestionMain().GetSource(), 0);
    EXPECT_TRUE(kit.Sent(CMsgAction::MSG_TYPE).empty()) << "the hero's own: nothing asked";
    // The viewed id lives in a global manager and would carry over into later tests.
    GetKeyedDataMgr()->SetViewedId(0);
}

TEST_F(CompareClientCommandsTest, TheGoToBoxNamesTheChildClientOrNoOne) {
    AddClient(1, 4243, "Brook");
    const struct {
        DWORD idClient;
        // 4243 is registered as Brook. 9 was never added, and the box still opens, with nothing
        // between the brackets.
        const char* pszBox;
    } kCases[] = {{4243, "Send [Brook] over?"}, {9, "Send [] over?"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idClient);
        // The box of the row before would otherwise satisfy the check that one is shown.
        testkit::CloseBox();
        Post(867, c.idClient);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszBox);
    }
}

}  // namespace
