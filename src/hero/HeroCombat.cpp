// The hero's side of combat: combination skills, attack targets of the hero
// and its pets, kill counters.
#include <algorithm>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "effects/ImgNumCounter.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "messages/MsgMagicSet.h"
#include "role/GamePlayerSet.h"

namespace {
// Keeps the learned combination skills, the links between roles and the state of a sparring match.
// AddCombineSkill numbers the skills from 1, and SendCombieMagic takes that number and subtracts 1
// for GetCombineSkill, which counts from 0 as FindCombineSkill does. ForgetTarget works on the
// creatures in m_setPet, while ResetCombat clears the hero's own combat fields and leaves skills
// and creature targets alone.
constexpr DWORD kCombatChatChannel = 2005;
constexpr DWORD kCombatChatColour = 0xff0000;
}  // namespace

void CHero::AddCombineSkill(const CombieSkill* pSkill) {
    if (!pSkill) {
        g_objChatMsgManager.AddMsg("pCombieSkill NULL", kCombatChatChannel, kCombatChatColour, 0, 0, 0);
        return;
    }
    CombieSkill skill = *pSkill;
    // Numbered before the push: with two skills stored, the third gets 2 + 1 = 3. The command
    // below is posted after the push, so its size is that same number.
    skill.dwIndex = static_cast<DWORD>(m_vecCombieSkill.size()) + 1;
    m_vecCombieSkill.push_back(skill);
    PostCmd(1170, static_cast<DWORD>(m_vecCombieSkill.size()));
}

const CombieSkill* CHero::GetCombineSkill(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecCombieSkill.size())) return nullptr;
    // Points into the vector, so a later AddCombineSkill may leave the pointer dangling; use it at
    // once.
    return &m_vecCombieSkill[static_cast<size_t>(nIndex)];
}

const CombieSkill* CHero::FindCombineSkill(DWORD idSkill, int* pIndex) const {
    for (size_t i = 0; i < m_vecCombieSkill.size(); ++i)
        if (m_vecCombieSkill[i].idSkill == idSkill) {
            if (pIndex) *pIndex = static_cast<int>(i);
            return &m_vecCombieSkill[i];
        }
    return nullptr;
}

BOOL CHero::SendCombieMagic(int nCombineIndex, OBJID idSender, OBJID idTarget, int nPosX, int nPosY) {
    const CombieSkill* pSkill = GetCombineSkill(nCombineIndex - 1);
    if (!pSkill) return FALSE;
    // Zero stands for the hero itself and must be replaced before the sender goes into the
    // scrambling.
    if (idSender == 0) idSender = GetRoleId();
    DWORD idSkill = pSkill->idSkill;
    DWORD idScrambledTarget = idTarget;
    WORD usPosX = static_cast<WORD>(nPosX);
    WORD usPosY = static_cast<WORD>(nPosY);
    // Works on locals, so the stored skill record keeps its plain id. The message must be built
    // from these values afterwards.
    CMsgMagicSet::ScrambleFields(idSender, idSkill, idScrambledTarget, usPosX, usPosY);
    CMsgMagicSet msg;
    if (!msg.Create(MAGICSETACT_USE, idSender, idScrambledTarget, usPosX, usPosY, idSkill)) return FALSE;
    msg.Send();
    return TRUE;
}

OBJID CHero::GetLinkedRoleId(OBJID id) const {
    auto it = m_mapLinkedRole.find(id);
    return it == m_mapLinkedRole.end() ? 0 : it->second;
}

void CHero::SetLinkedRoleId(OBJID id, OBJID idPaired) {
    // Erasing on zero lets GetLinkedRoleId use 0 for "no link". The link runs one way: the pair's
    // other direction needs its own call.
    if (idPaired == 0)
        m_mapLinkedRole.erase(id);
    else
        m_mapLinkedRole[id] = idPaired;
}

std::vector<CPlayer*> CHero::GetPetRoles() const {
    std::vector<CPlayer*> vec(m_setPet.begin(), m_setPet.end());
    // The set holds pointers, whose order says nothing about the roles; sorting by id gives
    // callers a repeatable order.
    std::sort(vec.begin(), vec.end(), [](CPlayer* a, CPlayer* b) { return a->GetRoleId() < b->GetRoleId(); });
    return vec;
}

void CHero::ForgetTarget(OBJID idTarget) {
    for (CPlayer* pPet : m_setPet) {
        // Zero means every target. Otherwise the attack target and the noted target are compared
        // separately, as either may name the role alone.
        if (idTarget == 0) {
            pPet->m_idAttackTarget = 0;
            pPet->ClearNotedTarget();
            // The combat is over: the creature's combat mark goes with its targets.
            if (CPet* pCreature = dynamic_cast<CPet*>(pPet)) pCreature->m_nCombatMark = 0;
            continue;
        }
        if (pPet->m_idAttackTarget == idTarget) pPet->m_idAttackTarget = 0;
        if (pPet->GetNotedTarget() == idTarget) pPet->ClearNotedTarget();
    }
}

// The same map text as the all-life-bar map.
BOOL CHero::IsNoticeFreeMap(OBJID idMap) const { return IsAllLifeBarMap(idMap); }

void CHero::SetCombatChallenger(OBJID idRole) {
    // Reset first, so that a role not in the player set leaves just its id here and no name or
    // level of an earlier challenger.
    m_combatChallenger = CCombatChallenger{};
    m_combatChallenger.id = idRole;
    CGamePlayerSet* pSet = GetPlayerSet();
    CPlayer* pRole = pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr;
    if (!pRole) return;
    SafeStrCopy(m_combatChallenger.szName, sizeof m_combatChallenger.szName, pRole->GetName());
    m_combatChallenger.nLevel = pRole->GetLevel();
    if (const ProfessionInfo* pInfo = GetProfessionInfo(static_cast<DWORD>(pRole->GetProfession())))
        SafeStrCopy(m_combatChallenger.szKind, sizeof m_combatChallenger.szKind, pInfo->szName);
}

void CHero::ResetCombat() {
    m_bAttackShown = FALSE;
    m_mapLinkedRole.clear();
    m_mapPetCombat.clear();
    m_nKillCounter = 0;
    m_dwMagicBusyTime = 0;
    m_combatChallenger = CCombatChallenger{};
    m_idCombatOpponent = 0;
    GetHeroTask()->ClearAll();
    GetReviveNumCounter()->Clear();
}
