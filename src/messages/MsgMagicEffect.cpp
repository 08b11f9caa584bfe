// The received skill results: the hero's cast bookkeeping, the caster
// look-up, status magics, dashes, and for all other magics the caster's
// motion, split shots, teleports, target copies, after-images, the effect
// with its targets and the screen effect at a role.
#include "messages/MsgMagicEffect.h"

#include <algorithm>
#include <cstring>

#include "base/Assert.h"
#include "base/CrashGuard.h"
#include "base/DebugLog.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "effects/MagicEffect.h"
#include "effects/MagicEffectInfo.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/TargetSelector.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgInteractKit.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "ui/tasks/AutoPathManager.h"

using namespace msginteract;

namespace {

// Bits of the head's usMagicFlags: 1 picks table set 1 for the record look-up, 4 drops the message
// before any work, 0x20 turns the first record into a mana loss.
constexpr DWORD kMagicFlagCreatureTable = 1;
constexpr DWORD kMagicFlagIgnored = 4;
constexpr DWORD kMagicFlagMana = 0x20;
// Sorts that allow for a missing caster: 253 falls back on the role of the target field, 254 still
// shows a hit on the hero.
constexpr DWORD kSortTargetCaster = 253;
constexpr DWORD kSortUnknownCaster = 254;
// Shot i of a split volley is delayed by 150 * i, so the third one gets 300.
constexpr int kShotInterval = 150;
constexpr int kDefaultCopyAlpha = 100;
constexpr int kCopyLine = 897;
// The after-image sheds status word 2 value 0x800000, else one of its
// flight statuses.
constexpr int kCopyStatusBit = 2 * 32 + 23;
// Tested in this order after kCopyStatusBit; the first one found is the one that is cleared.
constexpr int kFlightStatusBits[2] = {3, 4};

// Magics that mark no fight.
bool IsMarkingMagic(DWORD idType) {
    switch (idType) {
    case 7001: case 7002: case 7003: case 7007: case 7017: case 7019: case 7076: return false;
    default: return true;
    }
}

// The state the steps of one message share. It fills up in order: info, then magic, then pCaster
// with bHeroCaster, then pSet, then pSingle. OtherMagic may swap pCaster later, but bHeroCaster
// keeps telling about the caster FindCaster found.
struct Result {
    CMsgMagicEffect& msg;
    CMsgMagicEffect::Info info;
    CMagicEffectInfo magic;
    bool bMarking;
    bool bHeroCaster;
    CPlayer* pCaster;
    CGamePlayerSet* pSet;
    CPlayer* pSingle;  // the target field's role in the caster's set

    DWORD Type() const { return info.usType; }
    DWORD Sort() const { return magic.GetSort(); }
    int Records() const { return info.nRecords; }
    // Meaningful only when Records() is above 0; otherwise it is the zeroed entry.
    CMsgMagicEffect::Record& First() { return info.records[0]; }
    // Null for id 0 and as long as pSet is unset, so raw ids from the message can be passed
    // straight in.
    CPlayer* InSet(OBJID id) const { return pSet && id != 0 ? pSet->GetPlayer(id, TRUE) : nullptr; }
    CPlayer* FirstRole() { return Records() > 0 ? InSet(First().idRole) : nullptr; }
};

CPlayer* FindAnywhere(OBJID id) { return id != 0 ? GetGameMapManager()->FindRoleInAllMaps(id, TRUE) : nullptr; }

int ClassOf(const CPlayer* p) {
    return p->GetProfession();
}

DWORD Colour(const CPlayer* p) { return IsHeroRole(p) ? kColourRed : kColourYellow; }

// Zero and negative amounts are dropped, because the cast would turn -1 into 4294967295.
void LoseLifeNow(CPlayer& role, int nDamage) {
    if (nDamage > 0) role.LoseLife(static_cast<DWORD>(nDamage));
}

void StopHeroPath() {
    CAutoPathManager* pPath = GetAutoPathManager();
    if (pPath->IsSearching()) pPath->Stop();
}

void HeroTargets(OBJID idCaster) {
    g_objHero.SetAttackTarget(idCaster);
    StopHeroPath();
}

// One effect at most, the lowest bit first: flags 3 show only the effect of bit 1. The name test
// keeps a role from carrying the same effect twice.
void ShowTargetFlags(CPlayer& role, DWORD dwFlags) {
    const char* pszEffect = nullptr;
    if (dwFlags & 1)
        pszEffect = "defshareget";
    else if (dwFlags & 2)
        pszEffect = "mdefshareget";
    else if (dwFlags & 4)
        pszEffect = "harm1";
    if (pszEffect && !role.m_objEffect.Test(pszEffect)) role.m_objEffect.Add(pszEffect);
}

void StopView(CPlayer& role) {
    if (role.m_pIRoleView) role.m_pIRoleView->StopMotion();
}

// Takes the effect over: it goes to the map, or is deleted when there is none. Callers must finish
// setting it up first and not touch it afterwards. Null is accepted, so a failed creation can be
// passed on directly.
void HandToMap(CMagicEffect* pEffect) {
    CGameMap* pMap = GetGameMap();
    if (!pEffect) return;
    if (pMap)
        pMap->AddDeferred(pEffect);
    else
        delete pEffect;
}

// The hero's own cast confirmed, or a creature's of the hero.
void CastBookkeeping(Result& r) {
    CHero& hero = g_objHero;
    const DWORD dwNow = timeGetTime();
    // Compares the id as it came in the message, since this runs before FindCaster may replace it.
    if (r.info.idUser == hero.GetID()) {
        hero.StartMagicDelay(r.magic.GetDelay());
        // The hero may not own the magic; the delay above starts either way, only the use time and
        // message 3949 need the entry.
        CMagic* pMagic = hero.GetMagic(r.Type());
        if (pMagic) pMagic->m_dwLastUseTime = dwNow;
        // The level is packed into the hundreds: level 3 posts 370.
        if (r.magic.GetUseKind() == 3) PostCmd(1175, static_cast<DWORD>(r.info.usLevel) * 100 + 70);
        if (pMagic) PostCmd(3949, pMagic->GetType());
        hero.OnTimedStateMagic(r.Type(), r.info.usLevel);
    } else if (r.Records() > 0 && r.First().idRole == hero.GetID() && r.Type() == 6000) {
        PostCmd(4114, 1);
    }
    CPlayer* pPet = hero.GetPetById(r.info.idUser);
    // Message 3954 goes out only if the pet accepted the use time for this magic.
    if (pPet && pPet->SetPetMagicUseTime(r.Type(), dwNow)) {
        CMyData data;
        data["iduser"].SetInt(static_cast<int>(r.info.idUser));
        data["usType"].SetInt(static_cast<int>(r.Type()));
        PostCmdData(3954, data);
    }
}

// A result of a caster out of view aimed at the hero.
void UnknownCasterAtHero(Result& r) {
    CHero& hero = g_objHero;
    ShowTargetFlags(hero, r.info.usTargetFlags);
    if (r.bMarking) hero.MarkFightTime();
    CMagicEffect* pEffect = CMagicEffect::CreateNew(r.info.idUser, hero.GetID(), r.Type(), r.info.usLevel, 0, 0);
    if (!pEffect) return;
    // The hero's own set is used because r.pSet is filled only after a caster was found.
    CGamePlayerSet* pSet = hero.GetPlayerSet();
    for (int i = 0; i < r.Records(); ++i) {
        const CMsgMagicEffect::Record& rec = r.info.records[i];
        // Roles outside the hero's set are left out of the effect.
        if (!pSet || rec.idRole == 0 || !pSet->GetPlayer(rec.idRole, TRUE)) continue;
        pEffect->AddTarget(rec.idRole, rec.nDamage, 0, 0, -1);
        // Life is taken here only while the hero is in immediate-damage mode, and only for his own
        // record.
        if (rec.idRole == hero.GetID() && hero.IsImmediateDamage()) LoseLifeNow(hero, rec.nDamage);
    }
    HandToMap(pEffect);
}

// The caster by id, through the hero's paired roles, or for sort 253 the
// role of the target field; FALSE when Process ends.
bool FindCaster(Result& r) {
    CHero& hero = g_objHero;
    CPlayer* pCaster = FindAnywhere(r.info.idUser);
    if (!pCaster) pCaster = FindAnywhere(hero.GetLinkedRoleId(r.info.idUser));
    // Only sort 253 may take the target field as a role id standing in for the caster.
    if (!pCaster && r.Sort() == kSortTargetCaster) {
        pCaster = FindAnywhere(r.info.dwTarget);
        if (!pCaster) pCaster = FindAnywhere(hero.GetLinkedRoleId(r.info.dwTarget));
    }
    if (!pCaster) {
        if (r.info.dwTarget == hero.GetID() && r.Sort() == kSortUnknownCaster) UnknownCasterAtHero(r);
        return false;
    }
    // Later steps must use the id of the role really found, which differs from the message's id
    // after a linked or target-field match.
    r.info.idUser = pCaster->GetID();
    r.pCaster = pCaster;
    r.bHeroCaster = IsHeroRole(pCaster);
    return true;
}

// Handles the whole result of a status magic: no effect object is made, the records become hurt
// records under the caster's id. A record whose role is not in the set goes to the role of the
// target field, if there is one, with 0 instead of 1 as its first argument. Whenever the hero is
// hit, the caster becomes his attack target and his path search stops.
void StatusMagic(Result& r) {
    CHero& hero = g_objHero;
    const OBJID idUser = r.info.idUser;
    if (r.bHeroCaster) hero.SetPetTarget(r.info.dwTarget);
    r.pCaster->SetLastCasterId(idUser);
    for (int i = 0; i < r.Records(); ++i) {
        const CMsgMagicEffect::Record& rec = r.info.records[i];
        if (CPlayer* pRole = r.InSet(rec.idRole)) {
            if (IsHeroRole(pRole)) HeroTargets(idUser);
            pRole->AddHurtRecord(1, rec.nDamage, idUser);
        } else if (r.pSingle) {
            r.pSingle->AddHurtRecord(0, rec.nDamage, idUser);
            if (IsHeroRole(r.pSingle)) HeroTargets(idUser);
        }
    }
}

// Queues one dash on the caster. Only the first record is used; its role may be missing, and the
// target id and position then come from other sources.
void Dash(Result& r) {
    CHero& hero = g_objHero;
    CPlayer& caster = *r.pCaster;
    const OBJID idUser = r.info.idUser;
    if (r.bHeroCaster) hero.SetPetTarget(r.info.dwTarget);
    CPlayer* pFirst = r.FirstRole();
    if (pFirst) {
        if (IsHeroRole(pFirst)) HeroTargets(idUser);
        if (r.First().nDamage != 0) pFirst->AddHurtRecord(IsPlayerRole(pFirst) ? 0 : 1, r.First().nDamage, idUser);
    }
    // The caster lands on its destination cell and faces the dash.
    if (CGameMap* pMap = caster.GetMap()) {
        int nCellX = 0, nCellY = 0;
        pMap->World2Cell(caster.m_Info.posStepEnd.x, caster.m_Info.posStepEnd.y, &nCellX, &nCellY);
        caster.SetPos(nCellX, nCellY);
    }
    caster.SyncPos(TRUE);
    // The remainder keeps the variant within eight directions: 11 becomes 3.
    const int nDir = r.info.ucVariant % 8;
    caster.SetDir(nDir);
    // An empty queue means a new series, so the step and the role's counter restart at 0 before
    // both are raised below. This has to be checked before QueueDash puts the new dash in.
    if (caster.GetDashQueueSize() == 0) {
        r.msg.m_usStep = 0;
        if (pFirst) pFirst->SetDashCounter(0);
    }
    // The step is kept in the message object because Result is rebuilt for every message.
    const WORD usStep = static_cast<WORD>(r.msg.m_usStep + 1);
    r.msg.m_usStep = usStep;
    // The caster's own position serves when the first role was not found.
    CMyPos posWorld = caster.m_Info.posWorld;
    if (pFirst) pFirst->GetCurPos(posWorld);
    // Falls back from the found role to the raw id of the first record, and with no records to the
    // target field.
    const OBJID idTarget = pFirst ? pFirst->GetID() : (r.Records() > 0 ? r.First().idRole : r.info.dwTarget);
    caster.QueueDash(nDir, idTarget, posWorld, usStep);
    if (pFirst) pFirst->SetDashCounter(static_cast<WORD>(pFirst->GetDashCounter() + 1));
}

// The fight bookkeeping of a magic that marks its attack.
void AttackMark(Result& r) {
    // Works from two sides. A hero caster marks his own fight and ends here; for other casters
    // each record is checked for the hero, his creatures and his pets, which then learn who
    // attacked them.
    CHero& hero = g_objHero;
    const OBJID idUser = r.info.idUser;
    if (r.bHeroCaster) {
        if (r.bMarking && r.Records() > 0) hero.SetPetTarget(r.First().idRole);
        if (!hero.IsFightMarkSuppressed()) hero.MarkFightTime();
        // Stops at the first player hit, so message 3806 is posted once however many players the
        // magic struck.
        for (int i = 0; i < r.Records(); ++i)
            if (IsPlayerRole(r.InSet(r.info.records[i].idRole))) {
                PostCmd(3806, 0);
                break;
            }
        return;
    }
    // False for the hero's own creatures and for magics that mark no fight, so neither makes the
    // hero or his creatures turn on the caster.
    const bool bFromOutside = !IsHeroCreature(r.pCaster) && r.bMarking;
    for (int i = 0; i < r.Records(); ++i) {
        const OBJID idRole = r.info.records[i].idRole;
        CPlayer* pRole = r.InSet(idRole);
        if (IsHeroRole(pRole)) {
            if (!bFromOutside) continue;
            hero.SetAttackTarget(idUser);
            hero.MarkFightTime();
            PostCmd(3806, 1);
        } else if (IsHeroCreature(pRole)) {
            if (!bFromOutside) continue;
            pRole->SetAttackTarget(idUser);
            hero.SetAttackTarget(idUser);
            pRole->MarkFightTime();
        } else if (!pRole && idRole != 0) {
            // The role is not in the caster's set, but its id may still be that of a pet of the
            // hero, so the pets are compared by id.
            for (int nPet = 0, n = hero.GetPetAmount(); nPet < n; ++nPet) {
                CPlayer* pPet = hero.GetPetByIndex(nPet);
                if (pPet && pPet->GetID() == idRole) {
                    hero.SetAttackTarget(idUser);
                    break;
                }
            }
        }
    }
}

// Builds an arrow with a single target that carries the given damage. The result may be null,
// which HandToMap accepts.
CMagicEffect* NewArrow(const Result& r, OBJID idTarget, int nDamage, DWORD dwDelay) {
    CMagicEffect* pArrow = CMagicEffect::CreateArrow(r.pCaster->GetID(), idTarget, r.pCaster->m_dwRangedAttack, dwDelay);
    if (!pArrow) return nullptr;
    pArrow->AddTarget(idTarget, nDamage, 0, 0, -1);
    pArrow->m_nDir = r.info.ucVariant;
    pArrow->SetFlags(r.info.usMagicFlags);
    return pArrow;
}

// The caster's motion; TRUE when the result ends with the arrows it shot.
bool CasterMotion(Result& r, int nDir) {
    CPlayer& caster = *r.pCaster;
    const DWORD dwAction = r.magic.GetSenderAction();
    // A sender action of 0 matches nothing, even if the caster's role data is 0 too.
    const auto actionIs = [&](int nIndex) {
        return dwAction != 0 && static_cast<DWORD>(caster.GetRoleData(nIndex)) == dwAction;
    };
    if (actionIs(194)) {
        caster.SendActionCommand(caster.GetRoleData(168), nDir, 0, 0);
        // The motion has already been sent; without a record there is nobody to shoot at, yet the
        // result is still finished.
        if (r.Records() == 0) return true;
        // The shots split the first damage; the last takes the rest.
        const int nShots = static_cast<int>(std::min<DWORD>(r.magic.GetExtraShots() + 2, CMsgMagicEffect::MAX_RECORDS));
        const int nDamage = r.First().nDamage;
        // Integer division loses the remainder, which the last shot makes up: with 1 extra shot
        // there are 3, and damage 100 is split into 33, 33 and 34.
        const int nShare = nDamage / nShots;
        for (int i = 0; i < nShots; ++i) {
            const int nCarried = i == nShots - 1 ? nDamage - nShare * (nShots - 1) : nShare;
            HandToMap(NewArrow(r, r.First().idRole, nCarried, static_cast<DWORD>(kShotInterval * i)));
        }
        return true;
    }
    // Here the damage is not split: each record gets its own arrow with its full damage and no
    // delay.
    if (actionIs(195)) {
        caster.SendActionCommand(caster.GetRoleData(118) + RandomInt(3, FALSE), nDir, 0, 0);
        for (int i = 0; i < r.Records(); ++i)
            HandToMap(NewArrow(r, r.info.records[i].idRole, r.info.records[i].nDamage, 0));
        return true;
    }
    // Monsters play a motion picked with a random offset, but the result goes on to its effect,
    // hence FALSE.
    if (IsMonsterRole(&caster)) caster.SendActionCommand(caster.GetRoleData(118) + RandomInt(3, FALSE), nDir, 0, 0);
    return false;
}

// Stops the caster's current motion, then commands the sender action of the magic record.
void Teleport(Result& r) {
    CPlayer& caster = *r.pCaster;
    if (ClassOf(&caster) == 10) caster.m_objEffect.Add("skill_telePort");
    StopView(caster);
    const MagicTypeRecord& record = r.magic.GetRecord();
    CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
    // The mounted action is used only while riding and without an attack motion override.
    const bool bRide = caster.m_nAttackMotionOverride == 0 && caster.HasRideStatus();
    cmd.nData = static_cast<int>(bRide ? record.dwMountSenderAction : record.dwSenderAction);
    cmd.nDir = caster.GetDir();
    caster.SetCommand(&cmd, 0);
}

// The copy of the first record role on the cell ahead of the caster.
void TargetCopy(Result& r, CMyPos& posCell, int& nDir, OBJID& idTarget) {
    // posCell, nDir and idTarget are changed for the caller. Cell and direction are taken from the
    // original before the clone is tried, so if cloning fails they are already changed, while
    // idTarget and the first record still name the original.
    CPlayer* pFirst = r.FirstRole();
    if (!pFirst) {
        LogMsg("★ASSERT(FALSE) in %d line of %s★", kCopyLine, MY_SOURCE_FILE);
        return;
    }
    CMyPos posAhead{0, 0};
    r.pCaster->GetCellAhead(posAhead, 1);
    pFirst->GetPos(posCell);
    nDir = pFirst->GetDir();
    CPlayer* pCopy = pFirst->CreateClone(255);
    if (!pCopy) return;
    pCopy->AddFlag(16);
    pCopy->SetPos(posAhead.x, posAhead.y);
    pCopy->SetDir(pCopy->GetDirToRole(r.pCaster));
    pCopy->m_objEffect.Add("skill_teleport_target");
    // The record is redirected too, because CreateEffect and the AddTarget loop read it afterwards
    // and must hit the copy.
    r.First().idRole = pCopy->GetID();
    idTarget = pCopy->GetID();
}

// The after-image that casts in the caster's place; its id, or the caster's.
OBJID ShadowSummon(Result& r) {
    CPlayer& caster = *r.pCaster;
    // Clamped before the cast to BYTE, where 300 would wrap to 44.
    const int nAlpha = std::clamp(r.magic.GetEntryValue(kDefaultCopyAlpha), 0, 255);
    CPlayer* pImage = caster.CreateClone2(static_cast<BYTE>(nAlpha));
    // Without an image the caster itself stays the source of the effect.
    if (!pImage) return caster.GetID();
    pImage->SyncPos(TRUE);
    StopView(*pImage);
    if (pImage->GetCmdParam() != 0) pImage->SetCmdParam(0);
    // At most one of the three statuses is cleared, the first that is set.
    if (pImage->TestStatusBit(kCopyStatusBit)) {
        pImage->ClearStatus(StatusMask(kCopyStatusBit));
    } else if (pImage->TestStatusBit(kFlightStatusBits[0])) {
        pImage->ClearStatus(StatusMask(kFlightStatusBits[0]));
        // Rows 1 and 2 of the role's kind each add an effect to the image; a row that is missing
        // is skipped.
        if (IClientDataMgr* pData = QueryClientDataMgr())
            for (int nIndex = 1; nIndex <= 2; ++nIndex)
                if (const platform::data::CFlyingInfo* pName =
                        pData->GetTable07()->Find(static_cast<DWORD>(pImage->m_Info.nRoleKind), nIndex))
                    pImage->m_objEffect.Add(pName->strEffect.c_str());
    } else if (pImage->TestStatusBit(kFlightStatusBits[1])) {
        pImage->ClearStatus(StatusMask(kFlightStatusBits[1]));
    }
    // Rate 0 keeps the timing as it is and avoids a division by zero; rate 4 gives 250.
    if (const int nRate = r.magic.GetRate()) pImage->SetCopyTiming(static_cast<DWORD>(1000 / nRate));
    return pImage->GetID();
}

// Chooses the factory by effect kind. Kinds 3 and 11 are placed on the cell, 6, 10 and 101 go from
// the caster to idTarget, and the rest go from idSource to the first record's role. So an
// after-image is the source only for the cell kinds and the default.
CMagicEffect* CreateEffect(Result& r, OBJID idSource, CMyPos posCell, OBJID idTarget) {
    const DWORD dwType = r.Type();
    const DWORD dwLevel = r.info.usLevel;
    const OBJID idCaster = r.pCaster->GetID();
    const int nKind = static_cast<int>(r.magic.GetEffectKind());
    switch (nKind) {
    case 3: case 11:
        return CMagicEffect::CreateNew2(idSource, posCell.x, posCell.y, dwType, dwLevel, nKind);
    case 6: case 10:
        return CMagicEffect::CreateNew(idCaster, idTarget, dwType, dwLevel, nKind, 0);
    case 101: {
        CMagicEffect* pEffect = CMagicEffect::CreateNew(idCaster, idTarget, dwType, dwLevel, 101, 0);
        // Kind 101 also ends the caster's attack and resets the target selector, whether or not
        // the effect was created.
        r.pCaster->SetAttackTarget(0);
        GetTargetSelector().Reset();
        return pEffect;
    }
    default:
        // With no records the raw target field is used as the target.
        return CMagicEffect::CreateNew(idSource, r.Records() > 0 ? r.First().idRole : r.info.dwTarget, dwType, dwLevel,
                                       0, 0);
    }
}

// Sort 147 takes the role of the target field, sort 245 that of the first record; other sorts have
// no role and show nothing.
void ScreenEffectAtRole(Result& r) {
    CPlayer* pAt = nullptr;
    if (r.Sort() == 147)
        pAt = r.pSingle;
    else if (r.Sort() == 245)
        pAt = r.FirstRole();
    const char* pszName = r.magic.GetScreenEffect();
    CGameMap* pMap = GetGameMap();
    // The text "NULL" counts as no name, just like an empty one.
    if (!pAt || !pMap || !pszName[0] || std::strcmp(pszName, "NULL") == 0) return;
    CMyPos posCell{0, 0};
    pAt->GetPos(posCell);
    CMyPos posWorld{0, 0};
    pMap->Cell2World(posCell.x, posCell.y, &posWorld.x, &posWorld.y);
    pMap->AddMapEffect(posWorld, pszName, TRUE, FALSE, 0);
}

// The path of all magics that are neither status magics nor the dash. Two special results, the
// self-cast 7043 and the mana loss, end early. Otherwise the fight marks come first, then the
// caster's motion, which may end the result, then teleport, copies and the effect itself.
void OtherMagic(Result& r) {
    CHero& hero = g_objHero;
    if (r.bHeroCaster) {
        hero.ResetMoveState();
        // The last digit of the profession shortens the time: 0 gives 600, 5 gives 100. From 7 on
        // the value is negative and is raised to 0 before the unsigned cast.
        const int nBusy = 600 - (hero.GetProfession() % 10) * 100;
        hero.m_dwMagicBusyTime = static_cast<DWORD>(std::max(nBusy, 0));
        hero.StartSortTimer(r.Type(), r.Sort());
        hero.StartFlagTimer(r.Type(), r.magic.GetRecord().dwUseFlags);
        hero.SetLastUsedMagicType(r.Type());
    }
    // The caster must also be in its own set; for sort 253 the role of the target field will do.
    CPlayer* pInSet = r.InSet(r.info.idUser);
    if (!pInSet && r.Sort() == kSortTargetCaster) pInSet = r.pSingle;
    if (!pInSet) return;
    r.pCaster = pInSet;
    if (IsHeroCreature(r.pCaster) && r.Records() > 0) r.pCaster->NoteTarget(r.First().idRole);

    if (r.Type() == 7043 && r.info.dwTarget == r.info.idUser) {
        if (r.bMarking) r.pCaster->MarkFightTime();
        if (r.Records() > 0) {
            // For the hero only the number is shown here; his life is not changed in this step.
            if (!r.bHeroCaster) LoseLifeNow(*r.pCaster, r.First().nDamage);
            Float(*r.pCaster, r.First().nDamage, Colour(r.pCaster), kFloatDelay, 1);
        }
        return;
    }
    if (r.info.usMagicFlags & kMagicFlagMana) {
        if (CPlayer* pFirst = r.FirstRole()) {
            // Only a positive amount drains mana, but the number floats in any case.
            if (r.First().nDamage > 0) pFirst->LoseMana(static_cast<DWORD>(r.First().nDamage));
            Float(*pFirst, r.First().nDamage, Colour(pFirst), kFloatDelay, 7);
        }
        return;
    }
    // Runs before the swap to the linked role below, so it judges the original caster.
    if (r.magic.GetAttackMark()) AttackMark(r);

    // From here on the linked role, if found, moves, turns and casts in place of the caster.
    if (const OBJID idLinked = r.pCaster->GetLinkedRoleId())
        if (CPlayer* pLinked = FindRole(idLinked)) r.pCaster = pLinked;
    CPlayer& caster = *r.pCaster;
    if (r.bMarking) caster.MarkFightTime();
    // A moving caster is left alone, so its movement is not cut off by a position sync.
    if (!caster.IsMoving()) caster.SyncPos(TRUE);
    int nDir = caster.GetDir();
    if (r.pSingle) {
        nDir = caster.GetDirToRole(r.pSingle);
        if (r.bMarking) r.pSingle->MarkFightTime();
    }
    if (IsMonsterRole(&caster)) caster.SetDir(nDir);
    // The arrows already carry the damage; going on would add a second effect for the same
    // records.
    if (CasterMotion(r, nDir)) return;
    if (r.Type() == 2005 && r.bHeroCaster) return;
    if (r.Sort() == 244 || r.Sort() == 245) Teleport(r);

    // Reads the target field as a cell: 0x00640032 gives x 50 and y 100. For types 7004 and 2003
    // the field is a role id, so that role's cell replaces it if the role is found.
    CMyPos posCell{r.info.GetPosX(), r.info.GetPosY()};
    if (r.Type() == 7004 || r.Type() == 2003)
        if (CPlayer* pAt = FindRole(r.info.dwTarget)) pAt->GetPos(posCell);
    int nEffectDir = -1;
    OBJID idTarget = r.info.dwTarget;
    // Must come before CreateEffect, which needs the changed cell, target id and first record.
    if (r.magic.IsType7048()) TargetCopy(r, posCell, nEffectDir, idTarget);
    const OBJID idSource = r.magic.IsShadowSummon() ? ShadowSummon(r) : caster.GetID();

    CMagicEffect* pEffect = CreateEffect(r, idSource, posCell, idTarget);
    if (pEffect) {
        for (int i = 0; i < r.Records(); ++i) {
            const CMsgMagicEffect::Record& rec = r.info.records[i];
            pEffect->AddTarget(rec.idRole, rec.nDamage, posCell.x, posCell.y, nEffectDir);
            // The test for 0 keeps an empty record from matching a hero whose id is 0.
            if (rec.idRole != 0 && rec.idRole == hero.GetID() && hero.IsImmediateDamage())
                LoseLifeNow(hero, rec.nDamage);
        }
        pEffect->m_nDir = r.info.ucVariant;
        pEffect->SetFlags(r.info.usMagicFlags);
        // Cleared only after the loop, so the hero's immediate damage above still counts for these
        // types.
        if (r.Type() == 7000 || r.Type() == 7010) pEffect->ClearTargets();
        HandToMap(pEffect);
    }
    // Does not depend on the effect: it is tried even when none was created.
    ScreenEffectAtRole(r);
}

// Runs one message from start to end. Everything is read and looked up first, then exactly one of
// StatusMagic, Dash and OtherMagic handles the result. The early returns leave that last part out
// when the magic, the caster, its set or its map is missing.
void MagicEffectSteps(CMsgMagicEffect& msg) {
    Result r{msg, {}, CMagicEffectInfo(), false, false, nullptr, nullptr, nullptr};
    msg.Read(r.info);
    const WORD usFlags = r.info.usMagicFlags;
    if (usFlags & kMagicFlagIgnored) return;
    CHero& hero = g_objHero;
    // The skill the tutorial marked has been used.
    if (hero.IsMagicMark(r.Type())) hero.SetMagicMark2(1);
    // The record of (type, level, table) with the magic's skill-effect row
    // (keyed by its level).
    const int nTableSet = (usFlags & kMagicFlagCreatureTable) ? 1 : 0;
    if (!r.magic.Query(static_cast<int>(r.Type()), r.info.usLevel, r.info.usLevel, nTableSet)) return;
    // With id 0 no later look-up finds a role for this record, so type 7019 does not touch the
    // first role named in the message.
    if (r.Type() == 7019 && r.Records() > 0) r.First().idRole = 0;
    r.bMarking = IsMarkingMagic(r.Type());

    // Done before the caster look-up, so the hero's delay and use time start even if that look-up
    // fails.
    CastBookkeeping(r);
    if (!FindCaster(r)) return;
    if (r.Type() == 7019) r.pCaster->AddFlag(31);
    r.pSet = r.pCaster->GetPlayerSet();
    if (!r.pSet || !r.pCaster->GetMap()) return;

    // Needs pSet from above, as InSet finds nothing without it.
    r.pSingle = r.InSet(r.info.dwTarget);
    if (r.pSingle) ShowTargetFlags(*r.pSingle, r.info.usTargetFlags);
    for (int i = 0; i < r.Records(); ++i) {
        const CMsgMagicEffect::Record& rec = r.info.records[i];
        CPlayer* pRole = r.InSet(rec.idRole);
        const platform::data::CMonsterTypeInfo* pType = TypeRecord(pRole);
        // Only roles of kind 240 that were really damaged get the mark, and only once:
        // SetMarkShown below keeps later results from floating it again.
        if (!pRole || !pType || pType->nKind != 240 || pRole->IsMarkShown() || rec.nDamage == 0) continue;
        Float(*pRole, 10, kColourYellow, kFloatDelay, 8);
        pRole->SetMarkShown();
    }
    if (r.magic.GetStatusMagic()) {
        StatusMagic(r);
        return;
    }
    if (r.Type() == 7013) {
        Dash(r);
        return;
    }
    OtherMagic(r);
}

}  // namespace

void CMsgMagicEffect::Read(Info& info) const {
    const CMsgReader reader(*this);
    info.idUser = reader.U32(4);
    info.dwTarget = reader.U32(8);
    info.usType = reader.U16(12);
    info.usLevel = reader.U16(14);
    info.ucVariant = reader.U8(16);
    info.ucCount = reader.U8(17);
    info.usTargetFlags = reader.U16(18);
    info.usMagicFlags = reader.U16(20);
    // The count byte is not used as it stands: the reader limits it by the message and by
    // MAX_RECORDS, the size of the array filled below.
    info.nRecords = static_cast<int>(reader.Count(info.ucCount, HEAD_SIZE, RECORD_SIZE, MAX_RECORDS));
    for (int i = 0; i < info.nRecords; ++i) {
        // Record 2 starts at 24 + 8 * 2 = 40, with its role id there and its damage at 44.
        const unsigned nOffset = HEAD_SIZE + RECORD_SIZE * static_cast<unsigned>(i);
        info.records[i] = Record{reader.U32(nOffset), reader.I32(nOffset + 4)};
    }
}

void CMsgMagicEffect::RunGuarded(void (*pfnStep)(CMsgMagicEffect&), CMsgMagicEffect& msg) {
    DEBUG_TRY
        pfnStep(msg);
    DEBUG_CATCH("CMsgMagicEffect::Process")
}

void CMsgMagicEffect::Process(void* /*pInfo*/) { RunGuarded(&MagicEffectSteps, *this); }
