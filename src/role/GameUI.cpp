#include "role/GameUI.h"

namespace {

class CGameUI : public IGameUI {
public:
    CGameUI() { CGameUI::Reset(); }

    void Reset() override { m_nConnectionLost = 0; }
    void SetConnectionLost(int nValue) override { m_nConnectionLost = nValue; }
    int GetConnectionLost() override { return m_nConnectionLost; }

private:
    int m_nConnectionLost = 0;
};

IGameUI* g_pGameUI = nullptr;

}  // namespace

IGameUI* GetGameUI() {
    if (!g_pGameUI) g_pGameUI = new CGameUI;
    return g_pGameUI;
}

void DestroyGameUI() {
    if (!g_pGameUI) return;
    try {
        delete g_pGameUI;
    } catch (...) {
    }
    g_pGameUI = nullptr;
}
