/*
 * First-in, first-out queue of packet copies behind one function-local static instance. Push and
 * Pop both copy, so neither side holds on to the other's buffer.
 */
#include "network/PlaybackQueue.h"

#include <cstring>

CPlaybackQueue* GetPlaybackQueue() {
    static CPlaybackQueue s_queue;
    return &s_queue;
}

BOOL CPlaybackQueue::Push(const void* pData, unsigned nSize) {
    Entry entry;
    entry.bHasData = pData != nullptr;
    if (pData) {
        if (nSize > MAX_ENTRY_SIZE) return FALSE;
        const char* p = static_cast<const char*>(pData);
        entry.vecData.assign(p, p + nSize);
    }
    m_deqEntry.push_back(std::move(entry));
    return TRUE;
}

BOOL CPlaybackQueue::Pop(void* pBuf, int* pSize) {
    if (m_deqEntry.empty()) return FALSE;
    Entry entry = std::move(m_deqEntry.front());
    m_deqEntry.pop_front();
    // The entry is already removed here, so an entry without bytes is used up too.
    if (!entry.bHasData) return FALSE;
    if (!entry.vecData.empty() && pBuf) std::memcpy(pBuf, entry.vecData.data(), entry.vecData.size());
    if (pSize) *pSize = static_cast<int>(entry.vecData.size());
    return TRUE;
}

void CPlaybackQueue::Reset() {
    m_deqEntry.clear();
    m_bEnabled = FALSE;
}
