// The reset of the character's settings from the system menu (command 790):
// two questions, the server's reset, and with the second OK the character's
// settings and hot-key files go and the defaults load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "messages/CharacterFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgSystemMenu.h"

namespace {

testkit::GalleryKitSetup ResetTexts() {
    testkit::GalleryKitSetup setup;
    // The doubled backslash puts a backslash and an n into the text, not a line break. The first
    // box is expected to show a real line break in their place.
    setup.strTexts = "10040\tSettings\n10042\tReset the settings?\\nSure?\n10043\tDelete the files too?\n";
    return setup;
}

class SettingsResetTest : public ::testing::Test {
protected:
    SettingsResetTest() : kit(ResetTexts()) {
        char szFolder[260] = "";
        // The paths are built from the current server and hero names, and the folder is made at
        // once so that the files can be written into it.
        BuildCharacterFolder(szFolder, sizeof szFolder, "LOG", g_szServerName, g_objHero.GetName());
        platform::MakeFolders(szFolder);
        m_strSetup = std::string(szFolder) + "setup.ini";
        m_strHotKey = std::string(szFolder) + "HotKey.ini";
        platform::ui::ClearMessageBoxes();
    }
    ~SettingsResetTest() override {
        platform::ui::ClearMessageBoxes();
        GetDlgSystemMenu().ShowWindow(SW_HIDE);
    }
    void WriteFiles() {
        // Both files are written anew for each case, since a check for deletion or survival means
        // nothing unless they existed before.
        WritePrivateProfileStringA("Test", "Key", "1", m_strSetup.c_str());
        WritePrivateProfileStringA("Test", "Key", "1", m_strHotKey.c_str());
    }
    // The two reset requests among the actions sent (action word at offset 24).
    std::vector<DWORD> Actions() {
        std::vector<DWORD> out;
        for (const std::string& packet : kit.Sent(1010)) {
            testkit::PacketReader r(packet);
            r.Seek(24);
            const DWORD dwAction = r.U16();
            // Other actions of the same message type are dropped, so unrelated traffic does not
            // disturb the comparison.
            if (dwAction == 9628 || dwAction == 9553) out.push_back(dwAction);
        }
        return out;
    }
    testkit::GalleryKit kit;
    std::string m_strSetup, m_strHotKey;
};

TEST_F(SettingsResetTest, EachAnswerGoesAsFarAsItAllows) {
    // Cancel at the first question sends nothing and leaves the menu open. OK then Cancel sends
    // 9628 and hides the menu. A second OK adds 9553 and deletes both files.
    const struct {
        std::vector<int> answers;
        std::vector<DWORD> actions;
        bool bDeleted;
        bool bMenuHidden;
    } kCases[] = {
        {{IDCANCEL}, {}, false, false},
        {{IDOK, IDCANCEL}, {9628}, false, true},
        {{IDOK, IDOK}, {9628, 9553}, true, true},
    };
    for (const auto& c : kCases) {
        // The trace number tells the cases apart: 10, 20 and 21.
        SCOPED_TRACE(c.answers.size() * 10 + c.bDeleted);
        WriteFiles();
        ASSERT_TRUE(platform::FileExists(m_strSetup.c_str()));
        GetDlgSystemMenu().ShowWindow(SW_SHOW);
        platform::ui::ClearMessageBoxes();
        // One answer is queued for each box expected; the box count below confirms that no more
        // and no fewer were asked.
        for (int n : c.answers) platform::ui::QueueMessageBoxAnswer(n);
        // The result is dropped on purpose. The read takes away what earlier cases sent; otherwise
        // the third case would find the second case's 9628 as well.
        Actions();
        kit.ClearCommands();
        kit.Command(790);
        kit.RunFrames(2);
        const auto boxes = platform::ui::MessageBoxes();
        // Asserted rather than expected, because the lines below index into the list.
        ASSERT_EQ(boxes.size(), c.answers.size());
        EXPECT_EQ(boxes[0].strCaption, "Settings");
        EXPECT_EQ(boxes[0].strText, "Reset the settings?\nSure?");
        EXPECT_EQ(boxes[0].uType, static_cast<UINT>(MB_OKCANCEL | MB_ICONWARNING));
        if (boxes.size() > 1) {
            EXPECT_EQ(boxes[1].strText, "Delete the files too?");
        }
        EXPECT_EQ(Actions(), c.actions);
        EXPECT_EQ(!platform::FileExists(m_strSetup.c_str()), c.bDeleted);
        EXPECT_EQ(!platform::FileExists(m_strHotKey.c_str()), c.bDeleted);
        // Command 3 with data 1 must come only when the files were deleted. The commands were
        // cleared before this case, so an earlier one cannot count.
        EXPECT_EQ(kit.GotCommand(3, 1), c.bDeleted);
        EXPECT_EQ(!GetDlgSystemMenu().IsWindowVisible(), c.bMenuHidden);
    }
}

}  // namespace
