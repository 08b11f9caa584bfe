// Named effects that expire after their time (name, length in ms, a value).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class IGame3DEffect;

class CTimedEffectList {
public:
    CTimedEffectList() = default;
    ~CTimedEffectList();
    // A copy would hold the same effect pointers, and both destructors would release them.
    CTimedEffectList(const CTimedEffectList&) = delete;
    CTimedEffectList& operator=(const CTimedEffectList&) = delete;

    void Append(const char* pszName, int nLength, int nValue, DWORD dwNow);
    BOOL Test(const char* pszName) const;
    // Removes duplicates of the name as well.
    void Del(const char* pszName);
    void Clear();
    void SetOption(int nOption) { m_nOption = nOption; }
    int GetOption() const { return m_nOption; }
    // Removes the expired entries.
    void Process(DWORD dwNow);
    // Also advances the effects by one step, so it belongs once in a frame.
    void Show(int x, int y);
    int GetAmount() const { return static_cast<int>(m_vecEntry.size()); }

private:
    struct Entry {
        std::string strName;
        // Counted from dwStart; 0 or less keeps the entry until Del or Clear.
        int nLength;
        int nValue;
        DWORD dwStart;
        // Owned by the entry; null when none could be created.
        IGame3DEffect* pEffect;
    };
    std::vector<Entry> m_vecEntry;
    int m_nOption = 0;
};
