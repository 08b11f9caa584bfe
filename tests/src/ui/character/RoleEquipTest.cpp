// The character window's equipment page as the player sees and uses it: the
// slots filled from the hero's equipment, the full-set glow, the notes and
// the tip line, picking up, putting back and taking off with the mouse, and
// the preview turned by holding its buttons; the spirit page's energy, luck
// area and background.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/HolySpirit.h"
#include "role/RoleStatus.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/LuckAreaKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"

namespace {

using Posted = std::vector<std::pair<DWORD, DWORD>>;

// The twelve slots' positions, in the panel's scan order.
constexpr int kPositions[] = {8, 4, 2, 1, 7, 3, 9, 12, 13, 14, 15, 6};

class RoleEquipTest : public ::testing::Test {
protected:
    static testkit::GalleryKitSetup EquipSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts =
            "160228\t%d to improve, %d kept\n160229\tAll kept\n340080\tShoes here\n340091\tRight ring here\n"
            "340010\tD %d+%d+%d=%d\n340011\tM %d+%d+%d=%d\n141411\tNot equipment\n141412\tMarked\n"
            "141413\t%s needs it worn down\n141414\t%s cannot work on it\n142210\tNo mark\n142211\tBoth marks\n"
            "300274\tNot now\n";
        return setup;
    }
    RoleEquipTest() : kit(EquipSetup()) {
        g_objHero.SetProfession(10);
        g_objHero.SetLevel(50);
    }
    ~RoleEquipTest() override {
        for (auto& item : m_vecItem) g_objHero.SetEquipment(item.first, nullptr);
        g_objHero.SetProfession(0);
        g_bHoldingIcon = 0;
        platform::ui::NoteKey(VK_LBUTTON, false);
    }
    CDlgRoleFrame& Frame() { return GetDlgRoleFrame(); }
    CDlgRoleEquip& Equip() { return Frame().m_dlgRoleEquip; }
    // An item of a type worn at a position.
    CItem* Wear(int nPosition, DWORD idType) {
        auto pItem = std::make_unique<CItem>(500000 + static_cast<OBJID>(nPosition), idType);
        CItem* p = pItem.get();
        g_objHero.SetEquipment(nPosition, p);
        m_vecItem.emplace_back(nPosition, std::move(pItem));
        return p;
    }
    void WearAll(DWORD idType) {
        for (int nPosition : kPositions) Wear(nPosition, idType);
    }
    // The main bar's role button, then a drawn frame.
    void Open() {
        kit.ClickCtrl(GetDlgMain(), 1005);
        kit.RunFrames(1);
        Commands();
    }
    // The commands posted to the main window since the last call, with their data.
    Posted Commands() { return m_newCommands(); }
    // The posted commands of the hold protocol and the item sound.
    Posted HoldCommands() {
        Posted out;
        for (const auto& c : Commands())
            if (c.first == 18 || c.first == 19 || c.first == 274 || c.first == 678) out.push_back(c);
        return out;
    }
    int SlotCtrl(int nPosition) {
        for (const auto& s : CDlgRoleEquip::s_aSlot)
            if (s.nPosition == nPosition) return s.nCtrlId;
        return 0;
    }
    bool Glows() { return Equip().m_imgBack.TestFgEffect("MasterWork01") != FALSE; }

    testkit::GalleryKit kit;
    testkit::NewCommands m_newCommands{kit};
    std::vector<std::pair<int, std::unique_ptr<CItem>>> m_vecItem;
};

TEST_F(RoleEquipTest, AFullSetOfTheTopQualityGlowsForItsProfessionOnThePersonPageOnly) {
    const struct {
        const char* pszCase;
        int nProfession;
        DWORD idType;       // worn in the ten slots outside the mount and the ball
        DWORD idMountType;  // the mount and the ball (0: none worn)
        const char* pszEffect;
    } kCases[] = {
        {"quality 5 everywhere", 10, 130005, 150001, "MasterWork01"},
        {"the other profession group", 20, 130005, 150001, "MasterWork02"},
        {"no glow for profession 50", 50, 130005, 150001, nullptr},
        {"one quality lower", 10, 130004, 150001, nullptr},
        {"no mount and no ball", 10, 130005, 0, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.SetProfession(c.nProfession);
        for (int nPosition : kPositions) {
            if (nPosition == 9 || nPosition == 12) {
                if (c.idMountType) Wear(nPosition, c.idMountType);
            } else {
                Wear(nPosition, c.idType);
            }
        }
        Open();
        CKvImage& back = Equip().m_imgBack;
        for (const char* pszName : {"MasterWork01", "MasterWork02"})
            EXPECT_EQ(back.TestFgEffect(pszName) != FALSE, c.pszEffect && std::string(c.pszEffect) == pszName) << pszName;
        // Filled slots show their item; the mount and the ball take their own background.
        EXPECT_EQ(Equip().GetSlot(4)->GetIconData(), 500004u);
        if (c.idMountType) {
            EXPECT_STREQ(Equip().GetSlot(9)->GetBackGroundAni(), "RoleSash");
        }
        Frame().ShowWindow(SW_HIDE);
        for (auto& item : m_vecItem) g_objHero.SetEquipment(item.first, nullptr);
        m_vecItem.clear();
    }
}

TEST_F(RoleEquipTest, TheTipCountsEmptyAndImprovableSlotsOrSaysAllIsKept) {
    // Nothing better to wear: every slot worn with a type that has no next one.
    WearAll(130005);
    Open();
    EXPECT_EQ(Equip().m_richTip.GetWindowTextString(), "All kept");
    EXPECT_EQ(Equip().m_richTip.GetFontColor(), 0xE6B400u);
    EXPECT_FALSE(Equip().m_imgNote.IsWindowVisible());
    EXPECT_EQ(Equip().GetNoteCount(), 0);
    for (int nPosition : kPositions) EXPECT_FALSE(Equip().GetSlot(nPosition)->HasNote()) << nPosition;
    Frame().ShowWindow(SW_HIDE);

    // The next type (id + 10) counts once the hero's level (50) reaches it.
    ItemTypeInfo next;
    next.ucReqLevel = 60;
    GetItemTypeData()->SetItemType(130015, next);
    next.ucReqLevel = 51;
    GetItemTypeData()->SetItemType(130025, next);
    next.ucReqLevel = 50;
    GetItemTypeData()->SetItemType(130035, next);
    g_objHero.SetEquipment(2, nullptr);  // an empty necklace
    g_objHero.SetEquipment(9, nullptr);  // the mount and the ball never count
    g_objHero.SetEquipment(12, nullptr);
    Wear(3, 130025);  // 130035 is within reach
    Wear(6, 130015);  // 130025 is not
    Open();
    EXPECT_EQ(Equip().GetNoteCount(), 2);
    EXPECT_EQ(Equip().m_richTip.GetWindowTextString(), "2 to improve, 8 kept");
    EXPECT_EQ(Equip().m_richTip.GetFontColor(), 0x00FFFFu);
    EXPECT_TRUE(Equip().m_imgNote.IsWindowVisible());
    for (int nPosition : kPositions)
        EXPECT_EQ(Equip().GetSlot(nPosition)->HasNote() != FALSE, nPosition == 2 || nPosition == 3) << nPosition;
    // A filled slot leaves its tip to its item.
    EXPECT_EQ(Equip().GetSlot(8)->GetTipText(), "");
}

TEST_F(RoleEquipTest, EmptySlotsNameWhatTheyHold) {
    Open();
    EXPECT_EQ(Equip().GetSlot(8)->GetTipText(), "Shoes here");
    EXPECT_EQ(Equip().GetSlot(6)->GetTipText(), "Right ring here");
    EXPECT_EQ(Equip().GetNoteCount(), 10);
}

TEST_F(RoleEquipTest, APickedUpItemDroppedOnAnEmptySlotGoesBackWithoutARequest) {
    Wear(4, 410005);
    Open();
    kit.Sent();
    kit.ClickCtrl(Equip(), SlotCtrl(4));
    EXPECT_EQ(HoldCommands(), (Posted{{678, 0}, {18, 53}}));
    EXPECT_EQ(Equip().GetPickedPosition(), 4);
    // The main window holds it now; a click on an empty slot puts it back.
    g_bHoldingIcon = 1;
    kit.ClickCtrl(Equip(), SlotCtrl(1));
    EXPECT_EQ(HoldCommands(), (Posted{{274, 410005}, {19, 60}}));
    EXPECT_TRUE(kit.Sent(1009).empty());
    EXPECT_EQ(Equip().GetSlot(4)->GetIconData(), 500004u);
}

TEST_F(RoleEquipTest, ARightClickTakesTheItemOffAndAnEmptySlotIgnoresIt) {
    Wear(1, 120005);
    Open();
    kit.Sent();
    kit.RightClickCtrl(Equip(), SlotCtrl(1));
    const std::vector<std::string> sent = kit.Sent(1009);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 500001u) << "the item";
    EXPECT_EQ(r.U32(), 1u) << "its position";
    EXPECT_EQ(HoldCommands(), (Posted{{19, 60}}));
    kit.RightClickCtrl(Equip(), SlotCtrl(2));
    EXPECT_TRUE(kit.Sent(1009).empty());
    EXPECT_TRUE(HoldCommands().empty());
}

TEST_F(RoleEquipTest, HoldingTheTurnButtonsTurnsThePreviewFromTheFirstHeldFrame) {
    Open();
    RECT rc{};
    Equip().m_btnTurnLeft.GetWindowRect(&rc);
    POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ::ClientToScreen(kit.Shell().Dlg().GetSafeHwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    platform::ui::NoteKey(VK_LBUTTON, true);
    // Reopened: the first frame measures from itself, not from the clock's start.
    Frame().ShowWindow(SW_HIDE);
    kit.ClickCtrl(GetDlgMain(), 1005);
    SetCursorPos(pt.x, pt.y);
    platform::ui::NoteKey(VK_LBUTTON, true);
    // The frame shows its page in its first drawn frame, the page draws from the second.
    kit.Shell().RunFrames(2, 100);
    EXPECT_FLOAT_EQ(Equip().GetAngle(), 0.0f);
    kit.Shell().RunFrames(10, 100);
    EXPECT_NEAR(Equip().GetAngle(), -80.0f, 0.01f);
    // Released, it stays; over "R" it turns back.
    platform::ui::NoteKey(VK_LBUTTON, false);
    kit.Shell().RunFrames(5, 100);
    EXPECT_NEAR(Equip().GetAngle(), -80.0f, 0.01f);
    Equip().m_btnTurnRight.GetWindowRect(&rc);
    pt = POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ::ClientToScreen(kit.Shell().Dlg().GetSafeHwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    platform::ui::NoteKey(VK_LBUTTON, true);
    kit.Shell().RunFrames(5, 100);
    EXPECT_NEAR(Equip().GetAngle(), -40.0f, 0.01f);
    // Every opening starts straight on the person page.
    platform::ui::NoteKey(VK_LBUTTON, false);
    Frame().ShowWindow(SW_HIDE);
    Open();
    EXPECT_FLOAT_EQ(Equip().GetAngle(), 0.0f);
    EXPECT_FALSE(Equip().IsSpiritMode());
    EXPECT_TRUE(Equip().m_chkPerson.GetCheckValue());
}

TEST_F(RoleEquipTest, ValuesShowTheHeroWithEquipmentAndTheDefenceTipsTellTheParts) {
    g_objHero.m_nOwnDefence = 40;
    g_objHero.m_nOwnAttack = 100;
    g_objHero.m_nDodge = 7;
    // The armour's values come from its type record.
    ItemTypeInfo info;
    const BOOL bHadType = GetItemTypeData()->GetItemType(130005, info);
    const ItemTypeInfo oldInfo = info;
    info.idType = 130005;
    info.sBase17 = 25;
    info.usBase15 = 12;
    GetItemTypeData()->SetItemType(130005, info);
    // Made as the item message makes it: created from its type.
    CItem* pArmour = Wear(3, 130005);
    ASSERT_TRUE(pArmour->Create(500003, 130005));
    g_objHero.SetMaxLife(500);
    g_objHero.SetLife(321);
    Open();
    EXPECT_EQ(Equip().m_staValue[2].GetWindowTextString(), "112");
    EXPECT_EQ(Equip().m_staValue[3].GetWindowTextString(), "65");
    EXPECT_EQ(Equip().m_staValue[6].GetWindowTextString(), "7");
    EXPECT_EQ(Equip().m_staValue[0].GetWindowTextString(), "321/500");
    EXPECT_EQ(Equip().m_staValue[3].GetTipText(), "D 40+25+0=65");
    EXPECT_EQ(Equip().m_staLabel[3].GetTipText(), "D 40+25+0=65");
    g_objHero.m_nOwnDefence = 0;
    g_objHero.m_nOwnAttack = 0;
    g_objHero.m_nDodge = 0;
    if (bHadType) GetItemTypeData()->SetItemType(130005, oldInfo);
}

TEST_F(RoleEquipTest, TheSpiritPageSendsTheSpiritOutUnlessTheHeroMayNotMoveIt) {
    g_objHero.GetHolySpirit()->SetLevel(3);
    Open();
    ASSERT_TRUE(Equip().m_chkSpirit.IsWindowVisible()) << "the spirit page's check shows with a spirit";
    kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_SPIRIT);
    kit.RunFrames(1);
    ASSERT_TRUE(Equip().IsSpiritMode());
    EXPECT_TRUE(Equip().m_btnSpiritOut.IsWindowVisible());
    EXPECT_FALSE(Equip().m_btnSpiritBack.IsWindowVisible());
    // Status 66: only the chat line, nothing sent.
    g_objHero.AddStatus(StatusMask(66));
    kit.Sent();
    kit.Shell().Clock().Advance(10);
    kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_SPIRIT_OUT);
    EXPECT_TRUE(kit.Sent(1015).empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, "Not now");
    g_objHero.ClearStatus(StatusMask(66));
    kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_SPIRIT_OUT);
    EXPECT_EQ(kit.Sent(1015).size(), 1u) << "string action 462";
    // Out of the body, the page offers to call it back.
    g_objHero.m_bSpiritOut = TRUE;
    kit.RunFrames(1);
    EXPECT_TRUE(Equip().m_btnSpiritBack.IsWindowVisible());
    EXPECT_FALSE(Equip().m_btnSpiritOut.IsWindowVisible());
    g_objHero.m_bSpiritOut = FALSE;
    g_objHero.GetHolySpirit()->SetLevel(0);
    // Back on the person page both buttons go.
    kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_PERSON);
    EXPECT_FALSE(Equip().m_btnSpiritOut.IsWindowVisible());
    EXPECT_FALSE(Equip().m_btnSpiritBack.IsWindowVisible());
}

// The spirit page of a level-1 spirit (level data: 1000 to the next level).
class RoleEquipSpiritTest : public RoleEquipTest {
protected:
    RoleEquipSpiritTest() {
        g_objHero.GetHolySpirit()->SetLevel(1);
        Open();
        kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_SPIRIT);
        kit.RunFrames(1);
    }
    ~RoleEquipSpiritTest() override {
        g_objHero.GetHolySpirit()->SetLevel(0);
        g_objHero.GetHolySpirit()->SetExp(0);
        g_objHero.ClearStatus(StatusMask(25));
        g_objHero.SetStatusIconValueB(0);
        GetLuckTerraMgr()->Reset();
        testkit::ForgetLuckArea();
    }
    // The hero draws on a luck area of this bonus, occupied by the given id.
    static void UseArea(int nBonus, OBJID idOccupier) { testkit::UseLuckArea(nBonus, idOccupier, 12, 34); }
    // A GUI event as the main window broadcasts it.
    void Broadcast(int nEvent) {
        PostCmd(4031, static_cast<DWORD>(nEvent));
        kit.RunFrames(1);
    }
    bool Carries(const char* pszEffect) { return Equip().m_staTopEffect.TestFgEffect(pszEffect) != FALSE; }
};

TEST_F(RoleEquipSpiritTest, TheEnergySpeedAddsTheLuckAreaAndOnThisPageTheStatusBonus) {
    ASSERT_TRUE(Equip().IsSpiritMode());
    ASSERT_EQ(CDlgRoleEquip::GetBaseEnergySpeed(), 10);
    UseArea(20, 2000001);
    const struct {
        const char* pszCase;
        bool bStatus;
        int nSpeed;
        const char* pszTip;
        bool bSpeedEffect;
    } kCases[] = {
        {"status 25 adds its 15 to the area's 20", true, 13, "Status bonus +3", true},
        {"the area's 20 alone", false, 12, "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        if (c.bStatus) {
            g_objHero.AddStatus(StatusMask(25));
            g_objHero.SetStatusIconValueB(15);
        } else {
            g_objHero.ClearStatus(StatusMask(25));
            g_objHero.SetStatusIconValueB(0);
        }
        Broadcast(16);
        EXPECT_EQ(Equip().GetEnergySpeed(), c.nSpeed);
        EXPECT_EQ(Equip().m_staEnergySpeed.GetWindowTextString(), "Energy speed " + std::to_string(c.nSpeed));
        EXPECT_EQ(Equip().m_staEnergySpeed.GetTipText(), std::string(c.pszTip));
        EXPECT_EQ(Carries("skd_su"), c.bSpeedEffect);
    }
    // On the person page the status does not count.
    g_objHero.AddStatus(StatusMask(25));
    g_objHero.SetStatusIconValueB(15);
    kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_PERSON);
    Broadcast(16);
    EXPECT_EQ(Equip().GetEnergySpeed(), 12);
}

TEST_F(RoleEquipSpiritTest, TheSpiritsExperienceFillsTheEnergyBarAndItsPercentage) {
    g_objHero.GetHolySpirit()->SetExp(456);
    Broadcast(10);
    EXPECT_EQ(Equip().m_staEnergyText.GetWindowTextString(), "Energy 45%");
    EXPECT_EQ(Equip().m_prgEnergy.m_nValue, 45);
    EXPECT_TRUE(Carries("vigourabsorb"));
    Broadcast(9);
    EXPECT_EQ(Equip().m_staSpiritLevel.GetWindowTextString(), "Spirit level 1");
    EXPECT_EQ(Equip().m_staSpiritExp.GetWindowTextString(), "Experience 45.6%");
}

TEST_F(RoleEquipSpiritTest, TheLuckAreaLineNamesTheOccupierUnlessItIsTheHero) {
    EXPECT_FALSE(Equip().m_staLuckArea.IsWindowVisible()) << "no area, no line";
    UseArea(5, 2000001);
    Broadcast(18);
    EXPECT_TRUE(Equip().m_staLuckArea.IsWindowVisible());
    EXPECT_EQ(Equip().m_staLuckArea.GetWindowTextString(), "Mira's Spring (12, 34), Vale");
    EXPECT_TRUE(Carries("lucky_terra"));
    UseArea(5, g_objHero.GetID());
    Broadcast(19);
    EXPECT_EQ(Equip().m_staLuckArea.GetWindowTextString(), "Your own Spring (12, 34), Vale");
    testkit::ForgetLuckArea();
    Broadcast(18);
    EXPECT_FALSE(Equip().m_staLuckArea.IsWindowVisible());
    EXPECT_FALSE(Carries("lucky_terra"));
    // The luck-area button opens its window and asks after the hero's areas.
    kit.Sent();
    Commands();
    kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_LUCK_AREA);
    bool bOpened = false;
    for (const auto& c : Commands()) bOpened = bOpened || c == std::make_pair(DWORD{4249}, DWORD{1});
    EXPECT_TRUE(bOpened);
    EXPECT_EQ(kit.Sent(2518).size(), 2u);
}

TEST_F(RoleEquipSpiritTest, TheBackgroundFollowsTheProfession) {
    const struct {
        int nProfession;
        const char* pszBack;
    } kCases[] = {{10, "Equip_Baby3BG"}, {20, "Equip_Baby3BG"}, {30, "Equip_Baby4BG"}, {40, "Equip_Baby4BG"}, {0, "RoleVrBG"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nProfession);
        g_objHero.SetProfession(c.nProfession);
        kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_PERSON);
        kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_SPIRIT);
        EXPECT_STREQ(Equip().m_imgSpiritBack.GetTitle(), c.pszBack);
        EXPECT_TRUE(Equip().m_imgSpiritBack.IsWindowVisible());
    }
    kit.ClickCtrl(Equip(), CDlgRoleEquip::IDC_PERSON);
    EXPECT_FALSE(Equip().m_imgSpiritBack.IsWindowVisible()) << "the person page hides the spirit page";
    EXPECT_FALSE(Equip().m_staEnergySpeed.IsWindowVisible());
}

TEST_F(RoleEquipTest, AToolWorksOnlyOnUnmarkedFullEquipmentAndSaysWhyNot) {
    const struct {
        const char* pszCase;
        DWORD idTargetType;
        BYTE ucProperty, ucMarkA, ucMarkB;
        int nAmount;
        DWORD dwLimit;
        bool bMoonBox;
        bool bAllowed;
        const char* pszLine;
    } kCases[] = {
        {"a full helmet", 111005, 0, 0, 0, 10, 10, false, true, nullptr},
        {"not equipment", 1050001, 0, 0, 0, 10, 10, false, false, "Not equipment"},
        {"property bit 1", 111005, 1, 0, 0, 10, 10, false, false, "Hammer cannot work on it"},
        {"the excluded sort 110", 190005, 0, 0, 0, 10, 10, false, false, "Not equipment"},
        {"a marked item and a plain tool", 111005, 0, 1, 0, 10, 10, false, false, "Marked"},
        {"a moon box on an unmarked item", 111005, 0, 0, 0, 10, 10, true, false, "No mark"},
        {"a moon box on a twice marked item", 111005, 0, 1, 1, 10, 10, true, false, "Both marks"},
        {"a moon box on a once marked item", 111005, 0, 0, 1, 10, 10, true, true, nullptr},
        {"below its limit", 111005, 0, 0, 0, 9, 10, false, false, "Hammer needs it worn down"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        CItem target(1, c.idTargetType);
        target.SetProperty(c.ucProperty);
        target.m_ucMoonMarkA = c.ucMarkA;
        target.m_ucMoonMarkB = c.ucMarkB;
        target.SetAmount(c.nAmount);
        target.m_dwAmountLimit = c.dwLimit;
        CItem tool(2, 1060001);
        tool.SetName("Hammer");
        if (c.bMoonBox) tool.SetKindName("MoonBoxEx");
        // A marker line first: the refusal, if any, is the line after it.
        // (lines are ordered by their creation tick).
        kit.Shell().Clock().Advance(10);
        g_objChatMsgManager.AddMsg("--", 2005, 0xFF0000, 0, 0, 0);
        kit.Shell().Clock().Advance(10);
        EXPECT_EQ(CanApplyToEquipment(&target, &tool) != FALSE, c.bAllowed);
        EXPECT_EQ(testkit::ChatLines().back().strText, c.pszLine ? c.pszLine : "--");
    }
    CItem tool(2, 1060001);
    EXPECT_FALSE(CanApplyToEquipment(nullptr, &tool));
}

}  // namespace
