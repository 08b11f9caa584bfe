// Effects described by the client data's effect table (name and two values):
// each runs its values' length, then reports itself finished.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class IGame3DEffect;

class CDataEffectList {
public:
    CDataEffectList() = default;
    ~CDataEffectList();
    CDataEffectList(const CDataEffectList&) = delete;
    CDataEffectList& operator=(const CDataEffectList&) = delete;

    // nValue1: the length in ms (0: until stopped); nValue2: its loop count.
    void Add(const char* pszName, int nValue1, int nValue2, DWORD dwNow);
    BOOL Has(const char* pszName) const;
    // Stops the effect of that name; it ends on the next step.
    void Stop(const char* pszName);
    void Del(const char* pszName);
    void Clear();
    void SetScale(float fScale) { m_fScale = fScale; }
    // TRUE when every entry has ended.
    BOOL IsEnded(DWORD dwNow) const;
    void DropFinished(DWORD dwNow);
    void Show(int x, int y);
    int GetAmount() const { return static_cast<int>(m_vecEntry.size()); }

private:
    struct Entry {
        std::string strName;
        int nLength;
        int nLoops;
        DWORD dwStart;
        bool bStopped;
        IGame3DEffect* pEffect;
    };
    static bool IsEntryEnded(const Entry& entry, DWORD dwNow);

    std::vector<Entry> m_vecEntry;
    float m_fScale = 1.0f;
};
