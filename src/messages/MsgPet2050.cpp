#include "messages/MsgPet2050.h"

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"

void CMsgPet2050::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    PetDetailRecord record{};
    reader.Bytes(RECORD_AT, PetDetailRecord::SIZE, record.data);
    switch (reader.U32(8)) {
        case 12:
            GetViewedPetDetail() = record;
            PostCmd(1418, 0);
            break;
        case 13:
            if (CPet* pPet = dynamic_cast<CPet*>(g_objHero.FindPetRoleByItemId(reader.U32(4), 1))) pPet->SetPetData(record);
            PostCmd(1418, 0);
            break;
        default:
            GetViewedPetDetail() = record;
            PostCmd(1201, 0);
            break;
    }
}
