// The creature's call-out and recall stages and its death sequence.
#include <cstdio>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"

namespace {

// The stage table is keyed by type with the last digit set to 0, so all types of one ten share a
// record: 1234567 looks up 1234560. The result is null without a data manager.
const platform::data::CCreatureStageInfo* StageRecordOf(const CPet& pet) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->QueryCreatureStage()->Find(pet.m_Info.idType / 10 * 10) : nullptr;
}

// Value n (1 to 8) of the stage record; 0 past its values.
int StageValue(const platform::data::CCreatureStageInfo& record, int n) {
    return n >= 1 && static_cast<size_t>(n) <= record.vecValue.size() ? record.vecValue[static_cast<size_t>(n - 1)] : 0;
}

// Effect n of the record, counted from 1. The pointer leads into the record's own string, or to an
// empty literal past the end, so callers test its first character instead of testing for null.
const char* StageEffect(const platform::data::CCreatureStageInfo& record, int nIndex) {
    return nIndex >= 1 && static_cast<size_t>(nIndex) <= record.vecEffect.size()
               ? record.vecEffect[static_cast<size_t>(nIndex - 1)].c_str()
               : "";
}

void QueueRemoval(CPet& pet) {
    if (CGamePlayerSet* pSet = pet.GetPlayerSet()) pSet->AddDelPlayer(pet.GetID());
}

}  // namespace

// Stages 3 to 6 are the ones that end in removal, so only they queue the creature for deletion.
// Stages outside that range, including invalid numbers handed over by StartStage, are just
// cleared. Neither 4143 nor 4244 is posted on this path.
void CPet::EndStageAtOnce() {
    if (m_nStage >= 3 && m_nStage <= 6) QueueRemoval(*this);
    m_nStage = 0;
}

// Starts a stage by adding its effect, setting the fade and queueing its action commands;
// ProcessStage later notices the end of the effect and finishes the stage. The 4143 notice goes
// out before the index is checked, so listeners also hear of a stage that is dropped at once.
void CPet::StartStage(int nIndex) {
    PostPetIntTree(4143, {static_cast<int>(GetID()), nIndex});
    const platform::data::CCreatureStageInfo* pRecord = StageRecordOf(*this);
    if (!pRecord || nIndex < 1 || nIndex > 8) {
        // The new index is stored first because EndStageAtOnce decides on removal from m_nStage:
        // index 3 without a record still removes the creature, while index 9 only clears the
        // stage.
        m_nStage = nIndex;
        EndStageAtOnce();
        return;
    }
    m_nStage = nIndex;
    const char* pszEffect = StageEffect(*pRecord, nIndex);
    if (*pszEffect && !m_objEffect.Test(pszEffect)) m_objEffect.Add(pszEffect);
    DelFlag(28);
    // Both tables are indexed by stage, with entry 0 unused, and give the one-based place of a
    // value in the record. Stage 3 takes its action from value 5 and its repeat count from value
    // 6; stages 5 and 6 read the same places as 3 and 4.
    static const int kCount[9] = {0, 2, 4, 6, 8, 6, 8, 2, 4};
    static const int kAction[9] = {0, 1, 3, 5, 7, 5, 7, 2, 4};
    const int nCount = StageValue(*pRecord, kCount[nIndex]);
    const int nAction = StageValue(*pRecord, kAction[nIndex]);
    if (nIndex == 1 || nIndex == 2 || nIndex == 7 || nIndex == 8) {
        m_Info.dwFadeOutStart = 0;
    } else {
        // Stages 3 to 6 fade the creature out from this moment. Flag 28 was cleared above, so
        // after this it is set for stages 3 and 4 alone.
        m_Info.dwFadeOutStart = timeGetTime();
        if (nIndex == 3 || nIndex == 4) AddFlag(28);
    }
    // A missing or zero count still queues one command, so a started stage has at least one
    // action.
    for (int i = 0; i < (nCount > 0 ? nCount : 1); ++i) {
        CommandInfo cmd = MakeCommand(PETCMD_STAGEACTION);
        cmd.nDir = GetDir();
        cmd.posTarget = m_Info.posCell;
        cmd.nData = nAction;
        cmd.bQueued = 1;
        // Each repeat gets its own sequence number, and the commands join the end of the queue
        // behind those already waiting.
        cmd.nSeq = ++m_Info.nCmdSeq;
        m_deqCmd.push_back(cmd);
    }
}

// Meant to be called repeatedly: it waits while the stage's effect is still present, then runs the
// ending once. A stage without an effect ends on the first call.
void CPet::ProcessStage() {
    if (m_nStage == 0) return;
    const platform::data::CCreatureStageInfo* pRecord = StageRecordOf(*this);
    if (!pRecord) {
        EndStageAtOnce();
        return;
    }
    if (m_nStage < 1 || m_nStage > 8) return;
    const char* pszEffect = StageEffect(*pRecord, m_nStage);
    if (*pszEffect && m_objEffect.Test(pszEffect)) return;
    switch (m_nStage) {
    case 1:
    case 2: PostCmd(4143, GetID()); break;
    case 3:
    case 4:
        AddFlag(27);
        QueueRemoval(*this);
        break;
    case 5:
    case 6:
        AddFlag(27);
        QueueRemoval(*this);
        PostCmd(4244, 0);
        break;
    default:
        PostCmd(4143, GetID());
        PostCmd(4244, 0);
        break;
    }
    // Clearing the stage keeps later calls from posting the commands or queueing the removal
    // again.
    m_nStage = 0;
}

// Reads the timings and effect, queues the die command and starts the clock for
// ProcessDeathSequence. Calling it during a running sequence starts again at phase 1.
void CPet::StartDeathSequence() {
    const char* pszFile = "ini/GameLogic.ini";
    const char* pszSection = "BestionDie_Action_Effect";
    char szNormal[256] = "";
    GetPrivateProfileStringA(pszSection, "EffectNormal", "", szNormal, sizeof szNormal, pszFile);
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "Effect%u", static_cast<unsigned>(m_Info.idType));
    char szEffect[256] = "";
    // The general effect serves as the default for the type's own key, so type 1070010 uses
    // "Effect1070010" if present and "EffectNormal" otherwise.
    GetPrivateProfileStringA(pszSection, szKey, szNormal, szEffect, sizeof szEffect, pszFile);
    m_strDeathEffect = szEffect;
    m_nDeathEffectTime = static_cast<int>(GetPrivateProfileIntA(pszSection, "EffectTime", 0, pszFile));
    m_nDisappearTime = static_cast<int>(GetPrivateProfileIntA(pszSection, "Disappear", 0, pszFile));
    m_nReappearTime = static_cast<int>(GetPrivateProfileIntA(pszSection, "AppearTime", 0, pszFile));
    m_nReappearAction = static_cast<int>(GetPrivateProfileIntA(pszSection, "AppearAct", 0, pszFile));
    CommandInfo cmd = MakeCommand(PETCMD_DIE);
    cmd.posTarget = m_Info.posCell;
    cmd.nDir = GetDir();
    AddCommand(&cmd);
    m_dwDeathStart = timeGetTime();
    m_ucDeathActive = 1;
    m_nDeathPhase = 1;
}

// Moves through at most one phase per call: fade out, death effect, reappearance. All three times
// count from m_dwDeathStart, not from the previous phase: with 1000, 1500 and 3000 the steps fall
// due 1.0, 1.5 and 3.0 seconds after the start.
void CPet::ProcessDeathSequence() {
    if (!m_ucDeathActive) return;
    const DWORD dwNow = timeGetTime();
    // The unsigned difference stays right when the millisecond clock wraps: from 0xffffff00 to
    // 0x100 it gives 512.
    const auto passed = [&](int nMs) { return dwNow - m_dwDeathStart >= static_cast<DWORD>(nMs); };
    if (m_nDeathPhase == 1) {
        if (!passed(m_nDisappearTime)) return;
        m_Info.dwFadeOutStart = dwNow;
        m_Info.dwFadeInStart = 0;
        m_nDeathPhase = 2;
    } else if (m_nDeathPhase == 2) {
        if (!passed(m_nDeathEffectTime)) return;
        if (!m_strDeathEffect.empty() && !m_objEffect.Test(m_strDeathEffect.c_str()))
            m_objEffect.Add(m_strDeathEffect.c_str());
        m_nDeathPhase = 3;
    } else if (m_nDeathPhase == 3) {
        if (!passed(m_nReappearTime)) return;
        SyncPos(0);
        m_Info.dwFadeOutStart = 0;
        m_Info.dwFadeInStart = dwNow;
        CommandInfo cmd = MakeCommand(PETCMD_ACTION);
        cmd.iStatus = 2;
        cmd.posTarget = m_Info.posCell;
        cmd.nData = m_nReappearAction;
        AddCommand(&cmd);
        // The colour is kept and only the alpha byte changes, to 0x66 (102 of 255), so the
        // creature returns translucent. ResetDeathSequence restores 0xff.
        SetARGB((GetARGB() & 0x00ffffffu) | 0x66000000u);
        m_ucDeathActive = 0;
        m_nDeathPhase = 0;
        m_dwDeathStart = 0;
        m_strDeathEffect.clear();
    }
}

void CPet::ResetDeathSequence() {
    SyncPos(0);
    m_Info.dwFadeOutStart = 0;
    m_Info.dwFadeInStart = 0;
    m_ucDeathActive = 0;
    m_nDeathPhase = 0;
    // The effect is taken off before the name is cleared below, since the name is the only handle
    // on it.
    if (!m_strDeathEffect.empty() && m_objEffect.Test(m_strDeathEffect.c_str())) m_objEffect.Del(m_strDeathEffect.c_str());
    m_dwDeathStart = 0;
    m_strDeathEffect.clear();
    m_ucKeepTransparency = 0;
    SetARGB((GetARGB() & 0x00ffffffu) | 0xff000000u);
}
