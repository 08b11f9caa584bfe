// The rebirth ranking preview (the keeper's list of creatures of 30 stars or
// more, command 1906) and the star raise it opens: the list's order and
// pages, the raise's checks, its request and the server's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "tests/support/HeroPurse.h"

namespace star_raise_test {

using Preview = CDlgBestionRankPreview;
using Raise = CDlgBestionStarRaise;
// Follows a creature from the ranking list to the finished raise. Keep stores a creature with a
// prepared record, OpenList shows the list, a row's button loads the creature into the raise
// window, OK sends a request, and command 1634 plays the server's answer, which updates the stored
// record. The list depends on the open store kind being 131, which the fixture sets before any
// test body. Both dialogs and the hero are globals, so the destructor resets windows, storage,
// stones and the request lock.
constexpr DWORD kType = 10700013;

// The defaults describe a creature that may be raised: above the 30000 that count as 30 stars, in
// state 1, unlocked and with enough allowance. Tests fill the fields by position, so changing
// their order silently changes the cases.
struct Stored {
    DWORD idItem;
    DWORD dwScore = 31000;
    // State 1 can be raised; state 2 has already been raised, stays in the list behind the others
    // and has no raise button.
    DWORD dwState = 1;
    DWORD dwCard = 0;
    DWORD dwRebirth = 0;
    // Nonzero makes the creature busy: it is still listed, but the raise refuses it.
    DWORD dwLock = 0;
    int nRoomLeft = 20;  // the rebirth allowance left
};

class StarRaiseTest : public ::testing::Test {
protected:
    StarRaiseTest() {
        kit.DeclineStartOffer();
        g_objHero.SetOpenStoreKind(131);
        // Well above the 380 stones a raise asks for, so stones get in the way only where a test
        // lowers them.
        testkit::SetHeroStones(1000);
    }
    ~StarRaiseTest() override {
        GetDlgBestionRankPreview().ShowWindow(SW_HIDE);
        GetDlgBestionStarRaise().ShowWindow(SW_HIDE);
        // An unanswered request blocks further ones in the shared dialog; without this the block
        // could carry over to the next test.
        GetDlgBestionStarRaise().AllowRequest();
        g_objHero.ClearStorage(0);
        g_objHero.SetOpenStoreKind(0);
        testkit::SetHeroStones(0);
        g_objHero.RemoveAttachedPet(9191);
    }
    static Preview& List() { return GetDlgBestionRankPreview(); }
    static Raise& Window() { return GetDlgBestionStarRaise(); }
    static std::string Text(CJxDialog& dlg, int nId) { return testkit::CtrlText(dlg, nId); }
    static bool Shown(CJxDialog& dlg, int nId) { return testkit::CtrlShown(dlg, nId); }
    // A creature the hero keeps with the keeper.
    static CItem* Keep(const Stored& s) {
        char szName[16];
        // The last two digits of the id form the name without padding, so 9106 becomes "Fox6" and
        // 9132 "Fox32".
        std::snprintf(szName, sizeof szName, "Fox%u", s.idItem % 100);
        CItem* pItem = testkit::MakeBestion(s.idItem, kType, "Fox");
        pItem->SetName(szName);
        pItem->SetBstAttr(bestion::ATTR_LIFE, 100);
        pItem->SetBstAttr(bestion::ATTR_LEVEL, 40);
        CCreatureRecord record{};
        record.dwState = s.dwState;
        // The three keys are the ranking's sort order after the state: score, then card, then
        // rebirths.
        record.dwKey1 = s.dwScore;
        record.dwKey2 = s.dwCard;
        record.dwKey3 = s.dwRebirth;
        record.dwLock = s.dwLock;
        const int nBase = RoleDataQueryEx() ? RoleDataQueryEx()->QueryInfo04(kType) : 0;
        // Solved so that base plus extra minus rebirths gives nRoomLeft. With 20 left, 6 rebirths
        // and a base of 0 the extra is 26. A base above that sum makes the result negative, and
        // the cast wraps it.
        record.dwExtraAllowance = static_cast<DWORD>(s.nRoomLeft + static_cast<int>(s.dwRebirth) - nBase);
        // With the hero's own id as location, the list shows "You".
        record.idLocation = g_objHero.GetID();
        pItem->SetCreatureRecord(record);
        g_objHero.AddStorageItem(pItem, 0);
        // Tests keep this pointer to change the stored creature or to read its record after an
        // answer.
        return pItem;
    }
    std::vector<DWORD> Listed() {
        std::vector<DWORD> ids;
        // A null entry turns into id 0, so it shows up as a mismatch in the comparison instead of
        // a crash.
        for (const CItem* p : List().GetList()) ids.push_back(p ? p->GetID() : 0);
        return ids;
    }
    void OpenList() {
        kit.Command(1906, 0);
        kit.RunFrames(1);
        ASSERT_TRUE(List().IsWindowVisible());
    }
    // The star raise requests sent since the last look: (hero words, item).
    std::vector<std::vector<uint32_t>> Requests() {
        std::vector<std::vector<uint32_t>> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(24);
            // Several requests share packet 1010, and the word at offset 24 tells them apart.
            // Those of another kind are dropped, and since reading empties the record they can't
            // be fetched later.
            if (r.U16() != 9854) continue;
            r.Seek(4);
            // The two declarators are evaluated from left to right, so a holds offset 4 and b
            // offset 8.
            const uint32_t a = r.U32(), b = r.U32();
            r.Seek(20);
            out.push_back({a, b, r.U32()});
        }
        return out;
    }
    testkit::GalleryKit kit;
};

TEST_F(StarRaiseTest, TheListTakesThirtyStarsAndPutsRaisableOnesFirstByScoreCardAndRebirths) {
    // 9102 misses the limit by one point, and 9103 goes last despite the best score because of its
    // state 2. Among the three with 32000, card 5 comes before card 7, and within card 5 four
    // rebirths come before one. That leaves 9106, 9105, 9104, 9101, 9103.
    Keep({9101, 30000, 1});
    Keep({9102, 29999, 1});
    Keep({9103, 45000, 2});
    Keep({9104, 32000, 1, 7, 3});
    Keep({9105, 32000, 1, 5, 1});
    Keep({9106, 32000, 1, 5, 4});
    OpenList();
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 219);
    EXPECT_EQ(Listed(), (std::vector<DWORD>{9106, 9105, 9104, 9101, 9103}));
    EXPECT_EQ(Text(List(), Preview::IDC_PAGE), "1/1");
    EXPECT_EQ(Text(List(), Preview::kNameId[0]), "Fox6");
    // Compares the part before the slash, the 4 rebirths given to 9106.
    EXPECT_EQ(Text(List(), Preview::kRebirthId[0]).substr(0, 2), "4/");
    EXPECT_EQ(Text(List(), Preview::kLevelId[0]), "40");
    EXPECT_EQ(Text(List(), Preview::kLocationId[0]), "You");
    // A raisable creature shows its raise; the one already raised does not.
    EXPECT_EQ(List().GetPreviewScore(0), 32000);
    EXPECT_TRUE(Shown(List(), Preview::kRaiseId[0]));
    EXPECT_TRUE(Shown(List(), Preview::kAnchorId[0]));
    EXPECT_EQ(List().GetPreviewScore(4), 0);
    EXPECT_FALSE(Shown(List(), Preview::kRaiseId[4]));
    EXPECT_STREQ(List().GetCtrl(Preview::kBackId[4])->GetBackGroundAni(), "PetGoldBG1");
}

TEST_F(StarRaiseTest, PagesOfFiveAndAnotherStoreListsNothing) {
    for (DWORD i = 0; i < 6; ++i) Keep({9110 + i, 31000 + i});
    OpenList();
    EXPECT_EQ(Text(List(), Preview::IDC_PAGE), "1/2");
    EXPECT_FALSE(Shown(List(), Preview::IDC_PREV));
    EXPECT_TRUE(Shown(List(), Preview::IDC_NEXT));
    kit.ClickCtrl(List(), Preview::IDC_NEXT);
    EXPECT_EQ(Text(List(), Preview::IDC_PAGE), "2/2");
    // Scores rise with the id and the best comes first, so 9110 with 31000 is the sixth and stands
    // alone on page 2. The rows under it take the grey background.
    EXPECT_EQ(Text(List(), Preview::kNameId[0]), "Fox10");
    EXPECT_STREQ(List().GetCtrl(Preview::kBackId[1])->GetBackGroundAni(), "PetGrayBG1");
    EXPECT_TRUE(Shown(List(), Preview::IDC_PREV));
    EXPECT_FALSE(Shown(List(), Preview::IDC_NEXT));
    // Shown again: the first page.
    List().ShowWindow(SW_HIDE);
    OpenList();
    EXPECT_EQ(List().GetPage(), 0);
    // Five make one page; outside the ranking keeper's store the list is empty.
    g_objHero.ClearStorage(0);
    for (DWORD i = 0; i < 5; ++i) Keep({9120 + i});
    List().Refresh();
    EXPECT_EQ(Text(List(), Preview::IDC_PAGE), "1/1");
    g_objHero.SetOpenStoreKind(50);
    List().Refresh();
    // The five creatures are still in storage; the store kind alone empties the list, and the page
    // text stays at "1/1" rather than dropping to zero pages.
    EXPECT_TRUE(List().GetList().empty());
    EXPECT_EQ(Text(List(), Preview::IDC_PAGE), "1/1");
    EXPECT_STREQ(List().GetCtrl(Preview::kBackId[0])->GetBackGroundAni(), "PetGrayBG1");
}

TEST_F(StarRaiseTest, ARowsRaiseButtonOpensTheStarRaiseUnlessTheCreatureIsBusy) {
    // The locked creature has the higher score, so it is row 0 and the free one row 1.
    Keep({9131, 31000, 1, 0, 0, 5});
    Keep({9132, 30500});
    OpenList();
    ASSERT_EQ(Listed(), (std::vector<DWORD>{9131, 9132}));
    kit.ClearCommands();
    kit.ClickCtrl(List(), Preview::kRaiseId[0]);
    // The busy creature brings up a message box through command 1197, and command 1635, which
    // opens the raise window, isn't sent.
    EXPECT_TRUE(kit.GotCommand(1197, 143462));
    EXPECT_FALSE(kit.GotCommand(1635));
    EXPECT_FALSE(Window().IsWindowVisible());
    testkit::CloseBox();
    kit.ClickCtrl(List(), Preview::kRaiseId[1]);
    EXPECT_TRUE(kit.GotCommand(1635, 9132));
    ASSERT_TRUE(Window().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), 98);
    EXPECT_TRUE(Window().IsLoaded());
    EXPECT_EQ(Text(Window(), Raise::IDC_NAME), "Fox32");
    EXPECT_EQ(Text(Window(), Raise::IDC_BEFORE), "Score now: 30500");
    // A raise adds 10 to the score: 30500 becomes 30510.
    EXPECT_EQ(Text(Window(), Raise::IDC_AFTER), "Score after: 30510");
    EXPECT_EQ(Text(Window(), Raise::IDC_ALLOWANCE), "Allowance left: 20");
    EXPECT_TRUE(Shown(Window(), Raise::IDC_OK));
    EXPECT_FALSE(Shown(Window(), Raise::IDC_DESC1));
}

TEST_F(StarRaiseTest, TheRaiseRefusesWhatMayNotBeRaisedAndKeepsWhatItShowed) {
    Keep({9140, 40000});
    Window().ShowWindow(SW_SHOW);
    // Loads a creature that passes the checks; the refused ones below must leave its id and score
    // in the window.
    Window().SetItem(9140);
    ASSERT_EQ(Window().GetItemId(), 9140u);
    struct Case {
        Stored s;
        bool bPet;
        const char* pszChat;  // else a message box of the text id
        DWORD idBox;
    };
    const Case kCases[] = {
        {{9141, 29999}, false, "Only a bestion of 30 stars or more takes a star raise.", 0},
        {{9142, 35000, 1, 0, 0, 3}, false, "This bestion is busy now.", 0},
        {{9143, 35000, 2}, false, nullptr, 161379},
        {{9144, 35000, 1, 0, 0, 0, 9}, false, nullptr, 161413},
        {{9191, 35000}, true, "Put the bestion away first.", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.s.idItem);
        Keep(c.s);
        if (c.bPet) g_objHero.AddAttachedPet(c.s.idItem);
        kit.ClearCommands();
        // A marker line. If it is still the last chat line afterwards, the refusal came as a
        // message box and not in the chat.
        g_objChatMsgManager.AddMsg("-", 2005, 0xFFFFFF, 0, 0, 0);
        Window().SetItem(c.s.idItem);
        kit.RunFrames(1);
        EXPECT_EQ(Window().GetItemId(), 9140u);
        EXPECT_EQ(Text(Window(), Raise::IDC_BEFORE), "Score now: 40000");
        if (c.pszChat) {
            EXPECT_EQ(testkit::ChatLines().back().strText, c.pszChat);
        } else {
            EXPECT_EQ(testkit::ChatLines().back().strText, "-");
            EXPECT_TRUE(kit.GotCommand(1197, c.idBox));
            testkit::CloseBox();
        }
    }
    // A creature with no life left is busy too; exactly ten left and 30 stars pass.
    CItem* pDead = Keep({9145, 35000});
    // Has to come after Keep, which gives the creature a life of 100.
    pDead->SetBstAttr(bestion::ATTR_LIFE, 0);
    Window().SetItem(9145);
    EXPECT_EQ(Window().GetItemId(), 9140u);
    Keep({9146, 30000, 1, 0, 0, 0, 10});
    Window().SetItem(9146);
    EXPECT_EQ(Window().GetItemId(), 9146u);
}

TEST_F(StarRaiseTest, OkAsksOnceUntilTheAnswerWhichRaisesTheCreature) {
    CItem* pItem = Keep({9150, 31000, 1, 0, 6});
    OpenList();
    kit.ClickCtrl(List(), Preview::kRaiseId[0]);
    ASSERT_TRUE(Window().IsLoaded());
    kit.Sent();
    // Too few magic stones: nothing goes.
    testkit::SetHeroStones(379);
    // 379 is one stone short of the price and 380 meets it exactly, so the two clicks on either
    // side of the change test the limit.
    kit.ClearCommands();
    kit.ClickCtrl(Window(), Raise::IDC_OK);
    EXPECT_TRUE(kit.GotCommand(1197, 143460));
    EXPECT_TRUE(Requests().empty());
    testkit::CloseBox();
    testkit::SetHeroStones(380);
    kit.ClickCtrl(Window(), Raise::IDC_OK);
    // The second click comes before an answer and must send nothing, hence the single request
    // below.
    kit.ClickCtrl(Window(), Raise::IDC_OK);
    const std::vector<std::vector<uint32_t>> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<uint32_t>{g_objHero.GetID(), g_objHero.GetID(), 9150}));
    EXPECT_FALSE(Window().CanRequest());
    // A refusal keeps the window open and allows another request.
    kit.ClearCommands();
    // Parameter 2 of the answer is a refusal and 1 a success. After the refusal the same 380
    // stones still pay for the next request, so sending one doesn't take them from the hero.
    kit.Command(1634, 2);
    EXPECT_TRUE(kit.GotCommand(1197, 143466));
    testkit::CloseBox();
    EXPECT_TRUE(Window().IsWindowVisible());
    EXPECT_TRUE(Window().CanRequest());
    kit.ClickCtrl(Window(), Raise::IDC_OK);
    ASSERT_EQ(Requests().size(), 1u);
    kit.ClearCommands();
    kit.Command(1634, 1);
    EXPECT_TRUE(kit.GotCommand(1197, 143455));
    EXPECT_FALSE(Window().IsWindowVisible());
    const CCreatureRecord* pRecord = pItem->GetCreatureRecord();
    // Score and rebirths both grow by 10, from 31000 to 31010 and from 6 to 16, and state 2 keeps
    // the creature from being raised again.
    EXPECT_EQ(pRecord->dwKey1, 31010u);
    EXPECT_EQ(pRecord->dwKey3, 16u);
    EXPECT_EQ(pRecord->dwState, 2u);
    // The ranking refreshed: the creature no longer offers a raise.
    EXPECT_FALSE(Shown(List(), Preview::kRaiseId[0]));
}

}  // namespace star_raise_test
