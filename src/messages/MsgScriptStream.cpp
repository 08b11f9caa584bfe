/*
 * Unpacks one ranking page into rows, stores them under the page key, passes one extra value to
 * the syndicate manager and then posts the command that the page has arrived.
 */
#include "messages/MsgScriptStream.h"

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"
#include "social/SyndicateManager.h"
#include "views/RankListStore.h"

namespace {
constexpr DWORD kCmdRankPageArrived = 1804;

// A 16-byte name field as a text of at most 15 bytes.
std::string RowName(const CMsgReader& reader, unsigned nAt) {
    char szName[CMsgScriptStream::NAME_SIZE];
    reader.Text(nAt, CMsgScriptStream::NAME_SIZE, szName, sizeof szName);
    return szName;
}
}  // namespace

void CMsgScriptStream::Process(void*) {
    const CMsgReader reader(*this);
    // Read as signed, so 0xFFFF becomes -1 and the message is dropped like an empty one.
    const int nAmount = static_cast<short>(reader.U16(AMOUNT_AT));
    if (nAmount < 1) return;
    // Rows beyond the end of the message are left out; the shortfall is logged and the rest still
    // used.
    const unsigned nRows = reader.Count(static_cast<DWORD>(nAmount), ROWS_AT, ROW_SIZE);
    if (nRows < static_cast<unsigned>(nAmount))
        LogMsgLimited("CMsgScriptStream", nAmount, "CMsgScriptStream: %d rows announced, %u in the message", nAmount,
                      nRows);
    std::vector<RankListEntry> vecRows;
    vecRows.reserve(nRows);
    for (unsigned i = 0; i < nRows; ++i) {
        const unsigned nAt = ROWS_AT + i * ROW_SIZE;
        // A row is a number, two 16-byte names and two numbers: 4 + 32 + 8 = 44 bytes.
        vecRows.push_back({reader.I32(nAt), RowName(reader, nAt + 4), RowName(reader, nAt + 20),
                           reader.I32(nAt + 36), reader.I32(nAt + 40)});
    }
    // Stored before the command is posted, so its receiver finds the rows.
    GetRankListStore()->Add(reader.I32(KEY_AT), vecRows);
    if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->SetRankListValue(reader.U32(VALUE_AT));
    PostCmd(kCmdRankPageArrived, 0);
}
