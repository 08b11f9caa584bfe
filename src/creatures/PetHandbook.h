// The creature handbook: five pages of entries, each page filled from a
// 64-bit mask of the hero's data.
#pragma once

#include <vector>

#include "platform/core/Types.h"

namespace platform::data {
class IDataAni;
}

class CPetHandbook {
public:
    enum { PAGE_AMOUNT = 5 };
    // Empties the page and appends 41000 + 1000 x page + 10 x i for every set
    // bit i of the mask, in increasing i; 0 (nothing done) outside pages 0..4.
    int SetPageMask(DWORD dwLow, DWORD dwHigh, int nPage) {
        if (nPage < 0 || nPage >= PAGE_AMOUNT) return 0;
        std::vector<DWORD>& page = m_vecPage[nPage];
        page.clear();
        const UI64 u64Mask = static_cast<UI64>(dwLow) | (static_cast<UI64>(dwHigh) << 32);
        for (int i = 0; i < 64; ++i)
            if (u64Mask & (UI64{1} << i)) page.push_back(41000 + 1000 * static_cast<DWORD>(nPage) + 10 * static_cast<DWORD>(i));
        return 1;
    }
    // The handbook's picture of an id ("ani/MonsterBook.Ani", titled by the
    // id), or null.
    platform::data::IDataAni* GetPicture(DWORD id, int nMode) const;
    const std::vector<DWORD>& GetPage(int nPage) const {
        static const std::vector<DWORD> s_empty;
        return nPage >= 0 && nPage < PAGE_AMOUNT ? m_vecPage[nPage] : s_empty;
    }

private:
    std::vector<DWORD> m_vecPage[PAGE_AMOUNT];
};

inline CPetHandbook* GetPetHandbook() {
    static CPetHandbook s_objBook;
    return &s_objBook;
}
