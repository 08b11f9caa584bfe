// What the hero keeps of items beside its packages: the pool of item objects
// it owns, the trade record, the auction and hatching slots, the viewed
// creature items, the second equipment set, the creature stores, the marked
// places of the map and the exp-ball, exp-crystal and creature values the
// item answers store.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/Trade.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

class CDummy;
class CItem;

// The preview of the player whose equipment the hero views.
CDummy* GetEquipViewDummy();
// The second viewed player's preview (the compare view).
CDummy* GetEquipViewDummy2();

// A marked place of a map: terrain objects and marks the ground-item message lists.
struct CMapMarkRecord {
    DWORD idMap = 0;
    DWORD dwKind = 0;
    OBJID id = 0;
    int nPosX = 0;
    int nPosY = 0;
    DWORD dwValue = 0;
    WORD usRecordKind = 0;
    DWORD dwRecordValue[4] = {};
    char szText[16] = {};
    DWORD dwRecordValue68 = 0;
};

// The hero's exp-ball, exp-crystal, offline-income and dismount values.
struct CHeroItemValues {
    BYTE ucExpBallSmall = 0;        // the small value of the preview and use answers
    DWORD dwExpBallValue = 0;       // the 32-bit value
    BYTE ucExpBallUseTimes = 0;
    BYTE ucVirtualUseTimes = 0;
    OBJID idExpBallTarget = 0;      // the last used target
    BYTE ucSecondSmall = 0;         // action 54's two bytes
    BYTE ucThirdSmall = 0;
    BYTE ucExpCrystalTimes = 0;
    DWORD dwOfflineIncome = 0;
    double dOfflineIncome = 0.0;
    DWORD dwStoreValue = 0;
    // The last items gained: positions 50/51 and 52/53 (type id and time).
    DWORD idLastGainType[2] = {};
    DWORD dwLastGainTime[2] = {};
};
