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
    for (DWORD key = 1; key <= 7; ++key) pBar->AddIcon(8, key);
    // Where the layout puts the seventh icon (second row) of a bar at (300, 50).
    const RECT rc6{348, 71, 372, 95};
    pBar->GetItem(6)->m_rcIcon = rc6;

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

}  // namespace
