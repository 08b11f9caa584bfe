// What the interaction handlers share: the message as read, the roles found
// for it, the id classes they test and the floating-number conventions.
#pragma once

#include "messages/MsgInteract.h"
#include "platform/core/Types.h"

class CMagicEffect;
class CPlayer;
namespace platform::data {
struct CMonsterTypeInfo;
}

namespace msginteract {

constexpr DWORD kColourRed = 0xff0000;
constexpr DWORD kColourYellow = 0xffff00;
constexpr DWORD kColourBlue = 255;
constexpr int kFloatDelay = 300;
constexpr int kFloatRise = 30;
constexpr int kDefaultHurtDelay = 200;

struct Context {
    CMsgInteract::Record rec;
    CPlayer* pSender;
    CPlayer* pTarget;
    bool bTargetLinked;  // found through the hero's table of paired roles
    int nFloatKind;
};

// The id classes of the interaction: players (or the player marker),
// creatures, monsters and non-player roles; the hero and its live pets.
bool IsPlayerRole(const CPlayer* p);
bool IsCreatureRole(const CPlayer* p);
bool IsMonsterRole(const CPlayer* p);
bool IsNonPlayerRole(const CPlayer* p);
bool IsHeroRole(const CPlayer* p);
bool IsHeroCreature(const CPlayer* p);
const platform::data::CMonsterTypeInfo* TypeRecord(const CPlayer* p);
// A role of any loaded map, the hero included; null for 0.
CPlayer* FindRole(OBJID id);
void PlayMotion(CPlayer& role, int nMotion, const CPlayer* pTowards);
void Float(CPlayer& role, int nValue, DWORD dwColour, int nDelay, int nKind);
// An effect of the kind from the source to the target, with its target record.
CMagicEffect* FlyingEffect(OBJID idSource, OBJID idTarget, DWORD dwValue, int nDamage);

// The actions other than the attacks (MsgInteractActions.cpp).
void ProcessOtherAction(Context& ctx);

}  // namespace msginteract
