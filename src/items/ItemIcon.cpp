// How an item shows itself in a cell: its type's icon picture.
#include <cstdio>

#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"

const char* GetQualityFrameName(int) { return nullptr; }

void ShowItemTypeIcon(DWORD idType, int x, int y, BOOL bHalf, int nWidth, int nEdge) {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return;
    char szTitle[32];
    snprintf(szTitle, sizeof szTitle, "Item%u", idType);
    platform::data::IDataAni* pAni = pData->GetDataAni("ani/ItemMinIcon.Ani", szTitle, 1, 30000);
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    const int nFrames = pAni->GetFrameAmount();
    const int nFrame = nFrames >= 2 ? static_cast<int>((timeGetTime() / 100) % static_cast<DWORD>(nFrames)) : 0;
    int w = 0, h = 0;
    pAni->GetSize(nFrame, w, h);
    int nDrawW = nEdge, nDrawH = nEdge;
    if (nWidth != -1) {
        nDrawW = nDrawH = nWidth;
    } else if (bHalf) {
        nDrawW = w / 2;
        nDrawH = h / 2;
    }
    const RECT rcSrc{0, 0, w, h};
    pAni->ShowEx(nFrame, x, y, &rcSrc, nDrawW, nDrawH, 0, 0);
}

void CItem::ShowIcon(int x, int y, BOOL bHalf, int nWidth, int nEdge) const {
    ShowItemTypeIcon(m_idType, x, y, bHalf, nWidth, nEdge);
}

void CItem::ShowExpBallFill(int x, int y, int w, int h) const {
    if (w > 0 && h > 0)
        ShowItemTypeIcon(m_idType, x, y, FALSE, w, h);
    else
        ShowItemTypeIcon(m_idType, x, y, FALSE, -1, 64);
}

void CItem::ShowSeminarMark(int x, int y, int w, int h) const { ShowExpBallFill(x, y, w, h); }
