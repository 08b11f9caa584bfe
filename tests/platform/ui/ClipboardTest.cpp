// The clipboard's text, in the process and through a desktop source.
#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The clipboard source is given as plain function pointers, so the desktop's text has to live in a
// global. The prefix added on writing proves that a text took this way.
std::string g_strDesktop;
std::string ReadDesktop() { return g_strDesktop; }
void WriteDesktop(const std::string& gbk) { g_strDesktop = "desktop:" + gbk; }

// Needs an open clipboard that holds text, since the handle is null otherwise.
const char* Text() { return static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT))); }

TEST(ClipboardTest, TextIsReadOnlyWhileOpenAndByOneOwnerAtATime) {
    HWND a = reinterpret_cast<HWND>(1);
    HWND b = reinterpret_cast<HWND>(2);
    // The explicit length keeps the zero byte inside the string; a reader still sees only "ab", as
    // the text ends there.
    platform::ui::SetClipboardText(std::string("ab\0cd", 5));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    ASSERT_TRUE(OpenClipboard(a));
    EXPECT_TRUE(OpenClipboard(a));
    EXPECT_FALSE(OpenClipboard(b));
    EXPECT_STREQ(Text(), "ab");
    EXPECT_EQ(GetClipboardData(CF_TEXT + 1), nullptr);
    EXPECT_TRUE(CloseClipboard());
    // Opening twice by the same owner does not nest: one close is enough and the second fails.
    EXPECT_FALSE(CloseClipboard());
    EXPECT_TRUE(OpenClipboard(b));
    platform::ui::SetClipboardText("");
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    CloseClipboard();
}

TEST(ClipboardTest, ADesktopSourceTakesOverReadsAndWrites) {
    platform::ui::SetClipboardSource(platform::ui::ClipboardSource{&ReadDesktop, &WriteDesktop});
    platform::ui::SetClipboardText("x");
    EXPECT_EQ(g_strDesktop, "desktop:x");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_STREQ(Text(), "desktop:x");
    CloseClipboard();
    // Gives the clipboard back to the process, so later tests do not read the desktop text.
    platform::ui::SetClipboardSource(platform::ui::ClipboardSource{nullptr, nullptr});
    platform::ui::SetClipboardText("");
    EXPECT_EQ(platform::ui::GetClipboardText(), "");
}

}  // namespace
