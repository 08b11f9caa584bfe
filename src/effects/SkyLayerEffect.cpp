/*
 * Moves flow items in screen space and draws each at the matching background position with the
 * effect it names. The constructor reads the flow file once, and drawing needs both that success
 * and the switch. Show wraps Draw, which steps the items, creates effects as they are needed and
 * retires items that have left the screen. Items with the same effect name share one entry in the
 * effect set.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "SkyLayerEffect"
#include "effects/SkyLayerEffect.h"

#include <memory>

#include "base/CrashGuard.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GameEffectSet.h"
#include "scripts/ScriptScreenFlowObj.h"

CSkyLayerEffect::CSkyLayerEffect() : m_pFlowSet(new CScriptScreenFlowSet), m_pEffectSet(new CGameEffectSet) {
    m_bFileRead = m_pFlowSet->Load("./ini/SkyLayerEffect.ini") ? 1 : 0;
}

CSkyLayerEffect::~CSkyLayerEffect() {
    delete m_pFlowSet;
    delete m_pEffectSet;
}

void CSkyLayerEffect::SetEnable(int bEnable) {
    m_bEnable = bEnable ? 1 : 0;
    // Only the effects are dropped; the flow items stay, and Draw adds the effects again by name.
    if (!m_bEnable) m_pEffectSet->Clear();
}

int CSkyLayerEffect::IsEnabled() const { return m_bEnable && m_bFileRead ? 1 : 0; }

int CSkyLayerEffect::Draw() {
    if (!IsEnabled()) return 0;
    const int bMoving = g_objHero.IsMoveMotion() ? 1 : 0;
    // The speed factor is set only in the frame in which the hero starts or stops.
    const bool bChanged = bMoving != m_bLastMoving;
    if (bChanged) m_bLastMoving = bMoving;
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    CGameMap* pMap = GetGameMap();
    for (int i = 0; i < m_pFlowSet->GetFlowObjAmount(); ++i) {
        CScriptScreenFlowObj* pFlow = m_pFlowSet->GetFlowObj(i);
        // Set only while moving, so the flow keeps the last direction after a stop.
        if (bMoving) pFlow->m_nDir = g_objHero.GetDir() % 8;
        if (bChanged) pFlow->SetSpeedFactor(3000, bMoving ? 10.0f : 1.0f);
        const int nItems = pFlow->GetItemAmount();
        for (int k = 0; k < nItems; ++k) {
            FlowObjInfo* pItem = pFlow->StepItem(k);
            if (!pItem) continue;
            const char* pszName = pItem->strEffect.c_str();
            // Added on first need, which also refills the set after it was switched off and on.
            if (!m_pEffectSet->Test(pszName)) m_pEffectSet->Add(pszName);
            const int x = static_cast<int>(pItem->dX), y = static_cast<int>(pItem->dY);
            int bx = 0, by = 0;
            pMap->Screen2Bg(x, y, &bx, &by);
            m_pEffectSet->Show(bx, by, pszName);
            // The margin of 100 pixels lets an effect drift fully out of view: on a screen 1024
            // wide the item ends beyond x 1124 or below -100.
            if (x < -100 || x > W + 100 || y < -100 || y > H + 100) pFlow->Deactivate(k);
        }
    }
    return 1;
}

int CSkyLayerEffect::Show() {
    DEBUG_TRY
    return Draw();
    DEBUG_CATCH("CSkyLayerEffect::Show")
    return 0;
}

CSkyLayerEffect* GetSkyLayerEffect() {
    // Created on the first call, which is also when the flow file is read.
    static std::unique_ptr<CSkyLayerEffect> s_pEffect(new CSkyLayerEffect);
    return s_pEffect.get();
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
