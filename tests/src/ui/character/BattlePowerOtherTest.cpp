// The battle power from other sources as the player reaches it: the
// breakdown's details button opens it for the hero, the server's answer for
// an inspected player opens it in viewed mode; each line shows only with a
// value, the back button returns to the breakdown in the same mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/DialogKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/character/DlgBattlePowerOther.h"
#include "ui/main/DlgMain.h"

namespace {

using Other = CDlgBattlePowerOther;

// The other sources of a viewed player as the server sends them: the
// twelve-byte block, then one record a text.
std::string OtherSources(const std::vector<int>& bytes, const std::vector<std::string>& records) {
    // Starts as zeros, so a short list leaves the remaining sources at 0: the band test passes no
    // bytes at all and relies on its one record.
    BYTE block[12] = {};
    for (size_t i = 0; i < bytes.size() && i < 12; ++i) block[i] = static_cast<BYTE>(bytes[i]);
    testkit::PacketWriter w(2061);
    // The leading 2 tells this answer from the breakdown's detail, which BattlePowerDetailTest
    // sends with a leading 1 under the same message 2061.
    w.U8(2).Zeros(7);
    // Each word takes its bytes lowest first. With the bytes 0, 9, 0xF9, 0xFF at positions 4 to 7
    // the second word is 0xFFF90900. The block holds just three words, so the fourth is a plain 0;
    // packing it as well would read past the end of the array.
    for (int k = 0; k < 4; ++k)
        w.U32(k == 3 ? 0
                     : static_cast<uint32_t>(block[4 * k]) | static_cast<uint32_t>(block[4 * k + 1]) << 8 |
                           static_cast<uint32_t>(block[4 * k + 2]) << 16 |
                           static_cast<uint32_t>(block[4 * k + 3]) << 24);
    w.Strings(records);
    return w.Build();
}

// The hero is global and outlives each test, so whatever a test adds to it is remembered in m_pets
// and m_vecItem and taken back in the destructor.
class BattlePowerOtherTest : public ::testing::Test {
protected:
    ~BattlePowerOtherTest() override {
        // The hero was given bare pointers while m_pets owns the creatures. This body runs before
        // the members are destroyed, so the hero lets go of each creature while it still exists.
        for (auto& pPet : m_pets) g_objHero.ForgetPetRole(pPet.get());
        for (DWORD id : m_vecItem) g_objHero.DelPackageItem(id, true);
    }
    Other& Dlg() { return GetDlgBattlePowerOther(); }
    std::string Text(int nId) { return Dlg().Sta(nId)->GetWindowTextString(); }
    // Takes the id of a static or of a button: when no static has the id, it is looked up as a
    // button. The id has to be one of the two, since the button is used without a check.
    bool Shown(int nId) {
        if (CKvStatic* p = Dlg().Sta(nId)) return p->IsWindowVisible();
        return Dlg().Btn(nId)->IsWindowVisible();
    }
    std::string Row(int nKind, int nRow) { return Text(Other::s_aRow[nKind][nRow]); }
    bool RowShown(int nKind, int nRow) { return Shown(Other::s_aRow[nKind][nRow]); }
    // Searches the commands that m_newCommands hands out at this call. The tests call
    // m_newCommands() on its own before a click, so that a match can come from that click alone.
    bool GotPosted(DWORD dwCmd, DWORD dwData) {
        for (const auto& c : m_newCommands())
            if (c.first == dwCmd && c.second == dwData) return true;
        return false;
    }
    // A creature out with the hero at a star rank, its item in the package.
    void CreatureOut(DWORD idItem, const char* pszName, int nRank) {
        // The type's name is what the ROW_TYPE column shows, while the name set on the item itself
        // fills ROW_NAME. All creatures share the one type, so writing it again for each does no
        // harm.
        ItemTypeInfo info{};
        std::snprintf(info.szName, sizeof info.szName, "Lynx");
        GetItemTypeData()->SetItemType(10700001, info);
        CItem* pItem = new CItem;
        pItem->Create(idItem, 10700001);
        pItem->SetPetName(pszName);
        // A failed assertion leaves only this helper, not the test. The id is recorded after it,
        // so the destructor removes just the items that did get into the package.
        ASSERT_EQ(g_objHero.AddPackageItem(pItem, false, false), 1);
        m_vecItem.push_back(idItem);
        auto pPet = std::make_unique<CPet>();
        // The creature's own id differs from its item's: item 830001 gives creature 2000830001.
        // SetItemId is what ties the two together.
        pPet->SetID(2000000000u + idItem);
        pPet->SetItemId(idItem);
        // Rank 0 stands for a creature without a rank, as Moss shows below.
        pPet->m_usRankPlace = static_cast<WORD>(nRank);
        g_objHero.AddPetRole(pPet.get(), 0);
        m_pets.push_back(std::move(pPet));
    }
    // Goes the player's way through the breakdown in own mode. The frame between the clicks brings
    // the breakdown up before its details button is pressed, and the frames after it carry out the
    // command which that button posts.
    void OpenOwn() {
        kit.ClickCtrl(GetDlgMain(), 1615);
        kit.RunFrames(1);
        kit.ClickCtrl(GetDlgBattlePowerDetail(), CDlgBattlePowerDetail::IDC_DETAILS);
        kit.RunFrames(2);
    }

    // Has to stand before m_newCommands, which is built from it: members are constructed in the
    // order of declaration.
    testkit::GalleryKit kit;
    testkit::NewCommands m_newCommands{kit};
    std::vector<std::unique_ptr<CPet>> m_pets;
    std::vector<DWORD> m_vecItem;
};

TEST_F(BattlePowerOtherTest, TheDetailsButtonOpensTheHerosOwnSourcesWithThreeCreatureRows) {
    // One creature more than there are rows. The rows follow the order in which the creatures came
    // out, so Ember, Ash and Moss are expected in them and Flint is the one left over.
    CreatureOut(830001, "Ember", 1);
    CreatureOut(830002, "Ash", 7);
    CreatureOut(830003, "Moss", 0);
    CreatureOut(830004, "Flint", 2);
    OpenOwn();
    ASSERT_TRUE(Dlg().IsWindowVisible()) << "command 287 opens it";
    EXPECT_EQ(Dlg().GetMode(), 1);
    EXPECT_FALSE(GetDlgBattlePowerDetail().IsWindowVisible()) << "the two take turns in their slot";

    EXPECT_EQ(Row(Other::ROW_NAME, 0), "Ember");
    EXPECT_EQ(Row(Other::ROW_TYPE, 0), "Lynx");
    EXPECT_EQ(Row(Other::ROW_RANK, 0), "No. 1");
    EXPECT_EQ(Row(Other::ROW_BONUS, 0), "+20");
    EXPECT_EQ(Row(Other::ROW_TIER, 0), "Champion");
    // Ash at rank 7 gets the same bonus and tier that the viewed mode gives ranks 4 and 10.
    EXPECT_EQ(Row(Other::ROW_BONUS, 1), "+15");
    EXPECT_EQ(Row(Other::ROW_TIER, 1), "Top ten");
    // Unranked: the bonus label says so and the bonus stays hidden.
    EXPECT_EQ(Row(Other::ROW_NAME, 2), "Moss");
    EXPECT_EQ(Row(Other::ROW_RANK, 2), "Unranked");
    EXPECT_EQ(Row(Other::ROW_BONUS_LABEL, 2), "No bonus");
    EXPECT_FALSE(RowShown(Other::ROW_BONUS, 2));
    EXPECT_EQ(Row(Other::ROW_TIER, 2), "None");
    EXPECT_FALSE(RowShown(Other::ROW_TALENT_BONUS, 0)) << "no talent";
    // No counsellor appointed.
    EXPECT_EQ(Text(Other::s_aCounsellorName[0]), "Not appointed");
    EXPECT_EQ(Text(Other::s_aCounsellorValue[0]), "+0");
    EXPECT_EQ(Text(Other::IDC_COUNSELLOR_TOTAL), "+0");
    // Lines without a value stay hidden.
    for (int nId : {2366, 2379, 2382, 2383, 2380, 2411, 2385, 2413, 5242, 5507}) {
        SCOPED_TRACE(nId);
        EXPECT_FALSE(Shown(nId));
    }

    const struct {
        int nButton;
        DWORD dwCmd, dwData;
    } kButtons[] = {{2210, 653, 0x10001}, {2211, 653, 0x20001}, {Other::IDC_HELP, 300, 1}};
    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.nButton);
        // Drops the commands of the round before, so that GotPosted answers for this button's
        // click alone.
        m_newCommands();
        // The guide the last button opened lies over the sources: the player closes it first.
        testkit::CloseWindowsOver(Dlg(), b.nButton);
        kit.ClickCtrl(Dlg(), b.nButton);
        EXPECT_TRUE(GotPosted(b.dwCmd, b.dwData));
    }
    // Back: the breakdown in own mode again; hiding clears the lines.
    m_newCommands();
    testkit::CloseWindowsOver(Dlg(), Other::IDC_BACK);
    kit.ClickCtrl(Dlg(), Other::IDC_BACK);
    // The low digit carries the mode: 1 for the hero's own power here, 0 when the viewed test goes
    // back with 0x10000.
    EXPECT_TRUE(GotPosted(288, 0x10001));
    kit.RunFrames(1);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(Row(Other::ROW_NAME, 0), "");
    EXPECT_FALSE(RowShown(Other::ROW_RANK, 0));
    EXPECT_TRUE(GetDlgBattlePowerDetail().IsWindowVisible());
}

TEST_F(BattlePowerOtherTest, TheServersAnswerFillsTheViewedModeBandByBand) {
    // The ranks sit on the edges of the bands: 10 is still in the top ten, 100 is the last with a
    // bonus, and 101 reads the same as 0. A null bonus means that the bonus text has to be hidden.
    const struct {
        int nRank;
        const char *pszRank, *pszBonus, *pszTier;
    } kBands[] = {
        {1, "No. 1", "+20", "Champion"},      {4, "No. 4", "+15", "Top ten"},
        {10, "No. 10", "+15", "Top ten"},     {91, "No. 91", "+5", "Top hundred"},
        {100, "No. 100", "+5", "Top hundred"}, {0, "Unranked", nullptr, "None"},
        {101, "Unranked", nullptr, "None"},
    };
    for (const auto& band : kBands) {
        SCOPED_TRACE(band.nRank);
        // Each round starts with the window hidden; otherwise the visible check below could pass
        // on the window left open by the round before.
        Dlg().ShowWindow(SW_HIDE);
        // After the leading 8 come the name, the item type, the rank and the talent bonus, so the
        // 6 is what shows as +6 below.
        kit.Receive(OtherSources({}, {"8 Ember 10700001 " + std::to_string(band.nRank) + " 6 0"}));
        kit.RunFrames(2);
        ASSERT_TRUE(Dlg().IsWindowVisible()) << "command 1633 opens it";
        EXPECT_EQ(Dlg().GetMode(), 0);
        EXPECT_EQ(Row(Other::ROW_NAME, 0), "Ember");
        EXPECT_EQ(Row(Other::ROW_RANK, 0), band.pszRank);
        EXPECT_EQ(Row(Other::ROW_TIER, 0), band.pszTier);
        EXPECT_EQ(RowShown(Other::ROW_BONUS, 0), band.pszBonus != nullptr);
        // The bands without a bonus hold a null pointer, which must not reach the string
        // comparison.
        if (band.pszBonus) {
            EXPECT_EQ(Row(Other::ROW_BONUS, 0), band.pszBonus);
        }
        EXPECT_EQ(Row(Other::ROW_BONUS_LABEL, 0), band.pszBonus ? "Bonus:" : "No bonus");
        EXPECT_EQ(Row(Other::ROW_TALENT_BONUS, 0), "+6");
        EXPECT_TRUE(RowShown(Other::ROW_TALENT_LABEL, 0));
        EXPECT_FALSE(RowShown(Other::ROW_NAME_LABEL, 1)) << "one record, one row";
    }
}

TEST_F(BattlePowerOtherTest, TheViewedSourcesShowTheirSignsSharesAndCounsellorsWithoutGuideButtons) {
    // Post rank 0, legion 0, peerage 0/0, status 9, temporary -7, domain -3,
    // castle 4, nascent soul 2.
    const short sTemporary = -7, sDomain = -3;
    // Going through unsigned short keeps the sign from spreading in the shift: -7 is 0xFFF9 and
    // splits into 0xF9 and 0xFF, -3 is 0xFFFD and splits into 0xFD and 0xFF.
    const auto lo = [](short s) { return static_cast<int>(static_cast<unsigned short>(s) & 0xFF); };
    const auto hi = [](short s) { return static_cast<int>(static_cast<unsigned short>(s) >> 8); };
    // A record's first number says which line it fills: 9 the family, 10 the tutor, 15 and 16 the
    // first two counsellors with stars and bonus, 18 the counsellor count, its limit and the
    // total. So "16 3 2" reads 3★ with +2, and "18 1 3 2" reads 1/3 with +2.
    kit.Receive(OtherSources({0, 0, 0, 0, 0, 9, lo(sTemporary), hi(sTemporary), lo(sDomain), hi(sDomain), 4, 2},
                             {"9 Reed 12", "10 Sage 5", "15 0 0", "16 3 2", "18 1 3 2"}));
    kit.RunFrames(2);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Text(Other::IDC_TEMPORARY_VALUE), "-7");
    EXPECT_EQ(Text(Other::IDC_DOMAIN_VALUE), "-3") << "the minus text, then the magnitude";
    EXPECT_EQ(Text(Other::IDC_STATUS_VALUE), "+9");
    EXPECT_EQ(Text(Other::IDC_CASTLE_VALUE), "+4");
    // The block's last byte, 2, feeds both the level and the bonus.
    EXPECT_EQ(Text(Other::IDC_SOUL_LEVEL), "2");
    EXPECT_EQ(Text(Other::IDC_SOUL_VALUE), "+2");
    EXPECT_EQ(Text(Other::IDC_FAMILY_NAME), "Reed");
    EXPECT_EQ(Text(Other::IDC_FAMILY_VALUE), "+12");
    EXPECT_EQ(Text(Other::IDC_TUTOR_NAME), "Sage");
    EXPECT_EQ(Text(Other::IDC_TUTOR_VALUE), "+5");
    EXPECT_EQ(Text(Other::IDC_COUNSELLOR_COUNT), "1/3");
    EXPECT_EQ(Text(Other::IDC_COUNSELLOR_TOTAL), "+2");
    EXPECT_EQ(Text(Other::s_aCounsellorName[0]), "Not appointed");
    EXPECT_EQ(Text(Other::s_aCounsellorValue[0]), "+0");
    EXPECT_EQ(Text(Other::s_aCounsellorName[1]), "3★");
    EXPECT_EQ(Text(Other::s_aCounsellorValue[1]), "+2");
    for (int nId : {2383, 2385, 2380, 2413, 5242, 2366, 2411}) {
        SCOPED_TRACE(nId);
        EXPECT_TRUE(Shown(nId));
    }
    EXPECT_FALSE(Shown(2379)) << "no legion post";
    EXPECT_FALSE(Shown(2382)) << "no peerage";
    // The first two are the buttons that the own mode test clicks.
    for (int nId : {2210, 2211, 2212, 2213, 2216, 2217, 2218, 2219}) {
        SCOPED_TRACE(nId);
        EXPECT_FALSE(Shown(nId)) << "no guide button in viewed mode";
    }
    m_newCommands();
    kit.ClickCtrl(Dlg(), Other::IDC_BACK);
    EXPECT_TRUE(GotPosted(288, 0x10000)) << "back to the breakdown in viewed mode";
}

}  // namespace
