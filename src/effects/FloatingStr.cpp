/*
 * Stacks short text lines and moves them upwards by a fixed step per Process call. Add makes room
 * by lifting older lines, Process moves and removes lines, and Show only draws. The rise therefore
 * depends on how often Process runs, while the delay is measured in clock time.
 */
#include "effects/FloatingStr.h"

#include <cstring>

#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"

void CFloatingStr::Add(const char* pszText, int nMaxRise, DWORD dwColor, int nStep, int nDelay) {
    if (!pszText) return;
    const size_t nLen = std::strlen(pszText);
    if (nLen >= 16) return;
    const int nFont = CMyBitmap::GetFontSize();
    // With a font height of 12 and the last line risen 5, every line goes up 7, so the last sits
    // at 12 and the new one starts at 0.
    if (!m_deqRecord.empty() && m_deqRecord.back()->nRise < nFont) {
        const int nUp = nFont - m_deqRecord.back()->nRise;
        for (auto& pRec : m_deqRecord) pRec->nRise += nUp;
    }
    auto pRec = std::make_unique<FloatingStrRecord>();
    std::memcpy(pRec->szText, pszText, nLen + 1);
    pRec->nMaxRise = nMaxRise;
    pRec->nRise = 0;
    pRec->nDelay = nDelay;
    pRec->nStep = nStep;
    pRec->dwStartTime = timeGetTime();
    pRec->dwColor = dwColor;
    m_deqRecord.push_back(std::move(pRec));
}

void CFloatingStr::Show(int x, int y) {
    const DWORD dwNow = timeGetTime();
    CMySize size{0, 0};
    CMyBitmap::GetFontSize(size);
    for (const auto& pRec : m_deqRecord) {
        if (static_cast<int>(dwNow - pRec->dwStartTime) < pRec->nDelay) continue;
        const int nHalf = static_cast<int>(std::strlen(pRec->szText)) * size.iWidth / 2;
        CMyBitmap::ShowString(x - nHalf, y - pRec->nRise, pRec->dwColor, pRec->szText, nullptr, 0, 0,
                              _TEXT_STYLE_NORMAL, 0xFF000000);
    }
}

void CFloatingStr::Process() {
    const DWORD dwNow = timeGetTime();
    // Walks backwards so that an erase does not shift the indices still to be visited.
    for (size_t i = m_deqRecord.size(); i-- > 0;) {
        FloatingStrRecord& rec = *m_deqRecord[i];
        if (static_cast<int>(dwNow - rec.dwStartTime) <= rec.nDelay) continue;
        rec.nRise += rec.nStep;
        if (rec.nRise >= rec.nMaxRise) m_deqRecord.erase(m_deqRecord.begin() + static_cast<long>(i));
    }
}
