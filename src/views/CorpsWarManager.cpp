// The corps war's state, its notices for the main window and the revive
// requests of the war map.
#include "views/CorpsWarManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgActivity.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "role/GameEffectSet.h"
#include "social/SyndicateManager.h"

namespace {

constexpr DWORD kCorpsWarMapFlag = 0x80;
constexpr DWORD kNoZoneRegion = 0x8000;
// ShowReviveBox counts the same wait down from its own literal 20, so a change here has to be made
// there too.
constexpr DWORD kReviveWaitMs = 20000;

bool OnCorpsWarMap() {
    CGameMap* pMap = GetGameMap();
    return pMap && (pMap->GetFlag() & kCorpsWarMapFlag) != 0;
}

// Either of the two status bits is enough to count as dead.
bool HeroIsDead() { return g_objHero.TestStatusBit(65) || g_objHero.TestStatusBit(66); }

CCorpsWarManager* g_pCorpsWarManager = nullptr;

}  // namespace

// Reset posts a command as well as clearing fields, so creating the manager already posts 1879
// with 0. Reset leaves the war result alone, which is why it is set here.
CCorpsWarManager::CCorpsWarManager() : m_pEffect(std::make_unique<CGameEffectSet>()) {
    Reset();
    m_nWarResult = 0;
    m_nMarkedSynId = 0;
}

// Defined here because the header only forward-declares CGameEffectSet, and the unique_ptr needs
// the complete type to destroy it.
CCorpsWarManager::~CCorpsWarManager() = default;

void CCorpsWarManager::SetName(char (&szField)[NAME_SIZE], const char* pszName) {
    if (pszName && pszName[0]) SafeStrCopy(szField, NAME_SIZE, pszName);
}

// The value fills the first four bytes of a zeroed record. Without a value the message is created
// with no record at all. A message that cannot be created is dropped silently.
void CCorpsWarManager::SendActivity(WORD usAction, const DWORD* pValue) {
    BYTE record[CMsgActivity::RECORD_SIZE] = {};
    if (pValue) std::memcpy(record, pValue, sizeof(DWORD));
    CMsgActivity msg;
    if (msg.Create(usAction, pValue ? record : nullptr)) msg.Send();
}

void CCorpsWarManager::SetJoinFlag(int nValue, int nA, int nB) {
    m_aJoinFlag[0] = nValue;
    m_aJoinFlag[1] = nA;
    m_aJoinFlag[2] = nB;
    // Zero means no time taken yet, so later answers replace the three values but keep the first
    // time. Reset touches neither.
    if (m_dwJoinFlagTime == 0) m_dwJoinFlagTime = timeGetTime();
}

void CCorpsWarManager::SendZoneRequest() {
    CGameMap* pMap = GetGameMap();
    // Without a map the region test is skipped and the request still goes out.
    if (pMap) {
        CMyPos pos{0, 0};
        g_objHero.GetPos(&pos);
        if (pMap->TestRegionType(pos.x, pos.y, kNoZoneRegion)) return;
    }
    SendActivity(2);
}

void CCorpsWarManager::OnWarStart() {
    // Reset comes first because it sets the state to -1, the overlay mode to 0 and the start
    // holder to -1. A start holder set before this call is lost.
    Reset();
    m_nWarState = 0;
    // Starting the clock here makes the overlay wait a full 30 seconds before its first status
    // query of this war.
    m_dwLastStatusQuery = timeGetTime();
    if (!OnCorpsWarMap()) return;
    m_nOverlayMode = 1;
    PostCmd(1879, 1);
    PostCmd(4202, 1);
}

void CCorpsWarManager::OnWarEnd() {
    m_nWarState = 1;
    m_vecPendingId.clear();
    m_deqPending.clear();
    m_nCountdownSeconds = 0;
    m_dwCountdownStart = 0;
    // Compares the holder ids as they stand now, so both must be up to date before this call. With
    // start holder 7 and holder 7 the result is 1; with holder 9, or a start holder still at -1
    // and holder 0, it is 2.
    m_nWarResult = m_nStartHolderId == m_nHolderSynId ? 1 : 2;
    PostCmd(3713, 0);
}

void CCorpsWarManager::SendStatusQuery() {
    SendActivity(10);
    PostCmd(3713, 0);
}

void CCorpsWarManager::QueuePendingId(int nId) {
    // m_vecPendingId remembers ids even after PostNextPending has taken their notice off the
    // queue. A repeated id is therefore refused until RemovePendingId or a revive request forgets
    // it.
    if (std::find(m_vecPendingId.begin(), m_vecPendingId.end(), nId) != m_vecPendingId.end()) return;
    m_vecPendingId.push_back(nId);
    m_deqPending.emplace_back(1844, nId);
    PostCmd(1845, 0);
}

void CCorpsWarManager::PostNextPending() {
    if (m_deqPending.empty()) return;
    // Copied and popped before posting, so the entry is off the queue by the time the command is
    // posted.
    const std::pair<int, int> next = m_deqPending.front();
    m_deqPending.pop_front();
    PostCmd(static_cast<DWORD>(next.first), static_cast<DWORD>(next.second));
}

// Forgets the id only; a notice for it that is still in m_deqPending stays there and will be
// posted.
void CCorpsWarManager::RemovePendingId(int nId) {
    m_vecPendingId.erase(std::remove(m_vecPendingId.begin(), m_vecPendingId.end(), nId), m_vecPendingId.end());
}

void CCorpsWarManager::SendRevive(int nForm, int nId) {
    const DWORD dwId = static_cast<DWORD>(nId);
    if (nForm == 1)
        SendActivity(8, &dwId);
    else
        SendActivity(9);
    // Queue and id list are emptied together. An id left in the list would make QueuePendingId
    // refuse it although no notice is waiting.
    m_deqPending.clear();
    m_vecPendingId.clear();
}

void CCorpsWarManager::SendReviveEx(int nForm, int nId) {
    const DWORD dwId = static_cast<DWORD>(nId);
    if (nForm == 1)
        SendActivity(6, &dwId);
    else
        SendActivity(7);
    m_deqPending.clear();
    m_vecPendingId.clear();
}

// Returns to the state before a war. The war result, the marks, both rank lists, the join answer
// and the revive-ready flag are kept, so code that needs them empty must clear them itself.
void CCorpsWarManager::Reset() {
    m_nHolderSynId = 0;
    m_nPillarSynId = 0;
    m_nWarState = -1;
    m_szHolderName[0] = m_szPillarName[0] = '\0';
    m_vecPendingId.clear();
    m_deqPending.clear();
    ClearTowerEntries();
    ClearTopEntries();
    m_nFunds[0] = m_nFunds[1] = 0;
    m_strLeaderName.clear();
    m_nLeaderPower = 0;
    m_nPersonCount = 0;
    m_nWarExp = 0;
    m_nAttackCount = m_nDefendCount = 0;
    m_vecListA.clear();
    m_vecListB.clear();
    m_nListATotal = 0;
    m_nCountdownSeconds = 0;
    m_dwCountdownStart = 0;
    m_dwReviveStart = 0;
    m_ucRevivePending = m_ucReviveVariant = m_ucReviveKind = 0;
    m_idRevive = 0;
    m_deqNotice.clear();
    m_u64Total1 = m_u64Total2 = 0;
    m_nOwnRanking = 0;
    m_nStartHolderId = -1;
    m_nMarkedSynId = 0;
    m_nOverlayMode = 0;
    m_nFunds[2] = 0;
    std::memset(m_szTowerName, 0, sizeof(m_szTowerName));
    std::fill(std::begin(m_nTowerHp), std::end(m_nTowerHp), 0);
    std::fill(std::begin(m_idTowerRole), std::end(m_idTowerRole), 0);
    std::fill(std::begin(m_nTowerRate), std::end(m_nTowerRate), 0);
    m_nCounter1 = m_nCounter2 = 0;
    m_nGeneralValue = 0;
    // Takes back the 1 that OnWarStart posts with this command, which is why OnWarStart posts its
    // own after calling Reset.
    PostCmd(1879, 0);
}

// FALSE means only that no war is running. TRUE is also returned when nothing was found to revive
// or the hero's own revive is not ready yet, with a command posted instead.
BOOL CCorpsWarManager::RequestRevive() {
    if (m_nWarState != 0) {
        PostCmd(1197, 241000);
        return FALSE;
    }
    if (!HeroIsDead()) {
        OBJID idItem = 0;
        if (!FindRevivableCreature(&idItem)) {
            PostCmd(1197, 161057);
            return TRUE;
        }
        // A request while one is pending must not restart the 20 seconds. Kind 0 makes
        // ProcessDelayedRevive send action 8 with the item id.
        if (OnCorpsWarMap() && !m_ucRevivePending) {
            m_ucRevivePending = 1;
            m_ucReviveKind = 0;
            m_ucReviveVariant = 0;
            m_idRevive = static_cast<int>(idItem);
            m_dwReviveStart = timeGetTime();
            g_objChatMsgManager.AddMsgById(161055, 2000, 0xff0000ff, 16, 0, 1);
        }
        return TRUE;
    }
    // The hero's own revive goes out at once as action 9, without the delay a creature's has.
    if (m_ucReviveReady)
        SendRevive(0, 0);
    else
        PostCmd(1197, 160756);
    return TRUE;
}

void CCorpsWarManager::ProcessDelayedRevive() {
    // The unsigned difference stays right when the millisecond clock wraps. A start at 1000 sends
    // at the first call from 21000 on.
    if (!m_ucRevivePending || timeGetTime() - m_dwReviveStart < kReviveWaitMs) return;
    // Kind 1 with the variant sends action 7 without an id, kind 1 alone action 6 with it, and
    // kind 0 action 8 with it whatever the variant.
    if (m_ucReviveKind == 1 && m_ucReviveVariant)
        SendReviveEx(0, 0);
    else if (m_ucReviveKind == 1)
        SendReviveEx(1, m_idRevive);
    else
        SendRevive(1, m_idRevive);
    // Cleared after sending, so one request is sent once and the next may start.
    m_ucRevivePending = 0;
}

void CCorpsWarManager::StartDelayedRevive(int nId, bool bKind, bool bVariant) {
    // The first request wins: a later one changes neither the id nor the start time until this one
    // is sent or cancelled.
    if (m_ucRevivePending) return;
    m_ucReviveVariant = bVariant ? 1 : 0;
    m_ucReviveKind = bKind ? 1 : 0;
    m_idRevive = nId;
    m_ucRevivePending = 1;
    m_dwReviveStart = timeGetTime();
}

int CCorpsWarManager::CancelDelayedRevive() {
    m_dwReviveStart = 0;
    m_ucRevivePending = 0;
    m_ucReviveKind = 0;
    m_ucReviveVariant = 0;
    return 0;
}

BOOL CCorpsWarManager::FindRevivableCreature(OBJID* pIdItem) const {
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPetAmount(); ++i) {
        CPet* pPet = hero.GetPetAt(i, 0);
        CItem* pItem = pPet ? hero.FindItem(pPet->GetItemId(), 1) : nullptr;
        const ItemPetInfo* pInfo = pItem ? pItem->GetPetInfo() : nullptr;
        // Skips creatures without a found item or pet data, those not marked dead and those whose
        // item is locked. When none is left, *pIdItem keeps its old value.
        if (!pInfo || pInfo->dwDead == 0 || pItem->GetLock() != 0) continue;
        if (pIdItem) *pIdItem = pItem->GetID();
        return TRUE;
    }
    return FALSE;
}

void CCorpsWarManager::SetLeader(const char* pszName, int nPower) {
    if (!pszName || !pszName[0]) return;
    m_strLeaderName = pszName;
    m_nLeaderPower = nPower;
}

void CCorpsWarManager::SendLeaderQuery() {
    // With no holder there is nobody to ask about, so the name comes from a local text and no
    // message is sent; the power is left as it was.
    if (m_nHolderSynId == 0) {
        m_strLeaderName = GameText(10840);
        return;
    }
    CMsgStringAction msg;
    if (msg.Create(177, "", 0)) msg.Send();
}

void CCorpsWarManager::SetCountdown(int nSeconds) {
    m_nCountdownSeconds = nSeconds;
    m_dwCountdownStart = timeGetTime();
}

int CCorpsWarManager::GetRemainSeconds() const {
    // Signed 64-bit arithmetic lets the difference go below zero instead of wrapping: 100 seconds
    // set and 130 passed gives -30, returned as 0. Part seconds are dropped, so 1999 ms count as
    // 1.
    const long long llRemain = static_cast<long long>(m_nCountdownSeconds) -
                               static_cast<long long>((timeGetTime() - m_dwCountdownStart) / 1000);
    return llRemain > 0 ? static_cast<int>(llRemain) : 0;
}

void CCorpsWarManager::SendListAQuery(int nPage) {
    if (nPage == 0) ClearListA();
    CMsgStringAction msg;
    if (msg.Create(171, "", nPage)) msg.Send();
}

void CCorpsWarManager::SendListBQuery() {
    ClearListB();
    CMsgStringAction msg;
    if (msg.Create(170, "", 0)) msg.Send();
}

void CCorpsWarManager::SendRankingQuery() { SendActivity(15); }

int CCorpsWarManager::SendFullQuery() {
    if (m_nWarState == -1) return -1;
    SendActivity(13);
    SendActivity(14);
    SendLeaderQuery();
    return 0;
}

void CCorpsWarManager::AddNotice(const char* pszText) {
    if (!pszText) return;
    while (m_deqNotice.size() >= MAX_NOTICES) m_deqNotice.pop_front();
    m_deqNotice.emplace_back(pszText);
}

void CCorpsWarManager::SendTowerQuery() {
    CMsgStringAction msg;
    if (msg.Create(200, "", 0)) msg.Send();
}

void CCorpsWarManager::Process() {
    ApplyMarkEffects();
    ProcessDelayedRevive();
}

void CCorpsWarManager::GetThirdValue(int* pValue, int* pLimit) const {
    int nLimit = GameTextNumber(220172);
    if (nLimit == 0) nLimit = 200000000;
    if (pValue) *pValue = m_nThirdValue;
    if (pLimit) *pLimit = nLimit;
}

void CCorpsWarManager::ParseCounters(const char* pszText) {
    if (!pszText) return;
    int a = 0, b = 0, c = 0;
    // Fields are taken as far as they parse: "12 5" sets the person count to 12 and counter 2 to 5
    // and leaves counter 1 alone. The third number goes to counter 1, not the second.
    const int nRead = std::sscanf(pszText, "%d %d %d", &a, &b, &c);
    if (nRead >= 1) m_nPersonCount = a;
    if (nRead >= 2) m_nCounter2 = b;
    if (nRead >= 3) m_nCounter1 = c;
}

void CCorpsWarManager::SendTowerValue(int nData, int nValue) {
    // Sixteen bytes hold any 32-bit int: "-2147483648" needs 11 and the terminator.
    char szText[16];
    std::snprintf(szText, sizeof(szText), "%d", nValue);
    CMsgStringAction msg;
    if (msg.Create(425, szText, nData)) msg.Send();
}

CCorpsWarManager* GetCorpsWarManager() {
    if (!g_pCorpsWarManager) g_pCorpsWarManager = new CCorpsWarManager;
    return g_pCorpsWarManager;
}

// Pointers handed out earlier dangle after this; the next GetCorpsWarManager call makes a new
// manager in its reset state.
void ReleaseCorpsWarManager() {
    delete g_pCorpsWarManager;
    g_pCorpsWarManager = nullptr;
}
