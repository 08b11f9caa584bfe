/*
 * Owns the map objects of one scene layer, in the order they were added, and loads, draws and
 * steps them. Load reads the layer's settings, then builds an object for each record of a known
 * kind and hands it to AddObj. Process passes the current blend and frame interval on to the
 * puzzles and removes effects that have ended, while Show draws everything except the 3D effects.
 * Objects leave through DelObj or the destructor, both of which call Release.
 */
#include "map/SceneLayer.h"

#include <cstdint>

#include "base/CrashGuard.h"
#include "map/2DMapPuzzleObj.h"
#include "map/2DMapSceneAni.h"
#include "map/3DMapEffect.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "platform/gfx/MyBitmap.h"

namespace {

// Exceptions stop here, so one failing object neither keeps the destructor from releasing the rest
// nor escapes from it.
void SceneLayerRelease(CMapObj* pObj) {
    try {
        pObj->Release();
    } catch (...) {
    }
}

bool SceneLayerIsEffect(int nType) { return nType == MAP_3DEFFECT || nType == MAP_3DEFFECTEX; }

}  // namespace

CSceneLayer::~CSceneLayer() {
    for (CMapObj* pObj : m_deqSceneObj) {
        if (pObj)
            SceneLayerRelease(pObj);
    }
    m_deqSceneObj.clear();
}

CMapObj* CSceneLayer::GetObjByIndex(int nIndex) {
    return nIndex >= 0 && nIndex < GetObjAmount() ? m_deqSceneObj[static_cast<size_t>(nIndex)] : nullptr;
}

// The layer takes ownership: the object must not be released elsewhere while it is in the list.
void CSceneLayer::AddObj(CMapObj* pObj) {
    if (!pObj)
        return;
    pObj->SetLayer(this);
    m_deqSceneObj.push_back(pObj);
}

void CSceneLayer::DelObj(CMapObj* pObj, BOOL /*bDelShow*/) {
    for (auto it = m_deqSceneObj.begin(); it != m_deqSceneObj.end(); ++it) {
        if (*it == pObj) {
            // Taken out before the release, so the list never holds a released object. An object
            // that is not in this layer is left untouched.
            m_deqSceneObj.erase(it);
            SceneLayerRelease(pObj);
            return;
        }
    }
}

// No file counts as an empty layer and succeeds. After a failure the objects already added stay
// and are released with the layer.
BOOL CSceneLayer::Load(FILE* pFile) {
    if (!pFile)
        return TRUE;
    int32_t rates[2];
    if (!MapFileRead(pFile, rates, sizeof(rates)))
        return FALSE;
    m_nMoveRateX = rates[0];
    m_nMoveRateY = rates[1];
    CGameMap* pMap = GetMap();
    // Older maps do not store these three values, so reading them there would swallow the object
    // count; the members keep what they had.
    if (pMap && pMap->GetVersion() > 1004) {
        int32_t values[3];
        if (!MapFileRead(pFile, values, sizeof(values)))
            return FALSE;
        m_dwFrameInterval = static_cast<DWORD>(values[0]);
        m_nSrcBlend = values[1];
        m_nDstBlend = values[2];
    }
    uint32_t uCount = 0;
    // Each record takes at least the 4 bytes of its kind, so a count the file cannot hold is
    // refused before any object is built.
    if (!MapFileReadValue(pFile, &uCount) || !MapFileHolds(pFile, uCount, 4))
        return FALSE;
    for (uint32_t i = 0; i < uCount; ++i) {
        uint32_t uKind = 0;
        if (!MapFileReadValue(pFile, &uKind))
            return FALSE;
        BOOL bRead = TRUE;
        CMapObj* pObj = nullptr;
        switch (uKind) {
        case MAP_SCENE: {
            auto* pAni = new C2DMapSceneAni;
            // Set before Load, though AddObj sets it again, so the object already knows its layer
            // while it reads.
            pAni->SetLayer(this);
            pObj = pAni;
            bRead = pAni->Load(pFile);
            break;
        }
        case MAP_PUZZLE: {
            auto* pPuzzle = new C2DMapPuzzleObj;
            pPuzzle->SetLayer(this);
            pObj = pPuzzle;
            bRead = pPuzzle->Load(pFile);
            pPuzzle->GetPicture().SetBlend(m_nSrcBlend, m_nDstBlend);
            pPuzzle->GetPicture().SetFrameInterval(m_dwFrameInterval);
            break;
        }
        case MAP_3DEFFECT:
        case MAP_3DEFFECTEX: {
            C3DMapEffect* pEffect = uKind == MAP_3DEFFECT ? new C3DMapEffect : new C3DMapEffectEx;
            pEffect->SetLayer(this);
            pObj = pEffect;
            bRead = pEffect->Load(pFile);
            // End of file or a stream error is not skipped like this but goes on to the failure
            // return below.
            if (!bRead && !feof(pFile) && !ferror(pFile)) {
                // A record that read but named no effect: the object is dropped.
                SceneLayerRelease(pEffect);
                continue;
            }
            break;
        }
        default: continue;  // the next 32 bits are the next kind
        }
        if (!bRead) {
            SceneLayerRelease(pObj);
            return FALSE;
        }
        AddObj(pObj);
    }
    return TRUE;
}

void CSceneLayer::Show(int /*nViewX*/, int /*nViewY*/) {
    DEBUG_TRY
    CGameMap* pMap = GetMap();
    if (!pMap || !pMap->GetShowGround())
        return;
    for (CMapObj* pObj : m_deqSceneObj) {
        if (!pObj)
            continue;
        const int nType = pObj->GetObjType();
        if (SceneLayerIsEffect(nType))
            continue;
        if (nType == MAP_PUZZLE)
            static_cast<C2DMapPuzzleObj*>(pObj)->m_bShowGrid = m_bShowGrid;
        pObj->Show(0);
    }
    CMyBitmap::ClearBuffer(1, 0, 0);
    DEBUG_CATCH("CSceneLayer::Show")
}

void CSceneLayer::Process(int /*nParam*/) {
    DEBUG_TRY
    for (int i = GetObjAmount() - 1; i >= 0; --i) {
        // The list may have shrunk while a later object was processed, so the index is checked
        // again. Walking backwards keeps a removal from shifting the objects still to come.
        if (i >= GetObjAmount())
            continue;
        CMapObj* pObj = m_deqSceneObj[static_cast<size_t>(i)];
        if (!pObj)
            continue;
        const int nType = pObj->GetObjType();
        if (nType == MAP_PUZZLE) {
            auto* pPuzzle = static_cast<C2DMapPuzzleObj*>(pObj);
            pPuzzle->GetPicture().SetFrameInterval(m_dwFrameInterval);
            pPuzzle->GetPicture().SetBlend(m_nSrcBlend, m_nDstBlend);
            pPuzzle->Process(0);
        } else if (SceneLayerIsEffect(nType)) {
            // The effect reports its end through this flag. DelObj then releases it, so pObj must
            // not be used afterwards.
            BOOL bOver = FALSE;
            static_cast<C2DMapObj*>(pObj)->Process(&bOver);
            if (bOver)
                DelObj(pObj, TRUE);
        } else {
            pObj->Process(0);
        }
    }
    DEBUG_CATCH("CSceneLayer::Process")
}
