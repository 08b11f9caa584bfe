/*
 * Checks which targets ShellExecuteA turns away by itself and that an installed handler receives
 * the call instead. The outcome is read as a number from the returned HINSTANCE, which Code
 * unpacks.
 */
#include <gtest/gtest.h>

#include "platform/core/Shell.h"
#include "tests/support/ClientFolder.h"

namespace {

int Code(HINSTANCE h) { return static_cast<int>(reinterpret_cast<intptr_t>(h)); }

// The scheme matches in either letter case, but "https:" without the slashes is not enough, and
// null is an ordinary negative answer.
TEST(ShellTest, WebAddressesAreHttpAndHttpsOnly) {
    struct Case {
        const char* text;
        bool web;
    } cases[] = {{"http://a.test/", true}, {"HTTPS://a.test/x", true},     {"https:", false},
                 {"ftp://a.test/", false}, {"javascript:alert(1)", false}, {"", false},
                 {nullptr, false}};
    for (const Case& c : cases) EXPECT_EQ(c.web, platform::IsWebAddress(c.text)) << (c.text ? c.text : "null");
}

TEST(ShellTest, OtherAddressesAndMissingFilesAreRefusedWithoutStartingAnything) {
    testkit::ClientFolder folder;
    EXPECT_EQ(SE_ERR_ACCESSDENIED,
              Code(ShellExecuteA(nullptr, nullptr, "file:///etc/passwd", nullptr, nullptr, SW_SHOW)));
    EXPECT_EQ(SE_ERR_ACCESSDENIED, Code(ShellExecuteA(nullptr, nullptr, "cmd:rm -rf x", nullptr, nullptr, SW_SHOW)));
    // Text without a scheme is taken as a file name, so a missing file, null and empty text share
    // one result.
    EXPECT_EQ(SE_ERR_FNF, Code(ShellExecuteA(nullptr, nullptr, "help/none.html", nullptr, nullptr, SW_SHOW)));
    EXPECT_EQ(SE_ERR_FNF, Code(ShellExecuteA(nullptr, nullptr, nullptr, nullptr, nullptr, SW_SHOW)));
    EXPECT_EQ(SE_ERR_FNF, Code(ShellExecuteA(nullptr, nullptr, "", nullptr, nullptr, SW_SHOW)));
}

TEST(ShellTest, AHandlerTakesEveryCall) {
    int calls = 0;
    platform::SetShellHandler([&](HWND, const char*, const char* file, const char*, const char*, int show) {
        ++calls;
        EXPECT_STREQ("ftp://x", file);
        EXPECT_EQ(SW_SHOW, show);
        return 33;
    });
    EXPECT_EQ(33, Code(ShellExecuteA(nullptr, nullptr, "ftp://x", nullptr, nullptr, SW_SHOW)));
    // The handler holds a reference to the local calls, so it must be removed before this test
    // returns.
    platform::SetShellHandler(nullptr);
    EXPECT_EQ(1, calls);
}

}  // namespace
