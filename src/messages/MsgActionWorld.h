// Handlers of the action codes of world entry, the login query chain and map
// changes (the dispatch table of MsgActionProcess.cpp routes them).
#pragma once

#include "messages/MsgAction.h"

namespace msgaction {

void EnterMap(CMsgAction::Record& rec, CRole& role);        // 9541
void GetItemSet(CMsgAction::Record& rec, CRole& role);      // 9542
void GetGoodFriend(CMsgAction::Record& rec, CRole& role);   // 9543
void GetWeaponSkill(CMsgAction::Record& rec, CRole& role);  // 9554
void GetMagicSet(CMsgAction::Record& rec, CRole& role);     // 9555
void GetSynAttr(CMsgAction::Record& rec, CRole& role);      // 9557
void QueryTutor(CMsgAction::Record& rec, CRole& role);      // 9605
void CheckCarry(CMsgAction::Record& rec, CRole& role);      // 9716
void QuerySkillSet(CMsgAction::Record& rec, CRole& role);   // 9636
void GetFamilyAttr(CMsgAction::Record& rec, CRole& role);   // 9834
void QueryPwdState(CMsgAction::Record& rec, CRole& role);   // 9638
void QueryCard(CMsgAction::Record& rec, CRole& role);       // 9639
void ChgMap(CMsgAction::Record& rec, CRole& role);          // 9534
void FlyMap(CMsgAction::Record& rec, CRole& role);          // 9535
void TransPos(CMsgAction::Record& rec, CRole& role);        // 9623

}  // namespace msgaction
