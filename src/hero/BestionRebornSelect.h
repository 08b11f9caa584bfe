// The creature rebirth selection the rebirth windows build: one main
// creature and the deputies the rebirth table allows, each checked as it is
// put in, and the rebirth request.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CItem;

class CBestionRebornSelect {
public:
    virtual ~CBestionRebornSelect() = default;

    void Reset();
    // 0 set; 1 not a creature, 2 no such item, 3 no table row, 4 a
    // protected item, 5 the rebirth amount not reached (a confirm box is
    // asked), 13 refused by a check.
    int SetMainItem(DWORD idItem);
    DWORD GetMainItem() const { return m_idMainItem; }
    DWORD GetMaxDeputy() const { return m_nMaxDeputy; }
    DWORD GetMinDeputyLevel() const { return m_nMinDeputyLevel; }
    DWORD GetTableValue() const { return m_nTableValue; }
    // 0 added; 1 not a creature, 2 no such item, 6 no main creature, 7
    // another kind, 8 below the least level, 9 useless, 10 full, 11 useful
    // but to be confirmed, 12 useless without a bonus, 13 refused.
    int AddDeputy(DWORD idItem);
    void PushDeputy(DWORD idItem);
    void RemoveDeputy(DWORD idItem);
    int GetDeputyAmount() const { return static_cast<int>(m_vecDeputy.size()); }
    DWORD GetDeputy(int i) const;
    BOOL SendRebirth();
    BOOL IsDeputyFree(const CItem* pItem) const;
    // The rebirth result with the candidate raises an attribute or the score.
    BOOL IsUseful(DWORD idItem);

private:
    BOOL CheckCreature(const CItem& item) const;

    DWORD m_idMainItem = 0;
    DWORD m_nMaxDeputy = 0;
    DWORD m_nMinDeputyLevel = 0;
    DWORD m_nTableValue = 0;
    std::vector<DWORD> m_vecDeputy;
};

CBestionRebornSelect* GetBestionRebornSelect();
