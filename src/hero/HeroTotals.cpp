// The five attribute totals of the role panel: a base of the player part,
// the 34 equipment positions with their addition records and, for totals 2
// and 4, the bonus of the called-out creatures' magics. Summed on every call.
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"

namespace {

constexpr DWORD kBonusMagicKind = 120;

// Calls fn(item, addition value k) for every equipped item; the addition
// value is 0 without a record.
template <typename F>
void ForEachEquipment(const CHero& hero, int nAddition, F fn) {
    for (int nPosition = 1; nPosition <= _MAX_EQUIPMENT; ++nPosition) {
        const CItem* pItem = hero.GetEquipment(nPosition);
        if (!pItem) continue;
        const int* pAdd = GetItemTypeData()->GetAddition(pItem->GetTypeID(), pItem->m_ucAdditionLevel);
        // The addition number counts from 1, so the 2 passed for the first total reads pAdd[1].
        fn(*pItem, pAdd ? pAdd[nAddition - 1] : 0);
    }
}

}  // namespace

int CHero::GetAttribTotal1() const {
    // Summed in 64 bits so that many large items cannot overflow on the way; a negative sum is
    // then raised to 0.
    long long nSum = GetAttribBase(1);
    ForEachEquipment(*this, 2, [&nSum](const CItem& item, int nAdd) { nSum += item.GetAttack() + nAdd; });
    return nSum < 0 ? 0 : static_cast<int>(nSum);
}

// Adds up the equipment part alone, apart from the base and the creatures' bonus, which
// GetAttribTotal2 puts on top.
float CHero::GetEquipSum2() const {
    float f = 0;
    ForEachEquipment(*this, 4, [&f](const CItem& item, int nAdd) {
        f += static_cast<float>(item.GetDefence()) + static_cast<float>(nAdd);
    });
    return f;
}

long long CHero::GetAttribTotal2() const {
    const float f = static_cast<float>(GetAttribBase(2)) + GetPetMagicBonus() + GetEquipSum2();
    // The cast cuts off the fraction with no rounding, and a negative total is not raised to 0.
    return static_cast<long long>(f);
}

int CHero::GetAttribTotal3() const {
    float f = static_cast<float>(GetAttribBase(3));
    ForEachEquipment(*this, 5, [&f](const CItem& item, int nAdd) {
        f += static_cast<float>(item.GetMagicAttack()) + static_cast<float>(nAdd);
    });
    // Half a point is added so that the cast rounds: 12.6 becomes 13.1 and gives 13, while 12.4
    // becomes 12.9 and gives 12. A sum still below 0 gives 0.
    f += 0.5f;
    return f < 0 ? 0 : static_cast<int>(f);
}

float CHero::GetEquipSum4() const {
    float f = 0;
    ForEachEquipment(*this, 7, [&f](const CItem& item, int nAdd) {
        f += static_cast<float>(item.GetMagicDefence()) + static_cast<float>(nAdd);
    });
    return f;
}

// The same make-up as the second total, but with half a point added before the cast. The
// creatures' bonus is the same figure in both.
long long CHero::GetAttribTotal4() const {
    const float f = static_cast<float>(GetAttribBase(4)) + GetPetMagicBonus() + GetEquipSum4() + 0.5f;
    return static_cast<long long>(f);
}

int CHero::GetAttribTotal5() const {
    long long nSum = GetAttribBase(5);
    ForEachEquipment(*this, 8, [&nSum](const CItem& item, int nAdd) {
        // The addition counts only for an item whose level is not 0, even if the table holds a
        // record for level 0. The other totals take whatever record is found.
        nSum += static_cast<int>(item.m_dwItemValue5) + (item.m_ucAdditionLevel != 0 ? nAdd : 0);
    });
    return nSum < 0 ? 0 : static_cast<int>(nSum);
}

// Without status bit 19 the bonus is 0 and no creature is looked at. Otherwise each creature
// lacking bit 65 adds the column of its magics of kind 120: two such magics with 30 and 20 give
// 50.
float CHero::GetPetMagicBonus() const {
    if (!TestStatusBit(19)) return 0.0f;
    float f = 0;
    for (CPlayer* pPet : GetPetRoles()) {
        if (!pPet || pPet->TestStatusBit(65)) continue;
        for (const CPlayer::CPetMagicEntry& entry : pPet->GetPetMagicEntries()) {
            MagicTypeRecord record;
            // An entry with no record for its type and level is passed over, so the record is not
            // read unfilled.
            if (!g_objMagicData.QueryMagicType(entry.idType, entry.dwLevel, record, 1)) continue;
            if (record.dwKind == kBonusMagicKind) f += static_cast<float>(record.dwColumn14);
        }
    }
    return f;
}
