// What the mouse holds: the pick-up by grid code, the held icon at the
// cursor, the drop by target code, and the grid cell commands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SharedHelpers.h"
#include "gui/GuiConfig.h"
#include "gui/KvGrid.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "gui/KvImage.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/ShopList.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "role/GamePlayerSet.h"
#include "role/GameUIImpl.h"
#include "map/GameMap.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/Packet.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "tests/src/shell/ShellInputKit.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgItemMall.h"
#include "tests/support/HeroPurse.h"

int HeldGrowthLevel(DWORD dwGrowth);

namespace {

class ShellHeldTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        ShellInputTest::SetUp();
        m_folder.Write("data/text/held.txt",
                       "290245\treserved cell\n240268\tnone left\n141500\tbag full\n10024\tno points\n");
        std::string icons;
        for (int i = 0; i < 12; ++i)
            icons += "[Item" + std::to_string(1000000 + i) + "]\nFrame0=#FF" + kColours[i % 6] + " 64x64\n";
        m_folder.Write("ani/ItemMinIcon.Ani", icons);
        m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryAni68\t0\tani/ItemMinIcon.Ani\tItem{1}\n");
        m_folder.Write("ani/Control.Ani", "[PublicSash32]\nFrame0=#FF3A4250 40x40\n[Image2]\nFrame0=#50FFFFFF 32x32\n");
        platform::data::ReloadDataLibraries();
        for (DWORD code : {21u, 25u, 61u, 64u, 65u, 69u, 28u}) {
            auto grid = std::make_unique<CKvGrid>();
            grid->PreSetParam(10, 4, static_cast<int>(code));
            grid->MoveWindow(100, 100, 400, 160, TRUE);
            m_dlg.SetGridOfCode(code, grid.get());
            m_grids.push_back(std::move(grid));
        }
        CDlgMain& dlgMain = GetDlgMain();
        dlgMain.m_gridQuick.PreSetParam(9, 1, 84);
        dlgMain.m_gridQuick.MoveWindow(100, 600, 378, 42, TRUE);
        dlgMain.m_gridQuick2.PreSetParam(9, 1, 3);
        dlgMain.m_gridQuick2.MoveWindow(100, 650, 378, 42, TRUE);
        dlgMain.m_bHasQuickGrid2 = TRUE;
        dlgMain.m_idReservedSkill = 0;
        g_objShopList.Close();
        GetItemTypeData()->Clear();
        TakeConfirms();
        TakeMsgBox();
    }
    void TearDown() override {
        testkit::SetHeroStones(0);
        ShellInputTest::TearDown();
    }
    CKvGrid& Grid(DWORD code) { return *m_dlg.GetGridOfCode(code); }
    CItem* Item(DWORD id, DWORD idType, int nPackage = 0) {
        return testkit::PutInPackage(id, idType, nPackage);
    }
    // Lifts cell `index` of a grid as a press does.
    void Lift(DWORD code, int index, DWORD id, DWORD key, BYTE kind) {
        CKvGrid& grid = Grid(code);
        grid.SetCell(index % 10, index / 10, id, static_cast<DWORD>(index), kind);
        grid.SetCellKey(index, key);
        POINT pt{};
        grid.GetCellCenter(index, &pt);
        grid.OnLButtonDown(0, pt);
    }
    std::vector<DWORD> Posted(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const auto& c : Commands())
            if (c.dwCmd == dwCmd) out.push_back(c.dwData);
        return out;
    }
    // Releases on a target what a grid holds under a key, in a drag state.
    void DropOn(int nTarget, DWORD dwSource, DWORD dwKey, DWORD dwDragState = 0) {
        g_bHoldingIcon = 1;
        m_dlg.GetHeld().dwGridCode = dwSource;
        m_dlg.GetHeld().dwKey = dwKey;
        m_dlg.GetHeld().dwDragState = dwDragState;
        m_dlg.DropHeld(nTarget);
    }
    // The chat line (when named) and the command (when not 0) a drop case
    // expects once more, counted before the drop; the chat lines are cleared
    // first, since a notice still shown would only flash again.
    struct DropWatch {
        const char* pszLine;
        DWORD dwCmd;
        size_t nLines, nCmds;
    };
    DropWatch WatchDrop(const char* pszLine, DWORD dwCmd) {
        g_objChatMsgManager.ClearLines(1);
        return {pszLine, dwCmd, pszLine[0] ? CountChat(pszLine) : 0, dwCmd ? Posted(dwCmd).size() : 0};
    }
    // The watched line added and the command posted once (with its data, when given).
    void ExpectWatched(const DropWatch& w, std::optional<DWORD> dwCmdData = std::nullopt) {
        if (w.pszLine[0]) {
            EXPECT_EQ(CountChat(w.pszLine), w.nLines + 1);
        }
        if (!w.dwCmd) return;
        const auto posted = Posted(w.dwCmd);
        ASSERT_EQ(posted.size(), w.nCmds + 1);
        if (dwCmdData) {
            EXPECT_EQ(posted.back(), *dwCmdData);
        }
    }

    // The store requests (1102, 1117) sent since the packets were last cleared.
    struct StoreRequest {
        int nType, nAction, nKind;
        DWORD idItem;
        bool operator==(const StoreRequest& o) const {
            return nType == o.nType && nAction == o.nAction && nKind == o.nKind && idItem == o.idItem;
        }
    };
    std::vector<StoreRequest> StoreRequests() {
        std::vector<StoreRequest> out;
        for (const std::string& p : SentPackets()) {
            testkit::PacketReader r(p);
            if (r.Type() == 1102) {
                r.Seek(8);
                const int nAction = r.U8(), nKind = r.U8();
                r.Seek(16);
                out.push_back({1102, nAction, nKind, r.U32()});
            } else if (r.Type() == 1117) {
                r.Seek(12);
                const int nAction = r.U8(), nKind = r.U8();
                r.Seek(18);
                out.push_back({1117, nAction, nKind, r.U32()});
            }
        }
        return out;
    }
    // The item requests (1009) sent since the packets were last cleared.
    struct ItemRequest {
        int nAction;
        DWORD id, dwData;
        bool operator==(const ItemRequest& o) const { return nAction == o.nAction && id == o.id && dwData == o.dwData; }
    };
    std::vector<ItemRequest> ItemRequests() {
        std::vector<ItemRequest> out;
        for (const std::string& p : SentOfType(1009)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            ItemRequest q{};
            q.id = r.U32();
            q.dwData = r.U32();
            r.Seek(14);
            q.nAction = r.U16();
            out.push_back(q);
        }
        return out;
    }
    // Whether a drop on the ground (item action 3) was sent since the packets were last cleared.
    bool DropSent() {
        for (const ItemRequest& q : ItemRequests())
            if (q.nAction == 3) return true;
        return false;
    }
    static constexpr const char* kColours[] = {"C04030", "30A050", "3060C0", "C0A030", "A040C0", "30B0B0"};
    std::vector<std::unique_ptr<CKvGrid>> m_grids;
};

TEST_F(ShellHeldTest, PickUpByGridCode) {
    const struct {
        DWORD dwCode;
        BYTE ucCellKind;
        bool bHeldBefore;
        bool bHeldAfter;
    } kCases[] = {
        {21, 0, false, true},   // the bag holds its item
        {25, 6, false, true},   // the depot too
        {61, 0, false, true},   // and the creature package
        {64, 0, false, false},  // the second creature store takes out at once
        {69, 0, false, false},  // as the face panel's storage does
        {65, 12, false, false}, // a skill record of a kind other than 1 is not held
        {65, 12, true, true},   // and the flag stays as it was
        {84, 2, true, true},    // the main bar while holding does nothing
    };
    for (const auto& c : kCases) {
        g_bHoldingIcon = c.bHeldBefore ? 1 : 0;
        m_dlg.GetHeld() = CHeldThing{};
        m_dlg.GetHeld().idHeld = 4242;
        if (c.dwCode != 84) Lift(c.dwCode, 3, 1000003, 77, c.ucCellKind);
        m_dlg.PickUpToCursor(c.dwCode);
        EXPECT_EQ(g_bHoldingIcon != 0, c.bHeldAfter) << c.dwCode;
        EXPECT_EQ(m_dlg.GetHeld().dwGridCode, c.dwCode) << c.dwCode;
        if (c.bHeldAfter && !c.bHeldBefore) {
            EXPECT_EQ(m_dlg.GetHeld().dwKey, 77u) << c.dwCode;
            EXPECT_EQ(m_dlg.GetHeld().idHeld, 1000003u) << c.dwCode;
            EXPECT_EQ(m_dlg.GetHeld().ucKind, c.ucCellKind) << c.dwCode;
        }
        if (c.dwCode == 84) {
            EXPECT_EQ(m_dlg.GetHeld().idHeld, 4242u);
        }
    }
}

// Lifting a bag item of status flag 8 is a beginner task step; another item is not.
TEST_F(ShellHeldTest, LiftingABagItemOfStatusFlag8IsATaskStep) {
    Item(9740, 1000003)->m_dwFlags = 8;
    Item(9741, 1000004)->m_dwFlags = 4;
    for (DWORD idItem : {9741u, 9740u}) {
        SCOPED_TRACE(idItem);
        const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(1214);
        g_bHoldingIcon = 0;
        Lift(21, 2, 1000003, idItem, 0);
        m_dlg.PickUpToCursor(21);
        EXPECT_EQ(g_bHoldingIcon, 1);
        EXPECT_EQ(task.Advanced(), idItem == 9740 ? 1 : 0);
    }
    GetBeginnerTaskManager().Reset();
    g_bHoldingIcon = 0;
}

TEST_F(ShellHeldTest, TheSkillPictureIsHeldSixteenPixelsFurtherUpAndLeft) {
    m_dlg.GetHeld().nPointX = 300;
    m_dlg.GetHeld().nPointY = 200;
    m_dlg.PickUpToCursor(28);
    const int nOffset28X = m_dlg.GetHeld().nOffsetX, nOffset28Y = m_dlg.GetHeld().nOffsetY;
    EXPECT_EQ(m_dlg.GetHeld().ucKind, 1);
    Lift(21, 0, 1000000, 5, 0);
    m_dlg.PickUpToCursor(21);
    const CHeldThing& held = m_dlg.GetHeld();
    EXPECT_EQ(nOffset28X - (300 - 0), -16);
    EXPECT_EQ(nOffset28Y - (200 - 0), -16);
    EXPECT_EQ(held.nOffsetX, held.nPointX);
    EXPECT_EQ(held.nOffsetY, held.nPointY);
}

TEST_F(ShellHeldTest, DropByTargetCode) {
    CDlgMain& dlgMain = GetDlgMain();
    // A reserved skill keeps the last main bar cell: another skill is refused, the hold ends.
    dlgMain.m_idReservedSkill = 7000;
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = 29;
    m_dlg.GetHeld().idHeld = 7001;
    dlgMain.m_gridQuick.SetCell(8, 0, 1, 0, 2);
    POINT pt{};
    dlgMain.m_gridQuick.GetCellCenter(8, &pt);
    dlgMain.m_gridQuick.OnLButtonDown(0, pt);  // records the drop cell
    m_dlg.DropHeld(84);
    EXPECT_EQ(CountChat("reserved cell"), 1u);
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_EQ(dlgMain.m_gridQuick.GetCellId(8), 1u);

    // An item on the main bar, a skill on the second bar: nothing, the hold stays.
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = 21;
    m_dlg.DropHeld(84);
    EXPECT_EQ(g_bHoldingIcon, 1);
    m_dlg.GetHeld().dwGridCode = 28;
    m_dlg.DropHeld(3);
    EXPECT_EQ(g_bHoldingIcon, 1);
    // Grids that take no drop.
    for (int nTarget : {29, 32, 66, 74}) {
        m_dlg.DropHeld(nTarget);
        EXPECT_EQ(g_bHoldingIcon, 1) << nTarget;
    }
    // The cancel target ends the hold.
    m_dlg.DropHeld(60);
    EXPECT_EQ(g_bHoldingIcon, 0);
}

TEST_F(ShellHeldTest, AValuableItemOnTheSellListAsksFirst) {
    EXPECT_EQ(HeldGrowthLevel(1457), 8);
    EXPECT_EQ(HeldGrowthLevel(1458), 9);
    for (DWORD dwGrowth : {1458u, 1457u}) {
        SentPackets();
        m_received.clear();
        CItem* pItem = Item(9000 + dwGrowth, 1000001);
        pItem->m_dwData2 = dwGrowth;
        g_bHoldingIcon = 1;
        m_dlg.GetHeld().dwGridCode = 21;
        m_dlg.GetHeld().dwKey = pItem->GetID();
        m_dlg.DropHeld(20);
        EXPECT_EQ(g_bHoldingIcon, 0);
        const bool bSold = ItemRequests() == std::vector<ItemRequest>{{2, 0, pItem->GetID()}};
        EXPECT_EQ(bSold, dwGrowth == 1457) << dwGrowth;
    }
}

TEST_F(ShellHeldTest, QuickBarCellsUseTheirItem) {
    CKvGrid& bar = GetDlgMain().m_gridQuick2;
    // A cell that is no item cell does nothing.
    bar.SetCell(0, 0, 1000001, 0, 2);
    Item(61, 1000001);
    ClearSent();
    m_dlg.UseQuickBarCell((1000001u << 8) | 0);
    EXPECT_TRUE(SentPackets().empty());

    // Of two memory stones of one type the one whose id is the cell's key is used.
    CItem* pFirst = Item(71, 1000002);
    CItem* pSecond = Item(72, 1000002);
    pFirst->SetKindName("MemoryStone");
    pSecond->SetKindName("MemoryStone");
    bar.SetCell(1, 0, 1000002, 0, 8);
    bar.SetCellKey(1, 72);
    m_dlg.UseQuickBarCell((1000002u << 8) | 1);
    EXPECT_EQ(ActionsSent(), (std::vector<std::pair<int, DWORD>>{{9766, 72}}));

    // Without the second bar the use is refused with a debug text.
    GetDlgMain().m_bHasQuickGrid2 = FALSE;
    m_dlg.UseQuickBarCell((1000002u << 8) | 1);
    EXPECT_TRUE(SentPackets().empty());
}

TEST_F(ShellHeldTest, ABulkPurchaseIsLimitedByMoneyOrRoom) {
    ASSERT_TRUE(testkit::OpenShop(m_folder, 44, 4, {{1000005, 100}}));
    for (int i = 0; i < 35; ++i) Item(100 + static_cast<DWORD>(i), 1000000);  // room for 5
    testkit::SetHeroStones(399);                                                // magic stones for 3
    m_dlg.BuyShopItem(1000005);
    EXPECT_EQ(Posted(27), std::vector<DWORD>{4});
    EXPECT_EQ(GetDlgItemMall().GetPurchaseCount(), 3);

    testkit::SetHeroStones(100000);
    m_dlg.BuyShopItem(1000005);
    EXPECT_EQ(Posted(27), (std::vector<DWORD>{4, 3}));
    EXPECT_EQ(GetDlgItemMall().GetPurchaseCount(), 5);
}

TEST_F(ShellHeldTest, ADistillateWithoutCountIsRefused) {
    CItem* pItem = Item(80, 1000001);
    pItem->SetKindName("Distillate");
    pItem->SetAmount(0);
    m_dlg.UseBagItem(pItem);
    EXPECT_EQ(CountChat("none left"), 1u);
    pItem->SetAmount(2);
    m_dlg.UseBagItem(pItem);
    EXPECT_EQ(Posted(3744), std::vector<DWORD>{80});
}

TEST_F(ShellHeldTest, ABagAndAHeldIconAreDrawn) {
    platform::gfx::ResetForTest();
    CKvGrid& bag = Grid(21);
    bag.SetGridMode(1);
    bag.ShowWindow(SW_SHOW);
    for (int i = 0; i < 12; ++i) {
        Item(500 + static_cast<DWORD>(i), 1000000 + static_cast<DWORD>(i));
        bag.SetCell(i % 10, i / 10, 1000000 + static_cast<DWORD>(i), static_cast<DWORD>(i), 0);
        bag.SetCellKey(i, 500 + static_cast<DWORD>(i));
    }
    // Lift the fourth item and carry it to the right.
    POINT pt{};
    bag.GetCellCenter(3, &pt);
    bag.OnLButtonDown(0, pt);
    m_dlg.PickUpToCursor(21);
    ASSERT_EQ(g_bHoldingIcon, 1);
    RECT rcWindow{};
    m_dlg.GetWindowRect(&rcWindow);
    SetCursorPos(rcWindow.left + 620, rcWindow.top + 180);
    CMyBitmap::ShowBlock(0, 0, 1024, 768, 0xff101418);
    bag.Show();
    m_dlg.DrawHeldIcon();
    const auto& view = platform::gfx::BackBuffer();
    EXPECT_EQ(view.At(604 + 16, 164 + 16), 0xffc0a030u);  // the held item's colour at the cursor
    EXPECT_NE(view.At(pt.x, pt.y), 0xffc0a030u);          // its cell is empty now
    platform::gfx::SavePng(platform::gfx::BackBuffer(), m_folder.HostPath("held-grid.png"));
    if (const char* pszPng = std::getenv("VARNEL_HELD_GRID_PNG")) platform::gfx::SavePng(platform::gfx::BackBuffer(), pszPng);
}

TEST_F(ShellHeldTest, TheHeldIconComesFromItsSource) {
    platform::gfx::ResetForTest();
    RECT rcWindow{};
    m_dlg.GetWindowRect(&rcWindow);
    SetCursorPos(rcWindow.left + 620, rcWindow.top + 180);
    CHeroDepot* pDepot = GetHeroDepot();
    pDepot->Add(CHeroDepot::LIST_A, new CItem(9001, 1000003));
    pDepot->Add(CHeroDepot::LIST_2, new CItem(9002, 1000003));
    ASSERT_TRUE(testkit::OpenShop(m_folder, 44, 0, {{1000003, 100}}));
    const struct {
        const char* pszCase;
        BYTE ucKind;
        DWORD dwCode;
        DWORD idHeld;
        DWORD dwKey;
        bool bDrawn;
        bool bStillHeld;
    } kCases[] = {
        {"second bag item from the depot's first list", 0, 258, 1000003, 9001, true, true},
        {"a key missing from that list ends the hold", 0, 258, 1000003, 9002, false, false},
        {"money grid item from the depot's second list", 6, 259, 1000003, 9002, true, true},
        {"shop item by type", 5, 20, 1000003, 0, true, true},
        {"shop type not listed", 5, 20, 1000099, 0, false, true},
        {"kinds 8 to 11 draw nothing", 9, 21, 1000003, 9001, false, true},
    };
    for (const auto& c : kCases) {
        CMyBitmap::ShowBlock(0, 0, 1024, 768, 0xff101418);
        g_bHoldingIcon = 1;
        CHeldThing& held = m_dlg.GetHeld();
        held.ucKind = c.ucKind;
        held.dwGridCode = c.dwCode;
        held.idHeld = c.idHeld;
        held.dwKey = c.dwKey;
        m_dlg.DrawHeldIcon();
        const auto& view = platform::gfx::BackBuffer();
        EXPECT_EQ(view.At(604 + 16, 164 + 16) == 0xffc0a030u, c.bDrawn) << c.pszCase;
        EXPECT_EQ(g_bHoldingIcon == 1, c.bStillHeld) << c.pszCase;
    }
    g_bHoldingIcon = 0;
    pDepot->ClearOf(CHeroDepot::LIST_A);
    pDepot->ClearOf(CHeroDepot::LIST_2);
    g_objShopList.Close();
}

TEST_F(ShellHeldTest, TheSellListAndTheMallRefuseInTheirOrder) {
    m_folder.Write("data/text/sell.txt",
                   "127246\tnot for sale\n161429\tnot in this state\n141105\tthis shop refuses\n10671\tuntradable\n");
    platform::data::ReloadDataLibraries();
    const struct {
        const char* pszCase;
        DWORD dwTarget;
        BYTE ucProperty;
        DWORD dwLock;      // item state
        DWORD idType;
        BYTE ucMonopoly;
        DWORD dwShopFlags;
        bool bUnsellable;
        bool bSold;
        const char* pszBox;  // message box, or ""
        DWORD dwBoxCmd;      // command 1197's text, or 0
    } kCases[] = {
        {"plain", 20, 0, 0, 7000000, 0, 0, false, true, "", 0},
        {"property 64", 20, 64, 0, 7000000, 0, 0, false, false, "not for sale", 0},
        {"equipment in state 2", 20, 0, 1, 190000, 0, 0, false, false, "not in this state", 0},
        {"state 2 in the mall", 139, 0, 1, 190000, 0, 0, false, true, "", 0},
        {"unsellable", 20, 0, 0, 7000000, 0, 0, true, false, "", 250004},
        {"unsellable in the mall", 139, 0, 0, 7000000, 0, 0, true, true, "", 0},
        {"shop flag 4", 20, 0, 0, 7000000, 0, 4, false, false, "", 0},
        {"mall flag 1", 139, 0, 0, 7000000, 0, 1, false, false, "", 0},
        {"mall ignores flag 4", 139, 0, 0, 7000000, 0, 4, false, true, "", 0},
        {"monopoly 1", 139, 0, 0, 7000000, 1, 0, false, false, "", 0},
    };
    DWORD id = 9500;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        SentPackets();
        m_received.clear();
        TakeMsgBox();
        g_objShopList.SetType(c.dwShopFlags);
        CItem* pItem = Item(++id, c.idType);
        pItem->m_ucProperty = c.ucProperty;
        pItem->m_dwLock = c.dwLock;
        pItem->m_ucMonopoly = c.ucMonopoly;
        if (c.bUnsellable) GetGameUIImpl()->SetItemUnsellable(id);
        const size_t nBoxes = c.dwBoxCmd ? Posted(1197).size() : 0;
        g_bHoldingIcon = 1;
        m_dlg.GetHeld().dwGridCode = 21;
        m_dlg.GetHeld().dwKey = id;
        m_dlg.DropHeld(static_cast<int>(c.dwTarget));
        EXPECT_EQ(g_bHoldingIcon, 0);
        EXPECT_EQ(ItemRequests().size(), c.bSold ? 1u : 0u);
        EXPECT_EQ(TakeMsgBox(), c.pszBox);
        if (c.dwBoxCmd) {
            const auto boxes = Posted(1197);
            ASSERT_EQ(boxes.size(), nBoxes + 1);
            EXPECT_EQ(boxes.back(), c.dwBoxCmd);
        }
    }
    g_objShopList.SetType(0);
    // The mall's own icon only ends the hold.
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = 139;
    m_dlg.DropHeld(139);
    EXPECT_EQ(g_bHoldingIcon, 0);
}

TEST_F(ShellHeldTest, SkillTargetsOfTheSecondBarAndTheFeatureGrids) {
    CKvGrid& bar = GetDlgMain().m_gridQuick2;
    g_bHoldingIcon = 1;
    POINT pt{};
    bar.GetCellCenter(4, &pt);
    bar.OnLButtonDown(0, pt);  // a press while holding records the drop cell
    m_dlg.GetHeld().dwGridCode = 28;
    m_dlg.GetHeld().idHeld = 7300;
    m_dlg.DropHeld(49);
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_EQ(bar.GetCellId(4), 7300u);
    EXPECT_EQ(bar.CheckIndex(4), 4);

    // Grids 223 and 268: a bag item while held, or a creature.
    const struct {
        int nTarget;
        DWORD dwSource;
        DWORD dwCmd;
    } kCases[] = {{223, 21, 669}, {223, 63, 670}, {268, 21, 817}, {268, 63, 818}};
    for (const auto& c : kCases) {
        const size_t n = Posted(c.dwCmd).size();
        g_bHoldingIcon = 1;
        m_dlg.GetHeld().dwGridCode = c.dwSource;
        m_dlg.GetHeld().dwKey = 4242;
        m_dlg.DropHeld(c.nTarget);
        EXPECT_EQ(g_bHoldingIcon, 0);
        const auto posted = Posted(c.dwCmd);
        ASSERT_EQ(posted.size(), n + 1) << c.nTarget << " " << c.dwSource;
        EXPECT_EQ(posted.back(), 4242u);
    }
    // The shop lists' own grids take only their own icons.
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = 21;
    m_dlg.DropHeld(141);
    EXPECT_EQ(g_bHoldingIcon, 1);
    m_dlg.GetHeld().dwGridCode = 141;
    m_dlg.DropHeld(141);
    EXPECT_EQ(g_bHoldingIcon, 0);
    // A shop item from the sell list bought into the bag; the special shops post 22.
    g_objHero.SetInteractRoleId(1997);
    const size_t n22 = Posted(22).size();
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = 20;
    m_dlg.GetHeld().idHeld = 1000003;
    m_dlg.DropHeld(21);
    EXPECT_EQ(g_bHoldingIcon, 0);
    ASSERT_EQ(Posted(22).size(), n22 + 1);
    EXPECT_EQ(Posted(22).back(), 1000003u);
    g_objHero.SetInteractRoleId(0);
}

TEST_F(ShellHeldTest, CreatureAndDepotGridsTakeOnlyWhatTheyHold) {
    m_folder.Write("data/text/drops.txt", "10808\tlevel too low\n110003\tnot here\n140002\tnot a creature\n");
    platform::data::ReloadDataLibraries();
    CItem* pBagItem = Item(9700, 7000000);
    CItem* pCreature = Item(9701, 10700000, 1);
    const struct {
        int nTarget;
        DWORD dwSource;
        DWORD dwKey;
        int nHoldAfter;
        const char* pszLine;  // red chat line, or ""
        DWORD dwCmd;          // a command posted, or 0
    } kCases[] = {
        {69, 21, 9700, 0, "not here", 0},    {69, 69, 9701, 0, "", 0},           {144, 21, 9700, 0, "not here", 0},
        {144, 63, 9701, 0, "", 1003},        {144, 144, 9701, 0, "", 0},         {145, 21, 9700, 0, "not a creature", 0},
        {145, 63, 9701, 0, "", 0},           {149, 63, 9700, 0, "not a creature", 0}, {63, 63, 9701, 0, "", 1003},
        {70, 21, 9700, 1, "", 0},            {70, 70, 9701, 0, "", 0},           {64, 21, 9700, 1, "", 0},
        {64, 64, 9701, 0, "", 0},            {253, 253, 9701, 0, "", 0},         {259, 21, 9700, 0, "", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "target " << c.nTarget << " source " << c.dwSource);
        ClearSent();
        const DropWatch watch = WatchDrop(c.pszLine, c.dwCmd);
        DropOn(c.nTarget, c.dwSource, c.dwKey);
        EXPECT_EQ(g_bHoldingIcon, c.nHoldAfter);
        // None of these grids uses a bag item at the mouse.
        EXPECT_FALSE(DropSent());
        ExpectWatched(watch);
    }
    // The second store with room: a creature above the hero's level is refused, else the store asks.
    g_objHero.SetOwnStoreLimit(1);
    pCreature->m_ucReqLevel = 50;
    g_objHero.SetLevel(49);
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = 61;
    m_dlg.GetHeld().dwKey = 9701;
    m_dlg.DropHeld(64);
    EXPECT_EQ(CountChat("level too low"), 1u);
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_TRUE(TakeConfirms().empty());
    g_objHero.SetLevel(50);
    g_bHoldingIcon = 1;
    m_dlg.DropHeld(64);
    EXPECT_EQ(g_bHoldingIcon, 0);
    const auto confirms = TakeConfirms();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].dwKind, 100029u);
    EXPECT_EQ(confirms[0].nTarget, 9701);
    g_objHero.SetLevel(0);
    g_objHero.SetOwnStoreLimit(0);
    (void)pBagItem;
}

// The stores, depot lists and packages take what has room; each row a drop
// of one source on one target, as the drop table gives it.
TEST_F(ShellHeldTest, StoresAndDepotListsTakeWhatHasRoom) {
    m_folder.Write("data/text/stores.txt",
                   "10106\tbag full\n10107\tstore full\n10674\tcannot store\n10699\tpackage full\n");
    platform::data::ReloadDataLibraries();
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    CPlayer* pPartner = new CPlayer;
    pPartner->SetID(900);
    pSet->AddPlayer(pPartner, 12, 12);
    CHeroDepot& depot = *GetHeroDepot();
    depot.SetPartner(900, "Alt", TRUE, FALSE);
    // The depot is the second store; the creature storage a creature store.
    g_objHero.OpenStore(0, 10, 100, true);
    g_objHero.OpenStore(0, 50, 20, true);
    Item(9700, 7000000);                   // a bag item
    Item(9702, 7000000)->m_ucMonopoly = 2;  // one that may not be stored
    Item(9701, 10700000, 1);               // a creature of the creature panel
    g_objHero.SetEquipment(4, new CItem(9900, 1300000));  // worn at place 3, the hero's own
    g_objHero.AddStorageItem(new CItem(9800, 7000000), 10);   // depot place 0
    g_objHero.AddStorageItem(new CItem(9801, 10700000), 10);  // depot place 1, a creature
    CItem* pStored = new CItem(9810, 10700000);
    g_objHero.AddStorageItem(pStored, -1);  // creature storage place 0
    pStored->m_nRestriction = 1;
    CItem* pEgg = new CItem(9820, 10700000);  // the egg selection's creature
    depot.AddToPackageB(pEgg);
    CItem* pDetail = new CItem(9821, 10700000);  // the egg detail's creature
    pDetail->m_nRestriction = 2;
    depot.AddListItem(pDetail);

    struct Transfer {
        int nKind;
        DWORD idItem;
        bool operator==(const Transfer& o) const { return nKind == o.nKind && idItem == o.idItem; }
    };
    const struct {
        int nTarget;
        DWORD dwSource, dwKey, dwDragState;
        int nHoldAfter;
        const char* pszLine;  // red chat line, or ""
        DWORD dwCmd, dwCmdData;  // a command posted, or 0
        int nRequest;            // 9 store, 10 take out, 11 unequip, or 0
        DWORD idRequest;
        int nRequestValue;
        int nTransfer;  // the depot transfer's kind, or 0
        DWORD idTransfer;
    } kCases[] = {
        // The bag takes equipment off, the depot's and the warehouse's items, the depot lists' items.
        {21, 53, 9900, 3, 0, "", 0, 0, 11, 9900, 4, 0, 0},  // place 3 is position 4
        {21, 25, 9800, 0, 0, "", 0, 0, 10, 9800, 10, 0, 0},
        {21, 25, 9801, 1, 0, "", 0, 0, 0, 0, 0, 0, 0},  // not of use class 0: goes back
        {21, 74, 9810, 0, 0, "", 0, 0, 10, 9810, -1, 0, 0},
        {21, 258, 5555, 0, 0, "", 0, 0, 0, 0, 0, 3, 5555},
        {21, 259, 5556, 0, 0, "", 0, 0, 0, 0, 0, 3, 5556},
        // The depot stores a bag item while it has room, never one of monopoly 2.
        {25, 21, 9700, 0, 0, "", 0, 0, 9, 9700, 10, 0, 0},
        {25, 21, 9702, 1, 0, "cannot store", 0, 0, 0, 0, 0, 0, 0},
        {25, 258, 5557, 0, 0, "", 0, 0, 0, 0, 0, 1, 5557},
        {25, 25, 9800, 0, 0, "", 0, 0, 0, 0, 0, 0, 0},
        {25, 63, 9701, 0, 0, "", 0, 0, 0, 0, 0, 0, 0},
        // The creature packages and the creature storage.
        {61, 70, 0, 0, 0, "", 0, 0, 10, 9810, -1, 0, 0},
        {63, 70, 0, 0, 0, "", 0, 0, 10, 9810, -1, 0, 0},
        {63, 254, 9820, 0, 0, "", 752, 9820, 0, 0, 0, 0, 0},
        {63, 256, 9821, 0, 0, "", 751, 9821, 0, 0, 0, 0, 0},
        {70, 61, 9701, 0, 0, "", 0, 0, 9, 9701, -1, 0, 0},
        {70, 63, 9701, 0, 0, "", 0, 0, 9, 9701, -1, 0, 0},
        {70, 254, 9820, 0, 0, "", 752, 9820, 0, 0, 0, 0, 0},
        {70, 256, 9821, 0, 1, "", 751, 9821, 0, 0, 0, 0, 0},
        // The egg lists: a restricted creature stays held.
        {254, 63, 9701, 0, 0, "", 873, 9701, 0, 0, 0, 0, 0},
        {254, 70, 9810, 0, 1, "", 872, 9810, 0, 0, 0, 0, 0},
        {256, 63, 9701, 0, 0, "", 873, 9701, 0, 0, 0, 0, 0},
        {253, 61, 9701, 0, 0, "", 0, 0, 0, 0, 0, 3, 9701},
        // The depot lists take the bag's and the depot's items.
        {258, 21, 9700, 0, 0, "", 0, 0, 0, 0, 0, 1, 9700},
        {258, 25, 0, 0, 0, "", 0, 0, 0, 0, 0, 1, 9800},
        {259, 25, 0, 1, 0, "", 0, 0, 0, 0, 0, 0, 0},
        {259, 21, 9700, 0, 0, "", 0, 0, 0, 0, 0, 1, 9700},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "target " << c.nTarget << " source " << c.dwSource << " key " << c.dwKey);
        SentOfType(1045);
        m_received.clear();
        const DropWatch watch = WatchDrop(c.pszLine, c.dwCmd);
        DropOn(c.nTarget, c.dwSource, c.dwKey, c.dwDragState);
        EXPECT_EQ(g_bHoldingIcon, c.nHoldAfter);
        ExpectWatched(watch, c.dwCmdData);
        const std::vector<StoreRequest> stored = StoreRequests();
        // Nothing is used at the mouse point.
        EXPECT_FALSE(DropSent());
        const std::vector<ItemRequest> items = ItemRequests();
        if (c.nRequest == 11) {
            EXPECT_EQ(items, (std::vector<ItemRequest>{{6, c.idRequest, static_cast<DWORD>(c.nRequestValue)}}));
        } else {
            EXPECT_TRUE(items.empty());
        }
        if (c.nRequest == 9 || c.nRequest == 10) {
            // Check-in is action 1, take-out 2; the depot is kind 10, the storage kind 50.
            const int nKind = c.nRequestValue == 10 ? 10 : 50;
            EXPECT_EQ(stored, (std::vector<StoreRequest>{{nKind == 10 ? 1102 : 1117, c.nRequest == 9 ? 1 : 2, nKind,
                                                          c.idRequest}}));
        } else {
            EXPECT_TRUE(stored.empty());
        }
        std::vector<Transfer> transfers;
        for (const std::string& packet : SentOfType(1045)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const int nAction = r.U16();
            const int nKind = r.U8();
            const int nFlag = r.U8();
            const DWORD idRole = r.U32();
            EXPECT_EQ(nAction, 3);
            EXPECT_EQ(nFlag, 1);
            EXPECT_EQ(idRole, 900u);
            transfers.push_back({nKind, r.U32()});
        }
        if (c.nTransfer) {
            EXPECT_EQ(transfers, (std::vector<Transfer>{{c.nTransfer, c.idTransfer}}));
        } else {
            EXPECT_TRUE(transfers.empty());
        }
    }

    // Full places: the bag, the depot, the creature panel, the storage and the depot lists refuse.
    SentOfType(1045);
    m_received.clear();
    for (int i = 0; i < 38; ++i) Item(20000 + i, 7000000);
    for (int i = 0; i < 98; ++i) g_objHero.AddStorageItem(new CItem(25000 + i, 7000000), 10);
    for (int i = 0; i < 11; ++i) Item(21000 + i, 10700000, 1);
    for (int i = 0; i < 19; ++i) g_objHero.AddStorageItem(new CItem(26000 + i, 7000000), -1);
    for (int i = 0; i < 11; ++i) depot.AddToPackageB(new CItem(22000 + i, 10700000));
    for (int i = 0; i < 9; ++i) depot.AddListItem(new CItem(23000 + i, 10700000));
    for (int i = 0; i < 40; ++i) depot.AddToPackageA(new CItem(24000 + i, 7000000));
    const struct {
        int nTarget;
        DWORD dwSource, dwKey;
        int nHoldAfter;
        const char* pszLine;
        DWORD dwCmd, dwCmdData;
    } kFull[] = {
        {21, 25, 9800, 0, "bag full", 0, 0},     {21, 74, 9810, 0, "bag full", 0, 0},
        {21, 258, 5555, 0, "", 1197, 161313},    {25, 21, 9700, 0, "store full", 0, 0},
        {25, 259, 5555, 0, "", 1197, 10107},     {63, 70, 9810, 0, "", 1197, 10699},
        {70, 61, 9701, 1, "store full", 0, 0},   {70, 63, 9701, 1, "", 1197, 160493},
        {254, 63, 9701, 1, "", 4212, 8},         {256, 63, 9701, 1, "", 4212, 10},
        {258, 21, 9700, 0, "", 4212, 11},
    };
    for (const auto& c : kFull) {
        SCOPED_TRACE(testing::Message() << "full: target " << c.nTarget << " source " << c.dwSource);
        ClearSent();
        const DropWatch watch = WatchDrop(c.pszLine, c.dwCmd);
        DropOn(c.nTarget, c.dwSource, c.dwKey);
        EXPECT_EQ(g_bHoldingIcon, c.nHoldAfter);
        EXPECT_FALSE(DropSent());
        ExpectWatched(watch, c.dwCmdData);
    }
    EXPECT_TRUE(SentOfType(1045).empty());
    g_objHero.ClearStorage();
    depot.SetPartner(0, "", FALSE, FALSE);
    pSet->DelPlayer(900, TRUE, TRUE);
}

// The feature dialogs of the drop table are not built: they take nothing, but
// their refusals hold and no bag item is used at the mouse point.
TEST_F(ShellHeldTest, FeatureDialogTargetsRefuseByTheirRulesAndNeverUseTheItem) {
    m_folder.Write("data/text/features.txt",
                   "140002\tnot a creature\n260052\tno balls\n260053\tequipment only\n140869\tnot this one\n"
                   "140866\tbroken\n260055\tsure?\n129114\t%s has no record\n");
    platform::data::ReloadDataLibraries();
    Item(9700, 7000000);                              // a plain bag item
    Item(9703, 190005)->m_nDurability = 5;           // equipment of quality 5
    Item(9704, 190001)->m_nDurability = 0;           // broken equipment
    Item(9705, 190001)->m_ucProperty = 1;            // property 1
    Item(9706, 7230000)->SetKindName("Expball");
    Item(9707, 190001)->m_nDurability = 9;           // sound equipment
    Item(9701, 10700000, 1);                          // a creature of base type, no record
    const struct {
        int nTarget;
        DWORD dwSource, dwKey;
        const char* pszLine;
        DWORD dwConfirm;  // a confirm kind, or 0
        DWORD dwCmd;      // a command posted, or 0
    } kCases[] = {
        {8, 21, 9700, "", 0, 0},          {99, 21, 9700, "", 0, 0},        {102, 63, 9701, "", 0, 0},
        {110, 63, 9701, "", 0, 0},        {118, 21, 9700, "", 0, 0},       {236, 63, 9701, "", 0, 0},
        {237, 63, 9701, "", 0, 0},        {222, 63, 9701, "", 0, 0},       {94, 63, 9701, "", 0, 0},
        {94, 63, 9700, "not a creature", 0, 0}, {96, 63, 9700, "not a creature", 0, 0},
        {98, 21, 9700, "", 0, 0},         {100, 21, 9706, "no balls", 0, 0},
        {100, 21, 9700, "equipment only", 0, 0}, {100, 21, 9705, "not this one", 0, 0},
        {100, 21, 9704, "broken", 0, 0},  {100, 21, 9707, "", 0, 0},
        // Precious equipment (9703) asks in a typed box, which the crystal's own tests answer.
        {100, 21, 9703, "", 0, 0},
        {126, 21, 9700, "not a creature", 0, 0}, {126, 63, 9701, "", 0, 0},
        {133, 63, 9701, "Hero has no record", 0, 1086},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "target " << c.nTarget << " source " << c.dwSource << " key " << c.dwKey);
        ClearSent();
        const DropWatch watch = WatchDrop(c.pszLine, c.dwCmd);
        DropOn(c.nTarget, c.dwSource, c.dwKey);
        EXPECT_EQ(g_bHoldingIcon, 0);
        EXPECT_FALSE(DropSent());
        const auto confirms = TakeConfirms();
        if (c.dwConfirm) {
            ASSERT_EQ(confirms.size(), 1u);
            EXPECT_EQ(confirms[0].dwKind, c.dwConfirm);
            EXPECT_EQ(confirms[0].strText, "sure?");
            EXPECT_EQ(confirms[0].nTarget, static_cast<int>(c.dwKey));
        } else {
            EXPECT_TRUE(confirms.empty());
        }
        ExpectWatched(watch);
    }
    // The account lock comes first at the experience crystal.
    g_objHero.m_nAccountLock = 1;
    g_objChatMsgManager.ClearLines(1);
    const size_t nLocks = Posted(3204).size();
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = 21;
    m_dlg.GetHeld().dwKey = 9706;
    m_dlg.DropHeld(100);
    EXPECT_EQ(Posted(3204).size(), nLocks + 1);
    EXPECT_EQ(CountChat("no balls"), 0u) << "the lock answers before the refusal";
    g_objHero.m_nAccountLock = 0;
}

TEST_F(ShellHeldTest, TheFaceStorageAndTheEquipmentSlotPickUpByTheirRules) {
    m_folder.Write("data/text/pick.txt",
                   "10698\tcreature bag full\n110011\t%s is broken\n160010\tnothing to repair\n");
    platform::data::ReloadDataLibraries();
    // The face panel's storage: a creature, an egg and a plain item.
    const DWORD kStored[] = {9810, 9811, 9812};
    const DWORD kTypes[] = {10700000, 10800000, 7000000};
    g_objHero.OpenStore(0, 50, -1, true);
    for (int i = 0; i < 3; ++i) g_objHero.AddStorageItem(new CItem(kStored[i], kTypes[i]), -1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SentPackets();
        m_received.clear();
        g_bHoldingIcon = 0;
        Lift(69, i, kTypes[i], kStored[i], 0);
        m_dlg.PickUpToCursor(69);
        EXPECT_EQ(g_bHoldingIcon, 0);
        const auto confirms = TakeConfirms();
        if (i == 1) {
            // An egg asks first, with its place.
            ASSERT_EQ(confirms.size(), 1u);
            EXPECT_EQ(confirms[0].dwKind, 100086u);
            EXPECT_EQ(confirms[0].nTarget, 1);
            EXPECT_TRUE(StoreRequests().empty());
        } else {
            EXPECT_TRUE(confirms.empty());
            EXPECT_EQ(StoreRequests(), (std::vector<StoreRequest>{{1117, 2, 50, kStored[i]}}));
        }
    }
    // A creature needs room in the creature bag.
    for (int i = 0; i < CHero::GetPackageCapacity(1); ++i) Item(21000 + i, 10700000, 1);
    m_received.clear();
    Lift(69, 0, kTypes[0], kStored[0], 0);
    m_dlg.PickUpToCursor(69);
    EXPECT_EQ(CountChat("creature bag full"), 1u);
    EXPECT_TRUE(StoreRequests().empty());
    g_objHero.ClearStorage();

    // The equipment slot holds the worn item with its place, or serves a pending action.
    auto slot = std::make_unique<CKvGrid>();
    slot->PreSetParam(10, 4, 53);
    slot->MoveWindow(100, 300, 400, 160, TRUE);
    m_dlg.SetGridOfCode(53, slot.get());
    CItem* pWorn = new CItem(9900, 190001);
    pWorn->SetName("Blade");
    pWorn->m_nMaxDurability = 50;
    g_objHero.SetEquipment(4, pWorn);  // place 3, the hero's own
    Lift(53, 3, 190001, 9900, 0);
    m_dlg.PickUpToCursor(53);
    EXPECT_EQ(g_bHoldingIcon, 1);
    EXPECT_EQ(m_dlg.GetHeld().ucKind, 7);
    EXPECT_EQ(m_dlg.GetHeld().dwDragState, 3u);
    g_bHoldingIcon = 0;
    const struct {
        int nDurability;
        const char* pszLine;
    } kRepairs[] = {{0, "Blade is broken"}, {50, "nothing to repair"}, {20, ""}};
    for (const auto& c : kRepairs) {
        SCOPED_TRACE(c.nDurability);
        pWorn->m_nDurability = c.nDurability;
        g_objChatMsgManager.ClearLines(1);  // a notice still shown would only flash again
        const size_t nLines = c.pszLine[0] ? CountChat(c.pszLine) : 0;
        m_dlg.m_dwPendingItemAction = 108;
        Lift(53, 3, 190001, 9900, 0);
        m_dlg.PickUpToCursor(53);
        EXPECT_EQ(g_bHoldingIcon, 0);
        EXPECT_EQ(m_dlg.m_dwPendingItemAction, 0u);
        if (c.pszLine[0]) {
            EXPECT_EQ(CountChat(c.pszLine), nLines + 1);
        }
    }
    m_dlg.SetGridOfCode(53, nullptr);
}

TEST_F(ShellHeldTest, TheFaceStorageTakesFiveCreaturesOfTheHerosLevelAndProfession) {
    m_folder.Write("data/text/face.txt", "10808\tnot for you\n10860\tstorage full\n");
    platform::data::ReloadDataLibraries();
    CItem* pCreature = Item(9701, 10700000, 1);
    g_objHero.SetLevel(40);
    const struct {
        int nLevel, nProfession, nStored;
        const char* pszLine;
    } kCases[] = {
        {40, 0, 0, ""}, {41, 0, 0, "not for you"}, {40, 7, 0, "not for you"}, {0, 0, 5, "storage full"}, {0, 0, 4, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nLevel << " " << c.nProfession << " " << c.nStored);
        pCreature->m_ucReqLevel = static_cast<BYTE>(c.nLevel);
        pCreature->m_ucReqProfession = static_cast<BYTE>(c.nProfession);
        g_objHero.ClearStorage();
        // Stored creatures of their own: the store releases what it holds.
        for (int i = 0; i < c.nStored; ++i)
            g_objHero.AddStorageItem(new CItem(static_cast<OBJID>(9800 + i), 10700000), -1);
        const DropWatch watch = WatchDrop(c.pszLine, 0);
        const size_t nRefresh = Posted(1003).size();
        DropOn(69, 61, 9701);
        EXPECT_EQ(g_bHoldingIcon, 0);
        ExpectWatched(watch);
        EXPECT_EQ(Posted(1003).size(), nRefresh + (std::string(c.pszLine) == "not for you" ? 1u : 0u));
    }
    g_objHero.ClearStorage();
    g_objHero.SetLevel(0);
}

}  // namespace

namespace {

// The own (second) store: a pick-up takes its item out at once by its class,
// a drop from the creature package stops at the store's limit, and the star
// query asks for 10,000 magic stones.
TEST_F(ShellHeldTest, TheOwnStoreTakesOutAtOnceAndTakesCreaturesUpToItsLimit) {
    m_folder.Write("data/text/own.txt",
                   "10698\tcreature bag full\n10860\tstore full\n10808\tnot for you\n140150\tstones needed\n");
    platform::data::ReloadDataLibraries();
    const DWORD kStored[] = {9820, 9821, 9822};
    const DWORD kTypes[] = {10700000, 10800000, 7000000};  // a creature, an egg, a plain item
    g_objHero.OpenOwnStore(g_objHero.GetID(), CHero::kOwnStoreKind);
    for (int i = 0; i < 3; ++i) g_objHero.AddOwnStoreItem(new CItem(kStored[i], kTypes[i]));
    ASSERT_EQ(g_objHero.GetStorage2Amount(), 3);
    EXPECT_EQ(g_objHero.GetStore2ItemByIndex(2)->GetID(), kStored[2]);
    EXPECT_EQ(g_objHero.GetStore2ItemByIndex(3), nullptr);
    EXPECT_EQ(g_objHero.GetStore2ItemByIndex(-1), nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SentPackets();
        m_received.clear();
        g_bHoldingIcon = 0;
        Lift(64, i, kTypes[i], kStored[i], 0);
        m_dlg.PickUpToCursor(64);
        EXPECT_EQ(g_bHoldingIcon, 0);
        const auto confirms = TakeConfirms();
        if (i == 1) {
            ASSERT_EQ(confirms.size(), 1u);
            EXPECT_EQ(confirms[0].dwKind, 100087u);
            EXPECT_EQ(confirms[0].nTarget, 1);
            EXPECT_TRUE(StoreRequests().empty());
        } else {
            EXPECT_TRUE(confirms.empty());
            EXPECT_EQ(StoreRequests(), (std::vector<StoreRequest>{{1117, 2, 70, kStored[i]}}));
        }
    }
    // An empty place takes nothing out.
    m_received.clear();
    Lift(64, 5, 0, 0, 0);
    m_dlg.PickUpToCursor(64);
    EXPECT_TRUE(StoreRequests().empty());
    EXPECT_FALSE(g_objHero.CheckOutOwnStoreItem(4242));

    // A drop from the creature package: at the limit the store refuses and
    // its page is drawn again; below it the hero's level decides, then the
    // confirm box asks.
    CItem* pCreature = Item(9702, 10700000, 1);
    g_objHero.SetLevel(40);
    const struct {
        int nLimit, nReqLevel;
        const char* pszLine;
        bool bConfirm, bRefresh;
    } kDrops[] = {
        {3, 0, "store full", false, true},
        {0, 0, "store full", false, true},
        {4, 41, "not for you", false, false},
        {4, 40, "", true, false},
    };
    for (const auto& c : kDrops) {
        SCOPED_TRACE(testing::Message() << "limit " << c.nLimit << " level " << c.nReqLevel);
        g_objHero.SetOwnStoreLimit(c.nLimit);
        pCreature->m_ucReqLevel = static_cast<BYTE>(c.nReqLevel);
        const DropWatch watch = WatchDrop(c.pszLine, 0);
        const int nRefreshes = GetDlgBestionMain().m_nStorePageRefreshes;
        DropOn(64, 61, 9702);
        EXPECT_EQ(g_bHoldingIcon, 0);
        ExpectWatched(watch);
        EXPECT_EQ(GetDlgBestionMain().m_nStorePageRefreshes, nRefreshes + (c.bRefresh ? 1 : 0));
        const auto confirms = TakeConfirms();
        ASSERT_EQ(confirms.size(), c.bConfirm ? 1u : 0u);
        if (c.bConfirm) {
            EXPECT_EQ(confirms[0].dwKind, 100029u);
            EXPECT_EQ(confirms[0].nTarget, 9702);
        }
    }
    g_objHero.ClearOwnStore();
    g_objHero.SetOwnStoreLimit(0);
    g_objHero.SetLevel(0);

    // The star query: 9,999 magic stones are too few, 10,000 do.
    for (DWORD dwStones : {9999u, 10000u}) {
        SCOPED_TRACE(dwStones);
        testkit::SetHeroStones(dwStones);
        g_objChatMsgManager.ClearLines(1);
        g_bHoldingIcon = 1;
        m_dlg.GetHeld().dwGridCode = 63;
        m_dlg.GetHeld().dwKey = 9702;
        m_dlg.DropHeld(96);
        EXPECT_EQ(g_bHoldingIcon, 0);
        EXPECT_EQ(CountChat("stones needed"), dwStones < 10000 ? 1u : 0u);
    }
    testkit::SetHeroStones(0);
}

// The creature panel's selected creature is held by its item id, its
// selected skill as a magic skill; operate mode 21 holds nothing.
TEST_F(ShellHeldTest, TheCreaturePanelHoldsItsSelectedCreatureAndSkill) {
    CItem* pCreature = Item(9730, 10700003, 1);
    CDlgBestionMain& panel = GetDlgBestionMain();
    panel.m_nSelIndex = g_objHero.GetPackageAmount(1) - 1;
    g_bHoldingIcon = 0;
    m_dlg.PickUpToCursor(63);
    EXPECT_EQ(g_bHoldingIcon, 1);
    EXPECT_EQ(m_dlg.GetHeld().ucKind, 0);
    EXPECT_EQ(m_dlg.GetHeld().dwKey, pCreature->GetID());
    EXPECT_EQ(m_dlg.GetHeld().dwGridCode, 63u);
    g_bHoldingIcon = 0;
    m_dlg.m_nOperateMode = 21;
    m_dlg.PickUpToCursor(63);
    EXPECT_EQ(g_bHoldingIcon, 0);
    m_dlg.m_nOperateMode = 0;
    panel.m_nSelIndex = -1;
    m_dlg.PickUpToCursor(63);
    EXPECT_EQ(g_bHoldingIcon, 0) << "no selected creature";

    // The skill under the cursor is picked up.
    CDlgBestionSkill& skills = GetDlgBestionSkill();
    CKvImage& icon = *skills.m_pImgSkill[2];
    icon.SetIconStyle(nullptr, 5, 68, nullptr);
    icon.SetIcon("MagicSkillType6001", CDlgBestionSkill::KIND_ACTIVE, 6001, 0, 0);
    icon.WindowProc(WM_MOUSEMOVE, 0, 0);
    m_dlg.PickUpToCursor(68);
    EXPECT_EQ(g_bHoldingIcon, 1);
    EXPECT_EQ(m_dlg.GetHeld().ucKind, 2);
    EXPECT_EQ(m_dlg.GetHeld().idHeld, 6001u);
    g_bHoldingIcon = 0;
    icon.ClearIcon();  // an empty slot under the cursor
    m_dlg.PickUpToCursor(68);
    EXPECT_EQ(g_bHoldingIcon, 0);
}

}  // namespace

namespace {

// A magic type line: type, sort and name in columns 1 to 3, level in 8, the
// other 61 columns 0.
std::string MagicTypeLine(DWORD idType, DWORD dwSort) {
    std::string line;
    for (int n = 1; n <= 61; ++n) {
        const std::string value = n == 1 ? std::to_string(idType) : n == 2 ? std::to_string(dwSort) : n == 3 ? "Skill" : "0";
        line += (n > 1 ? " " : "") + value;
    }
    return line + "\n";
}

// Lifting from and dropping on the main quick bar play the main window's
// two sounds; a skill of sort 75 or 76 placed there is a beginner task step.
TEST_F(ShellHeldTest, TheMainBarPlaysItsSoundsAndASort75SkillIsATaskStep) {
    m_folder.Write("ini/GUI.ini", "[0-102]\nSoundPickMainSkill=sound/pick.wav\nSoundDropMainSkill=sound/drop.wav\n");
    m_folder.Write("ini/MagicType.ini", MagicTypeLine(4100, 75) + MagicTypeLine(4101, 3));
    platform::data::ReloadDataLibraries();
    g_objMagicData.Load();
    g_objGuiConfig.Reload();
    m_dlg.m_bInitOk = TRUE;
    g_objHero.AddMagic(4100, 0, 0);
    g_objHero.AddMagic(4101, 0, 0);
    ASSERT_NE(g_objHero.GetMagic(4100), nullptr);
    for (DWORD idSkill : {4101u, 4100u}) {
        SCOPED_TRACE(idSkill);
        m_sounds.clear();
        const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(3012);
        m_dlg.PickUpToCursor(84);
        ASSERT_EQ(g_bHoldingIcon, 1);
        EXPECT_EQ(m_sounds, std::vector<std::string>{"sound/pick.wav"});
        // The bar's long press lifts the cell; here the record gets the skill.
        m_dlg.GetHeld().idHeld = idSkill;
        m_dlg.GetHeld().ucKind = 2;
        m_dlg.DropHeld(84);
        EXPECT_EQ(g_bHoldingIcon, 0);
        EXPECT_EQ(m_sounds, (std::vector<std::string>{"sound/pick.wav", "sound/drop.wav"}));
        EXPECT_EQ(task.Advanced(), idSkill == 4100 ? 1 : 0);
    }
    GetBeginnerTaskManager().Reset();
    m_dlg.m_bInitOk = FALSE;
    g_objHero.ClearMagic();
}

}  // namespace
