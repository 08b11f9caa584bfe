/*
 * Records script commands in a queue and later plays them. The parser calls the Cmd methods, which
 * fill a ScriptCmd with a kind number and its values, then commits the sequence to its stream.
 * Process waits out the delay and tries each queued command in ExecuteCmd, which finds the role
 * through ResolveRole and then runs the part that needs no role and the part that does. The kind
 * numbers and the choice of fields form the contract between recording and running, so change both
 * sides together.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ScriptSequence"
#include "scripts/ScriptSequence.h"

#include "base/Assert.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "scripts/ScriptStream.h"

CScriptSequence::CScriptSequence(CScriptStream* pStream) : m_pStream(pStream) { ASSERT(NULL != pStream); }

// Hands this object to the stream. The parser does not touch a sequence after committing it.
void CScriptSequence::Commit() {
    if (m_pStream) m_pStream->AddSequence(this);
}

CScriptSequence* CScriptSequence::CommitAndNew() {
    // The stream is read before Commit, so nothing is read from this object once it has been
    // handed over.
    CScriptStream* pStream = m_pStream;
    Commit();
    return new CScriptSequence(pStream);
}

// Returns the queued copy, not the argument, so a caller can still adjust it until Process or
// SkipCmds removes commands.
ScriptCmd* CScriptSequence::PushCmd(const ScriptCmd& cmd) {
    m_deqCmd.push_back(cmd);
    return &m_deqCmd.back();
}

// Returns 1 only when the delay is over and the queue was already empty on entry. A call that runs
// the last command still returns 0, and the next call reports the end.
int CScriptSequence::Process() {
    if (!m_pStream) {
        ASSERT(NULL != m_pStream);
        return 0;
    }
    const DWORD dwNow = timeGetTime();
    // The first call turns the delay from a length into a point in time: 500 ms first seen at
    // 10000 becomes 10500. SetDelay therefore has to come before playing starts.
    if (m_dwStartTime == 0) {
        m_dwStartTime = dwNow;
        m_dwDelay = dwNow + m_dwDelay;
    }
    if (dwNow < m_dwDelay) return 0;
    if (m_deqCmd.empty()) return 1;
    int nDone = 0;
    // Commands do not wait for one another: one that is held back stays queued while later ones
    // still run.
    for (size_t i = 0; i < m_deqCmd.size();) {
        if (ExecuteCmd(&m_deqCmd[i], 0) == 1) {
            m_deqCmd.erase(m_deqCmd.begin() + static_cast<long>(i));
            ++nDone;
        } else {
            ++i;
        }
    }
    m_pStream->ReportCmdsDone(nDone);
    return 0;
}

// Runs the first nCount commands at once, without waiting. An empty queue counts as success;
// asking for more commands than are queued returns FALSE and runs none.
BOOL CScriptSequence::SkipCmds(int nCount) {
    if (!m_pStream) {
        ASSERT(NULL != m_pStream);
        return FALSE;
    }
    if (m_deqCmd.empty()) return TRUE;
    // The count is cut to 16 bits, so -1 becomes 65535 and normally fails the size check.
    const WORD usCount = static_cast<WORD>(nCount);
    if (usCount > m_deqCmd.size()) return FALSE;
    // Ends the wait whether or not Process has started: an unstarted sequence gets the current
    // time as its deadline, a started one gets 0.
    m_dwDelay = 0;
    for (WORD i = 0; i < usCount; ++i) {
        // The command is removed whatever the result, so one that would otherwise be held back is
        // not tried again.
        ExecuteCmd(&m_deqCmd.front(), 1);
        m_deqCmd.pop_front();
    }
    return TRUE;
}

// Mode 0 takes pos as a cell, mode 1 as an offset from the role's own cell: from 50,60 an offset
// of -2,3 leads to 48,63. Other modes do nothing.
void CScriptSequence::PlaceRole(CPlayer* pRole, int nMode, CellPos pos) {
    if (!pRole) return;
    if (nMode == 0) {
        pRole->SetCellPos(pos.x, pos.y);
    } else if (nMode == 1) {
        CMyPos cell{0, 0};
        pRole->GetPos(&cell);
        pRole->SetCellPos(cell.x + pos.x, cell.y + pos.y);
    }
}

// Reads the modes as PlaceRole does but only sets the role's target; the role stays where it is.
void CScriptSequence::SetArrivalMark(CPlayer* pRole, int nMode, CellPos pos) {
    if (!pRole) return;
    if (nMode == 0) {
        pRole->SetScriptTarget(pos.x, pos.y);
    } else if (nMode == 1) {
        CMyPos cell{0, 0};
        pRole->GetPos(&cell);
        pRole->SetScriptTarget(cell.x + pos.x, cell.y + pos.y);
    }
}

// Turns the role number into a player: 1 is the stream's owner, 2 the hero, 3 the owner only if
// that is the hero, and others are looked up in the stream. FALSE means try again later, while
// bDrop means finish the command without running it. TRUE with a null role is possible and leaves
// only the part that needs no role.
BOOL CScriptSequence::ResolveRole(const ScriptCmd& cmd, CPlayer*& pRole, bool& bScriptRole, bool& bHeroOwner,
                                  bool& bDrop) {
    pRole = nullptr;
    bScriptRole = bHeroOwner = bDrop = false;
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    const OBJID idOwner = m_pStream->m_idOwner;
    const bool bOwnerHero = idOwner != 0 && idOwner == g_objHero.GetID();
    switch (cmd.nRole) {
    case 1:
        // Without an owner the command stays queued, so it can still run once the stream has one.
        if (idOwner == 0) return FALSE;
        if (bOwnerHero) {
            pRole = &g_objHero;
            bHeroOwner = true;
        } else {
            pRole = pSet ? pSet->GetPlayer(idOwner, FALSE) : nullptr;
            if (!pRole) bDrop = true;
        }
        return TRUE;
    case 2:
        // Any command for role 2 marks the stream as using the hero, whatever the command does.
        m_pStream->m_bUseHero = TRUE;
        pRole = &g_objHero;
        return TRUE;
    case 3:
        if (bOwnerHero) {
            pRole = &g_objHero;
            bHeroOwner = true;
        } else {
            bDrop = true;
        }
        return TRUE;
    default:
        // Only CmdOtherSayHello records kind 75 with a flag; nRole then holds a player id and not
        // a script index.
        if (cmd.nKind == 75 && cmd.nFlag != 0) {
            pRole = pSet ? pSet->GetPlayer(static_cast<OBJID>(cmd.nRole), TRUE) : nullptr;
        } else {
            // Bound players are reached by index but are not steered.
            pRole = m_pStream->GetRole(cmd.nRole);
            bScriptRole = m_pStream->IsScriptRole(cmd.nRole) != FALSE;
        }
        return TRUE;
    }
}

// Returns 1 when the command is finished, which includes dropped ones, and 0 to keep it queued.
// The role's delay is compared as a signed difference: an end at 5000 seen at 4800 leaves 200 and
// holds the command, and this also works when the tick counter wraps. Skipping ignores that delay.
int CScriptSequence::ExecuteCmd(ScriptCmd* pCmd, int bSkip) {
    if (!pCmd || !m_pStream) return 1;
    CPlayer* pRole = nullptr;
    bool bScriptRole = false, bHeroOwner = false, bDrop = false;
    if (!ResolveRole(*pCmd, pRole, bScriptRole, bHeroOwner, bDrop)) return 0;
    if (bDrop) return 1;
    // A role still in its script delay holds the whole command.
    if (pRole && !bSkip && pRole->m_dwScriptDelayTime != 0 &&
        static_cast<int>(pRole->m_dwScriptDelayTime - timeGetTime()) > 0)
        return 0;
    // FALSE from RunRoleFree finishes the command, so RunRolePart is not reached.
    if (!RunRoleFree(*pCmd, bSkip, pRole, bHeroOwner)) return 1;
    if (!pRole) return 1;
    RunRolePart(*pCmd, bSkip, pRole, bScriptRole, bHeroOwner);
    return 1;
}

// Recording.

ScriptCmd* CScriptSequence::CmdAddPlayer(int nIndex, int nLook, CellPos pos, int nRole, int nValue, int nRoleKind,
                                         int idRecord) {
    ScriptCmd cmd;
    cmd.nKind = 0;
    // The new player's index goes into nValue1, since nRole holds the role number that ResolveRole
    // looks up before the command runs.
    cmd.nValue1 = nIndex;
    cmd.nValue2 = nLook;
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    cmd.nRole = nRole;
    cmd.nValue0 = nValue;
    cmd.nValue3 = nRoleKind;
    cmd.nValue4 = idRecord;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdDelPlayer(int nIndex, int nValue) {
    ScriptCmd cmd;
    cmd.nKind = 1;
    // Here the index itself is the role, so ResolveRole finds the player to be removed.
    cmd.nRole = nIndex;
    cmd.nValue0 = nValue;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdDir(int nRole, int nDir, int nValue) {
    ScriptCmd cmd;
    cmd.nKind = 2;
    cmd.nRole = nRole;
    cmd.nValue6 = nDir;
    cmd.nValue0 = nValue;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdStandBy(int nRole, int) {
    ScriptCmd cmd;
    cmd.nKind = 3;
    cmd.nRole = nRole;
    return PushCmd(cmd);
}

namespace {
// Common record of the movement commands. The values come in the order 2, 1, 0, and the mode is
// narrowed to 16 bits.
ScriptCmd MoveRecord(int nKind, int nRole, int nMode, CellPos pos, int nValue2, int nValue1, int nValue0) {
    ScriptCmd cmd;
    cmd.nKind = nKind;
    cmd.nRole = nRole;
    cmd.usMode = static_cast<WORD>(nMode);
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    cmd.nValue2 = nValue2;
    cmd.nValue1 = nValue1;
    cmd.nValue0 = nValue0;
    return cmd;
}
}  // namespace

ScriptCmd* CScriptSequence::CmdRun(int nRole, int nMode, CellPos pos, int nValue2, int nValue1, int nValue0) {
    return PushCmd(MoveRecord(4, nRole, nMode, pos, nValue2, nValue1, nValue0));
}

ScriptCmd* CScriptSequence::CmdWalk(int nRole, int nMode, CellPos pos, int nValue2, int nValue1, int nValue0) {
    return PushCmd(MoveRecord(5, nRole, nMode, pos, nValue2, nValue1, nValue0));
}

ScriptCmd* CScriptSequence::CmdJump(int nRole, CellPos pos, int nValue2, int nValue0) {
    // A jump has no mode of its own and records 0.
    return PushCmd(MoveRecord(6, nRole, 0, pos, nValue2, 0, nValue0));
}

ScriptCmd* CScriptSequence::CmdAction(int nRole, int nAction, int nValue1, int nDir, CellPos pos, CellPos pair,
                                      int nValue0) {
    ScriptCmd cmd;
    cmd.nKind = 12;
    cmd.nRole = nRole;
    cmd.nValue2 = nAction;
    cmd.nValue1 = nValue1;
    cmd.nValue6 = nDir;
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    // nPosX and nPosY are taken by the first position, so the second pair travels in nValue3 and
    // nValue4.
    cmd.nValue3 = pair.x;
    cmd.nValue4 = pair.y;
    cmd.nValue0 = nValue0;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdCycAction(int nRole, int nAction, int nCount, int nDuration, int nValue0) {
    ScriptCmd cmd;
    cmd.nKind = 13;
    cmd.nRole = nRole;
    cmd.nValue2 = nAction;
    cmd.nValue1 = nCount;
    cmd.nValue5 = nDuration;
    cmd.nValue0 = nValue0;
    // A count of 999 is marked by the flag as a special case, and the count itself is still
    // stored.
    cmd.nFlag = nCount == 999 ? 1 : 0;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdCycActionToPos(int nRole, int nAction, int nMode, CellPos pos, int nSpeed,
                                              int nValue0, CellPos pair) {
    // The action goes into nValue2 and the speed into nValue1, as MoveRecord orders them.
    ScriptCmd cmd = MoveRecord(18, nRole, nMode, pos, nAction, nSpeed, nValue0);
    cmd.nValue3 = pair.x;
    cmd.nValue4 = pair.y;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdMove(int nRole, int nMode, CellPos pos, int nFlag, int nValue1, int nValue0) {
    ScriptCmd cmd = MoveRecord(20, nRole, nMode, pos, 0, nValue1, nValue0);
    cmd.nFlag = nFlag;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdNPCFollow(int nRole, int nFlag, int nMode, int nValue1, int nValue2) {
    ScriptCmd cmd;
    cmd.nKind = 21;
    cmd.nRole = nRole;
    cmd.nFlag = nFlag;
    cmd.usMode = static_cast<WORD>(nMode);
    cmd.nValue1 = nValue1;
    cmd.nValue2 = nValue2;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdStaticAction(int nRole, int nAction, int nHigh, int nValue5, int nLow, int nValue0) {
    ScriptCmd cmd;
    cmd.nKind = 22;
    cmd.nRole = nRole;
    cmd.nValue2 = nAction;
    cmd.nValue5 = nValue5;
    cmd.nValue0 = nValue0;
    // Packs two numbers into one: high 3 and low 250 give 30250. They can be told apart again only
    // while nLow stays between 0 and 9999.
    cmd.nValue1 = nLow + nHigh * 10000;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::LookCmd(int nKind, int nRole, int id) {
    ScriptCmd cmd;
    cmd.nKind = nKind;
    cmd.nRole = nRole;
    // The id goes into nValue2, unlike RoleValue, which fills nValue1.
    cmd.nValue2 = id;
    return PushCmd(cmd);
}

namespace {
ScriptCmd RoleValue(int nKind, int nRole, int nValue1, int nValue0 = 0) {
    ScriptCmd cmd;
    cmd.nKind = nKind;
    cmd.nRole = nRole;
    cmd.nValue1 = nValue1;
    cmd.nValue0 = nValue0;
    return cmd;
}
ScriptCmd RoleText(int nKind, int nRole, const CZrString& strText) {
    ScriptCmd cmd;
    cmd.nKind = nKind;
    cmd.nRole = nRole;
    cmd.strText = strText;
    return cmd;
}
ScriptCmd RoleFlag(int nKind, int nRole, int nFlag) {
    ScriptCmd cmd;
    cmd.nKind = nKind;
    cmd.nRole = nRole;
    cmd.nFlag = nFlag;
    return cmd;
}
}  // namespace

// Delays one role only; the parser turns a delay for role 0 into the sequence's own delay instead.
ScriptCmd* CScriptSequence::CmdDelayTime(int nRole, int nMs) { return PushCmd(RoleValue(34, nRole, nMs)); }

ScriptCmd* CScriptSequence::CmdScale(int nRole, int nValue2, int nValue1) {
    ScriptCmd cmd = RoleValue(35, nRole, nValue1);
    cmd.nValue2 = nValue2;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdTransform(int nRole, int idTransform, int nValue0) {
    return PushCmd(RoleValue(36, nRole, idTransform, nValue0));
}

ScriptCmd* CScriptSequence::CmdRoleARGB(int nRole, DWORD dwColor) {
    // The colour is kept in an int with its bits unchanged; casting back to DWORD restores it,
    // even if the int is negative.
    return PushCmd(RoleValue(39, nRole, static_cast<int>(dwColor)));
}

ScriptCmd* CScriptSequence::CmdFadeIn(int nRole, int nMs, int nValue0) { return PushCmd(RoleValue(40, nRole, nMs, nValue0)); }
ScriptCmd* CScriptSequence::CmdFadeOut(int nRole, int nMs, int nValue0) { return PushCmd(RoleValue(41, nRole, nMs, nValue0)); }
ScriptCmd* CScriptSequence::CmdFadeStop(int nRole) { return PushCmd(RoleValue(42, nRole, 0)); }

ScriptCmd* CScriptSequence::CmdRoleEffect(int nRole, BOOL bAdd, const CZrString& strName, int nValue2) {
    // Adding and removing are separate kinds, 47 and 48, rather than one kind with a flag.
    ScriptCmd cmd = RoleText(bAdd ? 47 : 48, nRole, strName);
    cmd.nValue2 = nValue2;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdObjEffectAt(int nRole, const CZrString& strName, CellPos offset) {
    // Kind 49 carries an offset; CmdObjEffect records kind 50, which has none.
    ScriptCmd cmd = RoleText(49, nRole, strName);
    cmd.nValue3 = offset.x;
    cmd.nValue4 = offset.y;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdObjEffect(int nRole, const CZrString& strName) { return PushCmd(RoleText(50, nRole, strName)); }

ScriptCmd* CScriptSequence::CmdReplaceAction(int nRole, int nFlag, int nAction, int nReplacing) {
    ScriptCmd cmd = RoleFlag(73, nRole, nFlag);
    cmd.nValue1 = nAction;
    cmd.nValue2 = nReplacing;
    return PushCmd(cmd);
}

// Looks the text up while recording, not while playing. An unknown id or a missing data set gives
// an empty text, and the command is queued all the same.
ScriptCmd* CScriptSequence::CmdSayHello(int nRole, int bOnRole, CellPos pos, int idText, int nMs) {
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszText = pData ? pData->GetStr(static_cast<OBJID>(idText)) : nullptr;
    return CmdSayHelloText(nRole, bOnRole, pos, CZrString(pszText ? pszText : ""), nMs);
}

ScriptCmd* CScriptSequence::CmdSayHelloText(int nRole, int bOnRole, CellPos pos, const CZrString& strText, int nMs) {
    // Kind 75 ties the bubble to the role, kind 76 to the position. Both store the position.
    ScriptCmd cmd = RoleText(bOnRole ? 75 : 76, nRole, strText);
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    cmd.nValue1 = nMs;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdOtherSayHello(OBJID idRole, int nMs, const CZrString& strText) {
    ScriptCmd cmd = RoleText(75, static_cast<int>(idRole), strText);
    cmd.nValue1 = nMs;
    // The flag makes ResolveRole read nRole as a player id. The ids the parser passes start at
    // 1000000, so they cannot be mistaken for roles 1 to 3.
    cmd.nFlag = 1;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdShadow(int nRole, int nFlag) { return PushCmd(RoleFlag(79, nRole, nFlag)); }
// Shares kind 80 with CmdScriptNPCNameTx: this one fills nValue1 and leaves the text unset, the
// other does the reverse.
ScriptCmd* CScriptSequence::CmdScriptNPCName(int nRole, int idText) { return PushCmd(RoleValue(80, nRole, idText)); }
ScriptCmd* CScriptSequence::CmdScriptNPCNameTx(int nRole, const CZrString& strText) {
    return PushCmd(RoleText(80, nRole, strText));
}
ScriptCmd* CScriptSequence::CmdColorShade(int nRole, DWORD dwColor, int nMs) {
    // The time goes into nValue0 because nValue1 holds the colour.
    return PushCmd(RoleValue(84, nRole, static_cast<int>(dwColor), nMs));
}
ScriptCmd* CScriptSequence::CmdColorShadeStop(int nRole) { return PushCmd(RoleValue(85, nRole, 0)); }

ScriptCmd* CScriptSequence::CmdScreenEffect(int nRole, int bAdd, const CZrString& strName, CellPos pos) {
    ScriptCmd cmd = RoleText(bAdd ? 43 : 44, nRole, strName);
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdMapEffect(BOOL bAdd, const CZrString& strName, CellPos posWorld) {
    // Role 0 stands for no particular role. The position is in world coordinates, already
    // converted from a cell by the parser.
    ScriptCmd cmd = RoleText(bAdd ? 45 : 46, 0, strName);
    cmd.nPosX = posWorld.x;
    cmd.nPosY = posWorld.y;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdCameraReset() { return PushCmd(RoleValue(65, 0, 0)); }

ScriptCmd* CScriptSequence::CmdCameraMove(int nFlag, CellPos pos, int nStep) {
    ScriptCmd cmd = RoleFlag(66, 0, nFlag);
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    cmd.nValue1 = nStep;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdCameraFocus(int nRole, int nFlag, CellPos offset) {
    ScriptCmd cmd = RoleFlag(67, nRole, nFlag);
    cmd.nPosX = offset.x;
    cmd.nPosY = offset.y;
    return PushCmd(cmd);
}

// The parser passes the script's arguments in reverse, so the first one ends up in usMode and the
// fourth in nValue1.
ScriptCmd* CScriptSequence::CmdCameraShake(int nAmplitude, int nDuration, int nPeriod, int nAxis) {
    ScriptCmd cmd = RoleValue(71, 0, nAmplitude);
    cmd.nValue5 = nDuration;
    cmd.nValue2 = nPeriod;
    cmd.usMode = static_cast<WORD>(nAxis);
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdCameraZoom(int nSpeed, int nPercent, int nDirection) {
    ScriptCmd cmd = RoleValue(72, 0, nSpeed);
    // Percent becomes a factor: 150 is stored as 1.5.
    cmd.fValue = static_cast<float>(nPercent) * 0.01f;
    cmd.usMode = static_cast<WORD>(nDirection);
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdPlaySound(const CZrString& strName, int nValue1, int nValue2) {
    ScriptCmd cmd = RoleText(74, 0, strName);
    cmd.nValue1 = nValue1;
    cmd.nValue2 = nValue2;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdTipPos(CellPos pos, int idText, int nMs, DWORD dwColor) {
    ScriptCmd cmd = RoleValue(77, 0, static_cast<int>(dwColor));
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    cmd.nValue2 = idText;
    // The time travels as a float because nValue1 and nValue2 hold the colour and the text id.
    // Whole milliseconds stay exact up to 16777216, more than four hours.
    cmd.fValue = static_cast<float>(nMs);
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdSpecialEffect(int nValue) { return PushCmd(RoleValue(78, 0, nValue)); }
ScriptCmd* CScriptSequence::CmdHideAllDialog(int nRole, int nFlag) { return PushCmd(RoleFlag(81, nRole, nFlag)); }
ScriptCmd* CScriptSequence::CmdPostScriptCmd(int nRole, int nValue) { return PushCmd(RoleValue(82, nRole, nValue)); }

ScriptCmd* CScriptSequence::CmdScreenAni(int nFlag, const CZrString& strName, int nX, int nY, int nValue2,
                                         int nValue1) {
    // The last two script arguments go into nValue2 and then nValue1, in that order.
    ScriptCmd cmd = RoleText(83, 0, strName);
    cmd.nFlag = nFlag;
    cmd.nPosX = nX;
    cmd.nPosY = nY;
    cmd.nValue2 = nValue2;
    cmd.nValue1 = nValue1;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdPlayMovie(const CZrString& strName, CellPos pos, int nValue3, int nValue4) {
    ScriptCmd cmd = RoleText(86, 0, strName);
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    cmd.nValue3 = nValue3;
    cmd.nValue4 = nValue4;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdOpenDlg(int idDialog, CellPos pos, int nFlag) {
    ScriptCmd cmd = RoleFlag(87, 0, nFlag);
    cmd.nValue2 = idDialog;
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdHidePlayerMode(int nRole, int nMode) {
    ScriptCmd cmd = RoleValue(88, nRole, 0);
    // The mode is kept in nValue2, and nValue1 stays 0.
    cmd.nValue2 = nMode;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdStepConfirm(const CZrString& strText) { return PushCmd(RoleText(89, 0, strText)); }

ScriptCmd* CScriptSequence::CmdScriptTalk(int nRole, int nFlag, int nLook, CellPos pos, const CZrString& strText,
                                          int nValue0) {
    ScriptCmd cmd = RoleText(90, nRole, strText);
    cmd.nFlag = nFlag;
    cmd.nValue1 = nLook;
    cmd.nPosX = pos.x;
    cmd.nPosY = pos.y;
    cmd.nValue0 = nValue0;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdShowName(int nRole, int nFlag) { return PushCmd(RoleFlag(91, nRole, nFlag)); }

ScriptCmd* CScriptSequence::CmdShowMapObj(int nRole, int nIndex, int nFlag) {
    ScriptCmd cmd = RoleFlag(92, nRole, nFlag);
    // The flag tells what to do and nValue2 which object is meant, while nRole still decides
    // whether the command waits or is dropped.
    cmd.nValue2 = nIndex;
    return PushCmd(cmd);
}

ScriptCmd* CScriptSequence::CmdPreLoadEffect(int nRole, const CZrString& strGroup) {
    return PushCmd(RoleText(93, nRole, strGroup));
}
