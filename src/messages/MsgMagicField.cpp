#include "messages/MsgMagicField.h"

#include "effects/MagicFieldManager.h"
#include "messages/MsgReader.h"
#include "platform/data/ClientData.h"
#include "role/GameUI.h"

namespace {

CMagicField ReadField(const CMsgReader& r, unsigned nOffset) {
    CMagicField field;
    field.idField = r.U32(nOffset + 4);
    field.usType = r.U16(nOffset + 10);
    for (int i = 0; i < 4; ++i) field.dwValue[i] = r.U32(nOffset + 12 + 4 * static_cast<unsigned>(i));
    field.dwSeconds = r.U32(nOffset + 28);
    field.dwValue[4] = r.U32(nOffset + 32);
    field.dwValue[5] = r.U32(nOffset + 36);
    field.strName = r.Text(nOffset + 40, 16);
    field.strName2 = r.Text(nOffset + 56, 16);
    return field;
}

}  // namespace

void CMsgMagicField::Process(void*) {
    CMagicFieldManager* pManager = GetGameUI()->GetMagicFieldManager();
    const CMsgReader reader(*this);
    const BYTE ucAction = reader.U8(4);
    if (!pManager || ucAction == 0 || ucAction > 3) return;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable25* pTypes = pData ? pData->GetTable25() : nullptr;
    if (!pTypes) return;
    const unsigned nAmount =
        reader.Count(static_cast<DWORD>(static_cast<short>(reader.U16(6)) < 0 ? 0 : reader.U16(6)), HEAD_SIZE,
                     RECORD_SIZE, MAX_RECORDS);
    for (unsigned i = 0; i < nAmount; ++i) {
        const CMagicField field = ReadField(reader, HEAD_SIZE + RECORD_SIZE * i);
        // Fields of a type the client does not know are skipped.
        const platform::data::CUseKindInfo* pType = pTypes->Find(static_cast<DWORD>(field.usType));
        if (!pType) continue;
        if (ucAction == 3)
            pManager->RemoveField(field.idField, field.dwSeconds == 0);
        else if (pType->nVariant != 0)
            pManager->AddFieldB(field, *pType, ucAction == 1);
        else
            pManager->AddField(field, *pType, ucAction == 1);
    }
}
