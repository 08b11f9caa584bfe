// The creature-side manager: pairings of creatures and their owners, and the
// paired actions that hold the hero. Until the creature subsystem fills it,
// the hero's tests answer neutrally: nothing is active, blocked or busy.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

// The current pairing: the first word is the first role id.
struct CPetPairRecord {
    OBJID idFirst;
    OBJID idSecond;
    DWORD dwValue[2];
};

class IPetSideMgr {
public:
    virtual ~IPetSideMgr() = default;
    // Per-frame step.
    virtual void Process() = 0;
    // The pairing mode: 1 or 2 while paired, 0 otherwise.
    virtual int GetMode() = 0;
    virtual void SetMode(int nMode, OBJID idPartner) = 0;
    virtual CPetPairRecord* GetPairRecord() = 0;
    // TRUE for mode 1 and the partner's id, or mode 2 and the own creature's id.
    virtual BOOL IsPartner(OBJID idRole) = 0;
    // (0, 0, 0, -1) takes both ids from the current pairing.
    virtual void EndPartnership(int nA, int nB, int nC, int nD) = 0;
    virtual void SendEndReport() = 0;
    virtual void SetWaiting(BYTE ucWaiting) = 0;
    virtual BYTE GetWaiting() = 0;
    virtual void SetStateWord(int nValue) = 0;
    virtual int GetStateWord() = 0;
    // The number of pairings ended (for the bookkeeping of tests and views).
    virtual int GetEndCount() = 0;
    // TRUE while the hero is held by a paired action (side 1 or 2, state 2 or 3).
    virtual int IsHeld() { return 0; }
    // The activity state for a side (state 2 refuses a move).
    virtual int GetActivityState(int /*nSide*/) { return 0; }
    // Nonzero refuses the request.
    virtual int TestBlock(int /*nA*/, int /*nB*/) { return 0; }
    // Nonzero while the manager is busy (a move shows a refusal line).
    virtual int IsBusy() { return 0; }
    // Nonzero refuses moves and facing.
    virtual int IsMoveLocked() { return 0; }
    // Nonzero: the hero's actions are sent as shared actions.
    virtual int IsSharedAction() { return 0; }
    virtual void SetActionValue(int /*nValue*/) {}
    virtual void SetActionMark(int /*nValue*/) {}
    // The creature contests of message 2100: the hero's side, the contest
    // offered, the entries, results, ends and values as the server sent them
    // last. The contest itself comes with its own windows.
    struct CSideCall {
        int nOperation;  // 0 store, 1 and 2 entry, 3 and 4 result, 5 end, 6 value
        DWORD dwValue[6];
    };
    virtual void SetSide(int nSide) { m_nSide = nSide; }
    virtual int GetSide() { return m_nSide; }
    virtual void StoreContest(OBJID idRole, int nKind, WORD usValue) { Record({0, {idRole, DWORD(nKind), usValue}}); }
    virtual void SetEntry(int nSide, int nKind, int nFlag, OBJID idRole, DWORD dwValue3, DWORD dwValue4) {
        Record({nFlag ? 1 : 2, {DWORD(nSide), DWORD(nKind), DWORD(nFlag), idRole, dwValue3, dwValue4}});
    }
    virtual void SetResult(OBJID id1, OBJID id2, int nKind, int nCode, WORD usValue, DWORD dwValue5) {
        Record({nCode, {id1, id2, DWORD(nKind), DWORD(nCode), usValue, dwValue5}});
    }
    virtual void EndContest(OBJID id1, OBJID id2, int nKind, DWORD dwValue5) {
        Record({5, {id1, id2, DWORD(nKind), dwValue5}});
    }
    virtual void SetContestValue(OBJID id1, DWORD dwValue3, DWORD dwValue4) { Record({6, {id1, dwValue3, dwValue4}}); }
    const CSideCall& GetLastCall() const { return m_lastCall; }
    // The game text of a carrier's pose effect: base + pose - 1 below pose 3,
    // base + pose - 2 from there.
    virtual int GetPoseTextId(int nBase, int nPose) { return nPose < 3 ? nBase + nPose - 1 : nBase + nPose - 2; }
    // The side flags of the creature modes (2, 4, 8, 16, 32): operation 0
    // sets the bits, 1 clears them.
    virtual void SetFlags(DWORD dwBits, int nOperation) {
        if (nOperation == 1) m_dwSideFlags &= ~dwBits;
        else if (nOperation == 0) m_dwSideFlags |= dwBits;
    }
    virtual DWORD GetFlags() { return m_dwSideFlags; }
    // The role whose pose table the creature side follows (0: none).
    virtual OBJID GetCurrentRole() { return m_idCurrentRole; }
    virtual void SetCurrentRole(OBJID idRole) { m_idCurrentRole = idRole; }

protected:
    DWORD m_dwSideFlags = 0;
    OBJID m_idCurrentRole = 0;
    int m_nSide = 0;
    CSideCall m_lastCall{-1, {}};
    void Record(const CSideCall& call) { m_lastCall = call; }
};

// The paired-action manager: two players' joint actions as the pair block
// (first and second role, state, side, kind) keeps them. The hero's requests
// ask it through the operations above: IsHeld is the pair hold of the
// hero's moves and casts, GetActivityState the pair state, IsMoveLocked the
// hold in place, IsSharedAction and SetActionValue its value word,
// SetActionMark the animation-played flag; TestBlock and the pairing words
// above stay neutral until the paired actions are built.
class CPairActionManager : public IPetSideMgr {
public:
    void Process() override {}
    int GetMode() override { return m_nPairMode; }
    void SetMode(int nMode, OBJID idPartner) override {
        m_nPairMode = nMode;
        m_idPartner = idPartner;
        m_record.idFirst = idPartner;
    }
    CPetPairRecord* GetPairRecord() override { return &m_record; }
    BOOL IsPartner(OBJID idRole) override {
        return (m_nPairMode == 1 || m_nPairMode == 2) && idRole != 0 && idRole == m_idPartner;
    }
    void EndPartnership(int nA, int nB, int nC, int nD) override;
    void SendEndReport() override {}
    void SetWaiting(BYTE uc) override { m_ucWaiting = uc; }
    BYTE GetWaiting() override { return m_ucWaiting; }
    void SetStateWord(int nValue) override { m_nStateWord = nValue; }
    int GetStateWord() override { return m_nStateWord; }
    int GetEndCount() override { return m_nEnded; }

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
    // The side the contest messages set is the pair block's.
    int GetSide() override { return m_block.nSide; }
    void SetSide(int nSide) override { m_block.nSide = nSide; }
    int GetKind() const { return m_block.nKind; }
    BOOL IsHeroHeld() const { return m_ucHeld; }
    void SetHeroHeld(BYTE ucHeld) { m_ucHeld = ucHeld; }
    void SetValue(int nValue) { m_nValue = nValue; }
    int GetValue() const { return m_nValue; }
    void SetAnimPlayed(BOOL bPlayed) { m_bAnimPlayed = bPlayed; }
    BOOL IsAnimPlayed() const { return m_bAnimPlayed; }
    // Back to no pair: the block, the value word, the hold and the started flag.
    void Reset();

    int IsHeld() override { return (m_block.nSide == 1 || m_block.nSide == 2) && (m_block.nState == 2 || m_block.nState == 3); }
    int GetActivityState(int /*nSide*/) override { return m_block.nState; }
    int IsMoveLocked() override { return m_ucHeld; }
    int IsSharedAction() override { return m_nValue != 0; }
    void SetActionValue(int nValue) override { m_nValue = nValue; }
    void SetActionMark(int nValue) override { m_bAnimPlayed = nValue != 0; }
    void SetStateForTest(int nState) { m_block.nState = nState; }

    // The clicks of the operate modes: a two-person action of a kind (1 to 6)
    // with a target, answered with a text to show (null: none); the duel's
    // taken targets and whether a challenge may start.
    const char* RequestAction(int nKind, OBJID idTarget) {
        m_vecRequest.emplace_back(nKind, idTarget);
        return m_strAnswer.empty() ? nullptr : m_strAnswer.c_str();
    }
    void SetAnswer(const char* pszText) { m_strAnswer = pszText ? pszText : ""; }
    BOOL HasChallengePartner(OBJID idRole) const { return m_setChallenged.count(idRole) != 0; }
    void SetChallengePartner(OBJID idRole) { m_setChallenged.insert(idRole); }
    BOOL AllowsChallenge() const { return m_bAllowChallenge; }
    void SetAllowsChallenge(BOOL bAllow) { m_bAllowChallenge = bAllow; }
    std::vector<std::pair<int, OBJID>> m_vecRequest;

private:
    std::string m_strAnswer;
    std::set<OBJID> m_setChallenged;
    BOOL m_bAllowChallenge = FALSE;
    int m_nPairMode = 0;
    OBJID m_idPartner = 0;
    CPetPairRecord m_record{};
    BYTE m_ucWaiting = 0;
    int m_nStateWord = 0;
    int m_nEnded = 0;
    CPairBlock m_block{};
    int m_nValue = 0;
    BOOL m_bAnimPlayed = FALSE;
    BOOL m_bStarted = FALSE;
    BYTE m_ucHeld = 0;
};

// The lazy singleton; both names reach the one manager.
CPairActionManager* GetPairActionManager();
IPetSideMgr* GetPetSideMgr();
