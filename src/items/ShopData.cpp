/*
 * Parses the shop file into heap-allocated shop and mall records, then builds item objects from
 * them on request. Load walks the file's sections and turns a mall line into both an item type of
 * its shop and a detailed record, found later by index or by type. GetItemList makes new items on
 * each successful call and hands them to the caller, who must release them. Record pointers given
 * out stay valid until Clear, which Load runs first.
 */
#include "items/ShopData.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/IniData.h"
#include "chat/ChatMsgManager.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"

namespace {

const char kShopFile[] = "ini/Shop.dat";

void ShopLine(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, 2005, 0xff0000, 0, 0, 0); }

// A shop number or item type the data does not know is the data's fault, not
// something the player can act on: it goes to the debug log only.
void ShopDataFault(const char* pszText) { platform::Log(pszText); }

// Splits a mall goods line into blank-free words, each cut (GBK-safe) to its
// field; the answer is the number of words taken, as a scan would count them.
int ScanMallLine(const char* pszLine, MallItemRecord& rec) {
    char* aField[4] = {rec.szCategory, rec.szTag, rec.szSpare, rec.szNote};
    const size_t aSize[4] = {sizeof rec.szCategory, sizeof rec.szTag, sizeof rec.szSpare, sizeof rec.szNote};
    const char* p = pszLine;
    // Each call goes on where the last one stopped, since p is captured by reference; false means
    // that only blanks or the end were left.
    auto nextWord = [&p](std::string& word) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        const char* pBegin = p;
        while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
        word.assign(pBegin, p);
        return !word.empty();
    };
    std::string word;
    if (!nextWord(word)) return 0;
    char* pEnd = nullptr;
    const long nType = std::strtol(word.c_str(), &pEnd, 10);
    // No digits at all means no goods line, while text after the digits is ignored: "12ab" reads
    // as 12.
    if (pEnd == word.c_str()) return 0;
    rec.idItemType = static_cast<int>(nType);
    int nFields = 1;
    // The index is tested before the next word is taken, so a sixth word stays unread for the step
    // below. A number and two words give 3; a number and four or more words give 5.
    for (int i = 0; i < 4 && nextWord(word); ++i, ++nFields) platform::CopyGbk(aField[i], aSize[i], word.c_str());
    // An optional sixth word: the hatch kind; anything but a whole number reads as 0.
    if (nFields == 5 && nextWord(word)) {
        char* pKindEnd = nullptr;
        const unsigned long ulKind = std::strtoul(word.c_str(), &pKindEnd, 10);
        // strtoul accepts a minus sign and wraps the value, so the sign is refused by hand. "12a"
        // stops at the letter and is dropped too, which leaves the kind at 0.
        if (*pKindEnd == '\0' && word[0] != '-' && ulKind <= 0xFFFFFFFFul) rec.dwHatchKind = static_cast<DWORD>(ulKind);
    }
    return nFields;
}

const char* MallCategoryName(int nCategory) {
    static const char* const kNames[] = {"special", "present", "equipment", "egg", "item"};
    return nCategory >= 0 && nCategory < 5 ? kNames[nCategory] : "";
}

}  // namespace

void CShopData::Clear() {
    for (ShopRecord* pShop : m_setShop) delete pShop;
    m_setShop.clear();
    for (MallItemRecord* pRec : m_vecMall) delete pRec;
    m_vecMall.clear();
    // The map only borrows the records deleted above, so it has to be emptied with them.
    m_mapMallByType.clear();
}

void CShopData::Load() {
    Clear();
    CIniData ini;
    if (!ini.Open(kShopFile, 1) && ini.GetSectionCount() == 0) {
        char szMsg[256];
        snprintf(szMsg, sizeof szMsg, "open shop file %s error！", kShopFile);
        ShopLine(szMsg);
        return;
    }
    if (ini.GetSectionCount() == 0) return;
    const int nAmount = ini.GetSectionAt(0)->GetData("Amount", 0);
    // Section 0 holds the count, so shops start at 1. With Amount 5 but four sections in all, only
    // sections 1 to 3 are read.
    for (int nSection = 1; nSection <= nAmount && nSection < ini.GetSectionCount(); ++nSection) {
        const CIniSection* pSection = ini.GetSectionAt(nSection);
        const int idShop = pSection->GetData("ID", -1);
        if (idShop == -1) return;
        const char* pszName = pSection->GetString("Name", "");
        if (!pszName[0]) return;
        const int nType = pSection->GetData("Type", -1);
        if (nType == -1) return;
        const int nItemAmount = pSection->GetData("ItemAmount", -1);
        // A missing key, here as above, ends the whole load but keeps the shops stored so far. An
        // ItemAmount written as -1 stops here too, whereas -2 only skips its section.
        if (nItemAmount == -1) return;
        // An array of a negative size cannot be made: the section is skipped.
        if (nItemAmount < 0) continue;
        ShopRecord* pShop = new ShopRecord;
        pShop->idShop = static_cast<DWORD>(idShop);
        pShop->dwType = static_cast<DWORD>(nType);
        platform::CopyGbk(pShop->szName, sizeof pShop->szName, pszName);
        pShop->dwItemAmount = static_cast<DWORD>(nItemAmount);
        // A missing key ends the reading, so no more than the section's keys are kept.
        pShop->vecItemType.reserve(std::min<size_t>(static_cast<size_t>(nItemAmount), pSection->GetValues().size()));
        bool bEnded = false;
        for (int i = 0; i < nItemAmount && !bEnded; ++i) {
            char szKey[32];
            snprintf(szKey, sizeof szKey, "Item%d", i);
            if (pShop->idShop != ID_MALL) {
                const int idType = pSection->GetData(szKey, -1);
                if (idType == -1) bEnded = true;
                else pShop->vecItemType.push_back(static_cast<DWORD>(idType));
                continue;
            }
            char szLine[256];
            platform::CopyGbk(szLine, sizeof szLine, pSection->GetString(szKey, ""));
            MallItemRecord rec;
            if (!szLine[0] || ScanMallLine(szLine, rec) < 5) {
                bEnded = true;
                continue;
            }
            m_vecMall.push_back(new MallItemRecord(rec));
            // emplace leaves an existing entry alone, so the first line of a type wins. The
            // records sit on the heap, so the pointer survives growth of the vector.
            m_mapMallByType.emplace(rec.idItemType, m_vecMall.back());
            pShop->vecItemType.push_back(static_cast<DWORD>(rec.idItemType));
        }
        if (bEnded) {
            delete pShop;
            return;
        }
        m_setShop.push_back(pShop);
    }
}

// Shop 0 is refused before the list is touched, while an unknown shop leaves it empty; in both
// cases the name and kind stay unchanged.
BOOL CShopData::GetItemList(DWORD idShop, std::deque<CItem*>& setItem, char* pszName, DWORD& dwType) const {
    if (idShop == 0) {
        ShopDataFault("GetItemList ERROR ID=ID_NONE！");
        return FALSE;
    }
    while (!setItem.empty()) {
        setItem.back()->Release();
        setItem.pop_back();
    }
    const ShopRecord* pShop = nullptr;
    for (const ShopRecord* p : m_setShop)
        if (p->idShop == idShop) {
            pShop = p;
            break;
        }
    if (!pShop) {
        char szMsg[256];
        snprintf(szMsg, sizeof szMsg, "Cannot found Shop，ID=%u！", idShop);
        ShopDataFault(szMsg);
        return FALSE;
    }
    dwType = pShop->dwType;
    if (pszName) std::memcpy(pszName, pShop->szName, sizeof pShop->szName);
    for (DWORD idType : pShop->vecItemType) {
        CItem* pItem = new CItem;
        // A type that gives no item is left out, so an index in the list need not match the index
        // of a mall record.
        if (!pItem->Create(ID_SHOP_ITEM, idType)) {
            char szMsg[256];
            snprintf(szMsg, sizeof szMsg, "create item for shop error，IdType=%u！", idType);
            ShopDataFault(szMsg);
            pItem->Release();
            continue;
        }
        setItem.push_back(pItem);
    }
    return TRUE;
}

const MallItemRecord* CShopData::GetMallRecord(int nIndex) const {
    return nIndex >= 0 && nIndex < GetMallRecordAmount() ? m_vecMall[static_cast<size_t>(nIndex)] : nullptr;
}

const MallItemRecord* CShopData::FindMallRecord(int idItemType) const {
    const auto it = m_mapMallByType.find(idItemType);
    return it == m_mapMallByType.end() ? nullptr : it->second;
}

// "recommend" records are left out even for category 5: two "egg" records and one "recommend", all
// of known types, give 2 for category 3 and 2 for category 5.
unsigned CShopData::GetMallAmount(int nCategory) const {
    unsigned nCount = 0;
    for (const MallItemRecord* pRec : m_vecMall) {
        if (!GetItemTypeData()->GetItemType(static_cast<DWORD>(pRec->idItemType))) continue;
        if (platform::GbkEqualNoCase(pRec->szCategory, "recommend")) continue;
        if (nCategory == 5 || platform::GbkEqualNoCase(pRec->szCategory, MallCategoryName(nCategory))) ++nCount;
    }
    return nCount;
}

CShopData& GetShopData() {
    // Load runs inside the static's initialiser, hence once; later calls only return the pointer.
    static CShopData* s_pData = [] {
        static CShopData s_data;
        s_data.Load();
        return &s_data;
    }();
    return *s_pData;
}
