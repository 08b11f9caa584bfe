#include "messages/MsgPetInfo.h"

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgReader.h"
#include "role/GamePlayerSet.h"

namespace {
constexpr int kCalledPetKind = 28;
constexpr DWORD kCalledOutText = 100174;
}

void CMsgPetInfo::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID id = reader.U32(4);
    const DWORD dwLookFace = reader.U32(8);
    const DWORD dwType = reader.U32(12);
    const DWORD idItem = reader.U32(20);
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pSet) return;
    CPet* pPet = dynamic_cast<CPet*>(pSet->GetPlayer(id, FALSE));
    if (pPet) {
        pPet->LoadTypeInfo(dwType);
        pPet->SyncPos(FALSE);
        pSet->RemoveDelPlayer(id);
    } else {
        if (pSet->GetPlayer(id, FALSE)) return;  // another kind of role holds the id
        pPet = CreatePet(id, dwType, idItem);
        if (!pPet) return;
        pPet->CreateRoleView(static_cast<int>(dwLookFace), 1);
        if (!pSet->AddPlayer(pPet, 0, 0)) {
            delete pPet;
            return;
        }
    }
    g_objHero.AddActivePet(id);
    pPet->ClearStage();
    if (dwLookFace >= 10000) LogMsg("★ASSERT(m_pInfo->dwLookFace < 10000) in %d line of %s★", __LINE__, "MsgPetInfo");
    pPet->SetLook(static_cast<int>(dwLookFace & 0xffff));
    pPet->SetActionSpeed(100, TRUE);
    pPet->m_Info.nRoleKind = kCalledPetKind;
    pPet->SetPos(reader.U16(16), reader.U16(18));
    CItem* pItem = g_objHero.FindItem(idItem, 1);
    if (!pItem) return;
    // The item's life values, when the creature features have given them.
    if (pItem->GetCreatureMaxLife() != 0) {
        pPet->SetLife(pItem->GetCreatureLife());
        pPet->SetMaxLife(pItem->GetCreatureMaxLife());
    }
    char szLine[256] = {};
    if (FormatGameText(szLine, sizeof szLine, GameText(kCalledOutText), {pItem->GetName()}) && szLine[0])
        g_objChatMsgManager.AddMsg(szLine, 2005, 0xff0000, 0, 0, 0);
    PostCmd(1316, 0);
}
