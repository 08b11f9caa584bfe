/*
 * Passes the server's date, sunrise and sunset to the lunar time object and the time config. The
 * times are applied whatever the action is; the action decides only whether time counts as known,
 * which banner is logged and whether command 1927 follows. Logging depends on the time object's
 * debug flag.
 */
#include "messages/MsgLunarTime.h"

#include <cstdio>

#include "base/PostCmd.h"
#include "effects/AutoMoveConfig.h"
#include "effects/LunarTime.h"
#include "messages/MsgReader.h"

namespace {

constexpr size_t kVtTextLimit = 1023;

struct VtAction {
    const char* pszName;
    const char* pszBanner;
};
// Indexed by action minus VTIME_LOGIN, so the order must follow the VTIME values: VTIME_SUNSET is
// 4 and takes entry 3.
const VtAction kVtActions[] = {
    {"VTIME_LOGIN", "=======Login====="},
    {"VTIME_UPDATE", "*****************New Day Start*******************"},
    {"VTIME_SUNRISE", "=======SunRise====="},
    {"VTIME_SUNSET", "=======SunSet====="},
};

}  // namespace

void CMsgLunarTime::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usAction = reader.U16(4);
    const WORD usData = reader.U16(6);
    const WORD usYear = reader.U16(8);
    const BYTE ucMonth = reader.U8(10);
    const BYTE ucDay = reader.U8(11);
    const BYTE ucExtra = reader.U8(12);
    const WORD usSunrise = reader.U16(14);
    const WORD usSunset = reader.U16(16);
    CLunarTime* pTime = GetLunarTime();
    const bool bLog = pTime->IsDebug();
    // This range also guards the table index below.
    if (usAction >= VTIME_LOGIN && usAction <= VTIME_SUNSET) {
        pTime->SetTimeKnown(TRUE);
        if (bLog) {
            const VtAction& action = kVtActions[usAction - VTIME_LOGIN];
            AppendVtLog("vt.log", action.pszName);
            AppendVtLog("vtDay.log", action.pszBanner);
        }
    }
    if (bLog) {
        char szText[kVtTextLimit + 1];
        std::snprintf(szText, sizeof szText,
                      "MsgRecv: VTime.usYear: %4u, VTime.ucMonth: %4u, VTime.ucDay: %4u, VTime.usSunrise: %4u, "
                      "VTime.usSunset: %4u, usData: %4u",
                      unsigned{usYear}, unsigned{ucMonth}, unsigned{ucDay}, unsigned{usSunrise}, unsigned{usSunset},
                      unsigned{usData});
        AppendVtLog("vt.log", szText);
    }
    // Only the low byte of the year is passed on, so 300 would arrive as 44; the log line above
    // shows the full word.
    pTime->SetTime(static_cast<BYTE>(usYear & 0xff), ucMonth, ucDay, ucExtra, usSunrise, usSunset, usData);
    GetTimeConfig()->OnServerTime(usData, usSunrise, usSunset);
    // Posted after both objects have the new times; sunrise and sunset messages post nothing.
    if (usAction == VTIME_LOGIN || usAction == VTIME_UPDATE) PostCmd(1927, 0);
}
