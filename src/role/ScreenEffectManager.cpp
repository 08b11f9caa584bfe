/*
 * Keeps effects pinned to screen positions and draws a black picture over the screen while it
 * fades. Adding an effect looks its name up in a client data table: a hit makes a data-driven
 * list, a miss an imported effect, and later calls branch on which pointer the entry holds.
 * Process removes what has ended, and Show turns the stored screen positions into map background
 * ones on each call. Entries hold raw pointers, so whatever erases one must free its effect first.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\ScreenEffectManager"
#include "role/ScreenEffectManager.h"

#include <string>

#include "base/CrashGuard.h"
#include "base/MotionValue.h"
#include "effects/RoleEffectHolders.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/My3DEffect.h"

namespace {

// Exceptions stop here, so one failing release cannot break off the caller's loop and leave the
// list half handled. Null is accepted.
void ReleaseScreenEffect(IMy3DEffect* pEffect) {
    try {
        if (pEffect)
            pEffect->Release();
    } catch (...) {
    }
}

}  // namespace

CScreenEffectManager::~CScreenEffectManager() = default;

int CScreenEffectManager::AddEffect(CMyPos posScreen, const char* pszName, BOOL bUnique) {
    // Only the low byte of bUnique counts, so 0x100 reads as false. A null name passes this test,
    // since HasEffect answers FALSE, and is caught by the next one.
    if ((bUnique & 0xFF) && HasEffect(pszName))
        return 1;
    if (!pszName)
        return 1;
    Entry entry{posScreen, nullptr, nullptr};
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CEffectValueInfo* pRecord = pData ? pData->GetTable65()->Find(std::string(pszName)) : nullptr;
    if (pRecord) {
        entry.pData = new CRoleEffectList;
        entry.pData->AddOrRestart(pszName, pRecord->nValue1, pRecord->nValue2);
    } else {
        entry.pEffect = My3DEffectCreate();
        if (entry.pEffect)
            entry.pEffect->Add(pszName, 1);
    }
    m_vecEntry.push_back(entry);
    return 1;
}

int CScreenEffectManager::AddEffectAt(int x, int y, const char* pszName, BOOL bUnique) {
    return AddEffect(CMyPos{x, y}, pszName, bUnique);
}

// An imported effect goes at once with its entry. A data-driven one only loses the name from its
// list; the entry stays until Process sees Prune return true.
void CScreenEffectManager::DelEffect(const char* pszName) {
    if (!pszName || !*pszName)
        return;
    for (auto it = m_vecEntry.begin(); it != m_vecEntry.end();) {
        if (it->pEffect && it->pEffect->Test(pszName)) {
            ReleaseScreenEffect(it->pEffect);
            // erase already yields the following entry, so the loop must not step again or it
            // would skip one.
            it = m_vecEntry.erase(it);
            continue;
        }
        if (it->pData && it->pData->Has(pszName))
            it->pData->DelByName(pszName);
        ++it;
    }
}

BOOL CScreenEffectManager::HasEffect(const char* pszName) {
    if (!pszName || !*pszName)
        return FALSE;
    for (const Entry& entry : m_vecEntry)
        if (entry.pEffect && entry.pEffect->Test(pszName))
            return TRUE;
    return FALSE;
}

void CScreenEffectManager::Clear() {
    for (Entry& entry : m_vecEntry) {
        ReleaseScreenEffect(entry.pEffect);
        delete entry.pData;
    }
    m_vecEntry.clear();
}

// A true result from the effect's Process or from Prune means the entry is done. It is freed
// before the erase, which would lose the pointer.
void CScreenEffectManager::Process() {
    DEBUG_TRY
        for (auto it = m_vecEntry.begin(); it != m_vecEntry.end();) {
            if (it->pEffect && it->pEffect->Process()) {
                ReleaseScreenEffect(it->pEffect);
                it = m_vecEntry.erase(it);
            } else if (it->pData && it->pData->Prune()) {
                delete it->pData;
                it = m_vecEntry.erase(it);
            } else {
                ++it;
            }
        }
    DEBUG_CATCH("CScreenEffectManager::Process")
}

void CScreenEffectManager::Show() {
    CMyBitmap::ClearBuffer(1, 0, 0);
    CGameMap* pMap = GetGameMap();
    for (Entry& entry : m_vecEntry) {
        int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
        // The conversion is repeated on each call because the same screen point lies over another
        // part of the map once the view moves.
        pMap->Screen2World(entry.pos.x, entry.pos.y, &nWorldX, &nWorldY);
        pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
        if (entry.pEffect)
            entry.pEffect->Show(nBgX, nBgY, -1);
        else if (entry.pData)
            entry.pData->ShowAt(nBgX, nBgY);
    }
}

CScreenEffectManager* GetScreenEffectManager() {
    // Built on the first call and owned here: callers must not delete it. Its entries are separate
    // from those of the second manager.
    static CScreenEffectManager s_objMgr;
    return &s_objMgr;
}

CScreenEffectManager* GetScreenEffectManager2() {
    static CScreenEffectManager s_objMgr2;
    return &s_objMgr2;
}

// Alpha starts at 0, so nothing is drawn until a caller changes the motion through GetMotion.
CScreenFader::CScreenFader() : m_pAlpha(new CMotionValue(0.0f)) {}

CScreenFader::~CScreenFader() { delete m_pAlpha; }

void CScreenFader::Show() {
    // The cast cuts the fraction off: 1.9 becomes 1 and draws nothing, while 2.0 draws.
    const int nAlpha = static_cast<int>(m_pAlpha->GetValue());
    if (nAlpha <= 1)
        return;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni("ani/Control.Ani", "BlackScr", 1, 30000) : nullptr;
    if (!pAni)
        return;
    pAni->ShowEx(0, 0, 0, nullptr, CMyBitmap::GetScreenWidth(), CMyBitmap::GetScreenHeight(), nAlpha, 0);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__
