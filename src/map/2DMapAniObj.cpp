#include "map/2DMapAniObj.h"

#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/IMyBitmap.h"

namespace {
constexpr int kAniObjViewMargin = 8;
}

C2DMapAniObj::C2DMapAniObj() : m_dwAniBegin(timeGetTime()) {
    m_nObjType = OBJ_TYPE;
    m_dwARGB = 0xFFFFFFFF;
}

void C2DMapAniObj::GetBase(CMySize* pSizeBase) {
    if (pSizeBase) *pSizeBase = CMySize{m_nBaseWidth, m_nBaseHeight};
}

void C2DMapAniObj::SetBase(int nWidth, int nHeight) {
    m_nBaseWidth = nWidth;
    m_nBaseHeight = nHeight;
}

BOOL C2DMapAniObj::SetAni(const char* pszFile, const char* pszTitle) {
    if (!pszFile || !pszTitle) return FALSE;
    m_strAniFile = pszFile;
    m_strAniTitle = pszTitle;
    return TRUE;
}

IMyBitmap* C2DMapAniObj::CurrentFrame() {
    platform::data::IDataAni* pAni = QueryMapObjAni(m_strAniFile.c_str(), m_strAniTitle.c_str(), 0, 30000);
    if (!pAni) return nullptr;
    const DWORD dwAmount = static_cast<DWORD>(pAni->GetFrameAmount());
    if (dwAmount == 0) return nullptr;
    const DWORD dwInterval = m_dwFrameInterval == 0 ? 1 : m_dwFrameInterval;
    m_nCurFrame = static_cast<int>((timeGetTime() - m_dwAniBegin) / dwInterval % dwAmount);
    return pAni->GetFrame(m_nCurFrame);
}

bool C2DMapAniObj::ScreenPoint(int* pX, int* pY) {
    CGameMap* pMap = GetMap();
    if (!pMap) return false;
    int wx = 0, wy = 0;
    pMap->Cell2World(m_nPosX, m_nPosY, &wx, &wy);
    pMap->World2Screen(wx, wy, pX, pY);
    *pX += m_nOffsetX;
    *pY += m_nOffsetY;
    return true;
}

void C2DMapAniObj::Show(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    IMyBitmap* pFrame = CurrentFrame();
    int x = 0, y = 0;
    if (!pFrame || !ScreenPoint(&x, &y)) return;
    pMap->ScaleScreenPos(&x, &y);
    pFrame->SetColor(m_dwARGB >> 24, (m_dwARGB >> 16) & 0xFF, (m_dwARGB >> 8) & 0xFF, m_dwARGB & 0xFF);
    int w = 0, h = 0;
    pFrame->GetSize(w, h);
    const int s = pMap->GetScale();
    const int nWidth = w * s / 128, nHeight = h * s / 128;
    // A size of 0 would mean the whole picture to the library.
    if (nWidth > 0 && nHeight > 0) pFrame->ShowEx(x, y, nullptr, nWidth, nHeight);
}

void C2DMapAniObj::Process(BOOL* /*pbOver*/) {
    CGameMap* pMap = GetMap();
    if (pMap && pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, kAniObjViewMargin)) pMap->AddShowObj(this);
}

BOOL C2DMapAniObj::IsFocus() {
    CGameMap* pMap = GetMap();
    platform::data::IDataAni* pAni =
        pMap ? QueryMapObjAni(m_strAniFile.c_str(), m_strAniTitle.c_str(), 0, 30000) : nullptr;
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(m_nCurFrame) : nullptr;
    int x = 0, y = 0;
    if (!pFrame || !ScreenPoint(&x, &y)) return FALSE;
    int mx = 0, my = 0;
    GetMousePos(&mx, &my);
    pMap->UnscaleScreenPos(&mx, &my);
    return pFrame->IsTransparent(mx - x, my - y) ? FALSE : TRUE;
}
