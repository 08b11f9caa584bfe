// The values of an item that only its tooltip shows: requirements, the
// attribute values of their own numbered texts, prices, counters, progress,
// the invitation date (the general values G1 to G4 are the item's
// m_nData1 to m_dwData4), description and state values.
#pragma once

#include <string>

#include "platform/core/Types.h"

struct ItemTipValues {
    BYTE ucProfession = 0;
    BYTE ucSex = 0;  // 1 or 2
    BYTE ucLevel = 0;
    BYTE ucSpiritLevel = 0;
    WORD usRequire[4] = {};  // texts 10086 to 10089
    DWORD dwValue240110 = 0;
    WORD usPair10090[2] = {};
    WORD usValue10091 = 0;
    WORD usValue10093 = 0;
    WORD usPair10094[2] = {};
    WORD usValue10096 = 0;
    DWORD dwValue10097 = 0;
    WORD usValue10098 = 0;
    WORD usValue10099 = 0;
    WORD usValue10100 = 0;  // sort 104 only
    DWORD dwValue10119 = 0;
    DWORD dwValue10145 = 0;
    short sValue340000 = 0;
    DWORD dwBuyPrice = 0;
    DWORD dwSellPrice = 0;
    DWORD dwRepairCost = 0;
    DWORD dwValue141103 = 0;
    int nRemainMinutes = 0;
    int nLinkNumber = 0;  // 0 none, 1 to 4 a link record
    BOOL bProgress = FALSE;
    BOOL bProgressComplete = FALSE;
    std::string strProgress;
    float fProgressRatio = 0.0f;
    BOOL bInviteDetails = FALSE;
    int nInviteDate = 0;  // yyyymmdd
    std::string strDesc;
    std::string strInscription;
    DWORD dwStateValue[3] = {};
    BOOL bAdditionRecord = FALSE;
    int nAddition[9] = {};
};
