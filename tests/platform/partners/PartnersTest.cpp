/*
 * Checks the partner objects behind their query functions, and the helper that measures text. The
 * objects are reached through global functions and outlive a single test, so the fixture resets
 * them before and after each one. Calls that are recorded come back as text from PartnerCalls.
 */
#include <gtest/gtest.h>

#include "platform/partners/ChaterInfoMgr.h"
#include "platform/partners/MonitorManager.h"
#include "platform/partners/PartnerCalls.h"
#include "platform/partners/ZrLogic.h"
#include "platform/ui/Messages.h"

namespace {

class PartnersTest : public ::testing::Test {
protected:
    void SetUp() override { platform::partners::ResetForTest(); }
    void TearDown() override { platform::partners::ResetForTest(); }
};

// Does nothing; the setters only need a valid function to store.
void OnEvent(int, int, ChaterEventData*) {}

TEST_F(PartnersTest, ChaterSeesMessagesAndConsumesOnlyWhatItIsToldTo) {
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    ASSERT_EQ(pChater, ChaterInfoMgrQuery());
    MSG msg{};
    msg.message = WM_KEYDOWN;
    EXPECT_FALSE(pChater->PreTranslateMessage(&msg));
    EXPECT_FALSE(pChater->PreTranslateMessage(nullptr));
    // Consuming is set per message number, so WM_CHAR below still passes through.
    platform::partners::SetChaterConsumes(WM_KEYDOWN);
    EXPECT_TRUE(pChater->PreTranslateMessage(&msg));
    msg.message = WM_CHAR;
    EXPECT_FALSE(pChater->PreTranslateMessage(&msg));
    pChater->SetMainWnd(nullptr);
    pChater->SetEventCallback(OnEvent);
    pChater->SetEventCallback2(OnEvent);
    pChater->Reset();
    // The whole list is compared, so the PreTranslateMessage calls above must not be recorded.
    std::vector<std::string> expected{"Chater SetMainWnd", "Chater SetEventCallback", "Chater SetEventCallback2",
                                      "Chater Reset"};
    EXPECT_EQ(platform::partners::PartnerCalls(), expected);
}

TEST_F(PartnersTest, MonitorLivesFromCreateToShutdownAndNeverRecordsAccounts) {
    EXPECT_EQ(QueryMonitorManager(), nullptr);
    EXPECT_TRUE(CreateMonitorManager());
    IMonitorManager* pMonitor = QueryMonitorManager();
    ASSERT_NE(pMonitor, nullptr);
    pMonitor->Start();
    pMonitor->AddAccount("secret-account");
    pMonitor->Process();
    pMonitor->Shutdown();
    EXPECT_EQ(QueryMonitorManager(), nullptr);
    // No recorded entry may contain any part of the account name.
    for (const std::string& call : platform::partners::PartnerCalls())
        EXPECT_EQ(call.find("secret"), std::string::npos) << call;
}

TEST_F(PartnersTest, LogicIsMadeOnFirstUseAndKeepsTheFontSize) {
    IZrLogic* pLogic = QueryZrLogic();
    ASSERT_NE(pLogic, nullptr);
    EXPECT_EQ(pLogic->GetFontSize(), 12);
    pLogic->SetSetupValue(3, 14);
    EXPECT_EQ(pLogic->GetFontSize(), 14);
    // A size of 0 is ignored and 14 stays.
    pLogic->SetSetupValue(3, 0);
    EXPECT_EQ(pLogic->GetFontSize(), 14);
    pLogic->OnMouseInput(5, 6, 1);
    DestroyZrLogic();
    // After the destroy, the query makes a new object with the default size; pLogic must not be
    // used any more.
    EXPECT_EQ(QueryZrLogic()->GetFontSize(), 12);
}

TEST_F(PartnersTest, TextExtentCountsADoubleByteCharacterFullAndAnyOtherByteHalf) {
    struct Case {
        const char* text;
        int size;
        int width;
    };
    // A single byte is half the size wide and a pair is the full size: "abc" at 14 gives 3 * 7 =
    // 21, and a pair plus "a" gives 14 + 7 = 21. Size 0 is measured as 12. The split literal keeps
    // the "a" out of the hex escape.
    const Case cases[] = {
        {"abc", 14, 21},
        {"\xC0\xC7" "a", 14, 21},
        {"\xC0", 16, 8},           // a lead byte without its trail is one half cell
        {"\xC0\x40\xC0\x7E", 12, 24},  // trails 0x40 to 0x7E stay with their lead
        {"ab", 0, 12},
        {"", 14, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.width, MyCalcuTextExtent(c.text, 0, c.size)) << c.text;
    EXPECT_EQ(0, MyCalcuTextExtent(nullptr, 0, 14));
}

}  // namespace
