/*
 * Dresses a player body of its own in the look of some role and draws it with its own scale, alpha
 * and frame counter. The look comes from a live role, an ini section, a packed look code or one of
 * the hero's forms, and is put on m_objBody part by part. As the body is reused, parts of a former
 * look stay unless the next one overwrites them. m_idCopied tells whose look is worn: SetEquipment
 * takes only items of that owner, and Show copies the default role while it is 0 and no simple
 * role is loaded.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Dummy"
#include "role/Dummy.h"

#include <cstdio>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/IniGet.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgPlayer.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "social/SocialManagers.h"

namespace {

// The first look creates the view and later ones only change it, so callers need not know whether
// a view exists yet.
void LookOn(CPlayer& body, int nLook) {
    if (!body.m_pIRoleView)
        body.CreateRoleView(nLook, 1);
    else
        body.SetLook(nLook);
}

// Lets a kept role through only when it is the one asked for.
CPlayer* KeptRole(CPlayer* pRole, OBJID id) { return pRole && pRole->GetRoleId() == id ? pRole : nullptr; }

}  // namespace

// Role data 8 is read in the constructor's body, when m_objBody is constructed whatever the order
// of the members. Show goes back to the same action when another one ends.
CDummy::CDummy() : m_nAction(0) { m_nAction = m_objBody.GetRoleData(8); }

CDummy::~CDummy() { ReleaseEquipment(); }

// Looks for the source in a fixed order: the hero's holy spirit if m_ucSpirit is set, then the
// hero or the player set unless bNoQuery, then the two kept roles. Id 0 means the hero. The body
// is dressed only after the last check, so FALSE leaves its old look on.
BOOL CDummy::CopyPlayer(OBJID id, BOOL bNoQuery, int nHair, int nFace) {
    if (id == 0)
        id = g_objHero.GetRoleId();
    CPlayer* pSource = nullptr;
    if (m_ucSpirit)
        pSource = g_objHero.GetHolySpirit();
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    if (!pSource && !bNoQuery)
        pSource = id == g_objHero.GetRoleId() ? &g_objHero : (pSet ? pSet->GetPlayer(id, TRUE) : nullptr);
    // Roles outside the scene: the one the player message is creating and the
    // challenger the rank manager keeps.
    if (!pSource)
        pSource = KeptRole(CMsgPlayer::GetPreviewRole(), id);
    if (!pSource)
        pSource = KeptRole(GetFamilyRankManager()->GetChallengerRole(), id);
    if (!pSource)
        return FALSE;
    // A role with an owner is recorded under the owner's id, which is the id SetEquipment compares
    // with an item's owner.
    m_idCopied = pSource->m_Info.idOwner != 0 ? pSource->m_Info.idOwner : id;
    m_bSimpleRole = FALSE;
    const OBJID idSource = pSource->GetRoleId();
    // A source that is neither a player, nor marked as owned, nor the hero stands for its owner:
    // the copy switches to the player idOwner. Ids that are not creatures and the hero's own pets
    // are refused.
    if (!(IsPlayerId(idSource) || pSource->m_Info.bOwned) && pSource != &g_objHero) {
        if (!IsCreatureId(idSource) || g_objHero.GetPetById(idSource))
            return FALSE;
        m_idCopied = pSource->m_Info.idOwner;
        pSource = pSet ? pSet->GetPlayer(m_idCopied, TRUE) : nullptr;
        if (!pSource)
            return FALSE;
    }
    // Read after the switch above, so for a creature the owner's kind decides. The hero passes
    // with whatever kind.
    const int nKind = pSource->m_Info.nRoleKind;
    if (nKind != 11 && nKind != 12 && nKind != 13 && nKind != 99 && pSource != &g_objHero)
        return FALSE;
    CRoleAppearance look{};
    // Under status bit 120 the saved look is copied instead of the values in m_Info; ShowHeroForm
    // makes the same choice for the hero.
    if (pSource->TestStatusBit(120)) {
        pSource->GetSavedLook(look);
    } else {
        const CRoleInfo& s = pSource->m_Info;
        // Filled by position, so a change in the member order of CRoleAppearance must be followed
        // here.
        look = CRoleAppearance{s.usLook, s.usHair, s.usFace, s.idGarment, s.idRWeapon, s.idLWeapon, s.idPart2,
                               s.idMount, s.nActionSpeed, s.idPart60, s.idGarmentHead};
    }
    LookOn(m_objBody, look.usLook);
    m_objBody.SetGarmentType(pSource->m_Info.usGarmentType, TRUE);
    m_objBody.SetMount(look.idGarment);
    // Only the low 16 bits decide whether the caller's face wins, but the whole value is passed
    // on: 0x10000 keeps the source's face, 0x10005 is set as it is. The hair below works the same
    // way.
    m_objBody.SetFace((nFace & 0xffff) != 0 ? nFace : look.usFace);
    m_objBody.SetHair((nHair & 0xffff) != 0 ? nHair : look.usHair);
    m_objBody.SetGarmentHead(look.idGarmentHead);
    m_objBody.SetLWeapon(look.idLWeapon);
    m_objBody.SetRWeapon(look.idRWeapon);
    m_objBody.SetRoleDataKey(pSource->GetRoleDataKey(), FALSE);
    m_objBody.SetDir(7);
    m_objBody.SetName("");
    if (CSyndicateManager* pFrom = pSource->GetSynMgr())
        if (CSyndicateManager* pTo = m_objBody.GetSynMgr()) {
            pTo->SetSynId(pFrom->GetSynId());
            pTo->SetRank(pFrom->GetRank());
        }
    // Set or cleared explicitly, because the bit of the role copied before would otherwise stay on
    // the body and change the alpha in Show.
    if (pSource->TestStatusBit66())
        m_objBody.AddStatus(StatusMask(66));
    else
        m_objBody.ClearStatus(StatusMask(66));
    SafeStrCopy(m_szName, sizeof m_szName, pSource->GetName());
    // The items held belong to the role shown before, so they go when another role than the hero
    // is copied. With bNoQuery they are still freed, but no message is sent and the owner name
    // stays.
    if (id != g_objHero.GetRoleId()) {
        ReleaseEquipment();
        if (!bNoQuery) {
            m_szOwnerName[0] = '\0';
            CMsgAction msgAction;
            if (msgAction.Create(g_objHero.GetRoleId(), 0, 0, 0, 9576, m_idCopied))
                msgAction.Send();
            CMsgStringAction msgString;
            if (msgString.Create(16, "", static_cast<int>(m_idCopied)))
                msgString.Send();
        }
    }
    return TRUE;
}

// Only the low 16 bits of idType name the section, so 0x10005 reads "Pet5", while m_idCopied keeps
// the full value. Look is the one required key and must lie in 0..65535; without it the dummy is
// left unchanged.
BOOL CDummy::LoadSimpleRole(DWORD idType) {
    char szSection[32];
    FormatString(szSection, sizeof szSection, "Pet%d", static_cast<int>(idType & 0xffff));
    const char* pszFile = "ini/3DSimpleRole.ini";
    int nLook = 0;
    if (!IniDataGet(pszFile, szSection, "Look", &nLook, FALSE) || nLook > 65535 || nLook < 0)
        return FALSE;
    int nHair = 0, nArmor = 0, nRWeapon = 0, nLWeapon = 0, nSize = 100;
    IniDataGet(pszFile, szSection, "Hair", &nHair, FALSE);
    IniDataGet(pszFile, szSection, "Armor", &nArmor, FALSE);
    IniDataGet(pszFile, szSection, "RWeapon", &nRWeapon, FALSE);
    IniDataGet(pszFile, szSection, "LWeapon", &nLWeapon, FALSE);
    // Zeroed first, so that a section without XPos or YPos does not inherit the offsets of the
    // type loaded before.
    m_nOffsetX = m_nOffsetY = 0;
    IniDataGet(pszFile, szSection, "XPos", &m_nOffsetX, FALSE);
    IniDataGet(pszFile, szSection, "YPos", &m_nOffsetY, FALSE);
    if (IniDataGet(pszFile, szSection, "Size", &nSize, FALSE))
        m_nSize = nSize;
    else
        m_nSize = 100;
    LookOn(m_objBody, nLook);
    m_objBody.SetFace(0);
    m_objBody.SetHair(nHair);
    m_objBody.SetLWeapon(static_cast<DWORD>(nLWeapon));
    m_objBody.SetRWeapon(static_cast<DWORD>(nRWeapon));
    for (int n : {4, 41, 42, 45})
        m_objBody.SetViewPart(n, 0);
    m_objBody.SetLook(nLook);
    m_idCopied = idType;
    // Keeps Show from copying the hero over this look, even when idType is 0.
    m_bSimpleRole = TRUE;
    return TRUE;
}

// The look code is packed in decimal: 1231002 gives look 2, face 123 and sex 2. The thousands
// digit is dropped here, while SetLookCode keeps it.
void CDummy::SetAppearance(int nLookCode, int nHair, DWORD idGarment, DWORD idRWeapon, DWORD idLWeapon) {
    LookOn(m_objBody, nLookCode % 1000);
    m_objBody.SetMount(idGarment);
    m_objBody.SetFace(nLookCode / 10000 % 1000);
    m_objBody.SetHair(nHair);
    m_objBody.m_Info.nSex = nLookCode % 10;
    m_objBody.SetLWeapon(idLWeapon);
    m_objBody.SetRWeapon(idRWeapon);
    m_bSimpleRole = FALSE;
    // A nonzero id is enough to stop Show from replacing this look with a copied one.
    m_idCopied = 1;
}

// Puts the parts listed here to 0 so that only look and hair remain. The garment type is not among
// them; ShowHeroForm resets it through SetMountLook before calling this.
void CDummy::SetSimpleLook(int nLook, int nHair) {
    LookOn(m_objBody, nLook);
    m_objBody.SetMount(0);
    m_objBody.SetFace(0);
    m_objBody.SetHair(nHair);
    m_objBody.SetGarmentHead(0);
    m_objBody.SetLWeapon(0);
    m_objBody.SetRWeapon(0);
    SetDir(7);
    m_objBody.SetName("");
    m_szName[0] = '\0';
}

void CDummy::SetMountLook(int nValue) {
    m_objBody.SetGarmentType(nValue, TRUE);
    m_objBody.ShowMountInfo(0, 0);
}

void CDummy::SetViewMount(int nValue) { m_objBody.SetViewPart7(static_cast<DWORD>(nValue)); }

void CDummy::ResetBodyEffects() { m_objBody.m_objEffect.Clear(); }

// Without a holy spirit it returns before touching the effects. Otherwise the old effects go
// first, and a new one is added only for form 1 with bAdd, so a call with FALSE just clears.
void CDummy::ShowSpiritEffect(int nForm, BOOL bAdd) {
    CPlayer* pSpirit = g_objHero.FindHolySpirit();
    if (!pSpirit)
        return;
    ResetBodyEffects();
    if (nForm != 1 || !bAdd)
        return;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CSpiritLookInfo look{};
    if (pData && pData->GetTable87()->GetSpiritLook(g_objHero.GetProfessionSort(), g_objHero.GetHolySpiritType(),
                                                      pSpirit->GetLevel(), look) &&
        !look.strEffect.empty() && !m_objBody.m_objEffect.Test(look.strEffect.c_str()))
        m_objBody.m_objEffect.Add(look.strEffect.c_str());
}

// Form 1 shows only look and hair, with the alpha and effect of the holy spirit if there is one.
// The other forms wear the full set of parts.
void CDummy::ShowHeroForm(int nForm) {
    if (nForm == 1) {
        SetMountLook(0);
        const CHero::CFormLook look = g_objHero.GetFormLook(1);
        SetSimpleLook(look.usLook, look.usHair);
        if (CPlayer* pSpirit = g_objHero.FindHolySpirit()) {
            // The top byte of the colour is the alpha: 0x80FFFFFF gives 128.
            SetAlpha(static_cast<int>(pSpirit->GetARGB() >> 24));
            ShowSpiritEffect(1, TRUE);
        }
        return;
    }
    SetMountLook(g_objHero.GetMountWord());
    // Form 1 may have left the spirit's alpha behind, so the other forms go back to opaque.
    SetAlpha(255);
    if (g_objHero.TestStatusBit(120)) {
        CRoleAppearance saved{};
        g_objHero.GetSavedLook(saved);
        LookOn(m_objBody, saved.usLook);
        m_objBody.LoadMountInfo(saved.idGarment, FALSE);
        m_objBody.SetFace(saved.usFace);
        m_objBody.SetHair(saved.usHair);
        m_objBody.SetGarmentHead(saved.idGarmentHead);
        m_objBody.SetLWeapon(saved.idLWeapon);
        m_objBody.SetRWeapon(saved.idRWeapon);
    } else {
        const CHero::CFormLook look = g_objHero.GetFormLook(nForm);
        LookOn(m_objBody, look.usLook);
        m_objBody.SetMount(look.idGarment);
        m_objBody.SetFace(look.usFace);
        m_objBody.SetHair(look.usHair);
        m_objBody.SetGarmentHead(look.idGarmentHead);
        m_objBody.SetLWeapon(look.idLWeapon);
        m_objBody.SetRWeapon(look.idRWeapon);
    }
    SetDir(7);
    m_objBody.SetName("");
    m_szName[0] = '\0';
    ShowSpiritEffect(nForm, FALSE);
}

// For 1231002 the look is 1002 and the face 123. The garment the body already has is applied again
// after the look changes.
void CDummy::SetLookCode(int nLookCode, int nHair) {
    LookOn(m_objBody, nLookCode % 10000);
    m_objBody.SetFace(nLookCode / 10000 % 1000);
    m_objBody.SetHair(nHair);
    m_objBody.SetMount(m_objBody.m_Info.idGarment);
}

void CDummy::SetAction(int nAction, int nDir) {
    m_bActionEnded = FALSE;
    m_nAction = nAction;
    // Without a view the frame count stays as it was; Show asks for it again at every draw.
    if (m_objBody.m_pIRoleView)
        m_nFrameAmount = m_objBody.m_pIRoleView->SetAction(nAction, 1, 0, 0, 0, 0, 0);
    m_nFrame = 0;
    m_nDir = nDir;
}

void CDummy::SetDir(int nDir) {
    m_nDir = nDir;
    m_objBody.SetDir(nDir);
}

void CDummy::Process() {
    if (!m_objBody.m_pIRoleView)
        CopyPlayer(0, 0, 0, 0);
    m_objBody.Process(0);
}

// Converts the screen point to world and then to background coordinates, advances the frame by the
// clock, and sets pose, light and colour before drawing. Without a view it stops after placing the
// body.
void CDummy::Show(int x, int y, int nScale, int nViewValue, int nAngle, BOOL bNoLoop) {
    CMyBitmap::ClearBuffer(1, 0, 0);
    if (m_idCopied == 0 && !m_bSimpleRole)
        CopyPlayer(0, 0, 0, 0);
    CGameMap* pMap = GetGameMap();
    int wx = 0, wy = 0;
    pMap->Screen2World(x - m_nOffsetX, y - m_nOffsetY, &wx, &wy);
    m_objBody.m_Info.posWorld = CMyPos{wx, wy};
    m_objBody.SetActionSpeed(m_nSize * nScale / 100, TRUE);
    IRoleView* pView = m_objBody.m_pIRoleView;
    if (!pView)
        return;
    int bx = 0, by = 0;
    pMap->World2Bg(wx, wy, &bx, &by);
    // The size is a percentage and so is nScale: 100 and 100 give a factor of 0.7, 100 and 50 give
    // 0.35.
    pView->SetPos(bx, by, 0.0f, nAngle, static_cast<float>(m_nSize * nScale * 0.00007));
    pView->SetVariable(9, nViewValue);
    CMyPos posView{0, 0};
    pMap->GetViewPos(&posView);
    int vx = 0, vy = 0;
    pMap->World2Bg(posView.x, posView.y, &vx, &vy);

    const DWORD dwInterval = static_cast<DWORD>(m_objBody.GetActionInterval(m_nAction));
    m_nFrameAmount = pView->SetAction(m_nAction, 1, 0, 0, 0, 1, 0);
    const DWORD dwNow = timeGetTime();
    // At most one frame is added per draw, so slow drawing slows the action instead of skipping
    // frames. The unsigned difference stays right when the clock wraps.
    if (m_bAnimate && dwNow - m_dwLastFrame >= dwInterval) {
        ++m_nFrame;
        m_dwLastFrame = dwNow;
    }
    // With bNoLoop the same action starts again at frame 0. Otherwise the end is flagged and the
    // action of role data 8 takes over, which the view receives at the next call.
    if (m_nFrame >= m_nFrameAmount) {
        if (!bNoLoop) {
            m_bActionEnded = TRUE;
            m_nAction = m_objBody.GetRoleData(8);
        }
        m_nFrame = 0;
    }
    // A held pose shows its fixed frame, while m_nFrame goes on counting underneath.
    pView->SetVariable(_VAR_FIRSTFRAME, m_bHold ? m_nHoldFrame : m_nFrame);
    pView->SetLight(0, 300.0f, -300.0f, -1000.0f, 0.8f, 0.1f, 0.1f, 0.1f);

    const DWORD dwColor = pMap->GetARGB();
    // With map alpha and m_ucAlpha both 255 the result is 1.0, or 0.5 under status bit 66.
    const float f = m_ucAlpha / 255.0f;
    const float fA = static_cast<float>(dwColor >> 24);
    float fAlpha = fA * f / 255.0f;
    if (m_objBody.TestStatusBit66())
        fAlpha = f > 0.0f ? fA / (f * 510.0f) : 0.0f;  // alpha 0 would divide by zero
    pView->SetColor(fAlpha, ((dwColor >> 16) & 0xff) / 255.0f, ((dwColor >> 8) & 0xff) / 255.0f,
                    (dwColor & 0xff) / 255.0f);

    if (m_bHold && m_idHoldTexture != 0) {
        m_idSavedGarment = static_cast<DWORD>(pView->GetVariable(_VAR_GARMENT));
        // Integer division drops the last digit and 9 takes its place: 1234 becomes 1239.
        pView->SetVariable(_VAR_GARMENT, static_cast<int>(m_idSavedGarment / 10 * 10 + 9));
        pView->Slot20(23, 0);
        IGameDataSet* pData = GameDataSetQuery();
        if (platform::data::CDataTexture* pTexture = pData ? pData->GetTexture(m_idHoldTexture, 1, 0) : nullptr)
            pView->Slot21(nullptr, pTexture, 0);
    } else if (pView->GetVariable(_VAR_GARMENT) % 10 == 9) {
        pView->SetVariable(_VAR_GARMENT, static_cast<int>(m_idSavedGarment));
    }
    pView->Draw(vx, vy);
    m_objBody.ShowEffect(bx, by);
}

// Takes ownership of pItem only when it is stored. FALSE leaves the item with the caller, and so
// does TRUE for a position outside the two kept ranges; KeepsPosition tells these apart
// beforehand.
BOOL CDummy::SetEquipment(int nPosition, CItem* pItem) {
    if (!pItem || pItem->GetOwnerId() != m_idCopied)
        return FALSE;
    if (nPosition - 1 < 0 || nPosition - 1 >= _MAX_DUMMY_EQUIPMENT) {
        LogAssert("nPosition-1>=0 && nPosition-1<_MAX_EQUIPMENT", __LINE__, MY_SOURCE_FILE);
        return TRUE;
    }
    const bool bKept = (nPosition >= ITEMPOSITION_HELMET && nPosition <= ITEMPOSITION_LFINGERRING) ||
                       (nPosition >= ITEMPOSITION_HS_HELMET && nPosition <= ITEMPOSITION_HS_LFINGERRING);
    if (bKept) {
        // The former item is freed before the new one goes in, so pItem must not be the one
        // already in this slot.
        delete m_pEquipment[nPosition - 1];
        m_pEquipment[nPosition - 1] = pItem;
    }
    return TRUE;
}

// The same two ranges are spelled out in SetEquipment and GetEquipment, so a change must be made
// in all three.
bool CDummy::KeepsPosition(int nPosition) {
    return (nPosition >= ITEMPOSITION_HELMET && nPosition <= ITEMPOSITION_LFINGERRING) ||
           (nPosition >= ITEMPOSITION_HS_HELMET && nPosition <= ITEMPOSITION_HS_LFINGERRING);
}

// Positions count from 1 and slots from 0. The dummy still owns the item returned, and the pointer
// ends with the next replacement or ReleaseEquipment. Null means an empty slot or a position
// outside the ranges, which is also logged.
CItem* CDummy::GetEquipment(int nPosition) {
    if (!((nPosition >= ITEMPOSITION_HELMET && nPosition <= ITEMPOSITION_LFINGERRING) ||
          (nPosition >= ITEMPOSITION_HS_HELMET && nPosition <= ITEMPOSITION_HS_LFINGERRING))) {
        LogAssert("(nPosition >= ITEMPOSITION_HELMET && nPosition <= ITEMPOSITION_LFINGERRING) || "
                  "(nPosition >= ITEMPOSITION_HS_HELMET && nPosition <= ITEMPOSITION_HS_LFINGERRING)",
                  __LINE__, MY_SOURCE_FILE);
        return nullptr;
    }
    return m_pEquipment[nPosition - 1];
}

void CDummy::ReleaseEquipment() {
    // Taken by reference so that the slots themselves become null; a later call or the destructor
    // then deletes nothing twice.
    for (CItem*& pItem : m_pEquipment) {
        delete pItem;
        pItem = nullptr;
    }
}

void CDummy::SetOwnerName(const char* pszName) {
    SafeStrCopy(m_szOwnerName, sizeof m_szOwnerName, pszName ? pszName : "");
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
