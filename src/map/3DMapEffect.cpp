/*
 * Runs and draws the effects and models that stand on a map layer, made by code through
 * Create3DMapEffect or read from a map file through Load. Both ways go through Create, which
 * splits the name into an optional state, an optional time entry and the effect or model. Each
 * Process call first checks the state, then updates the position from a followed player or a
 * running move, advances the effect and adds the object to the map's show list. Show later draws
 * from the same background position. C3DMapEffectEx reads a longer record and adds its three
 * parameters and a tracked position to the drawing.
 */
#include "map/3DMapEffect.h"

#include <cstdlib>
#include <cstring>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "effects/LunarTime.h"
#include "effects/AutoMoveConfig.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Simple3DObj.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

// Over is reported once the count exceeds this, so on the eleventh step after Die.
constexpr int DEAD_STEPS = 10;

}  // namespace

C3DMapEffect::C3DMapEffect() : m_part(this) {
    m_nObjType = MAP_3DEFFECT;
    m_pEffect = Game3DEffectCreate();
    ASSERT(m_pEffect);
}

C3DMapEffect::~C3DMapEffect() {
    if (m_p3DObj)
        m_p3DObj->Release();
    if (m_pEffect)
        m_pEffect->Release();
}

C3DMapEffect* C3DMapEffect::CreateNew(MapLayer* pLayer, int x, int y, const char* pszName, BOOL bDelWhenOver,
                                      BOOL bLoop, BOOL bShowAlways) {
    if (!pszName)
        return nullptr;
    C3DMapEffect* pEffect = new C3DMapEffect;
    if (!pEffect->Create(pLayer, x, y, pszName, bDelWhenOver, bLoop)) {
        pEffect->Release();
        return nullptr;
    }
    pEffect->m_bShowAlways = bShowAlways;
    return pEffect;
}

// The cast holds only for parts whose map object is a C3DMapEffect. The part of a
// C3DBattleMapEffect must not be passed in, since its object is of another class.
C3DMapEffect* C3DMapEffect::FromEffectPart(I3DMapEffect* pPart) {
    return pPart ? static_cast<C3DMapEffect*>(pPart->GetMapObj()) : nullptr;
}

BOOL C3DMapEffect::Create(MapLayer* pLayer, int x, int y, const char* pszName, BOOL bDelWhenOver, BOOL bLoop) {
    if (!pszName || !pszName[0])
        return FALSE;
    // The layer goes in before the map is asked for; without a map the position cannot be
    // converted and Create fails.
    SetLayer(pLayer);
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    pMap->World2Bg(x, y, &m_nBgX, &m_nBgY);
    m_bDelWhenOver = bDelWhenOver;
    m_bLoop = bLoop;
    SafeStrCopy(m_szName, sizeof(m_szName), pszName);

    // "<n>@<effect>": the low word of n is the state, the high word a time
    // entry. An "@" in the first place is part of the name.
    char szCopy[64];
    // The split works on a copy, so m_szName keeps the prefix and IsName has to be given the full
    // name.
    memcpy(szCopy, m_szName, sizeof(szCopy));
    const char* pszEffect = szCopy;
    char* pAt = strchr(szCopy + 1, '@');
    if (szCopy[0] && pAt) {
        *pAt = '\0';
        // The number is read from the second character on. "c131076@fire" gives state 4 and time
        // entry 2, as 131076 is 2 x 65536 + 4. The unsigned shift keeps a negative number from
        // spreading its sign into the entry.
        const int n = atoi(szCopy + 1);
        SetState(n & 0xFFFF);
        m_pTimeEntry = GetTimeConfig()->Find(static_cast<int>(static_cast<unsigned>(n) >> 16));
        pszEffect = pAt + 1;
    } else {
        SetState(0);
    }

    // The test is made after the prefix is cut, so a model can carry a state too, as in "c4@$12".
    if (pszEffect[0] == '$') {
        m_b3DObj = TRUE;
        unsigned int uModel = 0;
        if (sscanf(pszEffect, "$%u", &uModel) != 1)
            return FALSE;
        m_p3DObj = Simple3DObjCreate(uModel);
        return TRUE;
    }
    if (m_pEffect) {
        m_pEffect->Add(pszEffect, 1);
        if (bLoop)
            m_pEffect->Clear(-1);
    }
    return TRUE;
}

// The record is a 64-byte name followed by two 32-bit world coordinates.
BOOL C3DMapEffect::Load(FILE* pFile) {
    char szName[64];
    int32_t pos[2];
    if (!MapFileRead(pFile, szName, sizeof(szName)) || !MapFileRead(pFile, pos, sizeof(pos)))
        return FALSE;
    // The bytes come straight from the file and may lack an end mark, so one is forced before the
    // name is used as a string.
    szName[sizeof(szName) - 1] = '\0';
    if (!Create(GetLayer(), pos[0], pos[1], szName, TRUE, FALSE))
        return FALSE;
    FinishLoad();
    return TRUE;
}

// Load calls Create with bLoop FALSE, which skips Clear; it is made up for here, and the effect
// becomes a looping one.
void C3DMapEffect::FinishLoad() {
    if (!m_b3DObj && m_pEffect)
        m_pEffect->Clear(-1);
    m_bDead = FALSE;
    m_nEffectValue = 0;
    m_bDelWhenOver = TRUE;
    m_bLoop = TRUE;
}

BOOL C3DMapEffect::IsActive() {
    switch (m_nState) {
    case 2: return GetLunarTime()->IsNight() != 0;
    case 4:
        if (GetTimeConfig()->IsShown(m_pTimeEntry))
            return TRUE;
        // Dropping the track makes the next showing start at the computed position instead of
        // creeping there from the old one.
        m_bTrack = FALSE;
        return FALSE;
    default: return m_nState != m_nAppliedState;
    }
}

void C3DMapEffect::Process(BOOL* pbOver) {
    BOOL bOverLocal = FALSE;
    BOOL& bOver = pbOver ? *pbOver : bOverLocal;
    // A state other than 0, 2 and 4 runs once per change of state.
    if (m_nState != 0) {
        // An inactive effect returns before the frame and dead counts, so neither advances while
        // it is hidden.
        if (!IsActive()) {
            bOver = FALSE;
            return;
        }
        ApplyState();
    }
    CGameMap* pMap = GetMap();
    if (!pMap) {
        // Without a map the effect cannot be placed, so it reports itself over.
        bOver = TRUE;
        return;
    }
    ++m_nFrame;
    bOver = FALSE;
    if (m_bDead) {
        bOver = ++m_nDeadCount > DEAD_STEPS;
        return;
    }
    if (m_idFollow) {
        // If the player is not found, the last position is kept.
        if (CPlayer* pRole = pMap->GetPlayerSet()->GetPlayer(m_idFollow, TRUE)) {
            CMyPos cell{0, 0};
            pRole->GetPos(&cell);
            int wx = 0, wy = 0;
            pMap->Cell2World(cell.x, cell.y, &wx, &wy);
            pMap->World2Bg(wx, wy, &m_nBgX, &m_nBgY);
        }
    }
    if (m_bMoving) {
        m_nBgX = static_cast<int>(m_mvX.GetValue());
        m_nBgY = static_cast<int>(m_mvY.GetValue());
        // The end of a move reports over even when m_bDelWhenOver is FALSE. A move also overrides
        // the followed position set above.
        if (m_mvX.GetSpeed() == 0.0f && m_mvY.GetSpeed() == 0.0f) {
            m_bMoving = FALSE;
            bOver = TRUE;
            return;
        }
    }
    int wx = 0, wy = 0;
    pMap->Bg2World(m_nBgX, m_nBgY, &wx, &wy);
    int cx = 0, cy = 0;
    pMap->World2Cell(wx, wy, &cx, &cy);
    SetPos(cx, cy);

    const BOOL bInView = pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, 8);
    if (m_b3DObj) {
        m_bOver = FALSE;
    } else if (m_bLoop && !bInView) {
        m_bOver = FALSE;
    } else {
        m_bOver = m_pEffect ? (m_pEffect->Process() != 0) : FALSE;
        bOver = m_bOver;
    }
    // An effect to be deleted leaves here with the flag TRUE and is not listed again.
    if (bOver && m_bDelWhenOver)
        return;
    // An effect that is over but kept is listed only in view; m_bShowAlways counts only while it
    // still plays.
    if (bInView || (!bOver && m_bShowAlways))
        pMap->AddShowObj(this);
    bOver = FALSE;
}

// Show tests m_pEffect before calling this; any other caller has to do the same.
void C3DMapEffect::ShowEffectAt(int nBgX, int nBgY) { m_pEffect->Show(nBgX, nBgY, -1); }

void C3DMapEffect::Show(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    if (!pMap || m_bDead)
        return;
    if (m_b3DObj) {
        CMyPos posView{0, 0};
        pMap->GetViewPos(&posView);
        int nDrawX = 0, nDrawY = 0;
        pMap->World2Bg(posView.x, posView.y, &nDrawX, &nDrawY);
        const DWORD argb = pMap->GetARGB();
        const float fLight =
            static_cast<float>(((argb >> 24) & 0xFF) + ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF)) * 0.00013071895f;
        if (m_p3DObj) {
            m_p3DObj->Slot08(pMap->GetLightValue(), 300.0f, -300.0f, -1000.0f, 0.8f, fLight, fLight, fLight);
            m_p3DObj->Slot07(m_fPitch, 0.0f, m_fYaw);
            // The parameters have to be set before the drawing calls below; C3DMapEffectEx
            // supplies them.
            ShowModelExtra();
            m_p3DObj->Slot14(m_nFrame);
            m_p3DObj->Slot04(m_nBgX, m_nBgY, 0, 0, 1.0f);
            m_p3DObj->Slot02(nDrawX, nDrawY, 5, 6);
        }
        return;
    }
    if (!m_pEffect)
        return;
    m_pEffect->Slot19(static_cast<float>(m_nEffectValue));
    m_pEffect->Slot11(m_fPitch, 0.0f, m_fYaw, -1, 0);
    ShowEffectExtra();
    ShowEffectAt(m_nBgX, m_nBgY);
}

BOOL C3DMapEffect::IsName(const char* pszName) {
    return pszName && pszName[0] && strcmp(pszName, m_szName) == 0;
}

void C3DMapEffect::CEffectPart::Die() { m_pOwner->m_bDead = TRUE; }

// Takes a world position, whereas GetPos returns background coordinates, so the two are not a
// matching pair.
void C3DMapEffect::CEffectPart::SetPos(const CMyPos* pPosWorld) {
    CGameMap* pMap = m_pOwner->GetMap();
    if (pPosWorld && pMap)
        pMap->World2Bg(pPosWorld->x, pPosWorld->y, &m_pOwner->m_nBgX, &m_pOwner->m_nBgY);
}

void C3DMapEffect::CEffectPart::GetPos(CMyPos* pPosBg) {
    if (pPosBg)
        *pPosBg = CMyPos{m_pOwner->m_nBgX, m_pOwner->m_nBgY};
}

void C3DMapEffect::CEffectPart::SetDir(int nDir) {
    // The entries are (5 - n) x pi/4: direction 0 gives 3.927, 5 gives 0, 7 gives -1.571. A
    // negative remainder, as from -3, leaves the yaw unchanged.
    static const float s_fYaw[8] = {3.9269876f, 3.14159f,   2.3561925f,  1.570795f,
                                    0.7853975f, 0.0f,       -0.7853975f, -1.570795f};
    const int n = nDir % 8;
    if (n >= 0)
        m_pOwner->m_fYaw = s_fYaw[n];
}

void C3DMapEffect::CEffectPart::SetAngle(float fYaw, float fPitch) {
    m_pOwner->m_fYaw = fYaw;
    m_pOwner->m_fPitch = fPitch;
}

// Both ends are cells and are converted to background coordinates before the two axes start. The
// effect stays listed out of view from now on, and Process reports it over once both speeds are 0.
void C3DMapEffect::CEffectPart::MoveTo(int nX0, int nY0, int nX1, int nY1, DWORD dwMs) {
    CGameMap* pMap = m_pOwner->GetMap();
    if (!pMap)
        return;
    int wx = 0, wy = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    pMap->Cell2World(nX0, nY0, &wx, &wy);
    pMap->World2Bg(wx, wy, &x0, &y0);
    pMap->Cell2World(nX1, nY1, &wx, &wy);
    pMap->World2Bg(wx, wy, &x1, &y1);
    m_pOwner->m_mvX.SetValue(static_cast<float>(x0));
    m_pOwner->m_mvX.AccelerateTo(dwMs, static_cast<float>(x1), false, true);
    m_pOwner->m_mvY.SetValue(static_cast<float>(y0));
    m_pOwner->m_mvY.AccelerateTo(dwMs, static_cast<float>(y1), false, true);
    m_pOwner->m_bShowAlways = TRUE;
    m_pOwner->m_bMoving = TRUE;
}

BOOL C3DMapEffectEx::Load(FILE* pFile) {
    char szName[64];
    int32_t pos[2];
    float fUnused = 0.0f, fPitch = 0.0f, fYaw = 0.0f;
    int32_t param[3];
    if (!MapFileRead(pFile, szName, sizeof(szName)) || !MapFileRead(pFile, pos, sizeof(pos)))
        return FALSE;
    szName[sizeof(szName) - 1] = '\0';
    const BOOL bCreated = Create(GetLayer(), pos[0], pos[1], szName, TRUE, FALSE);
    // The rest of the 96-byte record is read even when Create failed, so the file stands at the
    // next record. The result of Create is returned only afterwards.
    if (!MapFileRead(pFile, &fUnused, sizeof(fUnused)) || !MapFileRead(pFile, &fPitch, sizeof(fPitch)) ||
        !MapFileRead(pFile, &fYaw, sizeof(fYaw)) || !MapFileRead(pFile, param, sizeof(param)))
        return FALSE;
    m_fPitch = fPitch;
    m_fYaw = fYaw;
    m_nParam0 = param[0];
    m_nParam1 = param[1];
    m_nParam2 = param[2];
    if (!bCreated)
        return FALSE;
    FinishLoad();
    return TRUE;
}

void C3DMapEffectEx::ShowModelExtra() {
    m_p3DObj->Slot17(static_cast<float>(m_nParam0), static_cast<float>(m_nParam1), static_cast<float>(m_nParam2));
}

void C3DMapEffectEx::ShowEffectExtra() {
    m_pEffect->Slot12(static_cast<float>(m_nParam0), static_cast<float>(m_nParam1), static_cast<float>(m_nParam2),
                      -1, 0);
}

void C3DMapEffectEx::ShowEffectAt(int nBgX, int nBgY) {
    int tx = 0, ty = 0;
    if (m_nState == 4 && GetTimeConfig()->GetPosition(m_pTimeEntry, nBgX, nBgY, &tx, &ty)) {
        if (!m_bTrack) {
            m_nTrackX = tx;
            m_nTrackY = ty;
            m_bTrack = TRUE;
        } else {
            // Each comparison pair gives -1, 0 or 1, so the drawn point moves at most one unit per
            // axis per draw. From (100, 50) towards (103, 49) it goes to (101, 49), (102, 49) and
            // (103, 49).
            m_nTrackX += (tx > m_nTrackX) - (tx < m_nTrackX);
            m_nTrackY += (ty > m_nTrackY) - (ty < m_nTrackY);
        }
        m_pEffect->Show(m_nTrackX, m_nTrackY, -1);
        return;
    }
    m_pEffect->Show(nBgX, nBgY, -1);
}

// The returned part is a member of the effect object and lives as long as it does; FromEffectPart
// leads back to the object.
I3DMapEffect* Create3DMapEffect(MapLayer* pLayer, int x, int y, const char* pszName, BOOL bDelWhenOver, BOOL bLoop,
                                BOOL bShowAlways) {
    C3DMapEffect* pEffect = C3DMapEffect::CreateNew(pLayer, x, y, pszName, bDelWhenOver, bLoop, bShowAlways);
    return pEffect ? pEffect->GetEffectPart() : nullptr;
}
