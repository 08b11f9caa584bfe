// The creature handbook: five pages of unlocked entries, each page filled from
// a 64-bit mask, and the hero's skill records the encyclopedia matches to
// creature types.
#pragma once

#include <vector>

#include "platform/core/Types.h"

namespace platform::data {
class IDataAni;
}

class CPetHandbook {
public:
    enum { PAGE_AMOUNT = 5 };
    struct CSkillRecord {
        DWORD dwKey;
        DWORD dwValue;
        DWORD dwExtra;
        BYTE ucFlags;
    };

    // Empties the lists and the skill records.
    void Clear();
    // Empties the page and appends 41000 + 1000 x page + 10 x i for every set
    // bit i of the mask, in increasing i; 0 (nothing done) outside pages 0..4.
    int SetUnlocked(DWORD dwLow, DWORD dwHigh, int nPage);
    int GetUnlockedAmount(int nPage) const;
    DWORD GetUnlocked(int nIndex, int nPage) const;
    const std::vector<DWORD>& GetPage(int nPage) const;
    // The picture of an entry: its id as the title in "ani/MonsterBook.Ani".
    platform::data::IDataAni* GetPicture(DWORD idEntry, int nFrame) const;

    // A new record, or a changed value, shows "trainskilluplev" on the hero.
    void SetSkill(DWORD dwKey, DWORD dwValue, DWORD dwExtra, BYTE ucFlags);
    void SetSkillExtra(DWORD dwKey, DWORD dwExtra);
    void ClearSkillFlag8();
    const CSkillRecord* FindSkill(DWORD dwKey) const;
    // The record whose key - 500 is (type / 10) % 100.
    const CSkillRecord* FindEntry(DWORD idType) const;

    // The creature book tables of the role data.
    int QueryBookValue(int nIndex) const;
    int GetBookAmount() const;
    const char* GetBookText(int nIndex) const;
    const char* GetRecordText(int nRecord) const;
    int GetRecordValue(int nRecord) const;
    int GetRecordValueAt(int nRecord, int nIndex) const;
    const char* GetPairText(int nFirst, int nSecond) const;
    int GetPairValue(int nFirst, int nSecond) const;

    // The creature book's types: type i's key is book text i and its kinds
    // the list of book record i; a kind's name is the pair text
    // (type, kind index). Null or "" for what the data lacks.
    int GetTypeCount() const { return GetBookAmount(); }
    const char* GetTypeKey(int nIndex) const;
    // The type index of a key, -1 for none.
    int FindType(const char* pszKey) const;
    // The tab skin of a type: its book record's text.
    const char* GetTypeSkin(const char* pszKey) const;
    // The record's count, cut where its list ends (a kind id of 0).
    int GetKindCount(const char* pszKey) const;
    DWORD GetKindId(const char* pszKey, int nIndex) const;
    const char* GetKindName(const char* pszKey, int nIndex) const;
    // The experience that fills book level n (book number n + 1), 0 unknown.
    DWORD GetNeededExp(int nLevel) const;
    // The description of a kind (or a totem pillar) at a level: pair (id, level).
    const char* GetDescription(DWORD id, int nLevel) const;

    // The creature types of class 0, 1 or 2: the book record of that number,
    // whose value is the list's length and whose list holds the types; -1 (an
    // empty list) for any other class.
    int GetClassList(int nClass) const;
    // At most a handbook page's 64 entries, whatever the record says.
    int GetClassAmount(int nList) const;
    // The k-th type of the list, 0 for none.
    DWORD GetClassEntry(int nList, int k) const;

private:
    std::vector<DWORD> m_vecPage[PAGE_AMOUNT];
    std::vector<CSkillRecord> m_vecSkill;
};

CPetHandbook* GetPetHandbook();
