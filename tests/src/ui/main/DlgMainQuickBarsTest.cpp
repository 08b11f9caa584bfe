// The quick bars as the game server keeps them: the texts read back into the
// bars' entries and cells, the rate-limited save with its bytes, the cut of a
// long text, and the skills of a recalled creature parked and brought back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/CombieSkill.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "tests/support/HeroPackages.h"

// Entries compare and print field by field.
bool operator==(const HotkeyInfo& a, const HotkeyInfo& b) {
    return a.nSlot == b.nSlot && a.nType == b.nType && a.idOwner == b.idOwner && a.idObject == b.idObject &&
           a.nKey == b.nKey;
}

void PrintTo(const HotkeyInfo& e, std::ostream* os) {
    *os << "{cell " << e.nSlot << " type " << e.nType << " owner " << e.idOwner << " object " << e.idObject << " key "
        << e.nKey << "}";
}

namespace {

HotkeyInfo Entry(int nSlot, int nType, DWORD idOwner, DWORD idObject) {
    HotkeyInfo e;
    e.nSlot = nSlot;
    e.nType = nType;
    e.idOwner = idOwner;
    e.idObject = idObject;
    e.nKey = static_cast<DWORD>(nSlot + 1);
    return e;
}

class QuickBarsTest : public testkit::MainPanelFixture {
protected:
    QuickBarsTest() {
        Panel().ClearQueuedItems();
        g_objHero.ClearCombineSkills();
        g_objHero.ClearPackages();
    }
    ~QuickBarsTest() override {
        Panel().ClearQueuedItems();
        Panel().ClearParkedSkills();
        g_objHero.ClearCombineSkills();
        g_objHero.ClearPackages();
        for (CPet* pPet : m_pets) {
            g_objHero.RemovePetRole(pPet->GetRoleId());
            delete pPet;
        }
        g_objHero.m_vecActivePet.clear();
        g_objHero.ClearMagic();
    }

    // The server's two texts stored as its answer stores them, then the
    // command that loads them.
    void ServerTexts(const std::string& strItems, const std::string& strSkills) {
        GetGameUI()->SetText(1, strItems.c_str());
        GetGameUI()->SetText(2, strSkills.c_str());
        PostCmd(1642, 0);
        kit.Pump();
    }
    // The settings texts (1015 action 215) sent: index and text.
    std::vector<std::pair<DWORD, std::string>> SettingsSent() {
        std::vector<std::pair<DWORD, std::string>> out;
        for (const std::string& p : Sent().OfType(1015)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            const DWORD dwIndex = r.U32();
            EXPECT_EQ(r.U16(), 215);
            EXPECT_EQ(r.U8(), 1);  // one string
            const uint8_t uLength = r.U8();
            out.emplace_back(dwIndex, r.Bytes(uLength));
            EXPECT_FALSE(r.Failed());
            EXPECT_EQ(r.Size(), p.size());
        }
        Sent().Clear();
        return out;
    }
    // A creature of the hero out in the world with a skill of its own.
    CPet* CalledOut(DWORD idItem, OBJID idRole, DWORD idMagic) {
        auto* pPet = new CPet;
        m_pets.push_back(pPet);
        pPet->SetID(idRole);
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        g_objHero.m_vecActivePet.push_back(idRole);
        MagicTypeRecord info{};
        info.idMagicType = idMagic;
        info.dwLevel = 1;
        g_objHero.InsertMagic(new CMagic(info), 2);
        return pPet;
    }
    std::vector<CPet*> m_pets;
};

TEST_F(QuickBarsTest, TheSkillBarTextsPiecesBecomeEntriesAndCells) {
    CombieSkill combined{};
    combined.idSkill = 4400;
    g_objHero.AddCombineSkill(&combined);
    CalledOut(555, 2000000001u, 8000);
    struct Case {
        const char* pszName;
        const char* pszText;
        std::vector<HotkeyInfo> entries;
    };
    const Case cases[] = {
        {"a hero skill", "3|2|1102|2|0", {Entry(2, 2, 0, 1102)}},
        {"a type above 99 carries its owner", "3|2|1102|502|0", {Entry(2, 2, 5, 1102)}},
        {"four fields", "3|2|1102|2", {}},
        {"cell 9", "10|9|1102|2|0", {}},
        {"the first of two pieces for a cell", "3|2|1102|2|0-3|2|1200|2|0", {Entry(2, 2, 0, 1102)}},
        {"a key other than the cell + 1", "4|2|1102|2|0", {}},
        {"the XP cell", "9|8|1103|2|0", {Entry(8, 2, 0, 1103)}},
        {"a combined skill by its place", "2|1|1|1|0", {Entry(1, 1, 0, 4400)}},
        {"a combined skill that is gone", "2|1|2|1|0", {}},
        {"a skill of a creature that is out", "1|0|8000|3|555", {Entry(0, 3, 555, 8000)}},
        {"a skill of a creature that is not", "1|0|8000|3|556", {}},
        {"numbers and separators only", "3|2|11x2|2|0-|-3||2|1102|2", {}},
        {"several cells", "1|0|1102|2|0-6|5|1300|2|0", {Entry(0, 2, 0, 1102), Entry(5, 2, 0, 1300)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Panel().ClearQueuedItems();
        ServerTexts("", c.pszText);
        EXPECT_EQ(Panel().m_vecQuickSlot, c.entries);
        for (int nCell = 0; nCell < CDlgMain::QUICK_SLOT_AMOUNT; ++nCell) {
            const HotkeyInfo* pEntry = Panel().FindQuickEntryBySlot(nCell);
            EXPECT_EQ(Panel().m_gridQuick.IsGridUsed(nCell) != FALSE, pEntry != nullptr) << nCell;
            // The key labels go with the cells 0 to 7 that hold something.
            if (nCell < CDlgMain::KEY_LABEL_AMOUNT) {
                EXPECT_EQ(Panel().IsKeyLabelShown(nCell) != FALSE, pEntry != nullptr) << nCell;
            }
            if (pEntry && pEntry->nType != 1) {
                EXPECT_EQ(Panel().m_gridQuick.GetCellId(nCell), pEntry->idObject);
            }
        }
        // What the server has is what the save compares with.
        EXPECT_EQ(std::string(Panel().GetHotkeyCache(CDlgMain::SETTING_SKILL_BAR)), c.pszText);
    }
    // A combined skill's cell shows its place in the hero's list.
    ServerTexts("", "2|1|1|1|0");
    EXPECT_EQ(Panel().m_gridQuick.GetCellId(1), 1u);
}

TEST_F(QuickBarsTest, TheItemBarTakesItemsStillInTheMainPackage) {
    testkit::PutInPackage(55, 1001);
    testkit::PutInPackage(56, 1002);
    ServerTexts("0|1001|55-3|1002|56-4|1001|55-1|1001|99-2|1002|55-1|1001", "");
    CKvGrid& bar = Panel().m_gridQuick2;
    EXPECT_TRUE(bar.IsGridUsed(0));
    EXPECT_EQ(bar.GetCellId(0), 1001u);
    EXPECT_EQ(bar.GetCellKey(0), 55u);
    EXPECT_EQ(bar.CheckIndex(0), 8);
    EXPECT_TRUE(bar.IsGridUsed(3));
    EXPECT_EQ(bar.GetCellKey(3), 56u);
    // A cell outside the bar, a sold item, a wrong type and three fields short: none.
    EXPECT_FALSE(bar.IsGridUsed(1));
    EXPECT_FALSE(bar.IsGridUsed(2));
}

TEST_F(QuickBarsTest, AChangeIsSavedInTheFirstFrameFiveMinutesAfterTheLastSave) {
    Connect();
    g_nStatus = _STATUS_NORMAL;
    ServerTexts("", "3|2|1102|2|0");
    Sent().Clear();
    // Unchanged bars send nothing.
    Panel().SaveHotkeyBars();
    EXPECT_TRUE(SettingsSent().empty());
    // A drop: the next frame more than 300,000 ms after the last save sends
    // the skill bar (the item bar is empty and sends nothing).
    kit.Clock().AdvanceTo(400000);
    Panel().m_vecQuickSlot.push_back(Entry(5, 2, 0, 1300));
    Panel().SetQuickBarDirty();
    kit.RunFrame();
    EXPECT_EQ(SettingsSent(), (std::vector<std::pair<DWORD, std::string>>{{2, "3|2|1102|2|0-6|5|1300|2|0"}}));
    // The next change waits until five minutes after that save.
    const DWORD dwSaved = timeGetTime();
    Panel().m_vecQuickSlot.back().idObject = 1301;
    Panel().SetQuickBarDirty();
    kit.Clock().AdvanceTo(dwSaved + 299980);
    kit.RunFrame();
    EXPECT_TRUE(SettingsSent().empty());
    kit.RunFrame(40);
    EXPECT_EQ(SettingsSent(), (std::vector<std::pair<DWORD, std::string>>{{2, "3|2|1102|2|0-6|5|1301|2|0"}}));
    // Moving it back and forth before the save sends nothing at all.
    Panel().m_vecQuickSlot.back().idObject = 1302;
    Panel().m_vecQuickSlot.back().idObject = 1301;
    Panel().SetQuickBarDirty();
    kit.Clock().Advance(300001);
    kit.RunFrame();
    EXPECT_TRUE(SettingsSent().empty());
    EXPECT_FALSE(Panel().m_bSaveBothBars);

    // An item on the item bar: only that bar is sent, with data 1.
    testkit::PutInPackage(55, 1001);
    Panel().m_gridQuick2.AddItem(0, 1, 1001, 0, 8, FALSE);
    Panel().m_gridQuick2.SetCellKey(1, 55);
    Panel().SetItemBarDirty();
    kit.Clock().Advance(300001);
    kit.RunFrame();
    EXPECT_EQ(SettingsSent(), (std::vector<std::pair<DWORD, std::string>>{{1, "1|1001|55"}}));
    // An emptied skill bar sends the empty text; an emptied item bar nothing.
    Panel().ClearQueuedItems();
    Panel().m_gridQuick2.RemoveItem(0, 0, TRUE);
    Panel().SaveHotkeyBars();
    EXPECT_EQ(SettingsSent(), (std::vector<std::pair<DWORD, std::string>>{{2, ""}}));
    g_nStatus = _STATUS_NONE;
}

TEST_F(QuickBarsTest, SavedTextsSkipCreatureSkillsAndStopAtAWholeEntryBefore255Bytes) {
    Connect();
    // Creature skills are not kept; empty entries and cells past the bar neither.
    Panel().m_vecQuickSlot = {Entry(0, 3, 555, 8000), Entry(1, 2, 0, 0), Entry(2, 2, 0, 1102)};
    Panel().m_vecQuickSlot.push_back(Entry(9, 2, 0, 1103));
    Panel().SaveHotkeyString();
    EXPECT_EQ(SettingsSent(), (std::vector<std::pair<DWORD, std::string>>{{2, "3|2|1102|2|0"}}));
    // Nine entries of 28 bytes: 260 with their separators, more than a
    // string pack holds; the text ends with the eighth, whole.
    Panel().m_vecQuickSlot.clear();
    for (int nCell = 0; nCell < 9; ++nCell) Panel().m_vecQuickSlot.push_back(Entry(nCell, 12, 2000000000, 2000000000));
    Panel().SaveHotkeyString();
    const auto sent = SettingsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.size(), 231u);
    EXPECT_EQ(std::count(sent[0].second.begin(), sent[0].second.end(), '-'), 7);
    const std::string strLast = "8|7|2000000000|12|2000000000";
    EXPECT_EQ(sent[0].second.substr(sent[0].second.size() - strLast.size()), strLast);
}

TEST_F(QuickBarsTest, ARecalledCreaturesSkillsWaitAndComeBackWithTheirKeyLabels) {
    CalledOut(555, 2000000001u, 8000);
    ServerTexts("", "1|0|8000|3|555-4|3|1102|2|0");
    ASSERT_EQ(Panel().m_vecQuickSlot.size(), 2u);
    EXPECT_TRUE(Panel().IsKeyLabelShown(0));
    // The creature is switched out: its skill leaves the bar, the entry stays empty.
    PostCmd(4122, 555);
    kit.Pump();
    EXPECT_FALSE(Panel().m_gridQuick.IsGridUsed(0));
    EXPECT_FALSE(Panel().IsKeyLabelShown(0));
    EXPECT_EQ(Panel().m_vecQuickSlot[0], HotkeyInfo{});
    EXPECT_TRUE(Panel().IsKeyLabelShown(3));
    const std::vector<HotkeyInfo>* pParked = Panel().GetParkedSkills(555);
    ASSERT_NE(pParked, nullptr);
    EXPECT_EQ(*pParked, std::vector<HotkeyInfo>{Entry(0, 3, 555, 8000)});
    // Called out again: the skill is back as a creature skill in its cell.
    PostCmd(4134, 555);
    kit.Pump();
    EXPECT_TRUE(Panel().m_gridQuick.IsGridUsed(0));
    EXPECT_EQ(Panel().m_gridQuick.GetCellId(0), 8000u);
    EXPECT_TRUE(Panel().IsKeyLabelShown(0));
    ASSERT_EQ(Panel().m_vecQuickSlot.size(), 3u);
    EXPECT_EQ(Panel().m_vecQuickSlot[2], Entry(0, 3, 555, 8000));
    // Hiding the panel drops what waits.
    Panel().ShowWindow(SW_HIDE);
    EXPECT_EQ(Panel().GetParkedSkills(555), nullptr);
    Panel().ShowWindow(SW_SHOW);
}

TEST_F(QuickBarsTest, CoolDownsOfTheBarsSkillsAndTheirReadyFlash) {
    CHero& hero = g_objHero;
    ServerTexts("", "3|2|1102|2|0-9|8|1103|2|0");
    hero.SetCoolDownTime(1102, 5000);
    hero.StartCoolDown(1102, timeGetTime());
    Panel().RefreshCoolDown(1102, TRUE);
    EXPECT_TRUE(Panel().IsCoolingMarked(2));
    EXPECT_EQ(Panel().GetRemainingCoolDown(1102), 5);
    // Run out: -1 once with the ready flash, then nothing more to flash.
    kit.Clock().Advance(5001);
    EXPECT_EQ(Panel().GetRemainingCoolDown(1102), -1);
    EXPECT_FALSE(Panel().IsCoolingMarked(2));
    // A skill without a cool-down: no mark; the XP cell never takes one.
    Panel().RefreshCoolDown(1103, TRUE);
    EXPECT_FALSE(Panel().IsCoolingMarked(8 % CDlgMain::KEY_LABEL_AMOUNT));
    EXPECT_EQ(Panel().GetRemainingCoolDown(4711), -1);
    hero.ClearCoolDowns();
}

}  // namespace
