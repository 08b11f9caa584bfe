/*
 * Keeps two lists of booth goods, those still on sale and those settled, in one shared object that
 * lives while references are held. Add puts a record in the open list, Remove drops it and Settle
 * moves it to the other list; each then posts a command announcing the change. The amounts, sums
 * and lookups read from these lists.
 */
#include "views/BoothSaleRecords.h"

#include <algorithm>

#include "base/PostCmd.h"

namespace {
constexpr DWORD kCmdBoothRecordsChanged = 1630;
CBoothSaleRecords* g_pBoothSaleRecords = nullptr;
int g_nBoothSaleRecordsRefs = 0;
}  // namespace

CBoothSaleRecords* GetBoothSaleRecords() {
    if (g_nBoothSaleRecordsRefs == 0 || !g_pBoothSaleRecords) {
        delete g_pBoothSaleRecords;
        g_pBoothSaleRecords = new CBoothSaleRecords;
        // A new object starts from zero references; the increment below counts the caller's.
        g_nBoothSaleRecordsRefs = 0;
    }
    ++g_nBoothSaleRecordsRefs;
    return g_pBoothSaleRecords;
}

int GetBoothSaleRecordsReferences() { return g_nBoothSaleRecordsRefs; }

void CBoothSaleRecords::Release() {
    if (g_nBoothSaleRecordsRefs <= 0 || g_pBoothSaleRecords != this) return;
    if (--g_nBoothSaleRecordsRefs > 0) return;
    // The global pointer is cleared before the delete, so the next GetBoothSaleRecords builds a
    // fresh, empty object.
    g_pBoothSaleRecords = nullptr;
    delete this;
}

void CBoothSaleRecords::Add(DWORD idItem, DWORD idType, DWORD dwPrice, DWORD dwSuffix, DWORD dwCurrency) {
    m_vecOpen.push_back({idItem, idType, dwPrice, dwSuffix, dwCurrency, 1});
    PostCmd(kCmdBoothRecordsChanged, 0);
}

void CBoothSaleRecords::Remove(DWORD idItem) {
    auto it = std::find_if(m_vecOpen.begin(), m_vecOpen.end(), [idItem](const BoothSaleRecord& r) { return r.idItem == idItem; });
    if (it != m_vecOpen.end()) m_vecOpen.erase(it);
    PostCmd(kCmdBoothRecordsChanged, 0);
}

void CBoothSaleRecords::Settle(DWORD idItem, DWORD dwPlace) {
    auto it = std::find_if(m_vecOpen.begin(), m_vecOpen.end(), [idItem](const BoothSaleRecord& r) { return r.idItem == idItem; });
    if (it != m_vecOpen.end()) {
        // Copied first, because the erase below invalidates the iterator. Only the first record
        // with the id moves.
        BoothSaleRecord record = *it;
        record.dwPlace = dwPlace;
        m_vecSettled.push_back(record);
        m_vecOpen.erase(it);
    }
    PostCmd(kCmdBoothRecordsChanged, 0);
}

UI64 CBoothSaleRecords::SumPrice(DWORD dwCurrency, DWORD dwPlace) const {
    UI64 u64Sum = 0;
    for (const BoothSaleRecord& r : m_vecSettled)
        if (r.dwCurrency == dwCurrency && r.dwPlace == dwPlace) u64Sum += r.dwPrice;
    return u64Sum;
}

int CBoothSaleRecords::GetAmount(BOOL bSettled) const {
    return static_cast<int>((bSettled ? m_vecSettled : m_vecOpen).size());
}

const BoothSaleRecord* CBoothSaleRecords::GetRecord(int nIndex, BOOL bSettled) const {
    const std::vector<BoothSaleRecord>& vec = bSettled ? m_vecSettled : m_vecOpen;
    if (nIndex < 0 || nIndex >= static_cast<int>(vec.size())) return nullptr;
    // The pointer refers into the vector, so adding, removing, settling or clearing records can
    // invalidate it.
    return &vec[static_cast<size_t>(nIndex)];
}

// Empties the contents but keeps the references, and posts no command.
void CBoothSaleRecords::Clear() {
    m_vecOpen.clear();
    m_vecSettled.clear();
    m_nCounter[0] = m_nCounter[1] = 0;
}
