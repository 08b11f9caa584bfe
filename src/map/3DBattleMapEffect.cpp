/*
 * Places a named effect set or a numbered model on a map and advances it one step per Process
 * call. CreateNew builds the object and Create decides from the name which of the two it is.
 * Process then refreshes the cell, advances the effect, puts the object on the map's show list and
 * reports through its flag when it may be removed; Show draws what is listed. The nested effect
 * part writes straight into its owner's position, yaw and dead flag, so its changes take effect at
 * the next Process or Show.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DGAMEMAP\\3DBattleMapEffect"
#include "map/3DBattleMapEffect.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "map/GameMap.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Simple3DObj.h"

namespace {
constexpr int kBattleEffectViewMargin = 8;
constexpr float kQuarterPi = 0.785398163f;
}  // namespace

C3DBattleMapEffect::C3DBattleMapEffect() : m_pEffect(Game3DEffectCreate()) { m_nObjType = OBJ_TYPE; }

C3DBattleMapEffect::~C3DBattleMapEffect() {
    if (m_p3DObj) m_p3DObj->Release();
    if (m_pEffect) m_pEffect->Release();
}

// A failed Create releases the half-made object here, so the caller gets either a usable effect or
// null.
C3DBattleMapEffect* C3DBattleMapEffect::CreateNew(CGameMap* pMap, CMyPos posWorld, const char* pszName,
                                                  BOOL bDelWhenOver, BOOL bLoop, BOOL bShowAlways) {
    if (!pszName || !pszName[0]) return nullptr;
    C3DBattleMapEffect* pEffect = new (std::nothrow) C3DBattleMapEffect;
    if (!pEffect) return nullptr;
    if (!pEffect->Create(pMap, posWorld, pszName, bDelWhenOver, bLoop)) {
        pEffect->Release();
        return nullptr;
    }
    pEffect->m_bShowAlways = bShowAlways;
    return pEffect;
}

BOOL C3DBattleMapEffect::Create(CGameMap* pMap, CMyPos posWorld, const char* pszName, BOOL bDelWhenOver, BOOL bLoop) {
    if (!pszName || !pszName[0] || !pMap) return FALSE;
    m_pMap = pMap;
    pMap->World2Bg(posWorld.x, posWorld.y, &m_nBgX, &m_nBgY);
    m_bDelWhenOver = bDelWhenOver;
    m_bLoop = bLoop;
    // The buffer holds at most 63 characters, so IsName cannot match a longer name.
    SafeStrCopy(m_szName, sizeof m_szName, pszName);
    if (pszName[0] == '$') {
        m_b3DObj = TRUE;
        unsigned int uModel = 0;
        // "$12" asks for model 12, while "$x" fails. A null model still counts as created, and
        // ShowModel tests for it.
        if (std::sscanf(pszName, "$%u", &uModel) != 1) return FALSE;
        m_p3DObj = Simple3DObjCreate(uModel);
        return TRUE;
    }
    // Without an effect set the name cannot be played.
    if (!m_pEffect) return FALSE;
    m_pEffect->Add(pszName, 1);
    if (m_bLoop) m_pEffect->Clear(-1);
    return TRUE;
}

void C3DBattleMapEffect::GetCurPos(CMyPos* pPosWorld) {
    // Background coordinates are handed out as world ones; the two are equal on the battle map,
    // whose World2Bg just copies.
    if (pPosWorld) *pPosWorld = CMyPos{m_nBgX, m_nBgY};
}

void C3DBattleMapEffect::SetRotation(float fYaw, float fPitch, float fRoll) {
    m_fYaw = fYaw;
    m_fPitch = fPitch;
    m_fRoll = fRoll;
}

BOOL C3DBattleMapEffect::IsName(const char* pszName) const {
    return pszName && pszName[0] && std::strcmp(pszName, m_szName) == 0;
}

void C3DBattleMapEffect::CEffectPart::SetPos(const CMyPos* pPosWorld) {
    if (!pPosWorld || !m_pOwner->m_pMap) return;
    m_pOwner->m_pMap->World2Bg(pPosWorld->x, pPosWorld->y, &m_pOwner->m_nBgX, &m_pOwner->m_nBgY);
}

void C3DBattleMapEffect::CEffectPart::GetPos(CMyPos* pPosBg) {
    if (pPosBg) *pPosBg = CMyPos{m_pOwner->m_nBgX, m_pOwner->m_nBgY};
}

void C3DBattleMapEffect::CEffectPart::SetDir(int nDir) {
    // A negative remainder leaves the yaw alone. Direction 1 gives pi, 13 becomes 5 and gives 0,
    // and 7 gives -pi/2.
    const int r = nDir % 8;
    if (r < 0) return;
    m_pOwner->m_fYaw = static_cast<float>(5 - r) * kQuarterPi;
}

void C3DBattleMapEffect::Process(BOOL* pbOver) {
    if (!m_pMap) return;
    BOOL bOverLocal = FALSE;
    BOOL& bOver = pbOver ? *pbOver : bOverLocal;
    ++m_nFrame;
    bOver = FALSE;
    if (m_bDead) {
        ++m_nDeadCount;
        // A dead effect is no longer listed or drawn, and reports over from its eleventh step on,
        // whatever m_bDelWhenOver says.
        bOver = m_nDeadCount > 10;
        return;
    }
    int wx = 0, wy = 0;
    m_pMap->Bg2World(m_nBgX, m_nBgY, &wx, &wy);
    int cx = 0, cy = 0;
    m_pMap->World2Cell(wx, wy, &cx, &cy);
    SetPos(cx, cy);
    // C3DBattleMap answers TRUE for every position, so there the out-of-view branches below are
    // not taken.
    const bool bInView = m_pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, kBattleEffectViewMargin) != 0;
    if (m_b3DObj) {
        m_bOver = FALSE;
        bOver = FALSE;
    } else if (m_bLoop) {
        // A looping effect advances only in view. A one-shot below advances anywhere, and without
        // an effect set is over at once.
        m_bOver = bInView && m_pEffect ? m_pEffect->Process() : FALSE;
        bOver = m_bOver;
    } else {
        m_bOver = m_pEffect ? m_pEffect->Process() : TRUE;
        bOver = m_bOver;
    }
    if (!bOver) {
        if (m_bShowAlways || bInView) m_pMap->AddShowObj(this);
    } else if (bInView) {
        if (m_bDelWhenOver) return;
        m_pMap->AddShowObj(this);
    }
    // An effect that is to be kept reports not over to the caller, while m_bOver still tells
    // IsOver the truth.
    if (!m_bDelWhenOver) bOver = FALSE;
}

void C3DBattleMapEffect::ShowEffect() {
    DEBUG_TRY
    m_pEffect->Slot19(static_cast<float>(m_nEffectValue));
    m_pEffect->Slot11(m_fPitch, m_fRoll, m_fYaw, -1, 0);
    // The position goes in here, which is why Show below is given 0, 0.
    m_pEffect->Slot13(static_cast<float>(m_nBgX), static_cast<float>(m_nBgY), 0.0f, -1, 0);
    m_pEffect->Show(0, 0, -1);
    DEBUG_CATCH("C3DBattleMapEffect::Show")
}

void C3DBattleMapEffect::ShowModel() {
    DEBUG_TRY
    // The battle map has no view origin: the model is drawn from the origin.
    CMyPos posView{0, 0};
    int nDrawX = 0, nDrawY = 0;
    m_pMap->World2Bg(posView.x, posView.y, &nDrawX, &nDrawY);
    const DWORD dwARGB = m_pMap->GetARGB();
    // The battle map's starting colour 0xFFFFFFFF sums to 765 and gives a light of about 0.1.
    const float fLight = static_cast<float>((dwARGB >> 24) + ((dwARGB >> 16) & 0xFF) + ((dwARGB >> 8) & 0xFF)) *
                         0.00013071895f;
    if (m_p3DObj) {
        m_p3DObj->Slot08(m_pMap->GetLightValue(), 300.0f, -300.0f, -1000.0f, 0.8f, fLight, fLight, fLight);
        m_p3DObj->Slot07(m_fPitch, m_fRoll, m_fYaw);
        m_p3DObj->Slot14(m_nFrame);
        m_p3DObj->Slot04(m_nBgX, m_nBgY, 0, 0, 1.0f);
        m_p3DObj->Slot02(nDrawX, nDrawY, 5, 6);
    }
    DEBUG_CATCH("C3DBattleMapEffect::Show")
}

void C3DBattleMapEffect::Show(int /*nParam*/) {
    if (!m_pMap || m_bDead) return;
    if (m_b3DObj)
        ShowModel();
    else if (m_pEffect)
        ShowEffect();
}

#undef MY_SOURCE_FILE
// Puts the macro back to the form taken from the file name, so code that follows does not keep the
// name set at the top.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
