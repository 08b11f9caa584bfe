// The binding manager: the bindable list and its notices, the unbinding
// list over the packages, the positions and the held copies, the
// confirmations, the probation partners held by id, and the reset.
#include <gtest/gtest.h>

#include <vector>

#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

constexpr DWORD kSwordType = 111000;  // equipment of sort 101

// Counts the destructor runs of HeldCopyItem. It is global, so a test must set it to 0 before it
// relies on it.
int g_nHeldDeleted = 0;

// Makes the deletion of a held copy visible. The manager knows it only as a CItem, and the virtual
// destructor still brings the count here.
struct HeldCopyItem : CItem {
    using CItem::CItem;
    ~HeldCopyItem() override { ++g_nHeldDeleted; }
};

class EquipBindManagerTest : public HeroTest {
protected:
    // The manager is shared between tests and is reset first. Only then is the length of the
    // command record noted, so that commands from the setup and the reset are not taken for the
    // test's own.
    void SetUp() override {
        HeroTest::SetUp();
        GetEquipBindManager()->Reset();
        m_nSeen = Commands().size();
    }
    void TearDown() override {
        GetEquipBindManager()->Reset();
        g_objHero.ClearPackages();
        g_objHero.ClearFriendLists();
        HeroTest::TearDown();
    }
    // The fixture owns it; a package owns the item of PackagePrecious.
    CItem* Precious(DWORD id) { return MakePrecious(NewItem(id, kSwordType)); }
    static CItem* PackagePrecious(DWORD id) { return MakePrecious(new CItem(id, kSwordType)); }
    // These two attributes are what the tests need for IsPrecious to hold on this sword type; an
    // item 702 without them is not collected below.
    static CItem* MakePrecious(CItem* pItem) {
        pItem->m_ucAttr[0] = 1;
        pItem->m_ucAttr[1] = 1;
        return pItem;
    }
    // Answers the commands posted since the last call. The record itself is not cleared; m_nSeen
    // remembers how far it has been read, so every call moves the starting point of the next one.
    std::vector<DWORD> NewCommands() {
        std::vector<DWORD> out;
        const auto& all = Commands();
        for (size_t i = m_nSeen; i < all.size(); ++i) out.push_back(all[i].dwCmd);
        m_nSeen = all.size();
        return out;
    }
    size_t m_nSeen = 0;
};

TEST_F(EquipBindManagerTest, TheBindableListPostsOnlyWhenItChanges) {
    CEquipBindManager* pBind = GetEquipBindManager();
    CItem* pItem = Precious(700);
    ASSERT_TRUE(pItem->IsPrecious());
    pBind->RemoveBindable(700);
    EXPECT_TRUE(NewCommands().empty()) << "an empty list posts nothing";
    pBind->UpdateBindable(pItem);
    // The second call changes nothing, so a single 1922 is expected for the pair.
    pBind->UpdateBindable(pItem);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{1922})) << "a listed, still qualifying item posts nothing";
    EXPECT_EQ(pBind->GetBindable(0), 700u);
    // An index outside the list answers 0, so 0 cannot serve as the id of a listed item.
    EXPECT_EQ(pBind->GetBindable(1), 0u);
    EXPECT_EQ(pBind->GetBindable(-1), 0u);
    pBind->RemoveBindable(12345);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{1934})) << "posted even for an unlisted id";
    // A lock other than 0 ends the qualification. The next update takes the item off the list and
    // posts the same 1922 as adding it did.
    pItem->m_dwLock = 1;  // bound now
    pBind->UpdateBindable(pItem);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{1922}));
    EXPECT_EQ(pBind->GetBindableAmount(), 0);
    // Collecting takes the packages' qualifying equipment once.
    testkit::PutInPackage(PackagePrecious(701));
    testkit::PutInPackage(702, kSwordType);
    EXPECT_TRUE(pBind->CollectBindable());
    EXPECT_EQ(pBind->GetBindableAmount(), 1);
    pBind->ClearReminder();
    pBind->UpdateReminder();
    // The argument is a mask and the answer holds the set bits within it: of 1, 2 and 4 only bit
    // 1, for bindable items, is set.
    EXPECT_EQ(pBind->TestReminder(7), 1u);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{1912}));
}

TEST_F(EquipBindManagerTest, UnbindingItemsFoundNowhereLeaveTheList) {
    CEquipBindManager* pBind = GetEquipBindManager();
    CItem* pItem = testkit::PutInPackage(710, kSwordType);
    pItem->m_dwLock = 20260101;  // the binding ends then
    // Items 710 in the package and 710 as a held copy are listed separately, hence the amount of 2
    // from one id.
    pBind->UpdateHeldItem(pItem, 710, 0);  // a held copy too
    EXPECT_EQ(pBind->GetHeldAmount(), 1);
    EXPECT_EQ(pBind->GetUnbindingAmount(), 2);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{1913}));
    EXPECT_EQ(pBind->GetUnbindingItem(0), pItem);
    EXPECT_FALSE(pBind->AllConfirmed());
    // Kind 0 stands for unbinding items and kind 1 for partners. Confirmation goes by id, so this
    // one call settles both entries of 710.
    pBind->SetConfirmation(0, 710, 1);
    pBind->SetConfirmation(0, 999, 1);
    EXPECT_EQ(pBind->GetConfirmation(0, 999), 0u) << "only existing entries change";
    EXPECT_TRUE(pBind->AllConfirmed());
    // The item leaves the hero and the copy goes: the id drops out when read.
    g_objHero.ClearPackages();
    // With no item and a last argument of 1, the held copy of the given id is removed and the list
    // is built anew.
    pBind->UpdateHeldItem(nullptr, 710, 1);
    ASSERT_EQ(pBind->GetUnbindingAmount(), 0) << "rebuilt from what is left";
    // The manager takes over the new item. Adding it does not list it, so the rebuild has to
    // follow.
    pBind->AddHeldItem(new CItem(711, kSwordType));
    pBind->RebuildUnbinding();
    ASSERT_EQ(pBind->GetUnbindingAmount(), 1);
    // Deletes the copy but leaves its id on the unbinding list until somebody reads that entry.
    pBind->ClearHeld();
    // Reading an entry whose item is gone also removes it. A loop over the indexes must therefore
    // expect the amount to shrink while it runs.
    EXPECT_EQ(pBind->GetUnbindingItem(0), nullptr);
    EXPECT_EQ(pBind->GetUnbindingAmount(), 0) << "the count shrinks by one";
    pBind->ClearUnbinding();
    pBind->ClearConfirmations();
    EXPECT_TRUE(pBind->AllConfirmed()) << "nothing to confirm";
}

TEST_F(EquipBindManagerTest, PendingIdsStayAndRepeat) {
    CEquipBindManager* pBind = GetEquipBindManager();
    pBind->AddPending(5);
    pBind->AddPending(6);
    pBind->AnnouncePending();
    // Each announcement posts one 1914 per pending id and keeps the ids, so two ids announced
    // twice make four.
    pBind->AnnouncePending();
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{1914, 1914, 1914, 1914}));
    EXPECT_EQ(pBind->GetPending(), (std::vector<DWORD>{5, 6}));
}

TEST_F(EquipBindManagerTest, PartnersAreHeldByIdAndOnlineOnesComeFirst) {
    CHero& hero = g_objHero;
    CEquipBindManager* pBind = GetEquipBindManager();
    const struct {
        OBJID id;
        int nGrade;
        // Grade 0 drops 81 even though it is online. That leaves 82 and 84 online and 80 and 83
        // offline, mixed in order so that the sorting shows.
        int nOnline;
    } kPartners[] = {{80, 1, 0}, {81, 0, 1}, {82, 2, 1}, {83, 3, 0}, {84, 1, 1}};
    for (const auto& p : kPartners) {
        CFriendInfo* pInfo = CFriendInfo::Create(p.id, "p", 0, p.nOnline);
        pInfo->partnerGrade = p.nGrade;
        hero.AddFriendRecord(pInfo, 1);
    }
    pBind->RebuildPartners();
    ASSERT_EQ(pBind->GetPartnerAmount(), 4) << "grade 0 is no probation partner";
    EXPECT_EQ(pBind->GetPartner(0)->online, 1);
    EXPECT_EQ(pBind->GetPartner(1)->online, 1);
    EXPECT_EQ(pBind->GetPartner(2)->online, 0);
    EXPECT_EQ(pBind->GetPartner(4), nullptr);
    EXPECT_FALSE(pBind->AllConfirmed());
    // The partner message deletes a record before the manager hears of it:
    // the manager reads nothing of the gone record.
    const OBJID idFirst = pBind->GetPartner(0)->id;
    hero.DelFriendRecord(idFirst, 1);
    for (int i = 0; i < pBind->GetPartnerAmount(); ++i) {
        // Until the manager is told, its list may still hold the id of the deleted record. Such an
        // entry can answer nullptr, so each one is tested before use.
        if (const CFriendInfo* pInfo = pBind->GetPartner(i)) {
            EXPECT_NE(pInfo->id, idFirst);
        }
    }
    pBind->RemovePartnerAndRefresh(idFirst);
    EXPECT_EQ(pBind->GetPartnerAmount(), 3);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{1018, 1018, 1018, 1018, 1018, 1018, 1913}));
    // Kind 1 confirms partners. All three that are left need it before AllConfirmed can hold.
    for (int i = 0; i < 3; ++i) pBind->SetConfirmation(1, pBind->GetPartner(i)->id, 1);
    EXPECT_TRUE(pBind->AllConfirmed());
    pBind->ClearReminder();
    pBind->UpdateReminder();
    // Bit 4 stands for the partners, and it is set although all of them have been confirmed.
    EXPECT_EQ(pBind->TestReminder(4), 4u);
}

TEST_F(EquipBindManagerTest, ResetDeletesTheHeldCopies) {
    CEquipBindManager* pBind = GetEquipBindManager();
    g_nHeldDeleted = 0;
    pBind->AddHeldItem(new HeldCopyItem(720, kSwordType));
    pBind->AddHeldItem(new HeldCopyItem(721, kSwordType));
    pBind->AddPending(7);
    // 3 sets the bits 1 and 2. The mask 7 below asks for these and for 4, so none may survive the
    // reset.
    pBind->SetReminder(3);
    pBind->Reset();
    // The manager owns the items given to AddHeldItem. The test must not delete them itself, and
    // the count of 2 shows that Reset deleted each one.
    EXPECT_EQ(g_nHeldDeleted, 2);
    EXPECT_EQ(pBind->GetHeldAmount(), 0);
    EXPECT_TRUE(pBind->GetPending().empty());
    EXPECT_EQ(pBind->TestReminder(7), 0u);
}

}  // namespace
