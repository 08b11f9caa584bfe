/*
 * Sends refusal answers and records refusals in both directions in one cache. SendRefusal and
 * NoteRefusalBy add entries, the Forget methods remove them, and WasRefusedBy and HasRefused
 * withdraw one side's refusals before they look up the other's. These methods reach the cache
 * through OwnedCache, which sets the owner id before each use.
 */
#include "social/RelationRequestHelper.h"

#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "messages/MsgFriend.h"
#include "messages/MsgInteract.h"
#include "messages/MsgSyndicate.h"
#include "messages/MsgTrade.h"

namespace {

constexpr WORD kTradeRefuseAction = 18;
constexpr BYTE kFriendRefuseAction = 21;
constexpr int kSynRefuseApply = 143;
constexpr int kSynRefuseInvite = 144;
constexpr int kTutorRefuseA = 9862;
constexpr int kTutorRefuseB = 9861;
constexpr WORD kInteractRefuseAction = 36;

void SendRefusalMessage(OBJID idRole, int nKind) {
    switch (nKind) {
    case 1:
    case 2: {
        CMsgSyndicate msg;
        if (msg.Create(nKind == 1 ? kSynRefuseApply : kSynRefuseInvite, idRole)) msg.Send();
        return;
    }
    case 5: {
        CMsgTrade msg;
        if (msg.Create(idRole, kTradeRefuseAction)) msg.Send();
        return;
    }
    case 6: {
        CMsgFriend msg;
        if (msg.Create(kFriendRefuseAction, idRole, 1, "")) msg.Send();
        return;
    }
    case 9:
    case 10: {
        CMsgAction msg;
        if (msg.Create(idRole, nKind == 9 ? kTutorRefuseA : kTutorRefuseB)) msg.Send();
        return;
    }
    case 11: {
        CMsgInteract msg;
        if (msg.Create(kInteractRefuseAction, g_objHero.GetID(), idRole, 0)) msg.Send();
        return;
    }
    // Other kinds have no answer message, yet SendRefusal still records them in list A.
    default: return;
    }
}

}  // namespace

int CRelationRequestHelper::PairedKind(int nKind) { return CNoBotherCache::PairedKind(nKind); }

CNoBotherCache& CRelationRequestHelper::OwnedCache() {
    // The hero's current id wins; the id given to SetOwner serves only while the hero has none.
    m_objCache.SetOwnerId(g_objHero.GetID() ? g_objHero.GetID() : m_idOwner);
    return m_objCache;
}

void CRelationRequestHelper::SetOwner(OBJID idHero) {
    if (idHero == 0) return;
    m_idOwner = idHero;
    m_objCache.SetOwnerFile(idHero);
    m_objCache.SetOwnerId(idHero);
}

bool CRelationRequestHelper::WasRefusedBy(OBJID idRole, int nKind) {
    CNoBotherCache& cache = OwnedCache();
    cache.RemoveFromListA(idRole, nKind);
    // The test spares a kind without a partner a second removal: kind 1 clears 1 and 2, kind 5
    // only 5.
    if (PairedKind(nKind) != nKind) cache.RemoveFromListA(idRole, PairedKind(nKind));
    return cache.IsBlockedB(idRole, nKind);
}

bool CRelationRequestHelper::HasRefused(OBJID idRole, int nKind) {
    CNoBotherCache& cache = OwnedCache();
    cache.RemoveFromListB(idRole, nKind);
    if (PairedKind(nKind) != nKind) cache.RemoveFromListB(idRole, PairedKind(nKind));
    return cache.IsBlockedA(idRole, nKind);
}

// Removes just the given kind, whereas HasRefused also clears its partner.
void CRelationRequestHelper::ForgetRefusalBy(OBJID idRole, int nKind) { OwnedCache().RemoveFromListB(idRole, nKind); }

void CRelationRequestHelper::ForgetRefusal(OBJID idRole, int nKind) { OwnedCache().RemoveFromListA(idRole, nKind); }

BOOL CRelationRequestHelper::NoteRefusalBy(OBJID idRole, int nKind) {
    if (g_objHero.IsOwnClientRole(idRole)) return TRUE;
    OwnedCache().AddToListB(idRole, nKind);
    // FALSE is the normal result here and means the refusal was counted.
    return FALSE;
}

void CRelationRequestHelper::SendRefusal(OBJID idRole, int nKind) {
    if (g_objHero.IsOwnClientRole(idRole)) return;
    SendRefusalMessage(idRole, nKind);
    // Recorded whether or not the message could be sent.
    OwnedCache().AddToListA(idRole, nKind);
}

void CRelationRequestHelper::Load() { OwnedCache().Load(); }

void CRelationRequestHelper::Save() { OwnedCache().Save(); }

CRelationRequestHelper* GetRelationRequestHelper() {
    static CRelationRequestHelper s_objHelper;
    return &s_objHelper;
}
