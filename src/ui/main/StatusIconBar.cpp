#include "ui/main/StatusIconBar.h"

#include <new>

namespace {
CStatusIconBar* g_pStatusIconBar = nullptr;
CAttackStatusIconBar* g_pAttackStatusIconBar = nullptr;
}  // namespace

CStatusIconBar* GetStatusIconBar() {
    if (!g_pStatusIconBar) g_pStatusIconBar = new (std::nothrow) CStatusIconBar;
    return g_pStatusIconBar;
}

void DestroyStatusIconBar() {
    delete g_pStatusIconBar;
    g_pStatusIconBar = nullptr;
}

CAttackStatusIconBar* GetAttackStatusIconBar() {
    if (!g_pAttackStatusIconBar) g_pAttackStatusIconBar = new (std::nothrow) CAttackStatusIconBar;
    return g_pAttackStatusIconBar;
}

void DestroyAttackStatusIconBar() {
    delete g_pAttackStatusIconBar;
    g_pAttackStatusIconBar = nullptr;
}
