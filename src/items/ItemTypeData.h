// The item catalogue: one type record per type id ("ini/itemtype.dat"), the
// addition values per (type, addition level) ("ini/ItemAddition.ini") and the
// list of distinct item names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/NameCutSet.h"
#include "platform/core/Types.h"

// The item type record; the comments give the column of the type file.
struct ItemTypeInfo {
    enum { NAME_SIZE = 256, REMARK_SIZE = 128, TYPE_VALUES = 9 };
    DWORD idType = 0;                  // 0
    char szName[NAME_SIZE] = {};       // 1
    BYTE ucReqProfession = 0;          // 2: tens = group, units = lowest rank
    BYTE ucValue3 = 0;                 // 3
    BYTE ucReqLevel = 0;               // 4
    BYTE ucReqSpiritLevel = 0;         // 5: the holy spirit's level
    BYTE ucReqSex = 0;                 // 6: 1 or 2, else either
    WORD usReqAttr[4] = {};            // 7 to 10: three attributes, one computed
    BYTE ucMonopoly = 0;               // 11
    WORD usValue12 = 0;                // 12
    DWORD dwPrice = 0;                 // 13: the money price
    DWORD dwPointPrice = 0;            // 14
    WORD usBase15 = 0;                 // 15: addition value 1 adds to it
    WORD usValue16 = 0;                // 16
    short sBase17 = 0;                 // 17: addition value 3 adds to it
    WORD usValue18 = 0;                // 18
    WORD usValue19 = 0;                // 19
    DWORD dwLife = 0;                  // 20: life a potion restores
    WORD usMana = 0;                   // 21
    WORD usAmount = 0;                 // 22: stack size or durability
    DWORD dwAmountLimit = 0;           // 23
    BYTE ucProperty = 0;               // 24: 1 sells for 1, 64 never precious
    BYTE ucSocket1 = 0;                // 25
    BYTE ucSocket2 = 0;                // 26
    BYTE ucAttr1 = 0;                  // 27
    BYTE ucAttr2 = 0;                  // 28
    BYTE ucAdditionLevel = 0;          // 29
    WORD usBase30 = 0;                 // 30: addition value 4 adds to it
    WORD usBase31 = 0;                 // 31: addition value 6 adds to it
    WORD usValue32 = 0;                // 32: the weapon value
    WORD usValue33 = 0;                // 33
    DWORD dwValue34 = 0;               // 34
    WORD usTarget = 0;                 // 35: on which roles it may be used
    DWORD dwValue36 = 0;               // 36
    WORD usTypeValue[TYPE_VALUES] = {};  // 37 to 45
    WORD usMaxAddition = 0;            // 46
    short sCoolingGroup = 0;           // 47
    WORD usFlags48 = 0;                // 48: 64 = the amount is typed in
    char szRemark[REMARK_SIZE] = {};   // 49

    // Fields the map and level-up lines read that the type file leaves 0.
    BYTE ucLook[3] = {};
    BYTE ucAttrib = 0;

    // Bounded, GBK-safe copies into the two text fields.
    void SetName(const char* pszName);
    void SetRemark(const char* pszRemark);
};

class CLineRow;

class CItemTypeData {
public:
    enum { ADDITION_VALUES = 9, NAME_CUT = 15 };
    CItemTypeData() = default;
    CItemTypeData(const CItemTypeData&) = delete;
    CItemTypeData& operator=(const CItemTypeData&) = delete;

    // Reads the type file (scrambled, fields split at spaces) and the plain
    // addition file after what was read before.
    void Load(const char* pszTypeFile = "ini/itemtype.dat", const char* pszAdditionFile = "ini/ItemAddition.ini");
    void Clear();

    // Exact match; copies the record. FALSE and the output untouched for an
    // unknown id.
    BOOL GetItemType(DWORD idType, ItemTypeInfo& info) const;
    // The stored record, or null.
    const ItemTypeInfo* GetItemType(DWORD idType) const;
    // Puts a record in (the file reading keeps the first of an id instead).
    void SetItemType(DWORD idType, const ItemTypeInfo& info);
    // The nine values of (type / 10 * 10, level): FALSE without a record.
    BOOL GetAddition(DWORD idType, int nLevel, int (&anValue)[ADDITION_VALUES]) const;
    // Null without a record.
    const int* GetAddition(DWORD idType, int nLevel) const;
    BOOL HasAddition(DWORD idType, int nLevel) const { return GetAddition(idType, nLevel) != nullptr; }
    void SetAddition(DWORD idType, int nLevel, const int* pnValue = nullptr);
    // The unbroken run of addition levels 1, 2, ... of the type.
    int GetAdditionCount(DWORD idType) const;
    // Columns 37 to 45 by index 1 to 9; 0 for any other index or an unknown type.
    WORD GetTypeValue(DWORD idType, int nIndex) const;
    // Null for an unknown id.
    const char* GetTypeName(DWORD idType) const;
    // TRUE when a stored name cut to 15 bytes equals the text.
    BOOL IsKnownName(const char* pszName) const;
    int GetNameAmount() const { return static_cast<int>(m_vecName.size()); }
    int GetTypeAmount() const { return static_cast<int>(m_vecType.size()); }

private:
    void ReadTypeFile(const char* pszFile);
    void ReadAdditionFile(const char* pszFile);
    void AddName(const char* pszName);
    // Files records read in file order: the first of an id wins, and ids
    // already held stay as they are.
    void MergeTypes(std::vector<ItemTypeInfo>&& vecRead, bool bAscending);
    static unsigned long long AdditionKey(DWORD idType, int nLevel) {
        return static_cast<unsigned long long>(idType) | (static_cast<unsigned long long>(static_cast<DWORD>(nLevel)) << 32);
    }

    // The records, ascending by type id, one per id.
    std::vector<ItemTypeInfo> m_vecType;
    std::map<unsigned long long, std::vector<int>> m_mapAddition;
    std::vector<std::string> m_vecName;
    // The 15-byte cuts of the stored names, for the distinct-name test.
    CNameCutSet m_setNameCut;
};

// The catalogue, read from the client folder on first use.
CItemTypeData* GetItemTypeData();
