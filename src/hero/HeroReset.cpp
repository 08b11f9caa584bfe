/*
 * Empties the hero's bound-role set, interact role id and mercenary list together.
 */
#include "hero/Hero.h"

void CHero::Reset() {
    m_setBoundRole.clear();
    m_idInteractRole = 0;
    ClearMercenaryList();
}
