/*
 * Draws a short text as one 3D effect set in which each character is a part with its own index.
 * SetText fills the set and records the indices; the public position, scale, turn and colour
 * fields are then applied to the parts by Show on each draw. Reset empties the set but keeps it,
 * so the object can serve another text.
 */
#include "effects/EffectNumText.h"

#include <cstring>

#include "map/GameMap.h"
#include "platform/scene3d/Game3DEffect.h"

namespace {
constexpr float kNumRadiansPerDegree = 3.14159265f / 180.0f;
}

CEffectNumText::CEffectNumText() : m_pEffect(Game3DEffectCreate(nullptr)) {}

CEffectNumText::~CEffectNumText() {
    if (m_pEffect) m_pEffect->Release();
}

void CEffectNumText::SetText(const char* pszText, const std::vector<std::string>& vecNames) {
    if (!pszText || !m_pEffect || std::strcmp(pszText, m_szText) == 0) return;
    const size_t nLen = std::strlen(pszText);
    // m_szText holds 32 bytes, so 31 characters and the closing 0 fit; names pair with characters
    // by index.
    if (nLen > 31 || vecNames.size() != nLen) return;
    m_pEffect->RemoveAll();
    std::memcpy(m_szText, pszText, nLen + 1);
    m_vecIndex.clear();
    for (size_t i = 0; i < nLen; ++i) {
        const int nIndex = m_pEffect->Add(vecNames[i].c_str(), 1);
        m_pEffect->StartIndex(nIndex);
        m_vecIndex.push_back(nIndex);
    }
}

void CEffectNumText::Reset() {
    if (m_pEffect) m_pEffect->RemoveAll();
    m_szText[0] = 0;
    m_vecIndex.clear();
    m_nX = m_nY = 0;
    m_dwColor = 0xFFFFFFFF;
    m_fScaleX = 0.6f;
    m_fScaleY = 1.0f;
    m_nTurnA = m_nTurnB = m_nTurnC = 0;
    m_nSpacing = 0;
}

void CEffectNumText::Show() {
    if (!m_pEffect) return;
    m_pEffect->BeginSettings();
    for (size_t i = 0; i < m_vecIndex.size(); ++i) {
        const int nPart = m_vecIndex[i];
        m_pEffect->SetScale(m_fScaleX, 1.0f, m_fScaleY, nPart, 0);
        m_pEffect->SetRotation(m_nTurnA * kNumRadiansPerDegree, m_nTurnC * kNumRadiansPerDegree,
                               m_nTurnB * kNumRadiansPerDegree, nPart, 0);
        m_pEffect->SetColor(m_dwColor, nPart, 0);
        // At spacing 64 and x scale 0.6, character 1 is offset by 64 * 0.6 * 0.6 = 23.04.
        m_pEffect->SetOffset(static_cast<float>(i) * m_nSpacing * m_fScaleX * 0.6f, 0.0f, 0.0f, nPart, 0);
    }
    m_pEffect->Process();
    CGameMap* pMap = GetGameMap();
    int wx = 0, wy = 0, bx = 0, by = 0;
    pMap->Screen2World(m_nX, m_nY, &wx, &wy);
    pMap->World2Bg(wx, wy, &bx, &by);
    m_pEffect->Show(bx, by, -1);
}
