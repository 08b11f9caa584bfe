// The paired actions two players of opposite sex perform together: invite,
// answer, begin, end, with the pair block (first and second role, state,
// side, kind) the hero's requests and the creature assistant ask.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class CPlayer;

class CPairActionManager {
public:
    CPairActionManager() { Reset(); }

    // Per-frame step: a pending pose request goes out after 400 ms.
    void Process();

    // The pair block.
    struct CPairBlock {
        OBJID idFirst;
        OBJID idSecond;
        int nState;  // 0 none, 1 invited, 2 accepted, 3 performing
        int nSide;   // 0 none, 1 the hero invited, 2 the hero was invited
        int nKind;
    };
    CPairBlock* GetPairBlock() { return &m_block; }
    int GetState() const { return m_block.nState; }
    int GetSide() const { return m_block.nSide; }
    void SetSide(int nSide) { m_block.nSide = nSide; }
    BOOL IsSide(int nSide) const { return m_block.nSide == nSide; }
    int GetKind() const { return m_block.nKind; }
    // Side 1: the second role; side 2: the first.
    BOOL IsPartner(OBJID idRole) const;
    OBJID GetPartnerId() const { return m_block.nSide == 2 ? m_block.idFirst : m_block.idSecond; }
    // Side 1 or 2 and state 2 or 3.
    BOOL IsHeld() const { return (m_block.nSide == 1 || m_block.nSide == 2) && (m_block.nState == 2 || m_block.nState == 3); }
    BOOL IsHeroHeld() const { return m_ucHeld; }
    void SetHeroHeld(BYTE ucHeld) { m_ucHeld = ucHeld; }
    void SetValue(int nValue) { m_nValue = nValue; }
    int GetValue() const { return m_nValue; }
    void SetAnimPlayed(BOOL bPlayed) { m_bAnimPlayed = bPlayed; }
    BOOL IsAnimPlayed() const { return m_bAnimPlayed; }
    void SetEndPending(BOOL b) { m_bEndPending = b; }
    BOOL IsEndPending() const { return m_bEndPending; }
    BOOL IsStarted() const { return m_bStarted; }
    int GetMode() const { return m_ucMode; }
    void SetMode(int nMode) { m_ucMode = static_cast<BYTE>(nMode); }
    BOOL IsMode(int nMode) const { return m_ucMode == nMode; }
    // No chat lines, notices or panel commands in mode 1 (scripted).
    BOOL ShowsNotices() const { return m_ucMode != 1; }

    // The hero's pair keeps it busy (showing 220125 + offset when asked) or
    // waiting for its partner; kind 0 stands for any kind.
    BOOL IsBusy(BOOL bShowText, int nKind);
    BOOL IsWaiting(int nKind) const;

    // Text ids per kind: base + 0, 1, 2, 3, 4 ... 8 for kinds 1, 2, 4, 5, 6 ... 10.
    static int GetKindTextId(int nBase, int nKind) { return nKind < 3 ? nBase + nKind - 1 : nBase + nKind - 2; }
    const char* GetKindName(int nKind);
    // Mode 0 sets the bits, 1 clears them (the rest is returned); other modes
    // change nothing and return the mode.
    DWORD SetCandidateFlags(DWORD dwBits, int nMode);
    DWORD GetCandidateFlags() const { return m_dwCandidateFlags; }

    BOOL CanStart(int nWho, int nKind, OBJID idTarget, char* pszBuf, int nSize);
    BOOL Invite(int nKind, CPlayer* pTarget, char* pszBuf, int nSize);
    BOOL AnswerInvitation(char* pszBuf, int nSize, int nAnswer);
    void OnInvitation(OBJID idInviter, int nKind, DWORD dwStyle);
    void GetInvitation(OBJID* pInviter, int* pKind) const;
    BOOL SendInvite(int nKind, OBJID idTarget);
    BOOL SendAnswer(int nKind, int nAnswer, OBJID idInviter);
    BOOL SendPose(int nKind, int nStyle);
    BOOL SendEnd();
    // Actions 1 and 2: the partner's refusal or acceptance, with the cell
    // the server gives the role of sex 2 (0, 0: none).
    void OnAnswer(int nSide, int nKind, int bRefused, OBJID idPartner, int nPosX, int nPosY);
    // Actions 3 and 4: links the two roles and plays the kind's motions.
    void OnBegin(OBJID idA, OBJID idB, int nKind, int nPhase, DWORD dwStyle, int nDir);
    // The pair animation, once per action.
    void StartAnimation(OBJID idA, OBJID idB, int nKind);
    // Action 5: ids 0 take the stored pair.
    void OnEnd(OBJID idA, OBJID idB, int nKind, int nDir);
    // The relation shown beside a player's name, with its colour.
    const char* GetRelationLabel(OBJID idRole, const char* pszName, DWORD* pColour);
    BOOL IsSpouseName(const char* pszName) const;
    void SetRoleCell(OBJID id, int nPosX, int nPosY) { m_mapRoleCell[id] = CMyPos{nPosX, nPosY}; }
    // A usable neighbour cell in direction order 0..7.
    BOOL FindFreeCellAround(const CMyPos* pCell, CMyPos* pOut);
    // A usable neighbour of the role from its direction + offset on; with
    // offset 0 the role turns to face the cell.
    BOOL FindFreeCellFacing(CPlayer* pRole, CMyPos* pOut, int nStartOffset);
    // Puts the second role at once on a usable cell next to the first.
    void PlacePartner();
    // Every frame while a partner is being picked: marks the scene's players
    // of the other sex that could take part.
    void MarkCandidates();
    // Names whose pair actions are written to the log (none by default).
    BOOL IsLoggedName(const char* pszName) const;
    void AddLoggedName(const char* pszName) {
        if (pszName && *pszName) m_vecLoggedName.emplace_back(pszName);
    }

    // "<hero name>.log"; a name that could leave the folder writes "<hero id>.log".
    void WriteLog(const char* pszText);
    static std::string LogFileName(const char* pszHeroName, OBJID idHero);

    // In scripted mode (1) the end of an action (kinds 2 and 10, 4, 5) and
    // the steps of kinds 2 and 10 are reported to the wedding ceremony;
    // the step answers 0 outside mode 1.
    void NotifyConfirmDone(int nKind, int nMode);
    int NotifyConfirmStep(int nKind, int nMode);

    // The companion answers of the main window: the pending pair (null when
    // none), an answer code with the hero's state (action 3, sent only while a
    // pair is pending), the cancel (action 5) and the performance of a kind
    // between two roles (the pair animation, once).
    const CPairBlock* GetRecord() const { return m_block.nState != 0 ? &m_block : nullptr; }
    BOOL Answer(int nCode, int nState) {
        return m_block.nState != 0 &&
               Send2100(3, m_block.nKind, m_block.idFirst, m_block.idSecond, static_cast<DWORD>(nCode),
                        static_cast<DWORD>(nState), -1);
    }
    BOOL Cancel() { return SendEnd(); }
    void Perform(OBJID idFirst, OBJID idSecond, int nKind) { StartAnimation(idFirst, idSecond, nKind); }

    // Back to no pair (the pending style, pose kind and played flag stay).
    void Reset();

    // The duel targets.
    BOOL HasChallengePartner(OBJID idRole) const { return m_setChallenged.count(idRole) != 0; }
    void SetChallengePartner(OBJID idRole) { m_setChallenged.insert(idRole); }
    BOOL AllowsChallenge() const { return m_bAllowChallenge; }
    void SetAllowsChallenge(BOOL bAllow) { m_bAllowChallenge = bAllow; }

private:
    // The hero of sex 1 walks to the kind's cell beside the partner.
    BOOL WalkToPlacement(int nKind, CPlayer& partner);
    BOOL Send2100(BYTE ucAction, int nKind, OBJID idFirst, OBJID idSecond, DWORD dwWord16, DWORD dwWord20, int nDir);

    int m_nValue = 0;
    std::map<OBJID, CMyPos> m_mapRoleCell;
    DWORD m_dwPoseTime = 0;
    int m_nPoseKind = 0;
    char m_szKindName[128] = "";
    DWORD m_dwCandidateFlags = 0;
    CPairBlock m_block{};
    OBJID m_idInviter = 0;
    DWORD m_usInviterStyle = 0;
    int m_nInvitedKind = 0;
    BYTE m_ucMode = 0;
    int m_nStartedKind = 0;
    BOOL m_bEndPending = FALSE;
    BOOL m_bAnimPlayed = FALSE;
    BOOL m_bStarted = FALSE;
    BYTE m_ucHeld = 0;
    std::set<OBJID> m_setChallenged;
    BOOL m_bAllowChallenge = FALSE;
    std::vector<std::string> m_vecLoggedName;
};

// The lazy singleton.
CPairActionManager* GetPairActionManager();
