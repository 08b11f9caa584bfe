/*
 * Keeps one shared object with a newest-first list of cards, a set of timed hints, five stored
 * numbers and a few queries on the hero and the map. SetStartTime arms the hints, and Process,
 * called repeatedly, posts those that are due. ClearCards disarms them and clears their flags, so
 * that they can be posted again after the next start time.
 */
#include "chat/GameUtilMgr.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "social/GuideManager.h"
#include "social/Tutor.h"

namespace {
constexpr int kUpgradePositions[] = {1, 2, 3, 4, 7, 8, 13, 14, 15, 6};
}  // namespace

int CGameUtilMgr::AddCard(const CCardRecord& record) {
    m_dqCard.push_front(record);
    return static_cast<int>(m_dqCard.size());
}

// The pointer leads into the deque itself: it stays valid through AddCard, since adding at the
// front moves no element, but not through ClearCards. The index of a card grows by one with each
// card added.
const CCardRecord* CGameUtilMgr::GetCard(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_dqCard.size()) ? &m_dqCard[static_cast<size_t>(nIndex)] : nullptr;
}

void CGameUtilMgr::Process() {
    if (m_dwStartTime == 0) return;
    const DWORD e = timeGetTime() - m_dwStartTime;
    // A set flag blocks its hint from then on; SetStartTime leaves the flags as they are.
    auto once = [this](unsigned long long ullFlag, WPARAM idHint, LPARAM nValue) {
        m_ullHintFlags |= ullFlag;
        PostCmd1126(idHint, nValue);
    };
    const int nLevel = g_objHero.GetLevel();
    if (e > 15000 && !(m_ullHintFlags & 8) && g_objHero.TestStatus(CStatusSet{{0, 0, 0x40, 0}})) once(8, 8, 0);
    if (e > 20000 && !(m_ullHintFlags & 0x10) && g_objHero.GetToggleState() != 0 && g_objHero.GetStateCount() < 3)
        once(0x10, 12, 0);
    if (e > 30000) {
        if (!(m_ullHintFlags & 1) && nLevel >= 16 && nLevel <= 20) once(1, 2, 0);
        // The keyed lookup is a string search: test the cheap conditions first.
        const DWORD dwGuide = GetGuideManager() ? GetGuideManager()->GetGuideValue() / 100 : 0;
        // dwGuide counts full hundreds: a guide value of 250 is posted as 2, and one below 100
        // posts nothing.
        IRoleDataEx* pData = !(m_ullHintFlags & 4) && dwGuide >= 1 ? RoleDataQueryEx() : nullptr;
        if (pData && pData->QueryInfo37("10004") == 1) once(4, 6, static_cast<LPARAM>(dwGuide));
    }
    ITutor* pTutor = GetTutor();
    if (e > 60000 && e < 60035 && !(m_ullHintFlags & 0x40) && nLevel >= 51 && nLevel <= 55 && pTutor &&
        !pTutor->HasKind8Member())
        once(0x40, 5, 0);
}

int CGameUtilMgr::CountUpgradableEquipment() const {
    int nCount = 0;
    const CItemTypeData* pTypes = GetItemTypeData();
    for (int nPosition : kUpgradePositions) {
        const CItem* pItem = g_objHero.GetEquipment(nPosition);
        // An item of type 1005 is checked against type 1015; it counts when that type's required
        // level is at or below the hero's.
        const ItemTypeInfo* pType = pItem && pTypes ? pTypes->GetItemType(pItem->GetTypeID() + 10) : nullptr;
        if (pType && pType->ucReqLevel <= g_objHero.GetLevel()) ++nCount;
    }
    return nCount;
}

void CGameUtilMgr::SetParam5(int a, int b, int c, int d, int e) {
    m_anParam[0] = a;
    m_anParam[1] = b;
    m_anParam[2] = c;
    m_anParam[3] = d;
    m_anParam[4] = e;
}

// Shares the array with SetParam5 and leaves its last two values as they were.
void CGameUtilMgr::SetParam3(int a, int b, int c) {
    m_anParam[0] = a;
    m_anParam[1] = b;
    m_anParam[2] = c;
}

void CGameUtilMgr::GetParam5(int* a, int* b, int* c, int* d, int* e) const {
    if (d) *d = m_anParam[3];
    if (e) *e = m_anParam[4];
    GetParam3(a, b, c);
}

void CGameUtilMgr::GetParam3(int* a, int* b, int* c) const {
    if (a) *a = m_anParam[0];
    if (b) *b = m_anParam[1];
    if (c) *c = m_anParam[2];
}

void CGameUtilMgr::ScreenToBg(POINT* pOut, int x, int y) const {
    if (!pOut) return;
    CGameMap* pMap = GetGameMap();
    // Without a map the caller's point keeps its old value.
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    pMap->Screen2World(x, y, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    *pOut = POINT{nBgX, nBgY};
}

void CGameUtilMgr::ClearCards() {
    m_dqCard.clear();
    m_dwStartTime = 0;
    m_ullHintFlags = 0;
}

CGameUtilMgr* GetGameUtilMgr() {
    static CGameUtilMgr s_objMgr;
    return &s_objMgr;
}
