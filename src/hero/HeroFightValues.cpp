// The hero's fighting values as its windows show them: its own part plus
// what its equipment adds, each item with the values of its addition level.
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"

namespace {

// The addition values that add to an item's attack, defence, magic attack
// and magic defence.
constexpr int kAddAttack = 1, kAddDefence = 3, kAddMagicAttack = 4, kAddMagicDefence = 6;

template <class F>
void ForEachEquipment(const CHero& hero, F fn) {
    for (int nPosition = 1; nPosition <= 34; ++nPosition)
        if (const CItem* pItem = hero.GetEquipment(nPosition))
            fn(*pItem, GetItemTypeData()->GetAddition(pItem->GetTypeID(), pItem->m_ucAdditionLevel));
}

int AtLeastZero(float f) { return f < 0.0f ? 0 : static_cast<int>(f); }

}  // namespace

int CHero::GetAttack() const {
    long long nSum = m_nOwnAttack;
    ForEachEquipment(*this, [&nSum](const CItem& item, const int* pAdd) {
        nSum += item.GetAttack() + (pAdd ? pAdd[kAddAttack] : 0);
    });
    return nSum < 0 ? 0 : static_cast<int>(nSum > 0x7FFFFFFF ? 0x7FFFFFFF : nSum);
}

float CHero::GetEquipDefence() const {
    float f = 0.0f;
    ForEachEquipment(*this, [&f](const CItem& item, const int* pAdd) {
        f += static_cast<float>(item.GetDefence()) + static_cast<float>(pAdd ? pAdd[kAddDefence] : 0);
    });
    return f;
}

float CHero::GetEquipMagicDefence() const {
    float f = 0.0f;
    ForEachEquipment(*this, [&f](const CItem& item, const int* pAdd) {
        f += static_cast<float>(item.GetMagicDefence()) + static_cast<float>(pAdd ? pAdd[kAddMagicDefence] : 0);
    });
    return f;
}

int CHero::GetDefence() const {
    return AtLeastZero(GetEquipDefence() + GetEffectDefenceBonus() + static_cast<float>(m_nOwnDefence));
}

int CHero::GetMagicDefence() const {
    return AtLeastZero(GetEquipMagicDefence() + GetEffectDefenceBonus() + static_cast<float>(m_nOwnMagicDefence) + 0.5f);
}

int CHero::GetMagicAttack() const {
    float f = static_cast<float>(m_nOwnMagicAttack);
    ForEachEquipment(*this, [&f](const CItem& item, const int* pAdd) {
        f += static_cast<float>(item.GetMagicAttack()) + static_cast<float>(pAdd ? pAdd[kAddMagicAttack] : 0);
    });
    return AtLeastZero(f + 0.5f);
}
