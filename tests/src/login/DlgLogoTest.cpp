// The logo splash: the picture list of "ini/common.ini" [Logo] and the
// random pick, the window sized to the picture and centred, a broken
// picture, the swallowed Enter and Escape, the data load on its timer and
// the splash on the screen.
#include "login/DlgLogo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gui/GuiConfig.h"
#include "hero/KeyedDataMgr.h"
#include "platform/core/Rand.h"
#include "platform/gfx/PictureFile.h"
#include "platform/gfx/Screen.h"
#include "platform/mfc/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/ShellKit.h"

namespace {

// Expected when the list is empty, and also in each slot of the list whose entry is absent.
constexpr const char* kDefaultLogo = "Data2/Main/Logo1.jpg";

// Notes what the splash looks like when its timer fires, before it loads.
class ProbeLogo : public CDlgLogo {
public:
    BOOL OnInitDialog() override {
        const BOOL bOk = CDlgLogo::OnInitDialog();
        // The keys are posted after the base call, when the window exists, and wait in the queue.
        // They are thus handled well before the 500 ms timer.
        if (bPostKeys) {
            PostMessage(WM_COMMAND, IDOK, 0);
            PostMessage(WM_COMMAND, IDCANCEL, 0);
        }
        return bOk;
    }
    void OnTimer(UINT_PTR nIDEvent) override {
        // Everything is noted before the base handler runs, because that handler loads the data
        // and ends the dialog, after which the window and brush are gone.
        GetWindowRect(&rcAtTimer);
        dwTimerAt = timeGetTime();
        bBrush = GetBrush() != nullptr;
        CDlgLogo::OnTimer(nIDEvent);
    }
    bool bPostKeys = false;
    RECT rcAtTimer{0, 0, 0, 0};
    DWORD dwTimerAt = 0;
    bool bBrush = false;
};

class DlgLogoTest : public ::testing::Test {
protected:
    DlgLogoTest() : kit("", false) {}
    testkit::ShellKit kit;
};

TEST_F(DlgLogoTest, TheDataLoadOpensTheGuiLayoutFirst) {
    // Written before DoModal and asked for after it: the group "Fly" can be found just because the
    // splash loaded the layout in between.
    kit.Folder().Write("ini/AniGroup.ini", "[Fly]\nAmount=1\nFrame_1=2\nSection_1=FlyA\n");
    CDlgLogo logo(nullptr);
    EXPECT_EQ(logo.DoModal(), IDOK);
    std::vector<GuiAniGroupItem> items;
    ASSERT_TRUE(g_objGuiConfig.LoadAniGroup("Fly", items));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].strSection, "FlyA");
}

// With Amount=3 and Bmp2 alone, the list has three entries: the default, other.bmp and the default
// again. Amount=0 gives an empty list even though Bmp1 is set, and the default picture is then
// shown.
TEST_F(DlgLogoTest, ThePictureListAndTheRandomPick) {
    struct Case {
        const char* name;
        const char* ini;
        std::vector<std::string> list;
    } cases[] = {
        {"no settings", nullptr, {}},
        {"amount 0", "[Logo]\nAmount=0\nBmp1=data2/main/other.bmp\n", {}},
        {"only the second", "[Logo]\nAmount=3\nBmp2=data2/main/other.bmp\n",
         {kDefaultLogo, "data2/main/other.bmp", kDefaultLogo}},
    };
    for (const Case& c : cases) {
        if (c.ini) {
            kit.Folder().Write("ini/common.ini", c.ini);
        } else {
            // Removes any settings file, so the first case really runs without one.
            kit.Folder().Remove("ini/common.ini");
        }
        // The clock is read before the dialog starts because the pick is seeded with that time.
        // The test repeats srand with the same value and takes rand() % 3 for the three-entry
        // list, which must lead to the same picture.
        const DWORD dwSeed = timeGetTime();
        ProbeLogo logo;
        EXPECT_EQ(logo.DoModal(), IDOK) << c.name;
        EXPECT_EQ(logo.GetPictureList(), c.list) << c.name;
        std::string expected = kDefaultLogo;
        if (!c.list.empty()) {
            srand(dwSeed);
            expected = c.list[static_cast<size_t>(rand() % static_cast<int>(c.list.size()))];
        }
        EXPECT_EQ(logo.GetPicture(), expected) << c.name;
        // The exact 500 ms also proves that the test clock stood still between reading the seed
        // and starting the timer; otherwise the repeated pick would use another seed.
        EXPECT_EQ(logo.dwTimerAt, dwSeed + 500) << c.name;
    }
}

TEST_F(DlgLogoTest, TheWindowTakesThePicturesSizeCentredOrKeepsItsTemplate) {
    platform::gfx::Surface picture;
    ASSERT_TRUE(platform::gfx::LoadPictureFile(kDefaultLogo, picture));
    ProbeLogo logo;
    logo.DoModal();
    EXPECT_TRUE(logo.bBrush);
    EXPECT_EQ(logo.rcAtTimer.right - logo.rcAtTimer.left, picture.width);
    EXPECT_EQ(logo.rcAtTimer.bottom - logo.rcAtTimer.top, picture.height);
    // The screen is 1024 by 768, so a picture 400 wide would start at (1024 - 400) / 2 = 312.
    // Integer division drops the half pixel for an odd remainder.
    EXPECT_EQ(logo.rcAtTimer.left, (1024 - picture.width) / 2);
    EXPECT_EQ(logo.rcAtTimer.top, (768 - picture.height) / 2);
    // The brush and its pixels went with the window.
    EXPECT_EQ(nullptr, logo.GetBrush());

    // A broken picture: the template's place, and the data still load.
    kit.Folder().Write("ini/common.ini", "[Logo]\nAmount=1\nBmp1=data2/main/broken.jpg\n");
    // The file exists but holds no readable picture, so this goes through the failed decoding and
    // not through a missing file.
    kit.Folder().Write("data2/main/broken.jpg", "\xff\xd8\xff not really");
    kit.Folder().Write("ini/AniGroup.ini", "[Run]\nAmount=1\nFrame_1=2\nSection_1=RunA\n");
    ProbeLogo broken;
    EXPECT_EQ(broken.DoModal(), IDOK);
    // No brush is made, and the window keeps the 400 by 300 of its template instead of taking a
    // size from the picture.
    EXPECT_FALSE(broken.bBrush);
    EXPECT_EQ(broken.rcAtTimer.right - broken.rcAtTimer.left, 400);
    EXPECT_EQ(broken.rcAtTimer.bottom - broken.rcAtTimer.top, 300);
    std::vector<GuiAniGroupItem> items;
    EXPECT_TRUE(g_objGuiConfig.LoadAniGroup("Run", items));
}

TEST_F(DlgLogoTest, EnterAndEscapeDoNotCloseTheSplash) {
    ProbeLogo logo;
    logo.bPostKeys = true;
    const DWORD dwStart = timeGetTime();
    EXPECT_EQ(logo.DoModal(), IDOK);
    // Had Enter or Escape closed the dialog, the timer would not have fired and dwTimerAt would
    // still be 0.
    EXPECT_EQ(logo.dwTimerAt, dwStart + 500);
}

TEST_F(DlgLogoTest, TheSplashIsOnTheScreenWhileTheDataLoad) {
    platform::gfx::Surface picture;
    ASSERT_TRUE(platform::gfx::LoadPictureFile(kDefaultLogo, picture));
    const unsigned nFlips = platform::gfx::FrameCount();
    ProbeLogo logo;
    logo.DoModal();
    EXPECT_GT(platform::gfx::FrameCount(), nFlips);
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    const int left = (1024 - picture.width) / 2, top = (768 - picture.height) / 2;
    // A point outside the centred picture is black, so the splash does not stretch over the
    // screen.
    EXPECT_EQ(screen.At(5, 5), 0xff000000u);
    EXPECT_EQ(screen.At(left + picture.width / 2, top + picture.height / 2),
              picture.At(picture.width / 2, picture.height / 2));
    // A point near the lower left corner is compared as well, since the centre alone would not
    // reveal a mirrored or upside-down picture.
    EXPECT_EQ(screen.At(left + 3, top + picture.height - 3), picture.At(3, picture.height - 3));
    if (const char* png = std::getenv("VARNEL_LOGO_PNG")) platform::gfx::SavePng(screen, png);

    // A child client of the alternate-character mode shows no splash.
    GetKeyedDataMgr()->SetVipActive(TRUE);
    const unsigned nAfter = platform::gfx::FrameCount();
    ProbeLogo hidden;
    EXPECT_EQ(hidden.DoModal(), IDOK);
    EXPECT_EQ(platform::gfx::FrameCount(), nAfter);
    // The mode is kept outside the dialog, so it is switched off again for the tests that follow.
    GetKeyedDataMgr()->SetVipActive(FALSE);
}

TEST_F(DlgLogoTest, WithoutItsTemplateTheDataStillLoad) {
    // Without the template no window can be built, yet DoModal still returns IDOK and the group
    // "Swim" is loaded, so startup does not depend on the splash.
    kit.Folder().Remove("res/273.dlg");
    kit.Folder().Write("ini/AniGroup.ini", "[Swim]\nAmount=1\nFrame_1=2\nSection_1=SwimA\n");
    CDlgLogo logo;
    EXPECT_EQ(logo.DoModal(), IDOK);
    std::vector<GuiAniGroupItem> items;
    EXPECT_TRUE(g_objGuiConfig.LoadAniGroup("Swim", items));
}

}  // namespace
