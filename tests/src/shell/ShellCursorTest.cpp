// The cursor of the main window: the operate mode's picture, the held and
// pending states that hide the Windows cursor, the hover choice, and the
// move handler's camera turn.
#include <gtest/gtest.h>

#include <string>

#include "base/SharedHelpers.h"
#include "gui/MyDialog.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Input.h"
#include "effects/MagicFieldManager.h"
#include "items/Item.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/mfc/Gdi.h"
#include "platform/mfc/Paint.h"
#include "platform/mfc/Resources.h"
#include "role/GameUI.h"
#include "role/ScreenEffectManager.h"
#include "shell/ItemTip.h"
#include "tests/src/shell/ShellInputKit.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "tests/support/HeroPackages.h"

namespace {

using ShellCursorTest = shellinput::ShellInputTest;

// Calls the cursor handler directly for each mode that has a picture of its own. The handler must
// return TRUE and hide the Windows cursor, or both would be drawn together. Several modes share a
// picture, such as 4 and 28.
TEST_F(ShellCursorTest, EachOperateModeShowsItsPicture) {
    const struct {
        int nMode;
        const char* pszPicture;
    } kCases[] = {{4, "FriendCursor"},  {28, "FriendCursor"},    {6, "TeamCursor"},       {8, "FacCursor"},
                  {29, "FacCursor"},    {14, "TreadCursor"},     {16, "Marry"},           {17, "DelNpc"},
                  {18, "LookCursor"},   {20, "TeachersCursor"},  {21, "GemCursor"},       {34, "GemCursor"},
                  {22, "Join"},         {45, "Flower"},          {24, "CombatCursor"},    {27, "RavelBund"},
                  {31, "coach"},        {35, "gmassistant"},     {37, "GamBussCursor"},   {38, "HandClaspCursor"},
                  {39, "EmbraceCursor"}, {40, "EmbraceHoofCursor"}, {41, "DoubleSitPetCursor"},
                  {42, "RepairCursor"}, {48, "MagicCushStatus"}};
    for (const auto& c : kCases) {
        m_dlg.m_nOperateMode = c.nMode;
        EXPECT_TRUE(m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE)) << c.nMode;
        EXPECT_STREQ(m_dlg.GetCursorPicture(), c.pszPicture) << c.nMode;
        EXPECT_FALSE(platform::ui::IsCursorShown()) << c.nMode;
    }
}

// Modes without a picture fall back to the Windows cursor: resource 144 normally and 353 while the
// left button is held. A held icon overrides this and hides the cursor without naming a picture.
TEST_F(ShellCursorTest, TheNormalModesShowTheWindowsCursorsAndHoldingHidesIt) {
    for (int nMode : {0, 1, 2, 3, 5, 10, 11, 12, 13, 15, 49}) {
        m_dlg.m_nOperateMode = nMode;
        // The round before ends with the button held, so it has to be released again before the
        // normal cursor is checked.
        m_dlg.m_bLeftHeld = 0;
        m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
        EXPECT_STREQ(m_dlg.GetCursorPicture(), "") << nMode;
        EXPECT_TRUE(platform::ui::IsCursorShown()) << nMode;
        EXPECT_EQ(platform::ui::CursorResourceId(GetCursor()), 144u) << nMode;
        m_dlg.m_bLeftHeld = 1;
        m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
        EXPECT_EQ(platform::ui::CursorResourceId(GetCursor()), 353u) << nMode;
    }
    // Holding something always hides the Windows cursor.
    g_bHoldingIcon = 1;
    for (int nMode : {0, 3, 13}) {
        m_dlg.m_nOperateMode = nMode;
        m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
        EXPECT_FALSE(platform::ui::IsCursorShown()) << nMode;
        EXPECT_STREQ(m_dlg.GetCursorPicture(), "") << nMode;
    }
    // The held icon hides the cursor by itself, so it must be cleared before the pending actions
    // can be shown to do so.
    g_bHoldingIcon = 0;
    // The pending actions show their pictures.
    m_dlg.m_nOperateMode = 0;
    m_dlg.m_dwPendingItemAction = 108;
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "H_NS");
    EXPECT_FALSE(platform::ui::IsCursorShown());
    // The item action is cleared before the pick action is set, so that each picture comes from
    // one pending state alone.
    m_dlg.m_dwPendingItemAction = 0;
    m_dlg.m_dwPendingPickAction = 1;
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "LookCursor");
}

// Mode 44 lasts only while the hero has the throw status. Once that is gone, the same cursor call
// sets the mode back to 0 and already shows the Windows cursor, without needing a second call.
TEST_F(ShellCursorTest, TheThrowModeFallsBackWithoutTheThrowStatus) {
    m_dlg.m_nOperateMode = 44;
    g_objHero.m_bThrowStatus = TRUE;
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "CannotThrownCursor");
    EXPECT_EQ(m_dlg.GetOperateMode(), 44);

    g_objHero.m_bThrowStatus = FALSE;
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "");
    EXPECT_TRUE(platform::ui::IsCursorShown());
}

TEST_F(ShellCursorTest, AMessageThroughTheQueueChoosesTheCursorFirst) {
    // The window layer sends WM_SETCURSOR before each mouse message.
    m_dlg.m_nOperateMode = 24;
    // The LPARAM packs the point with y in the high word and x in the low one, here x 30 and y 20.
    m_dlg.PostMessage(WM_MOUSEMOVE, 0, (20 << 16) | 30);
    platform::ui::Pump();
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "CombatCursor");
}

TEST_F(ShellCursorTest, EveryMoveClearsTheMfcDialogFlagAndKeepsThePoint) {
    // The flag is set beforehand, so that finding it clear proves that the move handler did it.
    g_bMouseOnMfcDialog = TRUE;
    m_dlg.OnMouseMove(0, CPoint(30, 40));
    EXPECT_FALSE(g_bMouseOnMfcDialog);
    int x = 0, y = 0;
    GetMousePos(&x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(m_dlg.m_ptLastMouse.x, 30);
}

// The axis with the larger absolute move wins and the other output is zero; a tie goes to the yaw.
// The yaw follows the sign of dx, so 5 gives 0.05 and -4 gives -0.04. The pitch runs against dy: 9
// gives -0.03 and -9 gives 0.03.
TEST(ShellCameraTurn, TheLargerAxisTurnsAndAnEqualMoveTurnsTheYaw) {
    const struct {
        int dx, dy;
        float pitch, yaw;
    } kCases[] = {{5, 5, 0.0f, 0.05f}, {-4, 4, 0.0f, -0.04f}, {2, 9, -0.03f, 0.0f}, {2, -9, 0.03f, 0.0f}, {0, 0, 0, 0}};
    for (const auto& c : kCases) {
        // Both outputs start at 1, so the zeros in the table prove that the function writes both
        // of them, even for no movement.
        float pitch = 1, yaw = 1;
        ChooseCameraTurn(c.dx, c.dy, &pitch, &yaw);
        EXPECT_FLOAT_EQ(pitch, c.pitch) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(yaw, c.yaw) << c.dx << "," << c.dy;
    }
}

}  // namespace

namespace {

// Sets up the role under the mouse directly, without a hit test, and undoes the global focus,
// team, PK and dialog state before the base class cleans up.
class ShellHoverCursorTest : public shellinput::ShellInputTest {
protected:
    void TearDown() override {
        GetGameMap()->GetPlayerSet()->SetFocusPlayer(nullptr);
        g_objHero.GetTeam().Clear();
        g_objHero.m_bPkAllowedMap = FALSE;
        g_nPkMode = 0;
        GetDlgRelationTeleport().ShowWindow(SW_HIDE);
        ShellInputTest::TearDown();
    }
    // A role of the id under the mouse.
    CPlayer* Hover(OBJID id, int nKind = 11) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        pRole->m_Info.nRoleKind = nKind;
        GetGameMap()->GetPlayerSet()->AddPlayer(pRole, 12, 12);
        GetGameMap()->GetPlayerSet()->SetFocusPlayer(pRole);
        return pRole;
    }
};

TEST_F(ShellHoverCursorTest, NoRoleClearsTheHoveredMagicField) {
    CMagicFieldManager* pFields = GetGameUI()->GetMagicFieldManager();
    pFields->SetHovered(77);
    EXPECT_FALSE(m_dlg.ChooseHoverCursor());
    EXPECT_EQ(pFields->GetHovered(), 0u);
}

// On an ordinary map modes 0 and 4 show the attack cursor for this player, mode 1 does not, and
// mode 2 does unless the player is in the hero's team. On a PK map the cursor appears even for
// mode 1 and for a team member in mode 2.
TEST_F(ShellHoverCursorTest, PlayersShowTheAttackCursorByPkModeAndMap) {
    const struct {
        int nPkMode;
        bool bTeamMember;
        bool bPkMap;
        const char* pszPicture;
    } kCases[] = {
        {0, false, false, "PkCursor"}, {4, false, false, "PkCursor"}, {1, false, false, ""},
        {2, true, false, ""},          {2, false, false, "PkCursor"}, {1, false, true, "PkCursor"},
        {2, true, true, "PkCursor"},
    };
    CPlayer* pRole = Hover(1000300);
    for (const auto& c : kCases) {
        g_nPkMode = c.nPkMode;
        g_objHero.m_bPkAllowedMap = c.bPkMap;
        g_objHero.GetTeam().Clear();
        if (c.bTeamMember) g_objHero.GetTeam().AddMember({pRole->GetRoleId(), 100, 100});
        // The name is emptied in every row, otherwise the picture of the row before would hide a
        // row that chooses none.
        m_dlg.SetCursorName("");
        // A hovered player makes the call return TRUE even when no picture is chosen.
        EXPECT_TRUE(m_dlg.ChooseHoverCursor());
        EXPECT_STREQ(m_dlg.GetCursorPicture(), c.pszPicture) << c.nPkMode << " " << c.bTeamMember << " " << c.bPkMap;
    }
}

TEST_F(ShellHoverCursorTest, AHoveredMarkedPlayerAddsItsScreenEffect) {
    CPlayer* pRole = Hover(1000301);
    pRole->SetName("Dara");
    g_objHero.m_strHoverMarkName = "Dara";
    CScreenEffectManager* pEffects = GetScreenEffectManager();
    m_dlg.ChooseHoverCursor();
    // The cursor is chosen again while the mark still matches, and the effect must be present
    // after the repeated call too.
    m_dlg.ChooseHoverCursor();
    EXPECT_TRUE(pEffects->HasEffect("interface017"));
    // The fixture's TearDown does not reset this name, so the test has to do it.
    g_objHero.m_strHoverMarkName.clear();
}

// The choosing state brings its picture without an operate mode being set. Hiding the dialog is
// enough to bring the Windows cursor back.
TEST_F(ShellHoverCursorTest, AChoosingRelationTeleportShowsTheCarryCursor) {
    GetDlgRelationTeleport().SetState(CDlgRelationTeleport::STATE_CHOOSE);
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "SX_CarryIcon");
    EXPECT_FALSE(platform::ui::IsCursorShown());
    GetDlgRelationTeleport().ShowWindow(SW_HIDE);
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_TRUE(platform::ui::IsCursorShown());
}

// Supplies two skill records that differ in kind, extra value and description, so that the
// optional lines of the tip can be seen both present and absent.
class SkillRecordTipTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        // The base set-up runs first, then the files are written, and the reload comes last so
        // that the tables are read from them.
        ShellInputTest::SetUp();
        m_folder.Write("data/text/skilltip.txt",
                       "127036\tLevel %d\n127037\tReady\n127038\tPassive\n127039\tActive\n127040\tCool %d s\n"
                       "127041\tRange %d\n127042\tExtra %d\n");
        m_folder.Write("data/roledata/56.tsv",
                       "Type\tKind\tPower\tCoolDown\tName\tLevel\tRange\tExtra\tDesc\n"
                       "7001\t1\t0\t0\tBite\t3\t5\t0\tFirst line\\nSecond line\n"
                       "7002\t0\t0\t0\tHide\t1\t2\t9\t\n");
        platform::data::ReloadDataLibraries();
    }
    void TearDown() override {
        g_objHero.m_mapPetSkillCoolEnd.clear();
        g_objHero.m_bCoolDownWarning = FALSE;
        ShellInputTest::TearDown();
    }
    // Copies the first nAmount entries as pairs of text and colour, so whole tips can be compared
    // at once.
    static std::vector<std::pair<std::string, DWORD>> Lines(const ItemTipLines& lines) {
        std::vector<std::pair<std::string, DWORD>> out;
        for (int i = 0; i < lines.nAmount; ++i) out.emplace_back(lines.szLine[i], lines.dwColor[i]);
        return out;
    }
};

TEST_F(SkillRecordTipTest, TheLinesFollowTheRecordAndTheCreatureItem) {
    ItemTipLines unknown;
    // An id without a record makes the builder return FALSE.
    EXPECT_FALSE(BuildSkillRecordTipLines(0, 7999, 1000, unknown));

    // No item: the state line of the kind, no cool-down, no extra line, the description split.
    ItemTipLines lines;
    ASSERT_TRUE(BuildSkillRecordTipLines(0, 7001, 1000, lines));
    // The order is name, level, state, range, then description. Record 7001 is of kind 1, which
    // reads "Active"; its extra value of 0 adds no line, and its description is split at the
    // written line break, which makes six lines.
    const std::vector<std::pair<std::string, DWORD>> kWant = {
        {"Bite", 0xff00ff00u},       {"Level 3", 0xffffff00u},     {"Active", 0xff0000ffu},
        {"Range 5", 0xffffffffu},    {"First line", 0xffffff00u}, {"Second line", 0xffffff00u}};
    EXPECT_EQ(Lines(lines), kWant);

    ItemTipLines passive;
    BuildSkillRecordTipLines(0, 7002, 1000, passive);
    EXPECT_EQ(Lines(passive)[2], std::make_pair(std::string("Passive"), 0xff0000ffu));
    // The extra line is the last one here because the empty description of 7002 adds no line of
    // its own.
    EXPECT_EQ(Lines(passive).back(), std::make_pair(std::string("Extra 9"), 0xffffffffu));

    // A free creature item with a record: ready; the hero's creature shows its cool-down.
    CItem* pItem = new CItem(4100, 1070010);
    pItem->SetCreatureRecord(CCreatureRecord{1, 0, 0, 0});
    testkit::PutInPackage(pItem);
    g_objHero.AddAttachedPet(4100);
    // The cool-down ends at 4000 and the tip is built for time 1000, so 3000 milliseconds remain
    // and the line reads "Cool 3 s". It stands between the state and the range.
    g_objHero.SetPetSkillCoolDown(4100, 7001, 4000);
    ItemTipLines pet;
    BuildSkillRecordTipLines(4100, 7001, 1000, pet);
    EXPECT_EQ(Lines(pet)[2], std::make_pair(std::string("Ready"), 0xffff0000u));
    EXPECT_EQ(Lines(pet)[3], std::make_pair(std::string("Cool 3 s"), 0xffffffffu));
    g_objHero.m_bCoolDownWarning = TRUE;
    ItemTipLines warned;
    BuildSkillRecordTipLines(4100, 7001, 1000, warned);
    // The warning flag turns the cool-down line to the colour used for "Ready".
    EXPECT_EQ(Lines(warned)[3].second, 0xffff0000u);
    // A locked item shows the kind's line again.
    pItem->m_dwLock = 1;
    ItemTipLines locked;
    BuildSkillRecordTipLines(4100, 7001, 1000, locked);
    EXPECT_EQ(Lines(locked)[2].first, "Active");
}

// The tip is normally placed from the font size and its number of lines. With a 6 by 12 font, x is
// 300 - 60 = 240, and the six lines of record 7001 give a height of 14 * 6 + 4 = 88, so y is 400 -
// 12 - 88 = 300.
TEST_F(SkillRecordTipTest, TheTipSitsAboveTheMouseOrBesideItForTheCoolDownStrip) {
    SetMousePos(300, 400, 0);
    CMySize font{6, 12};
    CMyBitmap::GetFontSize(font);
    m_dlg.m_dwInfoTipData = 0;
    m_dlg.ShowSkillRecordTip(0, 7001);
    ASSERT_EQ(m_dlg.m_nSkillTipShown, 1);
    EXPECT_EQ(m_dlg.m_ptSkillTip.x, 300 - 10 * font.iWidth);
    EXPECT_EQ(m_dlg.m_ptSkillTip.y, 400 - font.iHeight - ((font.iHeight + 2) * 6 + 4));
    // With the tip data at 108 the font no longer matters: the tip goes 32 to the right of and 32
    // below the mouse.
    m_dlg.m_dwInfoTipData = 108;
    m_dlg.ShowSkillRecordTip(0, 7001);
    EXPECT_EQ(m_dlg.m_ptSkillTip.x, 332);
    EXPECT_EQ(m_dlg.m_ptSkillTip.y, 432);
    m_dlg.ShowSkillRecordTip(0, 7999);
    // An unknown record does not leave the shown state at 1; it moves to 2.
    EXPECT_EQ(m_dlg.m_nSkillTipShown, 2);
}

// Sends the four control colour messages through WindowProc, with the device context in the
// WPARAM. The result is the brush handle itself, so it can be compared with the stock hollow
// brush.
TEST_F(ShellCursorTest, ControlsGetATransparentBackgroundAndAHollowBrush) {
    for (UINT message : {WM_CTLCOLORSTATIC, WM_CTLCOLORBTN, WM_CTLCOLOREDIT, WM_CTLCOLORDLG}) {
        SCOPED_TRACE(message);
        int context = 0;  // any device context the control hands over
        HDC hDC = reinterpret_cast<HDC>(&context);
        EXPECT_EQ(GetBkMode(hDC), OPAQUE);
        const LRESULT brush = m_dlg.WindowProc(message, reinterpret_cast<WPARAM>(hDC), 0);
        EXPECT_EQ(reinterpret_cast<void*>(brush), GetStockObject(NULL_BRUSH));
        EXPECT_EQ(GetBkMode(hDC), TRANSPARENT);
        // The mode is set back because the next round's local variable may have the same address,
        // and so the same handle, and must read as opaque again.
        SetBkMode(hDC, OPAQUE);
    }
}

}  // namespace
