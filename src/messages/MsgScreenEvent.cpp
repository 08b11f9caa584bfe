#include "messages/MsgScreenEvent.h"

#include "map/GameMap.h"
#include "messages/MsgReader.h"

void CMsgScreenEvent::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    if (reader.GetSize() < 12) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    pMap->SetID(reader.U32(4));
    pMap->SetDocID(reader.U32(8));
}
