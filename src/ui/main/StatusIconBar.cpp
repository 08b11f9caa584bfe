#include "ui/main/StatusIconBar.h"

#include <new>

namespace {
CStatusIconBar* g_pStatusIconBar = nullptr;
}  // namespace

CStatusIconBar* GetStatusIconBar() {
    if (!g_pStatusIconBar) g_pStatusIconBar = new (std::nothrow) CStatusIconBar;
    return g_pStatusIconBar;
}

void DestroyStatusIconBar() {
    delete g_pStatusIconBar;
    g_pStatusIconBar = nullptr;
}
