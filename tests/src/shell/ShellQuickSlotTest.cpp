// The skill cast of a quick-slot key, the XP cast, the main quick bar's
// entries and the cursor picture with its hint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "gui/MyDialog.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "messages/MsgInteract.h"
#include "network/MsgScramble.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "tests/src/shell/ShellInputKit.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "tests/support/ChatLines.h"
#include "tests/support/MagicTables.h"

namespace {

// The number of these commands is taken before and after a cast, and only the difference is
// checked, so commands posted by an earlier case do not count.
constexpr DWORD kCmdChooseTarget = 4303;

// The hero, the main dialog and the map are reached through globals and outlive a single test, so
// SetUp puts them in a known state and TearDown takes out what a test added. A typical test gives
// the hero a magic with Magic(), puts it in a cell with Entry(), picks a focus role, calls
// UseMagic() with the key number, then looks at Casts(), the chat lines or the sent packets.
class ShellQuickSlotTest : public shellinput::ShellInputTest {
protected:
    // The base SetUp comes first, and the text file must be written before ReloadDataLibraries(),
    // which reads it. The short texts are what tests look for in the chat to tell which refusal
    // was given.
    void SetUp() override {
        ShellInputTest::SetUp();
        m_folder.Write("data/text/cast.txt",
                       "290217\tfrozen\n300327\tsilenced\n300204\tspirit only\n110000\tno creature\n"
                       "110017\tpeace\n64000\tkind 21\n64001\ttoo low\n300288\tmounted\n230255\tno peace\n"
                       "129059\tmode 26 hint\n127623\tpick the item\n");
        platform::data::ReloadDataLibraries();
        CDlgMain& dlgMain = GetDlgMain();
        // Nine cells in one row: 378 / 9 = 42 pixels for a cell's width, equal to the height of
        // 42.
        dlgMain.m_gridQuick.PreSetParam(9, 1, 84);
        dlgMain.m_gridQuick.MoveWindow(100, 600, 378, 42, TRUE);
        dlgMain.m_vecQuickSlot.clear();
        dlgMain.m_saveSlot = HotkeyInfo{};
        dlgMain.m_idReservedSkill = 0;
        dlgMain.m_bXpBarShown = FALSE;
        dlgMain.m_bXpBarSecondPage = FALSE;
        dlgMain.SetMineMark(FALSE, 0);
        dlgMain.m_dwGroundMarkKey = 0;
        g_objHero.m_vecMagicRequest.clear();
        g_objHero.m_vecPetCommand.clear();
        g_objHero.SetTargetSelectorId(0);
        g_objHero.SetHolySpiritType(0);
        GetGameMap()->SetFlag(0, 0);
    }
    // Both pet loops are needed: the first reads the role ids while the pets still exist and takes
    // them off the hero, the second frees them. Deleting first would leave the hero with roles
    // that are gone. The base TearDown runs last.
    void TearDown() override {
        g_objHero.ClearMagic();
        g_objHero.m_vecMagicRequest.clear();
        g_objHero.m_vecActivePet.clear();
        for (CPet* pPet : m_pets) g_objHero.RemovePetRole(pPet->GetRoleId());
        for (CPet* pPet : m_pets) delete pPet;
        GetDlgMain().m_vecQuickSlot.clear();
        GetDlgMain().m_gridQuick.RemoveItem(0, 0, TRUE);
        GetDlgNumenSelect().Close();
        ShellInputTest::TearDown();
    }
    // A hero magic of a type, sort and target flags in a list (0 own, 1 second, 2 creature).
    CMagic* Magic(DWORD idType, DWORD dwSort, DWORD dwTarget, int nList = 0, DWORD dwKind = 0) {
        MagicTypeRecord info{};
        info.idMagicType = idType;
        info.dwSort = dwSort;
        info.dwTargetFlags = dwTarget;
        info.dwLevel = 1;
        info.dwKind = dwKind;
        info.dwDistance = 1000;  // every role and the mouse cell are in range
        auto* pMagic = new CMagic(info);
        g_objHero.InsertMagic(pMagic, nList);
        // The table row gets the same type, level and target flags as the record above, so a
        // lookup in the table and one through the hero's magic agree.
        testkit::AddMagicTableType(m_folder, idType, info.dwLevel, 0, dwTarget);
        return pMagic;
    }
    // Cells count from 0 and keys from 1, so Entry(2, ...) is cast with UseMagic(3, ...). The
    // entry goes straight to the end of the list: nothing is sorted, no grid cell is filled, and a
    // second entry for the same cell is accepted.
    static void Entry(int nCell, int nKind, DWORD dwA, DWORD dwB) {
        HotkeyInfo entry;
        entry.nSlot = nCell;
        entry.nType = nKind;
        entry.idOwner = dwA;
        entry.idObject = dwB;
        entry.nKey = static_cast<DWORD>(nCell + 1);
        GetDlgMain().m_vecQuickSlot.push_back(entry);
    }
    // The new role is handed to the map's player set and the tests do not delete it themselves;
    // those that need it gone call DelAllPlayer(0).
    CPlayer* Player(OBJID id, int nKind, int x = 14, int y = 10) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        pRole->m_Info.nRoleKind = nKind;
        GetGameMap()->GetPlayerSet()->AddPlayer(pRole, x, y);
        pRole->SetLayer(GetGameMap()->GetInteractiveLayer());
        // The qualified name runs CRole's own SetCellPos, without any override further down.
        pRole->CRole::SetCellPos(x, y);
        return pRole;
    }
    const std::vector<CHero::CMagicRequest>& Casts() { return g_objHero.m_vecMagicRequest; }
    // The magic attacks (interaction 1022, kind 21) sent since the last look:
    // the sender and the target (unscrambled with the sender's id).
    std::vector<std::pair<OBJID, OBJID>> MagicAttacks() {
        std::vector<std::pair<OBJID, OBJID>> out;
        for (const std::string& p : SentPackets()) {
            testkit::PacketReader r(p);
            if (r.Type() != 1022) continue;
            // The sender is read at byte 8 and the target at 12; bytes 16 to 19 are skipped to
            // reach the 16-bit interaction kind at 20. The sender has to be read before the target
            // can be unscrambled.
            r.Seek(8);
            const OBJID idSender = r.U32();
            const OBJID idTarget = r.U32();
            r.Seek(20);
            if (r.U16() == INTERACT_MAGICATTACK) out.emplace_back(idSender, UnscrambleTargetId(idSender, idTarget));
        }
        // Dropping what was received keeps these packets out of the next look. A test can
        // therefore call MagicAttacks() and ignore the result just to start from nothing.
        m_received.clear();
        return out;
    }
    // This uses up the packets through MagicAttacks(), so a second call straight after it gives 0.
    // Each comparison adds 1 or 0 to the count.
    size_t CreatureCasts(OBJID idCreature) {
        size_t n = 0;
        for (const auto& attack : MagicAttacks()) n += attack.first == idCreature;
        return n;
    }

    // The tests put a pet here right after creating it, so TearDown frees it even when an ASSERT
    // ends the test early.
    std::vector<CPet*> m_pets;
};

// Each row gives the hero one magic, 7000, in cell 2 and presses key 3 once. State is reset at the
// top of the loop, so the rows do not depend on their order.
TEST_F(ShellQuickSlotTest, SkillUseSteps) {
    // (status words, spirit type, kind, hold, hot key, with a focus role) -> outcome.
    const struct {
        const char* pszCase;
        // The first two of the four status words given to SetStatus(); the other two stay 0 here.
        DWORD dwStatus0, dwStatus1;
        int nSpirit;
        DWORD dwSort, dwTarget;
        // The hold and hot key flags go to UseMagic() as its third and fourth arguments; bFocus
        // decides whether a player is created and selected.
        BOOL bHold, bHotKey, bFocus;
        const char* pszChat;   // the refusal, or ""
        int nCastKind;         // the hero's request (0 none)
        int nChooseTarget;     // commands 4303 posted
        int nMode;             // the operate mode after
    } kCases[] = {
        {"frozen", 0x80000000u, 0, 0, 10, 0, FALSE, FALSE, TRUE, "frozen", 0, 0, 0},
        {"silenced", 0, 0x100, 0, 10, 0, FALSE, FALSE, TRUE, "silenced", 0, 0, 0},
        {"spirit without flag 32", 0, 0, 1, 10, 0, FALSE, FALSE, TRUE, "spirit only", 0, 0, 0},
        {"spirit magic", 0, 0, 1, 10, 32, FALSE, FALSE, TRUE, "", 1, 0, 0},
        {"no focus from the bar", 0, 0, 0, 10, 0, FALSE, FALSE, FALSE, "", 0, 1, 0},
        {"no focus from a hot key", 0, 0, 0, 10, 0, FALSE, TRUE, FALSE, "", 0, 0, 0},
        {"ground magic held", 0, 0, 0, 10, 4, TRUE, FALSE, FALSE, "", 0, 0, 48},
        {"mine magic held", 0, 0, 0, 253, 4, TRUE, FALSE, FALSE, "", 0, 0, 49},
        {"ground magic cast", 0, 0, 0, 10, 4, FALSE, FALSE, FALSE, "", 2, 0, 0},
        {"flag 1 without focus: the hero", 0, 0, 0, 10, 1, FALSE, FALSE, FALSE, "", 1, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.SetStatus(c.dwStatus0, c.dwStatus1, 0, 0);
        g_objHero.SetHolySpiritType(c.nSpirit);
        g_objHero.ClearMagic();
        g_objHero.EndMagicBusy();  // the busy time of the case before
        g_objHero.m_vecMagicRequest.clear();
        // CountChat() must find exactly one line, and rows without a refusal must find none, so
        // lines of the row before have to go.
        g_objChatMsgManager.ClearLines(1);
        GetDlgMain().m_vecQuickSlot.clear();
        m_dlg.SetOperateMode(0);
        const size_t nPosted = CountCommands(kCmdChooseTarget);
        Magic(7000, c.dwSort, c.dwTarget);
        Entry(2, 2, 0, 7000);
        CPlayer* pFocus = c.bFocus ? Player(1000500, 0) : nullptr;
        // Without a focus the selector is set to 0 explicitly, because it still holds the id of
        // the player that the row before deleted.
        g_objHero.SetTargetSelectorId(pFocus ? pFocus->GetRoleId() : 0);
        m_dlg.UseMagic(3, FALSE, c.bHold, c.bHotKey);
        if (*c.pszChat) {
            EXPECT_EQ(CountChat(c.pszChat), 1u);
        } else {
            // The lines are joined only to show, when the check fails, which unexpected refusal
            // appeared.
            std::string strLines;
            for (const CChatLine& line : testkit::ChatLines()) strLines += line.strText + "|";
            EXPECT_TRUE(testkit::ChatLines().empty()) << strLines;
        }
        if (c.nCastKind == 0) {
            EXPECT_TRUE(Casts().empty());
        } else {
            ASSERT_EQ(Casts().size(), 1u);
            EXPECT_EQ(Casts()[0].nKind, c.nCastKind);
            EXPECT_EQ(Casts()[0].idMagicType, 7000u);
            if (c.nCastKind == 1) {
                // With a focus the cast goes to that player, as in the spirit magic row. In the
                // last row there is no focus and flag 1 turns the cast on the hero.
                EXPECT_EQ(Casts()[0].idTarget, pFocus ? pFocus->GetRoleId() : g_objHero.GetRoleId());
            }
        }
        EXPECT_EQ(CountCommands(kCmdChooseTarget) - nPosted, static_cast<size_t>(c.nChooseTarget));
        EXPECT_EQ(m_dlg.GetOperateMode(), c.nMode);
        // Holding a ground or mine magic casts nothing yet; the main dialog remembers it for
        // later. The value kept is 3, the key pressed, not the cell number 2.
        if (c.nMode == 48) {
            EXPECT_EQ(GetDlgMain().m_dwGroundMarkKey, 3u);
        }
        if (c.nMode == 49) {
            EXPECT_EQ(GetDlgMain().m_nMineMagic, 3);
        }
        // The player set is emptied so that the next row can add a role with the id 1000500 again.
        GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
    }
}

TEST_F(ShellQuickSlotTest, AKeyWithoutAnEntryCastsNothing) {
    // Flag 1 makes this magic castable on the hero without a focus, so an empty cast list is due
    // to the entries and not to a lacking target.
    Magic(7000, 10, 1);
    // Type 0 marks the entry as empty although the skill id 7000 is still in it. Key 4 below
    // covers the other case, a cell with no entry at all.
    Entry(2, 0, 0, 7000);  // an emptied entry
    m_dlg.UseMagic(3, FALSE, FALSE, FALSE);
    m_dlg.UseMagic(4, FALSE, FALSE, FALSE);
    EXPECT_TRUE(Casts().empty());
}

TEST_F(ShellQuickSlotTest, SortsTwentyEightAndSeventyOnAMonsterGoToTheHero) {
    for (DWORD dwSort : {28u, 70u}) {
        g_objHero.m_vecMagicRequest.clear();
        g_objHero.ClearMagic();
        GetDlgMain().m_vecQuickSlot.clear();
        Magic(7100, dwSort, 0);
        Entry(0, 2, 0, 7100);
        // The monster is built like the players of the other tests; its id in the 450000 range is
        // what sets it apart from an id such as 1000500.
        CPlayer* pMonster = Player(450000, 0);
        g_objHero.SetTargetSelectorId(pMonster->GetRoleId());
        // The second argument asks for a forced attack, yet the request must carry nForce 0, since
        // the target has been switched from the monster to the hero.
        m_dlg.UseMagic(1, TRUE, FALSE, FALSE);
        ASSERT_EQ(Casts().size(), 1u) << dwSort;
        EXPECT_EQ(Casts()[0].idTarget, g_objHero.GetRoleId());
        EXPECT_EQ(Casts()[0].nForce, 0);
        GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
    }
}

TEST_F(ShellQuickSlotTest, MountAndFlightSkillsAskTheServerForTheirForm) {
    // The right-hand weapon is set for the form skills and taken off again at the end, as the hero
    // is shared with other tests.
    g_objHero.SetRWeapon(410001);
    const struct {
        DWORD dwSort;
        int nAction;
    } kCases[] = {{75, 9866}, {76, 9867}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwSort);
        g_objHero.ClearMagic();
        GetDlgMain().m_vecQuickSlot.clear();
        Magic(8800, c.dwSort, 0);
        Entry(0, 2, 0, 8800);
        // The result is ignored on purpose: reading the actions uses them up, so the count after
        // the cast covers that cast alone.
        ActionsSent();
        m_dlg.UseMagic(1, FALSE, FALSE, FALSE);
        const auto actions = ActionsSent();
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].first, c.nAction);
    }
    // A mounted hero is refused before the form is asked for.
    g_objHero.SetStatus(0x40, 0, 0, 0);
    // Cell 0 still holds the sort 76 skill from the last round of the loop, which has just worked,
    // so the status word 0x40 is the only change.
    m_dlg.UseMagic(1, FALSE, FALSE, FALSE);
    EXPECT_EQ(CountChat("mounted"), 1u);
    EXPECT_TRUE(ActionsSent().empty());
    g_objHero.SetStatus(0, 0, 0, 0);
    g_objHero.SetRWeapon(0);
}

TEST_F(ShellQuickSlotTest, TargetRefusalsAndTheForcedAttack) {
    Magic(7200, 10, 0);
    Entry(0, 2, 0, 7200);
    CPlayer* pKind21 = Player(600021, 21);
    // The refusal depends on the role kind 21 given to Player(); the same magic goes through on a
    // role of kind 0 further down.
    g_objHero.SetTargetSelectorId(pKind21->GetRoleId());
    m_dlg.UseMagic(1, FALSE, FALSE, FALSE);
    EXPECT_EQ(CountChat("kind 21"), 1u);
    EXPECT_TRUE(Casts().empty());

    // A player in a peace area is refused; Ctrl forces the attack elsewhere.
    CPlayer* pPlayer = Player(1000600, 0, 15, 11);
    g_objHero.SetTargetSelectorId(pPlayer->GetRoleId());
    GetGameMap()->SetFlag(0x8000, 0);
    // The forced attack flag is set here too, which shows that Ctrl does not get round the peace
    // area.
    m_dlg.UseMagic(1, TRUE, FALSE, FALSE);
    EXPECT_EQ(CountChat("peace"), 1u);
    GetGameMap()->SetFlag(0, 0);
    const int nOldPk = g_nPkMode;
    g_nPkMode = 0;
    m_dlg.UseMagic(1, TRUE, FALSE, FALSE);
    // The global mode is restored before the ASSERT, because a failed ASSERT leaves the function
    // at once and would pass the changed mode on to later tests.
    g_nPkMode = nOldPk;
    ASSERT_EQ(Casts().size(), 1u);
    EXPECT_EQ(Casts()[0].idTarget, 1000600u);
    EXPECT_EQ(Casts()[0].nForce, 1);
}

TEST_F(ShellQuickSlotTest, CreatureEntries) {
    // A creature magic whose creature is out casts through the creature.
    auto* pOut = new CPet;
    m_pets.push_back(pOut);
    pOut->SetID(2000000001u);
    // The entry below names the creature by this item id, 555, while the attack packet carries its
    // role id, 2000000001.
    pOut->SetItemId(555);
    g_objHero.AddPetRole(pOut, 0);
    // AddPetRole() makes the creature known to the hero; being in the active list is what makes it
    // count as out. The second half of the test clears only that list.
    g_objHero.m_vecActivePet.push_back(pOut->GetRoleId());
    Magic(8000, 10, 2, 2);
    pOut->SetMagic(8000, 1, 0);
    pOut->SetStatus(0, 0, 0, 0);
    Entry(0, 3, 555, 8000);
    // Packets sent while setting up are collected and thrown away, so that the count of 1 belongs
    // to the cast.
    SentPackets();
    m_received.clear();
    m_dlg.UseMagic(1, FALSE, FALSE, FALSE);
    EXPECT_EQ(CreatureCasts(pOut->GetRoleId()), 1u) << "the creature's own magic attack is sent";
    EXPECT_TRUE(Casts().empty());

    // Not out but known: the entry casts as a hero magic with the creature's id.
    g_objHero.m_vecActivePet.clear();
    g_objHero.AddAttachedPet(555);
    // The same skill is now also put in the hero's own list 0, where the cast as a hero magic
    // finds it. Flag 2 with no focus aims it at the hero.
    Magic(8000, 10, 2);
    m_dlg.UseMagic(1, FALSE, FALSE, FALSE);
    ASSERT_EQ(Casts().size(), 1u);
    EXPECT_EQ(Casts()[0].idCreature, pOut->GetRoleId());
    EXPECT_EQ(Casts()[0].idTarget, g_objHero.GetRoleId());

    // A creature command and a quick action only go to the hero.
    Entry(1, 5, 556, 12);
    // An entry of type 5 passes its owner and object on, giving 556 and 12. A type 7 entry has no
    // creature, so the request carries -1 in that place and the action number 33.
    Entry(2, 7, 0, 33);
    m_dlg.UseMagic(2, FALSE, FALSE, FALSE);
    m_dlg.UseMagic(3, FALSE, FALSE, FALSE);
    ASSERT_EQ(g_objHero.m_vecPetCommand.size(), 2u);
    EXPECT_EQ(g_objHero.m_vecPetCommand[0], (std::vector<int>{556, 12, 0}));
    EXPECT_EQ(g_objHero.m_vecPetCommand[1], (std::vector<int>{-1, 33, 0}));
}

TEST_F(ShellQuickSlotTest, AMagicLentByACreatureIsCastByTheHero) {
    Magic(7300, 10, 0, 1);
    Entry(0, 6, 0, 7300);
    CPlayer* pMonster = Player(450100, 0);
    g_objHero.SetTargetSelectorId(pMonster->GetRoleId());
    // Earlier packets are discarded. The cast is then judged by the packet itself, whose sender
    // must be the hero and not the lending creature.
    MagicAttacks();
    m_dlg.UseMagic(1, FALSE, FALSE, FALSE);
    EXPECT_EQ(MagicAttacks(), (std::vector<std::pair<OBJID, OBJID>>{{g_objHero.GetRoleId(), 450100}}));
    GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
}

TEST_F(ShellQuickSlotTest, XpCastOfTheReservedSkill) {
    // The last argument, dwKind 1, is what makes these XP magics; the other tests leave it at 0.
    // Flag 2 leads to a cast on the hero, flag 4 to a ground cast.
    Magic(9000, 10, 2, 0, 1);
    Magic(9100, 10, 4, 0, 1);
    GetDlgMain().m_idReservedSkill = 9000;
    m_dlg.CastXpMagic();
    ASSERT_EQ(Casts().size(), 1u);
    EXPECT_EQ(Casts()[0].nKind, 1);
    EXPECT_EQ(Casts()[0].idTarget, g_objHero.GetRoleId());
    // The ground form aims at the mouse cell.
    GetDlgMain().m_idReservedSkill = 9100;
    m_dlg.CastXpMagic();
    ASSERT_EQ(Casts().size(), 2u);
    EXPECT_EQ(Casts()[1].nKind, 2);
    // A skill that is not an XP magic, or the status that forbids casting: nothing.
    GetDlgMain().m_idReservedSkill = 7000;
    m_dlg.CastXpMagic();
    // The reserved skill goes back to 9000, which was cast at the start, so the third status word
    // alone stops it. The requests are not cleared in between, hence the count stays at 2.
    GetDlgMain().m_idReservedSkill = 9000;
    g_objHero.SetStatus(0, 0, 2, 0);
    m_dlg.CastXpMagic();
    EXPECT_EQ(Casts().size(), 2u);
}

// Tests of UpdateQuickSlot(), which records the held icon in a cell. A positive second argument n
// means cell n - 1 and the first is then not the cell; with 0 the first argument is the cell, and
// with -2 that cell is cleared.
class QuickSlotEntryTest : public ShellQuickSlotTest {
protected:
    // The source code decides the type of the recorded entry: 29 gives type 2, 28 gives type 7 and
    // 79 gives type 1.
    void Hold(DWORD idHeld, DWORD dwSource) {
        m_dlg.GetHeld().idHeld = idHeld;
        m_dlg.GetHeld().dwGridCode = dwSource;
    }
    // The result is null only while a cell has no entry; an emptied cell still has one, with type
    // 0. The tests look it up anew after an update instead of keeping the pointer.
    static HotkeyInfo* At(int nCell) { return GetDlgMain().FindQuickEntryBySlot(nCell); }
};

TEST_F(QuickSlotEntryTest, ASkillSitsInOneCellOnly) {
    CKvGrid& grid = GetDlgMain().m_gridQuick;
    Hold(7000, 29);
    m_dlg.UpdateQuickSlot(0, 3);  // into cell 2
    ASSERT_NE(At(2), nullptr);
    EXPECT_EQ(At(2)->nType, 2);
    EXPECT_EQ(At(2)->idObject, 7000u);
    EXPECT_EQ(At(2)->nKey, 3u);
    EXPECT_EQ(grid.GetCellId(2), 7000u);
    EXPECT_TRUE(grid.IsGridUsed(2));
    EXPECT_TRUE(GetDlgMain().IsKeyLabelShown(2));

    // Hold() is not called again, since recording a skill leaves the held id and source as they
    // were.
    m_dlg.UpdateQuickSlot(0, 6);  // moved to cell 5
    EXPECT_FALSE(grid.IsGridUsed(2));
    EXPECT_FALSE(GetDlgMain().IsKeyLabelShown(2));
    // The entry of the old cell is emptied but stays in the list, which is why two entries are
    // counted below for one skill.
    EXPECT_EQ(At(2)->nType, 0);
    EXPECT_EQ(At(2)->idObject, 0u);
    EXPECT_EQ(At(5)->nType, 2);
    EXPECT_EQ(grid.GetCellId(5), 7000u);
    // Sorted by cell: 2 then 5.
    ASSERT_EQ(GetDlgMain().m_vecQuickSlot.size(), 2u);
    EXPECT_EQ(GetDlgMain().m_vecQuickSlot[0].nSlot, 2);
    EXPECT_EQ(GetDlgMain().m_vecQuickSlot[1].nSlot, 5);

    // Into the cell that already shows it: emptied, refilled, same place in the list.
    m_dlg.UpdateQuickSlot(0, 6);
    EXPECT_TRUE(grid.IsGridUsed(5));
    EXPECT_EQ(grid.GetCellId(5), 7000u);
    EXPECT_EQ(GetDlgMain().m_vecQuickSlot[1].nSlot, 5);
    EXPECT_EQ(GetDlgMain().m_vecQuickSlot[1].nType, 2);
}

TEST_F(QuickSlotEntryTest, ClearingACellClearsExactlyItsEntries) {
    Entry(1, 2, 0, 7000);
    Entry(3, 2, 0, 7001);
    // A second entry for cell 3 shows that clearing goes through the whole list and does not stop
    // at the first match.
    Entry(3, 7, 0, 7002);
    g_bHoldingIcon = 1;
    m_dlg.UpdateQuickSlot(3, -2);
    EXPECT_EQ(At(1)->nType, 2);
    for (const HotkeyInfo& entry : GetDlgMain().m_vecQuickSlot) {
        if (entry.nSlot != 3) continue;
        EXPECT_EQ(entry.nType, 0);
        EXPECT_EQ(entry.idOwner, 0u);
        EXPECT_EQ(entry.idObject, 0u);
    }
    // Clearing a cell also ends the holding of the icon.
    EXPECT_EQ(g_bHoldingIcon, 0);
}

TEST_F(QuickSlotEntryTest, AReservedSkillOnlyTakesItself) {
    GetDlgMain().m_idReservedSkill = 9000;
    Hold(7000, 29);
    m_dlg.UpdateQuickSlot(0, 2);  // mode n: only the held id is cleared
    EXPECT_EQ(m_dlg.GetHeld().idHeld, 0u);
    EXPECT_EQ(At(1), nullptr);
    // The refused update has set the held id to 0, so the skill must be picked up again.
    Hold(7000, 29);
    m_dlg.UpdateQuickSlot(1, 0);  // mode 0 still records
    ASSERT_NE(At(1), nullptr);
    EXPECT_EQ(At(1)->idObject, 7000u);
    EXPECT_EQ(At(1)->nType, 2);
}

TEST_F(QuickSlotEntryTest, KindsBySource) {
    Hold(33, 28);
    m_dlg.UpdateQuickSlot(0, 0);
    EXPECT_EQ(At(0)->nType, 7);
    EXPECT_EQ(At(0)->idOwner, 0u);
    // A magic-carrying item: B is the key of the record of held id - 1.
    g_objHero.AddMagicItem({4400, 12, 7300});
    // Held id 13 stands for key 12, the second value of the item added above. Below, 99 would need
    // a record with key 98, which does not exist.
    Hold(13, 79);
    m_dlg.UpdateQuickSlot(1, 0);
    EXPECT_EQ(At(1)->nType, 1);
    EXPECT_EQ(At(1)->idObject, 12u);
    // Without its record: the debug output says so.
    testing::internal::CaptureStderr();
    Hold(99, 79);
    m_dlg.UpdateQuickSlot(2, 0);
    // This also ends the capture, so standard error works as usual again from here on.
    const std::string strDebug = testing::internal::GetCapturedStderr();
    EXPECT_NE(strDebug.find("CombieSkill NULL"), std::string::npos);
}

TEST_F(QuickSlotEntryTest, CursorNameAndHint) {
    m_dlg.SetCursorName("PkCursor");
    // The comparison ignores case, and a null name simply matches nothing.
    EXPECT_TRUE(m_dlg.IsCursorName("pkcursor"));
    EXPECT_FALSE(m_dlg.IsCursorName(nullptr));
    EXPECT_FALSE(m_dlg.IsCursorName("Other"));
    const std::string strLong(100, 'x');
    m_dlg.SetCursorName(strLong.c_str());
    // A name of 100 characters is cut to 63 and not refused.
    EXPECT_EQ(std::string(m_dlg.GetCursorPicture()).size(), 63u);

    // The section is appended to the text already in the file, so the other control pictures stay
    // available.
    m_folder.Write("ani/Control.Ani", m_folder.Read("ani/Control.Ani") + "[Hand]\nFrame0=#FF40A0FF 16x16\n");
    // SetUp has written another text under the same number 129059; the check below relies on this
    // one being found.
    m_folder.Write("data/text/hint.txt", "129059\ttwenty characters!!!\n");
    platform::data::ReloadDataLibraries();
    m_dlg.m_nOperateMode = 26;
    const int nWidth = CMyBitmap::GetScreenWidth();
    SetCursorPos(nWidth - 100, 300);
    m_dlg.DrawCursorPicture("Hand");
    EXPECT_EQ(m_dlg.m_strCursorHint, "twenty characters!!!");
    // With the mouse 100 pixels from the right edge the hint starts at 140 from it, 40 further
    // left, while its height is unchanged. Away from the edge it starts at the mouse itself, as
    // the next test shows at x 400.
    EXPECT_EQ(m_dlg.m_ptCursorHint.x, nWidth - 140);
    EXPECT_EQ(m_dlg.m_ptCursorHint.y, 300);
    // Over an MFC dialog the mode's hint is not shown.
    g_bMouseOnMfcDialog = TRUE;
    m_dlg.DrawCursorPicture("Hand");
    g_bMouseOnMfcDialog = FALSE;
    EXPECT_TRUE(m_dlg.m_strCursorHint.empty());
    // An empty name draws neither picture nor hint.
    m_dlg.DrawCursorPicture("");
    EXPECT_TRUE(m_dlg.m_strCursorHint.empty());
    m_dlg.m_nOperateMode = 0;
}

TEST_F(QuickSlotEntryTest, TheSampleCursorPictureFollowsTheMouseWithTheModesHint) {
    // The sample folder's control pictures, as a player's client has them.
    std::ifstream in(std::string(VARNEL_SAMPLE_DIR) + "/ani/Control.Ani");
    std::stringstream text;
    text << in.rdbuf();
    // If the sample file cannot be opened the text stays empty, and the test stops here instead of
    // failing later on missing pictures.
    ASSERT_FALSE(text.str().empty());
    m_folder.Write("ani/Control.Ani", text.str());
    platform::data::ReloadDataLibraries();
    // One plain colour fills the buffer, so a pixel that differs from it was drawn by the cursor
    // or its hint.
    constexpr uint32_t kGround = 0xff203040;
    // Draws one frame in the given mode with the mouse at 400, 300 and returns the screen. The
    // result is a reference and not a copy, so a caller should finish its checks before drawing
    // the next frame.
    auto drawFrame = [&](int nMode, const char* pszPicture, const char* pszEnv) -> const platform::gfx::Surface& {
        m_dlg.m_nOperateMode = nMode;
        SetCursorPos(400, 300);
        // The picture's name is chosen here from the mode, so this has to come before
        // ShowUIOtherInfo() draws it.
        m_dlg.OnSetCursor(nullptr, 0, 0);
        EXPECT_STREQ(m_dlg.GetCursorPicture(), pszPicture);
        CMyBitmap::Begin3D();
        CMyBitmap::ClearBuffer(1, 1, kGround);
        m_dlg.ShowUIOtherInfo();
        CMyBitmap::End3D();
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
        EXPECT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath(std::string(pszPicture) + ".png")));
        // The extra copy is saved only if the environment variable is set, and then to the path it
        // holds.
        if (const char* out = std::getenv(pszEnv)) {
            EXPECT_TRUE(platform::gfx::SavePng(screen, out));
        }
        return screen;
    };

    // Mode 24 (a challenge) shows the red fight cursor: 20 x 20 with its
    // top-left corner at the mouse, in one of its two frames, and no hint.
    const platform::gfx::Surface& combat = drawFrame(24, "CombatCursor", "VARNEL_CURSOR_PNG");
    for (const POINT pt : {POINT{400, 300}, POINT{419, 319}, POINT{410, 310}}) {
        const uint32_t argb = combat.At(pt.x, pt.y);
        EXPECT_TRUE(argb == 0xffd23c32u || argb == 0xfffa645au) << std::hex << argb;
    }
    // These points lie one pixel outside each side: 400 + 20 = 420 is the first free column, while
    // 419 above is the last covered one.
    for (const POINT pt : {POINT{399, 300}, POINT{420, 300}, POINT{400, 299}, POINT{400, 320}})
        EXPECT_EQ(combat.At(pt.x, pt.y), kGround) << pt.x << "," << pt.y;
    EXPECT_TRUE(m_dlg.m_strCursorHint.empty());

    // Mode 26 (a family request) shows the syndicate cursor with its hint
    // at the mouse point.
    const platform::gfx::Surface& family = drawFrame(26, "FacCursor", "VARNEL_CURSOR_HINT_PNG");
    // This text comes from the file written in SetUp.
    EXPECT_EQ(m_dlg.m_strCursorHint, "mode 26 hint");
    EXPECT_EQ(m_dlg.m_ptCursorHint.x, 400);
    EXPECT_EQ(m_dlg.m_ptCursorHint.y, 300);
    int nPicture = 0, nOther = 0;
    // The area is searched as a whole because the exact pixels of the hint are not fixed. Two
    // colours count as the picture, the ground is skipped, and the rest must be the hint: more
    // than 100 such pixels show that it was really drawn.
    for (int y = 250; y < 350; ++y) {
        for (int x = 380; x < 600; ++x) {
            const uint32_t argb = family.At(x, y);
            if (argb == 0xff8c50c8u || argb == 0xffb478f0u)
                ++nPicture;
            else if (argb != kGround)
                ++nOther;
        }
    }
    EXPECT_GT(nPicture, 0);
    EXPECT_GT(nOther, 100);
    m_dlg.m_nOperateMode = 0;
}

}  // namespace
