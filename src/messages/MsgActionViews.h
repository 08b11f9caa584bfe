// Action codes that feed the battle power and the online-time reminder.
#pragma once

#include "messages/MsgAction.h"

class CRole;

namespace msgaction {

void BattlePowerValue(CMsgAction::Record& rec, CRole& role);  // 9845
void OnlineTimeSwitch(CMsgAction::Record& rec, CRole& role);  // 9856
void OnlineTimeValue(CMsgAction::Record& rec, CRole& role);   // 9857

}  // namespace msgaction
