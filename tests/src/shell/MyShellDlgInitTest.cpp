// The main window's start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "items/MultiInfoManager.h"
#include "login/DlgLogin.h"
#include "platform/core/Library.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/partners/PartnerCalls.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/MessageBox.h"
#include "shell/ClientState.h"
#include "shell/MProcessManager.h"
#include "tests/support/ShellKit.h"

namespace {

// Creates the client's main window through a test kit and compares the globals, window members and
// recorded library calls it leaves with what each test expects. Conditions such as a sound
// failure, the process mode or ini and table files are set before the window is created, because
// start-up is where they are read. Posted commands and messages show up only after kit.Pump() has
// run the queue. The id, tab and text rows here supply texts that the expectations read back, for
// example the caption font's name.
const char* const kInitTexts =
    "10048\tno sound device\n300393\t12 34\n161559\t700\n161560\t580\n310190\tChinese\n310225\tCaption Face\n";

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The kit is a member, so it is built before the constructor body and destroyed after the
// destructor body. The partner records are therefore cleared once the kit stands, and the clean-up
// still has a living kit.
class MyShellDlgInitTest : public ::testing::Test {
protected:
    MyShellDlgInitTest() { platform::partners::ResetForTest(); }
    // Mode, sound failure and registered module belong to the process, not to the fixture.
    // Resetting them here also covers a test that an ASSERT left early.
    ~MyShellDlgInitTest() override {
        CMProcessManager::Instance()->SetMode(0);
        platform::sound::SetCreationFails(false);
        platform::RegisterBuiltInModule("VornLogin.dll", {});
    }
    testkit::ShellKit kit{kInitTexts, false};
};

TEST_F(MyShellDlgInitTest, StartsTheWindowSoundAndLoginWindow) {
    ASSERT_TRUE(kit.Create());
    CMyShellDlg& dlg = kit.Dlg();
    EXPECT_EQ(g_hwnd.load(), dlg.GetSafeHwnd());
    EXPECT_EQ(g_pShellWnd, &dlg);
    EXPECT_EQ(g_pShellDlg, &dlg);
    EXPECT_EQ(dlg.m_nScreenMode, 2);
    EXPECT_TRUE(dlg.m_bInitOk);
    // Row 300393 holds both coordinates in one text, "12 34", while the control text point below
    // takes x and y from two rows, 161559 and 161560.
    EXPECT_EQ(dlg.m_ptTitleText.x, 12);
    EXPECT_EQ(dlg.m_ptTitleText.y, 34);
    EXPECT_EQ(dlg.m_ptCtrlText.x, 700);
    EXPECT_EQ(dlg.m_ptCtrlText.y, 580);
    EXPECT_STREQ(dlg.GetCursorName(7), "CursorPointDown");
    EXPECT_STREQ(dlg.GetCursorName(23), "RepairCursor");
    // An index without a name must give an empty string, as a null pointer would fail this
    // comparison.
    EXPECT_STREQ(dlg.GetCursorName(24), "");
    const std::vector<std::string> sound = platform::sound::SoundCalls();
    EXPECT_TRUE(Has(sound, "Init"));
    EXPECT_TRUE(Has(sound, "SetVolume 100"));
    // The login window is up and the login screen comes next.
    EXPECT_NE(GetDlgLogin().GetSafeHwnd(), nullptr);
    EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(MyShellDlgInitTest, WithoutSoundTheStartUpGoesOn) {
    platform::sound::SetCreationFails(true);
    ASSERT_TRUE(kit.Create());
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "no sound device");
    EXPECT_EQ(boxes[0].strCaption, "Error");
    EXPECT_EQ(boxes[0].uType, MB_ICONERROR);
    // The missing "Init" shows that the sound set-up was skipped, although Create() still
    // succeeded.
    EXPECT_FALSE(Has(platform::sound::SoundCalls(), "Init"));
}

TEST_F(MyShellDlgInitTest, TheInterfaceRecordPicksTheControlAnimation) {
    struct Case {
        const char* pszIni;  // [Interface] of ini/GameSetup.ini, null for no key
        const char* pszAni;
        int nBack;
    };
    const Case cases[] = {
        {"InterfaceRecord=2", "ani/Control3.Ani", 2},
        {"InterfaceRecord=0", "ani/Control.Ani", 0},
        {nullptr, "ani/Kept.Ani", 0},
    };
    // Read once before the loop, so each case writes the original text plus its own section and
    // the sections don't pile up.
    const std::string strSetup = kit.Folder().Read("ini/GameSetup.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszAni);
        // A marker value goes in before each case: the first two must overwrite it, and the third,
        // whose section has only "Other=1", must leave it as it is.
        std::snprintf(g_szControlAni, sizeof g_szControlAni, "%s", "ani/Kept.Ani");
        kit.Folder().Write("ini/GameSetup.ini",
                           strSetup + "\n[Interface]\n" + (c.pszIni ? c.pszIni : "Other=1") + "\n");
        // Each case needs a new window, since the record is read during creation and
        // m_nTitleBarBack has to start afresh.
        testkit::RecordingShellDlg dlg(&kit.Frame());
        ASSERT_TRUE(dlg.Create(CMyShellDlg::IDD, &kit.Frame()));
        EXPECT_STREQ(g_szControlAni, c.pszAni);
        EXPECT_EQ(dlg.m_nTitleBarBack, c.nBack);
        // Creating the main window also brings up the shared login window, so it is taken down
        // before the next pass.
        GetDlgLogin().DestroyWindow();
    }
    std::snprintf(g_szControlAni, sizeof g_szControlAni, "%s", "ani/Control.Ani");
}

TEST_F(MyShellDlgInitTest, AChildClientStartsWithoutTheLoginWindow) {
    // The mode has to be set before Create(), which decides by it whether the login window is
    // shown.
    CMProcessManager::Instance()->SetMode(1);
    ASSERT_TRUE(kit.Create());
    kit.Pump();
    EXPECT_FALSE(GetDlgLogin().IsWindowVisible());
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    const std::vector<DWORD> commands = kit.Dlg().Commands();
    // Command 3 may stand anywhere among the commands received, so the test searches for it and
    // doesn't compare the whole list.
    EXPECT_NE(std::find(commands.begin(), commands.end(), 3u), commands.end());
}

// The partner library's stand-in: remembers its parent and answers at once.
HWND g_hPartnerParent = nullptr;
// Called through a FARPROC cast, so its signature must match the one LoadOemLogin uses; the
// compiler can't check that. As the callback runs inside the call, its effects are visible when
// LoadOemLogin returns, without a Pump().
void FakePartnerLoginDlg(HWND hParent, void (*callback)(const unsigned char*, int)) {
    g_hPartnerParent = hParent;
    callback(nullptr, 1);
}

TEST_F(MyShellDlgInitTest, ThePartnerLoginTakesOverOnlyWhenItsLibraryIsThere) {
    kit.Folder().Write("ini/oem.dat", "[Oem]\nId=1009\n");
    // Missing: the normal login window stays.
    ASSERT_TRUE(kit.Create());
    EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
    EXPECT_FALSE(LoadOemLogin(nullptr));
    // The module now exists but has no "LoginDlg" entry, which must count as a failure just like a
    // missing module.
    platform::RegisterBuiltInModule("VornLogin.dll", {{"Other", nullptr}});
    EXPECT_FALSE(LoadOemLogin(nullptr));

    // There: a null answer gives two empty texts and the login window again.
    platform::RegisterBuiltInModule("VornLogin.dll",
                                    {{"LoginDlg", reinterpret_cast<FARPROC>(&FakePartnerLoginDlg)}});
    // Filled beforehand, so that an empty account afterwards proves the null answer overwrote it.
    GetDlgLogin().SetAccount("old");
    HWND hParent = kit.Dlg().GetSafeHwnd();
    EXPECT_TRUE(LoadOemLogin(hParent));
    EXPECT_EQ(g_hPartnerParent, hParent);
    EXPECT_STREQ(GetDlgLogin().GetAccount().Get(), "");
    EXPECT_TRUE(GetDlgLogin().IsWindowVisible());

    // The data become upper-case hexadecimal: 63 bytes of account, 37 of password.
    unsigned char data[100];
    // The bytes are AB, 01, 02 and so on. The first three give "AB0102", which checks upper case
    // and the leading zeros together; 63 bytes at two digits each give the 126 characters.
    for (int i = 0; i < 100; ++i) data[i] = static_cast<unsigned char>(i == 0 ? 0xAB : i);
    PartnerLoginCallback(data, 1);
    const std::string strAccount = GetDlgLogin().GetAccount().Get();
    EXPECT_EQ(strAccount.size(), 126u);
    EXPECT_EQ(strAccount.substr(0, 6), "AB0102");

    // A refusal asks the main window to end.
    kit.Dlg().received.clear();
    PartnerLoginCallback(data, 0);
    kit.Pump();
    EXPECT_EQ(kit.Dlg().Commands(), std::vector<DWORD>{1});
}

TEST_F(MyShellDlgInitTest, TheClientSetupFillsItsDefaults) {
    // A set-up row without language, font size or caption font.
    kit.Folder().Write("data/clientdata/setup.tsv",
                       "Word0\tWord1\tWord2\tWord3\tWord4\tWord5\tFontName\tCaptionFont\tLanguage\n"
                       "400\t1\t5\t0\t7\t8\t\t\t\n");
    // The table is read into memory, so the row just written counts only after this reload, which
    // must come before Create().
    platform::data::ReloadDataLibraries();
    ASSERT_TRUE(kit.Create());
    const platform::data::CSetupInfo* pSetup = QueryClientDataMgr()->QuerySetupData()->GetCurrent();
    EXPECT_EQ(pSetup->strLanguage, "Chinese");
    // A language of the record's own would have named the font as well.
    EXPECT_EQ(pSetup->strFontName, CMyBitmap::GetDefaultFontName());
    EXPECT_EQ(pSetup->strCaptionFont, "Caption Face");
    // Word3 is 0 in the row, so a value above 0 can only come from the defaults.
    EXPECT_GT(pSetup->dwWord3, 0u);
    const std::vector<std::string> calls = platform::partners::PartnerCalls();
    EXPECT_TRUE(Has(calls, "Logic SetLanguage Chinese"));
    // Word4 and Word5 of the row, 7 and 8, arrive here; Word0 (400) and Word2 (5) end in the
    // window's members below.
    EXPECT_TRUE(Has(calls, "Logic SetSetupValues 7 8"));
    CMyShellDlg& dlg = kit.Dlg();
    EXPECT_EQ(dlg.m_nSetupValue1, 400);
    EXPECT_EQ(dlg.m_nSetupValue3, 5);
    EXPECT_TRUE(dlg.m_bSetupFlag);
    EXPECT_TRUE(dlg.m_bSetupFlag2);
    EXPECT_STREQ(dlg.m_szSetupName, CMyBitmap::GetDefaultFontName());
}

TEST_F(MyShellDlgInitTest, TheMapDocumentAnswerTravelsAsATree) {
    ASSERT_TRUE(kit.Create());
    std::vector<int> values;
    kit.Dlg().onMessage = [&values](const testkit::WindowMessage& m) {
        if (m.message != WM_MY_DATA || m.wParam != 864) return;
        // lParam carries an id and not a pointer; the tree is looked up under it while the message
        // is being handled.
        CMyData* pData = GetMultiInfoManager()->GetMyData(static_cast<DWORD>(m.lParam));
        if (!pData) return;
        for (const char* pszKey : {"0_MY_DATA_INT_INDEX", "1_MY_DATA_INT_INDEX", "2_MY_DATA_INT_INDEX"})
            values.push_back((*pData)[pszKey].GetInt());
    };
    // The three numbers come back under the keys with prefixes 0, 1 and 2, in that order. The
    // negative one checks that the sign survives. Without the message the list stays empty and the
    // comparison fails.
    MapDocCallback(7, -2, 1230);
    kit.Pump();
    EXPECT_EQ(values, (std::vector<int>{7, -2, 1230}));
}

TEST_F(MyShellDlgInitTest, InputReachesTheMainWindowAsItsMessages) {
    ASSERT_TRUE(kit.Create());
    kit.Dlg().received.clear();
    kit.Click(100, 200);
    kit.Key('A');
    std::vector<testkit::WindowMessage> input;
    // Other messages may arrive in between, so only the button and key-down messages are kept: two
    // from the click and one from the key.
    for (const testkit::WindowMessage& m : kit.Dlg().received)
        if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONUP || m.message == WM_KEYDOWN) input.push_back(m);
    ASSERT_EQ(input.size(), 3u);
    EXPECT_EQ(input[0].message, WM_LBUTTONDOWN);
    // x lies in the low word and y in the high word: 100 + 200 * 65536 = 13107300.
    EXPECT_EQ(input[0].lParam, 100 | (200 << 16));
    EXPECT_EQ(input[2].wParam, static_cast<WPARAM>('A'));
}

}  // namespace
