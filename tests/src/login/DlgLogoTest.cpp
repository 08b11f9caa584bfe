#include "login/DlgLogo.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/GuiConfig.h"
#include "tests/support/ShellKit.h"

namespace {

TEST(DlgLogo, TheDataLoadOpensTheGuiLayoutFirst) {
    testkit::ShellKit kit("", false);
    kit.Folder().Write("ini/AniGroup.ini", "[Fly]\nAmount=1\nFrame_1=2\nSection_1=FlyA\n");
    CDlgLogo logo(nullptr);
    logo.DoModal();
    std::vector<GuiAniGroupItem> items;
    ASSERT_TRUE(g_objGuiConfig.LoadAniGroup("Fly", items));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].strSection, "FlyA");
}

}  // namespace
