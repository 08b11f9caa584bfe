/*
 * Answers a creature's values from the hero's live item or from what the record itself holds, and
 * turns the attributes into scores. The attribute getters prefer a value set on the record;
 * without one they look the item up again by its id, unless the record is a snapshot, which no
 * longer follows the item for them. ComputeAllScores fills the attribute scores from the type's
 * score record, and GetScore then adds the base, second level and talent parts. Before that step
 * GetScore answers a stored score or the item's grade.
 */
#include "creatures/RebornRecord.h"

#include <algorithm>

#include "base/Assert.h"
#include "creatures/RebornBestionItem.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"

namespace {

// The upper and lower attribute packed into one value.
int Upper(DWORD dw) { return static_cast<int>(dw / 100 % 100); }
// Two decimal digits each: 4537 gives 45 from Upper and 37 from Lower. Digits above the fourth are
// dropped.
int Lower(DWORD dw) { return static_cast<int>(dw % 100); }

// The negative side of a score: never below -200.
int NegativeScore(float fValue) { return std::max(-200, static_cast<int>(fValue)); }

}  // namespace

const char* CRebornRecord::GetName() const {
    if (!m_strName.empty()) return m_strName.c_str();
    CItem* pItem = g_objHero.FindItem(m_idItem, 1);
    return pItem ? pItem->GetName() : "";
}

CItem* CRebornRecord::FindItem() const { return g_objHero.FindItem(m_idItem, 1); }

void CRebornRecord::Reset() {
    // The assignment below puts every field back to its default, so the item id has to be saved
    // first; without it the getters could no longer find the item.
    const DWORD idItem = m_idItem;
    *this = CRebornRecord{};
    m_idItem = idItem;
}

void CRebornRecord::CopyFrom(const CRebornRecord& other) {
    m_idItem = other.m_idItem;
    m_strName = other.GetName();
    m_dwLevel = other.GetLevel();
    m_idType = other.GetTypeId();
    // Answers only while the copy is unscored. When m_ucScored comes over as set, GetScore sums
    // the copied scores again instead.
    m_nStoredScore = other.GetScore(FALSE);
    m_secondLevel = CValue{1, static_cast<int>(other.GetSecondLevel())};
    m_talent = CValue{1, static_cast<int>(other.GetTalentValue())};
    for (int i = 0; i < ATTR_AMOUNT; ++i) {
        m_a[i] = CValue{1, other.GetA(i)};
        m_b[i] = CValue{1, other.GetB(i)};
        m_scoreA[i] = CValue{1, other.GetScoreA(i)};
        m_scoreB[i] = CValue{1, other.GetScoreB(i)};
    }
    m_ucScored = other.m_ucScored;
    // From here on the getters stop reading the item, so later changes to it don't reach the
    // copied level, type or attributes.
    m_ucSnapshot = 1;
}

DWORD CRebornRecord::GetLevel() const {
    if (m_ucSnapshot) return m_dwLevel;
    const CItem* pItem = FindItem();
    return pItem && pItem->GetPetInfo() ? pItem->m_dwAmountLimit : 0;
}

DWORD CRebornRecord::GetSecondLevel() const {
    // An unset value of a snapshot is answered as 0 and not looked up in the item.
    if (m_secondLevel.ucSet || m_ucSnapshot) return static_cast<DWORD>(m_secondLevel.nValue);
    const CItem* pItem = FindItem();
    return pItem && pItem->GetPetInfo() ? pItem->GetPetInfo()->dwClearedValue[3] : 0;
}

void CRebornRecord::SetSecondLevel(DWORD dwLevel) { m_secondLevel = CValue{1, static_cast<int>(dwLevel)}; }

DWORD CRebornRecord::GetTalentValue() const {
    if (m_talent.ucSet || m_ucSnapshot) return static_cast<DWORD>(m_talent.nValue);
    const CItem* pItem = FindItem();
    return pItem && pItem->GetPetInfo() ? pItem->GetPetInfo()->dwBitsValue[0] : 0;
}

void CRebornRecord::SetTalentValue(DWORD dwValue) { m_talent = CValue{1, static_cast<int>(dwValue)}; }

DWORD CRebornRecord::GetTypeId() const {
    if (m_ucSnapshot) return m_idType;
    const CItem* pItem = FindItem();
    return pItem && pItem->GetPetInfo() ? pItem->GetTypeID() : 0;
}

int CRebornRecord::ReadA(const CItem& item, int i) {
    if (!item.GetPetInfo()) return 0;
    const auto Attr = [&item](int nType) { return static_cast<DWORD>(item.GetBstAttr(nType)); };
    switch (i) {
    case 0: return static_cast<int>(Attr(29));
    case 1: return Upper(Attr(28));
    case 2: return Lower(Attr(28));
    case 3: return Upper(Attr(26));
    case 4: return Lower(Attr(26));
    case 5: return Upper(Attr(27));
    case 6: return Lower(Attr(27));
    case 7: return static_cast<int>(Attr(48) & 0xFFFF);
    // Index 8 is the one A value taken from the creature record rather than from an item
    // attribute; an item without that record gives 0.
    case 8: {
        const CCreatureRecord* pRecord = const_cast<CItem&>(item).GetCreatureRecord();
        return pRecord ? static_cast<int>(pRecord->dwLuck) : 0;
    }
    default: return 0;
    }
}

int CRebornRecord::ReadB(const CItem& item, int i) {
    if (!item.GetPetInfo()) return 0;
    // Life, defence and magic defence growth, then the attack and magic pairs.
    constexpr int kGrowthType[7] = {34, 35, 36, 30, 31, 32, 33};
    if (i >= 0 && i < 7) return static_cast<int>(static_cast<DWORD>(item.GetBstAttr(kGrowthType[i])));
    return i == 7 ? static_cast<int>(item.GetBstAttr(49) & 0xFFFF) : 0;
}

int CRebornRecord::GetA(int i) const {
    if (i < 0 || i >= ATTR_AMOUNT) return 0;
    if (m_a[i].ucSet || m_ucSnapshot) return m_a[i].nValue;
    const CItem* pItem = FindItem();
    return pItem ? ReadA(*pItem, i) : 0;
}

int CRebornRecord::GetB(int i) const {
    if (i < 0 || i >= ATTR_AMOUNT) return 0;
    if (m_b[i].ucSet || m_ucSnapshot) return m_b[i].nValue;
    const CItem* pItem = FindItem();
    return pItem ? ReadB(*pItem, i) : 0;
}

void CRebornRecord::SetA(int i, int nValue) {
    if (i >= 0 && i < ATTR_AMOUNT) m_a[i] = CValue{1, nValue};
}

void CRebornRecord::SetB(int i, int nValue) {
    if (i >= 0 && i < ATTR_AMOUNT) m_b[i] = CValue{1, nValue};
}

int CRebornRecord::ScoreA(int i, int nValue, const CBestionScoreInfo& info) {
    const int t = kScoreTripleA[i];
    const int nLow = info.nLow[t];
    const int nWeight = info.nWeight[t];
    // Index 8 is linear and has no lower limit: value 60, low 50 and weight 250 give 10 * 250 /
    // 100 = 25.
    if (i == 8) return (nValue - nLow) * nWeight / 100;
    // The distance from the low bound counts squared, and a shortfall weighs a third of a surplus.
    // With low 100 and weight 1000, value 120 gives 4.5, cut to 4, while value 80 gives -1.83, cut
    // to -1. A value equal to the low bound scores 0.
    const float x = static_cast<float>(nValue * 100) * 0.01f - static_cast<float>(nLow * 100) * 0.01f;
    if (nValue * 100 > nLow * 100) return static_cast<int>(x * x * static_cast<float>(nWeight) * 0.00001f + 0.5f);
    return NegativeScore(-(x * x * static_cast<float>(nWeight) * 0.0000033333333f + 0.5f));
}

int CRebornRecord::ScoreB(int i, int nValue, const CBestionScoreInfo& info) {
    const int t = kScoreTripleB[i];
    const int nLow = info.nLow[t];
    const float fWeight = static_cast<float>(info.nWeight[t]);
    if (i == 0) {
        // B 0 is squared like the A scores, but in steps of a hundredth: 500 points above the low
        // bound make x = 5. The square loses the sign, so the lower branch has to negate it.
        const float x = static_cast<float>(nValue) * 0.01f - static_cast<float>(nLow) * 0.01f;
        if (nValue > nLow) return static_cast<int>(x * x * fWeight * 0.00001f + 0.5f);
        return NegativeScore(-(x * x * fWeight * 0.0000033333333f + 0.5f));
    }
    // The other B values count cubed, in thousandths. With low 3000 and weight 100000, value 5000
    // gives x = 2 and 8.5, cut to 8.
    const float x = static_cast<float>(nValue) * 0.001f - static_cast<float>(nLow) * 0.001f;
    if (nValue > nLow) return static_cast<int>(x * x * x * fWeight * 0.00001f + 0.5f);
    // A cube keeps its sign, so unlike the squared branches nothing is negated here: x = -2 with
    // weight 100000 gives about -2.17, cut to -2.
    return NegativeScore(x * x * x * fWeight * 0.0000033333333f + 0.5f);
}

void CRebornRecord::ComputeScoreA(int i) {
    if (i < 0 || i >= ATTR_AMOUNT) return;
    const CBestionScoreInfo* pBestionScoreInfo = GetRebornBestionItem()->FindScoreInfo(GetTypeId());
    IF_NOT(0 != pBestionScoreInfo) return;
    m_scoreA[i] = CValue{1, ScoreA(i, GetA(i), *pBestionScoreInfo)};
}

void CRebornRecord::ComputeScoreB(int i) {
    // B ends at index 7. The last entry of kScoreTripleB only fills the array; index 8 would be
    // scored against triple 0, which belongs to A 0.
    if (i < 0 || i >= ATTR_AMOUNT - 1) return;
    const CBestionScoreInfo* pBestionScoreInfo = GetRebornBestionItem()->FindScoreInfo(GetTypeId());
    IF_NOT(0 != pBestionScoreInfo) return;
    m_scoreB[i] = CValue{1, ScoreB(i, GetB(i), *pBestionScoreInfo)};
}

void CRebornRecord::ComputeAllScores() {
    // The type's record is looked up once for all the scores. The rebirth
    // window scores every candidate on each refresh, so a type without a
    // record is logged under the flood rule, not once a score a refresh.
    const CBestionScoreInfo* pBestionScoreInfo = GetRebornBestionItem()->FindScoreInfo(GetTypeId());
    if (!pBestionScoreInfo) {
        LogIfNotLimited("0 != pBestionScoreInfo", MY_SOURCE_FILE, __LINE__);
    } else {
        for (int i = 0; i < ATTR_AMOUNT; ++i) {
            m_scoreA[i] = CValue{1, ScoreA(i, GetA(i), *pBestionScoreInfo)};
            if (i < ATTR_AMOUNT - 1) m_scoreB[i] = CValue{1, ScoreB(i, GetB(i), *pBestionScoreInfo)};
        }
    }
    // Set even when the type has no record, so GetScore then sums the scores already held.
    // ComputeScoreA and ComputeScoreB leave this flag alone and only refresh a single part of the
    // sum.
    m_ucScored = 1;
}

int CRebornRecord::GetScore(BOOL bFromItem) const {
    const CItem* pItem = FindItem();
    const ItemPetInfo* pPet = pItem ? pItem->GetPetInfo() : nullptr;
    // bFromItem wins over both computed and stored scores: it asks for the live item's grade, even
    // on a snapshot, and gets 0 when the item is gone.
    if (!m_ucScored || bFromItem) {
        if (m_ucSnapshot && !bFromItem) return m_nStoredScore;
        return pPet ? pPet->nGrade : 0;
    }
    int nScore = 0;
    // Nine A scores and eight B scores, one for each of the 17 triples.
    for (int i = 0; i < ATTR_AMOUNT; ++i) nScore += m_scoreA[i].nValue + (i < ATTR_AMOUNT - 1 ? m_scoreB[i].nValue : 0);
    IRoleDataEx* pData = RoleDataQueryEx();
    if (pData) nScore += pData->QueryInfo103(static_cast<int>(GetSecondLevel()));
    CRebornBestionItem* pRebirth = GetRebornBestionItem();
    if (const CBestionScoreInfo* pInfo = pRebirth->FindScoreInfo(GetTypeId())) nScore += pInfo->nBase;
    nScore += static_cast<int>(GetTalentValue());
    // The talents are read from the live item even for a snapshot, so the same snapshot sums lower
    // once its item can't be found, if those talents score above 0.
    if (pItem) {
        for (int n : {2, 3, 4}) nScore += pRebirth->GetTalentScore(pItem->m_ucAttr[n]);
        if (pPet)
            for (BYTE uc : pPet->ucGem) nScore += pRebirth->GetTalentScore(uc);
    }
    return nScore;
}

int CRebornRecord::GetTransformGrade() const {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo103(static_cast<int>(GetSecondLevel())) : 0;
}

BOOL CRebornRecord::IsUsable() const {
    const CItem* pItem = FindItem();
    // A record whose item isn't found counts as usable; IsOwnMark answers TRUE in that case too.
    return !(pItem && pItem->TestProperty(1));
}

BOOL CRebornRecord::IsOwnMark() const {
    const CItem* pItem = FindItem();
    if (!pItem) return TRUE;
    const int nMark = pItem->GetRestrictionValue();
    return nMark == 0 || nMark == static_cast<int>(g_objHero.GetID());
}
