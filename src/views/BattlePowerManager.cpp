/*
 * Works out the hero's battle power on demand and tells the server when it passes a ranking mark.
 * GetTotalPower builds on GetPowerSum, which adds the equipment, gem and creature parts to
 * GetOtherSourcesPower. NotifyPower takes a power from its caller, strips the unranked parts
 * through GetRankedPower and compares the rest with the stored thresholds and the server's own
 * figure. The remaining methods hold what messages bring about the ranking and about another
 * player, and send the requests for it. Sums run in 64 bits and are clamped to int, because many
 * terms come from the server.
 */
#include "views/BattlePowerManager.h"

#include <algorithm>
#include <utility>

#include "base/SaturatingAdd.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "creatures/PetTotemManager.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgAction.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/Dummy.h"
#include "role/GameUI.h"
#include "social/NobilityManager.h"
#include "social/PlayerInfoHelper.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"

namespace {

// The list keeps at most this many thresholds.
constexpr size_t kMaxThresholds = 64;
constexpr int kActionNotifyPower = 220;
constexpr int kActionPowerQuery = 222;
constexpr int kActionQueryOtherPower = 9788;
constexpr WORD kStractViewedDetail = 121;
constexpr WORD kStractOtherSources = 122;
// Status bits of the fourth status word: 0x800000 and 0x80000000.
constexpr int kStatusBit23 = 96 + 23;
constexpr int kStatusBit31 = 96 + 31;

// The item worn at a position 1..34 (SetEquipment's positions).
const CItem* WornAt(int nPosition) { return g_objHero.GetEquipment(nPosition); }

// A socket byte that holds nothing.
bool IsEmptySocket(BYTE uc) { return uc == 0 || uc == 255; }

}  // namespace

CBattlePowerManager* GetBattlePowerManager() {
    static CBattlePowerManager s_objManager;
    return &s_objManager;
}

// Grades outside 2 to 5 add nothing, and the step from 4 to 5 is worth two points instead of one.
int CBattlePowerManager::QualityPoints(int nGrade) {
    switch (nGrade) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 5;
    default: return 0;
    }
}

int CBattlePowerManager::GemPoints(BYTE ucSocket) {
    switch (ucSocket) {
    case 16: return 1;
    case 17: return 3;
    case 18: return 5;
    default: return 0;
    }
}

// The bands are inclusive at both ends and do not overlap, so the order of the table does not
// matter. Place 7 falls in 4 to 10 and gives 15; place 0 and places above 100 give 0.
int CBattlePowerManager::RankPlacePoints(int nPlace) {
    struct Band {
        int nFrom, nTo, nPoints;
    };
    static const Band kBands[] = {{1, 1, 20},   {2, 2, 19},   {3, 3, 18},   {4, 10, 15}, {11, 20, 13},
                                  {21, 50, 12}, {51, 80, 10}, {81, 90, 8},  {91, 100, 5}};
    for (const Band& b : kBands)
        if (nPlace >= b.nFrom && nPlace <= b.nTo) return b.nPoints;
    return 0;
}

// CalcEquipPower and CalcEquipPowerParts both walk this table, so a position added here changes
// the level, quality, addition and gem parts together. The array is static, so the returned
// pointer stays valid.
const int* CBattlePowerManager::EquipPositions(int* pCount) {
    static const int kPositions[] = {1, 2, 3, 4, 7, 8, 13, 14, 15, 6};
    *pCount = static_cast<int>(sizeof kPositions / sizeof kPositions[0]);
    return kPositions;
}

bool CBattlePowerManager::CountsForCultivation(const CItem& item) {
    return g_objHero.IsXiuzhenOpen() != 1 || item.m_ucXiuzhenValid != 0;
}

// The message is created from the action number alone; the power itself is not passed along.
void CBattlePowerManager::SendDataArray(int nAction) {
    CMsgDataArray msg;
    if (msg.Create(nAction)) msg.Send();
}

void CBattlePowerManager::AddThreshold(const CThreshold* pPair) {
    // A null pair, or one that arrives when the list is full, is dropped silently.
    if (!pPair || m_vecThreshold.size() >= kMaxThresholds) return;
    // Searching for the first greater rank keeps the list in ascending rank order, with equal
    // ranks in order of arrival. UpdateRankBand reads entries 0 and 1 and NotifyPower reads the
    // last one, so both depend on this order.
    auto it = std::upper_bound(m_vecThreshold.begin(), m_vecThreshold.end(), pPair->nRank,
                               [](int nRank, const CThreshold& entry) { return nRank < entry.nRank; });
    m_vecThreshold.insert(it, *pPair);
}

// Only the power changes, so the order by rank holds. A rank that is not in the list is ignored,
// not added.
void CBattlePowerManager::SetThreshold(int nRank, int nPower) {
    for (CThreshold& entry : m_vecThreshold)
        if (entry.nRank == nRank) {
            entry.nPower = nPower;
            return;
        }
}

// With a server power but fewer than three thresholds the band keeps its earlier value. With
// powers 500, 400 and 300 in the list, a server power of 520 gives 9, 450 gives 49 and 399 gives
// RANK_BAND_NONE. The return value is the server power, not the band.
int CBattlePowerManager::UpdateRankBand() {
    if (m_nServerPower == 0) {
        m_nRankBand = RANK_BAND_NONE;
    } else if (m_vecThreshold.size() >= 3) {
        if (m_nServerPower >= m_vecThreshold[0].nPower)
            m_nRankBand = 9;
        else if (m_nServerPower < m_vecThreshold[1].nPower)
            m_nRankBand = RANK_BAND_NONE;
        else
            m_nRankBand = 49;
    }
    return m_nServerPower;
}

void CBattlePowerManager::GetPowerRange(int* pRange) {
    // The caller must provide room for two ints.
    if (!pRange) return;
    pRange[0] = m_nRankBand;
    pRange[1] = m_nServerPower;
}

BOOL CBattlePowerManager::SendPowerQuery() {
    CMsgDataArray msg;
    return msg.Create(kActionPowerQuery) && msg.Send();
}

// Returns the ranked power whether or not a message went out, and 0 while reporting is disabled.
// The last reported value only rises here, so a power that drops and climbs back to the same
// height is not reported again.
int CBattlePowerManager::NotifyPower(int nPower) {
    if (!m_bEnabled) return 0;
    const int p = GetRankedPower(nPower);
    if (p <= m_nLastReported) return p;
    // The comparisons with server values are unsigned, so a negative threshold or server power
    // counts as a very large one and holds the report back.
    const DWORD up = static_cast<DWORD>(p), upServer = static_cast<DWORD>(m_nServerPower);
    for (const CThreshold& entry : m_vecThreshold) {
        const DWORD upEntry = static_cast<DWORD>(entry.nPower);
        // A report needs a threshold lying between the last reported power and the new one, and a
        // power above the server's. With 280 last reported, a threshold of 310, a server power of
        // 300 and a new power of 320, the message is sent. One message covers several thresholds
        // crossed at once.
        if (static_cast<DWORD>(m_nLastReported) < upEntry && up >= upEntry && up > upServer) {
            SendDataArray(kActionNotifyPower);
            m_nLastReported = p;
            return p;
        }
    }
    // Without a crossed threshold, the first climb to REPORT_FLOOR can still be reported. Once a
    // value of 300 or more has been remembered, this path is closed until Reset.
    if (m_nLastReported >= REPORT_FLOOR || p < REPORT_FLOOR || up <= upServer) return p;
    // For a rank of 50 or more, a power that does not exceed the last threshold's is remembered
    // without a message, which also uses up the floor report.
    if (m_nRank >= 50 && !m_vecThreshold.empty() && p <= m_vecThreshold.back().nPower) {
        m_nLastReported = p;
        return p;
    }
    SendDataArray(kActionNotifyPower);
    m_nLastReported = p;
    return p;
}

// Takes away the player-info bonus, both status powers, the magic field bonus and the tutor's
// share, all of which GetOtherSourcesPower adds. HasStatusBit31 gives a negated value, so
// subtracting it here reverses that sign.
int CBattlePowerManager::GetRankedPower(int nPower) {
    long long p = static_cast<long long>(nPower) - GetPlayerInfoHelper()->GetBonusValue();
    p -= HasStatusBit23();
    p -= GetMagicFieldPower();
    p -= HasStatusBit31();
    // The -1 marks a missing tutor, so that the test below skips it along with any negative share.
    const int nTutor = GetTutor() ? GetTutor()->GetSharedPower() : -1;
    if (nTutor >= 0) p -= nTutor;
    return ClampToInt(p);
}

// Each out pointer may be null. An empty position clears the all-worn flag, while a worn item that
// does not count for cultivation is skipped without clearing it. The result is the sum of the four
// counts; the flag is not part of it.
int CBattlePowerManager::CalcEquipPower(int* pQuality, int* pLevel, int* pAddition, int* pSockets, int* pAllWorn) {
    int nQuality = 0, nLevel = 0, nAddition = 0, nSockets = 0, nAllWorn = 1;
    int nCount = 0;
    const int* pPositions = EquipPositions(&nCount);
    for (int i = 0; i < nCount; ++i) {
        const CItem* pItem = WornAt(pPositions[i]);
        if (!pItem) {
            nAllWorn = 0;
            continue;
        }
        if (!CountsForCultivation(*pItem)) continue;
        nQuality += QualityPoints(ItemTypeQuality(pItem->GetTypeID()));
        nAddition += pItem->m_ucAdditionLevel;
        // Any nonzero byte counts as a socket here, including 255, which CalcEquipPowerParts
        // treats as holding nothing.
        for (int s = 0; s < 2; ++s)
            if (pItem->m_ucAttr[s] != 0) ++nSockets;
        // The type id plus 10 is looked up as the next step of the same item. The level point is
        // given when there is no such type or the hero's level is too low for it, so the hero gets
        // no point while a higher step is within reach.
        const ItemTypeInfo* pNext = GetItemTypeData()->GetItemType(pItem->GetTypeID() + 10);
        if (!pNext || pNext->ucReqLevel > g_objHero.GetLevel()) ++nLevel;
    }
    if (pQuality) *pQuality = nQuality;
    if (pLevel) *pLevel = nLevel;
    if (pAddition) *pAddition = nAddition;
    if (pSockets) *pSockets = nSockets;
    if (pAllWorn) *pAllWorn = nAllWorn;
    return nQuality + nLevel + nSockets + nAddition;
}

// Sockets and gems are counted whatever the item's durability, but gem points need a durability
// other than 0. Unlike CalcEquipPower, this pass does not ask CountsForCultivation.
int CBattlePowerManager::CalcEquipPowerParts(int* pSockets, int* pHighGems, int* pPlainGems) {
    int nSockets = 0, nHigh = 0, nPlain = 0, nPoints = 0;
    int nCount = 0;
    const int* pPositions = EquipPositions(&nCount);
    for (int i = 0; i < nCount; ++i) {
        const CItem* pItem = WornAt(pPositions[i]);
        if (!pItem) continue;
        for (int s = 0; s < 2; ++s) {
            const BYTE ucGem = pItem->m_ucAttr[s];
            if (IsEmptySocket(ucGem)) continue;
            ++nSockets;
            if (pItem->m_nDurability != 0) nPoints += GemPoints(ucGem);
            // Gem 18 is counted as both plain and high. As GetPowerSum adds the high gems to the
            // gem points, an 18 in an item with durability brings 5 + 1 = 6 there, and a 21 brings
            // 1.
            if (ucGem >= 16 && ucGem <= 18) ++nPlain;
            if (ucGem == 18 || ucGem == 21 || ucGem == 24 || ucGem == 27 || ucGem == 30) ++nHigh;
        }
    }
    if (pSockets) *pSockets = nSockets;
    if (pHighGems) *pHighGems = nHigh;
    if (pPlainGems) *pPlainGems = nPlain;
    return nPoints;
}

int CBattlePowerManager::GetPetItemPower() {
    int nPower = 0;
    const int nItems = g_objHero.GetPackageAmount(1);
    for (int i = 0; i < nItems; ++i) {
        const CItem* pItem = g_objHero.GetPackageItem(i, 1);
        // An item counts when the hero has either a creature or a creature id for it; other things
        // in package 1 are passed over.
        if (!pItem || (!g_objHero.GetPetByItemId(pItem->GetID()) && !g_objHero.FindPetId(pItem->GetID()))) continue;
        // The creature record's power value, in thousandths: the star value
        // that the breakdown lists as the creature's bonus.
        const ItemPetInfo* pInfo = pItem->GetPetInfo();
        // The division is done per creature and drops the remainder: two creatures of 12750 give
        // 12 + 12 = 24, not 25.
        if (pInfo && pInfo->nGrade >= 1000) nPower += pInfo->nGrade / 1000;
    }
    return nPower;
}

int CBattlePowerManager::GetPetRankPower() {
    int nPower = 0;
    const std::vector<CPlayer*> pets = g_objHero.GetPetRoles();
    for (CPlayer* pRole : pets) {
        // Roles that are not a CPet are skipped, as are creatures whose item is no longer in
        // package 1.
        CPet* pPet = dynamic_cast<CPet*>(pRole);
        if (!pPet) continue;
        const CItem* pItem = g_objHero.FindItem(pPet->GetItemId(), 1);
        if (!pItem || !CountsForCultivation(*pItem)) continue;
        nPower += RankPlacePoints(pPet->m_usRankPlace);
        nPower += BestTalentPower(*pItem, pPet);
    }
    return nPower;
}

int CBattlePowerManager::BestTalentPower(const CItem& item, const CPet* pPet) {
    IRoleData* pData = RoleDataQuery();
    if (!pData) return 0;
    const BYTE special[5] = {item.m_ucSpecial[0], item.m_ucSpecial[1], item.m_ucSpecial[2],
                             pPet ? pPet->m_ucSpecial[0] : BYTE{0}, pPet ? pPet->m_ucSpecial[1] : BYTE{0}};
    // Starting from 0 means a talent with a negative power never lowers the result, and a creature
    // without a matching talent gives 0.
    int nBest = 0;
    for (BYTE uc : special) {
        if (IsEmptySocket(uc)) continue;
        const platform::data::CMagicTypeInfo* pInfo = pData->QueryInfo56(uc);
        if (!pInfo || pInfo->nKind < 190 || pInfo->nKind > 192) continue;
        if (pInfo->nPower >= nBest) nBest = pInfo->nPower;
    }
    return nBest;
}

// Despite its name this returns a power, not a flag: the second land owner value read as a signed
// int and negated. The negation is done in 64 bits because the lowest int has no positive
// counterpart.
int CBattlePowerManager::HasStatusBit31() {
    if (!g_objHero.TestStatusBit(kStatusBit31)) return 0;
    return ClampToInt(-static_cast<long long>(static_cast<int>(GetNobilityManager()->GetLandOwnerInfo().dwValue[1])));
}

int CBattlePowerManager::HasStatusBit23() {
    // Reading has a side effect: when the status is absent the stored power is erased, so it stays
    // 0 after the status returns until SetStatusPower is called again.
    if (!g_objHero.TestStatusBit(kStatusBit23)) m_nStatusPower = 0;
    return m_nStatusPower;
}

int CBattlePowerManager::GetMagicFieldPower() {
    IGameUI* pUI = GetGameUI();
    CMagicFieldManager* pFields = pUI ? pUI->GetMagicFieldManager() : nullptr;
    return pFields ? pFields->GetHeroBonus() : 0;
}

int CBattlePowerManager::GetSynPower() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn || pSyn->GetSynId() == 0) return 0;
    IRoleDataEx* pData = RoleDataQueryEx();
    const int nRankValue = pData ? pData->QueryInfo14(static_cast<WORD>(pSyn->GetRank())) : 0;
    // The rank's value is scaled by the totem level as a percentage and cut down to a whole
    // number: 7 at level 50 gives 350 / 100 = 3. The product is formed in 64 bits so that it
    // cannot overflow.
    return ClampToInt(static_cast<long long>(nRankValue) * GetPetTotemManager()->GetTotemLevel() / 100);
}

int CBattlePowerManager::GetPowerSum() {
    // Sums of server values, in 64 bits and held at the ends of int.
    int nHighGems = 0;
    // The parts are called for their results, so the breakdown pointers are null except for the
    // high gems, which are added as one point each.
    long long nSum = CalcEquipPower(nullptr, nullptr, nullptr, nullptr, nullptr);
    nSum += CalcEquipPowerParts(nullptr, &nHighGems, nullptr);
    nSum += nHighGems;
    nSum += GetPetItemPower();
    // The temporary power counts in the total only.
    return ClampToInt(nSum + GetOtherSourcesPower() - HasStatusBit31());
}

// The breakdown outside level, equipment and stars. It includes HasStatusBit31, which GetPowerSum
// takes out again and GetTotalPower puts back, so the total holds it exactly once. A change to one
// of the three must be matched in the others.
int CBattlePowerManager::GetOtherSourcesPower() {
    const int nTutor = GetTutor() ? GetTutor()->GetSharedPower() : 0;
    int nAppointed = 0;
    GetCounsellorManager()->CountCounsellors(&nAppointed, nullptr);
    long long nSum = 0;
    for (int n : {GetNobilityManager()->GetState(), GetPetRankPower(), GetCastlePower(), HasStatusBit31(),
                  GetPlayerInfoHelper()->GetBonusValue(), GetPetPower(), GetMagicFieldPower(), GetSynPower(),
                  GetSpiritValue(), HasStatusBit23(), nTutor > 0 ? nTutor : 0, nAppointed})
        nSum += n;
    return ClampToInt(nSum);
}

int CBattlePowerManager::GetTotalPower() {
    const long long nTotal = static_cast<long long>(GetPowerSum()) + HasStatusBit31() + g_objHero.GetLevel();
    // The total never goes below 0, even when the negative status power outweighs everything else.
    return nTotal < 1 ? 0 : ClampToInt(nTotal);
}

void CBattlePowerManager::QueryOtherPower(DWORD idItem) {
    CPlayer* pPet = g_objHero.FindPetRoleByItemId(idItem, 0);
    if (!pPet) return;
    CMsgAction msg;
    if (msg.CreateValued(1, 1, pPet->GetID(), kActionQueryOtherPower)) msg.Send();
}

void CBattlePowerManager::QueryViewedDetail() {
    const CDummy* pViewed = GetEquipViewDummy();
    CMsgStringAction msg;
    if (pViewed && msg.Create(kStractViewedDetail, static_cast<DWORD>(pViewed->GetCopiedId()))) msg.Send();
}

void CBattlePowerManager::QueryOtherSources() {
    const CDummy* pViewed = GetEquipViewDummy();
    CMsgStringAction msg;
    if (pViewed && msg.Create(kStractOtherSources, static_cast<DWORD>(pViewed->GetCopiedId()))) msg.Send();
}

int CBattlePowerManager::GetPetPower() {
    CPlayer* pSpirit = g_objHero.GetHolySpirit();
    return pSpirit ? pSpirit->GetLevel() : 0;
}

int CBattlePowerManager::GetSpiritValue() { return static_cast<int>(g_objHero.GetSpiritValueWord() / 1000); }

CBattlePowerManager::COtherSources CBattlePowerManager::GetOtherSources() const {
    // Twelve bytes in three words as the message brought them.
    auto byte = [this](int k) { return static_cast<int>((static_cast<unsigned>(m_nOtherInfo[k / 4]) >> (8 * (k % 4))) & 0xFF); };
    auto word = [&byte](int k) { return byte(k) | byte(k + 1) << 8; };
    COtherSources o;
    o.nPostRank = word(0);
    o.nLegionPower = byte(2);
    o.nPeerageRank = byte(3);
    o.nPeeragePower = byte(4);
    o.nStatusPower = byte(5);
    // The cast to short restores the sign of the two-byte values: 0xFFFE becomes -2. The one-byte
    // fields stay in 0 to 255.
    o.nTemporaryPower = static_cast<short>(word(6));
    o.nMagicDomainPower = static_cast<short>(word(8));
    o.nCastlePower = byte(10);
    o.nNascentSoulLevel = byte(11);
    return o;
}

// Clears the power and reporting state. The timer, the event length, the ranking list and the
// other player's details are left as they are.
void CBattlePowerManager::Reset() {
    m_bEnabled = 0;
    m_nLastReported = 0;
    m_vecThreshold.clear();
    m_nServerPower = 0;
    m_nRank = 0;
    m_nCastlePower = 0;
    m_nStatusPower = 0;
    m_nOtherBattleValue = 0;
    m_nOtherPower = 0;
    m_nPlayerPower = 0;
    m_nRankBand = RANK_BAND_NONE;
}

void CBattlePowerManager::StartTimer(DWORD dwLength) {
    m_dwTimerStart = timeGetTime();
    m_dwTimerLength = dwLength;
}

BOOL CBattlePowerManager::IsTimerRunning() const {
    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps: from
    // 0xFFFFFF00 to 0x00000100 is 512 ms. A length of 0 means no timer.
    return m_dwTimerLength != 0 && timeGetTime() - m_dwTimerStart < m_dwTimerLength;
}

void CBattlePowerManager::SetRankList(const int nInfo[4], std::vector<CRankRow> vecRow) {
    for (int i = 0; i < 4; ++i) m_nRankInfo[i] = nInfo[i];
    m_vecRankList = std::move(vecRow);
}

// Must come before AddOtherRow, SetOtherNamed and SetOtherPart for a new player, since it wipes
// what they store.
void CBattlePowerManager::ClearOtherList(const int nInfo[3]) {
    for (int i = 0; i < 3; ++i) m_nOtherInfo[i] = nInfo[i];
    m_vecOtherList.clear();
    m_strOtherName1.clear();
    m_nOtherValue1 = 0;
    m_strOtherName2.clear();
    m_nOtherValue2 = 0;
    for (BYTE& ucPart : m_ucOtherParts) ucPart = 0;
}

// Any selector other than 2 addresses the first pair, and a null name is stored as an empty
// string.
void CBattlePowerManager::SetOtherNamed(int nWhich, const char* pszName, int nValue) {
    (nWhich == 2 ? m_strOtherName2 : m_strOtherName1) = pszName ? pszName : "";
    (nWhich == 2 ? m_nOtherValue2 : m_nOtherValue1) = nValue;
}

void CBattlePowerManager::SetOtherPart(int nIndex, int nValue) {
    // The value is cut to its low byte, so 300 would be stored as 44.
    if (nIndex >= 0 && nIndex < OTHER_PARTS) m_ucOtherParts[nIndex] = static_cast<BYTE>(nValue);
}
