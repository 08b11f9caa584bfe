// The lists of the bridge object: window values, retainer records, the egg
// selection and the notice queue.
#include <cstdio>
#include <cstring>
#include <new>

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgStringAction.h"
#include "role/GameUIImpl.h"

namespace {
// Each list has its own rule for what may enter: a window value overwrites the entry with its key,
// a retainer record must parse in full and match the owner, an egg must be found in the hero's
// storage, and a notice needs a free place. RequestRetainers empties the old records before it
// asks for new ones, which AddRetainerRecord then takes one text at a time. Lookups that find
// nothing answer null or 0.
constexpr int kActionRequestRetainers = 231;
constexpr size_t kNameSlot = 16;

// A name that does not fit with its terminator is replaced whole, not cut: 15 characters are kept,
// 16 become "overflow".
void CopyName(char (&slot)[kNameSlot], const char* pszName) {
    SafeStrCopy(slot, sizeof slot, std::strlen(pszName) >= kNameSlot ? "overflow" : pszName);
}
}  // namespace

void CGameUI::SetWndValue(DWORD dwKey, DWORD dwValueA, DWORD dwValueB) {
    for (WND_VALUE& entry : m_vecWndValue) {
        if (entry.dwKey != dwKey) continue;
        entry.dwValueA = dwValueA;
        entry.dwValueB = dwValueB;
        return;
    }
    m_vecWndValue.push_back({dwKey, dwValueA, dwValueB});
}

// Keys are unique, so the first match is the only one. Returning at once also avoids stepping an
// iterator that erase has made invalid. Later entries move down one index.
void CGameUI::RemoveWndValue(DWORD dwKey) {
    for (auto it = m_vecWndValue.begin(); it != m_vecWndValue.end(); ++it) {
        if (it->dwKey != dwKey) continue;
        m_vecWndValue.erase(it);
        return;
    }
}

// An entry is marked when its dwValueB is not 0. The others keep their order.
void CGameUI::RemoveMarkedWndValues() {
    std::vector<WND_VALUE> kept;
    for (const WND_VALUE& entry : m_vecWndValue)
        if (entry.dwValueB == 0) kept.push_back(entry);
    m_vecWndValue.swap(kept);
}

// The pointer holds only until an entry is added or removed, as the vector may move its contents.
const WND_VALUE* CGameUI::GetWndValueByIndex(WORD usIndex) {
    if (usIndex >= m_vecWndValue.size()) return nullptr;
    return &m_vecWndValue[usIndex];
}

void CGameUI::DeleteRetainers() {
    for (RETAINER_INFO* pInfo : m_dequeRetainer) delete pInfo;
    m_dequeRetainer.clear();
}

BOOL CGameUI::RequestRetainers(WORD usNumber) {
    // Done before the send, so a failed request also leaves the list empty and old rows never mix
    // with new ones.
    DeleteRetainers();
    m_nRetainerTotal = 0;
    char szText[16];
    std::snprintf(szText, sizeof szText, "%u", static_cast<unsigned>(usNumber));
    CMsgStringAction msg;
    if (!msg.Create(kActionRequestRetainers, szText, static_cast<int>(g_objHero.GetSynMgr()->GetSynId())))
        return FALSE;
    return msg.Send();
}

// Returns the text's first field, even for a record skipped because of its owner; 0 also reports
// null, failed allocation or fewer than ten fields. With owner 3, "7 Ann 3 50 900 Bob 1 2 4 1"
// stores key 900, nValue1 50, nValue2 4 and flag 1, and returns 7.
DWORD CGameUI::AddRetainerRecord(const char* pszData) {
    if (!pszData) return 0;
    RETAINER_INFO* pInfo = new (std::nothrow) RETAINER_INFO{};
    if (!pInfo) return 0;
    unsigned uField1 = 0, uField5 = 0, uField7 = 0, uField8 = 0;
    int nField3 = 0, nField4 = 0, nField9 = 0, nField10 = 0;
    char szName1[256] = {}, szName2[256] = {};
    // The width 255 leaves room for the terminator in the 256-byte buffers. A name with a blank
    // would shift the fields after it.
    const int nRead = std::sscanf(pszData, "%u %255s %d %d %u %255s %u %u %d %d", &uField1, szName1, &nField3,
                                  &nField4, &uField5, szName2, &uField7, &uField8, &nField9, &nField10);
    if (nRead < 10) {
        delete pInfo;
        return 0;
    }
    if (static_cast<WORD>(nField3) != static_cast<WORD>(m_idRetainerOwner)) {
        delete pInfo;
        return uField1;
    }
    pInfo->nValue1 = nField4;
    pInfo->dwKey = uField5;
    pInfo->usOwnerId = static_cast<WORD>(nField3);
    pInfo->ucFlag = static_cast<BYTE>(nField10);
    CopyName(pInfo->szName, szName1);
    CopyName(pInfo->szSecondName, szName2);
    pInfo->nValue2 = nField9;
    pInfo->dwValue3 = uField7;
    pInfo->dwValue4 = uField8;
    m_dequeRetainer.push_back(pInfo);
    return uField1;
}

const RETAINER_INFO* CGameUI::GetRetainerByIndex(int nIndex) {
    if (nIndex < 0 || nIndex >= GetRetainerAmount()) return nullptr;
    return m_dequeRetainer[nIndex];
}

const RETAINER_INFO* CGameUI::FindRetainer(DWORD dwKey) {
    for (const RETAINER_INFO* pInfo : m_dequeRetainer)
        if (pInfo->dwKey == dwKey) return pInfo;
    return nullptr;
}

void CGameUI::AddEggSelection(DWORD idItem) {
    CItem* pNew = g_objHero.GetStorageItem(idItem, 0);
    if (!pNew) return;
    for (EggEntry& entry : m_vecEgg) {
        // Looked up afresh each time: a row whose first egg has left the storage matches no type
        // any more.
        CItem* pItem = g_objHero.GetStorageItem(entry.idItem, 0);
        if (pItem && pItem->GetTypeID() == pNew->GetTypeID()) {
            ++entry.nCount;
            return;
        }
    }
    m_vecEgg.push_back({idItem, 1});
}

DWORD CGameUI::GetEggSelectionId(int nIndex) {
    if (nIndex < 0 || nIndex >= GetEggSelectionAmount()) return 0;
    return m_vecEgg[nIndex].idItem;
}

int CGameUI::GetEggSelectionCount(DWORD idItemType) {
    for (const EggEntry& entry : m_vecEgg) {
        CItem* pItem = g_objHero.GetStorageItem(entry.idItem, 0);
        if (pItem && pItem->GetTypeID() == idItemType) return entry.nCount;
    }
    return 0;
}

void CGameUI::PushNotice(int nNumber1, const char* pszText, int nWord2, int nNumber2, int nWord1, int nNumber3) {
    NOTICE_INFO info{};
    info.nNumber1 = nNumber1;
    SafeStrCopy(info.szText, sizeof info.szText, pszText ? pszText : "");
    info.usWord2 = static_cast<WORD>(nWord2);
    info.nNumber2 = nNumber2;
    info.usWord1 = static_cast<WORD>(nWord1);
    info.nNumber3 = nNumber3;
    // The server fills this list; past MAX_NOTICES rows nothing more is kept.
    if (m_listNotice.size() < MAX_NOTICES) m_listNotice.push_back(info);
}

BOOL CGameUI::PopNotice(NOTICE_INFO& info, int nRemove) {
    if (m_listNotice.empty()) return FALSE;
    info = m_listNotice.front();
    // Only the low byte counts: 0 peeks and leaves the notice queued, 1 removes it, and 256 acts
    // like 0.
    if (static_cast<BYTE>(nRemove) != 0) m_listNotice.pop_front();
    return TRUE;
}
