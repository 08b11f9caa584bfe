// Who refused whose social requests today: the hero's refusals of other
// players (list A of the no-bother cache) and other players' refusals of the
// hero (list B), kept per hero in the cache file, written at every change.
// Request kinds pair as 1/2, 3/4, 9/10 and 12/13; the others stand alone.
#pragma once

#include "items/NoBotherCache.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

class CRelationRequestHelper {
public:
    virtual ~CRelationRequestHelper() = default;

    // The cache uses this hero's file; ignored for 0.
    virtual void SetOwner(OBJID idHero);
    // Withdraws the hero's refusals of the role (both kinds of the pair),
    // then answers whether the role refused the hero for the kind today.
    virtual bool WasRefusedBy(OBJID idRole, int nKind);
    // Withdraws the role's refusals of the hero (both kinds of the pair),
    // then answers whether the hero refused the role for the kind today.
    virtual bool HasRefused(OBJID idRole, int nKind);
    // Whether the role refused the hero for the kind today; nothing withdrawn.
    bool IsRefusedBy(OBJID idRole, int nKind) { return OwnedCache().IsBlockedB(idRole, nKind); }
    virtual void ForgetRefusalBy(OBJID idRole, int nKind);
    virtual void ForgetRefusal(OBJID idRole, int nKind);
    // Counts the role's refusal of the hero, unless the role is another
    // client of this machine (TRUE then, nothing counted).
    virtual BOOL NoteRefusalBy(OBJID idRole, int nKind);
    // Sends the refusal answer of the kind and counts the hero's refusal,
    // unless the role is another client of this machine.
    virtual void SendRefusal(OBJID idRole, int nKind);
    virtual void Load();
    virtual void Save();
    virtual void Nothing() {}

    // The other kind of a pair, or the kind itself.
    static int PairedKind(int nKind);
    CNoBotherCache& GetCache() { return m_objCache; }
    // The cache with the hero as its owner.
    CNoBotherCache& OwnedCache();

private:
    OBJID m_idOwner = 0;
    CNoBotherCache m_objCache;
};

CRelationRequestHelper* GetRelationRequestHelper();
