/*
 * Holds the on-screen tips in one lazily created manager and draws them as framed text boxes.
 * AddTip stores a tip or refreshes the one with the same text. Show must run each frame: it first
 * drops expired tips and works out the blink colour, then draws what is left, so an expired tip is
 * not drawn again.
 */
#include "effects/AttribTipManager.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "scripts/FlowText.h"
#include "shell/MyShellDlg.h"

namespace {

CAttribTipManager* g_pAttribTipManager = nullptr;

}  // namespace

CAttribTipManager* GetAttribTipManager() {
    if (!g_pAttribTipManager) g_pAttribTipManager = new CAttribTipManager;
    return g_pAttribTipManager;
}

// Clearing the pointer lets a later GetAttribTipManager build a fresh manager.
void DestroyAttribTipManager() {
    delete g_pAttribTipManager;
    g_pAttribTipManager = nullptr;
}

void CAttribTipManager::AddTip(const char* szText, unsigned dwColor, unsigned char bKind, int nX, int nY,
                               unsigned dwDuration) {
    // Overlong text is dropped, not cut.
    if (!szText || !szText[0] || std::strlen(szText) > MAX_TEXT) return;
    if (dwColor == 0) dwColor = 255;
    const DWORD now = GetTickCount();
    for (AttribTip& tip : m_vecTip) {
        // The text is the key: a repeat restarts the time, takes the new place and duration and
        // starts the blink, but keeps its first colour and kind.
        if (tip.strText != szText) continue;
        tip.bBlink = 1;
        tip.dwStart = now;
        tip.nX = nX;
        tip.nY = nY;
        tip.dwDuration = dwDuration;
        return;
    }
    AttribTip tip;
    tip.strText = szText;
    tip.bKind = bKind;
    tip.dwColor = tip.dwShowColor = dwColor;
    tip.dwStart = now;
    tip.nX = nX;
    tip.nY = nY;
    tip.dwDuration = dwDuration;
    m_vecTip.push_back(tip);
}

void CAttribTipManager::Step() {
    const DWORD now = GetTickCount();
    // Walking backwards, an erase shifts only tips already handled.
    for (size_t i = m_vecTip.size(); i-- > 0;) {
        AttribTip& tip = m_vecTip[i];
        const DWORD e = now - tip.dwStart;
        if (e >= (tip.dwDuration ? tip.dwDuration : static_cast<DWORD>(DEFAULT_MS))) {
            m_vecTip.erase(m_vecTip.begin() + static_cast<long>(i));
            continue;
        }
        if (!tip.bBlink) continue;
        if (e < BLINK_MS) {
            // The colour flips every 300 ms: inverted from 0 to 299, plain from 300 to 599, and so
            // on. For 0x0000FF the inverse is 0xFFFF00.
            tip.dwShowColor = (e / BLINK_STEP_MS) % 2 == 0 ? 0xFFFFFFu - tip.dwColor : tip.dwColor;
        } else {
            tip.bBlink = 0;
            tip.dwShowColor = tip.dwColor;
        }
    }
}

void CAttribTipManager::Draw() {
    if (m_vecTip.empty()) return;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "AttributeM_TipBG", 1, 30000) : nullptr;
    if (!pAni) return;
    int pw = 0, ph = 0;
    pAni->GetSize(0, pw, ph);
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    const int cw = pw - 12, ch = ph - 12;
    const RECT rcPiece{0, 0, 20, 20};
    for (AttribTip& tip : m_vecTip) {
        CFlowText text;
        text.SetWidth(40 * cell.iWidth);
        text.SetColor(tip.dwShowColor);
        text.SetText(tip.strText.c_str(), 0);
        const int th = text.GetSize().iHeight;
        // The box holds the text plus 8 pixels above and below, but is never lower than the
        // background image or 42.
        const int bh = std::max(std::max(th + 16, ph), 42);
        int x0 = (W - 306) / 2 - 4, y0 = (H - (th + 16)) / 2;
        // Both coordinates must be non-zero to place a tip; otherwise it is centred. On a screen
        // 1024 wide x0 is 355, and the 314 wide box has its middle at 512.
        if (tip.nX != 0 && tip.nY != 0) {
            x0 = tip.nX - 4;
            y0 = tip.nY;
        }
        if (m_vecTip.size() == 1) y0 -= 8;
        tip.nBoxX = x0;
        tip.nBoxY = y0;
        tip.nBoxHeight = bh;
        // Nine pieces form the box: corners keep their size while edges and centre stretch. If cw
        // is 20, the columns are 20, 274 and 20 wide.
        const int xs[3] = {x0, x0 + cw, x0 + BOX_WIDTH - cw};
        const int ws[3] = {cw, BOX_WIDTH - 2 * cw, cw};
        const int ys[3] = {y0, y0 + ch, y0 + bh - ch};
        const int hs[3] = {ch, bh - 2 * ch, ch};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                pAni->ShowEx(row * 3 + col, xs[col], ys[row], &rcPiece, ws[col], hs[row], 0, 0);
        // Text of 40 bytes or more starts higher, leaving room for a second line.
        text.Show(x0 + 8, y0 + (std::strlen(tip.strText.c_str()) >= 40 ? 5 : 11));
    }
}

void CAttribTipManager::Show() {
    Step();
    Draw();
}
