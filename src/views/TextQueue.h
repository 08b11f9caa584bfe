// A first-in, first-out list of short texts with a fixed capacity and a read
// cursor; the oldest text goes when a new one arrives at capacity.
#pragma once

#include <deque>

#include "platform/core/Types.h"

class CTextQueue {
public:
    enum { TEXT_SIZE = 256, DEFAULT_CAPACITY = 32 };

    CTextQueue() = default;
    virtual ~CTextQueue();
    CTextQueue(const CTextQueue&) = delete;
    CTextQueue& operator=(const CTextQueue&) = delete;

    // 1 when queued; 0 for a null text or one of 256 characters or more.
    BOOL PushText(const char* pszText);
    // The text at the read cursor (the cursor moves on), null once all are read.
    const char* GetNext();
    // Frees every text and puts the cursor back to the start.
    void Clear();
    void SetCapacity(int nCapacity);
    int GetAmount() const { return static_cast<int>(m_deqText.size()); }

private:
    void DropOldest();

    int m_nCursor = 0;
    int m_nCapacity = DEFAULT_CAPACITY;
    std::deque<char*> m_deqText;
};
