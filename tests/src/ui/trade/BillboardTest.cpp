// The billboards: advertisements that come as talk on their channel fill the
// boards (also those that came while the list was hidden), and the publish
// dialog sends a new one only with the stones and a text of 1 to 80 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBillboardList.h"
#include "ui/trade/DlgBillboardPublish.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

// An advertisement as the server sends it: talk on channel 2018 with the
// board number as the receiver.
std::string Advert(const std::string& strAuthor, int nBoard, const std::string& strText) {
    testkit::PacketWriter w(1004);
    w.U32(0xFFFFFF).U16(0).U16(2018).Zeros(12).Strings({strAuthor, std::to_string(nBoard), "", strText});
    return w.Build();
}

// A published advertisement: string action 29 with the board and the text.
struct Published {
    uint32_t dwBoard;
    uint16_t usAction;
    std::string strText;
};
std::vector<Published> PublishedAdverts(const std::vector<std::string>& packets) {
    std::vector<Published> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        r.Seek(4);
        Published p{};
        p.dwBoard = r.U32();
        p.usAction = r.U16();
        if (r.U8() > 0) p.strText = r.Bytes(r.U8());
        out.push_back(p);
    }
    return out;
}

class BillboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        testkit::SetHeroStones(25);
    }
    void TearDown() override {
        List().ShowWindow(SW_HIDE);
        Publish().ShowWindow(SW_HIDE);
        for (int i = 0; i < 3; ++i) {
            g_objHero.SetNoticeName(i, "");
            g_objHero.SetNoticeWords(i, "");
        }
        testkit::SetHeroStones(0);
        m_kit.RunFrames(1);
    }
    CDlgBillboardList& List() { return GetDlgBillboardList(); }
    CDlgBillboardPublish& Publish() { return GetDlgBillboardPublish(); }
    void Type(const std::string& strText) {
        m_kit.ClickCtrl(Publish(), CDlgBillboardPublish::TEXT_AREA);
        m_kit.TypeInto(Publish(), CDlgBillboardPublish::TEXT_EDIT, strText);
    }
    std::vector<Published> Sent() { return PublishedAdverts(SentSoon(m_kit, kMsgStringAction)); }

    testkit::GalleryKit m_kit;
};

TEST_F(BillboardTest, AdvertsFillTheirBoardsAndThoseThatCameWhileHiddenShowOnOpening) {
    // While hidden: kept by the hero only.
    m_kit.Receive(Advert("Marlo", 2, "Fine swords at the east gate."));
    m_kit.RunFrames(2);
    EXPECT_STREQ(List().GetAuthor(2), "");
    List().ShowWindow(SW_SHOW);
    m_kit.RunFrames(1);
    EXPECT_STREQ(List().GetAuthor(2), "Marlo");
    EXPECT_STREQ(List().GetHeader(2), "[Marlo] ");
    EXPECT_STREQ(List().GetAuthor(1), "") << "a board without an advert";

    // While shown: straight onto its board; the author's name is 7 pixels a byte.
    m_kit.Receive(Advert("Tamsin1234", 3, "Healing tea, cheap."));
    m_kit.RunFrames(2);
    EXPECT_STREQ(List().GetAuthor(3), "Tamsin1234");
    const RECT rc = List().GetAuthorRect(3);
    EXPECT_EQ(rc.right - rc.left, 70);
    EXPECT_EQ(rc.bottom - rc.top, 14);

    // A board number outside 1 to 3 changes nothing.
    List().SetBoard("Nobody", "text", 4);
    List().SetBoard("Nobody", "text", 0);
    for (int n = 1; n <= 3; ++n) EXPECT_STRNE(List().GetAuthor(n), "Nobody");
}

// What a board scrolls: its lines put together.
std::string Scrolled(const CDlgBillboardList& list, int nBoard) {
    std::string out;
    for (const CScrollTextLine& line : list.GetScroll(nBoard).GetLines()) out += line.szText;
    return out;
}

// The scrolled line is the header and the advert and nothing after them: a
// shorter advert leaves no tail of the one before, and the line built for
// the scroll ends where the advert ends.
TEST_F(BillboardTest, ABoardScrollsItsHeaderAndAdvertAndNothingBeyond) {
    List().ShowWindow(SW_SHOW);
    m_kit.RunFrames(1);
    m_kit.Receive(Advert("Marlo", 1, "Fine swords at the east gate, cheap today."));
    m_kit.RunFrames(2);
    EXPECT_EQ(Scrolled(List(), 1), "[Marlo] Fine swords at the east gate, cheap today.");
    m_kit.Receive(Advert("Tamsin", 1, "Tea."));
    m_kit.RunFrames(2);
    EXPECT_STREQ(List().GetAuthor(1), "Tamsin");
    EXPECT_EQ(Scrolled(List(), 1), "[Tamsin] Tea.");
}

TEST_F(BillboardTest, TheListButtonsOpenThePublishDialogAndTheQueues) {
    List().ShowWindow(SW_SHOW);
    m_kit.RunFrames(1);
    m_kit.ClearCommands();
    m_kit.ClickCtrl(List(), 1119);
    EXPECT_TRUE(m_kit.GotCommand(262, 65536 + 2));
    m_kit.ClickCtrl(List(), 1124);
    EXPECT_TRUE(m_kit.GotCommand(262, 131072 + 3));
    m_kit.ClickCtrl(List(), 1118);
    m_kit.RunFrames(1);
    ASSERT_TRUE(Publish().IsWindowVisible());
    EXPECT_EQ(Publish().GetBoard(), 2);
    // Asked for another board while open: the text goes and the board follows.
    Type("first words");
    m_kit.Command(257, 3);
    EXPECT_EQ(Publish().GetBoard(), 3);
    EXPECT_EQ(Publish().GetCtrl(CDlgBillboardPublish::TEXT_EDIT)->GetWindowTextString(), "");
}

TEST_F(BillboardTest, PublishingNeedsTheStonesAndATextOfOneToEightyBytes) {
    m_kit.Command(257, 1);
    ASSERT_TRUE(Publish().IsWindowVisible());
    const struct {
        const char* pszName;
        DWORD dwStones;
        size_t uBytes;
        const char* pszRefusal;
    } kCases[] = {
        {"24 stones", 24, 10, "You need 25 magic stones to publish."},
        {"an empty text", 25, 0, "Type the advertisement first."},
        {"81 bytes", 25, 81, "An advertisement holds at most 80 characters."},
        {"80 bytes", 25, 80, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_kit.Command(257, 1);
        testkit::SetHeroStones(c.dwStones);
        Publish().GetCtrl(CDlgBillboardPublish::TEXT_EDIT)->SetWindowTextA("");
        const std::string strText(c.uBytes, 'a');
        if (c.uBytes > 0) Type(strText);
        m_kit.ClearCommands();
        m_kit.ClickCtrl(Publish(), CDlgBillboardPublish::BTN_PUBLISH);
        const std::vector<Published> sent = Sent();
        if (c.pszRefusal) {
            EXPECT_EQ(LastLine(), c.pszRefusal);
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(Publish().IsWindowVisible());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].usAction, 29);
        EXPECT_EQ(sent[0].dwBoard, 1u);
        EXPECT_EQ(sent[0].strText, strText);
        EXPECT_FALSE(Publish().IsWindowVisible());
        EXPECT_TRUE(m_kit.GotCommand(313));
    }
}

}  // namespace
