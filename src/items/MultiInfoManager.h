// The registry of parameter trees: copies of CMyData trees kept under small
// integer ids, so that a window message can carry a tree as a number.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/Types.h"

class CMyData;

class CMultiInfoManager {
public:
    CMultiInfoManager();
    ~CMultiInfoManager();
    CMultiInfoManager(const CMultiInfoManager&) = delete;
    CMultiInfoManager& operator=(const CMultiInfoManager&) = delete;

    // The answer of a store that failed: no lookup gives a tree for it.
    static constexpr DWORD INVALID_ID = 0xFFFFFFFF;

    // Stores a deep copy of the tree; ids freed before are used again first,
    // in the order they were freed. INVALID_ID when a freed id no longer lies
    // inside the registry.
    DWORD AddMyData(const CMyData& data);
    // The stored tree, or null.
    CMyData* GetMyData(DWORD dwMyDataId) const;
    // Deletes the copy and frees its id: 1, or 0 for a bad id or an empty slot.
    int DelMyData(DWORD dwMyDataId);
    // How many trees are stored now.
    size_t GetStoredAmount() const { return m_vecPMyData.size() - m_deqRecoverId.size(); }

private:
    std::vector<CMyData*> m_vecPMyData;
    std::deque<DWORD> m_deqRecoverId;
};

CMultiInfoManager* GetMultiInfoManager();
