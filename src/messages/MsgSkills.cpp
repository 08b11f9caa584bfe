// The skill and experience messages: magics of the hero and its creatures,
// magic, weapon-skill, training and life-skill experience and levels.
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "hero/HeroWeaponSkill.h"
#include "hero/HeroHelpTips.h"
#include "hero/Magic.h"
#include "messages/MsgLifeSkill.h"
#include "messages/MsgMagicExp.h"
#include "messages/MsgMagicInfo.h"
#include "messages/MsgReader.h"
#include "messages/MsgWeaponSkill.h"
#include "platform/data/RoleDataRecords.h"
#include "role/GamePlayerSet.h"
#include "role/RoleId.h"

namespace {

// Codes 500 to 599 are training skills, kept in the creature handbook's
// skill records.
bool IsTrainCode(DWORD idCode) { return idCode >= 500 && idCode <= 599; }

// Stores a creature's magic in the hero's records that know the id. A listed creature takes it
// alone and ends the call without a post from here; otherwise the active pet and the pet role are
// tried separately, so one message may update both.
void CreatureMagic(OBJID idOwner, DWORD idType, DWORD dwLevel, DWORD dwExp) {
    CHero& hero = g_objHero;
    if (CPlayer* pListed = hero.FindListedCreature(idOwner)) {
        pListed->SetPetMagic(idType, dwLevel, dwExp);
        return;
    }
    // Follows the active-pet branch only: the pet role below does not set it, so 1315 is also
    // posted when that role alone took the values.
    BOOL bTaken = FALSE;
    if (hero.IsActivePet(idOwner)) {
        if (CPlayer* pActive = GetPlayerSet().GetPlayer(idOwner, FALSE)) {
            pActive->SetPetMagic(idType, dwLevel, dwExp);
            bTaken = TRUE;
        }
    }
    if (CPlayer* pOut = hero.FindPetRole(idOwner, 0)) {
        pOut->SetPetMagic(idType, dwLevel, dwExp);
        CMyData data;
        data["IDMagicType"].SetInt(static_cast<int>(idType));
        data["IDOwner"].SetInt(static_cast<int>(idOwner));
        PostCmdData(3953, data);
    }
    if (!bTaken) PostCmd(1315, 0);
    // Reached for an owner that is not listed, even when neither lookup found a role.
    PostCmd(1493, idOwner);
}

// The hero's magic of kind 1 answers: the ordinary list first, then sort 29;
// else every XP match (each posting 1031) and every kind-2 match silently.
void HeroMagicExp(DWORD idType, DWORD dwExp) {
    CHero& hero = g_objHero;
    // The first match in this list or the next ends the search, so the XP and kind-2 lists are not
    // touched for a magic found here.
    for (int i = 0, n = hero.GetMagicAmount(); i < n; ++i) {
        CMagic* pMagic = hero.GetMagicByIndex(i);
        if (pMagic && pMagic->GetType() == idType) {
            pMagic->m_dwExp = dwExp;
            PostCmd(1031, 0);
            return;
        }
    }
    for (int i = 0, n = hero.GetKind29MagicAmount(); i < n; ++i) {
        CMagic* pMagic = hero.GetKind29MagicByIndex(i);
        if (pMagic && pMagic->GetType() == idType) {
            pMagic->m_dwExp = dwExp;
            PostCmd(1031, 0);
            return;
        }
    }
    for (int i = 0, n = hero.GetXpMagicAmount(); i < n; ++i) {
        CMagic* pMagic = hero.GetXpMagicByIndex(i);
        if (pMagic && pMagic->GetType() == idType) {
            pMagic->m_dwExp = dwExp;
            PostCmd(1031, 0);
        }
    }
    for (int i = 0, n = hero.GetFlag2MagicAmount(); i < n; ++i) {
        CMagic* pMagic = hero.GetFlag2MagicByIndex(i);
        if (pMagic && pMagic->GetType() == idType) pMagic->m_dwExp = dwExp;
    }
}

}  // namespace

// Sets the level and experience of one magic; the owner id decides between the hero and a
// creature. Command 1030 is posted on both paths, for a creature even when no record took the
// values.
void CMsgMagicInfo::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idOwner = reader.U32(4);
    const DWORD dwExp = reader.U32(8);
    const DWORD idType = reader.U16(12);
    const DWORD dwLevel = reader.U16(14);
    CHero& hero = g_objHero;
    if (idOwner == hero.GetID()) {
        hero.SetMagic(idType, dwLevel, dwExp);
        // Needs both the tips switched on and a magic type that HasTipForSecondKey accepts; the
        // level is passed along with the type.
        if (hero.m_bHelpTipsOn && HasTipForSecondKey(static_cast<int>(idType))) {
            hero.SetHelpTip(0, static_cast<int>(idType), static_cast<int>(dwLevel), 1);
            hero.SetHelpTipState(1);
        }
        PostCmd(1030, 0);
        PostCmd(1493, hero.GetID());
        return;
    }
    CreatureMagic(idOwner, idType, dwLevel, dwExp);
    PostCmd(1030, 0);
}

// Changes experience without a level. Byte 14 selects where the code is looked up: 0 for weapon
// skills, 1 for magics of the hero or a pet, 2 for training skills or a hero magic. Other values
// are ignored.
void CMsgMagicExp::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idOwner = reader.U32(4);
    const DWORD dwExp = reader.U32(8);
    const DWORD idCode = reader.U16(12);
    CHero& hero = g_objHero;
    switch (reader.U8(14)) {
    case 0:
        if (CHeroWeaponSkill* pSkill = hero.FindWeaponSkill(static_cast<int>(idCode))) pSkill->nExp = static_cast<int>(dwExp);
        // Posted even when the hero has no skill of this code and nothing changed.
        PostCmd(1023, 0);
        break;
    case 1:
        // A creature id ends here whether or not a pet matches, so it cannot reach the hero's own
        // lists.
        if (IsCreatureId(idOwner)) {
            // The role found is only a condition; the record changed is the one the hero returns
            // for the code.
            if (hero.FindPetRole(idOwner, 0))
                if (CMagic* pMagic = hero.GetPetMagic(idCode)) pMagic->m_dwExp = dwExp;
            break;
        }
        if (idOwner == hero.GetID()) HeroMagicExp(idCode, dwExp);
        break;
    case 2:
        // Training codes go to the handbook and are announced with 1602; another code changes the
        // hero's magic without a post.
        if (IsTrainCode(idCode)) {
            GetPetHandbook()->SetSkillExtra(idCode, dwExp);
            PostCmd(1602, idCode);
        } else if (CMagic* pMagic = hero.FindMagic(idCode)) {
            pMagic->m_dwExp = dwExp;
        }
        break;
    default:
        break;
    }
}

// Nothing is compared with the values held before, so 1023 is posted for each message, changed or
// not.
void CMsgWeaponSkill::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    g_objHero.SetWeaponSkill(static_cast<int>(reader.U32(4)), reader.U16(8), static_cast<int>(reader.U32(12)));
    PostCmd(1023, 0);
}

// The code alone decides the store: 500 to 599 go to the handbook, the others to the hero's life
// skills.
void CMsgLifeSkill::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const DWORD dwExp = reader.U32(8);
    const DWORD idCode = reader.U16(12);
    const DWORD dwLevel = reader.U16(14);
    if (IsTrainCode(idCode)) {
        // The handbook is given the level one higher than sent, so 0 in the message becomes 1; the
        // life skill below takes the level as sent.
        GetPetHandbook()->SetSkill(idCode, dwLevel + 1, dwExp, reader.U8(16));
        PostCmd(1602, idCode);
        return;
    }
    if (g_objHero.AddLifeSkill(idCode, dwLevel, dwExp)) PostCmd(1320, 0);
}
