// A link in a talk line of the chat window, clicked as the player clicks it:
// the line the server sent, the link lit under the mouse while Alt is held,
// and the request the click sends to the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "platform/ui/Input.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/chat/DlgChatBar.h"

namespace {

class ChatLinkClickTest : public ::testing::Test {
protected:
    ChatLinkClickTest() {
        kit.DeclineStartOffer();
        g_objChatMsgManager.ClearLines(1);
        kit.Sent();
    }
    ~ChatLinkClickTest() override {
        platform::ui::NoteKey(VK_MENU, false);
        GetChatMsgManager().SetHoveredLink(nullptr);
        g_objChatMsgManager.ClearLines(1);
        GetDlgChatBar().Reset();
    }
    // A player's talk line to everyone, as the server sends it.
    void Talk(const std::string& strWords) {
        kit.Receive(testkit::PacketWriter(1004)
                        .U32(0xffffff)
                        .U16(0)
                        .U16(2004)
                        .U32(0)
                        .U32(0)
                        .U32(0)
                        .Strings({"Ann", "ALLUSERS", "", strWords})
                        .Build());
        kit.RunFrames(2);
    }
    // The mouse moved along the newest line's row with Alt held until the
    // link of that kind lights up; false when it never does.
    bool PointAtLink(DWORD dwKind, POINT* pPoint) {
        CChatMsgManager& chat = GetChatMsgManager();
        const CChatMsgManager::ChatLayout layout = chat.GetLayout(CChatMsgManager::LAYOUT_WINDOW);
        const int y = layout.nTop - (layout.usFontSize + 6) + layout.usFontSize / 2;
        platform::ui::NoteKey(VK_MENU, true);
        for (int x = layout.nLeft + 2; x < layout.nLeft + 600; x += layout.usCharWidth) {
            kit.Shell().MoveAsApplication(x, y);
            kit.RunFrames(1);
            const CChatLinkRecord* pLink = chat.GetHoveredLink();
            if (pLink && pLink->dwKind == dwKind) {
                *pPoint = POINT{x, y};
                return true;
            }
        }
        return false;
    }
    testkit::GalleryKit kit;
};

TEST_F(ChatLinkClickTest, AnItemOrBoothLinkAsksTheServerForItsObject) {
    const struct {
        const char* pszCase;
        const char* pszWords;
        DWORD dwKind;
        uint32_t idObj;
        uint16_t usA, usB;
        const char* pszName;
    } kCases[] = {
        {"an item", "look $[0 123456 2 Sword]$ now", 4, 123456, 2, 9, "Sword"},
        {"a booth", "see $[1 8800 1 Stall]$", 5, 8800, 1, 13, "Stall"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        Talk(c.pszWords);
        POINT pt{0, 0};
        ASSERT_TRUE(PointAtLink(c.dwKind, &pt));
        kit.Sent();
        kit.Shell().ClickAsApplication(pt.x, pt.y);
        kit.RunFrames(1);
        const std::vector<std::string> sent = kit.Sent(1041);
        ASSERT_EQ(sent.size(), 1u);
        testkit::PacketReader r(sent[0]);
        r.Seek(8);
        EXPECT_EQ(r.U32(), c.idObj);
        EXPECT_EQ(r.U16(), c.usA);
        EXPECT_EQ(r.U16(), c.usB);
        EXPECT_EQ(r.Strings(), (std::vector<std::string>{"Ann", c.pszName})) << "the sender, then the link's name";
        EXPECT_FALSE(r.Failed());
        platform::ui::NoteKey(VK_MENU, false);
    }
}

TEST_F(ChatLinkClickTest, AnEnemyLinkSendsItsIdAndANameLinkBecomesTheTarget) {
    Talk("</ffffff>beware </80ff>[/7/4321=Foe]</ffffff>");
    POINT pt{0, 0};
    ASSERT_TRUE(PointAtLink(7, &pt));
    kit.Sent();
    kit.Shell().ClickAsApplication(pt.x, pt.y);
    kit.RunFrames(1);
    const std::vector<std::string> sent = kit.Sent(1015);
    ASSERT_EQ(sent.size(), 1u);
    const testkit::SentStringAction action = testkit::ReadStringAction(sent[0]);
    EXPECT_EQ(action.usAction, 232);
    EXPECT_EQ(action.dwData, 4321u);

    // The speaker's name is a link of its own: the private chat target.
    ASSERT_TRUE(PointAtLink(9, &pt));
    kit.Shell().ClickAsApplication(pt.x, pt.y);
    kit.RunFrames(1);
    EXPECT_EQ(GetDlgChatBar().GetTarget(), "Ann");
    EXPECT_EQ(GetDlgChatBar().GetChannel(), 5002);
    EXPECT_TRUE(kit.Sent(1041).empty());
}

}  // namespace
