// The EXP crystal window, an item held from the bag and dropped into its
// frame, and the two discard confirms the bestion window's release opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Profile.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace crystal_discard_test {

// Package indices used with GetPackage and PutBestion: the equipment for the crystal frame goes
// into 0, the creatures for the discard confirms into 1.
constexpr int kBag = 0, kBestions = 1;

// Holds what the crystal tests share. The dialogs, the hero, g_bHoldingIcon and the ini file are
// global and outlive a test, so the constructor sets up a hero whose level passes the check, and
// the destructor empties the frame's surroundings again. A test that needs the level check to
// refuse has to take the setting away itself.
class CrystalTest : public ::testing::Test {
protected:
    CrystalTest() {
        kit.Sent();
        // With a minimum of 1 and a hero of level 50 the level check cannot refuse an item, so a
        // refusal in these tests comes from the item alone.
        WritePrivateProfileStringA("ExpCrystal", "MinHeroLevel", "1", "ini/GameSetup.ini");
        g_objHero.SetLevel(50);
    }
    ~CrystalTest() override {
        Crystal().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        // A null value deletes the key, which brings the built-in default back instead of leaving
        // 1 in the file for later tests.
        WritePrivateProfileStringA("ExpCrystal", "MinHeroLevel", nullptr, "ini/GameSetup.ini");
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBag)) pPackage->Clear(TRUE);
    }
    static CDlgExpCrystal& Crystal() { return GetDlgExpCrystal(); }
    // A piece of equipment of a quality (the last digit of its type).
    CItem* Equipment(DWORD idItem, int nQuality, int nAddition, int nHoles) {
        // The quality is added to a base ending in 0, so it becomes the type's last digit: quality
        // 4 gives type 111004.
        CItem* pItem = testkit::PutBestion(idItem, 111000 + static_cast<DWORD>(nQuality), "Iron Helm", kBag);
        pItem->m_nDurability = 100;
        pItem->m_ucAdditionLevel = static_cast<BYTE>(nAddition);
        // Writes both sockets, used or not: nHoles 1 gives {1, 0}, nHoles 2 gives {1, 1}, nHoles 0
        // gives {0, 0}.
        for (int i = 0; i < 2; ++i) pItem->m_ucAttr[i] = i < nHoles ? 1 : 0;
        return pItem;
    }
    // The item held from the bag, then the frame clicked.
    void Drop(DWORD idItem) {
        // The window learns of the drop from two places, the global holding flag and the shell's
        // record of the held item, so both must be set before the frame is clicked.
        g_bHoldingIcon = 1;
        kit.Shell().Dlg().m_objHeld.dwGridCode = 21;
        kit.Shell().Dlg().m_objHeld.dwKey = idItem;
        kit.ClickCtrl(Crystal(), CDlgExpCrystal::IDC_FRAME);
        kit.RunFrames(1);
        // Freed by hand whatever the window did with the flag, so the next step starts with an
        // empty hand. A test about the flag itself must set it again after Drop.
        g_bHoldingIcon = 0;
    }
    void Open() {
        Crystal().ShowWindow(SW_SHOW);
        kit.RunFrames(1);
    }
    // Gives an empty string when the chat has no lines, so a comparison fails cleanly instead of
    // reading the back of an empty vector.
    std::string LastLine() {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        return lines.empty() ? "" : lines.back();
    }

    testkit::GalleryKit kit;
    // Built from kit, so it must stay declared after it: members are constructed in order of
    // declaration. Tests call it once and drop the result just before the step they watch, then
    // read the next call.
    testkit::NewCommands commands{kit};
};

TEST_F(CrystalTest, AnItemIsWorthItsQualityAdditionAndHoles) {
    struct Case {
        int quality, addition, holes;
        int value;
    };
    // The last case shows that one hole is enough to let quality 1 in, at 8000; the same quality
    // without holes or addition is refused in the next test.
    const Case cases[] = {{4, 3, 2, 25000}, {2, 0, 0, 100}, {3, 1, 1, 9400}, {1, 0, 1, 8000}};
    DWORD id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quality << " " << c.addition << " " << c.holes);
        // Ids run from 101 to 104, because earlier items stay in the bag until the destructor
        // clears it and an id must name one item only.
        Equipment(++id, c.quality, c.addition, c.holes);
        Open();
        Drop(id);
        EXPECT_EQ(Crystal().GetItemId(), id);
        EXPECT_EQ(Crystal().GetValue(), c.value);
        char szLine[64] = "";
        // The label shows a tenth of the value: 25000 is written as 2500, and 9400 as 940.
        FormatGameText(szLine, sizeof szLine, GameText(140852), {c.value / 10});
        EXPECT_EQ(Crystal().GetCtrl(CDlgExpCrystal::IDC_VALUE)->GetWindowTextString(), szLine);
        Crystal().ShowWindow(SW_HIDE);
    }
}

TEST_F(CrystalTest, RefusalsAreToldAndReportedToTheTutorial) {
    Open();
    // Each refusal reports kind 32: a task of that kind moves on a step.
    testkit::WaitingTask task = testkit::WaitingTask::OfKind(32);
    // Quality 1 with no addition and no holes, the plainest item, is refused with a chat line.
    Equipment(201, 1, 0, 0);
    Drop(201);
    EXPECT_EQ(LastLine(), GameText(140857));
    EXPECT_EQ(task.Advanced(), 1);
    // A fresh task for the second refusal, so that its count of 1 cannot come from the first one.
    task = testkit::WaitingTask::OfKind(32);
    // Quality 4 without extras is accepted elsewhere in these tests, so only the status flag can
    // be the reason for this refusal.
    Equipment(202, 4, 0, 0)->m_dwFlags = 4;  // a status without bit 8
    commands();
    Drop(202);
    bool bStatus = false;
    // This refusal is looked for as command 3004 carrying the item's id, not as a chat line.
    for (const auto& cmd : commands()) bStatus |= cmd.first == 3004 && cmd.second == 202;
    EXPECT_TRUE(bStatus);
    EXPECT_EQ(Crystal().GetItemId(), 0u);
    EXPECT_EQ(task.Advanced(), 1);
    // The manager is reached through a global accessor, so it is reset here to keep this test's
    // task out of later ones.
    GetBeginnerTaskManager().Reset();
}

TEST_F(CrystalTest, TheHeroLevelSettingRefusesEveryItemByDefault) {
    // Undoes the constructor's setting, so MinHeroLevel falls back to its default, which the hero
    // of level 50 does not meet.
    WritePrivateProfileStringA("ExpCrystal", "MinHeroLevel", nullptr, "ini/GameSetup.ini");
    EXPECT_EQ(CDlgExpCrystal::MinHeroLevel(), CDlgExpCrystal::DEFAULT_MIN_HERO_LEVEL);
    Open();
    // The same make as the first case of the value test, worth 25000 there, so nothing but the
    // hero's level can keep it out.
    Equipment(301, 4, 3, 2);
    Drop(301);
    EXPECT_EQ(Crystal().GetItemId(), 0u);
    EXPECT_EQ(LastLine(), "Iron Helm cannot be made into a crystal yet.");
}

TEST_F(CrystalTest, OkSendsTheItemWithTheInteractingRole) {
    g_objHero.SetInteractRoleId(4444);
    Open();
    kit.ClickCtrl(Crystal(), CDlgExpCrystal::IDC_OK);  // an empty frame: nothing
    EXPECT_TRUE(Crystal().IsWindowVisible());
    Equipment(401, 4, 0, 0);
    Drop(401);
    // The result is dropped: packets from before the click must not be taken for the answer to it.
    kit.Sent();
    kit.ClickCtrl(Crystal(), CDlgExpCrystal::IDC_OK);
    EXPECT_FALSE(Crystal().IsWindowVisible());
    std::vector<std::vector<uint32_t>> sent;
    // The packet may leave some frames after the click, so up to 30 frames are run, stopping at
    // the first frame that yields one.
    for (int i = 0; i < 30 && sent.empty(); ++i) {
        kit.RunFrames(1);
        for (const std::string& packet : kit.Sent(1009)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            // Declarators are evaluated from left to right, so id is read at offset 4 and data at
            // offset 8; splitting or reordering them changes which field is which. The action is
            // 16 bits at offset 14 and the role 32 bits at offset 16.
            const uint32_t id = r.U32(), data = r.U32();
            r.Seek(14);
            const uint32_t action = r.U16();
            r.Seek(16);
            sent.push_back({id, data, action, r.U32()});
        }
    }
    // Comparing the whole list also checks the number of packets: a second one in the same frame
    // would fail the test.
    EXPECT_EQ(sent, (std::vector<std::vector<uint32_t>>{{401, 0, 56, 4444}}));
    g_objHero.SetInteractRoleId(0);
}

// Equipment of quality 5 goes in only once the player agrees; declining
// leaves the frame empty and the hand free.
TEST_F(CrystalTest, PreciousEquipmentGoesInOnlyOnceThePlayerAgrees) {
    Open();
    DWORD idItem = 500;
    // Declining comes first, so the frame is still empty when the second item is offered and an id
    // found there can only come from agreeing.
    for (const bool bAgree : {false, true}) {
        SCOPED_TRACE(bAgree ? "agreed" : "declined");
        Equipment(++idItem, 5, 0, 0);
        Drop(idItem);
        kit.RunFrames(2);
        // An assertion that stops the test, since the steps below click buttons of this box.
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(Crystal().GetItemId(), 0u) << "nothing is placed before the answer";
        // Drop has already cleared the flag, so it is raised again here; otherwise the check for a
        // free hand at the end would pass without the answer doing anything.
        g_bHoldingIcon = 1;
        CDlgConfirm& box = testkit::Box();
        kit.ClickCtrl(box, bAgree ? box.OkButton().GetID() : box.CancelButton().GetID());
        kit.RunFrames(2);
        EXPECT_FALSE(testkit::BoxShown());
        EXPECT_EQ(Crystal().GetItemId(), bAgree ? idItem : 0u);
        EXPECT_EQ(g_bHoldingIcon, 0);
    }
}

// Adds creatures and the discard confirms to the crystal fixture. Its destructor runs before the
// base one, so the confirms are hidden and the creature package emptied while kit still exists.
class DiscardTest : public CrystalTest {
protected:
    ~DiscardTest() override {
        GetDlgBestionDiscard().ShowWindow(SW_HIDE);
        for (int n : {1, 2}) GetDlgStarBestionDiscard(n).ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
        // Drops the selection, which would otherwise index into a package that has just been
        // emptied.
        GetDlgBestionMain().m_nSelIndex = -1;
    }
    CItem* Bestion(DWORD idItem, DWORD idType, int nStars, int nIntimacy, int nIdentity) {
        CItem* pItem = testkit::PutBestion(idItem, idType, "Mist Moth", kBestions);
        pItem->SetName("Mist Moth");
        // Creature values are set by slot number: 8 takes the intimacy, 23 the identity and 25 the
        // stars. Slot 10 is fixed at 30, the number the confirm's control 2178 is expected to
        // show.
        pItem->SetBstAttr(6, 100);
        pItem->SetBstAttr(8, static_cast<unsigned>(nIntimacy));
        pItem->SetBstAttr(10, 30);
        pItem->SetBstAttr(23, static_cast<unsigned>(nIdentity));
        pItem->SetBstAttr(25, static_cast<unsigned>(nStars));
        return pItem;
    }
    // The bestion window's release of its selected bestion.
    void Release(int nIndex) {
        GetDlgBestionMain().m_nSelIndex = nIndex;
        // Command 158 with -1 opens the plain confirm. The same command with -2 is what that
        // confirm posts to hand a star bestion on, so the two must not be mixed up.
        kit.Command(158, static_cast<DWORD>(-1));
        kit.RunFrames(1);
    }
};

TEST_F(DiscardTest, TheConfirmShowsTheBestion) {
    struct Case {
        int intimacy, identity;
        int frame;
        std::string identityText;
    };
    // The intimacies sit on both sides of two limits: 49 and 50 give frames 0 and 1, 119 and 120
    // give frames 3 and 4. An identity of 0 is shown as a text, any other one here as its number.
    const Case cases[] = {{49, 0, 0, GameText(140028)}, {50, 7, 1, "7"}, {119, 0, 3, GameText(140028)}, {120, 12, 4, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intimacy);
        Bestion(501, 10700010, 0, c.intimacy, c.identity);
        // Hidden first, so that finding it visible below proves this round's release opened it.
        GetDlgBestionDiscard().ShowWindow(SW_HIDE);
        Release(0);
        CDlgBestionDiscard& dlg = GetDlgBestionDiscard();
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetCtrl(2177)->GetWindowTextString(), c.identityText);
        EXPECT_EQ(dlg.GetCtrl(2176)->GetWindowTextString(), "Mist Moth");
        EXPECT_EQ(dlg.GetCtrl(2178)->GetWindowTextString(), "30");
        EXPECT_EQ(static_cast<CKvImage*>(dlg.GetCtrl(2185))->GetFrame(), c.frame);
        // Emptied each round, so the next creature is again at index 0, the one Release selects,
        // and id 501 can be used again.
        g_objHero.GetPackage(kBestions)->Clear(TRUE);
    }
}

TEST_F(DiscardTest, OkDiscardsHandsStarBestionsOnAndRefusesContracts) {
    struct Case {
        DWORD type;
        int stars;
        bool contract;
        std::vector<std::pair<DWORD, DWORD>> posted;  // by the plain window, then the star one
    };
    const Case cases[] = {
        {10700010, 0, false, {{159, 0}}},
        {10700010, 0, true, {{369, 0}}},
        {10700010, 5000, false, {{159, 0}}},  // stars on a type ending in 0: no star bestion
        {10700011, 5000, false, {{158, static_cast<DWORD>(-2)}, {159, 0}}},
        {10700011, 5000, true, {{158, static_cast<DWORD>(-2)}, {369, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.stars << " " << c.contract);
        CItem* pItem = Bestion(601, c.type, c.stars, 80, 3);
        // Bit 8 of usBits marks the contract. It changes the final command from 159 to 369 in both
        // the plain and the star path.
        pItem->GetPetInfo()->usBits = c.contract ? 8 : 0;
        Release(0);
        // Drops the 158 with -1 that Release sent, which the filter below would otherwise count as
        // posted by the OK button.
        commands();
        kit.ClickCtrl(GetDlgBestionDiscard(), 2043);
        EXPECT_FALSE(GetDlgBestionDiscard().IsWindowVisible());
        std::vector<std::pair<DWORD, DWORD>> posted;
        for (const auto& cmd : commands())
            if (cmd.first == 158 || cmd.first == 159 || cmd.first == 369) posted.push_back(cmd);
        // Entered only on the star path. For type 10700011 with 5000 stars the plain OK posts 158
        // with -2, then OK here adds 159 with 0. If this window failed to open, the list would be
        // one entry short and the comparison would fail.
        if (GetDlgStarBestionDiscard(1).IsWindowVisible()) {
            EXPECT_EQ(GetDlgStarBestionDiscard(1).GetMode(), 0);
            EXPECT_FALSE(GetDlgStarBestionDiscard(1).GetCtrl(CDlgStarBestionDiscard::IDC_NOTE1)->IsWindowVisible());
            kit.ClickCtrl(GetDlgStarBestionDiscard(1), 2291);
            for (const auto& cmd : commands())
                if (cmd.first == 158 || cmd.first == 159 || cmd.first == 369) posted.push_back(cmd);
        }
        EXPECT_EQ(posted, c.posted);
        g_objHero.GetPackage(kBestions)->Clear(TRUE);
        // Closes a box a case may have left up, so that it cannot take the next case's clicks.
        testkit::CloseBox();
    }
}

// Command 254 travels both ways and its data tells them apart: 2 asks the question, -2 agrees and
// -1 declines. Asking uses the second star confirm in mode 1, with its note shown, while a release
// uses the first in mode 0.
TEST_F(DiscardTest, TheFusionConfirmAnswersWithCommand254) {
    Bestion(701, 10700011, 3000, 80, 0);
    Bestion(702, 10700011, 6000, 80, 0);
    CDlgStarBestionDiscard& confirm = GetDlgStarBestionDiscard(2);
    // Each button closes the window, so the question is asked anew in every round.
    for (int nButton : {2291, 2290}) {
        kit.Command(254, 2);  // the fusion window asks about package index 1
        ASSERT_TRUE(confirm.IsWindowVisible());
        EXPECT_EQ(confirm.GetMode(), 1);
        EXPECT_TRUE(confirm.GetCtrl(CDlgStarBestionDiscard::IDC_NOTE1)->IsWindowVisible());
        EXPECT_EQ(confirm.GetCtrl(2284)->GetWindowTextString(), "Mist Moth");
        // Drops the question itself, which is also a command 254.
        commands();
        kit.ClickCtrl(confirm, nButton);
        bool bAnswer = false;
        for (const auto& cmd : commands())
            bAnswer |= cmd.first == 254 && cmd.second == static_cast<DWORD>(nButton == 2291 ? -2 : -1);
        EXPECT_TRUE(bAnswer) << nButton;
        EXPECT_FALSE(confirm.IsWindowVisible());
    }
}

TEST_F(DiscardTest, TheFigureTurnsOnlyWhileATurnButtonIsHeld) {
    Bestion(801, 10700010, 0, 80, 0);
    Release(0);
    CDlgBestionDiscard& dlg = GetDlgBestionDiscard();
    // The left button held at a point for a few frames.
    const auto hold = [this](POINT pt) {
        // Moves the real cursor and presses the real button, because turning depends on the button
        // staying down over several frames, which a single click does not give. SetCursorPos takes
        // screen coordinates, so centre must deliver those.
        SetCursorPos(pt.x, pt.y);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        kit.RunFrames(5);
        // Must follow each press, or the button would still count as held when the next point is
        // tried.
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        kit.RunFrames(1);
    };
    const auto centre = [&dlg](int nCtrl) {
        RECT rc;
        dlg.GetCtrl(nCtrl)->GetWindowRect(&rc);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    };
    // A control that is no turn button: holding there must leave the angle at exactly 0.
    hold(centre(2174));  // the figure's name
    EXPECT_EQ(dlg.GetAngle(), 0.0f);
    hold(centre(2175));  // turn left
    const float fLeft = dlg.GetAngle();
    EXPECT_LT(fLeft, 0.0f);
    hold(centre(2182));  // turn right, as long
    // Both holds last five frames, so turning right undoes turning left; the tolerance takes up
    // rounding and small differences between frames.
    EXPECT_NEAR(dlg.GetAngle(), 0.0f, 0.01f);
}

}  // namespace crystal_discard_test
