// The keeper's calcine of a creature: the carried creature's talents and
// skills in the grids, the marks a growth grade allows, the requests sent
// after the confirmation and the success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/DialogControls.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/system/DlgConfirm.h"

namespace creature_calcine_test {

using Dlg = CDlgBestionCalcine;
constexpr OBJID kKeeper = 400778, kRole = 2000000402;
constexpr DWORD kCreature = 8951, kType = 10700013;
constexpr DWORD kSkills[] = {3001, 3002, 3003};

// One calcine request as read from a packet. By action, dwData is a talent position (9738), a
// skill id (9739) or 0 for the commit (9740).
struct Request {
    uint32_t dwNpc, dwRole, dwData;
    uint16_t usAction;
    bool operator==(const Request& o) const {
        return dwNpc == o.dwNpc && dwRole == o.dwRole && dwData == o.dwData && usAction == o.usAction;
    }
};

// Each test starts from a called-out creature of level 80, the lowest level the keeper accepts.
// The item sits in the package that the destructor clears, so m_pItem is a plain pointer that
// nothing here deletes.
class CreatureCalcineTest : public ::testing::Test {
protected:
    CreatureCalcineTest() {
        kit.DeclineStartOffer();
        m_pItem = testkit::PutBestion(kCreature, kType, "Ember Fox");
        m_pItem->SetName("Ember Fox");
        m_pItem->SetBstAttr(bestion::ATTR_LEVEL, 80);
        m_pItem->m_ucTalent[0] = 5;
        // The empty byte in the middle makes grid cell and talent position differ: talent 9 is in
        // cell 1 but is the third byte.
        m_pItem->m_ucTalent[1] = 0;
        m_pItem->m_ucTalent[2] = 9;
        roles.CallOut(kRole, kCreature);
        for (DWORD idType : kSkills) {
            MagicTypeRecord info{};
            info.idMagicType = idType;
            g_objHero.InsertMagic(new CMagic(info), 2);
        }
        g_objHero.SetInteractRoleId(kKeeper, 0);
    }
    ~CreatureCalcineTest() override {
        Window().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_bHoldingIcon = 0;
        g_objHero.ClearMagic();
        roles.Release();
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static Dlg& Window() { return GetDlgBestionCalcine(); }
    static bool Shown(int nId) { return testkit::CtrlShown(Window(), nId); }
    // Opened at the keeper's request, the creature carried onto the portrait.
    void Start() {
        // The window has to be open and the creature selected before command 18 starts the carry;
        // the click on the portrait drops it. The last line throws away the packets sent so far,
        // so Requests() starts empty.
        kit.Command(1169, 0);
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(Window().IsWindowVisible());
        GetDlgBestionMain().m_nSelIndex = 0;
        kit.Command(18, 63);
        kit.ClickCtrl(Window(), Dlg::IDC_PORTRAIT);
        kit.RunFrames(1);
        kit.Sent();
    }
    // Consumes the 1010 packets, which serve other actions too, and keeps actions 9738 to 9740 in
    // the order sent. That order matters, because the result is compared with an expected list.
    std::vector<Request> Requests() {
        std::vector<Request> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            Request q{};
            q.dwNpc = r.U32();
            q.dwRole = r.U32();
            r.Seek(20);
            q.dwData = r.U32();
            q.usAction = r.U16();
            if (q.usAction >= 9738 && q.usAction <= 9740) out.push_back(q);
        }
        return out;
    }
    testkit::GalleryKit kit;
    testkit::BestionRoles roles;
    CItem* m_pItem = nullptr;
};

TEST_F(CreatureCalcineTest, TheCarriedCreatureFillsTheGridsAndAMarkOfEachIsNeeded) {
    Start();
    EXPECT_EQ(Window().GetLook(), static_cast<int>(kType % 100000));
    EXPECT_FALSE(Shown(Dlg::IDC_PORTRAIT));
    EXPECT_EQ(testkit::LastChatLine(), "Mark one talent and one skill to keep.");
    CKvGrid& talents = Window().TalentGrid();
    // Talents 5, 0 and 9 close up in the grid: the zero is skipped, so 9 moves to cell 1 and cell
    // 2 is empty.
    EXPECT_EQ(talents.GetCellId(0), 5u);
    EXPECT_EQ(talents.GetCellId(1), 9u);
    EXPECT_EQ(talents.GetCellId(2), 0u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Window().SkillGrid().GetCellId(i), kSkills[i]);
    EXPECT_FALSE(Shown(Dlg::IDC_NEWTANTLE));
    kit.ClickCtrlCell(Window(), Dlg::IDC_TALENTS, 1);
    EXPECT_EQ(Window().GetTalent(0), 9u);
    EXPECT_FALSE(g_bHoldingIcon);
    // The button is brought up to date by a frame, so its checks come after RunFrames() and not
    // straight after a click.
    kit.RunFrames(1);
    EXPECT_FALSE(Shown(Dlg::IDC_NEWTANTLE)) << "a skill is still to mark";
    kit.ClickCtrlCell(Window(), Dlg::IDC_SKILLS, 2);
    EXPECT_EQ(Window().GetSkill(0), kSkills[2]);
    kit.RunFrames(1);
    EXPECT_TRUE(Shown(Dlg::IDC_NEWTANTLE));
}

TEST_F(CreatureCalcineTest, TheGrowthGradeDecidesHowManyMarksStayAndTheOldestGoes) {
    // Cells 0 and 1 hold talents 5 and 9. With grade 2, clicks 0, 1, 0 mark 5, mark 9, then unmark
    // 5, so 9 moves to the first place and the second is 0.
    const struct {
        BYTE ucGrade;
        std::vector<int> clicks;  // talent cells, then skill cells, in order
        DWORD dwTalent1, dwTalent2, dwSkill1, dwSkill2;
    } kCases[] = {
        {1, {0, 1}, 9, 0, 0, 0},        // one place: the new mark replaces the old
        {1, {0, 0}, 0, 0, 0, 0},        // the same again unmarks
        {2, {0, 1}, 5, 9, 0, 0},        // two places
        {2, {0, 1, 0}, 9, 0, 0, 0},     // the first unmarked: the second moves up
        {2, {0, 1, 1}, 5, 0, 0, 0},     // the second unmarked
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.ucGrade) << " with " << c.clicks.size() << " clicks");
        m_pItem->m_ucGrade = c.ucGrade;
        Start();
        for (int nCell : c.clicks) kit.ClickCtrlCell(Window(), Dlg::IDC_TALENTS, nCell);
        EXPECT_EQ(Window().GetTalent(0), c.dwTalent1);
        EXPECT_EQ(Window().GetTalent(1), c.dwTalent2);
        Window().ShowWindow(SW_HIDE);
    }
    // Three skills with room for two: the oldest mark goes.
    m_pItem->m_ucGrade = 2;
    Start();
    // Skills 3001 and 3002 fill both places; 3003 then pushes out 3001 and 3002 moves up, leaving
    // 3002 and 3003.
    for (int nCell : {0, 1, 2}) kit.ClickCtrlCell(Window(), Dlg::IDC_SKILLS, nCell);
    EXPECT_EQ(Window().GetSkill(0), kSkills[1]);
    EXPECT_EQ(Window().GetSkill(1), kSkills[2]);
}

TEST_F(CreatureCalcineTest, TheConfirmedCalcineSendsEachMarkThenTheCommit) {
    m_pItem->m_ucGrade = 2;
    Start();
    EXPECT_EQ(testkit::LastChatLine(), "Mark up to two talents and two skills to keep.");
    // Cell 1 is marked before cell 0, so the requests go out as position 3 and then 1: the order
    // of marking, not of the bytes. The second skill place stays empty and sends nothing.
    kit.ClickCtrlCell(Window(), Dlg::IDC_TALENTS, 1);
    kit.ClickCtrlCell(Window(), Dlg::IDC_TALENTS, 0);
    kit.ClickCtrlCell(Window(), Dlg::IDC_SKILLS, 1);
    kit.RunFrames(1);
    kit.ClickCtrl(Window(), Dlg::IDC_NEWTANTLE);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Calcine the marked talents and skills?");
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(1);
    // Talent 9 is the third talent byte, talent 5 the first.
    const std::vector<Request> expected = {{kKeeper, kRole, 3, 9738},
                                           {kKeeper, kRole, 1, 9738},
                                           {kKeeper, kRole, kSkills[1], 9739},
                                           {kKeeper, kRole, 0, 9740}};
    EXPECT_EQ(Requests(), expected);
    EXPECT_FALSE(Window().IsWindowVisible());
    EXPECT_FALSE(GetDlgBestionMain().IsWindowVisible());
    // A talent the creature does not have goes as position 255.
    EXPECT_TRUE(g_objHero.SendCalcineTalent(kKeeper, kCreature, 77));
    const std::vector<Request> unknown = Requests();
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].dwData, 255u);
}

TEST_F(CreatureCalcineTest, RefusalsKeepTheCarryAndTheSuccessSaysSo) {
    // Each row breaks one condition: 79 is one level below the lowest accepted, and the second row
    // has the level but leaves the creature at home.
    const struct {
        int nLevel;
        bool bCalledOut;
        const char* pszLine;
    } kCases[] = {
        {79, true, "The bestion's level is too low to calcine."},
        {80, false, "Call the bestion out first."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszLine);
        // The constructor has already called the creature out; without this reset the second row
        // could still find it out.
        roles.Release();
        g_objHero.m_vecActivePet.clear();
        if (c.bCalledOut)
            roles.CallOut(kRole, kCreature);
        else
            roles.Home(kRole, kCreature);
        m_pItem->SetBstAttr(bestion::ATTR_LEVEL, static_cast<unsigned>(c.nLevel));
        kit.Command(1169, 0);
        GetDlgBestionMain().m_nSelIndex = 0;
        kit.Command(18, 63);
        kit.ClickCtrl(Window(), Dlg::IDC_PORTRAIT);
        EXPECT_EQ(testkit::LastChatLine(), c.pszLine);
        EXPECT_EQ(Window().GetLook(), 0);
        // A refused drop must not lose the creature: the portrait takes nothing and the carry goes
        // on. The flag is then cleared by hand so the next row starts a new carry.
        EXPECT_TRUE(g_bHoldingIcon);
        g_bHoldingIcon = 0;
        Window().ShowWindow(SW_HIDE);
    }
    roles.Release();
    roles.CallOut(kRole, kCreature);
    m_pItem->SetBstAttr(bestion::ATTR_LEVEL, 80);
    Start();
    // Command 1171 reports the success; the window shows it here without any mark or confirmation
    // made in this test.
    kit.Command(1171, 0);
    EXPECT_TRUE(Window().GetEffect().Test("EduNewTantleSuc"));
    EXPECT_EQ(testkit::LastChatLine(), "Ember Fox was calcined.");
    EXPECT_FALSE(Shown(Dlg::IDC_NEWTANTLE));
    // Hiding forgets the keeper: the requests then go nowhere.
    Window().ShowWindow(SW_HIDE);
    EXPECT_EQ(Window().m_idNpc, 0u);
    // Called directly, as the window is hidden and its button cannot be clicked; with the keeper's
    // id at 0 it must send nothing.
    Window().SendCalcine();
    EXPECT_TRUE(Requests().empty());
}

}  // namespace creature_calcine_test
