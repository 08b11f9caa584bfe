// The throw prompt's check of a clicked cell: the cell mask, the throw skill
// and its range, the hero's target, the shelter of timed areas, and the
// quiet form that neither tells nor sends.
#include <gtest/gtest.h>

#include "hero/Magic.h"
#include "map/InteractiveLayer.h"
#include "map/TimedAreaObj.h"
#include "tests/src/shell/ShellInputKit.h"
#include "ui/system/DlgSmallPrompt.h"
#include "tests/support/ChatLines.h"
#include "tests/support/MagicTables.h"

namespace {

// Tries clicked cells against the throw prompt and checks the answer, the chat line and the
// packets. The helpers build up the conditions one by one: a learnt skill with a range, a selected
// target beside the hero, a masked cell, a timed area. ThrowAtCell then turns a cell into screen
// coordinates and asks the prompt, quietly or not. The map and the hero are shared, so whatever a
// test adds is recorded in the fixture and removed in TearDown before the base class takes its
// turn.
class ThrowPromptTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        ShellInputTest::SetUp();
        m_folder.Write("data/text/throw.txt", "230298\tnot there\n230299\ttoo far\n230300\tcannot reach\n");
        // The new text file counts only after a reload; without it the refusals would not find
        // their lines.
        platform::data::ReloadDataLibraries();
        GetChatMsgManager().ClearLines(1);
        SentPackets();
        // Throws() counts against this baseline, so packets of the same type sent during set-up
        // are not taken for throws.
        m_nSentBefore = SentOfType(1015).size();
    }
    void TearDown() override {
        g_objHero.ClearMagic();
        g_objHero.SetTargetSelectorId(0);
        CGameMap* pMap = GetGameMap();
        for (auto& cell : m_overrides) pMap->RemoveCellOverride(cell.first, cell.second);
        // The pointer is null unless a test placed an area, and the area must leave the layer
        // while the map is still set up.
        if (m_pShelter) pMap->GetInteractiveLayer()->DelObj(m_pShelter, TRUE);
        ShellInputTest::TearDown();
    }
    void LearnThrow(DWORD dwRange) {
        MagicTypeRecord info{};
        info.idMagicType = CDlgSmallPrompt::MAGIC_THROW;
        info.dwDistance = dwRange;
        g_objHero.InsertMagic(new CMagic(info), 0);
        // The skill is given in two places: as the hero's own magic with its range, and as a type
        // in the magic table.
        testkit::AddMagicTableType(m_folder, CDlgSmallPrompt::MAGIC_THROW);
    }
    void Target(int nCellX, int nCellY) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(1000500);
        GetGameMap()->GetPlayerSet()->AddPlayer(pRole, nCellX, nCellY);
        pRole->SetLayer(GetGameMap()->GetInteractiveLayer());
        // The qualified name calls the base class version directly, without virtual dispatch.
        pRole->CRole::SetCellPos(nCellX, nCellY);
        g_objHero.SetTargetSelectorId(1000500);
    }
    void Mask(int nCellX, int nCellY) {
        GetGameMap()->AddCellOverride(nCellX, nCellY, 0, 1, 0);
        m_overrides.emplace_back(nCellX, nCellY);
    }
    BOOL ThrowAtCell(int nCellX, int nCellY, BOOL bQuiet) {
        int nX = 0, nY = 0;
        GetGameMap()->Cell2Screen(nCellX, nCellY, &nX, &nY);
        return GetDlgSmallPrompt().TryThrowAt(nX, nY, bQuiet);
    }
    size_t Throws() { return SentOfType(1015).size() - m_nSentBefore; }
    std::string LastLine() const {
        const auto& lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }

    size_t m_nSentBefore = 0;
    std::vector<std::pair<int, int>> m_overrides;
    CTimedAreaObj* m_pShelter = nullptr;
};

TEST_F(ThrowPromptTest, ACellThatPassesEveryTestSendsTheThrow) {
    LearnThrow(5);
    Target(12, 12);
    // The quiet form gives the same TRUE as the real one, so a caller can probe a cell without any
    // effect.
    EXPECT_TRUE(ThrowAtCell(13, 12, TRUE));
    EXPECT_EQ(Throws(), 0u);  // quiet: nothing sent
    EXPECT_TRUE(ThrowAtCell(13, 12, FALSE));
    EXPECT_EQ(Throws(), 1u);
    EXPECT_TRUE(testkit::ChatLines().empty());
}

TEST_F(ThrowPromptTest, RefusalsByCase) {
    struct Case {
        const char* name;
        bool bLearnt;
        bool bTarget;
        bool bMasked;
        int nCellX;
        const char* pszLine;  // "" for a silent refusal
    };
    // Each row breaks a single condition and keeps the others good, so the line shows which check
    // refused. With a range of 5, column 13 is near enough to the hero and column 16 is too far.
    const Case cases[] = {
        {"a masked cell", true, true, true, 13, "not there"},
        {"no throw skill", false, true, false, 13, ""},
        {"out of range", true, true, false, 16, "too far"},
        {"no target", true, false, false, 13, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_objHero.ClearMagic();
        if (c.bLearnt) LearnThrow(5);
        // Target() uses the same player id each time, so the player of the row before has to go
        // first.
        GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
        g_objHero.SetTargetSelectorId(0);
        if (c.bTarget) Target(12, 12);
        if (c.bMasked) Mask(c.nCellX, 10);
        GetChatMsgManager().ClearLines(1);
        // The quiet call comes first because it must leave the chat empty; after the loud one, the
        // refusal line would already stand there.
        EXPECT_FALSE(ThrowAtCell(c.nCellX, 10, TRUE));
        EXPECT_TRUE(testkit::ChatLines().empty());
        EXPECT_FALSE(ThrowAtCell(c.nCellX, 10, FALSE));
        EXPECT_EQ(LastLine(), c.pszLine);
        EXPECT_EQ(Throws(), 0u);
        // Column 13 is used again by later rows, which would otherwise be refused for the mask and
        // not for their own reason.
        for (auto& cell : m_overrides) GetGameMap()->RemoveCellOverride(cell.first, cell.second);
        m_overrides.clear();
    }
}

TEST_F(ThrowPromptTest, ATargetInATimedAreaIsReachedOnlyFromInsideOne) {
    LearnThrow(5);
    Target(12, 12);
    m_pShelter = new CTimedAreaObj;
    // The area lies on the target's cell, so a throw at the neighbouring column 13 starts the test
    // from outside it.
    m_pShelter->SetPos(12, 12);
    GetGameMap()->GetInteractiveLayer()->AddMapObj(m_pShelter);
    EXPECT_FALSE(ThrowAtCell(13, 12, FALSE));
    EXPECT_EQ(LastLine(), "cannot reach");
    EXPECT_EQ(Throws(), 0u);
    // A throw at the target's own cell lands inside the area.
    EXPECT_TRUE(ThrowAtCell(12, 12, FALSE));
    EXPECT_EQ(Throws(), 1u);
}

TEST_F(ThrowPromptTest, TheThrowButtonStartsTheThrowModeAndHidingThePromptEndsIt) {
    CMyShellDlg* pOld = g_pShellDlg;
    // The prompt reaches the shell through this global, so it points at the fixture's dialog for
    // the test and is put back before that dialog is gone.
    g_pShellDlg = &m_dlg;
    CDlgSmallPrompt& prompt = GetDlgSmallPrompt();
    prompt.ShowWindow(SW_SHOW);
    prompt.OnThrow();
    EXPECT_EQ(m_dlg.GetOperateMode(), 44);
    prompt.ShowWindow(SW_HIDE);
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    g_pShellDlg = pOld;
}

}  // namespace
