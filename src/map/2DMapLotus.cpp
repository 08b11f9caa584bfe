/*
 * Plays and draws a lotus, and shifts it for a moment when it is touched. Process advances the
 * bump, picks a frame by the clock and queues the object; Show then draws it, on frame 0 while the
 * state is set but not applied. ApplyState starts a play-through by making the two states equal,
 * and Show ends it at the last frame by clearing m_nAppliedState. Drawing and hit tests share
 * DrawnPoint, so both follow the bump.
 */
#include "map/2DMapLotus.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugOut.h"
#include "platform/core/Profile.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"

namespace {

constexpr const char* LOTUS_INI = "./ini/Lotus.ini";
// The bump of direction d.
constexpr int LOTUS_STEP_X[8] = {1, 1, 1, 0, -1, -1, -1, 0};
constexpr int LOTUS_STEP_Y[8] = {-1, 0, 1, 1, 1, 0, -1, -1};

int LotusConfigValue(const char* pszKey, int nDefault) {
    return static_cast<int>(GetPrivateProfileIntA("LotusConfig", pszKey, nDefault, LOTUS_INI));
}

}  // namespace

const LotusConfig& GetLotusConfig() {
    static const LotusConfig s_config{LotusConfigValue("NeedTime", 2000), LotusConfigValue("RandTime", 4000),
                                      LotusConfigValue("SelfMove", -5), LotusConfigValue("OtherMove", 10)};
    return s_config;
}

C2DMapLotus::C2DMapLotus() : m_dwAniBegin(timeGetTime()) {
    m_nObjType = MAP_LOTUS;
    GetLotusConfig();
}

void C2DMapLotus::GetBase(CMySize* pSizeBase) {
    if (pSizeBase)
        *pSizeBase = CMySize{m_nBaseW, m_nBaseH};
}

void C2DMapLotus::SetBase(int nWidth, int nHeight) {
    m_nBaseW = nWidth > 0 ? nWidth : 1;
    m_nBaseH = nHeight > 0 ? nHeight : 1;
}

BOOL C2DMapLotus::Load(FILE* pFile) {
    int32_t values[8];
    if (!MapFileReadText(pFile, m_szAniFile, sizeof(m_szAniFile)) ||
        !MapFileReadText(pFile, m_szAniTitle, sizeof(m_szAniTitle)) || !MapFileRead(pFile, values, sizeof(values)))
        return FALSE;
    SetPos(values[0], values[1]);
    SetBase(values[2], values[3]);
    m_nOffsetX = values[4];
    m_nOffsetY = values[5];
    m_dwFrameInterval = static_cast<DWORD>(values[6]);
    // The low 16 bits are draw flags, the high 16 the state. 0x00010020 gives flags 0x20 and state
    // 1, which is stored as state 3 with m_bTouchable set.
    const DWORD dwPacked = static_cast<DWORD>(values[7]);
    m_dwShowFlags = dwPacked & 0xFFFF;
    int nState = static_cast<int>(dwPacked >> 16);
    m_bTouchable = FALSE;
    if (nState == 1) {
        nState = 3;
        m_bTouchable = TRUE;
    }
    SetState(nState);
    return TRUE;
}

void C2DMapLotus::ApplyState() {
    // Equal states mean it is already playing, and restarting the clock then would throw it back
    // to the first frame.
    if (m_nState != m_nAppliedState) {
        m_nAppliedState = m_nState;
        m_dwAniBegin = timeGetTime();
    }
}

void C2DMapLotus::StepBump() {
    if (!m_bMoving)
        return;
    const DWORD t = timeGetTime() - m_dwMoveBegin;
    if (t > m_dwMoveTime) {
        m_bMoving = FALSE;
        m_dwMoveBegin = m_dwMoveTime = 0;
        m_nMoveNowX = m_nMoveNowY = 0;
        return;
    }
    // The shift grows evenly until half time, then shrinks back to 0. For a bump of -5 over 3000
    // ms, t = 750 gives a factor of 0.5 and, truncated, -2; t = 1500 gives the full -5. A half of
    // 0 skips both divisions.
    const double dHalf = m_dwMoveTime / 2;
    double dFactor = 1.0;
    if (dHalf > 0 && t < dHalf)
        dFactor = t / dHalf;
    else if (dHalf > 0 && t > dHalf)
        dFactor = 1.0 - (t - dHalf) / dHalf;
    m_nMoveNowX = static_cast<int>(dFactor * m_nMoveX);
    m_nMoveNowY = static_cast<int>(dFactor * m_nMoveY);
    char szText[96];
    snprintf(szText, sizeof(szText), "%u : MoveNow.x = %d, MoveNow.y = %d",
             static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)), m_nMoveNowX, m_nMoveNowY);
    OutputDebugStringA(szText);
}

void C2DMapLotus::Process(BOOL* /*pbOver*/) {
    // Runs before the view test, so a bump that began on screen still ends after the lotus has
    // left the view.
    StepBump();
    CGameMap* pMap = GetMap();
    if (!pMap || !pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, 12))
        return;
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 60000);
    if (!pAni || pAni->GetFrameAmount() <= 0)
        return;
    const DWORD dwInterval = m_dwFrameInterval ? m_dwFrameInterval : 1;
    m_nFrame = static_cast<int>((timeGetTime() - m_dwAniBegin) / dwInterval %
                                static_cast<DWORD>(pAni->GetFrameAmount()));
    pMap->AddShowObj(this);
}

// The picture's top left corner, with the bump added in world units before projection. Pass true
// to draw at the map's zoom, false to compare with bitmap pixels.
CMyPos C2DMapLotus::DrawnPoint(bool bScaled) {
    CGameMap* pMap = GetMap();
    CMyPos pos{0, 0};
    if (!pMap)
        return pos;
    int wx = 0, wy = 0;
    pMap->Cell2World(m_nPosX, m_nPosY, &wx, &wy);
    pMap->World2Screen(wx + m_nMoveNowX, wy + m_nMoveNowY, &pos.x, &pos.y);
    pos.x -= m_nOffsetX;
    pos.y -= m_nOffsetY;
    if (bScaled)
        pMap->ScaleScreenPos(&pos.x, &pos.y);
    return pos;
}

void C2DMapLotus::Show(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 60000);
    if (!pMap || !pAni || pAni->GetFrameAmount() <= 0)
        return;
    // A state set but not applied rests on frame 0; state 0 is exempt and keeps looping.
    if (m_nState != 0 && m_nState != m_nAppliedState)
        m_nFrame = 0;
    IMyBitmap* pFrame = pAni->GetFrame(m_nFrame);
    if (!pFrame)
        return;
    const CMyPos pos = DrawnPoint(true);
    const int s = pMap->GetScale();
    int w = 0, h = 0;
    pFrame->GetSize(w, h);
    pFrame->SetColor(m_dwARGB >> 24, (m_dwARGB >> 16) & 0xFF, (m_dwARGB >> 8) & 0xFF, m_dwARGB & 0xFF);
    // A scale of 128 is full size, so 64 halves the picture.
    pFrame->ShowEx(pos.x, pos.y, nullptr, w * s / 128, h * s / 128, 0, m_dwShowFlags, 0);
    // The last frame has been drawn, so a lotus with a state rests until ApplyState is called
    // again.
    if (m_nFrame >= pAni->GetFrameAmount() - 1)
        m_nAppliedState = 0;
}

RECT C2DMapLotus::GetRect() {
    RECT rect{0, 0, 0, 0};
    CGameMap* pMap = GetMap();
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 60000);
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(0) : nullptr;
    if (!pMap || !pFrame)
        return rect;
    const CMyPos pos = DrawnPoint(true);
    const int s = pMap->GetScale();
    rect.left = pos.x;
    rect.top = pos.y;
    rect.right = pos.x + pFrame->GetWidth() * s / 128;
    rect.bottom = pos.y + pFrame->GetHeight() * s / 128;
    return rect;
}

BOOL C2DMapLotus::HitTestAt(CMyPos posWorld) {
    CGameMap* pMap = GetMap();
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 60000);
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(0) : nullptr;
    if (!pMap || !pFrame)
        return FALSE;
    int x = 0, y = 0;
    // Both points are in unscaled screen coordinates, so their difference is a pixel of frame 0
    // and is checked against its size before the lookup.
    pMap->World2Screen(posWorld.x, posWorld.y, &x, &y);
    const CMyPos pos = DrawnPoint(false);
    const int dx = x - pos.x, dy = y - pos.y;
    if (dx < 0 || dy < 0 || dx >= pFrame->GetWidth() || dy >= pFrame->GetHeight())
        return FALSE;
    return !pFrame->IsTransparent(dx, dy);
}

BOOL C2DMapLotus::IsFocus() {
    CGameMap* pMap = GetMap();
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 60000);
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(m_nFrame) : nullptr;
    if (!pMap || !pFrame)
        return FALSE;
    int mx = 0, my = 0;
    GetMousePos(&mx, &my);
    pMap->UnscaleScreenPos(&mx, &my);
    const CMyPos pos = DrawnPoint(false);
    return !pFrame->IsTransparent(mx - pos.x, my - pos.y);
}

BOOL C2DMapLotus::IsNeighbour(C2DMapLotus* pOther) {
    if (!pOther || pOther == this)
        return FALSE;
    const RECT a = GetRect(), b = pOther->GetRect();
    // Neighbours overlap or just touch on both axes: their centres are no farther apart than the
    // half sizes added together. Widths of 100 at left 0 and left 100 have centres 50 and 150, and
    // 100 <= 50 + 50 holds.
    const int ax = (a.left + a.right) / 2, ay = (a.top + a.bottom) / 2;
    const int bx = (b.left + b.right) / 2, by = (b.top + b.bottom) / 2;
    const int hw = (a.right - a.left) / 2 + (b.right - b.left) / 2;
    const int hh = (a.bottom - a.top) / 2 + (b.bottom - b.top) / 2;
    return std::abs(ax - bx) <= hw && std::abs(ay - by) <= hh;
}

// The link is one-way and not owned, so the other lotus must still exist whenever Touch runs.
// Links beyond LOTUS_MAX_NEIGHBOURS are dropped silently.
void C2DMapLotus::AddNeighbour(C2DMapLotus* pOther) {
    if (pOther && m_vecNeighbour.size() < LOTUS_MAX_NEIGHBOURS)
        m_vecNeighbour.push_back(pOther);
}

void C2DMapLotus::Touch(BOOL bSelf, CMyPos posTarget) {
    // A bump under way is not restarted. A neighbour is pushed only while it rests, whereas a
    // direct touch also works on a lotus that is playing.
    if (m_nState != 3 || m_bMoving || !(bSelf || m_nState != m_nAppliedState))
        return;
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    const LotusConfig& config = GetLotusConfig();
    m_bMoving = TRUE;
    m_dwMoveBegin = timeGetTime();
    m_dwMoveTime = static_cast<DWORD>(config.nNeedTime + RandomInt(config.nRandTime, FALSE));
    int tx = 0, ty = 0;
    pMap->World2Cell(posTarget.x, posTarget.y, &tx, &ty);
    const int d = pMap->GetDirection(m_nPosX, m_nPosY, tx, ty) & 7;
    // With the default settings, direction 0 moves the touched lotus by (-5, 5) and a neighbour by
    // (10, -10).
    const int nAmount = bSelf ? config.nSelfMove : config.nOtherMove;
    m_nMoveX = nAmount * LOTUS_STEP_X[d];
    m_nMoveY = nAmount * LOTUS_STEP_Y[d];
    m_nMoveNowX = m_nMoveNowY = 0;
    // Neighbours are called with FALSE and do not pass the touch on, so a bump spreads over one
    // link only.
    if (bSelf) {
        for (C2DMapLotus* pNeighbour : m_vecNeighbour)
            pNeighbour->Touch(FALSE, posTarget);
    }
}
