// The hero's values that the server's action codes set and the interface
// reads back: offline training, security advice, bonus period, timer,
// lucky turn, notices, events, awards, creature stars and the pending gem.
#pragma once

#include "platform/core/Types.h"

struct CHeroServerValues {
    // Cleared when the server stops the hero's move.
    DWORD dwMoveValue = 0;
    // Offline training: the two values the server gives.
    int nOfflineX = 0;
    int nOfflineY = 0;
    // Security advice: state 1 to 3 (0 none), shown and offline-armed bytes.
    int nSecurityState = 0;
    BYTE ucSecurityShown = 0;
    BYTE ucOfflineArmed = 0;
    // Bonus period: end clock (0 none), the second it was set, the raw
    // YYMMDDhh end date and the days until it.
    DWORD dwBonusEnd = 0;
    DWORD dwBonusSecond = 0;
    DWORD dwBonusDate = 0;
    int nBonusDays = 0;
    // The server's timer value and when it arrived.
    DWORD dwTimerValue = 0;
    DWORD dwTimerStart = 0;
    DWORD dwLuckyTurn = 0;
    DWORD dwNoticeId = 0;
    DWORD dwNoticeValue = 0;
    DWORD dwEvent[4] = {};
    DWORD dwAward[2] = {};
    DWORD dwStarValue = 0;
    // The gem slot the hero asked to clear: the item and the gem value.
    DWORD idPendingGemItem = 0;
    DWORD dwPendingGemValue = 0;
    BYTE ucPetListDirty = 0;
    // Set: request 9553 refreshes the items instead of going out.
    BYTE ucRequestFlag = 0;
};
