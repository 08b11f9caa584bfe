// The corps creature-totem ranking: the pages the server answers (string
// action 107) and their buttons, the removal of a row's creature through the
// main window's confirmation, the modes it opens in; and its two popups, the
// small closable text and the notice whose place name shows in red.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsTotemRank.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corpstotemranktest {

using testkit::PacketReader;
using testkit::PacketWriter;
using Dlg = CDlgCorpsTotemRank;

constexpr DWORD kSynId = 900022;

// ReceivePage() plays the server and PagesAsked() reads the client's requests. The window shows
// only the page held in the syndicate manager's totem list, so going to another page means
// emptying that list, asking and waiting for the answer. The list and the corps membership outlive
// a test and are reset in TearDown().
class CorpsTotemRankTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.DeclineStartOffer();
        corpskit::JoinCorps(kSynId, 200);
    }
    void TearDown() override {
        // Hiding empties the rows and closes the window before the list behind it is cleared.
        Rank().ShowWindow(SW_HIDE);
        Syn().ClearTotemList();
        Syn().m_usRosterKey = 0;
        Syn().SetSynId(0);
        Syn().SetRank(0);
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    Dlg& Rank() { return GetDlgCorpsTotemRank(); }
    std::string Text(int nId) { return testkit::CtrlText(Rank(), nId); }
    bool Shown(int nId) { return testkit::CtrlShown(Rank(), nId); }
    // A page of the ranking (string action 107): n entries from `first`, the total in the data.
    void ReceivePage(int nFirst, int nEntries, int nTotal) {
        std::vector<std::string> lines;
        // Each field is derived from the entry's place in the whole ranking, so a row can be
        // traced back to its entry. Entry 3 is "Pet03" with star 1 + 3 % 9 = 4, contribution 5000
        // - 30 = 4970 and creature id 700003.
        for (int i = nFirst; i < nFirst + nEntries; ++i) {
            char sz[64];
            std::snprintf(sz, sizeof sz, "Pet%02d %d %d %u", i, 1 + i % 9, 5000 - i * 10, 700000u + i);
            lines.emplace_back(sz);
        }
        // In an answer the data field holds the total of the whole ranking, not of this page. In a
        // request the same field holds the page number.
        kit.Receive(PacketWriter(1015).U32(static_cast<uint32_t>(nTotal)).U16(107).Strings(lines).Build());
        kit.RunFrames(1);
    }
    // The pages asked for (string action 107).
    std::vector<int> PagesAsked() {
        std::vector<int> out;
        for (const std::string& p : kit.Sent(1015)) {
            PacketReader r(p);
            // The data field starts after four bytes and the action follows it. The page therefore
            // has to be read before it is known whether the message is a ranking request, and is
            // dropped if it isn't.
            r.Seek(4);
            const int nPage = static_cast<int>(r.U32());
            if (r.U16() == 107) out.push_back(nPage);
        }
        return out;
    }
    // Command 544 opens the window in mode 5 at the first page and sends a request, so tests that
    // count requests either include this one or drop it first.
    void Open() {
        kit.Command(544);
        kit.RunFrames(1);
        ASSERT_TRUE(Rank().IsWindowVisible());
    }

    testkit::GalleryKit kit;
};

TEST_F(CorpsTotemRankTest, OpeningAsksForTheFirstPageWithEmptyRows) {
    kit.Sent();
    // Some other panel is put into the slot first, so that the 187 found afterwards must have been
    // set by the opening.
    GetDlgMain().SetPanelKind(2, 99);
    Open();
    EXPECT_EQ(Rank().GetMode(), 5);
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 187);
    EXPECT_EQ(PagesAsked(), std::vector<int>{0});
    EXPECT_EQ(Text(Dlg::IDC_TITLE), GameText(160636));
    EXPECT_EQ(Text(Dlg::IDC_HEAD_STAR), GameText(160355));
    for (int r = 0; r < Dlg::ROWS; ++r) {
        EXPECT_EQ(Text(Dlg::s_aNameId[r]), "") << r;
        EXPECT_FALSE(Shown(Dlg::s_aRemoveId[r])) << r;
    }
    EXPECT_FALSE(Shown(Dlg::IDC_PAGE_UP));
    EXPECT_FALSE(Shown(Dlg::IDC_PAGE_DOWN));
    // Modes outside 1..5 do nothing; another mode shows the window as it is.
    Rank().ShowWindow(SW_HIDE);
    // The window is hidden before these calls, so a refused mode shows itself twice: the window
    // stays hidden and the mode stays 5.
    for (int nMode : {0, 6, -1}) {
        Rank().SetMode(nMode);
        EXPECT_FALSE(Rank().IsWindowVisible()) << nMode;
    }
    EXPECT_EQ(Rank().GetMode(), 5);
    Rank().SetMode(2);
    EXPECT_TRUE(Rank().IsWindowVisible());
    EXPECT_EQ(Rank().GetMode(), 2);
}

TEST_F(CorpsTotemRankTest, TheServersPagesFillTheRowsAndThePageButtonsFollow) {
    Open();
    const struct {
        const char* pszCase;
        int nEntries;
        int nTotal;
        // A next page exists when the total exceeds what this page and those before it can hold.
        // On the first page 10 of 10 gives none and 11 gives one; with 25 entries the third page
        // is the last.
        bool bNext;
    } kCases[] = {{"an empty ranking", 0, 0, false},
                  {"exactly ten in all", 10, 10, false},
                  {"three of three", 3, 3, false},
                  {"ten of eleven", 10, 11, true}};
    for (const auto& c : kCases) {
        // The window empties the list before it asks for a page, so an answer played by hand needs
        // the same start.
        Syn().ClearTotemList();
        ReceivePage(0, c.nEntries, c.nTotal);
        for (int r = 0; r < Dlg::ROWS; ++r) {
            // Removal buttons appear only in rows that hold an entry, so an empty row offers
            // nothing to remove.
            EXPECT_EQ(Shown(Dlg::s_aRemoveId[r]), r < c.nEntries) << c.pszCase << " row " << r;
            EXPECT_EQ(Text(Dlg::s_aNameId[r]).empty(), r >= c.nEntries) << c.pszCase << " row " << r;
        }
        EXPECT_EQ(Shown(Dlg::IDC_PAGE_DOWN), c.bNext) << c.pszCase;
        EXPECT_FALSE(Shown(Dlg::IDC_PAGE_UP)) << c.pszCase << ": the first page has none before it";
    }
    // The last case left entries 0 to 9 in the rows, so row 3 shows entry 3.
    EXPECT_EQ(Text(Dlg::s_aNameId[3]), "Pet03");
    EXPECT_EQ(Text(Dlg::s_aStarId[3]), "4");
    EXPECT_EQ(Text(Dlg::s_aContributionId[3]), "4970");

    // Through the pages of 25 entries and back.
    Syn().ClearTotemList();
    ReceivePage(0, 10, 25);
    // Drops the request made by Open(), leaving only those caused by the clicks.
    kit.Sent();
    kit.ClickCtrl(Rank(), Dlg::IDC_PAGE_DOWN);
    kit.RunFrames(1);
    EXPECT_EQ(PagesAsked(), std::vector<int>{1});
    EXPECT_EQ(Syn().GetTotemAmount(), 0) << "the held page is emptied before the next is asked for";
    // The second page begins with entry 10, which is why its first row reads "Pet10". It lies
    // between two others, so both page buttons show.
    ReceivePage(10, 10, 25);
    EXPECT_TRUE(Shown(Dlg::IDC_PAGE_UP));
    EXPECT_TRUE(Shown(Dlg::IDC_PAGE_DOWN));
    EXPECT_EQ(Text(Dlg::s_aNameId[0]), "Pet10");
    kit.ClickCtrl(Rank(), Dlg::IDC_PAGE_DOWN);
    kit.RunFrames(1);
    // Entries 20 to 24 fill rows 0 to 4, and row 5 is the first empty one.
    ReceivePage(20, 5, 25);
    EXPECT_EQ(Rank().GetPageIndex(), 2);
    EXPECT_FALSE(Shown(Dlg::IDC_PAGE_DOWN));
    EXPECT_FALSE(Shown(Dlg::s_aRemoveId[5]));
    kit.Sent();
    kit.ClickCtrl(Rank(), Dlg::IDC_PAGE_UP);
    kit.RunFrames(1);
    EXPECT_EQ(PagesAsked(), std::vector<int>{1});
    // Shown again, it starts at the first page.
    Rank().ShowWindow(SW_HIDE);
    EXPECT_FALSE(Shown(Dlg::s_aRemoveId[0])) << "hiding empties the rows";
    // The window was on its second page when hidden, so the index 0 below is a real reset.
    Open();
    EXPECT_EQ(Rank().GetPageIndex(), 0);
    EXPECT_EQ(PagesAsked(), std::vector<int>{0});
}

TEST_F(CorpsTotemRankTest, ARowsRemovalIsConfirmedThenTakesItsCreatureOffAndAsksForThePageAgain) {
    Open();
    ReceivePage(0, 10, 25);
    // The second page is used so that row and entry number differ: row 2 must lead to entry 12,
    // and the request after the removal must name page 1 rather than 0.
    kit.ClickCtrl(Rank(), Dlg::IDC_PAGE_DOWN);
    kit.RunFrames(1);
    ReceivePage(10, 10, 25);
    kit.Sent();
    kit.ClickCtrl(Rank(), Dlg::s_aRemoveId[2]);
    kit.RunFrames(2);
    // The window remembers the row while the confirmation is open, because the removal message is
    // built only after the player agrees.
    EXPECT_EQ(Rank().GetRemovalRow(), 2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), GameText(129286));
    EXPECT_TRUE(kit.Sent().empty()) << "nothing leaves before the player agrees";
    testkit::Box().OnOk();
    kit.RunFrames(2);
    std::vector<std::string> removals;
    std::vector<int> pages;
    // Reading the sent messages empties the store, so the removal and the page request are sorted
    // out in a single pass; a second read would find nothing.
    for (const std::string& p : kit.Sent()) {
        PacketReader r(p);
        if (r.Type() == 2036) removals.push_back(p);
        if (r.Type() == 1015) {
            r.Seek(4);
            const int nPage = static_cast<int>(r.U32());
            if (r.U16() == 107) pages.push_back(nPage);
        }
    }
    ASSERT_EQ(removals.size(), 1u);
    PacketReader r(removals[0]);
    // Steps to the byte after the first four, which must hold 204 for a removal.
    r.Seek(4);
    EXPECT_EQ(r.U8(), 204);
    // The third row of the second page: entry 12's creature.
    const uint32_t idCreature = 700012;
    // The id is searched for as its four raw bytes, so the test pins which creature is named but
    // not where in the message the id stands.
    EXPECT_NE(removals[0].find(std::string(reinterpret_cast<const char*>(&idCreature), 4)), std::string::npos);
    EXPECT_EQ(pages, std::vector<int>{1});
}

TEST_F(CorpsTotemRankTest, TheSmallCloseShowsThePromptText) {
    // The text has to be set before the command, which carries none itself and makes the window
    // fetch it from here.
    GetGameUI()->SetPromptText("The gate opens at dusk.");
    kit.Command(1476);
    CDlgSmallClose& small = GetDlgSmallClose();
    ASSERT_TRUE(small.IsWindowVisible());
    CJxCtrl* pText = small.GetCtrl(CDlgSmallClose::IDC_TEXT);
    ASSERT_TRUE(pText);
    EXPECT_EQ(pText->GetWindowTextString(), "The gate opens at dusk.");
    // The colour isn't fixed in the window: it is read as a hexadecimal number from text entry
    // 127622, and the place notice uses the same entry.
    EXPECT_EQ(pText->GetFontColor(), GameTextHex(127622));
    small.SetText(nullptr);
    EXPECT_EQ(pText->GetWindowTextString(), "The gate opens at dusk.") << "a null text changes nothing";
    kit.ClickCtrl(small, CDlgSmallClose::IDC_CLOSE);
    EXPECT_FALSE(small.IsWindowVisible());
}

TEST_F(CorpsTotemRankTest, ThePlaceNoticeRedensThePlaceNameAndBreaksAfterItsFullStop) {
    const std::string kRed = "<color color=\"0xffff0000\">";
    // A run of characters whose bytes, read from a trail byte, spell the label.
    const std::string kFalseLabel = "\xC4\xB5\xD8\xB5\xE3\xA3\xBA\xA1";
    // The label has three characters of two bytes each, so the check needs source texts stored in
    // a double-byte encoding. Here the match begins at offset 1, in the middle of a character.
    // MarkPlace() must therefore advance by whole characters, because a plain byte search would
    // find a label that isn't there.
    ASSERT_EQ(kFalseLabel.substr(1, 6), std::string("地点："));
    const struct {
        const char* pszCase;
        std::string strText;
        // The colour tag opens right after the label and closes before the full stop. A line break
        // follows the stop, even when the text ends there. If the label is missing or no full stop
        // comes after it, the text returns unchanged.
        std::string strShown;
    } kCases[] = {
        {"a place between the label and the full stop", "会合地点：北门。请准时", "会合地点：" + kRed + "北门</color>。\n请准时"},
        {"the first full stop after the label", "地点：东桥。第二。", "地点：" + kRed + "东桥</color>。\n第二。"},
        {"no label", "北门。请准时", "北门。请准时"},
        {"no full stop after the label", "。地点：北门", "。地点：北门"},
        {"an empty place", "地点：。", "地点：" + kRed + "</color>。\n"},
        {"the label only inside other characters", kFalseLabel + "北门。", kFalseLabel + "北门。"},
        {"an empty text", "", ""},
    };
    // MarkPlace() is a static function from text to text, so the cases need no window.
    for (const auto& c : kCases) EXPECT_EQ(CDlgPlaceText::MarkPlace(c.strText), c.strShown) << c.pszCase;

    // Command 3700 shows the bridge's prompt so.
    GetGameUI()->SetPromptText("集合地点：北门。");
    kit.Command(3700);
    CDlgPlaceText& notice = GetDlgPlaceText();
    ASSERT_TRUE(notice.IsWindowVisible());
    EXPECT_EQ(notice.GetNoticeText(), "集合地点：" + kRed + "北门</color>。\n");
    CJxCtrl* pNotice = notice.GetCtrl(CDlgPlaceText::IDC_NOTICE);
    ASSERT_TRUE(pNotice);
    EXPECT_EQ(pNotice->GetFontColor(), GameTextHex(127622));
    // A null text keeps the notice as it was, as it does in the small window.
    notice.SetPlaceText(nullptr);
    EXPECT_EQ(notice.GetNoticeText(), "集合地点：" + kRed + "北门</color>。\n");
    kit.ClickCtrl(notice, CDlgPlaceText::IDC_CLOSE);
    EXPECT_FALSE(notice.IsWindowVisible());
}

}  // namespace corpstotemranktest
