// The teacher checks of the instruct mode of the mouse: what the hero must
// be, what the clicked player must be, and the request sent when both hold;
// and the confirmation of a chat line report.
#include <gtest/gtest.h>

#include <string>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "role/Player.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"

namespace {

// Exercises the two halves of the teacher check and the report of a chat line. CanTeachNow judges
// the hero alone for mode 30 or 31, while CanBeTeacher judges the clicked player and, when it
// passes, sends a string action and stores the target's id. The fixture puts the hero and the
// guide manager into a state that passes, and each test then spoils one condition at a time.
// Results are read from outside: refusals as chat lines taken from the kit's small text table,
// requests as packets. Leftover lines and packets are taken before each call so that a row sees
// only its own.
constexpr uint16_t kMsgStringAction = 1015;
constexpr DWORD kOwnSyn = 61;

class TeacherChecksTest : public ::testing::Test {
protected:
    // The hero and the guide manager are shared by the whole process, so the constructor sets
    // every value the checks read instead of relying on what an earlier test left. The syndicate
    // id goes both to the hero and to its syndicate manager.
    TeacherChecksTest() : dlg(kit.Shell().Dlg()) {
        g_objHero.SetLevel(130);
        g_objHero.SetSyndicate(kOwnSyn, 10);
        g_objHero.GetSynMgr()->SetSynId(kOwnSyn);
        g_objHero.GetSynMgr()->SetSynLevel(3);
        NameSyndicate(kOwnSyn, "Ravens");
        GetGuideManager()->SetGuideValue(199);
        GetGuideManager()->SetSynGuideCount(0);
        GetGuideManager()->ClearNames();
    }
    // The body runs before the members are destroyed, so the hero loses its syndicate while the
    // kit still exists.
    ~TeacherChecksTest() override {
        g_objHero.SetSyndicate(0, 0);
        g_objHero.GetSynMgr()->SetSynId(0);
        GetGuideManager()->SetGuideValue(0);
        GetGuideManager()->ClearNames();
    }
    // The name the player set gives a syndicate id (set only once the id is known).
    static void NameSyndicate(DWORD idSyn, const char* pszName) {
        GetPlayerSet().AddSynInfo(idSyn, idSyn, pszName, "", 0);
        GetPlayerSet().SetSynNames(idSyn, pszName, "");
    }
    // The newest system line's text, empty for none since the last call. The
    // lines go each time: a line equal to one on show only flashes it.
    std::string NewLine() {
        const testkit::ChatLineView lines = testkit::ChatLines();
        std::string strText = lines.empty() ? std::string() : lines.back().strText;
        // Without this clearing, a refusal repeated by the next row would add no new line and
        // could not be told from the old one.
        g_objChatMsgManager.ClearLines(1);
        return strText;
    }
    // Every target bears the name Wren, which is what the name list is matched against in the
    // syndicate test. The level and syndicate come from the row.
    CPlayer* Target(OBJID id, int nLevel, DWORD idSyn) {
        CPlayer* pRole = kit.AddPlayer(id, "Wren");
        pRole->SetLevel(nLevel);
        pRole->SetSyndicate(idSyn, 10);
        pRole->GetSynMgr()->SetSynId(idSyn);
        return pRole;
    }
    // The string actions the client sent: their action numbers.
    std::vector<int> Actions() {
        std::vector<int> out;
        for (const std::string& p : kit.Sent(kMsgStringAction)) {
            testkit::PacketReader r(p);
            r.Seek(8);  // the header and the data word
            out.push_back(r.U16());
        }
        return out;
    }

    // The setup is filled in a lambda because the kit takes it whole at construction. Each text is
    // an id, a tab and a short line, so a test can tell from the line alone which check refused.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts =
            "160932\tbusy\n160933\tno room\n160934\ttoo low\n161056\tbarred\n160935\t%s is busy\n"
            "160936\tnot above\n160937\tnot ours\n161060\tdone already\n190051\treported already\n190045\tgm line\n";
        return setup;
    }()};
    // Must stay declared after the kit: members are initialised in declaration order, and this
    // reference is bound to the dialog that the kit owns.
    testkit::RecordingShellDlg& dlg;
};

// In mode 30 a guide value of 100 is enough and 99 is not. Mode 31 passes with a value of 0 and
// looks at the syndicate instead: with none taken, level 2 leaves 2 - 1 - 0 = 1 place and level 1
// leaves 0. A hero of level 99 is too low in both modes.
TEST_F(TeacherChecksTest, TheHerosGuideRoomAndLevelDecide) {
    const struct {
        int nMode;
        DWORD dwGuide;
        int nSynLevel;
        int nLevel;
        bool bAllowed;
        const char* pszLine;
    } kCases[] = {
        {30, 199, 3, 130, true, ""},     {30, 100, 3, 130, true, ""},     {30, 99, 3, 130, false, "no room"},
        {30, 199, 3, 99, false, "too low"},
        // Mode 31 counts the guides the syndicate's level still allows: level - 1 - those taken.
        {31, 0, 3, 130, true, ""},       {31, 0, 2, 130, true, ""},       {31, 0, 1, 130, false, "no room"},
        {31, 99, 3, 99, false, "too low"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nMode) + " guide " + std::to_string(c.dwGuide) + " syndicate level " +
                     std::to_string(c.nSynLevel));
        GetGuideManager()->SetGuideValue(c.dwGuide);
        g_objHero.GetSynMgr()->SetSynLevel(static_cast<BYTE>(c.nSynLevel));
        g_objHero.SetLevel(c.nLevel);
        // Drops any line left from the row before, so the text compared below can only come from
        // this call.
        NewLine();
        EXPECT_EQ(dlg.CanTeachNow(c.nMode) != FALSE, c.bAllowed);
        EXPECT_EQ(NewLine(), c.pszLine);
    }
}

// The id 999999 is turned away without a line although the hero is 120 levels above. For the other
// two the gap decides: 119 - 100 = 19 is refused, 120 - 100 = 20 is accepted.
TEST_F(TeacherChecksTest, TheTargetMustBeAPlayerFarEnoughBelow) {
    const struct {
        OBJID id;
        int nHeroLevel;
        int nTargetLevel;
        const char* pszLine;
        bool bSent;
    } kCases[] = {{999999, 130, 10, "", false},
                  {1000500, 119, 100, "not above", false},
                  {1000501, 120, 100, "", true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        g_objHero.SetLevel(c.nHeroLevel);
        CPlayer* pTarget = Target(c.id, c.nTargetLevel, kOwnSyn);
        // Takes the packets sent so far, so that the actions read below belong to this row.
        kit.Sent();
        NewLine();
        dlg.CanBeTeacher(pTarget, 30);
        EXPECT_EQ(NewLine(), c.pszLine);
        // Mode 30 sends action 150; the syndicate form, mode 31, sends 151.
        EXPECT_EQ(Actions(), c.bSent ? std::vector<int>{150} : std::vector<int>{});
        if (c.bSent) {
            EXPECT_EQ(GetGuideManager()->GetTargetId(), c.id);
        }
    }
}

TEST_F(TeacherChecksTest, TheSyndicateRoomShrinksWithTheGuidesTaken) {
    g_objHero.GetSynMgr()->SetSynLevel(4);
    // At syndicate level 4 the room is 4 - 1 - taken: 3, 1, 0 and -2 for these counts. The last
    // one matters because a negative room must also refuse and not wrap to a large number.
    for (int nTaken : {0, 2, 3, 5}) {
        SCOPED_TRACE(nTaken);
        GetGuideManager()->SetSynGuideCount(nTaken);
        NewLine();
        EXPECT_EQ(dlg.CanTeachNow(31) != FALSE, nTaken < 3);
        EXPECT_EQ(NewLine(), nTaken < 3 ? "" : "no room");
    }
}

// The syndicates are compared by name and not by id: 63 is another id but is also called Ravens,
// so it passes. The comparison heeds case, so ravens fails, and a player without a syndicate is
// refused with the same line.
TEST_F(TeacherChecksTest, ASyndicateGuideNeedsTheSameSyndicateNameAndANewName) {
    constexpr DWORD kOtherSyn = 62, kSameNameSyn = 63, kCaseSyn = 64;
    NameSyndicate(kOtherSyn, "Crows");
    NameSyndicate(kSameNameSyn, "Ravens");
    NameSyndicate(kCaseSyn, "ravens");
    const struct {
        OBJID id;
        DWORD idSyn;
        bool bListed;
        const char* pszLine;
        bool bSent;
    } kCases[] = {{1000600, 0, false, "not ours", false},       {1000601, kOtherSyn, false, "not ours", false},
                  {1000602, kCaseSyn, false, "not ours", false}, {1000603, kOwnSyn, true, "done already", false},
                  {1000604, kOwnSyn, false, "", true},           {1000605, kSameNameSyn, false, "", true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        CPlayer* pTarget = Target(c.id, 100, c.idSyn);
        // All targets share one name, so a name left from the listed row would make the next row
        // fail as done already.
        GetGuideManager()->ClearNames();
        if (c.bListed) GetGuideManager()->AddName("Wren");
        // Sets the mark anew for each row, because a request that goes out clears it.
        GetGuideManager()->SetFlags(8, 0);
        kit.Sent();
        NewLine();
        dlg.CanBeTeacher(pTarget, 31);
        EXPECT_EQ(NewLine(), c.pszLine);
        EXPECT_EQ(Actions(), c.bSent ? std::vector<int>{151} : std::vector<int>{});
        EXPECT_EQ(GetGuideManager()->TestFlags(8) == FALSE, c.bSent);  // the mark goes with the request
        if (c.bSent) {
            EXPECT_EQ(GetGuideManager()->GetTargetId(), c.id);
        }
    }
}

TEST_F(TeacherChecksTest, ALineIsReportedOnceAndNeverAGameMastersLine) {
    const struct {
        const char* pszSender;
        int idLine;
        int idReported;
        const char* pszLine;
        bool bAsks;
    } kCases[] = {{"Wren", 0, -1, "", false},
                  {"Wren", 88, 88, "reported already", false},
                  {"[GM]Ash", 89, -1, "gm line", false},
                  {"Wren", 90, 88, "", true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idLine);
        g_objChatMsgManager.SetPickedLine(c.pszSender, c.idLine);
        g_objChatMsgManager.SetReportedLineId(c.idReported);
        kit.ClearCommands();
        NewLine();
        dlg.ConfirmLineReport();
        // The question reaches the dialog as a posted message, so one frame has to run before the
        // received list can hold it.
        kit.RunFrames(1);
        EXPECT_EQ(NewLine(), c.pszLine);
        bool bAsked = false;
        for (const auto& m : dlg.received) bAsked = bAsked || (m.message == 1128 && m.wParam == 100043);
        EXPECT_EQ(bAsked, c.bAsks);
    }
}

}  // namespace
