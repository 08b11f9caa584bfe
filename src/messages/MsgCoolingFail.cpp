/*
 * Restarts the cooling timer whose number the message gives, passing it the signed value at offset
 * 8; an unknown number is just logged.
 */
#include "messages/MsgCoolingFail.h"

#include "base/DebugLog.h"
#include "hero/Hero.h"
#include "items/CoolingTimer.h"
#include "messages/MsgReader.h"

void CMsgCoolingFail::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CCoolingTimer* pTimer = g_objHero.GetCoolingTimer(static_cast<int>(r.U32(4)));
    if (!pTimer) {
        DebugMsg("Get Fail Cooling MSG!");
        return;
    }
    pTimer->Start(0, r.I32(8));
}
