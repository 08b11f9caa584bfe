// The role's 3D body: its creation, the values that feed its view variables,
// transformations and disguises, colours and the mouse hit test.
#include <cstdio>
#include <strings.h>

#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "items/RolePercentSetting.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Role.h"

namespace {

// Gives null when the client data manager is absent, so callers need to test just the returned
// record.
const platform::data::CGarmentInfo* FindGarment(DWORD dwKey) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable40()->Find(dwKey) : nullptr;
}

}  // namespace

// View creation.

int CRole::CreateRoleView(int nLook, int nKind) {
    // Odd looks give 1 and even looks 2. The class pairs looks up: 1 and 2 give 1, 3 and 4 give 2,
    // 5 and 6 give 3; look 0 and anything outside 0 to 6 give 0.
    m_Info.nSex = (nLook % 2 != 0) ? 1 : 2;
    m_Info.nBodyClass = (nLook >= 0 && nLook <= 6) ? (nLook + 1) / 2 : 0;
    m_Info.usLook = static_cast<WORD>(nLook);
    m_Info.nViewKind = nKind;
    // Needs usLook to be set already, because the speed percentage is looked up by it.
    SetActionSpeed(100, TRUE);
    if (m_pIRoleView) {
        // The effects leave the old view before it is released, so that they are not left joined
        // to a body that is gone.
        m_objEffect.JoinView(nullptr);
        try {
            // An exception from Release is swallowed so that the pointer is still cleared and a
            // new view can be made.
            m_pIRoleView->Release();
        } catch (...) {
        }
        m_pIRoleView = nullptr;
    }
    // The arrow effect was obtained through the old view, so both references to it are dropped
    // before the new one is made.
    m_pArrowEffect = nullptr;
    m_objArrow.Reset();
    m_pIRoleView = RoleViewCreate(nKind);
    if (!m_pIRoleView)
        return 0;
    if (nKind == 1 || nKind == 2 || nKind == 10) {
        IRoleViewChild* pChild = m_pIRoleView->Slot13();
        m_pArrowEffect = pChild ? pChild->QueryEffect("arrows") : nullptr;
    }
    m_objArrow.SetObject(m_pArrowEffect);
    // Kinds 1 and 10 return 1. A 0 means either that creation failed or that a view of another
    // kind was made; m_pIRoleView tells the two apart.
    if (nKind == 1) {
        m_objEffect.JoinView(m_pIRoleView);
        m_pIRoleView->SetVariable(_VAR_LOOK, nLook);
        return 1;
    }
    if (nKind == 10) {
        m_objEffect.JoinView(m_pIRoleView);
        m_pIRoleView->SetVariable(_VAR_MODEL, m_Info.idModel);
        IRoleData* pData = RoleDataQuery();
        const platform::data::CNpcTypeInfo* pModel =
            pData ? pData->QueryInfo17(static_cast<DWORD>(m_Info.idModel)) : nullptr;
        // The first two values start out equal, both from nValue0. Without a record the earlier
        // values and time stay.
        if (pModel) {
            m_Info.nModelValue[0] = pModel->nValue0;
            m_Info.nModelValue[1] = pModel->nValue0;
            m_Info.nModelValue[2] = pModel->nValue1;
            m_Info.nModelValue[3] = pModel->nValue2;
            m_Info.dwModelTime = timeGetTime();
        }
        return 1;
    }
    m_pIRoleView->SetVariable(_VAR_LOOK, nLook);
    return 0;
}

int CRole::CreateStaticView(int nLook, int nKind, OBJID id, int nPosX, int nPosY, IStaticViewOwner* pOwner) {
    // Checked before any field changes, so a call without an owner leaves the role as it was.
    if (!pOwner)
        return 0;
    m_Info.usLook = static_cast<WORD>(nLook);
    m_Info.nViewKind = nKind;
    m_Info.id = id;
    SetActionSpeed(100, TRUE);
    if (m_pIRoleView) {
        m_objEffect.JoinView(nullptr);
        m_pIRoleView->Release();
    }
    m_pIRoleView = RoleViewCreate(nKind);
    if (!m_pIRoleView)
        return 0;
    m_pIRoleView->SetVariable(_VAR_LOOK, nLook);
    m_pIRoleView->SetPos(nPosX, nPosY, 0.0f, 0, 1.0f);
    if (nKind == 9) {
        // The look carries two numbers: 123 is passed on as 12 and 3.
        pOwner->OnStaticView(nLook / 10, nLook % 10, id, nPosX, nPosY, 0);
    } else if (nKind == 11) {
        // The id range decides the last argument, 0 to 3, and whether the look is split. Id
        // 4000020005 with look 123 reports 12, 3 and 2, while id 4000000005 reports 123, 0 and 0.
        // An id in none of the ranges is not reported to the owner.
        if (IsIdInRange(id, 4000000002u, 4000019999u))
            pOwner->OnStaticView(nLook, 0, id, nPosX, nPosY, FALSE);
        else if (IsIdInRange(id, 4000040000u, 4000049999u))
            pOwner->OnStaticView(nLook, 0, id, nPosX, nPosY, TRUE);
        else if (IsIdInRange(id, 4000020000u, 4000029999u))
            pOwner->OnStaticView(nLook / 10, nLook % 10, id, nPosX, nPosY, 2);
        else if (IsIdInRange(id, 4000030000u, 4000039999u))
            pOwner->OnStaticView(nLook / 10, nLook % 10, id, nPosX, nPosY, 3);
    }
    // A new static body starts out hidden for half a second.
    HideBodyFor(500);
    return 1;
}

void CRole::HideBodyFor(DWORD dwMs) {
    m_Info.dwHideStart = timeGetTime();
    m_Info.dwHideDuration = dwMs;
}

// A zero start or duration means no hiding. The unsigned difference stays right when the
// millisecond clock wraps. With start 1000 and duration 500 the body is hidden at 1499 and visible
// at 1500.
BOOL CRole::IsBodyHidden() const {
    return m_Info.dwHideStart != 0 && m_Info.dwHideDuration != 0 &&
           timeGetTime() - m_Info.dwHideStart < m_Info.dwHideDuration;
}

// Setters.

int CRole::SetLook(int nLook) {
    // StoreBodyPart is handed both the live and the saved field, and its result decides whether
    // the view is updated. The value drawn is read back from the live field, after the cut to 16
    // bits.
    if (StoreBodyPart(m_Info.usLook, m_Info.saved.usLook, static_cast<WORD>(nLook)))
        SetViewPart(_VAR_LOOK, m_Info.usLook);
    return 0;
}

int CRole::SetHair(int nHair) {
    if (StoreBodyPart(m_Info.usHair, m_Info.saved.usHair, static_cast<WORD>(nHair)))
        SetViewPart(_VAR_HAIR, m_Info.usHair);
    return 0;
}

int CRole::SetFace(int nFace) {
    if (StoreBodyPart(m_Info.usFace, m_Info.saved.usFace, static_cast<WORD>(nFace)))
        SetViewPart(_VAR_FACE, m_Info.usFace);
    return 0;
}

int CRole::SetRWeapon(DWORD idWeapon) {
    // The weapon is stored first and drawn only without a transform look, so a change made during
    // a transformation does not put a weapon in the hands of the other body.
    if (StoreBodyPart(m_Info.idRWeapon, m_Info.saved.idRWeapon, idWeapon) && m_Info.usTransformLook == 0)
        SetViewPart(_VAR_RWEAPON, static_cast<int>(idWeapon));
    return 0;
}

int CRole::SetLWeapon(DWORD idWeapon) {
    if (StoreBodyPart(m_Info.idLWeapon, m_Info.saved.idLWeapon, idWeapon) && m_Info.usTransformLook == 0)
        SetViewPart(_VAR_LWEAPON, static_cast<int>(idWeapon));
    return 0;
}

int CRole::SetViewPart7(DWORD idMount) {
    // A carried role in pose 1 ignores the call completely: the mount is neither stored nor drawn.
    if (m_Info.nLinkKind == _LINK_CARRIED && m_Info.nLinkPose == 1)
        return 0;
    if (StoreBodyPart(m_Info.idMount, m_Info.saved.idMount, idMount))
        SetViewPart(_VAR_MOUNT, static_cast<int>(idMount));
    return 0;
}

int CRole::SetMountEx(DWORD idMount, int nValue) {
    // Writes the live field directly, without StoreBodyPart and so without regard to the saved
    // record.
    m_Info.idMount = idMount;
    SetViewPart(_VAR_SHOWNMOUNT, static_cast<int>(idMount));
    SetViewPart(_VAR_MOUNT, static_cast<int>(idMount));
    SetViewPart(_VAR_MOUNT, static_cast<int>(idMount));
    SetViewPart(_VAR_MOUNTLEVEL, nValue);
    return 0;
}

int CRole::SetGarmentHead(DWORD idHead) {
    // During a disguise the head goes to the saved record alone; RestoreAppearance puts it on when
    // the disguise ends.
    if (m_Info.bDisguise) {
        m_Info.saved.idGarmentHead = idHead;
        return 0;
    }
    m_Info.idGarmentHead = idHead;
    SetViewPart(_VAR_HEAD, static_cast<int>(idHead));
    return 0;
}

int CRole::SetExtraPart(DWORD idPart) {
    m_Info.idExtraPart = idPart;
    SetViewPart(_VAR_EXTRAPART, static_cast<int>(idPart));
    return 0;
}

int CRole::SetViewPart60(DWORD idPart) {
    if (StoreBodyPart(m_Info.idPart60, m_Info.saved.idPart60, idPart))
        SetViewPart(_VAR_PART60, static_cast<int>(idPart));
    return 0;
}

// Each direction turns the body by a further -45 degrees: 0 gives -45, 1 gives -90.
int CRole::SetViewAngle(int nDir) { return SetViewPart(_VAR_ANGLE, -45 * nDir - 45); }

int CRole::AddViewBits(DWORD dwBits) {
    // Bits add up over calls and are not cleared here: 1 followed by 4 sends 5 to the view.
    m_Info.dwViewBits |= dwBits;
    return SetViewPart(_VAR_VIEWBITS, static_cast<int>(m_Info.dwViewBits));
}

int CRole::SetViewPart51(int nValue) { return SetViewPart(_VAR_PART51, nValue); }

int CRole::SetViewPart12(int nValue) { return SetViewPart(_VAR_PART12, nValue); }

// Without a view the value is dropped, not queued, so fields stored in m_Info have to be sent
// again once a view exists. The result is 0 either way.
int CRole::SetViewPart(int nIndex, int nValue) {
    if (m_pIRoleView)
        m_pIRoleView->SetVariable(nIndex, nValue);
    return 0;
}

int CRole::GetViewInfo(int nIndex) {
    // The body's place: a view motion moves the drawn body away from it.
    if (nIndex == 56) return m_Info.posWorld.x;
    // Both coordinates are available even without a view; the other indices then read as 0.
    if (nIndex == 57) return m_Info.posWorld.y;
    return m_pIRoleView ? m_pIRoleView->GetVariable(nIndex) : 0;
}

int CRole::CallView8(int nPart, const char* pszEffect) {
    if (m_pIRoleView)
        m_pIRoleView->AddPartEffect(nPart, pszEffect);
    return 0;
}

int CRole::CallView14(int nValue, const char* pszName) {
    if (m_pIRoleView)
        m_pIRoleView->Slot14(nValue, pszName);
    return 0;
}

int CRole::CallView23(int nA, int nB) {
    if (m_pIRoleView)
        m_pIRoleView->Slot23(nA, nB);
    return 0;
}

int CRole::CallView24(int nPart, const char* pszEffect) {
    return m_pIRoleView ? m_pIRoleView->HasPartEffect(nPart, pszEffect) : 0;
}

int CRole::SetMount(DWORD idGarment) {
    // Under a transformation or disguise only the saved id changes. RestoreAppearance passes it
    // back through here later, when it is loaded and drawn.
    if (IsTransformed() || m_Info.bDisguise) {
        m_Info.saved.idGarment = idGarment;
        return 0;
    }
    LoadMountInfo(idGarment, FALSE);
    ShowMountInfo(idGarment, FALSE);
    return 0;
}

// Draws the garment without loading its record into the role's fields, unlike SetMount.
int CRole::ApplyMountInfo(DWORD idGarment) {
    ShowMountInfo(idGarment, FALSE);
    return 0;
}

// The Show methods send a value to the view and store nothing, which lets Transform redraw the
// role from its own fields.
void CRole::ShowLook(WORD usLook) { SetViewPart(_VAR_LOOK, usLook); }

void CRole::ShowHair(WORD usHair) { SetViewPart(_VAR_HAIR, usHair); }

void CRole::ShowFace(WORD usFace) { SetViewPart(_VAR_FACE, usFace); }

void CRole::ShowGarmentHead(DWORD idHead) { SetViewPart(_VAR_HEAD, static_cast<int>(idHead)); }

void CRole::ShowRWeapon(DWORD idWeapon) {
    if (m_Info.usTransformLook == 0)
        SetViewPart(_VAR_RWEAPON, static_cast<int>(idWeapon));
}

void CRole::ShowLWeapon(DWORD idWeapon) {
    if (m_Info.usTransformLook == 0)
        SetViewPart(_VAR_LWEAPON, static_cast<int>(idWeapon));
}

int CRole::SetGarmentType(int nType, BOOL bKeep) {
    // For a role that meets none of these conditions the type is forced to 0. FindMountGarment,
    // given no id, then builds its key from the look alone.
    const bool bKept = IsPlayerId(m_Info.id) || m_Info.bOwned || bKeep || m_Info.idOwner != 0 ||
                       IsSummonedId(m_Info.id);
    m_Info.usGarmentType = bKept ? static_cast<WORD>(nType) : 0;
    return 0;
}

int CRole::SetActionSpeed(int nSpeed, BOOL bApply) {
    // While transformed, the speed is kept for RestoreAppearance and the running speed does not
    // change.
    if (IsTransformed()) {
        m_Info.saved.nActionSpeed = nSpeed;
        return 0;
    }
    m_Info.nActionSpeed = nSpeed;
    // For players, owned roles and speeds of 0 or less, the percentage set for the look replaces
    // nSpeed; a percentage of 0 leaves nSpeed in place. Any other role given 100 keeps 100.
    if (bApply && (IsPlayerId(m_Info.id) || m_Info.bOwned || nSpeed <= 0)) {
        const int nPercent = g_objRolePercentSetting.GetPercent(m_Info.usLook);
        if (nPercent != 0)
            m_Info.nActionSpeed = nPercent;
    }
    return 0;
}

DWORD CRole::GetLookFace() const {
    // Packs both values into one number, the face above the last four digits of the look: look
    // 11003 with face 25 gives 251003.
    return static_cast<DWORD>(m_Info.usLook) % 10000 + static_cast<DWORD>(m_Info.usFace) * 10000;
}

// Builds the garment key of the role beneath a disguise, by the same rule as FindMountGarment but
// with the saved look and garment. Saved garment 0, type 135 and saved look 3 give 1350, then
// 3001350. Without a disguise the key is 0.
DWORD CRole::GetMountKey() const {
    if (!m_Info.bDisguise)
        return 0;
    DWORD dwKey = m_Info.saved.idGarment;
    if (dwKey == 0)
        dwKey = static_cast<DWORD>(m_Info.usGarmentType) * 10;
    if (dwKey < 1000000)
        dwKey += static_cast<DWORD>(m_Info.saved.usLook) * 1000000;
    return dwKey;
}

int CRole::GetSavedLook(CRoleAppearance& saved) const {
    // Returns 0 without writing to the caller's record, so it must not be read in that case.
    if (!m_Info.bDisguise)
        return 0;
    saved = m_Info.saved;
    return 1;
}

BOOL CRole::IsBowWeapon() {
    if (GetViewInfo(_VAR_BOWBLOCK) != 0)
        return FALSE;
    // Takes the three digits above the last three, so 500123 and 1500123 both give 500.
    const DWORD dwSubtype = (m_Info.idRWeapon / 1000) % 1000;
    return dwSubtype == 500 || dwSubtype == 501;
}

DWORD CRole::GetAniKey(CRole* pRole) {
    if (!pRole)
        return 0;
    // Three parts share one decimal number: action 130, body key 2 and look 1003 give 3002130. The
    // body key has to stay below 1000, or it runs into the digit of the look.
    return static_cast<DWORD>(m_Info.nAction % 1000) + static_cast<DWORD>(GetViewInfo(_VAR_BODYKEY)) * 1000 +
           static_cast<DWORD>(m_Info.usLook % 10) * 1000000;
}

DWORD CRole::GetBodyKey(CRole* pRole) {
    DWORD dwKey = static_cast<DWORD>(GetViewInfo(_VAR_BODYKEY));
    if (pRole && pRole->UsesMonsterActions()) {
        IRoleData* pData = RoleDataQuery();
        const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(pRole->m_Info.idType) : nullptr;
        // The monster's kind goes above the body key: kind 2 with key 5 gives 2005. If no record
        // is found the plain body key is returned.
        if (pType)
            dwKey += 1000 * static_cast<DWORD>(pType->nKind);
    }
    return dwKey;
}

// Mount and garment records.

const platform::data::CGarmentInfo* CRole::FindMountGarment(DWORD id, DWORD* pKey) const {
    // A transform look has no garment unless nAppearanceSwitch is set. This exit leaves *pKey
    // unwritten, which is why the callers start it at 0.
    if (m_Info.nAppearanceSwitch == 0 && m_Info.usTransformLook != 0)
        return nullptr;
    // An id of 1000000 or more is already a full key. Smaller ones get the look in front: no id,
    // type 135 and look 4 give 1350, then 4001350.
    DWORD dwKey = id != 0 ? id : static_cast<DWORD>(m_Info.usGarmentType) * 10;
    if (dwKey < 1000000)
        dwKey += static_cast<DWORD>(m_Info.usLook) * 1000000;
    *pKey = dwKey;
    return FindGarment(dwKey);
}

void CRole::LoadMountInfo(DWORD id, BOOL bAlt) {
    DWORD dwKey = 0;
    const platform::data::CGarmentInfo* pRecord = FindMountGarment(id, &dwKey);
    if (!pRecord)
        return;
    // The alternate replaces only the garment and its key; the head and other parts keep their
    // ids. A record without an alternate falls through to the normal load.
    if (bAlt && pRecord->idAlternate != 0) {
        if (pRecord->idAlternate != m_Info.idGarment) {
            m_Info.idGarmentKey = dwKey;
            m_Info.idGarment = pRecord->idAlternate;
        }
        return;
    }
    m_Info.idGarment = pRecord->idGarment;
    m_Info.idGarmentHead = pRecord->idHead;
    m_Info.idPart2 = pRecord->idPart2;
    m_Info.idPart3 = pRecord->idPart3;
    m_Info.idPart4 = pRecord->idPart4;
    m_Info.idGarmentKey = dwKey;
}

void CRole::SetSuit(DWORD idSuit) {
    // TRUE keeps the type for every kind of role. The id of 0 below then makes the lookup use that
    // type, so the order of the two calls matters.
    SetGarmentType(static_cast<int>(idSuit), TRUE);
    ShowMountInfo(0, FALSE);
}

void CRole::ShowMountInfo(DWORD id, BOOL bAlt) {
    DWORD dwKey = 0;
    const platform::data::CGarmentInfo* pRecord = FindMountGarment(id, &dwKey);
    if (!pRecord)
        return;
    if (bAlt && pRecord->idAlternate != 0) {
        // The alternate is drawn alone, so the head and the other parts of the normal garment are
        // taken off.
        SetViewPart(_VAR_HEAD, 0);
        SetViewPart(_VAR_PART2, 0);
        SetViewPart(_VAR_PART3, 0);
        SetViewPart(_VAR_PART4, 0);
        SetViewPart(_VAR_GARMENT, static_cast<int>(pRecord->idAlternate % 1000000));
        return;
    }
    // The remainder strips the look from the id, so 4001350 reaches the view as garment 1350.
    SetViewPart(_VAR_GARMENT, static_cast<int>(pRecord->idGarment % 1000000));
    SetViewPart(_VAR_HEAD, static_cast<int>(pRecord->idHead));
    SetViewPart(_VAR_PART2, static_cast<int>(pRecord->idPart2));
    SetViewPart(_VAR_PART3, static_cast<int>(pRecord->idPart3));
    SetViewPart(_VAR_PART4, static_cast<int>(pRecord->idPart4));
}

// Colours.

void CRole::SetColor(DWORD dwARGB) {
    // The view takes alpha, red, green and blue as floats from 0 to 255, not 0 to 1. The colour is
    // stored below even when there is no view.
    if (m_pIRoleView)
        m_pIRoleView->SetColor(static_cast<float>((dwARGB >> 24) & 0xFF), static_cast<float>((dwARGB >> 16) & 0xFF),
                               static_cast<float>((dwARGB >> 8) & 0xFF), static_cast<float>(dwARGB & 0xFF));
    m_Info.dwOverrideColor = dwARGB;
}

// Takes red, green and blue from m_dwARGB: alpha 0x80 over 0xFF112233 gives 0x80112233.
void CRole::SetAlpha(BYTE ucAlpha) { SetColor((static_cast<DWORD>(ucAlpha) << 24) | (m_dwARGB & 0x00FFFFFF)); }

void CRole::SetFadeRGB(BYTE r, BYTE g, BYTE b) {
    // Replaces the lower three bytes and keeps the alpha that SetFadeAlpha put in the top one.
    m_Info.dwFadeColor = (m_Info.dwFadeColor & 0xFF000000) | (static_cast<DWORD>(r) << 16) |
                         (static_cast<DWORD>(g) << 8) | b;
}

void CRole::SetFadeAlpha(BYTE a) { m_Info.dwFadeColor = (m_Info.dwFadeColor & 0x00FFFFFF) | (static_cast<DWORD>(a) << 24); }

// Transformations and disguises.

void CRole::SaveAppearance() {
    CRoleAppearance& s = m_Info.saved;
    s.usLook = m_Info.usLook;
    s.usHair = m_Info.usHair;
    s.usFace = m_Info.usFace;
    s.idGarment = m_Info.idGarment;
    s.idRWeapon = m_Info.idRWeapon;
    s.idLWeapon = m_Info.idLWeapon;
    // The saved idPart2 holds idSecondPart, not the garment's own idPart2, and RestoreAppearance
    // puts it back there.
    s.idPart2 = m_Info.idSecondPart;
    s.idMount = m_Info.idMount;
    s.nActionSpeed = m_Info.nActionSpeed;
    s.idPart60 = m_Info.idPart60;
    s.idGarmentHead = m_Info.idGarmentHead;
}

// Applies the saved record through the setters (neither a transformation nor
// a disguise holds any more).
void CRole::RestoreAppearance(bool bDisguise) {
    // Works on a copy because the setters are given the saved fields too and could change the
    // record halfway through.
    const CRoleAppearance s = m_Info.saved;
    SetLook(s.usLook);
    SetHair(s.usHair);
    SetFace(s.usFace);
    SetMount(s.idGarment);
    SetLWeapon(s.idLWeapon);
    SetRWeapon(s.idRWeapon);
    SetViewPart7(s.idMount);
    m_Info.idSecondPart = s.idPart2;
    // FALSE returns the saved speed exactly, without another lookup by look.
    SetActionSpeed(s.nActionSpeed, FALSE);
    if (bDisguise)
        SetGarmentHead(s.idGarmentHead);
    m_Info.nTransformWord = 0;
    SetViewPart60(s.idPart60);
}

// Handles three requests: hiding parts of the role's own body, taking the body of a transform
// record, and 0 to go back. The first two save the appearance so that the last can restore it.
void CRole::Transform(int idTransform) {
    // Look, face, hair and garment stay visible here, and usTransformLook is not changed.
    if (idTransform == _TRANSFORM_HIDEPARTS) {
        SaveAppearance();
        m_Info.idTransform = _TRANSFORM_HIDEPARTS;
        static const int s_hidden[] = {_VAR_HEAD, _VAR_MOUNT, _VAR_RWEAPON, _VAR_LWEAPON, _VAR_PART4, _VAR_PART3,
                                       _VAR_PART60};
        for (int nVar : s_hidden)
            SetViewPart(nVar, 0);
        return;
    }
    if (idTransform != 0) {
        IRoleData* pData = RoleDataQuery();
        const platform::data::CTransformInfo* pRecord =
            pData ? pData->QueryInfo12(static_cast<DWORD>(idTransform)) : nullptr;
        // All of this is checked before anything is saved or changed.
        if (pRecord && pRecord->idLook != 0 && m_pIRoleView) {
            SaveAppearance();
            if (IsPlayerLike()) {
                m_Info.nTransformWord = pRecord->nValue;
                // Before the transform id is set, so the speed is the role's own.
                m_Info.idTransform = 0;
                SetActionSpeed(pRecord->nSpeed, TRUE);
            }
            m_Info.idTransform = idTransform;
            // From here on a non-zero usTransformLook keeps the weapon setters from drawing.
            m_Info.usTransformLook = static_cast<WORD>(pRecord->idLook);
            SetViewPart(_VAR_LOOK, m_Info.usTransformLook);
            // The garment variable gets the look with six zero digits behind it: look 301 becomes
            // 301000000.
            SetViewPart(_VAR_GARMENT, static_cast<int>(m_Info.usTransformLook) * 1000000);
            static const int s_hidden[] = {_VAR_HEAD, _VAR_FACE, _VAR_HAIR, _VAR_MOUNT, _VAR_RWEAPON,
                                           _VAR_LWEAPON, _VAR_PART2, _VAR_PART4, _VAR_PART3};
            for (int nVar : s_hidden)
                SetViewPart(nVar, 0);
            return;
        }
        if (IsPlayerLike() && m_Info.usTransformLook != 0) {
            m_Info.nTransformWord = 0;
            SetActionSpeed(100, TRUE);
        }
        // Cleared before the redraw, because ShowRWeapon and ShowLWeapon draw nothing while it is
        // set. The role is redrawn from its live fields, not from the saved record.
        m_Info.usTransformLook = 0;
        ShowLook(m_Info.usLook);
        SetMount(m_Info.idGarment);
        ShowFace(m_Info.usFace);
        ShowHair(m_Info.usHair);
        SetViewPart(_VAR_MOUNT, static_cast<int>(m_Info.idMount));
        ShowRWeapon(m_Info.idRWeapon);
        ShowLWeapon(m_Info.idLWeapon);
        return;
    }
    if (m_Info.idTransform == 0)
        return;
    // Both fields are cleared before the restore; otherwise the weapon setters would store their
    // ids without drawing them.
    m_Info.idTransform = 0;
    m_Info.usTransformLook = 0;
    RestoreAppearance(false);
}

void CRole::SetSecondForm(int idTransform) {
    if (idTransform != 0) {
        m_bSecondForm = TRUE;
        Transform(idTransform);
        return;
    }
    // The flag lets 0 undo just a form started through this method; a transformation begun by a
    // direct call to Transform is left alone.
    if (!m_bSecondForm)
        return;
    m_bSecondForm = FALSE;
    Transform(0);
}

void CRole::SetDisguise(int nLook) {
    if (!m_pIRoleView)
        return;
    if (nLook != 0) {
        // Has to come before the flag is set and the view changes, so that the role's own values
        // are what is kept.
        SaveAppearance();
        m_Info.bDisguise = TRUE;
        SetViewPart(_VAR_LOOK, nLook);
        SetViewPart(_VAR_GARMENT, nLook * 1000000);
        static const int s_hidden[] = {_VAR_HEAD, _VAR_FACE, _VAR_HAIR, _VAR_MOUNT, _VAR_PART2, _VAR_PART4,
                                       _VAR_PART3};
        for (int nVar : s_hidden)
            SetViewPart(nVar, 0);
        // Weapons are not hidden as in Transform but replaced by those chosen for the disguise.
        SetViewPart(_VAR_RWEAPON, static_cast<int>(m_Info.idDisguiseRWeapon));
        SetViewPart(_VAR_LWEAPON, static_cast<int>(m_Info.idDisguiseLWeapon));
        return;
    }
    if (!m_Info.bDisguise)
        return;
    // Cleared before the restore, since SetMount and SetGarmentHead would otherwise write their
    // values back to the saved record and draw nothing.
    m_Info.bDisguise = FALSE;
    RestoreAppearance(true);
    m_Info.idDisguiseRWeapon = 0;
    m_Info.idDisguiseLWeapon = 0;
    IGameDataSet* pDataSet = GameDataSetQuery();
    const char* pszEffect = pDataSet ? pDataSet->GetStr(290456) : "";
    // An empty name or "null" in any case means no effect, and one that is already present is not
    // added twice.
    if (pszEffect && pszEffect[0] != '\0' && strcasecmp(pszEffect, "null") != 0 && !m_objEffect.Test(pszEffect))
        m_objEffect.Add(pszEffect);
    m_Info.nHideWord = 0;
    // Ends with a command carrying the same action 8 that ProcessStand starts from.
    CommandInfo cmd = MakeCommand(1);
    cmd.nData = GetRoleData(8);
    SetCommand(&cmd, 0);
}

void CRole::SetSprite(int idSprite) {
    // Only the low byte counts, so 261 is the same sprite as 5. Asking for the current sprite
    // again changes nothing.
    const BYTE ucNew = static_cast<BYTE>(idSprite & 0xFF);
    if (ucNew == m_Info.ucSprite)
        return;
    char szName[32];
    // The old effect is found by the name built from its number, so it is removed before ucSprite
    // changes.
    if (m_Info.ucSprite != _SPRITE_NONE) {
        std::snprintf(szName, sizeof(szName), "Sprite_%u", static_cast<unsigned>(m_Info.ucSprite));
        m_objEffect.Del(szName);
    }
    if (ucNew != _SPRITE_NONE) {
        std::snprintf(szName, sizeof(szName), "Sprite_%u", static_cast<unsigned>(ucNew));
        m_objEffect.Add(szName, FALSE, 0, m_Info.usLook);
    }
    m_Info.ucSprite = ucNew;
}

void CRole::ApplyPendingMount() {
    if (m_Info.nPendingMount == 0)
        return;
    SetViewPart7(static_cast<DWORD>(m_Info.nPendingMount));
    if (m_Info.nMountState == 1) {
        IRoleData* pData = RoleDataQuery();
        // Level 3 gives key 303001. For kinds 2 and 3 the first text of the record is the effect's
        // name; a missing record or empty list is skipped.
        const DWORD dwKey = static_cast<DWORD>(m_Info.nMountLevel) * 1000 + 300001;
        for (int nKind : {2, 3}) {
            const platform::data::CTextListInfo* pRecord = pData ? pData->QueryInfo57(dwKey, nKind) : nullptr;
            if (pRecord && !pRecord->vecText.empty())
                m_objEffect.Add(pRecord->vecText[0].c_str());
        }
    }
    // Cleared at the end so that a second call does nothing until another mount is pending.
    m_Info.nPendingMount = 0;
}

// Resets the fields only; a mount already drawn stays in the view until a setter changes it.
void CRole::ClearMount() {
    m_Info.idMount = 0;
    m_Info.nMountValue = 0;
    m_Info.nMountLevel = 0;
    m_Info.nMountState = 0;
    m_Info.nPendingMount = 0;
}

// Stealth and the mouse.

BOOL CRole::IsHiddenByStealth() {
    // Bit 4 or 23 on the hero lets the hero see every stealthed role, and the hero and own pets
    // are not hidden in any case.
    if (g_objHero.TestStatusBit(4) || g_objHero.TestStatusBit(23) || IsHeroOrOwnPet())
        return FALSE;
    if (TestStatusBit(4) || TestStatusBit(23))
        return TRUE;
    // A role without the bits itself is hidden along with the owner it belongs to, unless that
    // owner is the hero.
    CRole* pOwner = GetChainOwner();
    if (!pOwner || pOwner == &g_objHero)
        return FALSE;
    return pOwner->TestStatusBit(4) || pOwner->TestStatusBit(23);
}

BOOL CRole::HitTest(int idEvent) {
    CGameMap* pMap = GetMap();
    if (!pMap || TestStatusBit(73) || IsHiddenByStealth() || !IsInView() || !m_pIRoleView)
        return FALSE;
    int nMouseX = 0, nMouseY = 0;
    const BOOL bEvent = GetMousePos(&nMouseX, &nMouseY);
    // An idEvent of 0 accepts whatever GetMousePos returned; any other value must equal it.
    if (idEvent != 0 && idEvent != bEvent)
        return FALSE;
    // The mouse is converted for the map's zoom before it is compared with cells or the body.
    pMap->ZoomPoint(&nMouseX, &nMouseY);
    int nRefX = 0, nRefY = 0;
    pMap->GetViewOrigin(&nRefX, &nRefY);
    // The first group of kinds is tested by map cell and the second by the map through the id.
    // Both return before bShown is looked at, so that flag matters only for the body test at the
    // end.
    switch (m_Info.nRoleKind) {
    case 14:
    case 16:
    case 33:
    case 34: {
        int nCellX = 0, nCellY = 0;
        pMap->Screen2CellClamped(nMouseX, nMouseY, &nCellX, &nCellY);
        return m_pIRoleView->Slot09(nCellX, nCellY, m_Info.posCell.x, m_Info.posCell.y);
    }
    case 35:
    case 36:
    case 37:
    case 38: return pMap->HitTestById2(m_Info.id);
    default: break;
    }
    if (m_Info.nViewKind == 9)
        return pMap->HitTestById(m_Info.id);
    if (!m_Info.bShown)
        return FALSE;
    if (m_Info.nLinkKind == _LINK_CARRIED && pInteractRole) {
        int nOffX = 0, nOffY = 0;
        pInteractRole->GetCarryOffset(1, nOffX, nOffY);
        // A carried body is drawn away from its own place, so the mouse is moved the opposite way:
        // offset (10,-40) turns (200,100) into (190,140).
        nMouseX -= nOffX;
        nMouseY -= nOffY;
    }
    // The hover height is added to the mouse instead of moving the body: height 30 tests y 100 as
    // 130.
    return m_pIRoleView->Slot09(nMouseX, nMouseY + m_Info.nHoverHeight, nRefX, nRefY);
}
