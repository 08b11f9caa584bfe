// The play-time notices, the experience-ball offers, the exercise question
// and the confirm tip box.
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "tests/src/ui/system/ConfirmKit.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "ui/system/DlgConfirmTip.h"
#include "views/OnlineTimeReminder.h"

namespace {

using confirmkit::Answers;

// Posts requests of the play-time, ball and exercise kinds, then compares the fields of the
// handler's tree, the texts and pictures of a drawn frame, and the commands the buttons post. The
// tip box is opened directly instead and is also followed onto the network. The hero's own store,
// the keyed data manager and the online reminder are global, so the fixture clears them after each
// test. Reading the posted answers or the sounds also empties them, so a test discards what an
// opening left behind before it clicks.
class ConfirmPlayTimeTest : public confirmkit::ConfirmTest {
protected:
    // The base constructor has already built the kit, so its folder can take the language setting.
    // The reload at the end of SetLanguage has to come before a test body opens a box.
    ConfirmPlayTimeTest() { SetLanguage("English"); }
    // Runs before the base destructor, while the kit still exists. Without it, roles, entries,
    // items or an enabled reminder would carry over into the next test.
    ~ConfirmPlayTimeTest() override {
        GetOnlineTimeReminder()->Reset();
        g_objHero.ClearOwnStore();
        GetKeyedDataMgr()->ClearRoles();
        GetKeyedDataMgr()->ClearList();
    }
    // The box is open on return, because Request pumps the messages. The closing Posted() discards
    // whatever the opening posted, so a test's next Posted() holds only what came after it.
    void Open(int nKind, const char* pszText, int nTarget = 0) {
        CMyData data;
        data["strTextCFM"].SetString(pszText);
        data["targetIDCFM"].SetInt(nTarget);
        Request(nKind, data);
        Posted();
    }
    // The texts one frame draws in a colour.
    std::vector<testkit::DrawnText> Drawn(DWORD dwColor) {
        // The trace has to exist before the frame is drawn, since it gathers the texts drawn
        // during its lifetime.
        testkit::TextTrace trace;
        Draw();
        std::vector<testkit::DrawnText> out;
        for (const testkit::DrawnText& t : trace.Texts())
            if (t.dwColor == dwColor) out.push_back(t);
        return out;
    }
    // The life is in seconds but the start is given in milliseconds before now. Life 10 started
    // 10000 ms ago has therefore just run out, while life 125 started 0 ms ago has 2 min 5 s left.
    void AddCountingItem(OBJID id, DWORD dwLife, DWORD dwStartedAgoMs) {
        CItem* pItem = new CItem(id, 1010100);
        pItem->m_dwData4 = dwLife;
        pItem->m_dwCountTick = timeGetTime() - dwStartedAgoMs;
        g_objHero.AddOwnStoreItem(pItem);
    }
};

TEST_F(ConfirmPlayTimeTest, TheHintCentresOneLineAndPlacesLinesByTheirCount) {
    Open(100060, "one\ntwo\nthree");
    EXPECT_EQ(testkit::BoxInt("STextYCFM"), 45);
    EXPECT_EQ(testkit::BoxInt("STextXCFM"), 5) << "three lines are not centred";
    EXPECT_EQ(testkit::BoxText("strTitleCFM"), "Avoid_HintBG");
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 15);
    EXPECT_EQ(Box().GetConfirmType(), 540);
    EXPECT_EQ(testkit::BoxInt("STextColorCFM"), 0xFFE080) << "the colour of text 160901";
    // One line of 20 bytes leaves 18 of the 38 columns; at 6 pixels a column: 5 + 6 x 18 / 2.
    Open(100060, std::string(20, 'h').c_str());
    EXPECT_EQ(testkit::BoxInt("STextXCFM"), 59);
    // A single line sits at 55, ten below the 45 of the three-line text, so both coordinates
    // depend on the number of lines.
    EXPECT_EQ(testkit::BoxInt("STextYCFM"), 55);
    // Without the mark the plain request only moves and keeps its colour.
    Open(100061, "go");
    EXPECT_EQ(testkit::BoxInt("iAddXCFM"), 5);
    EXPECT_EQ(testkit::BoxInt("STextColorCFM"), 0xFFFF00);
    EXPECT_EQ(testkit::BoxInt("STextXCFM"), 0);
}

TEST_F(ConfirmPlayTimeTest, TheNoticesTakeTheReminderLevelText) {
    Open(100064, "ball");
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 2) << "the reminder is off";
    EXPECT_EQ(testkit::BoxText("strTitleCFM"), "PublicInfoBG03");
    EXPECT_EQ(testkit::BoxInt("STextXCFM"), 110);
    EXPECT_EQ(Box().GetConfirmType(), 319);
    GetOnlineTimeReminder()->SetEnabled(1);
    // The same request is opened again with only the reminder changed, so the move from layout 2
    // to 14 and the other picture come from the reminder alone.
    Open(100064, "ball");
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 14);
    EXPECT_EQ(testkit::BoxText("strTitleCFM"), "Avoid_AvoidEnthralmentBG");
    EXPECT_GT(testkit::BoxInt("STextXCFM"), 100) << "100 and the centring of one line";
    EXPECT_EQ(testkit::BoxText("szTextEXCFM"), "You have played for a while. Please take a break soon.");
    EXPECT_STREQ(Box().GetSecondText(), "You have played for a while. Please take a break soon.");
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_NOTICE_TEXT));
    EXPECT_EQ(Box().NoticeText().GetText(), "You have played for a while. Please take a break soon.");
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_ITEM_PICTURE)) << "ShowBgPicCFM";
    Click(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Posted(), (Answers{{319, 0}}));
}

TEST_F(ConfirmPlayTimeTest, BallsShowTheirPictureCaptionAndMessage) {
    const DWORD kGreen = 0xFF00FF00;
    // Ball 1 without an "Expcrystal" item type: no picture, its caption and message.
    kit.Folder().Write("data/clientdata/27.tsv", "Name\tType\n");
    platform::data::ReloadDataLibraries();
    // Records the pictures drawn from here on. It is cleared before ball 5, so a frame found later
    // cannot be left over from ball 1.
    testkit::AniPainterRecorder painter;
    Open(100063, "the crystal", 1);
    EXPECT_EQ(testkit::BoxMessage(), "Turn the crystal into an experience crystal?");
    std::vector<testkit::DrawnText> captions = Drawn(kGreen);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].text, "Experience crystal");
    // Read once and used for the later boxes too, so the checks below rely on the box staying at
    // the same place from one opening to the next.
    const POINT box = Box().GetPos();
    EXPECT_EQ(captions[0].y, box.y + 117);
    // Ball 5: no message, no picture, no caption; the frame is drawn all the same.
    painter.Clear();
    Open(100063, "nothing", 5);
    EXPECT_EQ(testkit::BoxMessage(), "");
    EXPECT_TRUE(Drawn(kGreen).empty());
    bool bFrame = false;
    for (const platform::data::CFrameDraw& d : painter.Draws())
        if (d.x == box.x + 5 && d.y == box.y + 115) bFrame = true;
    EXPECT_TRUE(bFrame);

    // A caption wider than the frame starts left of it, never billions of pixels away.
    kit.Folder().Write("data/text/zwide.txt", "160129\t" + std::string(40, 'c') + "\n");
    platform::data::ReloadDataLibraries();
    Open(100063, "x", 0);
    captions = Drawn(kGreen);
    ASSERT_EQ(captions.size(), 1u);
    // 40 letters at 6 pixels are 240 wide, so (100 - 240) / 4 gives -35 and the caption starts at
    // box.x - 25. In unsigned 32-bit arithmetic the same difference would wrap to 4294967156, and
    // a quarter of that lies over a billion pixels to the right.
    EXPECT_EQ(captions[0].x, box.x + 10 + (100 - 40 * 6) / 4);
}

TEST_F(ConfirmPlayTimeTest, TheExerciseShowsTheItemThatRunsOutFirst) {
    const DWORD kYellow = 0xFFFFFF00;
    AddCountingItem(1, 3725, 0);
    AddCountingItem(2, 125, 0);
    AddCountingItem(3, 10, 10000);  // run out: skipped
    Open(100070, "", 1);
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 17);
    EXPECT_STREQ(Box().SpecialButton().GetBackGroundAni(), "Exercise");
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_TRAINING));
    std::vector<std::string> texts;
    for (const testkit::DrawnText& t : Drawn(kYellow)) texts.push_back(t.text);
    ASSERT_FALSE(texts.empty());
    // 125 s is 2 x 60 + 5. Item 3 has nothing left, and if it were not skipped it would be the one
    // that runs out first.
    EXPECT_EQ(texts[0], "2 min 5 s left");
    // The hours are dropped: 3,725 s alone shows 2 minutes 5 seconds too.
    g_objHero.ClearOwnStore();
    // The box is not opened again after the store changes, so the remaining time has to be worked
    // out from the store when the frame is drawn. 3725 s is 3600 + 125, which leaves the same
    // minutes and seconds.
    AddCountingItem(1, 3725, 0);
    texts.clear();
    for (const testkit::DrawnText& t : Drawn(kYellow)) texts.push_back(t.text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "2 min 5 s left");

    // Target 1: OK posts 129 with 1 and plays the answer's sound; target 7 is silent.
    TakeSounds();
    Click(CDlgConfirm::IDC_OK);
    // 129 opens the continue prompt, which stops the automatic walk (1607, 4031).
    EXPECT_EQ(Posted(), (Answers{{129, 1}, {1607, 2}, {4031, 15}}));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"sound/10102.wav"}));
    Open(100070, "", 7);
    TakeSounds();
    Click(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Posted(), (Answers{{129, 7}}));
    EXPECT_TRUE(TakeSounds().empty());

    // While another character of the account plays, OK asks again first.
    KEYED_ROLE_INFO other;
    other.idRole = 1000900;
    other.dwState = 1;
    GetKeyedDataMgr()->AddRole(other);
    Open(100070, "", 1);
    Click(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Posted(), Answers{}) << "nothing goes out yet";
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Other characters of your account are playing. Go on?");
    // The second OK answers the question, yet it posts the 1 of the first request: the target has
    // to survive the change of text.
    Click(CDlgConfirm::IDC_OK);
    // The continue prompt shows already: nothing more follows.
    EXPECT_EQ(Posted(), (Answers{{129, 1}}));
}

TEST_F(ConfirmPlayTimeTest, TheTipBoxListsTheEntriesAndConfirmsItsValue) {
    CDlgConfirmTip& tip = GetDlgConfirmTip();
    // The value given here is what both buttons hand back as the parameter of 1214.
    tip.Open(5);
    ASSERT_TRUE(tip.IsWindowVisible());
    {
        testkit::TextTrace trace;
        tip.Show();
        EXPECT_FALSE(trace.Has("Characters waiting:")) << "no entries, no header";
    }
    // 125 s is drawn as 2:05 and 59 s as 0:59: the seconds are padded to two digits, the minutes
    // are not.
    GetKeyedDataMgr()->AddEntry(1, "Ann", 125);
    GetKeyedDataMgr()->AddEntry(2, "Bo", 59);
    {
        testkit::TextTrace trace;
        tip.Show();
        ASSERT_EQ(trace.Find("Characters waiting:").size(), 1u);
        EXPECT_EQ(trace.Find("Characters waiting:")[0].dwColor, 0xFF00FF00);
        const std::vector<testkit::DrawnText> ann = trace.Find("Ann  2:05");
        ASSERT_EQ(ann.size(), 1u);
        EXPECT_EQ(ann[0].dwColor, 0xFFFFCC66);
        RECT rcBox{0, 0, 0, 0};
        tip.GetWindowRect(&rcBox);
        EXPECT_EQ(ann[0].x, rcBox.left) << "from the box's own top left corner";
        EXPECT_EQ(ann[0].y, rcBox.top + 15);
        EXPECT_TRUE(trace.Has("Bo  0:59"));
    }
    // A colour that is 0 or not hexadecimal draws white.
    for (const char* pszColour : {"0", "zz"}) {
        kit.Folder().Write("data/text/zcolour.txt", std::string("340045\t") + pszColour + "\n");
        platform::data::ReloadDataLibraries();
        testkit::TextTrace trace;
        tip.Show();
        ASSERT_EQ(trace.Find("Bo  0:59").size(), 1u) << pszColour;
        EXPECT_EQ(trace.Find("Bo  0:59")[0].dwColor, 0xFFFFFFFF) << pszColour;
    }

    // OK sends string action 259 with the value and posts 1214 with 5.
    testkit::LoopbackPeer peer;
    ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
    ASSERT_TRUE(peer.Accept());
    // Clears the messages gathered so far, so that only the answer of the click is compared.
    Posted();
    kit.ClickCtrl(tip, CDlgConfirmTip::IDC_OK);
    EXPECT_EQ(Posted(), (Answers{{1214, 5}}));
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_TRUE(GetKeyedDataMgr()->IsChoiceAnswerAwaited());
    // Has to come before the peer reads, so that a packet still waiting in the network object is
    // sent.
    g_objNetwork.Flush();
    const std::vector<std::string> packets = testkit::SplitPackets(peer.ReceiveAvailable());
    ASSERT_EQ(packets.size(), 1u);
    testkit::PacketReader r(packets[0]);
    EXPECT_EQ(r.Type(), 1015);
    // The value takes the four bytes from offset 4 and the action the two bytes right after it, so
    // the order of these reads matters.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 5u) << "the value";
    EXPECT_EQ(r.U16(), 259) << "the action";
    g_objNetwork.Destroy();
    // The OK above set this flag. It is reset so that the last check can show that cancel leaves
    // it alone.
    GetKeyedDataMgr()->SetChoiceAnswerAwaited(FALSE);
    // Cancel only answers 1214 with 6.
    tip.Open(6);
    kit.ClickCtrl(tip, CDlgConfirmTip::IDC_CANCEL);
    EXPECT_EQ(Posted(), (Answers{{1214, 6}}));
    EXPECT_FALSE(GetKeyedDataMgr()->IsChoiceAnswerAwaited());
}

}  // namespace
