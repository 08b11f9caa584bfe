// One step of a client script: commands started together and played until
// each has finished; the parser records them with the Cmd operations.
#pragma once

#include <deque>

#include "base/ZrString.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

// Queues script commands and works them off frame by frame for the stream the sequence was made
// on. The Cmd builders fill the queue, Commit hands the finished step over, and Process is the
// per-frame entry. A command is matched to a role by ResolveRole, then goes through RunRoleFree
// and, if that lets it continue, RunRolePart. SkipCmds plays commands in skip mode, where a script
// role's walk lands at its target at once and passing text is left out. The commands share one
// flat record, so builders and Run methods must agree on its fields.
class CPlayer;
class CScriptStream;

struct CellPos {
    int x;
    int y;
};

// One record serves every kind, and nKind decides what the other fields mean, so a change to a
// builder needs the matching change in the Run methods. nPosX and nPosY, for instance, are a cell
// or an offset from the centre cell for kind 66, but percentages of the screen for kind 77.
struct ScriptCmd {
    int nKind = 0;
    int nRole = 0;
    int nValue0 = 0;
    int nValue1 = 0;
    int nValue2 = 0;
    // Kind 72 passes this to the camera zoom unchanged, while kind 77 reads it as the tip's time
    // and converts it to a whole number.
    float fValue = 0.0f;
    int nFlag = 0;
    int nPosX = 0;
    int nPosY = 0;
    int nValue3 = 0;
    int nValue4 = 0;
    int nValue5 = 0;
    // Starts at -1 rather than zero because 0 is a direction of its own: kind 2 turns the role to
    // this value modulo 8, and kind 12 hands it on unchanged as the action's nDir.
    int nValue6 = -1;
    // For the movement kinds this becomes the position mode of the role command. Kind 6 ignores it
    // and uses mode 1, and kinds 71 and 72 pass it to the camera instead.
    WORD usMode = 0;
    CZrString strText;
};

class CScriptSequence {
public:
    explicit CScriptSequence(CScriptStream* pStream);
    virtual ~CScriptSequence() = default;
    // A sequence is passed on by pointer, so a copy would be a second queue holding the same
    // commands for the same stream.
    CScriptSequence(const CScriptSequence&) = delete;
    CScriptSequence& operator=(const CScriptSequence&) = delete;

    // Hands the sequence to its stream.
    void Commit();
    // Commits, then a new empty sequence on the same stream.
    CScriptSequence* CommitAndNew();
    // One frame: 1 once no command is left.
    int Process();
    // 1 when the command is done (removed), 0 to try again next frame.
    int ExecuteCmd(ScriptCmd* pCmd, int bSkip);
    // Plays the first commands in skip mode and removes them.
    BOOL SkipCmds(int nCount);
    // Stands in for the movement of kinds 4, 5, 6 and 18 when they are skipped, and is called for
    // script roles only.
    void PlaceRole(CPlayer* pRole, int nMode, CellPos pos);
    // Used when a walk, run or jump is played on a role that is neither a script role nor covered
    // by the hero-owner flag: such a role gets no movement command from the script, only this
    // mark.
    void SetArrivalMark(CPlayer* pRole, int nMode, CellPos pos);
    ScriptCmd* PushCmd(const ScriptCmd& cmd);

    int GetCmdAmount() const { return static_cast<int>(m_deqCmd.size()); }
    // An index outside the queue gives null: with three commands, 0 to 2 are valid while -1 and 3
    // are not. The pointer refers into the queue itself, so it must not be kept once that command
    // has been removed.
    const ScriptCmd* GetCmd(int nIndex) const {
        return nIndex >= 0 && nIndex < GetCmdAmount() ? &m_deqCmd[static_cast<size_t>(nIndex)] : nullptr;
    }
    DWORD GetDelay() const { return m_dwDelay; }
    void SetDelay(DWORD dwDelay) { m_dwDelay = dwDelay; }
    int GetBlock() const { return m_nBlock; }
    void SetBlock(int nBlock) { m_nBlock = nBlock; }
    CScriptStream* GetStream() const { return m_pStream; }

    // Role commands.
    ScriptCmd* CmdAddPlayer(int nIndex, int nLook, CellPos pos, int nRole, int nValue, int nRoleKind, int idRecord);
    ScriptCmd* CmdDelPlayer(int nIndex, int nValue);
    ScriptCmd* CmdDir(int nRole, int nDir, int nValue);
    ScriptCmd* CmdStandBy(int nRole, int nValue);
    ScriptCmd* CmdRun(int nRole, int nMode, CellPos pos, int nValue2, int nValue1, int nValue0);
    ScriptCmd* CmdWalk(int nRole, int nMode, CellPos pos, int nValue2, int nValue1, int nValue0);
    ScriptCmd* CmdJump(int nRole, CellPos pos, int nValue2, int nValue0);
    ScriptCmd* CmdAction(int nRole, int nAction, int nValue1, int nDir, CellPos pos, CellPos pair, int nValue0);
    ScriptCmd* CmdCycAction(int nRole, int nAction, int nCount, int nDuration, int nValue0);
    ScriptCmd* CmdCycActionToPos(int nRole, int nAction, int nMode, CellPos pos, int nSpeed, int nValue0,
                                 CellPos pair);
    ScriptCmd* CmdMove(int nRole, int nMode, CellPos pos, int nFlag, int nValue1, int nValue0);
    ScriptCmd* CmdNPCFollow(int nRole, int nFlag, int nMode, int nValue1, int nValue2);
    ScriptCmd* CmdStaticAction(int nRole, int nAction, int nHigh, int nValue5, int nLow, int nValue0);
    // The look builders differ only in their kind number, which LookVariable later maps to a view
    // part. Kind 54 is the exception and goes through ApplyArmor, as one suit can set several
    // parts.
    ScriptCmd* CmdChangeLook(int nRole, int id) { return LookCmd(33, nRole, id); }
    ScriptCmd* CmdHair(int nRole, int id) { return LookCmd(52, nRole, id); }
    ScriptCmd* CmdHead(int nRole, int id) { return LookCmd(53, nRole, id); }
    ScriptCmd* CmdArmor(int nRole, int id) { return LookCmd(54, nRole, id); }
    ScriptCmd* CmdLWeapon(int nRole, int id) { return LookCmd(55, nRole, id); }
    ScriptCmd* CmdRWeapon(int nRole, int id) { return LookCmd(56, nRole, id); }
    ScriptCmd* CmdMisc(int nRole, int id) { return LookCmd(57, nRole, id); }
    ScriptCmd* CmdMiscBack(int nRole, int id) { return LookCmd(58, nRole, id); }
    ScriptCmd* CmdMount(int nRole, int id) { return LookCmd(59, nRole, id); }
    ScriptCmd* CmdPet(int nRole, int id) { return LookCmd(60, nRole, id); }
    ScriptCmd* CmdSkirt(int nRole, int id) { return LookCmd(61, nRole, id); }
    ScriptCmd* CmdDelayTime(int nRole, int nMs);
    ScriptCmd* CmdScale(int nRole, int nValue2, int nValue1);
    ScriptCmd* CmdTransform(int nRole, int idTransform, int nValue0);
    ScriptCmd* CmdRoleARGB(int nRole, DWORD dwColor);
    ScriptCmd* CmdFadeIn(int nRole, int nMs, int nValue0);
    ScriptCmd* CmdFadeOut(int nRole, int nMs, int nValue0);
    ScriptCmd* CmdFadeStop(int nRole);
    ScriptCmd* CmdRoleEffect(int nRole, BOOL bAdd, const CZrString& strName, int nValue2);
    ScriptCmd* CmdObjEffectAt(int nRole, const CZrString& strName, CellPos offset);
    ScriptCmd* CmdObjEffect(int nRole, const CZrString& strName);
    ScriptCmd* CmdReplaceAction(int nRole, int nFlag, int nAction, int nReplacing);
    ScriptCmd* CmdSayHello(int nRole, int bOnRole, CellPos pos, int idText, int nMs);
    ScriptCmd* CmdSayHelloText(int nRole, int bOnRole, CellPos pos, const CZrString& strText, int nMs);
    ScriptCmd* CmdOtherSayHello(OBJID idRole, int nMs, const CZrString& strText);
    ScriptCmd* CmdShadow(int nRole, int nFlag);
    ScriptCmd* CmdScriptNPCName(int nRole, int idText);
    ScriptCmd* CmdScriptNPCNameTx(int nRole, const CZrString& strText);
    ScriptCmd* CmdColorShade(int nRole, DWORD dwColor, int nMs);
    ScriptCmd* CmdColorShadeStop(int nRole);

    // Scene, camera and interface commands.
    ScriptCmd* CmdScreenEffect(int nRole, int bAdd, const CZrString& strName, CellPos pos);
    ScriptCmd* CmdMapEffect(BOOL bAdd, const CZrString& strName, CellPos posWorld);
    ScriptCmd* CmdCameraReset();
    ScriptCmd* CmdCameraMove(int nFlag, CellPos pos, int nStep);
    ScriptCmd* CmdCameraFocus(int nRole, int nFlag, CellPos offset);
    ScriptCmd* CmdCameraShake(int nAmplitude, int nDuration, int nPeriod, int nAxis);
    ScriptCmd* CmdCameraZoom(int nSpeed, int nPercent, int nDirection);
    ScriptCmd* CmdPlaySound(const CZrString& strName, int nValue1, int nValue2);
    ScriptCmd* CmdTipPos(CellPos pos, int idText, int nMs, DWORD dwColor);
    ScriptCmd* CmdSpecialEffect(int nValue);
    ScriptCmd* CmdHideAllDialog(int nRole, int nFlag);
    ScriptCmd* CmdPostScriptCmd(int nRole, int nValue);
    ScriptCmd* CmdScreenAni(int nFlag, const CZrString& strName, int nX, int nY, int nValue2, int nValue1);
    ScriptCmd* CmdPlayMovie(const CZrString& strName, CellPos pos, int nValue3, int nValue4);
    ScriptCmd* CmdOpenDlg(int idDialog, CellPos pos, int nFlag);
    ScriptCmd* CmdHidePlayerMode(int nRole, int nMode);
    ScriptCmd* CmdStepConfirm(const CZrString& strText);
    ScriptCmd* CmdScriptTalk(int nRole, int nFlag, int nLook, CellPos pos, const CZrString& strText, int nValue0);
    ScriptCmd* CmdShowName(int nRole, int nFlag);
    ScriptCmd* CmdShowMapObj(int nRole, int nIndex, int nFlag);
    ScriptCmd* CmdPreLoadEffect(int nRole, const CZrString& strGroup);

private:
    ScriptCmd* LookCmd(int nKind, int nRole, int id);
    // The role a command names; the script-role and hero-owner flags.
    // FALSE when the command is to wait for the next frame.
    BOOL ResolveRole(const ScriptCmd& cmd, CPlayer*& pRole, bool& bScriptRole, bool& bHeroOwner, bool& bDrop);
    // The parts of a kind that need no role; FALSE when the command ends here.
    BOOL RunRoleFree(ScriptCmd& cmd, int bSkip, CPlayer* pRole, bool bHeroOwner);
    // Needs a resolved role: the kinds handled here use pRole without testing it, unlike
    // RunRoleFree, which can be given null.
    void RunRolePart(ScriptCmd& cmd, int bSkip, CPlayer* pRole, bool bScriptRole, bool bHeroOwner);

    // Held by value, so removing a command also ends the life of its text and of any pointer
    // GetCmd gave out for it.
    std::deque<ScriptCmd> m_deqCmd;
    CScriptStream* m_pStream;
    DWORD m_dwDelay = 0;
    DWORD m_dwStartTime = 0;
    int m_nBlock = 0;
};
