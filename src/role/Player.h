// The role class the scene instantiates for every role the server announces.
// Player objects (and every class derived from them) live in one private,
// zero-filling heap that exists while at least one of them is alive.
#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effects/FDword.h"
#include "items/IntoneShow.h"
#include "items/CostumeRecord.h"
#include "items/ShadowTrail.h"
#include "items/SuitQueue.h"
#include "role/CommandQueue.h"
#include "role/FlowerRank.h"
#include "role/Role.h"
#include "views/TitleList.h"

class CRideFlySword;
class CSyndicateManager;
class CTransformRecord;
class IGame3DEffect;
struct RegionShowInfo;
namespace platform::data {
struct CByteListInfo;
struct CPairStyleInfo;
struct CXiuZhenInfo;
}

constexpr int _MAX_PLAYER_DATA = 256;
constexpr int _PLAYER_EFFECT_AMOUNT = 6;

// Overhead effect sets of a player.
enum {
    _PLAYEREFFECT_STAR = 0,
    _PLAYEREFFECT_BATTLERANK = 1,
    _PLAYEREFFECT_TRANSFORM = 2,
    _PLAYEREFFECT_RANK = 3,
    _PLAYEREFFECT_CLOUD = 4,
    _PLAYEREFFECT_BOOTH = 5,
};

// A command scheduled for a later time.
struct CDelayedCommand {
    CommandInfo cmd;
    DWORD dwDue;
    std::string strEffect;
    std::string strSound;
};

// A pending hit of a chain strike.
struct CChainHit {
    CommandInfo cmd;
    std::string strEffect;
    std::string strSound;
    int nStage;  // 1..10
};

// A pending damage number of a chain strike: kind 1 reduces life.
struct CChainDamage {
    int nKind;
    int nAmount;
};

// What a damage view knows of the hit that made it.
struct CHitRecord {
    DWORD idMagicType;
    int nKind;
};

// The values that the server's user-attribute message fills.
struct CPlayerInfo {
    DWORD dwValue16;
    DWORD dwUserValue9;
    DWORD dwSpareValue;
    DWORD dwMercenaryRank;
    DWORD dwMagicAttackBase;
    DWORD dwValue86;
    DWORD dwAttr37;  // set by user attribute 37; 100 at start
};

// A syndicate membership as the player keeps it.
struct CSynRecord;
struct CSynLink {
    CSynRecord* pRecord;  // the hero's record of the syndicate
    OBJID idSyn;
    int nRank;
};

class CPlayer : public CRole {
public:
    CPlayer();
    ~CPlayer() override;

    // From the role heap: zero-filled, null when the heap cannot give a block.
    static void* operator new(size_t nSize) noexcept;
    static void operator delete(void* p) noexcept;

    // Operations of the lower levels that the player replaces.
    using CRole::Show;
    void Show(int nParam) override;                                          // 1
    void Process(int nParam) override;                                       // 2
    OBJID GetID() override;                                                  // 15
    void MoveTo(int nPosX, int nPosY, int nParam, BOOL bStopFirst) override; // 25
    int ResetJump(int nParam) override;                                      // 26
    BOOL IsInView() override;                                                // 39
    void LoadMountInfo(DWORD id, BOOL bAlt) override;                        // 42
    int SetCommand(const CommandInfo* pCmd, int nQueueOnly) override;        // 44
    void FlushCommands() override;                                           // 46
    void ShowStepEffect() override;                                          // 47
    int OnFlagChange(int nFlag, BOOL bSet) override;                         // 51
    void OnPosChange(CMyPos posOld, CMyPos posNew) override;                 // 52
    void OnActionFrame() override;                                           // 53
    void OnTimer(int idTimer) override;                                      // 54
    void OnActionDone(int nCmdType, int nParam) override;                    // 55

    // Player operations 56..104.
    virtual void SetData(int nKind, DWORD dwValue);                          // 56
    virtual int GetByteListCountA();                                         // 57
    virtual const platform::data::CByteListInfo* GetByteListRecordA(int nIndex);  // 58
    virtual DWORD GetByteListItemA(int nIndex);                              // 59
    virtual void AddByteListItemA(DWORD id);                                 // 60
    virtual int GetByteListCountB();                                         // 61
    virtual const platform::data::CByteListInfo* GetByteListRecordB(int nIndex);  // 62
    virtual DWORD GetByteListItemB(int nIndex);                              // 63
    virtual void AddByteListItemB(DWORD id);                                 // 64
    virtual DWORD GetMercenaryRank();                                        // 65
    virtual void SetMercenaryRank(DWORD dwRank);                             // 66
    virtual DWORD GetUserValue9();                                           // 67
    virtual void SetUserValue9(DWORD dwValue);                               // 68
    virtual DWORD GetSpareValue();                                           // 69
    virtual void SetSpareValue(DWORD dwValue);                               // 70
    virtual DWORD GetValue16();                                              // 71
    virtual void SetValue16(DWORD dwValue);                                  // 72
    virtual DWORD GetLife();                                                 // 73
    virtual void SetLife(DWORD dwLife);                                      // 74
    virtual DWORD GetValue5();                                               // 75
    virtual void SetValue5(DWORD dwValue);                                   // 76
    virtual DWORD GetMana();                                                 // 77
    virtual void SetMana(DWORD dwMana);                                      // 78
    virtual DWORD GetValue11();                                              // 79
    virtual void SetValue11(DWORD dwValue);                                  // 80
    virtual void SetExp(long long i64Exp);                                   // 81
    virtual void SetLevel(int nLevel);                                       // 82
    virtual DWORD GetMagicAttackBase();                                      // 83
    virtual DWORD GetMaxMana();                                              // 84
    virtual void SetMaxMana(DWORD dwMana);                                   // 85
    virtual void SetValue86(DWORD dwValue);                                  // 86
    virtual DWORD GetMaxLife();                                              // 87
    virtual void SetMaxLife(DWORD dwLife);                                   // 88
    virtual void OnLevUp(WORD usKind);                                       // 89
    virtual void SetStatus(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3);      // 90
    virtual void ApplyCostume();                                             // 91
    virtual void ResetCostume();                                             // 92
    virtual int ExecTrigger(int idTrigger, int nIndex, int nExtra);          // 93
    virtual void ClearTrigger();                                             // 94
    virtual int PlayScript(const char* pszName, int nMode, int nExtraA, int nExtraB);  // 95
    virtual BOOL IsScriptStepReady();                                        // 96
    virtual BOOL IsTriggerBlocking();                                        // 97
    virtual void EndScript(int nIgnored, int nValue);                        // 98
    virtual void OnStatusChange(const CStatusSet& mask, int nChange);        // 99
    virtual BOOL CastMagic(int nAction, int nDir);                           // 100
    virtual BOOL CastMagic2(int nAction, int nDir);                          // 101
    virtual void OnCellObjectChange(OBJID idOld, OBJID idNew);               // 102
    virtual void UpdateCellObject(int nPosX, int nPosY);                     // 103
    virtual void ShowLineEndText(OBJID idRole);                              // 104

    // Presentation flags: a role that has any stays in the set until forced out.
    void AddPresentationFlags(DWORD dwBits) { m_dwPresentationFlags |= dwBits; }
    void RemovePresentationFlags(DWORD dwBits) { m_dwPresentationFlags &= ~dwBits; }
    BOOL HasNoPresentationFlags() const { return m_dwPresentationFlags == 0; }
    // Display flag bits of the player drawing.
    void AddDisplayFlags(DWORD dwBits) { m_dwDisplayFlags |= dwBits; }
    BOOL TestDisplayFlags(DWORD dwBits) const { return (m_dwDisplayFlags & dwBits) != 0; }
    void RemoveDisplayFlags(DWORD dwBits) { m_dwDisplayFlags &= ~dwBits; }
    // The booth advertisement: a null text changes nothing; a positive
    // duration (s) ends that long from now, another value is the end itself.
    void SetBoothText(const char* pszText, int nDuration);
    const char* GetBoothText() const { return m_strBoothText.c_str(); }
    int GetBoothEnd() const { return m_nBoothEnd; }
    // Cell-block marks around the role (1 blocks, 0 clears the remembered cells).
    void BlockCells(int nSet, int nFront, int nBack, int nLeft, int nRight);
    // Status 68 or 70: skipped by the focus and nearest-target searches.
    BOOL IsSelectionBlocked() const { return TestStatusBit(68) || TestStatusBit(70); }
    // The syndicate manager, created on first use; its owner follows the role.
    CSyndicateManager* GetSynMgr();
    // The display flag word (32: the role named by the hero's new name).
    void SetShowFlag(DWORD dwBits) { AddDisplayFlags(dwBits); }
    void ClearShowFlag(DWORD dwBits) { RemoveDisplayFlags(dwBits); }
    // The values a life query answers beyond life and mana.
    void SetQueryValue1(int nValue) { m_nQueryValue[0] = nValue; }
    void SetQueryValue2(int nValue) { m_nQueryValue[1] = nValue; }
    void SetQueryValue3(DWORD dwValue) { m_nQueryValue[2] = static_cast<int>(dwValue); }
    int GetQueryValue(int nIndex) const { return nIndex >= 0 && nIndex < 3 ? m_nQueryValue[nIndex] : 0; }
    // The bestion head picture key: the last value a life query answers.
    DWORD GetHeadIconKey() const { return static_cast<DWORD>(m_nQueryValue[2]); }
    // Stamina and its maximum: the attribute kinds 9 and 37 (the maximum
    // starts at 100); the current value may lie above the maximum.
    int m_nEnergy = 0;
    int m_nEnergyLimit = 100;
    // The shown look (view part _VAR_HEAD) and the mark that the server's look is overridden.
    void SetArmor(DWORD idArmor) { SetViewPart(_VAR_HEAD, static_cast<int>(idArmor)); m_dwShownArmor = idArmor; }
    DWORD GetShownArmor() const { return m_dwShownArmor; }
    BOOL m_bLookOverride = FALSE;
    // The text shown over the role until its end (-1: no end), as given.
    void SetTimedText(const char* pszText, int nDuration) {
        m_strTimedText = pszText ? pszText : "";
        m_nTimedTextDuration = nDuration;
    }
    const char* GetTimedText() const { return m_strTimedText.c_str(); }
    int GetTimedTextDuration() const { return m_nTimedTextDuration; }
    // The cell at which the non-player-character message announced the role.
    // The cell where the role's record trigger started.
    CMyPos m_posTrigger{0, 0};
    // The armour type of the role's armet word (1014).
    DWORD m_dwArmetType = 0;
    void SetAnnouncedCell(int nPosX, int nPosY) {
        m_posAnnounced = CMyPos{nPosX, nPosY};
        m_bAnnounced = TRUE;
        NoteCellChange();
    }
    // The cell the player set's view test reads: the announced one when
    // there is one.
    CMyPos GetViewTestCell() const { return m_bAnnounced ? m_posAnnounced : m_Info.posCell; }

    // Statuses: the per-bit reactions, the data-driven effects, the timed
    // statuses and the icons over the name.
    void ApplyStatusEffects(const CStatusSet& setNew);
    struct CStatusInfo {
        DWORD dwExpire;
        DWORD dwValue;
        std::string strText;
    };
    const CStatusInfo* FindStatusInfo(const CStatusSet& mask) const;
    void SetStatusInfo(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3, const CStatusInfo& info);
    // The timer record of a timed status (expiry in ms, value, text).
    void AddStatusTimer(const CStatusSet& mask, const CStatusInfo& info) {
        SetStatusInfo(mask.dwData[0], mask.dwData[1], mask.dwData[2], mask.dwData[3], info);
    }
    // The third value of a status transformation.
    void SetTransformValueC(DWORD dwValue) { m_dwTransformValueC = dwValue; }
    DWORD GetTransformValueC() const { return m_dwTransformValueC; }
    DWORD m_dwTransformValueC = 0;
    // The magics of a creature role (type, level, experience); at most 64.
    struct CPetMagicEntry {
        DWORD idType;
        DWORD dwLevel;
        DWORD dwExp;
        DWORD dwLastUseTime;  // the last use a skill result confirmed
    };
    void SetPetMagic(DWORD idType, DWORD dwLevel, DWORD dwExp) {
        for (CPetMagicEntry& entry : m_vecPetMagicEntry) {
            if (entry.idType != idType) continue;
            entry.dwLevel = dwLevel;
            entry.dwExp = dwExp;
            return;
        }
        if (m_vecPetMagicEntry.size() < 64) m_vecPetMagicEntry.push_back(CPetMagicEntry{idType, dwLevel, dwExp, 0});
    }
    const std::vector<CPetMagicEntry>& GetPetMagicEntries() const { return m_vecPetMagicEntry; }
    // The bases of the five attribute totals (1 to 5); 0 outside.
    int GetAttribBase(int n) const { return n >= 1 && n <= 5 ? m_nAttribBase[n - 1] : 0; }
    void SetAttribBase(int n, int nValue) {
        if (n >= 1 && n <= 5) m_nAttribBase[n - 1] = nValue;
    }
    int m_nAttribBase[5] = {};
    const CPetMagicEntry* GetPetMagicEntry(DWORD idType) const {
        for (const CPetMagicEntry& entry : m_vecPetMagicEntry)
            if (entry.idType == idType) return &entry;
        return nullptr;
    }
    // FALSE when the creature lacks the magic.
    BOOL SetPetMagicUseTime(DWORD idType, DWORD dwTime) {
        for (CPetMagicEntry& entry : m_vecPetMagicEntry)
            if (entry.idType == idType) {
                entry.dwLastUseTime = dwTime;
                return TRUE;
            }
        return FALSE;
    }
    std::vector<CPetMagicEntry> m_vecPetMagicEntry;
    // The busy time of a creature's cast (ms).
    void SetPetMagicDelay(DWORD dwDelay) { m_dwPetMagicDelay = dwDelay; }
    DWORD GetPetMagicDelay() const { return m_dwPetMagicDelay; }
    DWORD m_dwPetMagicDelay = 0;
    void ShowStatusIcons(int x, int y);
    void CollectStatusIcons();
    BOOL HasStatusIcon(DWORD dwLow, DWORD dwHigh);
    // TRUE when the kick-back was shown (only while the role has flag 10).
    BOOL KickBack(int x0, int y0, int x1, int y1);
    CRideFlySword* GetRideFlySword();
    void ClearCounter() { m_nCounter = 0; }
    void IncCounter() { ++m_nCounter; }
    void SetStatus120Word(DWORD dw) { m_dwStatus120 = dw; }
    DWORD GetStatus120Word() const { return m_dwStatus120; }
    OBJID GetCreatorId() const { return m_idCreator; }
    void SetCreatorId(OBJID id) { m_idCreator = id; }

    // Numbered attributes: 1 maximum life, 3 life, 5, 7 maximum mana, 9 mana, 11.
    DWORD GetData(int nKind) const;
    // The role's legion (0: none).
    DWORD m_idLegion = 0;
    // Experience, its previous-value mark and the baseline of the gain.
    long long GetExp() const { return m_i64Exp; }
    long long GetExpCapped() const { return m_i64Exp < m_i64ExpBaseline ? m_i64Exp : m_i64ExpBaseline; }
    void MarkPrevExp(long long i64Value) { m_i64PrevExp = i64Value < m_i64Exp ? i64Value : m_i64Exp; }
    long long GetPrevExp() const { return m_i64PrevExp; }
    // The shown experience the experience bar reads is that mark.
    void SetShownExp(long long i64Value) { MarkPrevExp(i64Value); }
    long long GetShownExp() const { return m_i64PrevExp; }
    // The smaller of the current experience and the value.
    void SetExpBaseline(long long i64Value) { m_i64ExpBaseline = i64Value < m_i64Exp ? i64Value : m_i64Exp; }
    void ClearExpBaseline() { m_i64ExpBaseline = 0; }
    int GetExpGain() const { return m_nExpGain; }
    // How far points carry the experience; FALSE when a level record is missing.
    struct CLevelUpInfo {
        WORD usLevels;
        DWORD dwProgress;  // in 1/100000 of the level
        DWORD dwExpLow;
        DWORD dwExpHigh;
        DWORD dwPoints;    // the effective points
        BYTE ucNoPoints;
    };
    BOOL CalcLevelUpPoints(int nPoints, CLevelUpInfo* pOut);
    void ShowMoney(DWORD dwAmount);
    // The body variant of the life ranges of the role's type.
    void ApplyLifeBodyVariant(DWORD dwLife);
    // The life stage of a boss-like role.
    void ApplyLifeStage(DWORD dwLife);
    int GetOverheadHeight() const { return m_nOverheadHeight; }
    int GetLevel() const { return m_nLevel; }

    // Command queue, delayed commands and chain strikes.
    BOOL HasCommand(const CommandInfo& cmd) const;
    // Every queued command at once, oldest first; the queue is emptied.
    void RunQueuedCommands();
    // Drops the queued commands and queues this one alone.
    void ResetCommandQueue(CommandInfo cmd);
    void ClearCommandQueue() { m_deqCmd.clear(); }
    // Ends a running shared action (type 23) and empties the pending commands.
    void EndSharedAction();
    void AddDelayedCommand(const CommandInfo& cmd, DWORD dwDue, const char* pszEffect, const char* pszSound);
    BOOL ProcessDelayedCommand();
    int GetDelayedAmount() const { return static_cast<int>(m_listDelayed.size()); }
    void ApplyChainHit(BOOL bFlush);
    // Skill results (PlayerHurt.cpp). A pending damage pair of the caster's
    // chain (kind 1 reduces life when shown); the list keeps at most
    // MAX_HURT_RECORDS pairs.
    enum { MAX_HURT_RECORDS = 128, MAX_DASHES = 64 };
    void AddHurtRecord(int nKind, int nDamage, OBJID idCaster);
    // A dash of the role's chain: a hit record of kind 23 that plays role data
    // 258 + step towards the target's world position; the role leads its chain.
    void QueueDash(int nDir, OBJID idTarget, CMyPos posWorld, WORD usStep);
    int GetDashQueueSize() const { return static_cast<int>(m_listChainHit.size()); }
    // The dashes a target has taken in the running chain.
    WORD GetDashCounter() const { return m_usChainHitsLeft; }
    void SetDashCounter(WORD usCount) { m_usChainHitsLeft = usCount; }
    // Mana lowered by the amount, never below 0.
    void LoseMana(DWORD dwAmount);
    // A role whose damage is applied as the result arrives, not when the
    // effect lands.
    BOOL IsImmediateDamage() const { return m_bImmediateDamage; }
    void SetImmediateDamage(BOOL bOn) { m_bImmediateDamage = bOn; }
    BOOL m_bImmediateDamage = FALSE;
    // The last role that cast a status magic on this one.
    void SetLastCasterId(OBJID id) { m_idLastCaster = id; }
    OBJID GetLastCasterId() const { return m_idLastCaster; }
    OBJID m_idLastCaster = 0;
    // The frame interval of an after-image, ms.
    void SetCopyTiming(DWORD dwInterval) { m_dwCopyTiming = dwInterval; }
    DWORD GetCopyTiming() const { return m_dwCopyTiming; }
    DWORD m_dwCopyTiming = 0;
    void PlaySkill398();
    void PlaySkill399();
    int GetFlyHeight() const { return m_nFlyHeight; }
    void SetFollowAttackId(OBJID id) { m_idFollowAttack = id; }
    // The FlyOffset setting ("ini/common.ini" [RoleOption]), 50 when absent.
    static int GetFlyOffset();
    static void ReloadFlyOffset();

    // Moves, followers and region performances.
    void JumpByCommand(int nPosX, int nPosY, int nParam);
    void JumpAtOnce(int nPosX, int nPosY, int nParam);
    // The follower (the attached figure): CreateFollower replaces it with
    // one of the look on this player's cell; RemoveFollower deletes it.
    void CreateFollower(int nLook);
    void QueueMove(const CommandInfo& cmd) { m_deqMove.push_back(cmd); }
    void ProcessQueuedMoves();
    void ProcessIdleActions();
    void ProcessRegionEffects();
    void ProcessRegionPerformance();
    void UpdateEscorts();
    void UpdateSwordTrail();
    void SetSwordLook(DWORD idLook);
    void ClearSwordLook();
    // The end of a link when the current action closes it.
    void ProcessLinkEnd();
    // Scripts.
    void OnScriptStepDone(int idTrigger, int nValue);
    const char* GetScriptName() const { return m_strScript.c_str(); }
    int GetTriggerId() const { return m_idTrigger; }
    int GetScriptEndValue() const { return m_nScriptEnd; }
    void SetScriptTarget(int x, int y) { m_posScriptTarget = CMyPos{x, y}; }
    std::vector<CommandInfo*>& GetScriptCommands() { return m_vecScriptCmd; }
    // Fields the messages fill.
    // Taken only when shorter than 16 bytes.
    void SetSecondName(const char* pszName);
    const char* GetSecondName() const { return m_szSecondName; }
    void SetRoleDataKey(DWORD dwKey, BOOL bShow);
    DWORD GetRoleDataKey() const { return m_dwRoleDataKey; }
    // The camp the player stands in (1 or 2 for the two camps, 0 none).
    int GetCampValue() const { return m_nCampValue; }
    void SetCampValue(int nCamp) { m_nCampValue = nCamp; }
    int m_nCampValue = 0;
    // The test stake the player measures its damage on, and the damage.
    OBJID GetErgoTargetId() const { return m_idErgoTarget; }
    void SetErgoTargetId(OBJID id) { m_idErgoTarget = id; }
    int GetErgoDamage() const { return m_nErgoDamage; }
    void SetErgoDamage(int nDamage) { m_nErgoDamage = nDamage; }
    OBJID m_idErgoTarget = 0;
    int m_nErgoDamage = 0;
    void SetDisplayKind(int nKind) { m_nDisplayKind = nKind; }
    // FALSE at life or maximum life 0; a user-side role only with display kind 220.
    BOOL HasLifeBar();
    int GetProfessionSort() const;
    // The profession code (10, 20, 30, 40 and the advanced codes) is the
    // role value of attribute kind 7.
    void SetProfession(int nProfession) { SetUserAttrib(7, static_cast<DWORD>(nProfession)); }
    int GetProfession() const { return static_cast<int>(GetUserAttrib(7)); }
    // Ids of client-made roles: track roles and clones, each pool in turn.
    static OBJID NextTrackRoleId();
    static OBJID NextCloneId();
    static void ResetRoleIdPools();
    // Clones: a copy of this role in its set with the alpha, flag 14 and
    // this role as creator (the second form leaves the mount out).
    CPlayer* CreateClone(BYTE ucAlpha);
    CPlayer* CreateClone2(BYTE ucAlpha);
    void CopyFrom(CPlayer* pRole);
    void CopyFrom2(CPlayer* pRole);
    void CopyAppearance(CPlayer* pRole);
    void CopyAppearance2(CPlayer* pRole);
    void CopyPlacement(CPlayer* pRole);
    void CopyAction(CPlayer* pRole);
    // The interactive-layer object the role stands on.
    void SetCellObject(OBJID idObj);
    OBJID GetCellObject() const { return m_idCellObject; }
    // Clears status bit 74 and applies the remaining set.
    void ClearStatusBit74();
    CCostumeList& GetCostumeList() { return m_objCostume; }
    BOOL IsCostumeActive() const { return m_costume.bActive; }
    WORD GetCostumeLook() const { return m_costume.usLook; }
    void SetNobilityRank(int nRank) { m_nNobilityRank = nRank; }
    int GetNobilityRank() const { return m_nNobilityRank; }
    // The value kept after the rank value.
    void SetNobilityValue(int nValue) { m_nNobilityValue = nValue; }
    int GetNobilityValue() const { return m_nNobilityValue; }
    // A war tower's repair cost: its missing share of life (cost factor 1),
    // 0 for a role not of the hero's side.
    double GetRepairCost();
    // The user-information value the help tips compare.
    void SetUserInfoValue(int nValue) { m_nUserInfoValue = nValue; }
    int GetUserInfoValue() const { return m_nUserInfoValue; }
    void SetTutorLevel(int nLevel) { m_nTutorLevel = nLevel; }
    int GetTutorLevel() const { return m_nTutorLevel; }
    // The tutor experience (attribute 32 of the attribute update).
    void SetTutorExp(int nExp) { m_nTutorExp = nExp; }
    int GetTutorExp() const { return m_nTutorExp; }
    int m_nTutorExp = 0;
    void SetPairWord(DWORD dw) { m_dwPairWord = dw; }
    // The kind of the paired action the player is in (0: none).
    DWORD GetPairWord() const { return m_dwPairWord; }
    // 1 for bit 0, else 2 for bit 1, else 3 for bit 2, else 0.
    void SetUserModeFromBits(DWORD dwBits) {
        m_nUserMode = (dwBits & 1) ? 1 : (dwBits & 2) ? 2 : (dwBits & 4) ? 3 : 0;
    }
    int GetUserMode() const { return m_nUserMode; }
    void SetActionValue(DWORD dw) { m_dwActionValue = dw; }
    DWORD GetActionValue() const { return m_dwActionValue; }
    void SetLuckAreaExpiry(DWORD dw) { m_dwLuckAreaExpiry = dw; }
    DWORD GetLuckAreaExpiry() const { return m_dwLuckAreaExpiry; }
    void SetSwordState(int n) { m_nSwordState = n; }
    int GetSwordState() const { return m_nSwordState; }
    void SetEffectFlagA(BOOL b) { m_bEffectFlagA = b; }
    void SetDeathFlag1(BOOL b) { m_bDeathFlag1 = b; }
    void SetDeathFlag2(BOOL b) { m_bDeathFlag2 = b; }
    void SetEffectFlagD(BOOL b) { m_bEffectFlagD = b; }
    void SetExtraWord(DWORD dw) { m_dwExtraWord = dw; }
    static BOOL IsLookInSpecialRange(int nValue) { return nValue >= 1800 && nValue <= 1999; }
    static BOOL Is1000(int nValue) { return nValue == 1000; }
    static BOOL Is60000(int nValue) { return nValue == 60000; }
    static BOOL Is8800(int nValue) { return nValue == 8800; }
    static BOOL IsTable70Kind1(DWORD id);
    static BOOL IsTable70Kind2(DWORD id);
    static BOOL IsTable70Kind3(DWORD id);
    void RefreshNumberView();
    // The cultivation level record's text, or null.
    const char* GetXiuZhenName();
    // The cultivation record of the player's profession and cultivation level (stage 0), or null.
    const platform::data::CXiuZhenInfo* GetXiuZhenRecord();
    // Text 310225 + profession / 10 for professions 10..40, else null.
    const char* GetProfessionName() const;
    // The luck-area mark of the area: its name, value and effect, and the
    // role's alpha by the days left.
    void ShowLuckAreaMark(char* pszName, int* pValue, DWORD idArea);
    // The idle actions of a non-player character.
    void SetIdleActions(int nDefault, int nHover, int nRandom) {
        m_nIdleDefault = nDefault;
        m_nIdleHover = nHover;
        m_nIdleRandom = nRandom;
    }
    int GetIdleAction() const { return m_nIdleCurrent; }
    // Shows the garment; the simplified form when the bridge asks for it.
    void ShowMount(DWORD idGarment, BOOL bAlternative);
    // Companion and bound-role lists.
    void AddCompanion(OBJID id);
    CPlayer* GetCompanion(int nIndex);
    // The found flag in the low byte, the index above it.
    int FindCompanion(OBJID id) const;
    // Companions that are not the hero's own creatures leave the set.
    void DropForeignCompanions();
    // The damage view's kind of a hit from the attacker: 1..7.
    int GetHitTextKind(CRole* pAttacker, int nKind, const CHitRecord* pRecord);
    int GetCompanionCount() const { return static_cast<int>(m_vecCompanion.size()); }
    void AddBoundRole(OBJID id) { m_vecBoundRole.push_back(id); }
    void RemoveBoundRole(OBJID id);
    BOOL HasBoundRoles() const { return !m_vecBoundRole.empty(); }
    void ClearBoundRoles();
    // Escorts that scripts make follow the player.
    void SetEscort(OBJID idRole, int nRun, int nDistance, int nWalkLimit);
    void RemoveEscort(OBJID idRole);
    // The two orders an escort gets: walk (one step or a walk) or run to the cell.
    void EscortWalkTo(CMyPos posCell);
    void EscortRunTo(CMyPos posCell);
    int GetEscortAmount() const { return static_cast<int>(m_mapEscort.size()); }
    // Skill presentation (PlayerSkills.cpp).
    // A trail of copies while the role moves: timer 3 runs with the interval.
    void StartSkillTrack(BYTE ucKind, DWORD dwInterval, DWORD dwFirstDelay, DWORD dwSecondDelay);
    // From the magic's track record; a period of 0 counts as 1.
    void StartSkillTrackFromMagic(DWORD idMagic, DWORD dwKey);
    void SetSkillTrackValues(DWORD dwInterval, DWORD dwFirstDelay, DWORD dwSecondDelay);
    DWORD GetTrackInterval() const { return m_dwTrackInterval; }
    DWORD GetTrackFirstDelay() const { return m_dwTrackFirstDelay; }
    DWORD GetTrackSecondDelay() const { return m_dwTrackSecondDelay; }
    CShadowTrail& GetShadowTrail() { return m_objShadowTrail; }
    // The special suits worn over the role's own look.
    CSuitQueue& GetSuitQueue() { return m_objSuitQueue; }
    // A copy made by a trail keeps the trail's value.
    void SetTrailCopy(int nValue) { m_nTrailValue = nValue; }
    int GetTrailValue() const { return m_nTrailValue; }
    void SetPendingThrow(int nSeq) { m_nPendingThrow = nSeq; }
    // The intonation of a magic on this player.
    CIntoneShow m_objIntone{this};
    // The role of the creator id in the player set, or null.
    CPlayer* GetOwnerRole();
    void ShowAvatarDisappear();
    void ShowAvatarAppear();
    void SetAvatarReturnCell(int nPosX, int nPosY);
    void SetLeavingMark(BOOL bLeaving) { m_bLeaving = bLeaving; }
    // A landing that is already under way when flight stops.
    BOOL GetLandPending() const { return m_bLandPending; }
    void SetLandPending(BOOL bPending) { m_bLandPending = bPending; }
    void ProcessAutoMagic();
    void CheckAvatarGone();
    void CheckGiftEffectGone();
    void CheckDeathEffectGone();
    void CheckDeathEffectGone2();
    void ApplyTransformToAvatars(int nA, int nB);
    void ApplyShapeToAvatars(int nA, int nB);
    void PullAlongLine();
    void SetClientEffect(DWORD idEffect);
    DWORD GetClientEffect() const { return m_idClientEffect; }
    BOOL StartPairAction(CPlayer* pPartner, int nVariant);
    BOOL StartPairActionWithEffects(CPlayer* pPartner, int nVariant);
    BOOL HoldPairAction(CPlayer* pPartner, int nVariant);
    BOOL EndPairAction();
    // (x + 1, y + 1) and FALSE for slots other than 1 and 2.
    static BOOL GetPairPosition(int x, int y, int nSlot, int nDir, CMyPos& posOut);
    void PlayActionCommand(int nAction, int nPosX, int nPosY, int nDir, BOOL bFlag);
    void SetAutoMagic(DWORD idMagicType, OBJID idTarget);
    void EnableAutoMagic(BYTE ucEnable);
    void CheckLineEffectTime();
    // The line between a source and a target role: its distance limit is at most 5.
    void StartLineEffect(OBJID idSource, OBJID idTarget, int nDistance, DWORD dwDuration);
    void StopLineEffect(BOOL bForce);
    int GetLineDistance() const { return m_nLineDistance; }

    // Overhead display: queued into the frame's info-view list, life bars at once.
    void ShowInfo();
    void ShowName(int nMinX);
    void ShowSyndicate(int nMinX);
    void ShowLife();
    void ShowSynBanner(int nMinX);
    void ShowBoothPicture();
    // The battle level line of a monster under the mouse.
    void ShowBattleLevelLine(int x, int y, CMyPos posPlain, int nNameW, DWORD dwShadow);
    // A statue's number in place of its name.
    void ShowStatueNumber();
    // Not user-side and the monster record has the kind value 500.
    BOOL IsSpecialMonster();
    BOOL IsCorpsWarTarget();
    float GetCorpsWarValue();
    void SetCorpsWarBase(int nBase) { m_nCorpsWarBase = nBase; }
    void SetTeamByte(BYTE uc) { m_ucTeamByte = uc; }
    BYTE GetTeamByte() const { return m_ucTeamByte; }
    // The team state byte of the team-member information (action 3); 0 when clear.
    void SetTeamFlag(BYTE uc) { m_ucTeamFlags = uc; }
    BYTE GetTeamFlag() const { return m_ucTeamFlags; }
    void SetNpcWord(DWORD dw) { m_dwNpcWord = dw; }
    DWORD GetNpcWord() const { return m_dwNpcWord; }
    // The second text; a null text changes nothing.
    void SetNameText(const char* pszText) {
        if (pszText)
            m_strSecondLine = pszText;
    }
    const char* GetNameText() const { return m_strSecondLine.c_str(); }
    void SetTitleA(const char* pszText) { m_strTitleA = pszText ? pszText : ""; }
    const char* GetTitleA() const { return m_strTitleA.c_str(); }
    void SetTitleB(const char* pszText) { m_strTitleB = pszText ? pszText : ""; }
    const char* GetTitleB() const { return m_strTitleB.c_str(); }
    // The title record shown beside the name (text cut at a whole character).
    void SetTitle(BOOL bShown, const char* pszText, int nNumber);
    // The costume overlay's texts: first (name), second (syndicate line),
    // third (banner); in force while active, with records, and not empty.
    void SetCostumeTexts(BOOL bActive, int nRecords, const char* psz1, const char* psz2, const char* psz3);
    const char* GetCostumeText(int nIndex) const;
    void SetStatueNumber(DWORD dwNumber) { m_dwStatueNumber = dwNumber; }
    // Set by the guidance marks on players who could instruct the hero; the
    // name drawing reads it.
    BYTE m_ucInstructorMark = 0;
    // Where a number of points would take the player in its level table.
    struct CExpProjection {
        short sLevels = 0;   // levels gained
        int nFraction = 0;   // of the final level, in 1/100000
        int nPoints = 0;
        BOOL bNoPoints = FALSE;
        unsigned long long u64Gained = 0;
    };
    BOOL ProjectExperience(long long i64Points, CExpProjection& out) const;
    // The statue marker: not 0 for a statue or an occupant's figure.
    DWORD GetStatueNumber() const { return m_dwStatueNumber; }
    void SetMonsterInfo(int nKind, BYTE ucValue) {
        m_nMonsterInfoKind = nKind;
        m_ucMonsterInfo = ucValue;
    }
    void SetTeamForbidEnd(DWORD dwEnd) { m_dwTeamForbidEnd = dwEnd; }
    void SetCloud(BOOL bOn) { m_bCloud = bOn; }
    void SetRelationWord(DWORD dw) { m_dwRelation = dw; }
    // The syndicate link: the hero's record, the id and the rank.
    CSynLink& GetSynInfo() { return m_synLink; }
    // The summoned creature shown beside this player (message 2101).
    void SetShownPet(OBJID idPet) { m_idShownPet = idPet; }
    OBJID GetShownPet() const { return m_idShownPet; }
    OBJID m_idShownPet = 0;
    void ClearSynInfo() { m_synLink = CSynLink{nullptr, 0, 0}; }
    void SetSyndicate(DWORD idSyn, int nRank);
    // Game text 128100 (rank 100), 128101 (50), 128104 (10), else 128105.
    const char* GetSynRankText();
    void SetAttackTarget(OBJID idTarget);
    void SetDefaultGarment(DWORD idGarment) { m_idDefaultGarment = idGarment; }
    // Cultivation stage and level.
    void SetXiuZhenStage(int nStage) { m_nXiuZhenStage = nStage; }
    int GetXiuZhenStage() const { return m_nXiuZhenStage; }
    void SetXiuZhenLevel(int nLevel) { m_nXiuZhenLevel = nLevel; }
    int GetXiuZhenLevel() const { return m_nXiuZhenLevel; }
    // The garment and body effect of the player's transformation.
    void ApplyTransformLook();
    // The body height over the screen point by the rules of the overhead items.
    int GetOverheadBodyHeight(BOOL bRoleData, BOOL bMonster, BOOL bAction75);
    // The screen point of the overhead items.
    CMyPos GetOverheadPoint();

    // --- Combat (RoleCombat.cpp) ---
    // Hit and miss reactions: role data 98 and 97 towards the direction.
    void PlayHitReaction(int nDir);
    void PlayMissReaction(int nDir);
    // A delayed hurt or die command with its two effect names; refused while
    // status word 3 value 2 is set.
    void QueueHurt(const CommandInfo& cmd, DWORD dwDue, const char* pszEffect1, const char* pszEffect2) {
        AddDelayedCommand(cmd, dwDue, pszEffect1, pszEffect2);
    }
    // A creature of the hero sent after a target.
    void PetAttack(OBJID idTarget);
    // Life lowered by the damage, never below 0.
    void LoseLife(DWORD dwDamage);

    void ClearInfo();
    void ClearPeriodicCalls();
    void StopSkillTrack();
    void RemoveFollower();
    void DropDelayedCommands();
    void NotifyOwnCreatures(int nAction, int nDir);
    // The follower is the player's attached figure (null: none).
    CPlayer* GetFollower() const { return m_pFollower; }
    // Script roles that follow this player: one entry per role id.
    struct FollowerEntry {
        OBJID idRole;
        int nMode;
        int nValue1;
        int nValue2;
    };
    void AddFollower(OBJID idRole, int nMode, int nValue1, int nValue2);
    void DelFollower(OBJID idRole);
    const std::vector<FollowerEntry>& GetFollowerEntries() const { return m_vecFollowerEntry; }
    const CSynLink& GetSynLink() const { return m_synLink; }
    IGame3DEffect* GetPlayerEffect(int nIndex) const;
    int GetNameOffsetX() const { return m_nNameOffsetX; }
    int GetNameOffsetY() const { return m_nNameOffsetY; }
    const CCommandQueue& GetCommandQueue() const { return m_deqCmd; }
    void AddRegisteredId(OBJID id) { m_vecRegisteredId.push_back(id); }
    // Values the role message carries as they come: the role byte, a role
    // value, the part record, the special figure's id, the action data of
    // low-id roles, the extra number and the title record's kind.
    BYTE m_ucRoleByte73 = 0;
    signed char m_cData104 = 0;
    WORD m_usData91 = 0;
    BYTE m_ucPartRecord[4] = {};
    DWORD m_idSpecialFigure = 0;
    DWORD m_dwActionData = 0;
    DWORD m_dwExtraNumber = 0;
    DWORD m_dwTitleKind = 0;
    // The non-player-character messages: the value of kinds 16 and 33 and the
    // bar value of kinds with a life unit.
    DWORD m_dwNpcData24 = 0;
    DWORD m_dwBarValue = 0;
    // The action and direction the role message last set.
    int m_nLastAction = 0;
    int m_nLastDir = 0;
    // Four relation names of the role (index 0..3, at most 15 bytes).
    void SetRelationName(int nIndex, const char* pszName);
    const char* GetRelationName(int nIndex) const;
    char m_szRelationName[4][16] = {};
    // Values of the attribute kinds that are only kept (kinds 0..95); the
    // stamina kinds read and write the stamina members.
    void SetUserAttrib(int nKind, DWORD dwValue);
    DWORD GetUserAttrib(int nKind) const;
    DWORD m_dwUserAttrib[96] = {};
    // While set, attribute updates leave the life alone.
    BOOL m_bLifeHeld = FALSE;
    // The pair style id of paired actions (client data table 58 key).
    DWORD m_dwPairStyle = 0;
    void SetPairStyle(DWORD dwStyle) {
        m_dwPairStyle = dwStyle;
        m_Info.dwTag = dwStyle;
    }
    DWORD GetPairStyle() const { return m_dwPairStyle; }
    // A creature in its special state shows no star-up effect.
    BOOL m_bSpecialState = FALSE;
    // The special state word (1 and 2 refuse some creature requests on oneself).
    int GetSpecialState() const { return m_bSpecialState; }
    // The castle value the castle message sets, its two flags and the time
    // of the last reset.
    void SetCastleValue(DWORD dwValue) { m_dwCastleValue = dwValue; }
    DWORD GetCastleValue() const { return m_dwCastleValue; }
    DWORD m_dwCastleValue = 0;
    BOOL m_bCastleSet = FALSE;
    BOOL m_bCastleReset = FALSE;
    DWORD m_dwCastleResetTime = 0;
    // The tutor relation kinds the player holds to the hero.
    DWORD m_dwRelationBits = 0;
    void AddRelationBits(DWORD dwBits) { m_dwRelationBits |= dwBits; }
    void RemoveRelationBits(DWORD dwBits) { m_dwRelationBits &= ~dwBits; }
    // The member count of the player's team (shown over five) and its team
    // flags (0x4: the player refuses team applications).
    BYTE m_ucTeamCount = 0;
    BYTE m_ucTeamFlags = 0;
    // The hero's automatic team steps asked to join this role's team, or
    // invited it; cleared when the role joins a player set.
    BYTE m_ucJoinMark = 0;
    BYTE m_ucInviteMark = 0;
    // The role mark of a practice at the training ground; cleared when it ends.
    void SetRoleMark(BOOL bMark) { m_bRoleMark = bMark ? 1 : 0; }
    BOOL HasRoleMark() const { return m_bRoleMark; }
    BYTE m_bRoleMark = 0;
    // Kind 34 fills two values of the role with one number.
    DWORD m_dwAttrib34Second = 0;

    // Records of the data-array message (PlayerRecords.cpp).
    // The flower-rank object, null while the player holds none.
    CFlowerRank* GetFlowerRank() const { return m_pFlowerRank.get(); }
    void SetFlowerRank(std::unique_ptr<CFlowerRank> pRank) { m_pFlowerRank = std::move(pRank); }
    // The title of the flower rank shown over the player (a chat line for
    // the hero's own); nothing without a rank object or a title.
    void UpdateFlowerTitle();
    const char* GetFlowerTitleText() const { return m_strFlowerTitle.c_str(); }
    // The rank pair for every attached role in view, then its title.
    void SetLinkedFlowerRankA(BYTE ucRank, BYTE ucKind);
    void SetLinkedFlowerRankB(BYTE ucRank, BYTE ucKind);
    void SetEvocatorXpSoul(DWORD dwAmount) { m_dwEvocatorXpSoul = dwAmount; }
    DWORD GetEvocatorXpSoul() const { return m_dwEvocatorXpSoul; }
    // The members combined under this role; clearing also drops them from
    // the hero's member-to-leader map.
    void ClearCombineMembers();
    void AddCombineMember(OBJID idMember) { m_vecCombineMember.push_back(idMember); }
    const std::vector<OBJID>& GetCombineMembers() const { return m_vecCombineMember; }
    // The role stands for other ids (its alias list is not empty).
    BOOL HasAliases() const { return !m_vecCombineMember.empty(); }
    // Synchronises the role, then gives it its queued commands again in order.
    void ResetCommands();
    // A timed link between two roles (string action 466); the count is at
    // most 5.
    struct CRoleLink {
        OBJID idSource = 0;
        OBJID idTarget = 0;
        int nCount = 0;
        DWORD dwDuration = 0;
        DWORD dwStart = 0;
    };
    void SetLink(OBJID idSource, OBJID idTarget, int nCount, DWORD dwDuration);
    const CRoleLink& GetLink() const { return m_link; }
    CRoleLink m_link;
    std::unique_ptr<CFlowerRank> m_pFlowerRank;
    std::string m_strFlowerTitle;
    DWORD m_dwEvocatorXpSoul = 0;
    std::vector<OBJID> m_vecCombineMember;

    CPlayerInfo m_infoPlayer;
    int m_nLevel;
    DWORD* m_pData;  // numbered attribute table
    IGame3DEffect* m_pEffect[_PLAYER_EFFECT_AMOUNT];
    int m_nNameOffsetX;
    int m_nNameOffsetY;
    std::list<CDelayedCommand*> m_listDelayed;
    CCommandQueue m_deqCmd;
    CTransformRecord* m_pTransform;
    CPlayer* m_pFollower;
    std::vector<FollowerEntry> m_vecFollowerEntry;
    CSynLink m_synLink;
    OBJID m_idAttackTarget;
    DWORD m_dwAttackTime;
    std::string m_strBoothText;
    int m_nBoothEnd;
    DWORD m_dwPresentationFlags;
    DWORD m_dwDisplayFlags;
    BYTE m_ucKeepLook;  // the player message clears it; the far sweep then keeps the look
    BYTE m_ucRelation[2];
    DWORD m_dwRelation;  // the hero's relation bits for the role
    CMyPos m_posAnnounced;
    int m_nQueryValue[3] = {};
    std::string m_strTimedText;
    int m_nTimedTextDuration = 0;
    DWORD m_dwShownArmor = 0;
    // What the operate modes' requests read of a clicked player: its team
    // leader, its family rank, and whether it is busy with another request.
    OBJID m_idTeamLeader = 0;
    int m_nFamilyRank = 0;
    BOOL m_bRequestBusy = FALSE;
    BOOL m_bAnnounced;
    int m_nBlockExtent[4];
    CSyndicateManager* m_pSynMgr;
    // The titles the player owns and the one it shows.
    CTitleList m_objTitleList;
    int m_nFlyHeight;
    OBJID m_idFollowAttack;
    OBJID m_idChainLeader;
    std::list<CChainHit*> m_listChainHit;
    std::list<CChainDamage> m_listChainDamage;
    WORD m_usChainStage;
    WORD m_usChainHitsLeft;
    BYTE m_ucBigHit;
    CCommandQueue m_deqMove;
    BOOL m_bMovingByQueue;
    struct CEscort {
        int nRun;
        int nDistance;
        int nWalkLimit;
    };
    std::map<OBJID, CEscort> m_mapEscort;
    std::string m_strScript;
    int m_idTrigger;
    CMyPos m_posScriptTarget;
    std::vector<CommandInfo*> m_vecScriptCmd;
    int m_nScriptEnd;
    char m_szSecondName[16];
    int m_nUserInfoValue = 0;
    DWORD m_dwRoleDataKey;
    int m_nDisplayKind;
    std::vector<OBJID> m_vecCompanion;
    std::vector<OBJID> m_vecBoundRole;
    std::string m_strSecondLine;
    CRideFlySword* m_pRideFlySword;
    std::vector<DWORD> m_vecByteListA;
    std::vector<DWORD> m_vecByteListB;
    std::vector<OBJID> m_vecRegisteredId;
    DWORD m_dwPeriodic[8];
    // Drawing fields.
    BYTE m_ucTeamByte = 0;
    DWORD m_dwNpcWord = 0;
    int m_nCorpsWarBase = 0;
    std::string m_strTitleA;
    std::string m_strTitleB;
    struct CTitleShown {
        BOOL bShown;
        char szText[32];
        int nNumber;
    } m_title{};
    BOOL m_bCostumeActive = FALSE;
    int m_nCostumeRecords = 0;
    std::string m_strCostumeText[3];
    DWORD m_dwStatueNumber = 0;
    int m_nMonsterInfoKind = 0;
    BYTE m_ucMonsterInfo = 0;
    DWORD m_dwTeamForbidEnd = 0;
    BOOL m_bCloud = FALSE;
    CFDword m_objNumberView;
    CMyPos m_posCarriedScreen{0, 0};  // kept for a carried role by its carrier's link
    DWORD m_idDefaultGarment = 0;
    OBJID m_idLineSource = 0;
    OBJID m_idLineTarget = 0;
    int m_nLineDistance = 0;
    DWORD m_dwLineDuration = 0;
    DWORD m_dwLineStart = 0;
    int m_nXiuZhenStage = 0;
    int m_nXiuZhenLevel = 0;
    // Statuses.
    struct CStatusKeyLess {
        bool operator()(const CStatusSet& a, const CStatusSet& b) const;
    };
    std::map<CStatusSet, CStatusInfo, CStatusKeyLess> m_mapStatusInfo;
    std::vector<const void*> m_vecStatusIcon;
    int m_nCounter = 0;
    DWORD m_dwStatus120 = 0;
    OBJID m_idCreator = 0;
    // Skill presentation.
    DWORD m_dwTrackInterval = 0;
    DWORD m_dwTrackFirstDelay = 0;
    DWORD m_dwTrackSecondDelay = 0;
    CShadowTrail m_objShadowTrail;
    CSuitQueue m_objSuitQueue;
    int m_nTrailValue = 0;
    int m_nPendingThrow = 0;
    BOOL m_bLeaving = FALSE;
    BOOL m_bLandPending = FALSE;
    CMyPos m_posAvatarReturn{0, 0};
    BOOL m_bAvatarReturn = FALSE;
    BYTE m_ucAutoMagic = 0;
    DWORD m_idAutoMagicType = 0;
    OBJID m_idAutoMagicTarget = 0;
    DWORD m_dwAutoMagicTry = 0;
    DWORD m_idClientEffect = 0;
    BOOL m_bEffectFlagA = FALSE;
    BOOL m_bDeathFlag1 = FALSE;
    BOOL m_bDeathFlag2 = FALSE;
    BOOL m_bEffectFlagD = FALSE;

    OBJID m_idCellObject = 0;
    // The costume list and the values it last applied.
    CCostumeList m_objCostume;
    struct CCostumeShown {
        BOOL bActive = FALSE;
        WORD usLook = 0;
        int nPart5 = 0, nFigure = 0, nPart1 = 0, nMount = 0, nFlag = 0, nFlag2 = 0, nPart52 = 0, nPart53 = 0;
    } m_costume;
    // Fields the messages fill.
    int m_nNobilityRank = 0;
    int m_nNobilityValue = 0;
    int m_nTutorLevel = 0;
    DWORD m_dwPairWord = 0;
    int m_nUserMode = 0;
    DWORD m_dwActionValue = 0;
    DWORD m_dwLuckAreaExpiry = 0;
    int m_nSwordState = 0;
    DWORD m_dwExtraWord = 0;
    int m_nIdleDefault = 0;
    int m_nIdleHover = 0;
    int m_nIdleRandom = 0;
    int m_nIdleCurrent = 0;
    DWORD m_dwIdleChange = 0;
    DWORD m_dwIdleTime = 0;
    // Region effects and performances.
    int m_idShowRegion = -1;
    const RegionShowInfo* m_pShowRegion = nullptr;
    std::vector<int> m_vecRegionWeight;
    int m_nRegionWeightSum = 0;
    BYTE m_ucPerformActive = 0;
    int m_nPerformLastAction = 0;

private:
    BOOL BeginPairAction(CPlayer* pPartner, int nVariant);
    void CopyFromWith(CPlayer* pRole, BOOL bWithMount);
    void PlayIdleAction(int nAction);
    const platform::data::CPairStyleInfo* GetPairRecord(CPlayer* pPartner) const;
    void PlaceCompanionsForPair(int nDir);
    void MoveHeroPetsForPair(CPlayer* pPartner, BOOL bRun);
    void CheckTypeEffectGone();

public:
    // Experience.
    long long m_i64Exp = 0;
    long long m_i64PrevExp = 0;
    long long m_i64ExpBaseline = 0;
    int m_nExpGain = 0;
    // Life stage of boss-like roles.
    DWORD m_idLifeStage = 0;
    BOOL m_bFirstStage = TRUE;
    int m_nOverheadHeight = 0;
};

// A set whose low 64 bits are 0 and whose high words are a's ANDed with b's.
CStatusSet StatusSetUpperAnd(const CStatusSet& a, unsigned long long b);
// The shadow of an overhead text colour: light grey under a near-black text, else black.
DWORD GetTextShadowColor(DWORD dwColor);
// The star effect name of a creature's star level.
const char* GetPetStarEffect(int nLevel, char* pszBuf, int nSize);

// Same type, target id and target cell.
BOOL IsSameCommand(const CommandInfo& a, const CommandInfo& b);

// TRUE when the pointer is a live block of the role heap. Never reads the
// memory it is asked about.
BOOL IsValidRolePtr(const void* p);
// Blocks of the role heap handed out and not yet freed.
DWORD GetRoleHeapCount();
// Grows with every role block freed: pointers seen live at one value are
// still live while it has not moved.
unsigned long long GetRoleFreeSerial();
BOOL HasRoleHeap();
