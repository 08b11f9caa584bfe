/*
 * Each handler passes values of the record straight to one manager and leaves the role unused.
 */
#include "messages/MsgActionViews.h"

#include "views/BattlePowerManager.h"
#include "views/OnlineTimeReminder.h"

namespace msgaction {

void BattlePowerValue(CMsgAction::Record& rec, CRole& /*role*/) {
    GetBattlePowerManager()->SetStatusPower(static_cast<int>(rec.dwData));
}

void OnlineTimeSwitch(CMsgAction::Record& rec, CRole& /*role*/) {
    // Just the value 1 switches it on; 0 and 2 alike switch it off.
    GetOnlineTimeReminder()->SetEnabled(rec.dwData == 1 ? 1 : 0);
}

void OnlineTimeValue(CMsgAction::Record& rec, CRole& /*role*/) {
    GetOnlineTimeReminder()->SetOnlineTime(rec.usPosX, rec.usPosY);
}

}  // namespace msgaction
