/*
 * Stores each text in its own fixed-size heap block, with the read cursor as an index into the
 * deque. Reading removes nothing; texts go only through DropOldest or Clear, which must free the
 * block and correct the cursor.
 */
#include "views/TextQueue.h"

#include <cstring>

CTextQueue::~CTextQueue() { Clear(); }

void CTextQueue::DropOldest() {
    delete[] m_deqText.front();
    m_deqText.pop_front();
    // Removal shifts the indexes down: a cursor at 3 must become 2 to stay on the same text.
    if (m_nCursor > 0) --m_nCursor;
}

BOOL CTextQueue::PushText(const char* pszText) {
    if (!pszText || std::strlen(pszText) >= TEXT_SIZE) return FALSE;
    while (!m_deqText.empty() && static_cast<int>(m_deqText.size()) >= m_nCapacity) DropOldest();
    char* pBlock = new char[TEXT_SIZE];
    std::memset(pBlock, 0, TEXT_SIZE);
    std::strcpy(pBlock, pszText);
    m_deqText.push_back(pBlock);
    return TRUE;
}

const char* CTextQueue::GetNext() {
    if (m_nCursor < 0 || m_nCursor >= static_cast<int>(m_deqText.size())) return nullptr;
    return m_deqText[m_nCursor++];
}

void CTextQueue::Clear() {
    for (char* p : m_deqText) delete[] p;
    m_deqText.clear();
    m_nCursor = 0;
}

void CTextQueue::SetCapacity(int nCapacity) {
    while (!m_deqText.empty() && static_cast<int>(m_deqText.size()) > nCapacity) DropOldest();
    m_nCapacity = nCapacity;
}
