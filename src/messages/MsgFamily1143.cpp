/*
 * Copies the rank rows of a received packet into the family rank table, one 28-byte record at a
 * time, and posts the page command last, so that the rows are handed over before it goes out.
 */
#include "messages/MsgFamily1143.h"

#include "base/PostCmd.h"
#include "messages/MsgReader.h"
#include "social/SocialManagers.h"

void CMsgFamily1143::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    // The count is read as signed, so 0xFFFF becomes -1 and ends the method before the post.
    const short sAmount = static_cast<short>(r.U16(6));
    if (sAmount <= 0) return;
    const unsigned nAmount = r.Count(static_cast<unsigned>(sAmount), RECORD_OFFSET, RECORD_SIZE, MAX_RECORDS);
    CFamilyRankManager* pRank = GetFamilyRankManager();
    for (unsigned i = 0; i < nAmount; ++i) {
        const unsigned nAt = RECORD_OFFSET + i * RECORD_SIZE;
        CFamilyRankManager::CFameRecord record{};
        record.idPlayer = r.U32(nAt);
        r.Text(nAt + 4, 16, record.szName, sizeof record.szName);
        record.nRankIndex = static_cast<int>(r.U32(nAt + 20));
        record.nBattlePower = static_cast<int>(r.U32(nAt + 24));
        pRank->AddRankRecord(record.nRankIndex, &record);
    }
    PostCmd(3403, r.U16(4));
}
