#include "role/GameEffectSet.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/RoleView.h"

namespace {

constexpr int kWorkBuffer = 64;
const char kScreenSuffix[] = "+Screen";

IGame3DEffect*& ScreenEffect() {
    static IGame3DEffect* s_pScreen = nullptr;
    return s_pScreen;
}

// The role view takes these messages through an operation of its own that
// the view library does not offer yet; until it does they are dropped.
void PassToView(IRoleView* /*pView*/, const char* /*pszWord*/, const char* /*pszText*/) {}

bool NamesScreen(const char* pszName) { return pszName && std::strstr(pszName, kScreenSuffix) != nullptr; }

}  // namespace

CGameEffectSet::CGameEffectSet()
    : m_pEffect(Game3DEffectCreate(nullptr)), m_pRoleView(nullptr), m_bWithDir(FALSE), m_fAngle(0.0f) {}

CGameEffectSet::~CGameEffectSet() {
    if (m_pEffect)
        m_pEffect->Release();
    m_pEffect = nullptr;
}

IGame3DEffect* CGameEffectSet::GetScreenEffect() { return ScreenEffect(); }

int CGameEffectSet::Add(const char* pszText, BOOL bWithDir, int nDir, int /*nIgnored*/, int nFlag) {
    if (!pszText)
        return 0;
    // The work buffer takes at most 63 characters; longer texts are cut there.
    char szBuffer[kWorkBuffer] = {};
    IGame3DEffect* pTarget = m_pEffect;
    for (int i = 0; i < kWorkBuffer - 1 && pszText[i] != '\0'; ++i) {
        char c = pszText[i];
        if (c == '+') {
            if (std::strcmp(pszText + i, kScreenSuffix) == 0) {
                if (!ScreenEffect())
                    ScreenEffect() = Game3DEffectCreate(nullptr);
                if (!ScreenEffect())
                    return 0;
                pTarget = ScreenEffect();
            } else {
                c = ' ';
            }
        }
        szBuffer[i] = c;
    }

    // Two words: a message for the joined role body, not effect names.
    char szFirst[kWorkBuffer] = {};
    char szSecond[kWorkBuffer] = {};
    if (std::sscanf(szBuffer, "%63s %63s", szFirst, szSecond) == 2) {
        if (szSecond[1] == '_' && m_pRoleView)
            PassToView(m_pRoleView, szSecond + 2, pszText);
        return 0;
    }
    if (!pTarget)
        return 0;

    std::vector<std::string> vecNames;
    SplitString(pszText, vecNames, '|');
    if (vecNames.empty())
        return 0;
    m_bWithDir = bWithDir;
    m_fAngle = bWithDir ? 7.0685775f - static_cast<float>(nDir) * 0.7853975f : 0.0f;

    int nIndex = 0;
    for (const std::string& name : vecNames) {
        nIndex = pTarget->Add(name.c_str(), 1);
        if ((nFlag & 0xFF) != 0)
            pTarget->Clear(nIndex);
        if (m_bWithDir)
            pTarget->SetAngle(static_cast<int>(m_fAngle), nIndex);
    }
    return nIndex;
}

int CGameEffectSet::Test(const char* pszName) {
    if (!pszName)
        return 0;
    if (NamesScreen(pszName))
        return ScreenEffect() ? ScreenEffect()->Test(pszName) : 0;
    return m_pEffect ? m_pEffect->Test(pszName) : 0;
}

void CGameEffectSet::Del(const char* pszName) {
    if (!pszName)
        return;
    if (NamesScreen(pszName) && ScreenEffect())
        ScreenEffect()->Delete(pszName);
    if (m_pEffect)
        m_pEffect->Delete(pszName);
}

void CGameEffectSet::Show(int nX, int nY, const char* pszName) {
    if (!m_pEffect)
        return;
    int nIndex = -1;
    if (pszName) {
        nIndex = m_pEffect->GetEffectIndex(pszName);
        if (nIndex == -1)
            return;
    }
    m_pEffect->Show(nX, nY, nIndex);
}

void CGameEffectSet::Process() {
    if (m_pEffect)
        m_pEffect->Process();
}

// Removes every effect of the set. The library's own Clear(-1) makes its
// effects repeat, which is what the add-with-loop path above wants, not this.
void CGameEffectSet::Clear() {
    if (m_pEffect)
        m_pEffect->ClearAll();
}

void CGameEffectSet::CallSlot12(int a, int b, int c, int d) {
    if (m_pEffect)
        m_pEffect->Slot12(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), d, 0);
}

void CGameEffectSet::CallSlot17(int a, int b, int c, void* p) {
    if (m_pEffect)
        m_pEffect->Slot17(a, b, c, p);
}

void CGameEffectSet::CallSlot19(int a) {
    if (m_pEffect)
        m_pEffect->Slot19(static_cast<float>(a));
}

void CGameEffectSet::CallSlot32(int a, int b) {
    if (m_pEffect)
        m_pEffect->Slot32(a, b);
}
