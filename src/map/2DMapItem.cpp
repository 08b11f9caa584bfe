#include "map/2DMapItem.h"

#include <cstdio>
#include <cstring>

#include "base/Assert.h"
#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "effects/ScreenLabel.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/IMyBitmap.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"

namespace {

constexpr DWORD kMapItemHiddenMs = 500;
constexpr DWORD kMapItemNameColour = 0x00FFFF00;
constexpr int kMapItemViewMargin = 8;
constexpr int kMapItemInteractiveLayer = 3;

platform::data::IDataAni* MapItemIcon(DWORD idType) {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return nullptr;
    char szTitle[16];
    std::snprintf(szTitle, sizeof szTitle, "%u", idType);
    platform::data::IDataAni* pAni = pData->GetDataAni("ani/MapItemIcon.Ani", szTitle, 0, 30000);
    return pAni ? pAni : pData->GetDataAni("ani/MapItemIcon.Ani", "Default", 0, 30000);
}

}  // namespace

C2DMapItem::C2DMapItem(DWORD idType)
    : m_idType(idType),
      m_dwCreateTime(timeGetTime()),
      m_nNameOffsetX(RandomInt(4, FALSE) - 2),
      m_nNameOffsetY(RandomInt(4, FALSE) - 2),
      m_pEffect(Game3DEffectCreate(nullptr)) {
    m_nObjType = OBJ_TYPE;
    if (!m_pEffect) LogAssert("m_p3DEffect", __LINE__, MY_SOURCE_FILE);
    IRoleData* pData = RoleDataQuery();
    const platform::data::CItemTypeRoleInfo* pInfo = pData ? pData->QueryInfo05(idType) : nullptr;
    if (pInfo && !pInfo->strEffect.empty()) AddEffect(pInfo->strEffect.c_str());
}

C2DMapItem::~C2DMapItem() {
    if (m_pEffect) m_pEffect->Release();
}

C2DMapItem* C2DMapItem::CreateNew(int nPosX, int nPosY, OBJID idItem, DWORD idType, CGameMap* pMap,
                                  const char* pszName) {
    if (idType == 0) return nullptr;
    C2DMapItem* pItem = new C2DMapItem(idType);
    pItem->m_pMap = pMap;
    pItem->m_idItem = idItem;
    pItem->SetPos(nPosX, nPosY);
    if (pszName && *pszName) pItem->m_strName = pszName;
    return pItem;
}

CGameMap* C2DMapItem::GetMap() {
    CGameMap* pMap = GetLayerMap();
    return pMap ? pMap : m_pMap;
}

void C2DMapItem::AddEffect(const char* pszName) {
    if (m_pEffect && pszName && !m_pEffect->Test(pszName)) m_pEffect->Add(pszName, 1);
}

BOOL C2DMapItem::HasEffect(const char* pszName) { return m_pEffect && pszName && m_pEffect->Test(pszName); }

void C2DMapItem::Show(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    GetCellWorldPos(&m_posWorld);
    platform::data::IDataAni* pAni = MapItemIcon(m_idType);
    if (!pAni) return;
    if (m_pEffect) m_pEffect->Process();
    int sx = 0, sy = 0;
    pMap->Cell2Screen(m_nPosX, m_nPosY, &sx, &sy);
    // The icon's frames loop: the animation answers no frame past its last.
    const int nFrames = pAni->GetFrameAmount();
    IMyBitmap* pFrame = nFrames > 0 ? pAni->GetFrame(m_nFrame % nFrames) : nullptr;
    m_nFrame = nFrames > 0 ? (m_nFrame + 1) % nFrames : 0;
    if (pFrame && !m_bDisappear) {
        int w = 0, h = 0;
        pFrame->GetSize(w, h);
        int x = sx - w / 4, y = sy - h / 4;
        pFrame->SetColor(m_dwARGB >> 24, (m_dwARGB >> 16) & 0xFF, (m_dwARGB >> 8) & 0xFF, m_dwARGB & 0xFF);
        pMap->ScaleScreenPos(&x, &y);
        const int s = pMap->GetScale();
        pFrame->ShowEx(x, y, nullptr, w * s / 256, h * s / 256, 238, 0, 0);
        if (m_bFocus || pMap->IsShowItemName()) {
            if (m_strName.empty()) {
                const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(m_idType);
                m_strName = pType ? pType->szName : GameText(300000);
            }
            const int nLength = static_cast<int>(m_strName.size());
            const int nLabelX = x + (w * s / 256 - nLength * CMyBitmap::GetFontSize() / 2) / 2 + m_nNameOffsetX;
            AddScreenLabel(m_strName.c_str(), CMyPos{nLabelX, y + 5 + m_nNameOffsetY}, kMapItemNameColour);
        }
    }
    if (m_pEffect) {
        int bx = 0, by = 0;
        pMap->World2Bg(m_posWorld.x, m_posWorld.y, &bx, &by);
        m_pEffect->Show(bx, by, -1);
    }
}

void C2DMapItem::Process(BOOL* /*pbOver*/) {
    if (timeGetTime() - m_dwCreateTime < kMapItemHiddenMs) return;
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    if (m_bDisappear && !HasEffect("ArmDisappear")) {
        if (MapLayer* pLayer = pMap->GetLayer(kMapItemInteractiveLayer)) pLayer->DelObj(this, TRUE);
        return;
    }
    if (pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, kMapItemViewMargin)) pMap->AddShowObj(this);
}

BOOL C2DMapItem::IsFocus() {
    CGameMap* pMap = GetMap();
    int mx = 0, my = 0;
    if (pMap && GetMousePos(&mx, &my)) {
        int cx = 0, cy = 0;
        pMap->Screen2Cell(mx, my, &cx, &cy);
        if (cx == m_nPosX && cy == m_nPosY) return m_bFocus = TRUE;
    }
    return m_bFocus = FALSE;
}
