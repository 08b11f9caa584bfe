/*
 * Draws fireworks, then weather, then the held objects in the order they were added. Both effects
 * are processed from Show, so they follow the drawing, while the objects are processed from
 * Process. The layer deletes an object once it reports itself finished, or else in the destructor.
 */
#include "map/SkyLayer.h"

#include "base/CrashGuard.h"
#include "role/MapObj.h"

namespace {

// A held object of type 3 reports state 4 (its int value) when it has finished.
constexpr int kSkyObjFinishedType = 3;
constexpr int kSkyObjFinishedState = 4;

void SkyDeleteObj(CMapObj* pObj) {
    try {
        delete pObj;
    } catch (...) {
    }
}

}  // namespace

CSkyLayer::~CSkyLayer() {
    m_objFirework.Clear();
    m_objWeather.Stop();
    for (CMapObj* pObj : m_deqSkyObj) SkyDeleteObj(pObj);
    m_deqSkyObj.clear();
}

void CSkyLayer::AddObj(CMapObj* pObj) {
    if (!pObj) return;
    pObj->SetLayer(this);
    // Each entry is deleted separately, so an object may be added only once.
    m_deqSkyObj.push_back(pObj);
}

void CSkyLayer::AddFireworkText(int x, int y, const char* pszText, int nStyle, DWORD dwDelay) {
    m_objFirework.Add(x, y, pszText, nStyle, dwDelay);
}

void CSkyLayer::Show(int /*nViewX*/, int /*nViewY*/) {
    m_objFirework.Process();
    m_objWeather.Process();
    for (CMapObj* pObj : m_deqSkyObj)
        if (pObj) pObj->Show(0);
}

void CSkyLayer::Process(int nParam) {
    DEBUG_TRY
    for (size_t i = 0; i < m_deqSkyObj.size();) {
        CMapObj* pObj = m_deqSkyObj[i];
        // Tested before the object's own Process, so one finishing there stays listed until the
        // next pass.
        if (pObj && pObj->GetObjType() == kSkyObjFinishedType && pObj->GetIntValue() == kSkyObjFinishedState) {
            SkyDeleteObj(pObj);
            m_deqSkyObj.erase(m_deqSkyObj.begin() + static_cast<long>(i));
            // The next object has moved into slot i, so i stays.
            continue;
        }
        if (pObj) pObj->Process(nParam);
        ++i;
    }
    DEBUG_CATCH("CSkyLayer::Process")
}
