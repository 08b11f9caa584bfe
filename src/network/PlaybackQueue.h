// Packets waiting to be handled by the network pump as if they had arrived:
// recorded packets during playback and looped-back messages.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/Types.h"

class CPlaybackQueue {
public:
    // The most bytes one entry may hold: the pump's message buffer.
    enum { MAX_ENTRY_SIZE = 1024 };

    CPlaybackQueue() = default;
    ~CPlaybackQueue() = default;
    CPlaybackQueue(const CPlaybackQueue&) = delete;
    CPlaybackQueue& operator=(const CPlaybackQueue&) = delete;

    // Appends a copy of the bytes; a null pData appends an entry without
    // bytes. Entries above MAX_ENTRY_SIZE are refused (FALSE).
    BOOL Push(const void* pData, unsigned nSize);
    // Removes the oldest entry. TRUE with its bytes copied into pBuf (which
    // holds MAX_ENTRY_SIZE bytes) and their number in *pSize; FALSE for an
    // entry without bytes or an empty queue.
    BOOL Pop(void* pBuf, int* pSize);

    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable() { m_bEnabled = TRUE; }
    int GetAmount() const { return static_cast<int>(m_deqEntry.size()); }
    // Tests: empty and disabled, as at start-up.
    void Reset();

private:
    struct Entry {
        bool bHasData;
        std::vector<char> vecData;
    };
    std::deque<Entry> m_deqEntry;
    BOOL m_bEnabled = FALSE;
};

CPlaybackQueue* GetPlaybackQueue();
