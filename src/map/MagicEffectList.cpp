#include "map/MagicEffectList.h"

#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "effects/MagicEffect.h"

namespace {

// Tells the main window that a skill effect has ended (a waiting automatic
// route goes on).
constexpr DWORD kCmdMagicEffectOver = 4244;

}  // namespace

void CMagicEffectList::Add(CMagicEffect* pEffect) {
    if (pEffect) m_deqEffect.push_back(pEffect);
}

CMagicEffect* CMagicEffectList::GetAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetAmount()) return nullptr;
    return m_deqEffect[static_cast<size_t>(nIndex)];
}

void CMagicEffectList::Process() {
    for (size_t i = m_deqEffect.size(); i-- > 0;) {
        if (i >= m_deqEffect.size()) continue;
        CMagicEffect* pEffect = m_deqEffect[i];
        int nOver = 1;  // an effect whose step throws is dropped
        DEBUG_TRY
        nOver = pEffect->Process();
        DEBUG_CATCH("CMagicEffectList::Process")
        if (!nOver) continue;
        m_deqEffect.erase(m_deqEffect.begin() + static_cast<long>(i));
        delete pEffect;
        PostCmd(kCmdMagicEffectOver, 0);
    }
}

void CMagicEffectList::Clear() {
    std::deque<CMagicEffect*> deqEffect;
    deqEffect.swap(m_deqEffect);
    for (CMagicEffect* pEffect : deqEffect) delete pEffect;
}
