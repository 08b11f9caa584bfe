/*
 * Keeps a queue of short texts, oldest in front, each with the pixels it has risen. Add pushes
 * older texts up to make room, Process raises them by time and drops the finished ones, and Show
 * only draws.
 */
#include "effects/RisingTextList.h"

#include <cstring>

#include "platform/gfx/MyBitmap.h"

namespace {
constexpr int kRisingTextRise = 60;      // pixels a text rises in its life
constexpr DWORD kRisingTextStep = 30;    // ms a pixel
}  // namespace

void CRisingTextList::Add(const char* pszText, int nValue, const void* pData, int nValue1, int nValue2,
                          DWORD dwNow) {
    if (!pszText || std::strlen(pszText) >= 16)
        return;
    CMySize size{0, 0};
    CMyBitmap::GetFontSize(size);
    if (!m_deqText.empty()) {
        // With a font 12 high and the newest text at 5, all move up by 7, leaving a full row free
        // at the bottom.
        const int nNewest = m_deqText.back().nOffset;
        if (nNewest < size.iHeight) {
            const int nUp = size.iHeight - nNewest;
            for (CRisingText& entry : m_deqText)
                entry.nOffset += nUp;
        }
    }
    m_deqText.push_back(CRisingText{pszText, nValue, pData, nValue1, nValue2, dwNow, 0});
}

void CRisingTextList::Process(DWORD dwNow) {
    for (CRisingText& entry : m_deqText) {
        const int nRise = static_cast<int>((dwNow - entry.dwStart) / kRisingTextStep);
        // Time only raises a text, so one pushed ahead waits there until its time catches up.
        // Unpushed, a text lasts 60 * 30 = 1800 ms.
        if (nRise > entry.nOffset)
            entry.nOffset = nRise;
    }
    while (!m_deqText.empty() && m_deqText.front().nOffset >= kRisingTextRise)
        m_deqText.pop_front();
}

void CRisingTextList::Show(int x, int y, DWORD dwNow) {
    CMySize size{0, 0};
    CMyBitmap::GetFontSize(size);
    for (const CRisingText& entry : m_deqText) {
        // Read as signed, a start still to come is negative and isn't drawn yet.
        if (static_cast<int>(dwNow - entry.dwStart) < 0)
            continue;
        const int nHalf = static_cast<int>(entry.strText.size()) * size.iWidth / 2;
        CMyBitmap::ShowString(x - nHalf, y - entry.nOffset, 0xffffff00, entry.strText.c_str());
    }
}

// The pointer holds only until its entry is dropped or cleared.
const CRisingText* CRisingTextList::Get(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetAmount())
        return nullptr;
    return &m_deqText[static_cast<size_t>(nIndex)];
}
