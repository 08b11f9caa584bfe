// The mission sign-up window in the game: opened on a mission of the open
// list or of the list under way, it offers the free or the paid sign-up by
// the mission's fill and the hero's privilege, refuses a paid sign-up it
// cannot pay for, switches a sign-up from another mission through the
// confirm box, keeps one page tab checked and asks for the reward's tooltip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgMissionSignUp.h"
#include "ui/system/DlgConfirm.h"
#include "views/MissionManager.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::PacketReader;

// One text per line: the id, a tab, then the wording. The expectations compare with the filled-in
// result, so a changed wording here needs the same change there; 280034 with level 10 and an empty
// suffix, for example, gives "Level 10".
constexpr char kSignUpTexts[] =
    "280076\tGive up your seat for this mission?\n280229\tGive up your seat and pay for this one?\n"
    "280081\tPay two magic stones to join %s?\n280036\tLevel %.2f -> %.2f\n280034\tLevel %d%s\n"
    "280033\t, power %d\n280035\t%s to %d\n";

// The fields of a 2223 packet that the tests compare, as SignUps reads them. Action 1 takes a seat
// in the mission nKey, action 2 gives it up.
struct SentSignUp {
    int nAction;
    int nKey;
    DWORD idRole;
};

// Puts a fixed set of missions, a hero without privilege and ten magic stones in place before each
// test. The window, the hero and the mission manager live outside the fixture, so the destructor
// has to undo what a test changed in them.
class MissionSignUpTest : public ::testing::Test {
protected:
    MissionSignUpTest() : kit(SignUpSetup()), commands(kit) {
        // Type 3 needs 2 members, type 7 needs 30.
        CMissionManager* pMgr = GetMissionManager();
        // The first value is the key, the second the type and the fourth the number signed up,
        // which is held against the type's MinCount. Key 11 stands in both lists, so the opening
        // command, 3821 or 3830, decides which entry the window shows.
        pMgr->AddListEntry({11, 3, 0, 1, 1, 0, 0}, false);  // open, not full
        pMgr->AddListEntry({12, 3, 0, 5, 1, 0, 0}, false);  // open, full
        pMgr->AddListEntry({13, 7, 0, 40, 1, 0, 0}, false);  // 40 for 30
        pMgr->AddListEntry({11, 3, 0, 1, 2, 0, 0}, true);   // under way
        g_objHero.SetVipLevel(0);
        testkit::SetHeroStones(10);
        // Both calls throw away what the setup itself sent and posted, so that a test counts its
        // own packets and commands.
        kit.Sent();
        commands();
    }
    ~MissionSignUpTest() override {
        Window().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_objHero.SetVipLevel(0);
        testkit::SetHeroStones(0);
        ReleaseMissionManager();
    }
    static testkit::GalleryKitSetup SignUpSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kSignUpTexts;
        // The table gives type 3 a MinCount of 2, a MinLevel of 10 and 1234567 gold, and type 7 a
        // MinCount of 30 with no level or gold. The fill, the brief page and the reward text are
        // all checked against these rows.
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/clientdata/55.tsv",
                         "Type\tName\tMinCount\tDuration\tMinLevel\tMaxLevel\tRewardGold\n"
                         "3\tSunken Keep\t2\t1800\t10\t0\t1234567\n7\tGreat Hall\t30\t1800\t0\t0\t0\n");
        };
        return setup;
    }
    static CDlgMissionSignUp& Window() { return GetDlgMissionSignUp(); }
    // A control that does not exist counts as not shown, so an expected false does not prove that
    // the control is there.
    bool Shown(int nCtrl) {
        CJxCtrl* pCtrl = Window().GetCtrl(nCtrl);
        return pCtrl && pCtrl->IsWindowVisible();
    }
    // The frame after the click lets the window act on it before the test looks at the result.
    void Click(CJxDialog& dlg, int nCtrl) {
        kit.ClickCtrl(dlg, nCtrl);
        kit.RunFrames(1);
    }
    // Takes the 2223 packets out of the kit, so a second call sees just the newer ones. Within the
    // 24 bytes the action is at offset 4, the key at 6 and the role id at 12; the bytes from 8 to
    // 11 are skipped.
    std::vector<SentSignUp> SignUps() {
        std::vector<SentSignUp> out;
        for (const std::string& packet : kit.Sent(2223)) {
            PacketReader r(packet);
            EXPECT_EQ(r.Size(), 24);
            r.Seek(4);
            const int nAction = r.U16();
            const int nKey = r.U16();
            r.Seek(12);
            out.push_back({nAction, nKey, r.U32()});
        }
        return out;
    }
    // The data of one command among those posted since the last look.
    std::vector<DWORD> Posted(DWORD dwCmd) { return commands.DataOf(dwCmd); }

    // The kit must stay above commands: members are built in the order of declaration, and
    // commands is constructed from the kit.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(MissionSignUpTest, TheButtonsFollowTheListTheFillAndThePrivilege) {
    // The order of the rows matters. The last one asks for key 99, which is in neither list, and
    // expects the state left by the row before it: key 12 with the paid button.
    const struct {
        const char* pszCase;
        DWORD dwCmd;
        int nKey;
        DWORD dwVip;
        bool bSignUp;
        bool bPaid;
    } kCases[] = {
        {"under way", 3830, 11, 4, false, false},  {"not full", 3821, 11, 0, true, false},
        {"full, VIP 4", 3821, 12, 4, true, false}, {"full, VIP 3", 3821, 12, 3, false, true},
        {"unknown key keeps the window", 3821, 99, 0, false, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.SetVipLevel(c.dwVip);
        kit.Command(c.dwCmd, static_cast<DWORD>(c.nKey));
        EXPECT_EQ(Shown(CDlgMissionSignUp::IDC_SIGN_UP), c.bSignUp);
        EXPECT_EQ(Shown(CDlgMissionSignUp::IDC_PAID), c.bPaid);
        EXPECT_FALSE(Shown(CDlgMissionSignUp::IDC_SEAT));
    }
    EXPECT_EQ(Window().GetKey(), 12);
}

TEST_F(MissionSignUpTest, AFreeSignUpGoesOutAtOnceAndThePaidOneIsRefusedWhereItCannotBe) {
    kit.Command(3821, 11);
    // The type's RewardGold of 1234567, grouped by thousands.
    EXPECT_EQ(Window().GetCtrl(CDlgMissionSignUp::IDC_GOLD)->GetWindowTextString(), "1,234,567");
    Click(Window(), CDlgMissionSignUp::IDC_SIGN_UP);
    std::vector<SentSignUp> vecSent = SignUps();
    ASSERT_EQ(vecSent.size(), 1u);
    EXPECT_EQ(vecSent[0].nAction, 1);
    EXPECT_EQ(vecSent[0].nKey, 11);
    EXPECT_EQ(vecSent[0].idRole, g_objHero.GetID());

    // The price is two stones, so a single one is refused with text 280080 through command 1197.
    // The confirm box must not be armed with 3823, the command of a paid sign-up.
    testkit::SetHeroStones(1);
    kit.Command(3821, 12);
    Click(Window(), CDlgMissionSignUp::IDC_PAID);
    EXPECT_EQ(Posted(1197), (std::vector<DWORD>{280080})) << "one magic stone is too few";
    EXPECT_NE(testkit::BoxInt("PostCmdOkIdCFM"), 3823);
    testkit::CloseBox();

    testkit::SetHeroStones(5);
    // Five stones cover the price, so the box does ask. The refusal for the fill, 40 against 30,
    // comes after OK, as text 280078 and without a packet.
    kit.Command(3821, 13);
    Click(Window(), CDlgMissionSignUp::IDC_PAID);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Pay two magic stones to join Great Hall?");
    // Empties the posted commands, so the 1197 found below can only come from the OK button.
    commands();
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(2);
    EXPECT_EQ(Posted(1197), (std::vector<DWORD>{280078})) << "40 signed up for 30";
    EXPECT_TRUE(SignUps().empty());
}

TEST_F(MissionSignUpTest, ASwitchFromAnotherMissionCancelsItThenSignsUp) {
    // The last argument is the key of the mission in which the hero holds a seat, here 12. Opening
    // mission 11 therefore makes the sign-up a switch.
    GetMissionManager()->SetTeleport(1, 0, 12);
    kit.Command(3821, 11);
    EXPECT_FALSE(Shown(CDlgMissionSignUp::IDC_SEAT)) << "the seat is of another mission";
    Click(Window(), CDlgMissionSignUp::IDC_SIGN_UP);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Give up your seat for this mission?");
    // The box carries what the switch needs once it is confirmed: the command to post, the mission
    // to join and whether it is paid.
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 3822);
    EXPECT_EQ(testkit::BoxInt("mission_id"), 11);
    EXPECT_EQ(testkit::BoxInt("bPay"), 0);
    EXPECT_TRUE(SignUps().empty()) << "nothing before the answer";
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(2);
    std::vector<SentSignUp> vecSent = SignUps();
    ASSERT_EQ(vecSent.size(), 2u);
    EXPECT_EQ(vecSent[0].nAction, 2);
    EXPECT_EQ(vecSent[0].nKey, 12) << "the held seat goes first";
    EXPECT_EQ(vecSent[1].nAction, 1);
    EXPECT_EQ(vecSent[1].nKey, 11);

    // Sending the cancellation did not change the seat the client remembers, so mission 12 still
    // counts as the hero's own and the seat button takes the place of both sign-up buttons.
    kit.Command(3821, 12);
    EXPECT_TRUE(Shown(CDlgMissionSignUp::IDC_SEAT));
    EXPECT_FALSE(Shown(CDlgMissionSignUp::IDC_SIGN_UP));
    EXPECT_FALSE(Shown(CDlgMissionSignUp::IDC_PAID));
    Click(Window(), CDlgMissionSignUp::IDC_SEAT);
    EXPECT_FALSE(Window().IsWindowVisible());
    EXPECT_TRUE(GetDlgMissionDepart().IsWindowVisible());
}

TEST_F(MissionSignUpTest, OneTabStaysCheckedAndTheRecordTabHidesTheRewards) {
    kit.Command(3821, 11);
    auto checked = [](int nCtrl) { return Window().GetCtrl(nCtrl)->GetCheckValue() != 0; };
    EXPECT_TRUE(checked(CDlgMissionSignUp::IDC_TAB_BRIEF));
    // A plain check box would lose its tick on this second click.
    Click(Window(), CDlgMissionSignUp::IDC_TAB_BRIEF);
    EXPECT_TRUE(checked(CDlgMissionSignUp::IDC_TAB_BRIEF)) << "the checked tab stays checked";
    EXPECT_TRUE(Window().m_dlgBrief.IsWindowVisible());

    Click(Window(), CDlgMissionSignUp::IDC_TAB_RECORDS);
    EXPECT_FALSE(checked(CDlgMissionSignUp::IDC_TAB_BRIEF));
    EXPECT_TRUE(Window().m_dlgRecordList.IsWindowVisible());
    EXPECT_FALSE(Window().m_dlgBrief.IsWindowVisible());
    EXPECT_FALSE(Shown(CDlgMissionSignUp::IDC_REWARD));
    EXPECT_STREQ(Window().GetBackGroundAni(), "DNDsignup_RecordBack");
    // Nothing has emptied the sent packets since the constructor, so the four cover the opening
    // and the brief tab as well as the record tab.
    EXPECT_EQ(kit.Sent(2225).size(), 4u) << "the record page asks for the type's records";

    Click(Window(), CDlgMissionSignUp::IDC_TAB_BACKGROUND);
    EXPECT_TRUE(Shown(CDlgMissionSignUp::IDC_REWARD));
    EXPECT_EQ(Window().m_dlgBackground.GetCtrl(CDlgMissionBackground::IDC_NAME)->GetWindowTextString(),
              "Sunken Keep");
    // The brief page's details button leads to the records.
    Click(Window(), CDlgMissionSignUp::IDC_TAB_BRIEF);
    Click(Window().m_dlgBrief, CDlgMissionBrief::IDC_DETAILS);
    EXPECT_EQ(Window().GetCurPage(), CDlgMissionSignUp::PAGE_RECORDS);
    EXPECT_TRUE(checked(CDlgMissionSignUp::IDC_TAB_RECORDS));
}

TEST_F(MissionSignUpTest, TheRewardAsksForTheItemTooltipWhileTheCursorIsOnIt) {
    kit.Command(3821, 11);
    kit.MoveToCtrl(Window(), CDlgMissionSignUp::IDC_REWARD);
    kit.RunFrames(2);
    // One request is expected although two frames ran with the cursor on the reward, so it must
    // not be repeated per frame. Leaving the reward posts command 12 with 0.
    EXPECT_EQ(Posted(11), (std::vector<DWORD>{243}));
    kit.MoveToCtrl(Window(), CDlgMissionSignUp::IDC_SIGN_UP);
    kit.RunFrames(2);
    EXPECT_EQ(Posted(12), (std::vector<DWORD>{0}));
}

TEST_F(MissionSignUpTest, TheBriefNamesTheRequirementsAndTheMembers) {
    g_objHero.SetVipLevel(4);
    kit.Command(3821, 12);
    CDlgMissionBrief& brief = Window().m_dlgBrief;
    // Mission 12 has 5 signed up for 2, and the first number is capped at the requirement: "2/2",
    // not "5/2". Mission 11 with 1 of 2 reads "1/2" and takes the other colour.
    EXPECT_EQ(brief.Members().GetWindowTextString(), "2/2") << "a full mission shows the requirement over itself";
    EXPECT_EQ(brief.Members().GetFontColor(), 0xFFFFFFu);
    EXPECT_TRUE(brief.VipMark().IsWindowVisible());
    EXPECT_EQ(brief.GetCtrl(CDlgMissionBrief::IDC_STRENGTH)->GetWindowTextString(), "Level 10");
    g_objHero.SetVipLevel(0);
    kit.Command(3821, 11);
    EXPECT_EQ(brief.Members().GetWindowTextString(), "1/2");
    EXPECT_EQ(brief.Members().GetFontColor(), 0xCFBD40u);
    EXPECT_FALSE(brief.VipMark().IsWindowVisible());
}

}  // namespace
