// The corps and family window and its family pages: the base page's corps
// and family blocks and buttons, the family view's tabs, the family page's
// figures, occupation rewards and challenge cancelling, and the member page's
// leader buttons and pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/ServerClock.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/gui/GuiMessages.h"
#include "platform/gui/JxList.h"
#include "platform/ui/MessageBox.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace {

constexpr DWORD kFamilyId = 7001;
// Test members get consecutive ids from here, so member n has the id kFirstMember + n and the name
// Kin followed by n in two digits.
constexpr OBJID kFirstMember = 1000400;

// The family data block: name, leader, fame, size, maps, state, rank value.
struct FamilyFields {
    const char* pszName = "Hollow Oak";
    const char* pszLeader = "Alder";
    WORD usFame = 2;
    DWORD dwSize = 12;
    long long i64Fund = 4500000;
    // The map that the family has challenged and the one it holds; 0 means none.
    DWORD idChallenged = 0;
    DWORD idOccupied = 0;
    int nState = 0;
    DWORD dwRank = 1;
    int nContribution = 340;
};

// Builds the family record byte by byte at fixed offsets and hands it to the hero, so the tests go
// through the same parsing as a block from the server. The buffer starts zeroed, which leaves the
// gaps and the tail at 0.
void PutFamilyData(const FamilyFields& f) {
    BYTE data[80] = {};
    std::memcpy(data, &kFamilyId, 4);
    // strncpy fills the rest of the 16 bytes with zeros. A name of 16 characters or more would
    // leave the field without a terminator, so test names must be shorter.
    std::strncpy(reinterpret_cast<char*>(data + 4), f.pszName, 16);
    std::strncpy(reinterpret_cast<char*>(data + 20), f.pszLeader, 16);
    std::memcpy(data + 36, &f.usFame, 2);
    // The fund starts at 40 and not directly after the fame at 38, which leaves a gap of two zero
    // bytes.
    std::memcpy(data + 40, &f.i64Fund, 8);
    std::memcpy(data + 48, &f.dwSize, 4);
    std::memcpy(data + 52, &f.idChallenged, 4);
    std::memcpy(data + 56, &f.idOccupied, 4);
    std::memcpy(data + 60, &f.nState, 4);
    std::memcpy(data + 64, &f.dwRank, 4);
    std::memcpy(data + 68, &f.nContribution, 4);
    g_objHero.SetFamilyData(data);
}

// The hero, the map, the chat and the server clock are global and outlive a test, so TearDown puts
// back whatever a test may have changed. The kit is a member, so it exists before SetUp and until
// after TearDown.
class FamilyWindowTest : public ::testing::Test {
protected:
    void SetUp() override { g_objChatMsgManager.ClearLines(1); }
    void TearDown() override {
        Dlg().ShowWindow(SW_HIDE);
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.SetSynId(0);
        syn.SetRank(0);
        // The hero has two memberships in two places: GetSynMgr() holds the corps, while
        // GetSynInfo() holds the family in spite of its name. Both have to be cleared.
        g_objHero.GetSynInfo().idSyn = 0;
        g_objHero.GetSynInfo().nRank = 0;
        g_objHero.GetFamily() = CHero::CFamilyRecord{};
        g_objHero.ClearFamilyMembers();
        g_objHero.SetFamilyTerritory(CHero::CFamilyTerritory());
        g_objHero.m_nAccountLock = 0;
        g_objHero.SetFamilyBattleMap(0);
        if (CGameMap* pMap = GetGameMap()) pMap->SetFlag(0, 0);
        // Without this the hour set by one test would decide whether a later one may cancel a
        // challenge.
        SyncServerClock(0, 0);
        g_objChatMsgManager.ClearLines(1);
    }
    CDlgCorpsFamily& Dlg() { return GetDlgCorpsFamily(); }
    CDlgFamilyInfo& Info() { return Dlg().m_dlgFamilyInfo; }
    CDlgFamilyMemberList& Members() { return Dlg().m_dlgFamilyMemberList; }
    // May be called again with another rank while the hero is already a member; the id stays and
    // the rank is replaced.
    void JoinCorps(int nRank) {
        GetPlayerSet().AddSynInfo(900001, 0, "Ember", "", 0);
        g_objHero.GetSynMgr()->SetSynId(900001);
        g_objHero.GetSynMgr()->SetRank(nRank);
    }
    // Sets the membership first and then the family's data. The tests use rank 100 for the leader,
    // 10 for a plain member and 50 for members who do not count towards the recruiting limit.
    void JoinFamily(int nRank, const FamilyFields& f = FamilyFields()) {
        g_objHero.GetSynInfo().idSyn = kFamilyId;
        g_objHero.GetSynInfo().nRank = nRank;
        PutFamilyData(f);
    }
    void AddMembers(int nCount, WORD usRank = 0) {
        // Read once before the loop, because the amount grows with each member added. Numbering
        // continues from those present, so calls for 1, 1 and 18 members give Kin00 to Kin19.
        const int nFirst = g_objHero.GetFamilyMemberAmount();
        for (int n = 0; n < nCount; ++n) {
            CFamilyMemberInfo member{};
            member.idRole = kFirstMember + static_cast<OBJID>(nFirst + n);
            std::snprintf(member.szName, sizeof member.szName, "Kin%02d", nFirst + n);
            member.usRank = usRank;
            g_objHero.AddFamilyMember(&member);
        }
    }
    void Open() {
        kit.ClickCtrl(GetDlgMain(), 1024);
        kit.RunFrames(1);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Dlg().IsWindowVisible());
    }
    // The window opens on the corps view, so the family view takes a second click. The hero must
    // be in a family by then, or the button for it is hidden.
    void OpenFamilyView() {
        Open();
        kit.ClickCtrl(Dlg(), CDlgCorpsFamily::IDC_FAMILY_VIEW);
        ASSERT_EQ(CDlgCorpsFamily::VIEW_FAMILY, Dlg().GetView());
        ASSERT_TRUE(Info().IsWindowVisible());
    }
    CJxCtrl* Ctrl(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId); }
    bool Shown(CJxDialog& dlg, int nId) { return Ctrl(dlg, nId) && Ctrl(dlg, nId)->IsWindowVisible(); }
    std::string Text(CJxDialog& dlg, int nId) { return Ctrl(dlg, nId) ? Ctrl(dlg, nId)->GetWindowTextString() : "<none>"; }
    std::string Skin(CJxDialog& dlg, int nId) {
        const char* psz = Ctrl(dlg, nId) ? Ctrl(dlg, nId)->GetBackGroundAni() : nullptr;
        // A control without a picture counts as an empty name, because a std::string must not be
        // built from a null pointer.
        return psz ? psz : "";
    }
    bool ChatHas(DWORD idText) {
        for (const std::string& s : testkit::ChatLineTexts())
            if (s == GameText(idText)) return true;
        return false;
    }
    std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
        char sz[256] = "";
        FormatGameText(sz, sizeof sz, GameText(idText), args);
        return sz;
    }
    // The server's local time set to hh:mm.
    void SetServerClock(int nHour, int nMinute) {
        // 20000 whole days put midnight at the start, so what is added is the time of day: 20:30
        // adds 73800 seconds. The sum stays below the limit of a 32-bit int.
        SyncServerClock(static_cast<DWORD>(86400 * 20000 + nHour * 3600 + nMinute * 60), 0);
    }

    testkit::GalleryKit kit;
};

TEST_F(FamilyWindowTest, WithoutOrganisationsTheBasePageOffersJoining) {
    Open();
    EXPECT_EQ(CDlgCorpsFamily::PAGE_BASE, Dlg().GetPage());
    EXPECT_EQ("SynJoinBtn_SYN", Skin(Dlg(), 1114));
    EXPECT_EQ("SynJoinBtn", Skin(Dlg(), 1115));
    EXPECT_FALSE(Shown(Dlg(), 1116));
    EXPECT_FALSE(Shown(Dlg(), 2552));
    EXPECT_FALSE(Shown(Dlg(), CDlgCorpsFamily::IDC_FAMILY_VIEW));
    EXPECT_FALSE(Shown(Dlg(), CDlgCorpsFamily::IDC_FAMILY_EMBLEM));
    // These four fields share one placeholder text while the hero has neither corps nor family.
    for (int nId : {1697, 1701, 1704, 1706}) EXPECT_EQ(GameText(129046), Text(Dlg(), nId)) << nId;

    // Map flag 0x80 forbids joining a corps. The click then gives a chat line in place of command
    // 58.
    GetGameMap()->SetFlag(0x80, 0);
    kit.ClearCommands();
    kit.ClickCtrl(Dlg(), 1114);
    EXPECT_TRUE(ChatHas(161289));
    EXPECT_FALSE(kit.GotCommand(58));
    GetGameMap()->SetFlag(0, 0);
    kit.ClickCtrl(Dlg(), 1115);
    EXPECT_TRUE(kit.GotCommand(279));
}

TEST_F(FamilyWindowTest, TheCorpsRankDecidesRecruitAndBattlePowerButtons) {
    // Each limit is tested from both sides: battle power help is there at rank 200 but gone at
    // 201, and recruiting is missing at 879 but there at 880.
    struct Case {
        int nRank;
        bool bPowerHelp;
        bool bRecruit;
    } cases[] = {{200, true, false}, {201, false, false}, {879, false, false}, {880, false, true}, {1000, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nRank);
        JoinCorps(c.nRank);
        Open();
        EXPECT_EQ("Particular_SM_SYN", Skin(Dlg(), 1114));
        EXPECT_EQ(c.bPowerHelp, Shown(Dlg(), 2552));
        EXPECT_EQ(c.bRecruit, Shown(Dlg(), 1116));
        EXPECT_EQ("Ember", Text(Dlg(), 1697));
        // The window is closed so that the next case opens it anew with the next rank.
        Dlg().ShowWindow(SW_HIDE);
    }
    // The corps button opens the syndicate window.
    JoinCorps(880);
    Open();
    kit.ClearCommands();
    kit.ClickCtrl(Dlg(), 1114);
    EXPECT_TRUE(kit.GotCommand(4205));
}

TEST_F(FamilyWindowTest, TheFamilyButtonRecruitsLeavesOrRefuses) {
    JoinFamily(100);
    AddMembers(5);
    // Members of rank 50 are left out of the count. The family has eight members here, yet counts
    // as five and may still recruit.
    AddMembers(3, 50);
    Open();
    EXPECT_EQ("Fam-Recruit", Skin(Dlg(), 1115));
    EXPECT_EQ("Hollow Oak", Text(Dlg(), 1704));
    EXPECT_TRUE(Shown(Dlg(), CDlgCorpsFamily::IDC_FAMILY_VIEW));
    // Five members that count: the recruit procedure.
    kit.ClearCommands();
    kit.ClickCtrl(Dlg(), 1115);
    EXPECT_TRUE(kit.GotCommand(280));
    // Six: the prompt instead (the recruit procedure put the window away).
    AddMembers(1);
    if (!Dlg().IsWindowVisible()) Open();
    kit.ClearCommands();
    kit.ClickCtrl(Dlg(), 1115);
    EXPECT_FALSE(kit.GotCommand(280));
    EXPECT_TRUE(kit.GotCommand(1086, 0));
    // The prompt's text travels in the hero's work name, and command 1086 tells the interface to
    // show it. Both have to be checked to know which prompt appeared.
    EXPECT_EQ(std::string(GameText(129208)), g_objHero.GetWorkName());
    Dlg().ShowWindow(SW_HIDE);

    // A member leaves through the confirmation, or is stopped by the account lock.
    g_objHero.GetSynInfo().nRank = 10;
    // The window was hidden above, so this opening fills the button for the new rank.
    Open();
    EXPECT_EQ("Fam-Exit", Skin(Dlg(), 1115));
    g_objHero.m_nAccountLock = 1;
    kit.ClearCommands();
    kit.ClickCtrl(Dlg(), 1115);
    // The lock is met before the confirmation: command 3204 goes out in place of 281, and the same
    // click works once the lock is gone.
    EXPECT_TRUE(kit.GotCommand(3204, 1));
    EXPECT_FALSE(kit.GotCommand(281));
    g_objHero.m_nAccountLock = 0;
    kit.ClickCtrl(Dlg(), 1115);
    EXPECT_TRUE(kit.GotCommand(281));
}

TEST_F(FamilyWindowTest, TheFamilyViewShowsTheFamilyPageAndItsTabs) {
    JoinFamily(100);
    AddMembers(3);
    // Clears the packets sent so far.
    kit.Sent();
    OpenFamilyView();
    EXPECT_EQ(CDlgCorpsFamily::PAGE_FAMILY, Dlg().GetPage());
    EXPECT_EQ("Faction_OldAWKFInfoTitle", Skin(Dlg(), CDlgCorpsFamily::IDC_TITLE));
    EXPECT_TRUE(Shown(Dlg(), CDlgCorpsFamily::IDC_FAMILY_ACTION));
    // Only the base page shows the base texts.
    kit.RunFrames(1);
    EXPECT_FALSE(Shown(Dlg(), 1704));
    EXPECT_EQ("Hollow Oak", Text(Info(), 1935));
    EXPECT_EQ("Alder", Text(Info(), 1937));
    EXPECT_EQ("12", Text(Info(), 1939));
    // The fund is written with separators between the thousands, unlike the size and the
    // contribution.
    EXPECT_EQ("4,500,000", Text(Info(), 1943));
    EXPECT_EQ("340", Text(Info(), 1945));
    EXPECT_EQ(GameText(129382), Text(Info(), 1941));
    EXPECT_EQ(GameText(129391), Text(Info(), 1947));
    EXPECT_EQ("Fam-Recruit", Skin(Info(), CDlgFamilyInfo::IDC_JOIN));

    // The member tab asks for the members and shows their page.
    kit.Sent();
    kit.ClickCtrl(Dlg(), CDlgCorpsFamily::IDC_TAB_MEMBER);
    EXPECT_EQ(CDlgCorpsFamily::PAGE_MEMBERS, Dlg().GetPage());
    EXPECT_TRUE(Members().IsWindowVisible());
    EXPECT_FALSE(Info().IsWindowVisible());
    // Exactly one request is expected; a second would mean that the tab asks for the members
    // twice.
    EXPECT_EQ(1u, kit.Sent(2051).size());

    // The notice tab asks for the notice and opens the editor for the leader.
    kit.ClearCommands();
    kit.ClickCtrl(Dlg(), CDlgCorpsFamily::IDC_TAB_BILLBOARD);
    EXPECT_TRUE(kit.GotCommand(286, 1));

    // Back to the family list, and closed: the next opening starts over.
    kit.ClickCtrl(Dlg(), CDlgCorpsFamily::IDC_TAB_BASE);
    // Inside the family view the base tab leads to the family page and not to the corps window's
    // base page.
    EXPECT_EQ(CDlgCorpsFamily::PAGE_FAMILY, Dlg().GetPage());
    EXPECT_TRUE(Info().IsWindowVisible());
    kit.ClickCtrl(Dlg(), CDlgCorpsFamily::IDC_CLOSE);
    EXPECT_FALSE(Info().IsWindowVisible());
    Open();
    EXPECT_EQ(CDlgCorpsFamily::VIEW_CORPS, Dlg().GetView());
    EXPECT_EQ(CDlgCorpsFamily::PAGE_BASE, Dlg().GetPage());
}

TEST_F(FamilyWindowTest, TheOccupationRewardCountsTheDaysToTheWeeklyGift) {
    // The hero is a plain member here, so the reward lines do not depend on being the leader.
    FamilyFields f;
    f.idOccupied = 1002;
    JoinFamily(10, f);
    struct Case {
        int nDays;
        // The gift comes every seven days. After 9 days, 9 % 7 = 2 have passed and 5 remain. 14 is
        // a full multiple, so the gift is due and the text has no number. 0 is also a multiple but
        // still counts as 7 days to go.
        std::string strText;
    } cases[] = {{0, Formatted(127234, {7})}, {9, Formatted(127234, {5})}, {14, GameText(127233)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nDays);
        CHero::CFamilyTerritory territory;
        territory.ucParam[0] = 1;
        // Bytes 12 and 13 hold the map id with the low byte first: 1002 is 0x03EA, so 0xEA and
        // then 0x03. It is the same map that the family data names as occupied.
        territory.ucParam[12] = 1002 & 0xFF;
        territory.ucParam[13] = 1002 >> 8;
        // The days held are a 4-byte number at offset 24.
        std::memcpy(territory.ucParam + 24, &c.nDays, 4);
        g_objHero.SetFamilyTerritory(territory);
        OpenFamilyView();
        EXPECT_TRUE(Shown(Info(), CDlgFamilyInfo::IDC_DAYS_TO_WEEKLY));
        EXPECT_EQ(c.strText, Text(Info(), CDlgFamilyInfo::IDC_DAYS_TO_WEEKLY));
        EXPECT_EQ(Formatted(127235, {c.nDays}), Text(Info(), CDlgFamilyInfo::IDC_DAYS_HELD));
        EXPECT_EQ(GameText(143233), Text(Info(), CDlgFamilyInfo::IDC_OCCUPY_LABEL));
        // Closing resets the window to the corps view, which is where OpenFamilyView has to start
        // in the next case.
        Dlg().ShowWindow(SW_HIDE);
    }
}

TEST_F(FamilyWindowTest, AChallengeIsNotCancelledDuringTheBattleHour) {
    FamilyFields f;
    f.idChallenged = 1002;
    JoinFamily(100, f);
    OpenFamilyView();
    ASSERT_TRUE(Shown(Info(), CDlgFamilyInfo::IDC_CANCEL_CHALLENGE));
    // The same label serves both states: text 143235 for a challenged map, 143233 for an occupied
    // one.
    EXPECT_EQ(GameText(143235), Text(Info(), CDlgFamilyInfo::IDC_OCCUPY_LABEL));
    struct Case {
        // The blocked time includes 20:30 and ends before 21:00, so both edges are tested with the
        // minute on either side.
        int nHour, nMinute;
        bool bCancels;
    } cases[] = {{20, 29, true}, {20, 30, false}, {20, 59, false}, {21, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nHour * 100 + c.nMinute);
        // Lines and commands of the case before would otherwise satisfy the checks of this one.
        g_objChatMsgManager.ClearLines(1);
        kit.ClearCommands();
        SetServerClock(c.nHour, c.nMinute);
        kit.ClickCtrl(Info(), CDlgFamilyInfo::IDC_CANCEL_CHALLENGE);
        EXPECT_EQ(c.bCancels, kit.GotCommand(375));
        // Exactly one of the two may happen: the confirmation is asked for, or the chat line
        // explains the refusal.
        EXPECT_EQ(!c.bCancels, ChatHas(143239));
        // An open confirmation is put away before the next case clicks the page again.
        testkit::CloseBox();
    }
    // The click by itself only asks. The box was closed without a confirmation, so the challenge
    // still stands.
    EXPECT_EQ(1002u, g_objHero.GetFamilyBattleMap());
}

TEST_F(FamilyWindowTest, TheLeaderActsOnOtherMembersAndPagesByFifteen) {
    JoinFamily(100);
    OpenFamilyView();
    kit.ClickCtrl(Dlg(), CDlgCorpsFamily::IDC_TAB_MEMBER);
    // The server's answer: the members, then the refill command.
    AddMembers(1, 100);  // the leader's own row first
    AddMembers(1, 50);
    // With the leader and the member of rank 50 this makes 20, enough for one full page of 15 and
    // a second of 5.
    AddMembers(18);
    // The list is built from the hero's members when this command arrives, so they have to be
    // added first.
    kit.Command(1402);
    CJxList* pList = dynamic_cast<CJxList*>(Ctrl(Members(), CDlgFamilyMemberList::IDC_LIST));
    ASSERT_NE(nullptr, pList);
    ASSERT_EQ(15, pList->GetCount());
    EXPECT_FALSE(Shown(Members(), CDlgFamilyMemberList::IDC_PREV));
    EXPECT_TRUE(Shown(Members(), CDlgFamilyMemberList::IDC_NEXT));

    // Row 0 is the leader's own and offers no buttons. Row 1 has rank 50, and expelling that
    // member gives a prompt instead. Row 2 is a plain member, for whom the confirmation is asked.
    struct Case {
        int nRow;
        bool bButtons;
        DWORD dwPrompt;  // 0: the expulsion is asked for
    } cases[] = {{0, false, 0}, {1, true, 129200}, {2, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nRow);
        // Stands in for a click on a list row, with the row number as the last parameter.
        Members().SendMessageA(GUI_MSG_LIST_NOTIFY, 0, c.nRow);
        EXPECT_EQ(c.bButtons, Shown(Members(), CDlgFamilyMemberList::IDC_EXPEL));
        EXPECT_EQ(c.bButtons, Shown(Members(), CDlgFamilyMemberList::IDC_TRANSFER));
        if (!c.bButtons) continue;
        kit.ClearCommands();
        kit.ClickCtrl(Members(), CDlgFamilyMemberList::IDC_EXPEL);
        if (c.dwPrompt) {
            EXPECT_TRUE(kit.GotCommand(1086, 0));
            EXPECT_EQ(std::string(GameText(c.dwPrompt)), g_objHero.GetWorkName());
            EXPECT_FALSE(kit.GotCommand(327));
        } else {
            // On the first page the row equals the member's number, so row 2 must name
            // kFirstMember + 2.
            EXPECT_TRUE(kit.GotCommand(327, kFirstMember + static_cast<OBJID>(c.nRow)));
        }
        testkit::CloseBox();
    }

    // The second page holds the last five members; its rows keep their members.
    kit.ClickCtrl(Members(), CDlgFamilyMemberList::IDC_NEXT);
    // GetFirst() is the number of the member in the top row, not the number of the page.
    EXPECT_EQ(15, Members().GetFirst());
    ASSERT_EQ(5, pList->GetCount());
    EXPECT_TRUE(Shown(Members(), CDlgFamilyMemberList::IDC_PREV));
    EXPECT_FALSE(Shown(Members(), CDlgFamilyMemberList::IDC_NEXT));
    char szName[16] = "";
    // Row 4 of the second page is member 15 + 4 = 19. Rows count from the top of the page, so the
    // offset has to be added for both the name and the id.
    ASSERT_TRUE(Members().GetRowName(4, szName));
    EXPECT_STREQ("Kin19", szName);
    Members().SendMessageA(GUI_MSG_LIST_NOTIFY, 0, 4);
    EXPECT_EQ(kFirstMember + 19, Members().GetSelMemberId());
    kit.ClickCtrl(Members(), CDlgFamilyMemberList::IDC_NEXT);
    // Nothing follows member 19, so a click on next must leave the page unchanged.
    EXPECT_EQ(15, Members().GetFirst());
    kit.ClickCtrl(Members(), CDlgFamilyMemberList::IDC_PREV);
    EXPECT_EQ(0, Members().GetFirst());
    EXPECT_EQ(15, pList->GetCount());
}

}  // namespace

namespace {

// The window is a global one, so it is hidden after a test and the hero's family membership is
// taken back.
class FamilyNoticeTest : public ::testing::Test {
protected:
    void TearDown() override {
        GetDlgFamilyNotice().ShowWindow(SW_HIDE);
        g_objHero.GetSynInfo().idSyn = 0;
        g_objHero.GetSynInfo().nRank = 0;
    }
    CDlgFamilyNotice& Dlg() { return GetDlgFamilyNotice(); }
    bool Shown(int nId) { return Dlg().GetCtrl(nId) && Dlg().GetCtrl(nId)->IsWindowVisible(); }
    testkit::GalleryKit kit;
};

TEST_F(FamilyNoticeTest, TheLeaderEditsAndSendsTheNoticeAsAFamilyTalk) {
    g_objHero.GetSynInfo().idSyn = kFamilyId;
    g_objHero.GetSynInfo().nRank = 100;
    // The notice has to be stored before command 286 opens the window, which shows the text held
    // by the hero.
    g_objHero.SetFamilyBulletin("Meet at the mill.");
    kit.Command(286, 1);
    kit.RunFrames(1);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(CDlgFamilyNotice::MODE_PUBLISHER, Dlg().GetMode());
    EXPECT_EQ("Meet at the mill.", Dlg().GetCtrl(CDlgFamilyNotice::IDC_TEXT)->GetWindowTextString());
    EXPECT_TRUE(Shown(CDlgFamilyNotice::IDC_SEND));
    EXPECT_FALSE(Shown(CDlgFamilyNotice::IDC_EDIT));

    // The send button has two steps. The first press swaps the text for the edit field, and the
    // second, further below, sends what was typed and closes the window.
    kit.ClickCtrl(Dlg(), CDlgFamilyNotice::IDC_SEND);
    kit.RunFrames(1);
    EXPECT_EQ(CDlgFamilyNotice::MODE_EDIT, Dlg().GetMode());
    EXPECT_TRUE(Shown(CDlgFamilyNotice::IDC_EDIT));
    EXPECT_FALSE(Shown(CDlgFamilyNotice::IDC_TEXT));
    // Esc does not leave the editor.
    Dlg().SendMessageA(WM_COMMAND, IDCANCEL, 0);
    // The cancel message that closes the reader's window is ignored here, so text being typed is
    // not lost to a key press.
    EXPECT_TRUE(Dlg().IsWindowVisible());

    kit.TypeInto(Dlg(), CDlgFamilyNotice::IDC_EDIT, "Meet at the bridge.");
    // Discards earlier packets, so the count of one talk below belongs to this press.
    kit.Sent();
    kit.ClickCtrl(Dlg(), CDlgFamilyNotice::IDC_SEND);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    const std::vector<std::string> talks = kit.Sent(1004);
    ASSERT_EQ(1u, talks.size());
    EXPECT_NE(std::string::npos, talks[0].find("Meet at the bridge."));
    testkit::PacketReader r(talks[0]);
    // The talk's type is the 16-bit word at offset 10, and 2130 is the one used for the family.
    r.Seek(10);
    EXPECT_EQ(2130u, r.U16());
}

TEST_F(FamilyNoticeTest, AMemberOnlyReadsTheNoticeAndEscClosesIt) {
    g_objHero.SetFamilyBulletin("Harvest feast on the seventh.");
    // The argument picks the mode: 0 opens the notice for reading, 1 for the publisher.
    kit.Command(286, 0);
    kit.RunFrames(1);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_FALSE(Shown(CDlgFamilyNotice::IDC_SEND));
    EXPECT_TRUE(Shown(CDlgFamilyNotice::IDC_TEXT));
    Dlg().SendMessageA(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

}  // namespace
