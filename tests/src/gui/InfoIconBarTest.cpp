// The region-effect icon bar: icons by (effect id, owner key) from the region
// effect table, the magic-field manager's notices, the two sorting passes of
// the icon bar and the click that shows a field's tip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "effects/MagicFieldManager.h"
#include "gui/InfoIconBar.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/Input.h"
#include "role/GameUI.h"
#include "tests/support/ClientFolder.h"

namespace {

class InfoIconBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("data/clientdata/23.tsv",
                       "Kind\tName\tGroup\tPicture\tTip\tOrder\tText2\tTipLine\n"
                       "7\tGuard ring\t0\tRealmIcon7\t+%d\t3\tring\tfirst;second\n"
                       "8\tFire ring\t0\tRealmIcon8\t\t1\tfire\t\n");
        platform::data::ReloadClientData();
        m_hwndOld = g_hwnd.load();
        g_hwnd = nullptr;
        DestroyInfoIconBar();
    }
    void TearDown() override {
        DestroyInfoIconBar();
        Fields()->Reset();
        g_hwnd = m_hwndOld;
        platform::ui::ResetInput();
    }
    static CMagicFieldManager* Fields() { return GetGameUI()->GetMagicFieldManager(); }
    static std::vector<DWORD> OwnerKeys(CInfoIconBar& bar) {
        std::vector<DWORD> keys;
        for (int i = 0; i < bar.GetItemAmount(); ++i)
            keys.push_back(static_cast<CInfoIconItem*>(bar.GetItem(i))->GetOwnerKey());
        return keys;
    }

    testkit::ClientFolder m_folder;
    HWND m_hwndOld = nullptr;
};

TEST_F(InfoIconBarTest, IconsByEffectAndOwnerKey) {
    CInfoIconBar* pBar = GetInfoIconBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetCtrlId(), 4);
    EXPECT_EQ(pBar->GetAnchorPicture(), "PublicSelectD");

    pBar->AddIcon(7, 100);
    pBar->AddIcon(7, 100);  // shown once
    EXPECT_EQ(pBar->GetItemAmount(), 1);
    pBar->AddIcon(99, 100);  // no record: nothing
    EXPECT_EQ(pBar->GetItemAmount(), 1);
    pBar->AddIcon(7, 200);  // a second field of the same kind
    EXPECT_EQ(pBar->GetItemAmount(), 2);

    const CIconInfo& info = pBar->GetItem(0)->m_info;
    EXPECT_EQ(info.strTitle, "Guard ring");
    EXPECT_EQ(info.strPicture, "RealmIcon7");
    EXPECT_EQ(info.nKey1, 7);
    EXPECT_EQ(info.nKey2, 0);
    EXPECT_EQ(info.vecDescription, (std::vector<std::string>{"first", "second"}));

    EXPECT_FALSE(pBar->RemoveIcon(7, 300));  // not shown: nothing changes
    EXPECT_FALSE(pBar->RemoveIcon(8, 100));
    EXPECT_EQ(pBar->GetItemAmount(), 2);
    EXPECT_TRUE(pBar->RemoveIcon(7, 100));
    EXPECT_EQ(OwnerKeys(*pBar), (std::vector<DWORD>{200}));
    EXPECT_TRUE(pBar->RemoveIcon(7, 200));
    EXPECT_EQ(pBar->GetItemAmount(), 0);
}

TEST_F(InfoIconBarTest, ManagerNoticesReachTheBar) {
    CInfoIconBar* pBar = GetInfoIconBar();
    ASSERT_EQ(Fields()->GetListener(), static_cast<IMagicFieldListener*>(pBar));
    IMagicFieldListener* pListener = Fields()->GetListener();
    // The manager repeats its notice every frame while a field acts.
    for (int i = 0; i < 3; ++i) pListener->OnEnter(7, 11);
    pListener->OnEnter(8, 12);
    EXPECT_EQ(pBar->GetItemAmount(), 2);
    // Sorted by order: the fire ring (1) before the guard ring (3).
    EXPECT_EQ(OwnerKeys(*pBar), (std::vector<DWORD>{12, 11}));
    EXPECT_TRUE(pListener->OnLeave(7, 11));
    EXPECT_FALSE(pListener->OnLeave(7, 11));
    Fields()->Reset();  // the manager drops every field
    EXPECT_EQ(pBar->GetItemAmount(), 0);
    DestroyInfoIconBar();
    EXPECT_EQ(Fields()->GetListener(), nullptr);
}

TEST_F(InfoIconBarTest, ClickShowsTheFieldTipAtTheIcon) {
    CInfoIconBar* pBar = GetInfoIconBar();
    pBar->MoveTo(300, 50);
    for (DWORD key = 1; key <= 7; ++key) pBar->AddIcon(8, key);
    // Rows of five right of the 24-pixel anchor, 3 pixels up.
    const RECT rc6 = pBar->GetItem(6)->m_rcIcon;
    EXPECT_EQ(rc6.left, 300 + 24 + 24);
    EXPECT_EQ(rc6.top, 50 - 3 + 24);
    EXPECT_EQ(rc6.right - rc6.left, 24);

    // The icon's owner key is the field whose tip is built and shown.
    const DWORD idField = static_cast<CInfoIconItem*>(pBar->GetItem(6))->GetOwnerKey();
    const platform::data::CUseKindInfo type{30, 8, 0, 0, 0, 0};
    CMagicField* pField = Fields()->AddAreaField(idField, 0, 10, 10, 0, "Ann", 0, 60, 0, "", &type, FALSE);
    ASSERT_NE(pField, nullptr);
    SetCursorPos(rc6.left + 5, rc6.top + 5);
    EXPECT_TRUE(pBar->OnClick());  // a second-row icon answers while collapsed
    ASSERT_FALSE(pField->GetTipLines().empty());
    EXPECT_EQ(pField->GetTipLines()[0], "Fire ring");

    pField->m_vecTipLine.clear();
    SetCursorPos(10, 10);
    EXPECT_FALSE(pBar->OnClick());
    EXPECT_TRUE(pField->GetTipLines().empty());
}

// An icon of the bar with a kind, a time and an order.
class TimedItem : public CIconBarItem {
public:
    TimedItem(const char* pszName, int nKind, DWORD dwTime, int nOrder) {
        m_info.strTitle = pszName;
        m_info.nKind = nKind;
        m_info.nOrder = nOrder;
        m_dwTime = dwTime;
    }
};

TEST(IconBarSort, KindTimeThenOrder) {
    const struct {
        const char* pszOrder;  // A (kind 1, 5000), B (kind 2, 100), C (kind 1, 3000), all of order 0
        const char* pszSorted;
    } kCases[] = {{"ABC", "CAB"}, {"BAC", "BCA"}, {"CBA", "CBA"}};
    for (const auto& c : kCases) {
        CIconBar bar(1, "PublicSelectD");
        for (const char* p = c.pszOrder; *p; ++p) {
            if (*p == 'A') bar.AddItem(new TimedItem("A", 1, 5000, 0));
            if (*p == 'B') bar.AddItem(new TimedItem("B", 2, 100, 0));
            if (*p == 'C') bar.AddItem(new TimedItem("C", 1, 3000, 0));
        }
        bar.Sort();
        std::string sorted;
        for (int i = 0; i < bar.GetItemAmount(); ++i) sorted += bar.GetItem(i)->m_info.strTitle;
        EXPECT_EQ(sorted, c.pszSorted) << c.pszOrder;
    }
    CIconBar bar(1, "PublicSelectD");
    bar.AddItem(new TimedItem("x", 0, 0, 5));
    bar.AddItem(new TimedItem("y", 0, 0, 2));
    bar.AddItem(new TimedItem("z", 0, 0, 9));
    bar.Sort();
    EXPECT_EQ(bar.GetItem(0)->m_info.strTitle + bar.GetItem(1)->m_info.strTitle + bar.GetItem(2)->m_info.strTitle,
              "yxz");
}

}  // namespace
