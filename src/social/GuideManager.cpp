/*
 * Keeps the state of instruction between players and acts on it as time passes. Requests go out as
 * string action messages; PlayInstruct poses the instructor at once and arms a delay, after which
 * ProcessByInstruct poses the target. StartGuideTimer and SetBonusStock likewise just record a
 * start time, and Process has to be called regularly for the delay, the timer, the stock's decay
 * and the marks on players to move on. The ids of instructor and target, the name list and the
 * flag bits are the state these steps share.
 */
#include "social/GuideManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"

namespace {

constexpr DWORD kCmdTrackedCleared = 1895;
constexpr DWORD kTextByInstructDelay = 160945;
constexpr DWORD kTextVipExtra = 160910;
constexpr DWORD kTextNobilityExtra = 160911;
constexpr int kActionGuideQuery = 149;
constexpr int kActionInstruct = 150;
constexpr int kActionSynInstruct = 151;
constexpr int kRoleDataInstruct = 94;
constexpr int kRoleDataByInstruct = 25;
constexpr int kCommandAction = 6;
constexpr DWORD kDecayMs = 600000;
constexpr DWORD kMinuteMs = 60000;
constexpr int kDecayStep = 20;
// Indexed by VIP level 0 to 6 and, below, by nobility rank 1 to 7; GetExtraGuideValues checks the
// range before it reads either table.
const int kVipPart[7] = {0, 100, 100, 100, 200, 200, 300};
const int kNobilityPart[8] = {0, 400, 400, 300, 200, 200, 100, 100};

// The default is put in first, so it stands if GetLevel writes nothing.
int LevelSetting(const char* pszKey, int nDefault) {
    int nValue = nDefault;
    GetLevelData().GetLevel("ROLE", pszKey, &nValue);
    return nValue;
}

int GuideMinLevel() { return LevelSetting("CanbeGuidermustHigher_MinLevel", 20); }

DWORD RoleLevel(const CPlayer& role) { return static_cast<DWORD>(role.GetLevel()); }

bool IsPlayerRole(CPlayer& role) {
    return (role.GetID() >= 1000000u && role.GetID() <= 1999999999u) || role.HasPlayerFlag();
}

// Compares the names of the syndicates, not their ids; a missing manager on either side means no
// match.
bool SameSyndicateName(CPlayer& role) {
    CSyndicateManager* pMine = g_objHero.GetSynMgr();
    CSyndicateManager* pTheirs = role.GetSynMgr();
    return pMine && pTheirs && std::strcmp(pMine->GetSynName(), pTheirs->GetSynName()) == 0;
}

// The hero is at least nMin levels above the role.
bool FarAbove(const CPlayer& role, int nMin) {
    // The margin is added to the role's side because the values are unsigned: for hero 30 and role
    // 50 a subtraction would wrap to a huge number, while 30 >= 50 + 20 is plainly false.
    return static_cast<DWORD>(g_objHero.GetLevel()) >= RoleLevel(role) + static_cast<DWORD>(nMin);
}

// UpdateGuideMarks runs on every Process call; without the test it would add the effect again each
// time.
void AddEffectOnce(CPlayer& role, const char* pszEffect) {
    if (!role.GetBodyEffect().Test(pszEffect)) role.GetBodyEffect().Add(pszEffect);
}

void SendGuideAction(int nAction, const char* pszText, OBJID idData) {
    CMsgStringAction msg;
    if (msg.Create(nAction, pszText, static_cast<int>(idData))) msg.Send();
}

void GuideChatLine(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, 2005, 0xff0000, 0, 0, 0); }

// The pose of an instruction: a role command of kind 6 playing the role's
// data entry, unless the role rides.
void PlayPose(CPlayer& role, int nEntry, int nDir) {
    if (role.m_Info.nMountValue != 0) return;
    CommandInfo cmd{};
    cmd.iType = kCommandAction;
    cmd.nData = role.GetRoleData(nEntry);
    cmd.nDir = nDir;
    role.SetCommand(&cmd, 0);
}

}  // namespace

CGuideManager::CGuideManager() {
    ClearTrackedValue();
    Reset();
}

void CGuideManager::ClearTrackedValue() {
    m_nTrackedValue = 0;
    PostCmd(kCmdTrackedCleared, 0);
}

// Puts the instruction state and the packed progress back to their starting values. The top offset
// and m_nGuidesDone are not touched.
void CGuideManager::Reset() {
    const OBJID idTarget = m_idTarget;
    m_ucOperateFlag = 0;
    m_nTrackedValue = 0;
    // Bit 2 starts set, so UpdateGuideMarks keeps the instructor marks up to date without any
    // SetFlags call.
    m_dwFlags = 2;
    m_dwGuideValue = 0;
    m_nGuideMode = 0;
    m_idInstructor = 0;
    // A count this high makes GetSynGuideRemain return 0 until SetSynGuideCount supplies another.
    m_nSynGuideCount = 9999;
    m_dwInfoLow = m_dwInfoHigh = 0;
    m_nInfoValue = 0;
    m_strInfoName.clear();
    m_nBonusStock = 0;
    m_nRemainMinutes = 0;
    m_dwMinuteTime = m_dwDecayTime = 0;
    m_dwByInstructStart = 0;
    m_ucByInstructPending = 0;
    m_nTimerSecs = 0;
    m_dwTimerStart = 0;
    m_ucTimerRunning = 0;
    m_ucMapChanging = 0;
    m_vecName.clear();
    // -1 stands for a value not received, which the loaders skip.
    m_nMaskValue = m_nDigitValue = m_nNibbleValue = -1;
    m_nDigitOffset = -1;
    ClearGuideLists();
    m_idTarget = idTarget;  // kept across a reset
}

void CGuideManager::Process() {
    ProcessByInstruct();
    ProcessGuideTimer();
    ProcessBonusDecay();
    UpdateGuideMarks();
}

// Both parts are zeroed first, so a hero below the configured level, or a rank or VIP level
// outside the tables, gets 0. Past that level, nobility rank 3 with VIP level 6 gives 300 and 300.
void CGuideManager::GetExtraGuideValues(int& nVipPart, int& nNobilityPart) const {
    nVipPart = 0;
    nNobilityPart = 0;
    if (g_objHero.GetLevel() < LevelSetting("GetExtraGuideValue_MinLevel", 100)) return;
    const int nRank = GetNobilityManager()->GetNobilityInfo()->nRank;
    if (nRank >= 1 && nRank <= 7) nNobilityPart = kNobilityPart[nRank];
    const DWORD dwVip = g_objHero.GetVipInfo().dwLevel;
    if (dwVip >= 1 && dwVip <= 6) nVipPart = kVipPart[dwVip];
}

// Takes out the first match only. AddName does not filter duplicates, so a name added twice is
// still found by HasName after one removal.
void CGuideManager::RemoveName(const char* pszName) {
    if (!pszName) return;
    auto it = std::find(m_vecName.begin(), m_vecName.end(), pszName);
    if (it != m_vecName.end()) m_vecName.erase(it);
}

int CGuideManager::GetSynLevelValue() const {
    const int nLevel = g_objHero.GetSynMgr()->GetSynLevel();
    return nLevel <= 1 ? 0 : nLevel - 1;
}

// At syndicate level 5 with one guidance counted, 4 - 1 leaves 3; a count above the allowance
// gives 0, not a negative number.
int CGuideManager::GetSynGuideRemain() const {
    const int nRemain = GetSynLevelValue() - m_nSynGuideCount;
    return nRemain < 0 ? 0 : nRemain;
}

// Reads the same table as GetStrData but turns a missing text into an empty string, so the result
// can be used without a null test.
const char* CGuideManager::GetClientString(DWORD idText) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable57* pTable = pData ? pData->QueryStrData() : nullptr;
    const char* pszText = pTable ? pTable->GetText(idText) : nullptr;
    return pszText ? pszText : "";
}

BOOL CGuideManager::HasName(const char* pszName) const {
    return pszName && std::find(m_vecName.begin(), m_vecName.end(), pszName) != m_vecName.end();
}

void CGuideManager::SetGuideInfo(DWORD dwLow, DWORD dwHigh, int nValue, const char* pszName) {
    m_dwInfoLow = dwLow;
    m_dwInfoHigh = dwHigh;
    m_nInfoValue = nValue;
    // A std::string must not be assigned a null pointer, hence the empty string.
    m_strInfoName = pszName ? pszName : "";
}

void CGuideManager::GetGuideInfo(DWORD& dwLow, DWORD& dwHigh, int& nValue, std::string& strName) const {
    dwLow = m_dwInfoLow;
    dwHigh = m_dwInfoHigh;
    nValue = m_nInfoValue;
    strName = m_strInfoName;
}

void CGuideManager::SetBonusStock(int nStock) {
    m_nBonusStock = nStock;
    m_dwMinuteTime = m_dwDecayTime = timeGetTime();
    // ProcessBonusDecay takes 20 off every ten minutes, which is 2 a minute, so a stock of 100
    // lasts 50 minutes.
    m_nRemainMinutes = nStock / 2;
}

// Projects ten times the stock as experience. The levels reached, plus a fraction in
// hundred-thousandths, less the part of the present level already earned, give fLevels: 2 levels
// and 50000 make 2.5, and with 30% of the level earned the result is 2.2. If the projection fails,
// u64Amount keeps the caller's value.
void CGuideManager::GetStudentInfo(UI64& u64Amount, int& nMinutes, float& fLevels) const {
    nMinutes = m_nRemainMinutes;
    double dP = 0.0;
    CPlayer::CExpProjection proj;
    // Widened before the multiplication, so a large stock cannot overflow an int.
    if (g_objHero.ProjectExperience(static_cast<long long>(m_nBonusStock) * 10, proj)) {
        u64Amount = proj.u64Gained;
        dP = proj.sLevels + proj.nFraction * 0.00001;
    }
    const double dLevelExp = static_cast<double>(g_objHero.CheckLevelData(0, g_objHero.GetLevel()));
    // A level without experience in the table leaves the quotient out.
    fLevels = static_cast<float>(dLevelExp != 0.0 ? dP - static_cast<double>(g_objHero.GetExp()) / dLevelExp : dP);
}

void CGuideManager::StartGuideTimer(int nSeconds) {
    m_ucTimerRunning = 1;
    m_nTimerSecs = nSeconds;
    m_dwTimerStart = timeGetTime();
}

// The cast gives null for a null role as well as for one that is not a player, and both are
// refused, as is any mode other than 0 and 1.
BOOL CGuideManager::CanBeGuide(CRole* pRole, int nMode) {
    const int nMin = GuideMinLevel();
    CPlayer* pPlayer = dynamic_cast<CPlayer*>(pRole);
    if (!pPlayer) return FALSE;
    if (nMode == 0) return FarAbove(*pPlayer, nMin);
    if (nMode == 1) return SameSyndicateName(*pPlayer) && FarAbove(*pPlayer, nMin) && !HasName(pPlayer->GetName());
    return FALSE;
}

void CGuideManager::SendInstruct(OBJID idRole) {
    m_idTarget = idRole;
    SendGuideAction(kActionInstruct, nullptr, idRole);
}

void CGuideManager::SendSynInstruct(OBJID idRole) {
    m_idTarget = idRole;
    SendGuideAction(kActionSynInstruct, nullptr, idRole);
}

void CGuideManager::SendGuideQuery() { SendGuideAction(kActionGuideQuery, "", 0); }

// The two halves are independent: either player may be missing and the other is still handled. A
// direction is worked out only when the hero is the instructor and the target is found; otherwise
// -1 is passed on.
void CGuideManager::PlayInstruct(OBJID idInstructor, OBJID idTarget) {
    CGamePlayerSet& set = GetPlayerSet();
    if (CPlayer* pInstructor = set.GetPlayer(idInstructor, TRUE)) {
        m_idInstructor = idInstructor;
        int nDir = -1;
        if (pInstructor == &g_objHero)
            if (CPlayer* pTarget = set.GetPlayer(idTarget, FALSE))
                nDir = g_objHero.GetDirTo(pTarget->GetPosX(), pTarget->GetPosY());
        PlayPose(*pInstructor, kRoleDataInstruct, nDir);
        pInstructor->GetBodyEffect().Add("instruct");
    }
    if (set.GetPlayer(idTarget, TRUE)) {
        // ProcessByInstruct finds the target again by this id when the delay is over, so no role
        // pointer is kept meanwhile.
        m_idTarget = idTarget;
        m_ucByInstructPending = 1;
        m_dwByInstructStart = timeGetTime();
    }
}

const char* CGuideManager::GetStrData(int nNumber) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable57* pTable = pData ? pData->QueryStrData() : nullptr;
    return pTable ? pTable->GetText(static_cast<DWORD>(nNumber)) : nullptr;
}

// The flag bits choose the work: 2 marks possible instructors, 4 and 8 add the effect to players
// the hero could instruct, 8 only to those of the same syndicate not yet named, and 16 shows the
// current instructor. With hero level 40 and a margin of 20, a role of level 60 can get the mark
// and one of level 20 the effect.
void CGuideManager::UpdateGuideMarks() {
    const int nMin = GuideMinLevel();
    CGamePlayerSet& set = GetPlayerSet();
    const int nAmount = set.GetPlayerAmount();
    for (int i = 0; i < nAmount; ++i) {
        CPlayer* pRole = set.GetPlayerByIndex(i);
        if (!IsValidRolePtr(pRole) || !IsPlayerRole(*pRole)) continue;
        if (TestFlags(2)) {
            const bool bAbove = RoleLevel(*pRole) >= static_cast<DWORD>(g_objHero.GetLevel()) + static_cast<DWORD>(nMin);
            // Written both ways on each pass, so a role that no longer qualifies loses its mark
            // while bit 2 is set.
            pRole->m_ucInstructorMark = pRole->GetValue16() >= 1 && bAbove ? 1 : 0;
        }
        if (TestFlags(4) && FarAbove(*pRole, nMin)) AddEffectOnce(*pRole, "kzdnimbus");
        if (TestFlags(8) && SameSyndicateName(*pRole) && FarAbove(*pRole, nMin) && !HasName(pRole->GetName()))
            AddEffectOnce(*pRole, "kzdnimbus");
    }
    if (TestFlags(16))
        if (CPlayer* pInstructor = set.GetPlayer(m_idInstructor, FALSE)) AddEffectOnce(*pInstructor, "zdwjFlag");
}

// Fires once per StartGuideTimer: it sets mode 3, stops the timer, then prints a chat line for
// each extra part above 0.
void CGuideManager::ProcessGuideTimer() {
    if (!m_ucTimerRunning) return;
    if (timeGetTime() < m_dwTimerStart + static_cast<DWORD>(m_nTimerSecs) * 1000u) return;
    SetGuideMode(3);
    m_ucTimerRunning = 0;
    int nVip = 0, nNobility = 0;
    GetExtraGuideValues(nVip, nNobility);
    char szLine[256];
    if (nVip > 0) {
        FormatGameText(szLine, sizeof szLine, GameText(kTextVipExtra),
                       {static_cast<unsigned>(g_objHero.GetVipInfo().dwLevel), nVip});
        GuideChatLine(szLine);
    }
    // A part above 0 implies a rank from 1 to 7, so the record is never asked for with a rank
    // outside that range.
    if (nNobility > 0) {
        IRoleDataEx* pData = RoleDataQueryEx();
        const platform::data::CNobilityInfo* pRecord =
            pData ? pData->QueryInfo03(GetNobilityManager()->GetNobilityInfo()->nRank) : nullptr;
        if (pRecord) {
            FormatGameText(szLine, sizeof szLine, GameText(kTextNobilityExtra), {pRecord->strName.c_str(), nNobility});
            GuideChatLine(szLine);
        }
    }
}

void CGuideManager::ProcessByInstruct() {
    if (!m_ucByInstructPending) return;
    // The delay is a client text read as whole seconds; a text that is not a number gives 0 and
    // the pose plays on the next call.
    const DWORD dwDelay = static_cast<DWORD>(std::atoi(GameText(kTextByInstructDelay)));
    if (timeGetTime() < m_dwByInstructStart + dwDelay * 1000u) return;
    CGamePlayerSet& set = GetPlayerSet();
    if (CPlayer* pTarget = set.GetPlayer(m_idTarget, TRUE)) {
        int nDir = -1;
        if (pTarget == &g_objHero)
            if (CPlayer* pInstructor = set.GetPlayer(m_idInstructor, FALSE))
                nDir = g_objHero.GetDirTo(pInstructor->GetPosX(), pInstructor->GetPosY());
        PlayPose(*pTarget, kRoleDataByInstruct, nDir);
        pTarget->GetBodyEffect().Add("byinstruct");
    }
    // Cleared even when the target is gone, so the pose is dropped and not tried again.
    m_ucByInstructPending = 0;
}

// Nothing decays while either status bit is set, but the clocks are not moved, so that time counts
// once the bits are gone. However long the gap, one call takes a single step.
void CGuideManager::ProcessBonusDecay() {
    if (g_objHero.TestStatusBit65() || g_objHero.TestStatusBit66()) return;
    const DWORD dwNow = timeGetTime();
    // An unsigned difference stays right when timeGetTime wraps around to 0.
    if (m_nBonusStock > 0 && dwNow - m_dwDecayTime > kDecayMs) {
        m_nBonusStock = std::max(0, m_nBonusStock - kDecayStep);
        m_dwDecayTime = dwNow;
        // Derives the minutes from the stock again, replacing what the single-minute countdown
        // left: from 30 the stock falls to 10 and the minutes become 5.
        m_nRemainMinutes = m_nBonusStock / 2;
    } else if (m_nBonusStock > 0 && dwNow - m_dwMinuteTime > kMinuteMs) {
        --m_nRemainMinutes;
        m_dwMinuteTime = dwNow;
    }
}

// The one instance is built on the first call, which also posts the command of ClearTrackedValue;
// callers must not delete it.
CGuideManager* GetGuideManager() {
    static CGuideManager s_objMgr;
    return &s_objMgr;
}
