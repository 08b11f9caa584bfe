// The hero's answers to a sparring challenge.
#include "hero/Hero.h"
#include "messages/MsgCombat.h"

// Sends the challenger one CMsgCombat, whose value is 1 for any non-zero nAccept, 0 for zero, and
// 5 from SendCombatAction5.
void CHero::AnswerCombat(OBJID idChallenger, int nAccept) {
    CMsgCombat msg;
    if (msg.Create(GetID(), idChallenger, static_cast<WORD>(nAccept ? 1 : 0))) msg.Send();
}

void CHero::SendCombatAction5(OBJID idChallenger) {
    CMsgCombat msg;
    if (msg.Create(GetID(), idChallenger, 5)) msg.Send();
}
