// The three equipment binding lists as the binding manager opens them
// (command 1922, and the main panel's binding group): ten rows a page with their page texts, the
// binding standard that lists an item, binding one through its question, and
// cancelling an unbinding, which needs an equipment binder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBindableEquipList.h"
#include "ui/trade/DlgEquipBindList.h"
#include "ui/trade/DlgUnbindingEquipList.h"

namespace bindliststest {

using testkit::RelationRoad;

// Mail of qualities 3 to 5 (the type's last digit) and the sample's
// equipment binder.
constexpr DWORD kMailQ3 = 130013, kMailQ4 = 130014, kMailQ5 = 130015, kBinder = 1200010;

// The binding manager, the hero's packages and the list windows are shared by all tests, so both
// the constructor and the destructor empty the manager's two lists. The members exist before the
// constructor's body runs, which is why it can already use road.
class BindListsTest : public ::testing::Test {
protected:
    BindListsTest() {
        for (DWORD idType : {kMailQ3, kMailQ4, kMailQ5, kBinder}) {
            ItemTypeInfo info;
            info.SetName(idType == kBinder ? "Binder" : "Mail");
            GetItemTypeData()->SetItemType(idType, info);
        }
        Bind().ClearBindable();
        Bind().ClearUnbinding();
        road.Take();
    }
    ~BindListsTest() override {
        // The element type is spelled out because the three pointers have different types, from
        // which a braced list cannot deduce a common one.
        for (CKvDialog* pDlg : std::initializer_list<CKvDialog*>{&GetDlgEquipBindList(), &GetDlgBindableEquipList(),
                                                                &GetDlgUnbindingEquipList()})
            pDlg->ShowWindow(SW_HIDE);
        testkit::CloseBox();
        Bind().ClearBindable();
        Bind().ClearUnbinding();
        // OpenGroup opens lists according to the reminder, so a value left behind would open them
        // in a later test.
        Bind().SetReminder(0);
        g_objHero.ClearPackages();
    }
    static CEquipBindManager& Bind() { return *GetEquipBindManager(); }
    // Equipment with its sockets, third extra byte and lock word.
    static CItem* Give(DWORD idItem, DWORD idType, BYTE ucSocket1, BYTE ucSocket2, BYTE ucByte, DWORD dwLock = 0) {
        CItem* pItem = new CItem(idItem, idType);
        EXPECT_TRUE(pItem->Create(idItem, idType));
        pItem->m_ucAttr[0] = ucSocket1;
        pItem->m_ucAttr[1] = ucSocket2;
        pItem->m_ucAttr[4] = ucByte;
        pItem->m_dwLock = dwLock;
        return testkit::PutInPackage(pItem);
    }
    // Valuable pieces listed as bindable.
    void ListBindable(int nAmount) {
        // Quality 5 with both sockets scores 350 in the table of the standard test, so these
        // pieces are listed. The ids go on from call to call, and a second call in the same test
        // adds new items.
        for (int i = 0; i < nAmount; ++i) Bind().AddBindable(Give(m_idNext++, kMailQ5, 1, 1, 0)->GetID());
    }
    // The main panel's binding group, as the manager's reminder opens it.
    void OpenGroup() {
        GetDlgMain().OpenBindingLists();
        road.Frames();
    }
    // Counts the current page only, so the result is at most ten however many items the list has.
    int RowsShown(const CDlgBindListBase& list) {
        int n = 0;
        for (int i = 0; i < CDlgBindListBase::ROWS; ++i) n += list.IsRowShown(i) ? 1 : 0;
        return n;
    }
    RelationRoad road;
    DWORD m_idNext = 9000;
};

// 21 items at ten a page give pages of 10, 10 and 1. The previous button is hidden on the first
// page and the next button on the last.
TEST_F(BindListsTest, TwentyOneItemsPageInThreeAndShortListsShowTheirPageTextAsEachListDoes) {
    ListBindable(21);
    CDlgEquipBindList& list = GetDlgEquipBindList();
    road.Post(1922);
    ASSERT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(list.GetPageText(), "1/3");
    EXPECT_EQ(RowsShown(list), 10);
    EXPECT_FALSE(list.m_btnPrev.IsWindowVisible());
    EXPECT_TRUE(list.m_btnBindAll.IsWindowVisible());
    for (const char* pszPage : {"2/3", "3/3"}) {
        road.Click(list, CDlgEquipBindList::IDC_NEXT);
        EXPECT_EQ(list.GetPageText(), pszPage);
    }
    EXPECT_EQ(RowsShown(list), 1) << "the third page shows one row";
    EXPECT_FALSE(list.m_btnNext.IsWindowVisible());
    road.Click(list, CDlgEquipBindList::IDC_PREV);
    EXPECT_EQ(list.GetPageText(), "2/3");
    // Hiding the binding list empties the manager's list.
    road.Click(list, CDlgBindListBase::IDC_CLOSE);
    EXPECT_EQ(Bind().GetBindableAmount(), 0);

    // One to ten items: no page text in the binding list, "1/1" in the
    // bindable and the unbinding lists.
    ListBindable(3);
    // This piece is not handed to the manager; the unbinding list has to find it in the package by
    // its lock word.
    Give(9100, kMailQ5, 1, 0, 0, 12345);
    road.Post(1922);
    EXPECT_EQ(list.GetPageText(), "");
    EXPECT_EQ(RowsShown(list), 3);
    list.ShowWindow(SW_HIDE);
    // Hiding the list has emptied the manager's list again, so the bindable list needs new items.
    ListBindable(3);
    // The value 3 opens both lists; the cancelling test sets 2 for the unbinding list.
    Bind().SetReminder(3);
    OpenGroup();
    CDlgBindableEquipList& bindable = GetDlgBindableEquipList();
    CDlgUnbindingEquipList& unbinding = GetDlgUnbindingEquipList();
    ASSERT_TRUE(bindable.IsWindowVisible());
    ASSERT_TRUE(unbinding.IsWindowVisible());
    EXPECT_EQ(bindable.GetPageText(), "1/1");
    EXPECT_EQ(unbinding.GetPageText(), "1/1");
    EXPECT_EQ(RowsShown(unbinding), 1);
    EXPECT_EQ(unbinding.GetRowName(0), "Mail");
}

// The server's binding announcement (action 9676) runs the manager's
// reminder, which posts command 1912: the lists the reminder names open.
TEST_F(BindListsTest, TheServersBindingAnnouncementOpensTheListsTheReminderNames) {
    // The mail is only put in the package. That the manager lists it further down is the work of
    // the announcement, not of a call to AddBindable.
    const CItem* pMail = Give(9401, kMailQ5, 1, 1, 0);
    road.Kit().Receive(testkit::ActionPacket(testkit::GalleryKit::HERO_ID, 9676));
    road.Frames(3);
    CDlgBindableEquipList& bindable = GetDlgBindableEquipList();
    ASSERT_TRUE(bindable.IsWindowVisible());
    EXPECT_FALSE(GetDlgUnbindingEquipList().IsWindowVisible()) << "nothing is being unbound";
    ASSERT_EQ(Bind().GetBindableAmount(), 1);
    EXPECT_EQ(Bind().GetBindable(0), pMail->GetID());
    EXPECT_TRUE(bindable.IsRowShown(0));
    EXPECT_EQ(bindable.GetRowName(0), "Mail");
    EXPECT_EQ(bindable.GetPageText(), "1/1");
}

TEST_F(BindListsTest, OnlyEquipmentThatReachesTheStandardIsListed) {
    // The two quality 4 cases with one socket differ only in the byte: 12 brings 280 and is
    // listed, 255 brings 180 and is not. The 150 in the first text is therefore no common limit,
    // as 180 would pass it.
    const struct {
        const char* pszCase;
        DWORD idType;
        BYTE ucSocket1, ucSocket2, ucByte;
        bool bListed;
    } kCases[] = {
        {"quality 5, one socket, byte 9: 250 of 150", kMailQ5, 3, 0, 9, true},
        {"quality 3, no sockets: 30", kMailQ3, 0, 0, 0, false},
        {"quality 4, one socket, byte 12: 280", kMailQ4, 3, 0, 12, true},
        {"quality 4, one socket, byte 255: 180, no bonus", kMailQ4, 3, 0, 255, false},
        {"quality 5, both sockets: 350", kMailQ5, 3, 4, 0, true},
    };
    CDlgEquipBindList& list = GetDlgEquipBindList();
    DWORD idItem = 9200;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        Bind().ClearBindable();
        Bind().AddBindable(Give(++idItem, c.idType, c.ucSocket1, c.ucSocket2, c.ucByte)->GetID());
        road.Post(1922);
        EXPECT_EQ(list.IsRowShown(0) != 0, c.bListed);
        // The button that binds everything goes with the rows: with no item listed it is hidden
        // too.
        EXPECT_EQ(list.m_btnBindAll.IsWindowVisible() != 0, c.bListed);
        list.ShowWindow(SW_HIDE);
    }
}

TEST_F(BindListsTest, ARowIsBoundAfterItsQuestion) {
    ListBindable(2);
    CDlgEquipBindList& list = GetDlgEquipBindList();
    road.Post(1922);
    road.Take();
    // Control 3376 belongs to the second row, as the request below carries 9001, the second of the
    // ids 9000 and 9001.
    road.Click(list, 3376);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), GameText(161422));
    road.AnswerOk();
    const auto requests = goodskit::ItemRequests(road.TakeSent(goodskit::kMsgItem));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].usAction, 120);
    EXPECT_EQ(requests[0].dwId, 9001u);
    // Binding and cancelling share action 120. The value tells them apart: 0 here, the binder's id
    // when an unbinding is cancelled.
    EXPECT_EQ(requests[0].dwValue, 0u);
}

TEST_F(BindListsTest, CancellingAnUnbindingNeedsABinderInTheBag) {
    const CItem* pMail = Give(9301, kMailQ5, 0, 0, 0, 12345);
    Bind().SetReminder(2);
    OpenGroup();
    CDlgUnbindingEquipList& unbinding = GetDlgUnbindingEquipList();
    ASSERT_TRUE(unbinding.IsWindowVisible());
    ASSERT_TRUE(unbinding.IsRowShown(0));
    road.Click(unbinding, 2236);
    EXPECT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), GameText(161440)) << "no binder";
    // The refusal has to be closed first, or the check after the next click could find this box
    // instead of the question.
    testkit::CloseBox();

    // The binder arrives while the list is open, and the next click must find it without the list
    // being opened again.
    const CItem* pBinder = Give(9302, kBinder, 0, 0, 0);
    road.Take();
    road.Click(unbinding, 2236);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), GameText(161421));
    road.AnswerOk();
    const auto requests = goodskit::ItemRequests(road.TakeSent(goodskit::kMsgItem));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].usAction, 120);
    EXPECT_EQ(requests[0].dwId, pMail->GetID());
    EXPECT_EQ(requests[0].dwValue, pBinder->GetID());
}

}  // namespace bindliststest
