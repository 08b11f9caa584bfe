// The hero's side of the XP skill and revive bar: the revive request, the
// flight an XP skill starts and ends, and the maps where the VIP revive is
// not offered.
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"

namespace {

constexpr int kActionRevive = 9552, kActionReviveHere = 9687, kActionReviveVip = 9859;
constexpr int kActionFlightStart = 9631, kActionFlightEnd = 9632;
constexpr int kTextMoving = 100034;

int SendHeroActionCode(int nAction) {
    CMsgAction msg;
    return msg.Create(g_objHero.GetID(), nAction) ? msg.Send() : 0;
}

}  // namespace

void CHero::SendReviveRequest(int nKind) {
    if (IsMoving()) {
        g_objChatMsgManager.AddRefusalById(kTextMoving);
        return;
    }
    if (!TestStatusBit66() && !IsReviveReady()) return;
    SendHeroActionCode(nKind == 1 ? kActionReviveHere : nKind == 2 ? kActionReviveVip : kActionRevive);
}

void CHero::BeginFlight() {
    m_dwFlightViewPart = m_Info.idMount;
    if (m_dwFlightViewPart != 0) SetViewPart7(0);
    SendHeroActionCode(kActionFlightStart);
}

void CHero::EndFlight() {
    if (m_dwFlightViewPart != 0) SetViewPart7(m_dwFlightViewPart);
    m_dwFlightViewPart = 0;
    SendHeroActionCode(kActionFlightEnd);
}

BOOL CHero::IsOnRestrictedMap() {
    CGameMap* pMap = GetGameMap();
    const OBJID idMap = pMap ? pMap->GetID() : 0;
    return idMap >= 8777 && idMap <= 8780;
}
