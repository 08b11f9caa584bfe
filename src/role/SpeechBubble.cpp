#include "role/SpeechBubble.h"

#include <cstdlib>
#include <cstring>

#include "chat/ChatText.h"
#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/IMyBitmap.h"
#include "platform/gfx/MyBitmap.h"

namespace {

platform::data::IDataAni* BubbleAni(int nPetStyle) {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData)
        return nullptr;
    if (nPetStyle == 1)
        return pData->GetDataAni("ani/control.ani", "PetSay", 1, 30000);
    return pData->GetDataAni("ani/common.ani", "Dialog", 1, 30000);
}

}  // namespace

CSpeechBubble::CSpeechBubble()
    : m_szText{}, m_nX(0), m_nY(0), m_nOpensLeft(0), m_sizeFont{0, 0}, m_dwStart(0), m_cEmote(0),
      m_dwDuration(6000), m_fScale(1.0f) {}

void CSpeechBubble::SetText(const char* pszText, DWORD dwDuration, float fScale) {
    if (!pszText)
        return;
    const size_t nLimit = fScale > 1.0f ? TEXT_SIZE : 128;
    if (std::strlen(pszText) >= nLimit)
        return;
    m_dwDuration = dwDuration;
    m_dwStart = timeGetTime();
    m_fScale = fScale;
    std::strncpy(m_szText, pszText, TEXT_SIZE - 1);
    m_szText[TEXT_SIZE - 1] = '\0';
    m_cEmote = 0;
    if (std::strlen(m_szText) == 3 && m_szText[0] == '#' && m_szText[1] >= '0' && m_szText[1] <= '9' &&
        m_szText[2] >= '0' && m_szText[2] <= '9') {
        m_cEmote = 1;
        std::memmove(m_szText, m_szText + 1, 3);
    }
}

BOOL CSpeechBubble::IsShowing() const { return m_szText[0] != '\0' && timeGetTime() - m_dwStart < m_dwDuration; }

BOOL CSpeechBubble::HasExpired() const { return timeGetTime() - m_dwStart > m_dwDuration; }

int CSpeechBubble::Show(int x, int y, int nSide, int nPetStyle) {
    if (m_szText[0] == '\0')
        return 0;
    const DWORD dwNow = timeGetTime();
    if (dwNow - m_dwStart >= m_dwDuration) {
        m_szText[0] = '\0';
        return 0;
    }
    m_nOpensLeft = (((nSide + 7) % 8) + 8) % 8 >= 4 ? 1 : 0;
    m_nX = x;
    m_nY = y;
    CMyBitmap::GetFontSize(m_sizeFont);
    if (m_cEmote) {
        const int n = std::atoi(m_szText);
        IRoleData* pRoleData = RoleDataQuery();
        if (!pRoleData || n < 0 || n >= pRoleData->QueryInfo78())
            return 0;
        platform::data::IDataAni* pAni = pRoleData->QueryInfo79(n, 0);
        if (!pAni || pAni->GetFrameAmount() <= 0)
            return 0;
        const int nFrame = static_cast<int>((dwNow - m_dwStart) / 200 % static_cast<DWORD>(pAni->GetFrameAmount()));
        pAni->Show(nFrame, x - 10, y, 0, 0);
        return 1;
    }
    // The plain balloon is looked up once when it is also the frame.
    platform::data::IDataAni* pFrameAni = BubbleAni(nPetStyle);
    platform::data::IDataAni* pTextAni = nPetStyle == 1 ? BubbleAni(0) : pFrameAni;
    const int nTop = DrawFrame(pFrameAni, nPetStyle);
    DrawText(nTop, nPetStyle, pTextAni);
    return 1;
}

int CSpeechBubble::DrawFrame(platform::data::IDataAni* pAni, int nPetStyle) {
    if (!pAni)
        return 0;
    IMyBitmap* pFrame = pAni->GetFrame(m_nOpensLeft ? 1 : 0);
    if (!pFrame)
        return 0;
    const int nLeft = m_nOpensLeft ? m_nX - (nPetStyle == 1 ? 120 : 170) : m_nX;
    int w = 0, h = 0;
    pFrame->GetSize(w, h);
    int nTop = m_nY;
    if (m_fScale > 1.0f)
        nTop = static_cast<int>(m_nY - (h * m_fScale - h)) + 70;
    pFrame->ShowEx(nLeft, nTop, nullptr, w, static_cast<int>(h * m_fScale * 1.1f), 0, 0, 0);
    return nTop;
}

void CSpeechBubble::DrawText(int nFrameTop, int nPetStyle, platform::data::IDataAni* pAni) {
    int nOriginX = m_nX + 12;
    if (m_nOpensLeft)
        nOriginX = m_nX - (nPetStyle == 1 ? 108 : 158);
    const int nOriginY = nFrameTop + 8;
    if (m_szText[0] == '\0')
        return;
    if (!pAni || !pAni->GetFrame(0))
        return;
    const int nCellW = m_sizeFont.iWidth;
    const int nCells = (nPetStyle == 1 ? 106 : 160) / (nCellW + 1);
    if (nCells <= 0)
        return;
    IGameDataSet* pData = GameDataSetQuery();
    IDataIcon* pFaces = pData ? pData->Slot23(0) : nullptr;
    const int nLineH = m_sizeFont.iHeight + 1;
    // Plain characters in cell after cell of one line are drawn as one text:
    // a text gives a byte half a cell of the font's size and a pair a whole
    // one, as the cells do, and cuts each glyph to its cell, so each lands
    // where it would alone, for one draw a line instead of one a character.
    // Faces, and bytes a text would read otherwise (a pair not led by a lead
    // byte), are drawn alone, in their turn.
    // The run is a piece of the text, so it fits a buffer of the text's
    // size: no allocation a bubble a frame.
    char szRun[TEXT_SIZE];
    size_t nRunBytes = 0;
    int nRunCell = 0, nNextCell = -1;
    const auto showRun = [&] {
        if (nRunBytes == 0) return;
        szRun[nRunBytes] = '\0';
        CMyBitmap::ShowString(nOriginX + (nRunCell % nCells) * nCellW, nOriginY + (nRunCell / nCells) * nLineH, 0xFFFF00,
                              szRun, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
        nRunBytes = 0;
    };
    LayOut(m_szText, nCells, IsGameLanguage("English"), [&](int c, const char* p, int nBytes, int nKind) {
        const bool bPlain = nCellW * 2 == CMyBitmap::GetFontSize() &&
                            (nKind == 0 ? static_cast<BYTE>(p[0]) < 0x80
                                        : nKind == 1 && ::IsDBCSLeadByte(static_cast<BYTE>(p[0])) && p[1] != 0);
        if (bPlain) {
            if (c != nNextCell || c / nCells != nRunCell / nCells) {
                showRun();
                nRunCell = c;
            }
            if (nRunBytes + static_cast<size_t>(nBytes) < sizeof szRun) {
                std::memcpy(szRun + nRunBytes, p, static_cast<size_t>(nBytes));
                nRunBytes += static_cast<size_t>(nBytes);
            }
            nNextCell = c + (nKind == 1 ? 2 : 1);
            return;
        }
        showRun();
        nNextCell = -1;
        const int x = nOriginX + (c % nCells) * nCellW;
        const int y = nOriginY + (c / nCells) * nLineH;
        char szPiece[4] = {};
        std::memcpy(szPiece, p, static_cast<size_t>(nBytes));
        if (nKind == 2)
            ShowChatText(x, y, 0xFFFF00, szPiece, pFaces, 22, 22, 0, 14, 1, 0);
        else
            CMyBitmap::ShowString(x, y, 0xFFFF00, szPiece, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
    });
    showRun();
}
