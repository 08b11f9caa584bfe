/*
 * Shows one system message as wrapped lines that stay for a while and then fade, with an animated
 * icon beside it for a limited time. SetMessage splits the text and marks it new and active; Show
 * and ShowIcon derive everything else from the age since m_dwStartTick, which SetMessage does not
 * touch. Position, font, size, colour and wrap width are read from the game texts.
 */
#include "effects/SysMsgDisplay.h"

#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatText.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

int CSysMsgDisplay::SetMessage(const char* pszText) {
    m_strMessage.clear();
    m_vecLines.clear();
    // Null counts as an empty message, which still becomes active.
    m_strMessage = pszText ? pszText : "";
    SplitTextByWidth(m_strMessage.c_str(), std::atoi(GameText(160193)), m_vecLines);
    m_bNew = 1;
    m_bActive = 1;
    return 1;
}

void CSysMsgDisplay::ShowIcon(int x, int y, int nKind) {
    // Stays -1 when this call draws no icon.
    m_nLastIconFrame = -1;
    // The unsigned difference stays right when the tick counter wraps round.
    const DWORD e = timeGetTime() - m_dwStartTick;
    const char* pszTitle = nullptr;
    if (nKind == 0 && e <= HERO_ICON_MS) pszTitle = "Sys_Message1";
    if (nKind == 1 && e <= SCREEN_ICON_MS) pszTitle = "Sys_Message2";
    if (!pszTitle) return;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni("ani/Control.Ani", pszTitle, 1, 30000) : nullptr;
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    // The frame follows the global clock, not the message's age, so a new message does not restart
    // the animation.
    m_nLastIconFrame = static_cast<int>(timeGetTime() / FRAME_MS % static_cast<DWORD>(pAni->GetFrameAmount()));
    pAni->Show(m_nLastIconFrame, x, y, 0, 0);
}

void CSysMsgDisplay::Show() {
    m_bNew = 0;
    const int x = std::atoi(GameText(160194)), y = std::atoi(GameText(160195));
    const int nSize = std::atoi(GameText(160197));
    // Read as hexadecimal; the mask clears the top byte, where the fade's alpha goes later.
    const DWORD dwRgb = static_cast<DWORD>(std::strtoul(GameText(160199), nullptr, 16)) & 0xFFFFFF;
    char szFont[64];
    SafeStrCopy(szFont, sizeof szFont, GameText(160196));
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    // Lines are one and a half font heights apart: 24 for a height of 16.
    const int nStep = cell.iHeight * 3 / 2;
    const DWORD e = timeGetTime() - m_dwStartTick;
    int nAlpha = 255;
    if (e > SHOW_MS) {
        const DWORD t = e - SHOW_MS;
        if (t > FADE_MS) {
            m_bActive = 0;
            return;
        }
        // Falls evenly from 255 to 0 over FADE_MS; halfway it is 127. Past that the message turns
        // inactive above and nothing is drawn.
        nAlpha = static_cast<int>((1.0 - static_cast<double>(t) / FADE_MS) * 255);
    }
    m_nLastAlpha = nAlpha;
    const DWORD dwColor = (static_cast<DWORD>(nAlpha) << 24) | dwRgb;
    for (size_t k = 0; k < m_vecLines.size(); ++k)
        CMyBitmap::ShowString(x, y + static_cast<int>(k) * nStep, dwColor, m_vecLines[k].c_str(),
                              szFont[0] ? szFont : nullptr, nSize, 0, _TEXT_STYLE_NORMAL, 0xff000000);
}

void CSysMsgDisplay::Reset() {
    m_strMessage.clear();
    m_vecLines.clear();
    m_dwStartTick = 0;
    m_bNew = 0;
    m_bActive = 0;
}

CSysMsgDisplay* GetSysMsgDisplay() {
    static CSysMsgDisplay s_objDisplay;
    return &s_objDisplay;
}
