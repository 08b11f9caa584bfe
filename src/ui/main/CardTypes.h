// The card and notice types of client data table 44 by their id: picture,
// entering and leaving effects, the two formats and where two texts sit on
// the picture. The timed notice, the card popup and the card list share them.
#pragma once

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "platform/core/Types.h"
#include "platform/data/ClientData.h"

// Null without the table or a record of the id.
inline const platform::data::CTimedNoticeInfo* FindCardType(DWORD idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable44* pTable = pData ? pData->GetTable44() : nullptr;
    return pTable ? pTable->Find(idType) : nullptr;
}

// A setting of the data set's texts; 0 (or no number) takes the default.
inline int CardSetting(DWORD idText, int nDefault) {
    const long nValue = std::strtol(GameText(idText), nullptr, 10);
    return nValue == 0 || nValue > 0x7FFFFFFF || nValue < -0x7FFFFFFF ? nDefault : static_cast<int>(nValue);
}
