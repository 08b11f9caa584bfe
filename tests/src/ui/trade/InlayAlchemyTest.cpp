// The gem inlay (window 47, command 1215), the soul-stone inlay (window 4,
// command 1103) and the alchemy refine (window 73, command 3711) as the
// server opens them: what their slots take and refuse, the prices and
// requests, the gem taken out after the fee question, and the alchemy bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgAlchemyRefine.h"
#include "ui/trade/DlgGemInlay.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSoulStoneInlay.h"
#include "tests/support/HeroPurse.h"

namespace inlayalchemytest {

using testkit::RelationRoad;

// Armour of sort 103 (gem bit 0x08; the last digit of its types is the
// quality: 130011 quality 1 to 130015 quality 5, 130024 another family), a
// coat (sort 110, no bit), a ring that is no equipment, two gems and a stone
// of another group.
constexpr DWORD kArmour = 130014, kArmourQ1 = 130011, kArmourQ2 = 130012, kArmourQ5 = 130015, kOtherArmour = 130024;
constexpr DWORD kCoat = 190004, kRing = 2010050, kGemA = 1038000, kGemB = 1038010,
                kNotGem = 1039000, kSoulStone = 2010030;

// Registers an item type with nothing but its name set. Lines such as 117194 and 120153 print that
// name, so the tests can compare against it. The entry goes into the shared type table, and the
// fixture does not take it out again.
void Type(DWORD idType, const char* pszName) {
    ItemTypeInfo info;
    info.SetName(pszName);
    GetItemTypeData()->SetItemType(idType, info);
}

// Builds an expected line by running the text id and its arguments through FormatGameText, so a
// test compares against the text table and not against a copied sentence. The finished line is cut
// from a 512 byte buffer and returned as a string of its own.
std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

// The dialogs, the hero and the type table are shared by the whole test program. The fixture
// therefore registers its types on the way in and undoes on the way out what a test may leave
// behind: open windows, a shown box, items, changed gold and a held icon. The destructor does this
// even when a fatal assertion has ended the test early.
class InlayAlchemyTest : public ::testing::Test {
protected:
    InlayAlchemyTest() {
        // The five armour types share one name on purpose, so a line that prints the equipment
        // reads "Guard mail" whatever quality or family was dropped.
        for (DWORD idType : {kArmour, kArmourQ1, kArmourQ2, kArmourQ5, kOtherArmour})
            Type(idType, "Guard mail");
        Type(kCoat, "Coat");
        Type(kRing, "Ring");
        Type(kGemA, "Ruby");
        Type(kGemB, "Jade");
        Type(kNotGem, "Pebble");
        Type(kSoulStone, "Soul stone");
        // This is read after the member road has been built and before a test sets its own gold,
        // and the destructor puts the amount back. The default of 0 is applied before this body
        // runs, so it cannot overwrite the value.
        m_dwMoney = g_objHero.GetMoneyAmount();
    }
    ~InlayAlchemyTest() override {
        // The element type is written out because the three dialogs are of different classes, and
        // a bare list of their addresses would have no common type to deduce.
        for (CKvDialog* pDlg : std::initializer_list<CKvDialog*>{&GetDlgGemInlay(), &GetDlgSoulStoneInlay(),
                                                                &GetDlgAlchemyRefine()})
            pDlg->ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_objHero.ClearPackages();
        testkit::SetHeroGold(m_dwMoney);
        g_bHoldingIcon = 0;
    }
    // Whole equipment (amount at its limit) with its two socket bytes.
    static CItem* Give(DWORD idItem, DWORD idType, BYTE ucSocket1 = 0, BYTE ucSocket2 = 0, int nAmount = 100) {
        // Create is checked with EXPECT because a fatal ASSERT returns without a value and cannot
        // stand in a function that returns a pointer. The pointer to go on with is the one
        // PutInPackage returns.
        CItem* pItem = new CItem(idItem, idType);
        EXPECT_TRUE(pItem->Create(idItem, idType));
        // With the default amount of 100 the item is at its limit, which the soul-stone inlay asks
        // for. A test that wants worn equipment passes a smaller amount, such as 60 of 100.
        pItem->m_dwAmountLimit = 100;
        pItem->SetAmount(nAmount);
        pItem->m_ucAttr[0] = ucSocket1;
        pItem->m_ucAttr[1] = ucSocket2;
        return testkit::PutInPackage(pItem);
    }
    // Makes the item with Give at full amount and then writes the alchemy value into its tip data,
    // where the refine window's figures come from. The write comes after the item is in the
    // package, through the pointer Give hands back.
    static CItem* GiveAlchemy(DWORD idItem, DWORD idType, DWORD dwValue, BYTE ucSocket1 = 0, BYTE ucSocket2 = 0) {
        CItem* pItem = Give(idItem, idType, ucSocket1, ucSocket2);
        pItem->m_objTip.dwValue240110 = dwValue;
        return pItem;
    }
    // Carries the item from the bag to a slot as the player does. It does not report whether the
    // slot took the item, so callers check the dialog's ids or the last line. A failed ASSERT here
    // ends only this helper, and the test goes on.
    void Drop(const CItem* pItem, CJxDialog& dlg, int nSlot) {
        ASSERT_TRUE(goodskit::DropFromBag(road.Kit(), *pItem, dlg, nSlot));
        // A refused item stays on the mouse: let it go.
        road.Post(19, 60);
    }
    // Plays the server's command and then discards what was recorded while the window opened, so
    // later checks look at what the test itself caused. As in Drop, the ASSERT leaves only the
    // helper.
    void Open(DWORD dwCmd, CJxDialog& dlg) {
        road.Post(dwCmd);
        ASSERT_TRUE(dlg.IsWindowVisible());
        road.Take();
    }
    // Collects the values of the sent data arrays that carry the given action; packets with
    // another action are skipped without failing the test. The caller says how many values to
    // read: the default of two fits the equipment and stone or material pair, while the gem
    // requests of actions 76 and 77 need three.
    std::vector<std::vector<uint32_t>> DataArrays(uint8_t ucAction, size_t nValues = 2) {
        std::vector<std::vector<uint32_t>> out;
        for (const std::string& packet : road.TakeSent(goodskit::kMsgDataArray)) {
            testkit::PacketReader r(packet);
            // The action byte stands at offset 4 and the 32 bit values start at offset 8. For
            // action 76 with three values the reads cover bytes 8 to 19.
            r.Seek(4);
            if (r.U8() != ucAction) continue;
            r.Seek(8);
            std::vector<uint32_t> values;
            for (size_t i = 0; i < nValues; ++i) values.push_back(r.U32());
            out.push_back(values);
        }
        return out;
    }
    RelationRoad road;
    DWORD m_dwMoney = 0;
};

// --- the gem inlay -------------------------------------------------------------------------

TEST_F(InlayAlchemyTest, TheGemInlayShowsOneGemSlotASocketAndRefusesWhatHasNone) {
    // A socket byte of 0 means no socket, 255 an open one, and another value the code of a set
    // gem, so 255 with 3 counts as two sockets. The ring has 255 in both bytes and is still
    // refused, which shows that its type decides before its sockets do.
    CDlgGemInlay& dlg = GetDlgGemInlay();
    const struct {
        const char* pszCase;
        DWORD idType;
        BYTE ucSocket1, ucSocket2;
        DWORD idLine;  // 0: taken
        bool bSecondSlot;
    } kCases[] = {
        {"not equipment", kRing, 255, 255, 120156, false},
        {"no sockets", kArmour, 0, 0, 120155, false},
        {"one socket", kArmour, 255, 0, 0, false},
        {"two sockets", kArmour, 255, 3, 0, true},
    };
    // Counts up so that each case drops an item with an id of its own; the items of earlier cases
    // stay in the package until the fixture clears it.
    DWORD idItem = 7100;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        Open(1215, dlg);
        EXPECT_EQ(GetDlgMain().GetPanelKind(2), CDlgGemInlay::PANEL_KIND);
        EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
        const CItem* pItem = Give(++idItem, c.idType, c.ucSocket1, c.ucSocket2);
        Drop(pItem, dlg, CDlgGemInlay::IDC_ITEM);
        const std::vector<DWORD> sounds = road.TakeSounds();
        if (c.idLine != 0) {
            EXPECT_EQ(goodskit::LastLine(), GameText(c.idLine));
            EXPECT_EQ(dlg.GetItemId(), 0u);
            EXPECT_FALSE(dlg.m_imgGem[0].IsWindowVisible());
            // The sound is counted and not compared as a whole list, because picking up and
            // dropping may add sounds of their own. Only the refusal for missing sockets plays
            // 10103; the ring is refused without it.
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 10103u), c.idLine == 120155 ? 1 : 0);
        } else {
            EXPECT_EQ(dlg.GetItemId(), pItem->GetID());
            EXPECT_TRUE(dlg.m_imgGem[0].IsWindowVisible());
            EXPECT_TRUE(dlg.m_imgFrame[0].IsWindowVisible());
            EXPECT_EQ(dlg.m_imgGem[1].IsWindowVisible() != 0, c.bSecondSlot);
            EXPECT_EQ(dlg.m_imgFrame[1].IsWindowVisible() != 0, c.bSecondSlot);
        }
        road.Click(dlg, CDlgGemInlay::IDC_CLOSE);
        EXPECT_FALSE(dlg.IsWindowVisible());
    }
}

TEST_F(InlayAlchemyTest, TheGemInlayChargesPerGemSetAndSendsNothingForASetSocket) {
    // The price is 100,000 for each gem being set. Two open sockets with two gems cost 200,000, so
    // 199,999 is refused. With the second socket already holding code 7 only one gem is set, and
    // 100,000 is enough.
    CDlgGemInlay& dlg = GetDlgGemInlay();
    const struct {
        const char* pszCase;
        BYTE ucSocket2;
        DWORD dwMoney;
        bool bSent;
    } kCases[] = {
        {"two open, two gems, 200,000", 255, 200000, true},
        {"two open, two gems, one short", 255, 199999, false},
        {"one open, one set: 100,000", 7, 100000, true},
    };
    DWORD idItem = 7200;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        testkit::SetHeroGold(c.dwMoney);
        Open(1215, dlg);
        const CItem* pItem = Give(++idItem, kArmour, 255, c.ucSocket2);
        // Both gems carry the mask 0xFF, which fits equipment of whatever sort, so in these cases
        // nothing but the money can stop the request.
        const CItem* pGemA = Give(++idItem, kGemA, 0xFF);
        const CItem* pGemB = Give(++idItem, kGemB, 0xFF);
        Drop(pItem, dlg, CDlgGemInlay::IDC_ITEM);
        Drop(pGemA, dlg, CDlgGemInlay::IDC_GEM1);
        EXPECT_EQ(dlg.GetGemId(0), pGemA->GetID());
        // A second gem is dropped only when the second socket is open. Otherwise its place in the
        // expected request is 0, although the equipment holds a gem there.
        const bool bTwoOpen = c.ucSocket2 == 255;
        if (bTwoOpen) {
            // The first slot holds this gem already, so the second must refuse it and stay empty.
            // Jade is then dropped into the same slot to show that the refusal did not block it.
            Drop(pGemA, dlg, CDlgGemInlay::IDC_GEM2);
            EXPECT_EQ(goodskit::LastLine(), GameText(120172)) << "the same gem twice";
            EXPECT_EQ(dlg.GetGemId(1), 0u);
            Drop(pGemB, dlg, CDlgGemInlay::IDC_GEM2);
            EXPECT_EQ(dlg.GetGemId(1), pGemB->GetID());
        }
        road.Take();
        road.Click(dlg, CDlgGemInlay::IDC_INLAY);
        EXPECT_FALSE(dlg.IsWindowVisible()) << "it closes either way";
        const auto requests = DataArrays(76, 3);
        if (c.bSent) {
            // This is fatal because the next check reads element 0, which does not exist when
            // nothing was sent.
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0], (std::vector<uint32_t>{pItem->GetID(), pGemA->GetID(),
                                                          bTwoOpen ? pGemB->GetID() : 0u}));
        } else {
            EXPECT_TRUE(requests.empty());
            EXPECT_TRUE(testkit::BoxShown());
            EXPECT_EQ(testkit::BoxMessage(), GameText(120147));
            // The box would otherwise still be up when the next case opens the window.
            testkit::CloseBox();
        }
    }
}

TEST_F(InlayAlchemyTest, AGemMustFitTheEquipmentsSortAndBeAGem) {
    // Three gems are tried on one piece of armour while the window stays open: one with the wrong
    // mask, one of the wrong group, and one that fits. A mask of 0x01 shares no bit with the
    // armour's 0x08 and is refused; a mask of exactly 0x08 is enough.
    CDlgGemInlay& dlg = GetDlgGemInlay();
    Open(1215, dlg);
    const CItem* pArmour = Give(7301, kArmour, 255, 255);
    Drop(pArmour, dlg, CDlgGemInlay::IDC_ITEM);
    // The gem's first socket byte is its sort mask: armour wants bit 0x08.
    Drop(Give(7302, kGemA, 0x01), dlg, CDlgGemInlay::IDC_GEM1);
    // The name filled into this line is that of the equipment and not that of the gem, which is
    // called Ruby.
    EXPECT_EQ(goodskit::LastLine(), Formatted(117194, {"Guard mail"}));
    EXPECT_EQ(dlg.GetGemId(0), 0u);
    // The mask 0xFF rules out the sort as the reason, so the refusal can only come from the type,
    // which belongs to another group.
    Drop(Give(7303, kNotGem, 0xFF), dlg, CDlgGemInlay::IDC_GEM2);
    EXPECT_EQ(goodskit::LastLine(), GameText(120159));
    EXPECT_EQ(dlg.GetGemId(1), 0u);
    const CItem* pFit = Give(7304, kGemA, 0x08);
    Drop(pFit, dlg, CDlgGemInlay::IDC_GEM1);
    EXPECT_EQ(dlg.GetGemId(0), pFit->GetID());

    // A coat needs no bit.
    road.Click(dlg, CDlgGemInlay::IDC_CANCEL);
    Open(1215, dlg);
    Drop(Give(7305, kCoat, 255, 0), dlg, CDlgGemInlay::IDC_ITEM);
    // The mask 0x01 that the armour refused is accepted here, because the coat's sort asks for no
    // bit.
    const CItem* pAny = Give(7306, kGemB, 0x01);
    Drop(pAny, dlg, CDlgGemInlay::IDC_GEM1);
    EXPECT_EQ(dlg.GetGemId(0), pAny->GetID());
}

TEST_F(InlayAlchemyTest, TakingAGemOutAsksForTheFeeAndSendsTheChosenCodeOnly) {
    // Both sockets hold a gem, codes 3 and 9, so the player has to choose. Without a choice the
    // window stays open and a line asks for one. After the choice it closes, the fee question
    // comes up, and the request goes out when that is answered with OK.
    CDlgGemInlay& dlg = GetDlgGemInlay();
    testkit::SetHeroGold(100000);
    Open(1215, dlg);
    const CItem* pItem = Give(7401, kArmour, 3, 9);
    Drop(pItem, dlg, CDlgGemInlay::IDC_ITEM);
    road.Click(dlg, CDlgGemInlay::IDC_TAKE_OUT);
    EXPECT_EQ(goodskit::LastLine(), GameText(120154)) << "nothing chosen";
    EXPECT_TRUE(dlg.IsWindowVisible());
    road.TakeSounds();
    road.Click(dlg, CDlgGemInlay::IDC_GEM2);
    // The chosen socket is counted from 1, unlike GetGemId, whose argument is counted from 0.
    EXPECT_EQ(dlg.GetChosenSocket(), 2);
    EXPECT_EQ(road.TakeSounds(), (std::vector<DWORD>{10104}));
    road.Click(dlg, CDlgGemInlay::IDC_TAKE_OUT);
    EXPECT_FALSE(dlg.IsWindowVisible());
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), GameText(120148));
    // Emptied before the answer, so the request found below can only have been sent by OK and not
    // already by the button.
    road.Take();
    road.AnswerOk();
    // The values are the equipment and one place for each socket. Only the chosen second socket
    // carries its code, 9; the first place is 0 and not 3, so that gem is not named for removal.
    EXPECT_EQ(DataArrays(77, 3), (std::vector<std::vector<uint32_t>>{{pItem->GetID(), 0, 9}}));

    // An item without a set gem says so with its name.
    Open(1215, dlg);
    // Both sockets are open but empty, so there is nothing to choose from. The refusal then
    // differs from the earlier "nothing chosen" line and has its own sound, 10102.
    Drop(Give(7402, kArmour, 255, 255), dlg, CDlgGemInlay::IDC_ITEM);
    road.TakeSounds();
    road.Click(dlg, CDlgGemInlay::IDC_TAKE_OUT);
    EXPECT_EQ(goodskit::LastLine(), Formatted(120153, {"Guard mail"}));
    EXPECT_EQ(road.TakeSounds(), (std::vector<DWORD>{10102}));
}

// --- the soul-stone inlay ------------------------------------------------------------------

TEST_F(InlayAlchemyTest, TheSoulStoneInlayWantsFullDurabilityAndBothSlots) {
    // The slots are tried in order: worn equipment, whole equipment, a gem in place of the stone,
    // then a real stone. The request needs both ids.
    CDlgSoulStoneInlay& dlg = GetDlgSoulStoneInlay();
    // The window does not open the bag: the player has it open.
    GetDlgItemBag().ShowWindow(SW_SHOW);
    Open(1103, dlg);
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), CDlgSoulStoneInlay::PANEL_KIND);
    Drop(Give(7501, kArmour, 0, 0, 60), dlg, CDlgSoulStoneInlay::IDC_ITEM);
    EXPECT_EQ(goodskit::LastLine(), GameText(10373));
    EXPECT_EQ(dlg.GetItemId(), 0u);
    const CItem* pItem = Give(7502, kArmour);
    Drop(pItem, dlg, CDlgSoulStoneInlay::IDC_ITEM);
    EXPECT_EQ(dlg.GetItemId(), pItem->GetID());
    Drop(Give(7503, kGemA), dlg, CDlgSoulStoneInlay::IDC_STONE);
    EXPECT_EQ(dlg.GetStoneId(), 0u) << "only a soul stone";
    road.Take();
    // The equipment is in place but the stone slot is empty. The button then sends nothing and
    // leaves the window open, so the player can still add the stone.
    road.Click(dlg, CDlgSoulStoneInlay::IDC_INLAY);
    EXPECT_TRUE(DataArrays(3).empty());
    EXPECT_TRUE(dlg.IsWindowVisible());
    const CItem* pStone = Give(7504, kSoulStone);
    Drop(pStone, dlg, CDlgSoulStoneInlay::IDC_STONE);
    EXPECT_EQ(dlg.GetStoneId(), pStone->GetID());
    // A right click takes the stone out again, and a new drop puts it back.
    road.RightClick(dlg, CDlgSoulStoneInlay::IDC_STONE);
    EXPECT_EQ(dlg.GetStoneId(), 0u);
    Drop(pStone, dlg, CDlgSoulStoneInlay::IDC_STONE);
    road.Take();
    road.Click(dlg, CDlgSoulStoneInlay::IDC_INLAY);
    EXPECT_EQ(DataArrays(3), (std::vector<std::vector<uint32_t>>{{pItem->GetID(), pStone->GetID()}}));
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetItemId(), 0u);
}

// --- the alchemy refine --------------------------------------------------------------------

TEST_F(InlayAlchemyTest, TheAlchemyBarShowsTheValueWithinTheBandOfTheSockets) {
    // Each band starts where the one before it ends, and that start is taken off the value: 0
    // without sockets, 6,000 with the first, 60,000 with both. So 33,000 with one socket becomes
    // 27,000 of 54,000, which is 50 percent. The material adds 200, and without sockets 3,200 of
    // 6,000 gives 53. A value below its band keeps a negative current figure, -5,000, but its
    // percentages stay at 0.
    CDlgAlchemyRefine& dlg = GetDlgAlchemyRefine();
    const struct {
        const char* pszCase;
        DWORD dwValue;
        BYTE ucSocket1, ucSocket2;
        int nCurrent, nBand, nFirst, nSecond;  // with a quality-5 material
    } kCases[] = {
        {"no sockets", 3000, 0, 0, 3000, 6000, 50, 53},
        {"first socket only", 33000, 255, 0, 27000, 54000, 50, 50},
        {"second socket", 1000000, 255, 255, 940000, 940000, 100, 100},
        {"below its band", 1000, 255, 0, -5000, 54000, 0, 0},
    };
    DWORD idItem = 7600;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        Open(3711, dlg);
        EXPECT_EQ(GetDlgMain().GetPanelKind(2), CDlgAlchemyRefine::PANEL_KIND);
        const CItem* pMain = GiveAlchemy(++idItem, kArmour, c.dwValue, c.ucSocket1, c.ucSocket2);
        Drop(pMain, dlg, CDlgAlchemyRefine::IDC_MAIN);
        EXPECT_EQ(dlg.GetMainId(), pMain->GetID());
        EXPECT_EQ(dlg.GetCurrent(), c.nCurrent);
        EXPECT_EQ(dlg.GetBand(), c.nBand);
        // The material's own value is 0, so it is placed without the question that a valuable one
        // brings up.
        Drop(GiveAlchemy(++idItem, kArmourQ5, 0), dlg, CDlgAlchemyRefine::IDC_MATERIAL);
        EXPECT_EQ(dlg.GetFirstPart(), c.nFirst);
        EXPECT_EQ(dlg.GetSecondPart(), c.nSecond);
        EXPECT_EQ(dlg.m_staAdded.GetWindowTextString(), "200");
        road.Click(dlg, CDlgAlchemyRefine::IDC_CLOSE);
        EXPECT_FALSE(dlg.IsWindowVisible());
    }
}

TEST_F(InlayAlchemyTest, TheAlchemyMaterialIsRefusedAskedForOrPlaced) {
    // The test runs through one open window, and each step relies on the one before: the main
    // equipment has to be in place before a material is judged against it.
    CDlgAlchemyRefine& dlg = GetDlgAlchemyRefine();
    Open(3711, dlg);
    road.Click(dlg, CDlgAlchemyRefine::IDC_OK);
    EXPECT_EQ(goodskit::LastLine(), GameText(240118));
    Drop(GiveAlchemy(7701, kArmourQ1, 100), dlg, CDlgAlchemyRefine::IDC_MAIN);
    EXPECT_EQ(goodskit::LastLine(), GameText(240111)) << "quality 1";
    const CItem* pMain = GiveAlchemy(7702, kArmour, 3000);
    Drop(pMain, dlg, CDlgAlchemyRefine::IDC_MAIN);
    // The main's bag cell is in use now (command 3719): it is not picked up again.
    EXPECT_EQ(GetDlgItemBag().GetSelection(0), pMain->GetID());
    Drop(pMain, dlg, CDlgAlchemyRefine::IDC_MATERIAL);
    EXPECT_EQ(goodskit::LastLine(), GameText(240111)) << "no new line";
    EXPECT_EQ(dlg.GetMaterialId(), 0u);
    // Without the last digit 130024 gives 13002 and the equipment's 130014 gives 13001, so the two
    // are of different families.
    Drop(GiveAlchemy(7703, kOtherArmour, 0), dlg, CDlgAlchemyRefine::IDC_MATERIAL);
    EXPECT_EQ(goodskit::LastLine(), GameText(240113)) << "another family";
    EXPECT_EQ(dlg.GetMaterialId(), 0u);

    // 199 of its own is placed at once; 200 asks first, and OK places it.
    const CItem* pCheap = GiveAlchemy(7704, kArmourQ2, 199);
    Drop(pCheap, dlg, CDlgAlchemyRefine::IDC_MATERIAL);
    EXPECT_EQ(dlg.GetMaterialId(), pCheap->GetID());
    EXPECT_FALSE(testkit::BoxShown());
    road.RightClick(dlg, CDlgAlchemyRefine::IDC_MATERIAL);
    EXPECT_EQ(dlg.GetMaterialId(), 0u);
    EXPECT_EQ(dlg.GetMainId(), pMain->GetID()) << "a right click takes only the material out";
    const CItem* pDear = GiveAlchemy(7705, kArmourQ5, 200);
    Drop(pDear, dlg, CDlgAlchemyRefine::IDC_MATERIAL);
    // Until the box is answered the slot stays empty; the drop alone does not place a valuable
    // material.
    EXPECT_EQ(dlg.GetMaterialId(), 0u);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), Formatted(240114, {200}));
    road.AnswerOk();
    EXPECT_EQ(dlg.GetMaterialId(), pDear->GetID());
    // The material adds 200 to the 3,000, and 3,200 of 6,000 is 53 percent. Its own 200 is not
    // counted as well, for 3,400 would give 56.
    EXPECT_EQ(dlg.GetSecondPart(), 53);

    // OK sends both; once the effect has played the material is gone and the
    // values come from the updated equipment.
    road.Take();
    road.Click(dlg, CDlgAlchemyRefine::IDC_OK);
    EXPECT_EQ(DataArrays(7), (std::vector<std::vector<uint32_t>>{{pMain->GetID(), pDear->GetID()}}));
    // Stands in for the server's update of the equipment. The item is looked up again because
    // pMain points to a const item.
    g_objHero.FindItem(pMain->GetID(), 1)->m_objTip.dwValue240110 = 3200;
    // Runs single frames until the window drops the material, at most 40 of them, so an effect
    // that never ends fails the next check instead of hanging the test.
    for (int i = 0; i < 40 && dlg.GetMaterialId() != 0; ++i) road.Kit().Shell().RunFrames(1, 100);
    EXPECT_EQ(dlg.GetMaterialId(), 0u);
    EXPECT_EQ(dlg.GetMainId(), pMain->GetID());
    EXPECT_EQ(dlg.GetFirstPart(), 53);
    road.RightClick(dlg, CDlgAlchemyRefine::IDC_MAIN);
    EXPECT_EQ(dlg.GetMainId(), 0u) << "a right click on the equipment empties the window";
}

}  // namespace inlayalchemytest
