/*
 * Packs one creature record into a change request and applies the server's lists and updates to
 * the counsellor manager. The manager holds two collections, the creatures and the appointed
 * counsellors, and the action code decides which of them is rebuilt or changed. Actions on a
 * single creature take the first record's id as their key and do nothing without a record.
 */
#include "messages/MsgCounsellor1040.h"

#include <algorithm>
#include <cstring>

#include "base/PostCmd.h"
#include "creatures/CounsellorManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

constexpr unsigned kRecordFirst = 12;
// Counted from the start of a record, not of the packet: the name fills bytes 26 to 41 of the 44.
constexpr unsigned kNameAt = 26;
constexpr unsigned kNameSize = 16;

// Values below 1 when read as signed, such as 0 or 0xFFFFFFFF, become 0; others gain 360000, so
// 5000 is kept as 365000.
DWORD KeptTime(DWORD dwTime) { return static_cast<int>(dwTime) < 1 ? 0 : dwTime + 360000; }

CCounsellorRecord ReadRecord(const CMsgReader& reader, unsigned nAt) {
    CCounsellorRecord record;
    record.idItem = reader.U32(nAt);
    record.nValue2 = reader.U32(nAt + 4);
    record.nValue3 = reader.U32(nAt + 8);
    record.nPosCode = reader.U32(nAt + 12);
    record.nValue = reader.U32(nAt + 16);
    record.dwTime = KeptTime(reader.U32(nAt + 20));
    record.ucLevel = reader.U8(nAt + 24);
    record.ucFlag = reader.U8(nAt + 25);
    record.strName = reader.Text(nAt + kNameAt, kNameSize);
    return record;
}

}  // namespace

BOOL CMsgCounsellor1040::Create(int nAction, const void* pRecord) {
    if (!pRecord) return FALSE;
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutWord(m_bufMsg + 8, static_cast<WORD>(nAction));
    msgbuild::PutWord(m_bufMsg + 10, 1);
    // Copies 44 bytes unconditionally, so pRecord must point to a whole wire record, not to a
    // CCounsellorRecord.
    std::memcpy(m_bufMsg + kRecordFirst, pRecord, RECORD_SIZE);
    m_bufMsg[kRecordFirst + kNameAt + kNameSize - 1] = '\0';
    msgbuild::PutHeader(m_bufMsg, SENT_SIZE, MSG_TYPE);
    return TRUE;
}

void CMsgCounsellor1040::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const DWORD dwData = reader.U32(4);
    const WORD usAction = reader.U16(8);
    const unsigned nSize = reader.GetSize();
    // Counts whole records: a 120-byte message holds (120 - 12) / 44 = 2, so a claimed amount of 5
    // is cut to 2. The size test keeps the unsigned subtraction from wrapping on a short message.
    const unsigned nInside = nSize > kRecordFirst ? (nSize - kRecordFirst) / RECORD_SIZE : 0;
    const unsigned nAmount = std::min<unsigned>(reader.U16(10), nInside);
    CCounsellorManager* pMgr = GetCounsellorManager();
    // The key is the first record's id.
    const bool bFirst = nAmount > 0;
    const CCounsellorRecord first = bFirst ? ReadRecord(reader, kRecordFirst) : CCounsellorRecord{};
    const DWORD idKey = first.idItem;
    switch (usAction) {
        case 1:
            pMgr->ClearCreatures();
            for (unsigned i = 0; i < nAmount; ++i) pMgr->AddCreature(ReadRecord(reader, kRecordFirst + i * RECORD_SIZE));
            // Tests the amount as sent, not the clamped one, so -1 stands for a list declared
            // empty.
            PostCmd(1468, reader.U16(10) == 0 ? static_cast<DWORD>(-1) : dwData);
            break;
        case 2:
            if (!bFirst) break;
            // The creature takes the position and its copy is appointed.
            if (CCounsellorRecord* pRecord = pMgr->FindCreature(idKey)) {
                pRecord->nPosCode = dwData;
                pRecord->dwTime = first.dwTime;
                pMgr->SetCounsellor(*pRecord);
            }
            // Posts the position without its last decimal digit: 23 becomes 2.
            PostCmd(1469, dwData / 10);
            break;
        case 3:
        case 6:
            if (!bFirst) break;
            pMgr->RemoveCounsellor(idKey);
            // The creature stays in its own list, merely without a position.
            if (CCounsellorRecord* pRecord = pMgr->FindCreature(idKey)) pRecord->nPosCode = 0;
            if (usAction == 3)
                PostCmd(1470, dwData);
            else
                PostCmd(1467, 1);
            break;
        case 4:
            pMgr->ClearCounsellors();
            for (unsigned i = 0; i < nAmount; ++i)
                pMgr->AddCounsellor(ReadRecord(reader, kRecordFirst + i * RECORD_SIZE));
            break;
        case 5:
            if (bFirst) pMgr->RemoveCreature(idKey);
            break;
        case 7:
            if (!bFirst) break;
            // An item can be in both collections, so each copy is updated separately and posts its
            // own command.
            if (CCounsellorRecord* pRecord = pMgr->FindCreature(idKey)) {
                pRecord->nValue3 = first.nValue3;
                PostCmd(1468, static_cast<DWORD>(-2));
            }
            if (CCounsellorRecord* pCounsellor = pMgr->FindCounsellorByItem(idKey)) {
                pCounsellor->nValue3 = first.nValue3;
                PostCmd(1467, 1);
            }
            break;
        case 8:
            if (!bFirst) break;
            pMgr->RemoveCounsellor(idKey);
            pMgr->RemoveCreature(idKey);
            PostCmd(1467, 255);
            break;
        default:
            break;
    }
}
