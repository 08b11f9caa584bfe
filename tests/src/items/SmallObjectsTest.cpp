// The small request senders, settings and display objects: the cell and
// wheel requests, the deferred magic use, the action-speed table, the dialog
// lines, the time bar's effect, the effect reel and the team self tracker.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hero/DialogLineList.h"
#include "items/CellActionSender.h"
#include "items/DeferredMagicUse.h"
#include "items/EffectReel.h"
#include "items/RolePercentSetting.h"
#include "items/TeamSelfTracker.h"
#include "items/TimeBarView.h"
#include "items/WheelRequestSender.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/EffectLibrary.h"
#include "shell/MyShellDlg.h"
#include "tests/src/messages/ItemTestKit.h"
#include "tests/support/Packet.h"

namespace {


class SmallObjectsTest : public itemkit::ItemTest {
protected:
    void SetUp() override {
        itemkit::ItemTest::SetUp();
        EnterWorld();
    }
    void TearDown() override {
        g_objHero.m_objTeam.Clear();
        GetTeamSelfTracker()->Reset();
        itemkit::ItemTest::TearDown();
    }
    // The text of each string action of a code sent since the last call.
    std::vector<std::string> SentTexts(int nAction) {
        std::vector<std::string> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 1015) continue;
            r.Seek(8);
            if (r.U16() != nAction) continue;
            r.Seek(10);
            if (r.U8() == 0) continue;
            const size_t nLen = r.U8();
            out.push_back(r.Bytes(nLen));
        }
        return out;
    }
};

TEST_F(SmallObjectsTest, CellActionsSendTheCellAndTheDirectionAsText) {
    EXPECT_TRUE(GetCellActionSender()->SendCellAction468(12, -3, 7));
    EXPECT_EQ(SentTexts(468), std::vector<std::string>{"12 -3 7"});
    EXPECT_TRUE(GetCellActionSender()->SendCellAction470(400, 5, 0));
    EXPECT_EQ(SentTexts(470), std::vector<std::string>{"400 5 0"});
}

TEST_F(SmallObjectsTest, TheWheelSendsItsSpinAndItsTwoActions) {
    m_clock.Advance(1234);
    ASSERT_TRUE(GetWheelRequestSender()->SendSpin(7, 65535));
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Type(), 1032);
    EXPECT_EQ(sent[0].size(), 28u);
    r.Seek(4);
    EXPECT_EQ(r.U32(), timeGetTime());
    EXPECT_EQ(r.U32(), 1u);  // 8
    EXPECT_EQ(r.U32(), 1u);  // 12
    EXPECT_EQ(r.U16(), 7u);  // 16
    EXPECT_EQ(r.U16(), 65535u);
    EXPECT_EQ(r.U16(), 1u);   // 20
    EXPECT_EQ(r.U16(), 50u);  // the action at 22
    EXPECT_EQ(r.U32(), 1u);   // 24
    for (int nAction : {151, 150}) {
        ASSERT_TRUE(nAction == 151 ? GetWheelRequestSender()->SendAction151()
                                   : GetWheelRequestSender()->SendAction150());
        sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << nAction;
        testkit::PacketReader a(sent[0]);
        a.Seek(22);
        EXPECT_EQ(a.U16(), static_cast<uint32_t>(nAction));
        EXPECT_EQ(a.U32(), 0u) << "a null data word";
    }
}

TEST_F(SmallObjectsTest, ADeferredUseRunsOnceAndAnEmptyOneDoesNothing) {
    CDeferredMagicUse use;
    EXPECT_EQ(use.Fire(), 0);
    // A magic the hero does not know: the call is made and refused, so the
    // record only has to run it once.
    use.SetUseMagicEx(4242, 11, 12, 0, 0, 0);
    EXPECT_TRUE(use.IsPending());
    use.Fire();
    EXPECT_FALSE(use.IsPending());
    use.SetUseMagic(4242, 0, 1, 0, 0, 99, 1);
    EXPECT_TRUE(use.IsPending());
    use.Clear();
    EXPECT_FALSE(use.IsPending());
    EXPECT_EQ(use.Fire(), 0);
}

TEST_F(SmallObjectsTest, ThePercentTableAnswersOnlyWhileSwitchedOn) {
    CRolePercentSetting setting;
    m_folder.Write("ini/RolePercent.ini", "[Control]\nEnable=0\n[1003]\nRolePercent=150\n");
    setting.Load();
    EXPECT_EQ(setting.GetPercent(1003), 0) << "switched off";
    m_folder.Write("ini/RolePercent.ini", "[Control]\nEnable=1\n[1003]\nRolePercent=150\n");
    setting.Load();
    EXPECT_EQ(setting.GetPercent(1003), 150);
    EXPECT_EQ(setting.GetPercent(0x70000 | 1003), 150) << "the low 16 bits name the section";
    EXPECT_EQ(setting.GetPercent(1004), 0);
    // A stored percent is read back at once while switched on.
    EXPECT_TRUE(setting.SetPercent(0x10000 | 1004, 80));
    EXPECT_EQ(setting.GetPercent(1004), 80);
    EXPECT_NE(m_folder.Read("ini/RolePercent.ini").find("[1004]"), std::string::npos);
}

TEST_F(SmallObjectsTest, TheSlashCommandStoresThePercentForTheRolesLook) {
    m_folder.Write("ini/RolePercent.ini", "[Control]\nEnable=1\n");
    g_objRolePercentSetting.Load();
    g_objHero.m_Info.usLook = 2001;
    CMyShellDlg shell;
    EXPECT_FALSE(shell.ProcessSlashCmd("/RolePercent 1000123 120 1")) << "the line goes on";
    EXPECT_EQ(g_objRolePercentSetting.GetPercent(2001), 120);
    EXPECT_EQ(g_objHero.m_Info.nActionSpeed, 120);
    shell.ProcessSlashCmd("/RolePercent 1000123 90");
    EXPECT_EQ(g_objRolePercentSetting.GetPercent(2001), 120) << "kept without the save flag";
    EXPECT_EQ(g_objHero.m_Info.nActionSpeed, 90);
    shell.ProcessSlashCmd("/RolePercent 424242 70 1");  // no such role
    EXPECT_EQ(g_objRolePercentSetting.GetPercent(2001), 120);
    m_folder.Write("ini/RolePercent.ini", "[Control]\nEnable=0\n");
    g_objRolePercentSetting.Load();
}

TaskDialogLine* Line(DWORD dwKind, DWORD dwIndex) {
    TaskDialogLine* pLine = new TaskDialogLine{};
    pLine->dwKind = dwKind;
    pLine->dwIndex = dwIndex;
    return pLine;
}

std::vector<DWORD> Kinds(const CDialogLineList& list) {
    std::vector<DWORD> out;
    for (int i = 0; i < list.GetLineAmount(); ++i) out.push_back(list.GetLine(i)->dwKind);
    return out;
}

TEST(DialogLineListTest, APendingResetRemovesOnlyTheNewLinesGroup) {
    struct Case {
        DWORD dwNewKind;
        std::vector<DWORD> kinds;
    } const cases[] = {
        {8, {0, 1, 8}},
        {4, {8, 4}},
    };
    for (const Case& c : cases) {
        CDialogLineList list;
        for (DWORD dwKind : {0u, 8u, 1u}) list.AddLine(Line(dwKind, 0));
        list.SetResetPending();
        list.AddLine(nullptr);
        EXPECT_TRUE(list.IsResetPending()) << "a null line adds nothing";
        list.AddLine(Line(c.dwNewKind, 1));
        EXPECT_EQ(Kinds(list), c.kinds) << c.dwNewKind;
        EXPECT_FALSE(list.IsResetPending());
        list.AddLine(Line(0, 2));
        EXPECT_EQ(list.GetLineAmount(), static_cast<int>(c.kinds.size()) + 1) << "the reset ran once";
    }
}

TEST(DialogLineListTest, ClearingByGroupAndReadingByIndex) {
    CDialogLineList list;
    for (DWORD dwKind : {0u, 8u, 1u, 8u}) list.AddLine(Line(dwKind, 0));
    EXPECT_EQ(list.GetLine(-1), nullptr);
    EXPECT_EQ(list.GetLine(4), nullptr);
    list.ClearLines(5);
    EXPECT_EQ(Kinds(list), (std::vector<DWORD>{8, 8}));
    list.AddLine(Line(3, 0));
    list.ClearLines(8);
    EXPECT_EQ(Kinds(list), std::vector<DWORD>{3});
    list.ClearLines(-1);
    EXPECT_EQ(list.GetLineAmount(), 0);
}

TEST_F(SmallObjectsTest, TheBarsEffectShowsAtOrBelowItsThreshold) {
    m_folder.Write("data/effect.ini", "[barend]\nFrames=4\nColour=ff00ff00\n");
    platform::scene3d::ReloadEffects();
    struct Case {
        int nValue;
        bool bShown;
    } const cases[] = {{100, false}, {51, false}, {50, true}, {10, true}, {0, true}};
    for (const Case& c : cases) {
        CTimeBarView bar;
        bar.SetEffect("barend");
        bar.SetThreshold(50);
        bar.SetValue(c.nValue);
        CMyBitmap::Init3DEx(nullptr, 400, 200, 1, 0);
        ASSERT_TRUE(CMyBitmap::Begin3D());
        CMyBitmap::ClearBuffer(TRUE, TRUE, 0xFF000000);
        EXPECT_DOUBLE_EQ(bar.Show(200, 150, 200, 60), c.nValue);
        CMyBitmap::End3D();
        int nGreen = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 400; ++x)
                if (platform::gfx::BackBuffer().At(x, y) == 0xFF00FF00) ++nGreen;
        EXPECT_EQ(nGreen > 0, c.bShown) << c.nValue;
    }
}

TEST_F(SmallObjectsTest, TheReelsFrameIsTheCounterModuloItsFrames) {
    m_folder.Write("data/effect.ini", "[reel8]\nFrames=8\nLoop=1\n");
    platform::scene3d::ReloadEffects();
    CEffectReel reel;
    EXPECT_EQ(reel.AddEffect("", TRUE), -1);
    EXPECT_EQ(reel.GetFrame(0), 0) << "no effect, no frames";
    const int nIndex = reel.AddEffect("reel8", TRUE);
    ASSERT_GE(nIndex, 0);
    struct Case {
        int nCounter, nFrame;
    } const cases[] = {{-1, 7}, {0, 0}, {9, 1}, {-16, 0}, {-17, 7}};
    for (const Case& c : cases) {
        reel.SetCounter(c.nCounter);
        EXPECT_EQ(reel.GetFrame(nIndex), c.nFrame) << c.nCounter;
    }
    EXPECT_EQ(reel.GetStartCounter(), -17);
}

TEST_F(SmallObjectsTest, TheReelStepsAtMostEveryThirtyMilliseconds) {
    m_folder.Write("data/effect.ini", "[reel8]\nFrames=8\nLoop=1\n");
    platform::scene3d::ReloadEffects();
    CEffectReel reel;
    const int nIndex = reel.AddEffect("reel8", TRUE);
    reel.SetCounter(0);
    const CMyPos pos{100, 100};
    reel.StepForward(pos, nIndex, 2);
    EXPECT_EQ(reel.GetCounter(), 2);
    m_clock.Advance(29);
    reel.StepForward(pos, nIndex, 2);
    EXPECT_EQ(reel.GetCounter(), 2);
    m_clock.Advance(1);
    reel.StepForward(pos, nIndex, 2);
    EXPECT_EQ(reel.GetCounter(), 4);
    m_clock.Advance(30);
    reel.StepBackward(pos, nIndex, 5);
    EXPECT_EQ(reel.GetCounter(), -1);
    EXPECT_EQ(reel.GetFrame(nIndex), 7);
    m_clock.Advance(100);
    reel.StepForward(pos, nIndex + 1, 3);  // an effect without frames
    EXPECT_EQ(reel.GetCounter(), -1);
    EXPECT_EQ(reel.GetStartCounter(), 0);
}

CTeamMemberInfo Member(OBJID id, const char* pszName, int nPosX, int nPosY) {
    CTeamMemberInfo info{id, 100, 100};
    std::snprintf(info.szName, sizeof info.szName, "%s", pszName);
    info.nPosX = nPosX;
    info.nPosY = nPosY;
    return info;
}

TEST_F(SmallObjectsTest, TheTrackerFindsTheHerosOwnEntryAndItsRange) {
    CTeamSelfTracker* pTracker = GetTeamSelfTracker();
    pTracker->Reset();
    CMyPos posHero{0, 0};
    g_objHero.GetPos(posHero);
    g_objHero.AddTeamMember(Member(1000200, "Other", posHero.x, posHero.y));
    g_objHero.AddTeamMember(Member(1000201, "Hero", posHero.x + 18, posHero.y));
    // Another member's join does not track; text 100021 is not the hero's
    // name, so the tracker becomes active.
    pTracker->OnMemberJoin(1000200);
    EXPECT_FALSE(pTracker->IsTracking());
    EXPECT_TRUE(pTracker->IsActive());
    EXPECT_FALSE(pTracker->IsInRange());
    // Not tracking: the team list is scanned at most every 2000 ms.
    m_clock.Advance(2000);
    pTracker->Process();
    EXPECT_EQ(pTracker->GetMember(), 1000201u);
    pTracker->Process();
    EXPECT_TRUE(pTracker->IsInRange()) << "18 cells away is in range";
    g_objHero.m_objTeam.Clear();
    g_objHero.AddTeamMember(Member(1000200, "Other", posHero.x, posHero.y));
    g_objHero.AddTeamMember(Member(1000201, "Hero", posHero.x, posHero.y + 19));
    pTracker->Process();
    EXPECT_FALSE(pTracker->IsInRange());
    EXPECT_FALSE(pTracker->OnMemberLeave(1000200));
    EXPECT_TRUE(pTracker->OnMemberLeave(1000201));
    EXPECT_FALSE(pTracker->IsTracking());
    EXPECT_FALSE(pTracker->IsActive());
}

TEST_F(SmallObjectsTest, ATrackedMemberThatIsGoneResetsTheTracker) {
    CTeamSelfTracker* pTracker = GetTeamSelfTracker();
    pTracker->Reset();
    g_objHero.AddTeamMember(Member(1000300, "Lead", 0, 0));
    g_objHero.AddTeamMember(Member(1000301, "Hero", 0, 0));
    pTracker->SetName("Hero");
    EXPECT_EQ(pTracker->GetMember(), 1000301u);
    EXPECT_TRUE(pTracker->IsActive());
    pTracker->SetName("Nobody");
    EXPECT_EQ(pTracker->GetMember(), 1000301u) << "an unknown name changes nothing";
    g_objHero.m_objTeam.Clear();
    g_objHero.AddTeamMember(Member(1000300, "Lead", 0, 0));
    pTracker->Process();
    EXPECT_FALSE(pTracker->IsTracking());
    EXPECT_FALSE(pTracker->IsActive());
}

}  // namespace
