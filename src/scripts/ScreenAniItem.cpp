/*
 * Finds its animation anew on each draw, so the item holds just a title and numbers, and draws
 * nothing when the title is empty or the data set, section or frame is missing.
 */
#include "scripts/ScreenAniItem.h"

#include <algorithm>

#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

void CScreenAniItem::Show() {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni =
        pData && !m_strTitle.empty() ? pData->GetDataAni("ani/Control.Ani", m_strTitle.c_str(), 1, 30000) : nullptr;
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(0) : nullptr;
    if (!pFrame) return;
    if (m_nMode != MODE_FULL_SCREEN) {
        pFrame->Show(m_nX, m_nY, m_nValue, 0);
        return;
    }
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    // The source is cut to the screen size before stretching: on 800 x 600 a 1,024 x 768 frame
    // shows its top left 800 x 600 unscaled, while a 400 x 300 one is doubled.
    RECT rc{0, 0, std::min(pFrame->GetWidth(), W), std::min(pFrame->GetHeight(), H)};
    pFrame->ShowEx(0, 0, &rc, W, H, m_nValue, 0, 0);
}
