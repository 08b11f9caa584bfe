// The values of a bestion item as the creature windows read them: the
// creature attribute message's numbers, 0 for an item without a creature
// extension where the value belongs to the extension.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/GameTextFormat.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "platform/data/RoleData.h"
#include "platform/core/Types.h"

namespace bestion {

enum Attr {
    ATTR_LIFE = 6,
    ATTR_MAX_LIFE = 7,
    ATTR_INTIMACY = 8,
    ATTR_EXP = 9,
    ATTR_LEVEL = 10,
    ATTR_AFFINITY = 12,
    ATTR_LUCK = 13,
    ATTR_REBIRTH = 20,
    ATTR_IDENTITY = 23,
    ATTR_LEVEL_KIND = 24,
    ATTR_STAR = 25,
    ATTR_INIT_ATTACK = 26,
    ATTR_INIT_MAGIC = 27,
    ATTR_INIT_DEFENCE = 28,
    ATTR_INIT_LIFE = 29,
    ATTR_UNTRADABLE = 37,
    ATTR_41 = 41,
    ATTR_EXP_HIGH = 42,
    // The fighting values (the first number of attack and magic attack is
    // the low one), the magic crystals, the wild byte and the growth rates
    // (thousandths) and transform points of the extension.
    ATTR_ATTACK_2 = 0,
    ATTR_ATTACK_1 = 1,
    ATTR_MAGIC_ATTACK_2 = 2,
    ATTR_MAGIC_ATTACK = 3,
    ATTR_DEFENCE = 4,
    ATTR_MAGIC_DEFENCE = 5,
    ATTR_CRYSTALS = 19,
    // The growth rates in thousandths: life, the attack pair, the magic
    // attack pair, defence and magic defence.
    ATTR_GROW_LIFE = 30,
    ATTR_GROW_ATTACK_MIN = 31,
    ATTR_GROW_ATTACK_MAX = 32,
    ATTR_GROW_MAGIC_MIN = 33,
    ATTR_GROW_MAGIC_MAX = 34,
    ATTR_GROW_DEFENCE = 35,
    ATTR_GROW_MAGIC_DEFENCE = 36,
    ATTR_TRANSFORM = 38,
    ATTR_WILD = 45,
    ATTR_INIT_AGILITY = 48,
    ATTR_GROW_AGILITY = 49
};

// A creature model's angle a frame on while its turn button is held
// (nRotate 1 left, 2 right, else none): three degrees, a signed remainder,
// so that turning left runs through negative angles.
inline int TurnAngle(int nAngle, int nRotate) {
    if (nRotate == 1) return (nAngle - 3) % 360;
    if (nRotate == 2) return (nAngle + 3) % 360;
    return nAngle;
}

inline int Value(const CItem& item, int nAttr) { return static_cast<int>(item.GetBstAttr(nAttr)); }
// An extension value: 0 without the creature extension.
inline int ExtValue(const CItem& item, int nAttr) { return item.GetPetInfo() ? Value(item, nAttr) : 0; }
inline int Level(const CItem& item) { return Value(item, ATTR_LEVEL); }
inline int Luck(const CItem& item) { return Value(item, ATTR_LUCK); }
inline int Intimacy(const CItem& item) { return Value(item, ATTR_INTIMACY) & 0xFFFF; }
inline int Life(const CItem& item) { return Value(item, ATTR_LIFE); }
inline int Affinity(const CItem& item) { return Value(item, ATTR_AFFINITY) & 0xFF; }
// The fighting values at the widths the attribute message gives them.
inline int AttackFirst(const CItem& item) { return Value(item, ATTR_ATTACK_1) & 0xFFFF; }
inline int AttackSecond(const CItem& item) { return Value(item, ATTR_ATTACK_2) & 0xFFFF; }
inline int Defence(const CItem& item) { return static_cast<short>(Value(item, ATTR_DEFENCE) & 0xFFFF); }
inline int MagicFirst(const CItem& item) { return Value(item, ATTR_MAGIC_ATTACK); }
inline int MagicSecond(const CItem& item) { return Value(item, ATTR_MAGIC_ATTACK_2) & 0xFFFF; }
inline int MagicDefence(const CItem& item) { return Value(item, ATTR_MAGIC_DEFENCE) & 0xFFFF; }
inline int StarScore(const CItem& item) { return ExtValue(item, ATTR_STAR); }
inline int Rebirths(const CItem& item) { return ExtValue(item, ATTR_REBIRTH); }
inline int Identity(const CItem& item) { return ExtValue(item, ATTR_IDENTITY); }
inline int Crystals(const CItem& item) { return item.GetPetInfo() ? static_cast<int>(item.GetPetInfo()->dwCrystal) : 0; }
inline BOOL DeadFlag(const CItem& item) { return item.GetPetInfo() && item.GetPetInfo()->dwDead != 0; }
// Dead: the extension's dead flag, or no life left.
inline BOOL IsDead(const CItem& item) { return DeadFlag(item) || Life(item) == 0; }
// The level-data kind of the experience table; 1 without an extension.
inline int LevelDataKind(const CItem& item) { return item.GetPetInfo() ? Value(item, ATTR_LEVEL_KIND) : 1; }
inline long long Experience(const CItem& item) {
    return static_cast<long long>((item.GetBstAttr(ATTR_EXP_HIGH) << 32) | (item.GetBstAttr(ATTR_EXP) & 0xFFFFFFFFull));
}
// The two numbers of a packed initial value.
inline int PackedHigh(unsigned nValue) { return static_cast<int>(nValue / 100 % 100); }
inline int PackedLow(unsigned nValue) { return static_cast<int>(nValue % 100); }
inline unsigned Packed(const CItem& item, int nAttr) { return static_cast<unsigned>(ExtValue(item, nAttr)); }
// The evolution stage (last digit of the type id) and the species digits.
inline int Stage(const CItem& item) { return static_cast<int>(item.GetTypeID() % 10); }
inline int SpeciesDigits(const CItem& item) { return static_cast<int>(item.GetTypeID() % 1000 / 10); }
inline int TypeClass(const CItem& item) { return static_cast<int>(item.GetTypeID() / 10 % 100); }
// The identity card number as shown, text 140028 without one.
inline void IdentityText(const CItem& item, char* pszText, int nSize) {
    if (Identity(item) != 0)
        std::snprintf(pszText, static_cast<size_t>(nSize), "%d", Identity(item));
    else
        FormatGameText(pszText, nSize, "%s", {GameText(140028)});
}
// The untradable byte (the top byte of attribute 37).
inline int Untradable(const CItem& item) { return static_cast<int>(item.GetBstAttr(ATTR_UNTRADABLE) >> 24 & 0xFF); }
// The type's maximum rebirth count.
inline int MaxRebirths(const CItem& item) {
    IRoleDataEx* pRole = RoleDataQueryEx();
    return pRole ? pRole->QueryInfo04(item.GetTypeID()) : 0;
}
// The whole stars an evolution needs: the number in text 290180, 10 when
// that is not above 0.
inline int EvolveStars() {
    const int nStars = std::atoi(GameText(290180));
    return nStars > 0 ? nStars : 10;
}
// Alive, not yet evolved (type id ending in 0) and with the whole stars an
// evolution needs.
inline BOOL CanEvolve(const CItem& item) {
    const int nScore = StarScore(item);
    return Life(item) > 0 && !DeadFlag(item) && (nScore >= 1000 ? nScore / 1000 : 0) >= EvolveStars() &&
           item.GetTypeID() % 10 == 0;
}
// The five skill (talent) values in the order they are shown: first those of
// 1 to 254 in slot order (three on the item, two on the extension), then the
// unopened slots (255); empty slots go.
inline std::vector<int> SkillValues(const CItem& item) {
    const bool bExt = item.GetPetInfo() != nullptr;
    const int anValue[5] = {item.m_ucTalent[0], item.m_ucTalent[1], item.m_ucTalent[2], bExt ? item.m_ucTalent[3] : 0,
                            bExt ? item.m_ucTalent[4] : 0};
    std::vector<int> vec;
    for (int n : anValue)
        if (n >= 1 && n <= 254) vec.push_back(n);
    for (int n : anValue)
        if (n == 255) vec.push_back(n);
    return vec;
}
// The extension's state word (set while the creature is dead or kept from use).
// A soul pact: status bit 8 of the extension; its release under way: the
// extension's release time is set.
inline BOOL HasSoulPact(const CItem& item) {
    const CItemBestionAttr* pAttr = item.GetBestionAttr();
    return pAttr && (pAttr->ucF18 & 8);
}
inline BOOL IsPactReleasing(const CItem& item) {
    const CItemBestionAttr* pAttr = item.GetBestionAttr();
    return pAttr && pAttr->dwBinding != 0;
}
inline DWORD State(const CItem& item) { return item.GetPetInfo() ? item.GetPetInfo()->dwDead : 0; }
// The "Mood" frame of an intimacy.
inline int MoodFrame(int nIntimacy) {
    return nIntimacy >= 120 ? 4 : nIntimacy >= 100 ? 3 : nIntimacy >= 80 ? 2 : nIntimacy >= 50 ? 1 : 0;
}

}  // namespace bestion
