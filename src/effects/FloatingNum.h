// Floating numbers over a role: damage and healing made of 3D picture
// digits that pop up, shrink, rise and fade; the miss word; a seconds
// countdown. A list only advances and expires while it is shown.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectNumText.h"
#include "platform/core/Types.h"

struct FloatingNumRecord {
    int nValue;        // for kind 8 the seconds still to count
    int nRandOffsetX;  // chosen once at creation
    int nOffsetX;
    int nOffsetY;
    int nKind;         // 1..9
    DWORD dwStartTime;
    DWORD dwColor;     // stored only: the pictures carry the colour
    int nParam;        // stored only
    int nHoldSecs;     // the countdown length for kind 8
    float fScale;
    std::unique_ptr<CEffectNumText> pText;
};

class CFloatingNum {
public:
    // Kinds outside 1..9 add nothing; numbers added in a burst start at
    // least 50 ms apart.
    void Add(int nValue, DWORD dwColor, int nParam, int nRandRange, int nKind, int nHoldSecs, int nOffsetX,
             int nOffsetY, float fScale);
    // Draws every number around (x, y), newest first, and drops the finished
    // ones; a countdown hides everything older (and itself with the flag).
    void Show(int x, int y, int bStopAtCountdown);
    void Clear();

    int GetAmount() const { return static_cast<int>(m_deqRecord.size()); }
    const FloatingNumRecord* Get(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? &m_deqRecord[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetStepMs() const { return m_nStepMs; }

private:
    // Fills the text and picture names of a value for a kind.
    void BuildText(FloatingNumRecord& rec, int nValue, bool bCountdown);
    void TakeStepTime(const char* pszPicture);
    // Texts of finished numbers are kept for the next ones: a hit allocates
    // nothing once the list has run a while.
    std::unique_ptr<CEffectNumText> TakeText();
    void KeepText(std::unique_ptr<CEffectNumText> pText);

    int m_nStepMs = 30;
    std::deque<FloatingNumRecord> m_deqRecord;
    std::vector<std::unique_ptr<CEffectNumText>> m_vecSpareText;
    std::vector<std::string> m_vecNames;  // picture names of the text being built
};
