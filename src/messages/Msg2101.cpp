#include "messages/Msg2101.h"

#include "creatures/Pet.h"
#include "map/GameMap.h"
#include "messages/MsgReader.h"
#include "role/GamePlayerSet.h"

namespace {
constexpr int kCreatureRoleKind = 28;
constexpr int kShownPetNameSize = _MAX_NAMESIZE - 1;
}

void CMsg2101::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const DWORD dwMode = reader.U32(12);
    if (reader.U32(8) != 0 || dwMode > 1) return;
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    CPlayer* pOwner = pSet ? pSet->GetPlayer(reader.U32(24), TRUE) : nullptr;
    if (!pOwner) return;
    const OBJID idPet = reader.U32(4);
    if (CPlayer* pShown = pSet->GetPlayer(idPet, TRUE)) {
        if (CPet* pPet = dynamic_cast<CPet*>(pShown)) pPet->SetFollowOwner(1);
        pShown->SetCmdParam(0);
    } else {
        CPet* pPet = CreatePet(idPet, 0, 0);
        if (!pPet) return;
        CMyPos pos{0, 0};
        pOwner->GetPos(pos);
        const DWORD dwLook = reader.U32(16);
        pPet->CreateRoleView(static_cast<int>(dwLook), kCreatureRoleKind);
        pPet->m_Info.usLook = static_cast<WORD>(dwLook & 0xffff);
        if (!pSet->AddPlayer(pPet, pos.x, pos.y)) {
            delete pPet;
            return;
        }
        pPet->CRole::SetCellPos(pos.x, pos.y);
        pPet->SetStatus(0, 0, 0, 0);
        pPet->SetName(reader.Text(NAME_AT, kShownPetNameSize).c_str());
        pPet->SetMasterId(pOwner->GetID());
        pPet->m_Info.idType = reader.U32(20);
        pPet->LoadTypeInfo(pPet->m_Info.idType);
        pPet->SetFollowOwner(1);
        pPet->SetLifeSeconds(reader.U32(28) / 1000);
    }
    pOwner->SetShownPet(idPet);
}
