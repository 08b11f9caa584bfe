#include "creatures/BestionConvertData.h"

#include "items/Item.h"
#include "items/ItemTypeData.h"

namespace {

constexpr DWORD kPlainGroup = 1070, kOtherGroup = 1071;

// The creature attribute message's numbers the record starts from.
int Attr(const CItem& item, int nAttr) { return item.GetPetInfo() ? static_cast<int>(item.GetBstAttr(nAttr)) : 0; }
int High(const CItem& item, int nAttr) { return static_cast<int>(static_cast<unsigned>(Attr(item, nAttr)) / 100 % 100); }
int Low(const CItem& item, int nAttr) { return static_cast<int>(static_cast<unsigned>(Attr(item, nAttr)) % 100); }

}  // namespace

DWORD CBestionConvertData::GetTargetType(DWORD idType) {
    const DWORD dwGroup = idType / 10000, dwRest = idType % 10000;
    if (dwGroup == kPlainGroup) return kOtherGroup * 10000 + dwRest;
    if (dwGroup == kOtherGroup) return kPlainGroup * 10000 + dwRest;
    return 0;
}

const BestionConvertRecord* CBestionConvertData::Compute(const CItem* pItem) {
    if (!pItem) return nullptr;
    const DWORD idTarget = GetTargetType(pItem->GetTypeID());
    CItemTypeData* pTypes = GetItemTypeData();
    if (idTarget == 0 || !pTypes || !pTypes->GetItemType(pItem->GetTypeID()) || !pTypes->GetItemType(idTarget))
        return nullptr;
    const CItem& item = *pItem;
    BestionConvertRecord r;
    r.idType = idTarget;
    r.nLevel = static_cast<int>(item.GetBstAttr(10));
    r.nInitLife = Attr(item, 29);
    r.nGrowth30 = Attr(item, 30);
    r.nInitAttack1 = High(item, 26);
    r.nInitAttack2 = Low(item, 26);
    r.nGrowth31 = Attr(item, 31);
    r.nGrowth32 = Attr(item, 32);
    r.nInitDefence = High(item, 28);
    r.nGrowth35 = Attr(item, 35);
    r.nInitMagic1 = High(item, 27);
    r.nInitMagic2 = Low(item, 27);
    r.nGrowth33 = Attr(item, 33);
    r.nGrowth34 = Attr(item, 34);
    r.nInitMagicDefence = Low(item, 28);
    r.nGrowth36 = Attr(item, 36);
    r.nInitAgility = Attr(item, 48) & 0xFFFF;
    r.nAgilityGrowth = Attr(item, 49) & 0xFFFF;
    m_record = r;
    return &m_record;
}

CBestionConvertData& GetBestionConvertData() {
    static CBestionConvertData s_data;
    return s_data;
}
