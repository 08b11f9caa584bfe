#include "ui/creatures/CreatureDialogs.h"

#include "hero/Hero.h"

int CDlgStoreCheckIn::Open(int nKeeper, int nKind) {
    m_nFace = nKind == 40 ? 39 : 30;
    m_idText = nKind == 40 ? 10695 : 129212;
    g_objHero.OpenStore(static_cast<OBJID>(nKeeper), nKind, -1, false);
    return TRUE;
}

int CDlgBestionView::Open(int nKeeper, int nKind) {
    g_objHero.OpenStore(static_cast<OBJID>(nKeeper), nKind, -1, false);
    return TRUE;
}
