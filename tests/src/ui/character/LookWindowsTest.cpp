// The NPC's face and hair shops and the nascent soul's looks: the entries
// listed for the hero's kind, paging, what OK buys or sends, the turning
// previews and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/ShopData.h"
#include "items/ShopList.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/Input.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "tests/support/ShopKit.h"
#include "ui/character/DlgChangeLook.h"
#include "ui/character/DlgSoulFormPreview.h"
#include "tests/support/HeroPurse.h"

namespace {

// Drives the face shop, hair shop and soul form dialogs through their buttons, then checks their
// controls and the packets they send. A shop test first writes the shop file and the item type
// records, then opens the dialog, which lists what it finds for the NPC and the hero's kind. The
// soul tests load their own form and hair table before opening. Hero, shop list and type table are
// globals, so the shop fixture resets them after each test.
constexpr DWORD kShopNpc = 7301;

class LookWindowsTest : public testkit::MainPanelFixture {
protected:
    LookWindowsTest() : MainPanelFixture("10024\tNot enough silver\n61071\tFace %u\n61070\tHair %u\n") {
        g_objHero.m_ucSex = 1;
        testkit::SetHeroGold(1000);
    }
    ~LookWindowsTest() override {
        g_objShopList.Close();
        GetShopData().Clear();
        GetItemTypeData()->Clear();
        g_objHero.SetInteractRoleId(0);
        testkit::SetHeroGold(0);
    }
    // The NPC's shop: each entry a type id, the kind it is for and its price.
    struct Entry {
        DWORD idType;
        BYTE ucKind;
        DWORD dwPrice;
    };
    // The shop file carries only type ids; kind and price reach the dialog through the type
    // records stored in the same loop. ItemAmount must match the ItemN lines, which count from 0:
    // eleven entries give Item0 to Item10.
    void WriteShop(const std::vector<Entry>& entries) {
        std::string text = "[Header]\nAmount=1\n[Shop]\nID=" + std::to_string(kShopNpc) +
                           "\nName=Looks\nType=0\nItemAmount=" + std::to_string(entries.size()) + "\n";
        for (size_t i = 0; i < entries.size(); ++i) {
            text += "Item" + std::to_string(i) + "=" + std::to_string(entries[i].idType) + "\n";
            ItemTypeInfo info;
            info.SetName("look");
            info.ucReqSex = entries[i].ucKind;
            info.dwPrice = entries[i].dwPrice;
            GetItemTypeData()->SetItemType(entries[i].idType, info);
        }
        testkit::WriteShopFile(kit.Folder(), text);
        // Showing the face window passes no NPC id, so the shop has to be found through the role
        // the hero is interacting with.
        g_objHero.SetInteractRoleId(kShopNpc);
    }
    // The type ids the slots show, in slot order.
    std::vector<DWORD> Shown(CDlgLookShop& dlg, int nSlots) {
        std::vector<DWORD> out;
        // Slots count from 1. Empty ones are skipped, so a part-filled page gives a shorter list.
        for (int i = 1; i <= nSlots; ++i)
            if (const CItem* pItem = dlg.GetSlotEntry(i)) out.push_back(pItem->GetTypeID());
        return out;
    }
    // The item types the shop was asked for.
    std::vector<DWORD> Bought() {
        std::vector<DWORD> out;
        // Takes in each 1009 message still recorded, so a test clears Sent() right before pressing
        // OK.
        for (const std::string& p : Sent().OfType(1009)) {
            testkit::PacketReader r(p);
            r.Seek(8);
            out.push_back(r.U32());
        }
        return out;
    }
    CDlgChangeFace& Face() { return M().m_dlgChangeFace; }
    CDlgChangeHair& Hair() { return M().m_dlgChangeHair; }
};

TEST_F(LookWindowsTest, TheFaceShopListsTheHerosKindSixToAPage) {
    std::vector<Entry> entries;
    for (DWORD i = 0; i < 9; ++i) entries.push_back({500010 + i, 1, 100});
    // Placed third, so the filter must close the gap: slot 3 has to show 500012.
    entries.insert(entries.begin() + 2, Entry{500100, 2, 100});  // the other kind
    entries.push_back({500200, 0, 100});                         // either kind
    WriteShop(entries);
    Face().ShowWindow(SW_SHOW);
    // Eleven entries less the one of kind 2. The shared entry counts towards the hero's own kind,
    // which is why the other count stays 0.
    EXPECT_EQ(Face().m_nCountKind1, 10);
    EXPECT_EQ(Face().m_nCountKind2, 0);
    EXPECT_EQ(Face().m_staName.GetWindowTextString(), "Looks");
    EXPECT_EQ(Shown(Face(), 6), (std::vector<DWORD>{500010, 500011, 500012, 500013, 500014, 500015}));
    kit.ClickCtrl(Face(), CDlgChangeFace::IDC_NEXT);
    EXPECT_EQ(Shown(Face(), 6), (std::vector<DWORD>{500016, 500017, 500018, 500200}));
    // A third page would start at 12, past the ten entries, so the start stays at 6.
    kit.ClickCtrl(Face(), CDlgChangeFace::IDC_NEXT);
    EXPECT_EQ(Face().GetPageStart(), 6);
    kit.ClickCtrl(Face(), CDlgChangeFace::IDC_PREV);
    EXPECT_EQ(Face().GetPageStart(), 0);
    kit.ClickCtrl(Face(), CDlgChangeFace::IDC_PREV);
    EXPECT_EQ(Face().GetPageStart(), 0);
    // The same shop for a hero of the other kind: its entry and the shared one.
    g_objHero.m_ucSex = 2;
    // The list is built on opening, so the window is reopened after the hero's kind changes.
    Face().ShowWindow(SW_HIDE);
    Face().ShowWindow(SW_SHOW);
    EXPECT_EQ(Shown(Face(), 6), (std::vector<DWORD>{500100, 500200}));
    EXPECT_EQ(Face().m_nCountKind2, 2);
}

TEST_F(LookWindowsTest, AFaceCostingAllTheSilverIsBoughtAndOneMoreIsRefused) {
    Connect();
    // The hero holds 1000, so the two prices sit exactly on the limit and one above it.
    WriteShop({{500010, 1, 1000}, {500011, 1, 1001}});
    Face().ShowWindow(SW_SHOW);
    Sent().Clear();
    ClearChat();
    Face().SelectSlot(1);
    EXPECT_EQ(Face().m_staPrice.GetWindowTextString(), "Face 1000");
    kit.ClickCtrl(Face(), CDlgChangeFace::IDC_OK);
    EXPECT_EQ(Bought(), std::vector<DWORD>{500010});
    EXPECT_NE(g_objHero.GetBodyEffect().Test("ChangeFace"), 0);
    EXPECT_TRUE(Face().IsWindowVisible());
    Sent().Clear();
    Face().SelectSlot(2);
    kit.ClickCtrl(Face(), CDlgChangeFace::IDC_OK);
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(RedLines(10024), 1u);
    // An empty slot is no choice.
    Face().SelectSlot(3);
    // Only two entries are listed, so choosing slot 3 leaves the earlier selection in place.
    EXPECT_EQ(Face().GetSelSlot(), 2);
}

TEST_F(LookWindowsTest, TheHairShopBuysTheChosenColourOfAStyleAndNeverTheNextStyle) {
    Connect();
    // Two styles, the first with three colours (its own entry and two variants).
    WriteShop({{600010, 1, 10}, {600011, 1, 20}, {600012, 1, 30}, {600020, 1, 40}, {600030, 2, 50}});
    GetDlgMain().OpenChangeHair(static_cast<int>(kShopNpc));
    ASSERT_TRUE(Hair().IsWindowVisible());
    // Ids that differ only in the last digit are colours of one style: 600010 to 600012 fill one
    // slot and 600020 the next, while 600030 is for the other kind.
    EXPECT_EQ(Shown(Hair(), 8), (std::vector<DWORD>{600010, 600020}));
    EXPECT_EQ(Hair().m_nCountKind1, 2);
    Hair().SelectSlot(1);
    EXPECT_EQ(Hair().m_nColour, 1);
    EXPECT_EQ(Hair().m_chkColour[0].GetCheckValue(), 1);
    // Control ids count colours from 0 and SelectColour from 1, so +2 is the third colour, 600012
    // at 30.
    kit.ClickCtrl(Hair(), CDlgChangeHair::IDC_FIRST_COLOUR + 2);
    EXPECT_EQ(Hair().m_chkColour[0].GetCheckValue(), 0);
    EXPECT_EQ(Hair().m_staPrice.GetWindowTextString(), "Hair 30");
    Sent().Clear();
    kit.ClickCtrl(Hair(), CDlgChangeHair::IDC_OK);
    EXPECT_EQ(Bought(), std::vector<DWORD>{600012});
    // The fourth colour would be the next style: nothing is chosen or bought.
    Hair().SelectColour(4);
    // Counting on through the flat list from 600010, the fourth entry would be 600020, which
    // belongs to another style.
    EXPECT_EQ(Hair().GetChosenEntry(), nullptr);
    Sent().Clear();
    Hair().OnBtnOk();
    EXPECT_TRUE(Bought().empty());
}

TEST_F(LookWindowsTest, HoldingTheRightTurnButtonForASecondTurnsThePreviewBy80) {
    WriteShop({{600010, 1, 10}});
    GetDlgMain().OpenChangeHair(static_cast<int>(kShopNpc));
    RECT rc{};
    Hair().m_btnRight.GetWindowRect(&rc);
    kit.MoveGui((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    // The turn depends on the button being held while the cursor rests on it, so the key is left
    // down across frames instead of being clicked.
    platform::ui::NoteKey(VK_LBUTTON, true);
    // The frames draw the dialog every 20 ms; the first starts the turn from now.
    Hair().Show();
    EXPECT_EQ(Hair().GetAngle(), 0.0F);
    // 50 frames of 20 ms make 1000 ms, which at 80 degrees a second is 1.6 degrees a frame.
    for (int i = 0; i < 50; ++i) {
        kit.Clock().Advance(20);
        Hair().Show();
    }
    platform::ui::NoteKey(VK_LBUTTON, false);
    EXPECT_NEAR(Hair().GetAngle(), 80.0F, 0.01F);
    // Let go, the preview stays where it is.
    kit.Clock().Advance(200);
    Hair().Show();
    EXPECT_NEAR(Hair().GetAngle(), 80.0F, 0.01F);
}

// --- the nascent soul ---------------------------------------------------------------------

class SoulFormTest : public testkit::MainPanelFixture {
protected:
    // Lists are separated by semicolons. Profession 30 has a form but an empty hair list, and 20
    // has no row, which gives the two failure cases.
    SoulFormTest() : MainPanelFixture("", {{"data/clientdata/soulform.tsv",
                                             "Profession\tKind\tForm\tHair\n10\t1\t3001;3002;3003\t41;42\n"
                                             "30\t1\t4001\t\n"}}) {
        // The libraries must be read again for the table written by this fixture to take effect.
        platform::data::ReloadClientData();
        g_objHero.m_ucSex = 1;
    }
    CDlgSoulFormPreview& Soul() { return M().m_dlgSoulFormPreview; }
    // Init comes last because it hides the dialog again when the lists cannot be filled; showing
    // afterwards would undo that.
    void Open() {
        Soul().ShowWindow(SW_SHOW);
        Soul().Init();
    }
};

TEST_F(SoulFormTest, TheArrowsWrapAndOkSendsTheHairAndTheForm) {
    Connect();
    g_objHero.SetProfession(10);
    Open();
    ASSERT_TRUE(Soul().IsWindowVisible());
    EXPECT_EQ(Soul().m_staForm.GetWindowTextString(), "1/3");
    EXPECT_EQ(Soul().m_staHair.GetWindowTextString(), "1/2");
    // Going back from the first of three forms wraps to the third, 3003.
    kit.ClickCtrl(Soul(), CDlgSoulFormPreview::IDC_FORM_PREV);
    EXPECT_EQ(Soul().m_staForm.GetWindowTextString(), "3/3");
    EXPECT_EQ(Soul().GetForm(), 3003u);
    kit.ClickCtrl(Soul(), CDlgSoulFormPreview::IDC_FORM_NEXT);
    EXPECT_EQ(Soul().m_staForm.GetWindowTextString(), "1/3");
    kit.ClickCtrl(Soul(), CDlgSoulFormPreview::IDC_HAIR_NEXT);
    EXPECT_EQ(Soul().GetHair(), 42u);
    Sent().Clear();
    kit.ClickCtrl(Soul(), CDlgSoulFormPreview::IDC_OK);
    EXPECT_FALSE(Soul().IsWindowVisible());
    const std::vector<std::string> sent = Sent().OfType(2231);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 107);
    // Hair sits at offset 12 and the form follows at 16, the reverse of the table's column order.
    r.Seek(12);
    EXPECT_EQ(r.U32(), 42u);    // hair
    EXPECT_EQ(r.U32(), 3001u);  // form
    // Closing sends nothing.
    Open();
    Sent().Clear();
    kit.ClickCtrl(Soul(), CDlgSoulFormPreview::IDC_CLOSE);
    EXPECT_TRUE(Sent().OfType(2231).empty());
}

TEST_F(SoulFormTest, WithoutARecordOrWithAnEmptyListTheDialogSaysSoAndHides) {
    // 20 has no record; 30 has one with no hair.
    for (int nProfession : {20, 30}) {
        SCOPED_TRACE(nProfession);
        g_objHero.SetProfession(nProfession);
        ClearChat();
        Open();
        EXPECT_FALSE(Soul().IsWindowVisible());
        EXPECT_EQ(RedLines(std::string("Init holyspirit fail")), 1u);
    }
}

}  // namespace
