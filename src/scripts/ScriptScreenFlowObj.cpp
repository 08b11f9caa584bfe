/*
 * Reads swarms of drifting effects from an ini file and moves their items frame by frame. Load
 * makes one flow object per section; ReadSection fills in its density, effects and speeds, and
 * then BuildItems scatters the items over the screen. From then on the user calls StepItem for
 * each item and Deactivate for one that has left; a parked item later comes back through Enter at
 * an edge that suits the direction. SetSpeedFactor changes the pace of all items through values
 * that MoveItem reads at each step.
 */
#include "scripts/ScriptScreenFlowObj.h"

#include <cstdlib>

#include "base/Assert.h"
#include "base/DebugLog.h"
#include "base/IniFileData.h"
#include "base/SharedHelpers.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"

namespace {

// More items than a screen shows are never drawn apart.
constexpr DWORD kMaxFlowDensity = 1000;

// Drops empty pieces and treats null as empty text. With '-' as separator a sign is lost, so "-5"
// gives "5".
std::vector<std::string> FlowSplit(const char* pszText, char cSeparator) {
    std::vector<std::string> out;
    std::string piece;
    for (const char* p = pszText ? pszText : ""; *p; ++p) {
        if (*p == cSeparator) {
            if (!piece.empty()) out.push_back(piece);
            piece.clear();
        } else {
            piece += *p;
        }
    }
    if (!piece.empty()) out.push_back(piece);
    return out;
}

// Only writes to the log; the caller carries on and decides what to do.
void FlowAssert(int nLine) { LogMsg("\xA1\xEF" "ASSERT(0 != dwSplitNum) in %d line of %s\xA1\xEF", nLine, "ScriptScreenFlowObj"); }

// A real range "a" or "a-b"; FALSE when the text gives no value.
BOOL FlowRange(const char* pszText, float* pMin, float* pMax) {
    const std::vector<std::string> parts = FlowSplit(pszText, '-');
    // The outputs are untouched here, so the caller's earlier values stay in force.
    if (parts.empty()) return FALSE;
    *pMin = static_cast<float>(std::atof(parts[0].c_str()));
    *pMax = parts.size() >= 2 ? static_cast<float>(std::atof(parts[1].c_str())) : *pMin;
    return TRUE;
}

}  // namespace

CScriptScreenFlowObj::~CScriptScreenFlowObj() { ClearItems(); }

void CScriptScreenFlowObj::ClearItems() {
    for (FlowObjInfo* p : m_vecItem) delete p;
    m_vecItem.clear();
}

// Density and effects are required, the speeds optional. A single density of 0 is rejected, while
// a range may start at 0.
BOOL CScriptScreenFlowObj::ReadSection(const CIniFileSection& section, CScriptScreenFlowObj& obj) {
    const char* pszDensity = section.GetString("Density", nullptr);
    const char* pszEffects = section.GetString("Effects", nullptr);
    if (!pszDensity || !pszEffects) return FALSE;
    const std::vector<std::string> density = FlowSplit(pszDensity, '-');
    if (density.empty()) {
        FlowAssert(__LINE__);
        return FALSE;
    }
    if (density.size() == 1) {
        obj.m_dwDensityMin = obj.m_dwDensityMax = static_cast<DWORD>(std::strtoul(density[0].c_str(), nullptr, 10));
        if (obj.m_dwDensityMin == 0) return FALSE;
    } else {
        DWORD a = static_cast<DWORD>(std::strtoul(density[0].c_str(), nullptr, 10));
        DWORD b = static_cast<DWORD>(std::strtoul(density[1].c_str(), nullptr, 10));
        // The bounds may come in either order: "9-4" is read as 4 to 9.
        if (a > b) std::swap(a, b);
        obj.m_dwDensityMin = a;
        obj.m_dwDensityMax = b;
    }
    // Items are kept per density: a file asking for more than the screen can
    // hold is cut.
    if (obj.m_dwDensityMax > kMaxFlowDensity) obj.m_dwDensityMax = kMaxFlowDensity;
    // Restores the order after the cut: "1500-2000" ends as 1000 and 1000.
    if (obj.m_dwDensityMin > obj.m_dwDensityMax) obj.m_dwDensityMin = obj.m_dwDensityMax;
    obj.m_vecEffect = FlowSplit(pszEffects, ' ');
    // The section is still accepted; BuildItems then makes no items.
    if (obj.m_vecEffect.empty()) FlowAssert(__LINE__);
    if (const char* pszStand = section.GetString("StandSpeed", nullptr)) {
        if (!FlowRange(pszStand, &obj.m_fStandSpeedMin, &obj.m_fStandSpeedMax)) FlowAssert(__LINE__);
    }
    // Moving speed defaults to standing speed, so this copy has to come after StandSpeed is read
    // and before MoveSpeed.
    obj.m_fMoveSpeedMin = obj.m_fStandSpeedMin;
    obj.m_fMoveSpeedMax = obj.m_fStandSpeedMax;
    if (const char* pszMove = section.GetString("MoveSpeed", nullptr)) {
        if (!FlowRange(pszMove, &obj.m_fMoveSpeedMin, &obj.m_fMoveSpeedMax)) FlowAssert(__LINE__);
    }
    // Must come last, since the items are drawn from the density, effects and speeds set above.
    obj.BuildItems();
    return TRUE;
}

// Picks a standing speed in steps of a thousandth: 0.5 to 2 gives 1500 steps above 0.5. An empty
// or reversed range gives the minimum.
double CScriptScreenFlowObj::NewSpeed() const {
    const int nRange = static_cast<int>((m_fStandSpeedMax - m_fStandSpeedMin) * 1000);
    return m_fStandSpeedMin + (nRange > 0 ? RandomInt(nRange, FALSE) : 0) / 1000.0;
}

// Always makes the maximum number of items and replaces any earlier ones, so pointers from GetItem
// or StepItem do not survive it.
void CScriptScreenFlowObj::BuildItems() {
    ClearItems();
    if (m_vecEffect.empty()) return;
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    for (DWORD i = 0; i < m_dwDensityMax; ++i) {
        auto* p = new FlowObjInfo;
        // Items up to the minimum density start active; each one beyond it does so only when a
        // draw from 50 gives 0.
        p->bActive = i < m_dwDensityMin ? 1 : (RandomInt(50, FALSE) == 0 ? 1 : 0);
        p->dX = RandomInt(W, FALSE) - RandomInt(100, FALSE);
        p->dY = RandomInt(H, FALSE) - RandomInt(100, FALSE);
        p->dSpeed = p->dCurSpeed = NewSpeed();
        p->strEffect = m_vecEffect[static_cast<size_t>(RandomInt(static_cast<int>(m_vecEffect.size()), FALSE))];
        m_vecItem.push_back(p);
    }
}

const FlowObjInfo* CScriptScreenFlowObj::GetItem(int nIndex) const {
    return nIndex >= 0 && nIndex < GetItemAmount() ? m_vecItem[static_cast<size_t>(nIndex)] : nullptr;
}

// Restarts an item at an edge it moves away from. Direction 0 goes right and up, so the item
// enters at the left or the bottom; values without a case of their own go left and enter at the
// right. Speed and effect are drawn anew.
void CScriptScreenFlowObj::Enter(FlowObjInfo& item) {
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    enum { LEFT, TOP, RIGHT, BOTTOM };
    int nEdge = RIGHT;
    switch (m_nDir) {
    case 0: nEdge = RandomInt(2, FALSE) == 0 ? LEFT : BOTTOM; break;
    case 1: nEdge = LEFT; break;
    case 2: nEdge = RandomInt(2, FALSE) == 0 ? LEFT : TOP; break;
    case 3: nEdge = TOP; break;
    case 4: nEdge = RandomInt(2, FALSE) == 0 ? TOP : RIGHT; break;
    case 6: nEdge = RandomInt(2, FALSE) == 0 ? RIGHT : BOTTOM; break;
    case 7: nEdge = BOTTOM; break;
    default: nEdge = RIGHT; break;
    }
    if (nEdge == LEFT) {
        // Starting 100 pixels outside lets the effect slide into view.
        item.dX = -100;
        item.dY = RandomInt(H, FALSE);
    } else if (nEdge == TOP) {
        item.dX = RandomInt(W, FALSE) - RandomInt(100, FALSE);
        item.dY = -100;
    } else if (nEdge == RIGHT) {
        item.dX = W;
        item.dY = RandomInt(H, FALSE) - RandomInt(100, FALSE);
    } else {
        item.dX = RandomInt(W, FALSE) - RandomInt(100, FALSE);
        item.dY = H;
    }
    item.dSpeed = item.dCurSpeed = NewSpeed();
    if (!m_vecEffect.empty())
        item.strEffect = m_vecEffect[static_cast<size_t>(RandomInt(static_cast<int>(m_vecEffect.size()), FALSE))];
    item.bActive = 1;
}

// A parked item is only placed at its edge in this step and begins to move in the next.
void CScriptScreenFlowObj::MoveItem(FlowObjInfo& item) {
    if (!item.bActive) {
        Enter(item);
        return;
    }
    const DWORD e = timeGetTime() - m_dwSpeedStart;
    double d = 0;
    // Once the ramp is over, the step is factor times own speed and is stored as the current
    // speed, from which a later ramp starts. During the ramp a share that grows with the elapsed
    // time is added to that stored speed.
    if (e > m_dwSpeedRamp) {
        d = m_fSpeedFactor * item.dSpeed;
        item.dCurSpeed = d;
    } else {
        // A ramp of 0 gets here when no time has passed yet; the 1 avoids dividing by zero.
        const DWORD dwRamp = m_dwSpeedRamp ? m_dwSpeedRamp : 1;
        d = m_fSpeedFactor * item.dSpeed * e / dwRamp + item.dCurSpeed;
    }
    // A diagonal step moves d on both axes, about 1.4 times d in all, so straight steps are scaled
    // to match.
    const double s = 1.4 * d;
    switch (m_nDir) {
    case 0: item.dX += d, item.dY -= d; break;
    case 1: item.dX += s; break;
    case 2: item.dX += d, item.dY += d; break;
    case 3: item.dY += s; break;
    case 4: item.dX -= d, item.dY += d; break;
    case 6: item.dX -= d, item.dY -= d; break;
    case 7: item.dY -= s; break;
    default: item.dX -= s; break;
    }
}

FlowObjInfo* CScriptScreenFlowObj::StepItem(int nIndex) {
    if (nIndex < 0 || nIndex >= GetItemAmount() || !m_vecItem[static_cast<size_t>(nIndex)]) return nullptr;
    FlowObjInfo& item = *m_vecItem[static_cast<size_t>(nIndex)];
    // Parked items above the minimum density return only by chance, one draw from 50 per call,
    // which keeps the number on screen varying.
    if (!item.bActive && static_cast<DWORD>(nIndex) > m_dwDensityMin && RandomInt(50, FALSE) != 0) return nullptr;
    MoveItem(item);
    return &item;
}

void CScriptScreenFlowObj::Deactivate(int nIndex) {
    if (nIndex >= 0 && nIndex < GetItemAmount()) m_vecItem[static_cast<size_t>(nIndex)]->bActive = 0;
}

// The start time makes MoveItem begin the ramp anew, for all items at once.
void CScriptScreenFlowObj::SetSpeedFactor(DWORD dwRamp, float fFactor) {
    m_dwSpeedStart = timeGetTime();
    m_dwSpeedRamp = dwRamp;
    m_fSpeedFactor = fFactor;
}

// Adds to the flow objects already held. Rejected sections are skipped, so TRUE does not mean that
// any object was added.
BOOL CScriptScreenFlowSet::Load(const char* pszPath) {
    CIniFileData file;
    if (!file.Open(pszPath)) return FALSE;
    int nPos = 0;
    CIniFileSection* pSection = nullptr;
    for (bool b = file.GetFirstSection(nPos, pSection); b; b = file.GetNextSection(nPos, pSection)) {
        auto* pObj = new CScriptScreenFlowObj;
        if (CScriptScreenFlowObj::ReadSection(*pSection, *pObj))
            m_vecFlowObj.push_back(pObj);
        else
            delete pObj;
    }
    return TRUE;
}

CScriptScreenFlowObj* CScriptScreenFlowSet::GetFlowObj(int nIndex) const {
    return nIndex >= 0 && nIndex < GetFlowObjAmount() ? m_vecFlowObj[static_cast<size_t>(nIndex)] : nullptr;
}

void CScriptScreenFlowSet::Clear() {
    for (CScriptScreenFlowObj* p : m_vecFlowObj) delete p;
    m_vecFlowObj.clear();
}
