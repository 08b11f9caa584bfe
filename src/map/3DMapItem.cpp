/*
 * Ties an item's name to a map cell and draws it as a screen label. SetLayer has to find the
 * layer's map, because that is where the fixed world position is turned into the background
 * position and the cell the other methods use. From then on Process queues the item for drawing
 * while its cell is in or near the view, and Show decides whether the name appears.
 */
#include "map/3DMapItem.h"

#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "effects/ScreenLabel.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "platform/gfx/MyBitmap.h"

namespace {

constexpr DWORD kNamedItemColour = 0x00FFFF00;
constexpr int kNamedItemViewMargin = 8;
constexpr DWORD kNamedItemUnknownText = 300000;

}  // namespace

C3DMapItem::C3DMapItem(OBJID idItem, DWORD idType, CMyPos posWorld)
    : m_idType(idType), m_idItem(idItem), m_posWorld(posWorld) {
    m_nObjType = OBJ_TYPE;
}

void C3DMapItem::SetLayer(MapLayer* pLayer) {
    C2DMapObj::SetLayer(pLayer);
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    pMap->World2Bg(m_posWorld.x, m_posWorld.y, &m_posBg.x, &m_posBg.y);
    pMap->World2Cell(m_posWorld.x, m_posWorld.y, &m_nPosX, &m_nPosY);
}

void C3DMapItem::GetCurPos(CMyPos* pPosWorld) {
    if (pPosWorld) *pPosWorld = m_posWorld;
}

void C3DMapItem::Process(BOOL* /*pbOver*/) {
    ++m_nFrame;
    CGameMap* pMap = GetMap();
    if (pMap && pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, kNamedItemViewMargin)) pMap->AddShowObj(this);
}

BOOL C3DMapItem::IsFocus() {
    CGameMap* pMap = GetMap();
    int mx = 0, my = 0;
    if (!pMap || !GetMousePos(&mx, &my)) return FALSE;
    int cx = 0, cy = 0;
    pMap->Screen2CellClamped(mx, my, &cx, &cy);
    return cx == m_nPosX && cy == m_nPosY;
}

void C3DMapItem::Show(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    if (!pMap || !(pMap->IsShowItemName() || IsFocus())) return;
    const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(m_idType);
    const std::string strName = pType ? std::string(pType->szName) : std::string(GameText(kNamedItemUnknownText));
    int x = 0, y = 0;
    pMap->Cell2Screen(m_nPosX, m_nPosY, &x, &y);
    // Moves the label left by half its width, counting a byte as half the font size wide: 10 bytes
    // at size 12 give 10 * 12 / 2 / 2 = 30 pixels.
    x -= static_cast<int>(strName.size()) * CMyBitmap::GetFontSize() / 2 / 2;
    pMap->ScaleScreenPos(&x, &y);
    AddScreenLabel(strName.c_str(), CMyPos{x, y}, kNamedItemColour);
}
