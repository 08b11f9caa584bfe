/*
 * Sends and handles the steps of a combat between two roles: request, refusal, begin, halt, pet
 * mark and result. A begin sets the search rectangle and the opponent, and a halt or the hero's
 * own result goes through CombatEnd to drop the rectangle and the targets. Results between other
 * roles only put letters over them.
 */
#include "messages/MsgCombat.h"

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {

constexpr DWORD kCombatChannel = 2005;
constexpr DWORD kCombatColour = 0xff0000;

// The end of the combat for the hero: the arena and every target go.
void CombatEnd() {
    CHero& hero = g_objHero;
    if (CGameMap* pMap = GetGameMap()) pMap->SetSearchRect(nullptr);
    hero.SetPetTarget(0);
    hero.SetAttackTarget(0);
    hero.ForgetTarget(0);
}

// Does nothing for id 0 or a role found on no map. The test keeps a repeated result from adding
// the same letter twice.
void CombatLetter(OBJID idRole, const char* pszLetter) {
    CPlayer* pRole = idRole ? GetGameMapManager()->FindRoleInAllMaps(idRole, TRUE) : nullptr;
    if (pRole && !pRole->m_objEffect.Test(pszLetter)) pRole->m_objEffect.Add(pszLetter);
}

}  // namespace

// Writes the two ids and the type only; the rectangle that a received begin carries at 16 to 31
// has no parameter here.
BOOL CMsgCombat::Create(OBJID idFirst, OBJID idSecond, WORD usType) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idFirst);
    msgbuild::PutDword(m_bufMsg + 8, idSecond);
    msgbuild::PutWord(m_bufMsg + 12, usType);
    return TRUE;
}

void CMsgCombat::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idFirst = reader.U32(4);
    const OBJID idSecond = reader.U32(8);
    CHero& hero = g_objHero;
    switch (reader.U16(12)) {
    case COMBAT_REQUEST:
        hero.SetCombatChallenger(idFirst);
        PostCmd(1253, 0);
        break;
    case COMBAT_REFUSED:
        g_objChatMsgManager.AddMsgById(142254, kCombatChannel, kCombatColour);
        break;
    case COMBAT_BEGIN: {
        // Left, top, right and bottom are signed values, hence the casts.
        RECT rc{static_cast<LONG>(reader.U32(16)), static_cast<LONG>(reader.U32(20)), static_cast<LONG>(reader.U32(24)),
                static_cast<LONG>(reader.U32(28))};
        if (CGameMap* pMap = GetGameMap()) pMap->SetSearchRect(&rc);
        hero.m_idCombatOpponent = idSecond;
        hero.m_objEffect.Add("combatbegin");
        hero.ForgetTarget(0);
        PostCmd(1254, 0);
        break;
    }
    case COMBAT_HALT:
        hero.m_objEffect.Add("combathalt");
        CombatEnd();
        PostCmd(1256, 0);
        break;
    case COMBAT_PETMARK:
        // The cast gives null both for a missing role and for one that is not a CPet, so neither
        // is marked.
        if (CPet* pPet = dynamic_cast<CPet*>(hero.FindPetRole(idFirst, 0))) pPet->m_nCombatMark = 1;
        break;
    case COMBAT_RESULT: {
        const OBJID idHero = hero.GetID();
        // The first id is the winner and the second the loser. When the hero is neither, his
        // targets, opponent and rectangle must stay untouched.
        if (idFirst != idHero && idSecond != idHero) {
            CombatLetter(idFirst, "letter_victory");
            CombatLetter(idSecond, "letter_loss");
            break;
        }
        const char* pszLetter = idFirst == idHero ? "letter_victory" : "letter_loss";
        // A letter already showing means this result was handled, so the clean-up and command 1255
        // are not repeated.
        if (hero.m_objEffect.Test(pszLetter)) break;
        hero.m_objEffect.Add(pszLetter);
        CombatEnd();
        hero.m_idCombatOpponent = 0;
        PostCmd(1255, 0);
        break;
    }
    default:
        break;
    }
}
