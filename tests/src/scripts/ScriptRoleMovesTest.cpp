// How script moves and repeated actions reach script roles, bound players
// and skipped commands.
#include "scripts/ScriptSequence.h"

#include <gtest/gtest.h>

#include "scripts/ScriptStream.h"
#include "tests/src/scripts/ScriptTestKit.h"

namespace {

using scriptkit::ScriptTest;

// The tests play single commands by index, skipped or not, and compare the role's command queue
// and cell before and after, so no frame of the stream has to run.
class ScriptRoleMovesTest : public ScriptTest {
protected:
    static CMyPos CellOf(CPlayer* pRole) {
        CMyPos cell{0, 0};
        pRole->GetPos(&cell);
        return cell;
    }
    // The command is copied before it is executed, so whatever ExecuteCmd writes into it stays out
    // of the sequence and the same index can be played again, as the tests do with index 0.
    static int Play(CScriptSequence* pSeq, int nIndex, int bSkip) {
        ScriptCmd cmd = *pSeq->GetCmd(nIndex);
        return pSeq->ExecuteCmd(&cmd, bSkip);
    }
};

TEST_F(ScriptRoleMovesTest, ASkipStartsOnlyTheEndlessRepeatedAction) {
    CScriptStream* pStream = HeroStream();
    ASSERT_TRUE(pStream->AddRole(4, 1, CellPos{5, 5}, 1, 0));
    CPlayer* pRole = pStream->GetRole(4);
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->CmdCycAction(4, 230, 3, 0, 0);      // three repeats
    pSeq->CmdCycAction(4, 231, 999, 500, 0);  // repeats for 500 ms
    pSeq->CmdCycAction(4, 232, 999, 0, 0);    // repeats for ever
    pSeq->Commit();
    // Counts are taken against this size because the role may already have commands queued from
    // being added.
    const size_t nBefore = pRole->GetCommandQueue().size();
    EXPECT_EQ(Play(pSeq, 0, 1), 1);
    EXPECT_EQ(Play(pSeq, 1, 1), 1);
    EXPECT_EQ(pRole->GetCommandQueue().size(), nBefore);
    // A count of 999 with a duration of 0 has no end of its own, so this is the one skipped action
    // that still reaches the role.
    EXPECT_EQ(Play(pSeq, 2, 1), 1);
    ASSERT_EQ(pRole->GetCommandQueue().size(), nBefore + 1);
    const CommandInfo& endless = pRole->GetCommandQueue().back();
    EXPECT_EQ(endless.iType, 40);
    EXPECT_EQ(endless.nData, 232);
    EXPECT_EQ(endless.nParam, 999);
    EXPECT_EQ(endless.nParam2, 1);
    EXPECT_EQ(endless.nDuration, 0);
    // Played, every repeat is given.
    EXPECT_EQ(Play(pSeq, 0, 0), 1);
    // The endless action is still in the queue, as nothing processes the role in between, so this
    // is the second addition.
    ASSERT_EQ(pRole->GetCommandQueue().size(), nBefore + 2);
    EXPECT_EQ(pRole->GetCommandQueue().back().nParam, 3);
    EXPECT_EQ(pRole->GetCommandQueue().back().nParam2, 0);
    // The sequence was committed to the stream, so only the stream is deleted; tests that never
    // commit delete the sequence themselves.
    delete pStream;
}

TEST_F(ScriptRoleMovesTest, AWalkForABoundPlayerOnlyMarksWhereItShouldArrive) {
    CPlayer* pOther = AddPlayer(scriptkit::kPlayerId, 30, 30);
    CScriptStream* pStream = HeroStream();
    ASSERT_TRUE(pStream->BindPlayer(5, scriptkit::kPlayerId));
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->CmdWalk(5, 1, CellPos{1, 0}, 0, 0, 0);
    pSeq->CmdRun(5, 0, CellPos{40, 41}, 0, 0, 0);
    pSeq->Commit();
    const size_t nBefore = pOther->GetCommandQueue().size();
    EXPECT_EQ(Play(pSeq, 0, 0), 1);
    EXPECT_EQ(pOther->GetCommandQueue().size(), nBefore) << "the bound player is not commanded";
    const CMyPos cell = CellOf(pOther);
    EXPECT_EQ(cell.x, 30);
    EXPECT_EQ(cell.y, 30);
    // The second argument 1 makes the cell an offset from where the player stands: 30 + 1 = 31 and
    // 30 + 0 = 30.
    EXPECT_EQ(pOther->m_posScriptTarget.x, 31) << "the script waits for it to stand on (31, 30)";
    EXPECT_EQ(pOther->m_posScriptTarget.y, 30);
    // Skipped, a bound player is left where it is.
    EXPECT_EQ(Play(pSeq, 1, 1), 1);
    // A skipped run that placed the player would have put it on (40, 41).
    EXPECT_EQ(CellOf(pOther).x, 30);
    EXPECT_EQ(CellOf(pOther).y, 30);
    EXPECT_EQ(pOther->GetCommandQueue().size(), nBefore);
    delete pStream;
}

TEST_F(ScriptRoleMovesTest, SkippedRunsWalksAndGlidesPlaceScriptRolesOnTheirTargets) {
    CScriptStream* pStream = HeroStream();
    ASSERT_TRUE(pStream->AddRole(4, 1, CellPos{5, 5}, 1, 0));
    CPlayer* pRole = pStream->GetRole(4);
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->CmdRun(4, 0, CellPos{8, 9}, 0, 0, 0);
    pSeq->CmdWalk(4, 1, CellPos{1, 2}, 0, 0, 0);
    pSeq->CmdCycActionToPos(4, 230, 0, CellPos{20, 21}, 0, 0, CellPos{0, 0});
    pSeq->Commit();
    const size_t nBefore = pRole->GetCommandQueue().size();
    EXPECT_EQ(Play(pSeq, 0, 1), 1);
    EXPECT_EQ(CellOf(pRole).x, 8);
    EXPECT_EQ(CellOf(pRole).y, 9);
    EXPECT_EQ(Play(pSeq, 1, 1), 1);
    // The walk is relative, so it starts from where the skipped run left the role: (8, 9) + (1, 2)
    // = (9, 11). Playing the two in another order would give another cell.
    EXPECT_EQ(CellOf(pRole).x, 9);
    EXPECT_EQ(CellOf(pRole).y, 11);
    EXPECT_EQ(Play(pSeq, 2, 1), 1);
    EXPECT_EQ(CellOf(pRole).x, 20);
    EXPECT_EQ(CellOf(pRole).y, 21);
    EXPECT_EQ(pRole->GetCommandQueue().size(), nBefore) << "placed, not walked";
    // Played, the script role is walked.
    EXPECT_EQ(Play(pSeq, 0, 0), 1);
    ASSERT_EQ(pRole->GetCommandQueue().size(), nBefore + 1);
    EXPECT_EQ(pRole->GetCommandQueue().back().iType, 4);
    delete pStream;
}

}  // namespace
