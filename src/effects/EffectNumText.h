// A short text whose characters are separate named 3D effects, scaled,
// turned, tinted and spaced; the floating numbers draw their digits with it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class IGame3DEffect;

class CEffectNumText {
public:
    CEffectNumText();
    ~CEffectNumText();
    CEffectNumText(const CEffectNumText&) = delete;
    CEffectNumText& operator=(const CEffectNumText&) = delete;

    // Nothing for a null text, the text shown now, more than 31 characters
    // or a names count other than the text's length; otherwise one looping
    // effect per character, named by the name of its index.
    void SetText(const char* pszText, const std::vector<std::string>& vecNames);
    // Draws at a screen point through the current map.
    void Show();
    // Empty again with the first settings, keeping the effect for reuse.
    void Reset();

    const char* GetText() const { return m_szText; }
    IGame3DEffect* GetEffect() const { return m_pEffect; }

    int m_nX = 0;
    int m_nY = 0;
    DWORD m_dwColor = 0xFFFFFFFF;
    float m_fScaleX = 0.6f;
    float m_fScaleY = 1.0f;
    int m_nTurnA = 0;
    int m_nTurnB = 0;
    int m_nTurnC = 0;
    int m_nSpacing = 0;

private:
    char m_szText[32] = {};
    std::vector<int> m_vecIndex;  // the effect set's index of each character
    IGame3DEffect* m_pEffect = nullptr;
};
