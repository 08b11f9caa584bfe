// The personal show catalogue: the show actions (a motion the hero plays)
// and the show light effects (a 3D effect), each with two prices and the
// moments it may be used at (0 both, 1 coming online, 2 going offline).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CShowAction {
    DWORD id = 0;
    std::string strName;
    int nMotion = 0;
    DWORD dwPrice1 = 0;
    DWORD dwPrice2 = 0;
    int nUsage = 0;
};

struct CShowEffect {
    DWORD id = 0;
    std::string strName;
    std::string strEffect;
    DWORD dwPrice1 = 0;
    DWORD dwPrice2 = 0;
    int nUsage = 0;
};

class CShowDataMgr {
public:
    // The catalogue of show actions and effects, records added by their owner.
    void AddAction(const CShowAction& action) { m_vecAction.push_back(action); }
    void AddEffect(const CShowEffect& effect) { m_vecEffect.push_back(effect); }
    void Clear() {
        m_vecAction.clear();
        m_vecEffect.clear();
    }
    // Null for an id without a record.
    const CShowAction* GetAction(DWORD id) const;
    const CShowEffect* GetEffect(DWORD id) const;
    const CShowAction* GetActionByIndex(int nIndex) const;
    const CShowEffect* GetEffectByIndex(int nIndex) const;
    int GetActionAmount() const { return static_cast<int>(m_vecAction.size()); }
    int GetEffectAmount() const { return static_cast<int>(m_vecEffect.size()); }
    // 0 every record, 1 those for coming online, 2 those for going offline.
    int CountActions(int nUsage) const;
    int CountEffects(int nUsage) const;
    // TRUE when a record of the usage kind may be listed for the moment (1 or 2).
    static BOOL IsListed(int nRecordUsage, int nMoment);
    // The purchase request of a code (an action id + 99, an effect id + 199).
    void Buy(int nCode);

private:
    std::vector<CShowAction> m_vecAction;
    std::vector<CShowEffect> m_vecEffect;
};

CShowDataMgr* GetShowDataMgr();
