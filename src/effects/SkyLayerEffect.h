// Drifting sky effects (clouds, birds, petals) over maps that ask for them:
// the screen-flow objects of "./ini/SkyLayerEffect.ini" move the items and
// each item is drawn with its named 3D effect. The flow turns with the hero
// and speeds up tenfold while the hero moves.
#pragma once

#include "platform/core/Types.h"

class CGameEffectSet;
class CScriptScreenFlowSet;

class CSkyLayerEffect {
public:
    CSkyLayerEffect();
    virtual ~CSkyLayerEffect();
    CSkyLayerEffect(const CSkyLayerEffect&) = delete;
    CSkyLayerEffect& operator=(const CSkyLayerEffect&) = delete;

    // Off empties the effect set.
    void SetEnable(int bEnable);
    // On and the file was read.
    int IsEnabled() const;
    // The switch alone.
    int IsSwitchedOn() const { return m_bEnable; }
    // The per-frame draw: 0 when not enabled, else 1.
    int Show();

    CScriptScreenFlowSet* GetFlowSet() const { return m_pFlowSet; }
    CGameEffectSet* GetEffectSet() const { return m_pEffectSet; }
    int IsLastMoving() const { return m_bLastMoving; }

private:
    int Draw();

    CScriptScreenFlowSet* m_pFlowSet = nullptr;
    int m_bEnable = 0;
    int m_bLastMoving = 0;
    CGameEffectSet* m_pEffectSet = nullptr;
    int m_bFileRead = 0;
};

CSkyLayerEffect* GetSkyLayerEffect();
