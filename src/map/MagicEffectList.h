// The skill visual effects the hero and creatures hand to the map. The list
// owns them, steps them every frame and deletes those that have finished.
#pragma once

#include <deque>

class CMagicEffect;

class CMagicEffectList {
public:
    CMagicEffectList() = default;
    ~CMagicEffectList() { Clear(); }
    CMagicEffectList(const CMagicEffectList&) = delete;
    CMagicEffectList& operator=(const CMagicEffectList&) = delete;

    // Takes a non-null effect over.
    void Add(CMagicEffect* pEffect);
    int GetAmount() const { return static_cast<int>(m_deqEffect.size()); }
    // Null for an index out of range.
    CMagicEffect* GetAt(int nIndex) const;
    // Last to first; a finished effect is deleted and removed, and command
    // 4244 goes to the main window.
    void Process();
    void Clear();

private:
    std::deque<CMagicEffect*> m_deqEffect;
};
