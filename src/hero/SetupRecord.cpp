/*
 * Copies the client data's current set-up row into a record, which keeps its defaults when the
 * data manager, the table or the row is null.
 */
#include "hero/SetupRecord.h"

#include "base/BaseFunc.h"
#include "platform/data/ClientData.h"

CSetupRecord GetCurrentSetupRecord() {
    CSetupRecord record;
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CSetupTable* pTable = pClient ? pClient->QuerySetupData() : nullptr;
    const platform::data::CSetupInfo* pSetup = pTable ? pTable->GetCurrent() : nullptr;
    if (!pSetup) return record;
    // A height of 1 to 64 is taken; 0 or 65 leaves the default 12.
    if (pSetup->dwWord3 > 0 && pSetup->dwWord3 <= 64) record.nFontHeight = static_cast<int>(pSetup->dwWord3);
    SafeStrCopy(record.szFontName, sizeof record.szFontName, pSetup->strFontName.c_str());
    record.nTextValue = static_cast<int>(pSetup->dwWord0);
    record.nTextStyle = pSetup->dwWord1 != 0 ? 1 : 0;
    record.dwTextEffectColor = pSetup->dwWord2;
    return record;
}
