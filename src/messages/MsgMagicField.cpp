/*
 * Applies a received list of magic fields to the magic-field manager. Process checks the action
 * and the manager, limits the record count, then copies each record into a FieldRecord and looks
 * up its type. The type and the action decide whether the field is removed, added as a wide field
 * or added as an area around a centre.
 */
#include "messages/MsgMagicField.h"

#include <string>

#include "effects/MagicFieldManager.h"
#include "messages/MsgReader.h"
#include "role/GameUI.h"

namespace {

// Holds its own copies of both texts, so the pointers handed to the manager are valid only until
// the next record.
struct FieldRecord {
    DWORD idField;
    WORD usType;
    int nCenterX, nCenterY;
    DWORD idOwner;
    int nNumber;
    DWORD dwSeconds;
    int nBonus;
    DWORD idRelation;
    std::string strOwnerName;
    std::string strText;
};

// Offsets count from the start of the record: record 1 starts at 8 + 72 = 80, so its id is at 84
// and its type at 90. The last text ends at 72, the record size.
FieldRecord ReadField(const CMsgReader& r, unsigned nOffset) {
    FieldRecord rec;
    rec.idField = r.U32(nOffset + 4);
    rec.usType = r.U16(nOffset + 10);
    rec.nCenterX = static_cast<int>(r.U32(nOffset + 12));
    rec.nCenterY = static_cast<int>(r.U32(nOffset + 16));
    rec.idOwner = r.U32(nOffset + 20);
    rec.nNumber = static_cast<int>(r.U32(nOffset + 24));
    rec.dwSeconds = r.U32(nOffset + 28);
    rec.nBonus = static_cast<int>(r.U32(nOffset + 32));
    rec.idRelation = r.U32(nOffset + 36);
    rec.strOwnerName = r.Text(nOffset + 40, 16);
    rec.strText = r.Text(nOffset + 56, 16);
    return rec;
}

}  // namespace

void CMsgMagicField::Process(void*) {
    const CMsgReader reader(*this);
    const BYTE ucAction = reader.U8(4);
    if (ucAction == 0 || ucAction > 3) return;
    CMagicFieldManager* pManager = GetGameUI()->GetMagicFieldManager();
    if (!pManager) return;
    // The count is signed: a negative one is no records.
    const short sCount = static_cast<short>(reader.U16(6));
    // A count of 0xFFFF reads as -1 and gives no records; more than 14 are never taken.
    const unsigned nAmount =
        reader.Count(static_cast<DWORD>(sCount < 0 ? 0 : sCount), HEAD_SIZE, RECORD_SIZE, MAX_RECORDS);
    for (unsigned i = 0; i < nAmount; ++i) {
        const FieldRecord rec = ReadField(reader, HEAD_SIZE + RECORD_SIZE * i);
        // Records of a type the client does not know are skipped.
        const platform::data::CUseKindInfo* pType = FindFieldType(rec.usType);
        // This holds for removals as well, though they do not use the type.
        if (!pType) continue;
        if (ucAction == 3) {
            // Only the id matters here; zero seconds sets the second argument.
            pManager->DelField(rec.idField, rec.dwSeconds == 0);
        } else if (pType->nWide != 0) {
            // A wide field is added without its centre, which only area fields pass on.
            pManager->AddWideField(rec.idField, rec.nBonus, rec.nNumber, rec.strOwnerName.c_str(), rec.idOwner,
                                   rec.dwSeconds, rec.idRelation, rec.strText.c_str(), pType, ucAction == 1);
        } else {
            pManager->AddAreaField(rec.idField, rec.nBonus, rec.nCenterX, rec.nCenterY, rec.nNumber,
                                   rec.strOwnerName.c_str(), rec.idOwner, rec.dwSeconds, rec.idRelation,
                                   rec.strText.c_str(), pType, ucAction == 1);
        }
    }
}
