// The action codes of the hero's creatures: calling one out, removing a
// creature magic, cool-down starts, item grades and talent results, and the
// answers of the creature windows that only post commands.
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgActionKit.h"
#include "messages/MsgActionRoles.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
using msgaction::IsHero;

namespace {

// The grade of a creature item's level value.
int GradeOf(WORD usLevel) {
    // The bounds are inclusive and tested in rising order, so the first match decides: 20 gives
    // grade 3, 21 gives grade 4, and a level above 120 falls through to 6. A level of 0 counts as
    // grade 1.
    if (usLevel <= 1) return 1;
    if (usLevel <= 5) return 2;
    if (usLevel <= 20) return 3;
    if (usLevel <= 100) return 4;
    if (usLevel <= 120) return 5;
    return 6;
}

// Takes null so that the cool-down handlers can pass the result of a creature lookup straight in.
void PetCoolDown(CPlayer* pRole, DWORD dwKind, DWORD dwNow) {
    if (pRole) pRole->SetCoolDownStart(dwKind, dwNow);
}

}  // namespace

namespace msgaction {

// Returns false on success as well as on failure, so the result does not tell the caller whether a
// creature was made.
bool CreatePetBeforeLookup(const CMsgAction::Record& rec) {
    CHero& hero = g_objHero;
    CPet* pPet = CreatePet(rec.idUser, 0, rec.dwData);
    if (!pPet) return false;
    // The hero's called-out creature, in the player set at the hero's cell.
    pPet->SetMasterId(hero.GetID());
    // CoolDown compares this field with the hero's id and ignores a creature whose owner differs,
    // so it must be set here.
    pPet->m_Info.idOwner = hero.GetID();
    CMyPos posCell{0, 0};
    hero.GetPos(posCell);
    // Until AddPlayer succeeds the new creature belongs to this function and has to be deleted on
    // failure. After that it must not be deleted here.
    if (!GetPlayerSet().AddPlayer(pPet, posCell.x, posCell.y)) {
        delete pPet;
        return false;
    }
    // The player set owns the role; the hero only lists it.
    hero.AddPet(static_cast<CPlayer*>(pPet), 0);
    hero.PetCommand(pPet->GetID(), 1, 2, 0, 0);
    return false;
}

// Asks both of the hero's lookups, as the creature may be known to either. A miss or a role that
// is not a CPet becomes null through the cast and is skipped, and command 1131 is posted in any
// case.
bool PetDelMagic(const CMsgAction::Record& rec) {
    CHero& hero = g_objHero;
    if (CPet* pPet = dynamic_cast<CPet*>(hero.GetPetById(rec.idUser))) pPet->RemoveMagic(rec.dwData);
    if (CPet* pPet = dynamic_cast<CPet*>(hero.FindPetRole(rec.idUser, 0))) pPet->RemoveMagic(rec.dwData);
    PostCmd(1131, 0);
    return true;
}

bool PetGrade(const CMsgAction::Record& rec) {
    CHero& hero = g_objHero;
    // The time stamp field carries the item's id for this code.
    const DWORD idItem = rec.dwTimeStamp;
    const bool bOwn = rec.idUser == hero.GetID();
    // The hero's own record starts in place 0, another role's in place 1. Places 4 and 5 are the
    // fallback for both.
    CItem* pItem = hero.GetItemIn(idItem, bOwn ? 0 : 1);
    if (!pItem) pItem = hero.GetItemIn(idItem, 4);
    if (!pItem) pItem = hero.GetItemIn(idItem, 5);
    // True is returned only when no place holds the item; once the grade is set the result is
    // false.
    if (!pItem) return true;
    const int nGrade = GradeOf(rec.usPosY);
    pItem->SetGrade(nGrade);
    // Packs both words into one decimal number: x 2 and y 20 give (2 + 300) * 1000 + 20 = 302020.
    // The same y of 20 gave grade 3 above.
    pItem->SetGradeValue((static_cast<DWORD>(rec.usPosX) + 300) * 1000 + rec.usPosY);
    CPet* pPet = bOwn ? dynamic_cast<CPet*>(hero.FindPetRoleByItemId(idItem, 0)) : hero.FindOtherPetByItemId(idItem);
    if (pPet) pPet->SetAppearEffectKey(rec.usPosX, rec.usPosY, static_cast<WORD>(nGrade));
    return false;
}

void CoolDown(CMsgAction::Record& rec, CRole& role) {
    CHero& hero = g_objHero;
    const DWORD dwNow = timeGetTime();
    if (IsHero(role)) {
        hero.SetCoolDownStart(rec.dwData, dwNow);
        return;
    }
    CPlayer* pRole = dynamic_cast<CPlayer*>(&role);
    // The role must be an active player object owned by the hero, and the message's id must lie in
    // the creature range; otherwise no cool-down starts.
    if (!pRole || !IsCreatureId(rec.idUser) || pRole->IsInactive() || pRole->m_Info.idOwner != hero.GetID()) return;
    // Here the id is looked up as an item id. Both calls use the one clock reading, so the two
    // starts agree.
    PetCoolDown(hero.FindPetRoleByItemId(rec.idUser, 0), rec.dwData, dwNow);
    pRole->SetCoolDownStart(rec.dwData, dwNow);
}

void CoolDownWithoutRole(const CMsgAction::Record& rec) {
    CHero& hero = g_objHero;
    const DWORD dwNow = timeGetTime();
    // The id is a creature item's.
    if (CPlayer* pCalled = hero.FindPetRoleByItemId(rec.idUser, 0)) {
        pCalled->SetCoolDownStart(rec.dwData, dwNow);
    } else if (hero.GetSecondMagic(rec.dwData)) {
        // Reached only when no called-out creature belongs to the item and the hero has the magic
        // as a second magic; the cool-down is then the hero's own.
        hero.ResetMoveState();
        hero.SetCoolDownStart(rec.dwData, dwNow);
    }
    // Runs whichever branch was taken, since this lookup is a different one from the search for a
    // called-out creature above.
    PetCoolDown(hero.GetPetByItemId(rec.idUser), rec.dwData, dwNow);
}

void PetTalent(CMsgAction::Record& rec, CRole& role) {
    if (!IsHero(role)) return;
    CHero& hero = g_objHero;
    CPet* pPet = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(rec.dwTimeStamp, 0));
    if (!pPet) return;
    hero.SetTalentPet(pPet->GetID());
    pPet->SetKindTimer(rec.usDir, timeGetTime(), 1);
    // Only the effect depends on the creature being in the player set. The talent creature, its
    // timer and command 1207 are handled without that test.
    if (GetPlayerSet().GetPlayer(pPet->GetID(), FALSE))
        pPet->m_objEffect.Add(rec.dwData ? "talentsucceed2" : "talentfail2", FALSE, 0, pPet->m_Info.usLook, 0);
    PostCmd(1207, rec.dwData);
}

void PetFusion(CMsgAction::Record& rec, CRole& /*role*/) { PostCmd(1200, rec.dwData); }

// Posts the same command as PetFusion but drops a result of 0.
void PetFusion1(CMsgAction::Record& rec, CRole& /*role*/) {
    if (rec.dwData != 0) PostCmd(1200, rec.dwData);
}

void PetFusionDone(CMsgAction::Record& /*rec*/, CRole& /*role*/) { PostCmd(1200, 1); }

void PetStarResult(CMsgAction::Record& rec, CRole& /*role*/) {
    PostCmd(1087, 1);
    g_objHero.m_server.dwStarValue = rec.dwData;
}

void PetStarQuery2(CMsgAction::Record& rec, CRole& /*role*/) {
    PostCmd(1201, 2);
    g_objHero.m_server.dwStarValue = rec.dwData;
}

void PetExchange(CMsgAction::Record& rec, CRole& /*role*/) { PostCmd(1218, rec.dwData); }

}  // namespace msgaction
