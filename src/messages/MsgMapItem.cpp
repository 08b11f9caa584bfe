/*
 * Builds and sends the ground-item request, and applies received messages to a map. The map is
 * resolved first from the id at 28; the action byte at 16 then decides whether an item is added or
 * removed, a player is moved to a cell, or a terrain effect object and the hero's mark change.
 * Effect objects and marks are both keyed by the message id, so a later message with that id can
 * update or remove them.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Network\\MsgMapItem"
// The ground-item request, and what lies on the ground of a map with the
// marked places that go with the terrain effect objects.
#include "messages/MsgMapItem.h"

#include <strings.h>

#include "base/Assert.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

BOOL CMsgMapItem::Create(OBJID id, WORD usPosX, WORD usPosY, BYTE ucAction) {
    // Tested before Init, so a refused call leaves the message buffer untouched.
    if (id == 0) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, id);
    msgbuild::PutWord(m_bufMsg + 12, usPosX);
    msgbuild::PutWord(m_bufMsg + 14, usPosY);
    m_bufMsg[16] = static_cast<char>(ucAction);
    // The result of Send is not looked at, so TRUE only means that the id was accepted.
    Send();
    return TRUE;
}

namespace {

constexpr int kMapItemSoundMargin = 2;
constexpr WORD kMapItemShortKind = 20;

void MapItemDropSound(CGameMap& map, DWORD idType, int nPosX, int nPosY) {
    // Drops outside the view plus the margin end here, before the item record is looked up.
    if (!map.IsPosInView(CMyPos{nPosX, nPosY}, kMapItemSoundMargin)) return;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CItemTypeRoleInfo* pInfo = pData ? pData->QueryInfo05(idType) : nullptr;
    // A null pInfo also covers missing role data, which is why pData is used unchecked below. The
    // text NULL, in upper or lower case, counts as no sound.
    if (!pInfo || pInfo->strDropSound.empty() || strcasecmp(pInfo->strDropSound.c_str(), "NULL") == 0) return;
    int x = 0, y = 0;
    map.Cell2World(nPosX, nPosY, &x, &y);
    pData->PlaySound3D(pInfo->strDropSound.c_str(), x, y, 0, 3000, 0, 100);
}

}  // namespace

void CMsgMapItem::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const DWORD idMap = r.U32(28);
    // Id 0 means the current map. For another id, a missing map manager ends in the same null as
    // an unknown map.
    CGameMap* pMap = idMap == 0 ? GetGameMap() : (GetGameMapManager() ? GetGameMapManager()->FindMapById(idMap) : nullptr);
    if (!pMap) {
        LogAssert("FALSE", __LINE__, MY_SOURCE_FILE);
        return;
    }
    const OBJID id = r.U32(4);
    const DWORD dwKind = r.U32(8);
    const int nPosX = r.U16(12);
    const int nPosY = r.U16(14);
    const DWORD dwValue20 = r.U32(20);
    CHero& hero = g_objHero;
    switch (r.U8(16)) {
    case 1:
        pMap->AddMapItem(id, dwKind, r.U16(18), nPosX, nPosY, dwValue20, r.U32(24));
        MapItemDropSound(*pMap, dwKind, nPosX, nPosY);
        break;
    case 2:
        pMap->RemoveMapItem(id);
        break;
    case 3:
        // A player who is not in the map's set is ignored. The action is sent with the direction
        // the role already has, then the role is put on the cell.
        if (CGamePlayerSet* pSet = pMap->GetPlayerSet()) {
            if (CPlayer* pRole = pSet->GetPlayer(id, FALSE)) {
                pRole->SendActionCommand(pRole->GetRoleData(73), pRole->GetDir(), 0, 0);
                pRole->SetPos(nPosX, nPosY);
            }
        }
        break;
    case 10: {
        pMap->AddTerrainEffectObj(dwKind, id, nPosX, nPosY);
        CMapMarkRecord record;
        record.idMap = pMap->GetID();
        record.dwKind = dwKind;
        record.id = id;
        record.nPosX = nPosX;
        record.nPosY = nPosY;
        record.dwValue = dwValue20;
        hero.AddMapMark(record);
        break;
    }
    case 11: {
        const WORD usRecordKind = r.U16(32);
        // For record kind 20 only the 16 bits at 8 are the object kind; otherwise all 32 bits are
        // used.
        const DWORD dwObjKind = usRecordKind == kMapItemShortKind ? r.U16(8) : dwKind;
        pMap->AddTerrainEffectObj(dwObjKind, id, nPosX, nPosY);
        pMap->StartTerrainEffectObj(id);
        const DWORD dwValues[4] = {r.U32(36), r.U32(40), r.U32(44), r.U32(48)};
        char szText[16];
        // The text fills bytes 52 to 67, so the last value follows at 68.
        r.Text(52, 16, szText, sizeof szText);
        hero.UpdateMapMark(id, usRecordKind, dwValues, szText, r.U32(68));
        break;
    }
    case 12:
        pMap->StopTerrainEffectObj(id);
        hero.DelMapMark(id);
        break;
    case 13: {
        CMapMarkRecord record;
        record.idMap = pMap->GetID();
        // The mark's kind comes from 32 here, not from 8 as in action 10, and no terrain effect
        // object is touched.
        record.dwKind = r.U16(32);
        record.id = id;
        record.nPosX = nPosX;
        record.nPosY = nPosY;
        record.dwValue = dwValue20;
        hero.AddMapMark(record);
        break;
    }
    case 14:
        hero.DelMapMark(id);
        break;
    default:
        break;
    }
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
