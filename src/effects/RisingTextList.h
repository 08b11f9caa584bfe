// Short texts (at most 15 characters) that rise over a role's head.
#pragma once

#include <deque>
#include <string>

#include "platform/core/Types.h"

struct CRisingText {
    std::string strText;
    int nValue;
    const void* pData;
    int nValue1;
    int nValue2;
    DWORD dwStart;
    int nOffset;  // pixels risen
};

class CRisingTextList {
public:
    // Texts of 16 characters or more add nothing. The newest entry lower than
    // one font height above the bottom moves every entry up first.
    void Add(const char* pszText, int nValue, const void* pData, int nValue1, int nValue2, DWORD dwNow);
    // Rises every text; drops those that have risen their full way.
    void Process(DWORD dwNow);
    // Every text whose delay has passed, centred on x and raised by its rise.
    void Show(int x, int y, DWORD dwNow);
    int GetAmount() const { return static_cast<int>(m_deqText.size()); }
    const CRisingText* Get(int nIndex) const;
    void Clear() { m_deqText.clear(); }

private:
    std::deque<CRisingText> m_deqText;
};
