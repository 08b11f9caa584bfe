/*
 * Keeps the fields of a map in two lists, one for square areas and one for wide fields, and works
 * out each frame whom they act on. NewField checks and fills a record for both Add methods, which
 * finish it and put it into a list that owns it until DelField or Reset. Process tells the
 * listener about the hero, updates each field's member ids and collects the roles that need an
 * effect; ShowRegionEffect separately draws the border marks. A field's serial doubles as the role
 * id of its totem, which ties the lists to the map's player set.
 */
#include "effects/MagicFieldManager.h"

#include <algorithm>
#include <climits>

#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GameEffectSet.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "social/SyndicateManager.h"

namespace {

// Null while no map is present, so every caller tests the result before using it.
CGamePlayerSet* CurrentPlayerSet() {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetPlayerSet() : nullptr;
}

// Falls back to an empty string rather than null, because the result goes straight into the notice
// arguments.
const char* CurrentMapName() {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetName() : "";
}

// A formatted notice on the system channel.
void PostFieldLine(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256];
    // The notice is dropped when formatting fails, so a half-built line never reaches the chat.
    if (FormatGameText(szText, sizeof szText, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szText, CMagicFieldManager::CHANNEL, CMagicFieldManager::NOTICE_COLOUR, 0, 0, 0);
}

// The Test call matters because Process asks for the owner's effect again every frame; without it
// the same effect would be added each time.
void AddOnce(CPlayer* pRole, const char* pszEffect) {
    CGameEffectSet& set = pRole->GetBodyEffect();
    if (!set.Test(pszEffect)) set.Add(pszEffect, FALSE, 0, pRole->m_Info.usLook);
}

// The owner plays the announcement effect when it is in view.
void MarkOwner(DWORD idOwner) {
    CGamePlayerSet* pSet = CurrentPlayerSet();
    if (CPlayer* pOwner = pSet ? pSet->GetPlayer(idOwner, TRUE) : nullptr) pOwner->GetBodyEffect().Add("Realm01");
}

// The name of a field kind's totem: the kind's record of the type table names
// a role-data record whose text it is.
std::string TotemName(DWORD idKind) {
    const platform::data::CUseKindInfo* pByKind = FindFieldType(idKind);
    IRoleData* pRoleData = pByKind ? RoleDataQuery() : nullptr;
    const platform::data::CMagicTypeInfo* pInfo = pRoleData ? pRoleData->QueryInfo56(pByKind->idKind) : nullptr;
    return pInfo ? pInfo->strName : std::string();
}

}  // namespace

// Each step is guarded, so a missing data manager, a missing table and an unknown id all give
// null.
const platform::data::CRegionEffectInfo* FindFieldKind(DWORD idKind) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable23* pTable = pData ? pData->GetTable23() : nullptr;
    return pTable ? pTable->Find(idKind) : nullptr;
}

const platform::data::CUseKindInfo* FindFieldType(DWORD dwType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable25* pTable = pData ? pData->GetTable25() : nullptr;
    return pTable ? pTable->Find(dwType) : nullptr;
}

// The constructor and destructor are defined here, not in the header, because the region effects
// hold unique_ptr to CGameEffectSet, which the header only declares. Destroying them needs the
// complete type.
CMagicField::CMagicField() = default;
CMagicField::~CMagicField() = default;

// The extra 1 on the right and bottom makes those edges exclusive while the border cells still
// count. A centre of 100 gives 73 to 128, so cells 73 to 127 are inside, 55 in a row.
RECT CMagicField::GetRect() const {
    return RECT{m_nCenterX - FIELD_RADIUS, m_nCenterY - FIELD_RADIUS, m_nCenterX + FIELD_RADIUS + 1,
                m_nCenterY + FIELD_RADIUS + 1};
}

// An area field tests the position first and then the relation; a wide field goes straight to the
// relation. An unknown relation value affects nobody, as does a null role.
BOOL CMagicField::IsAffected(CPlayer* pRole) const {
    if (!pRole) return FALSE;
    if (!m_bWide) {
        CMyPos pos{0, 0};
        pRole->GetPos(&pos);
        const RECT rc = GetRect();
        if (pos.x < rc.left || pos.x >= rc.right || pos.y < rc.top || pos.y >= rc.bottom) return FALSE;
    }
    switch (m_nRelation) {
    case RELATION_ALL:
        return TRUE;
    case RELATION_SYNDICATE: {
        CSyndicateManager* pSyn = pRole->GetSynMgr();
        return pSyn && pSyn->GetSynId() == m_idRelation;
    }
    // Compares the syndicate id in the role's own info, while the case above asks the role's
    // syndicate manager.
    case RELATION_GROUP:
        return pRole->GetSynInfo().idSyn == m_idRelation;
    // The only team consulted is the hero's. A field whose owner is neither the hero nor in that
    // team therefore affects nobody here, even the owner's own companions.
    case RELATION_TEAM: {
        const OBJID idHero = g_objHero.GetID();
        const CTeam& team = g_objHero.GetTeam();
        const bool bOwnerOurs = m_idOwner == idHero || team.GetMember(m_idOwner);
        const OBJID idRole = pRole->GetID();
        return bOwnerOurs && (idRole == idHero || team.GetMember(idRole));
    }
    default:
        return FALSE;
    }
}

CMagicFieldManager::CMagicFieldManager() { Reset(); }

CMagicFieldManager::~CMagicFieldManager() = default;

// Creates the part common to both sorts of field. The caller owns the returned pointer and must
// put it into a list; pKind is handed back so that the caller can word its notice without a second
// lookup.
CMagicField* CMagicFieldManager::NewField(DWORD idField, int nBonus, int nNumber, const char* pszOwnerName,
                                          DWORD idOwner, DWORD dwSeconds, DWORD idRelation, const char* pszText,
                                          const platform::data::CUseKindInfo* pType,
                                          const platform::data::CRegionEffectInfo*& pKind) {
    // Ids are unique across both lists, so a repeated announcement leaves the existing field as it
    // was and returns null.
    if (FindField(idField) || !pType) return nullptr;
    pKind = FindFieldKind(pType->idKind);
    if (!pKind) return nullptr;
    auto* pField = new CMagicField;
    pField->m_idField = idField;
    pField->m_idKind = pType->idKind;
    pField->m_nLook = static_cast<int>(pType->idLook);
    pField->m_nRelation = pType->nRelation;
    // Taken only after the checks have passed, so a refused field uses up no serial.
    pField->m_idSerial = m_idNextSerial++;
    pField->m_strOwnerName = pszOwnerName ? pszOwnerName : "";
    pField->m_idOwner = idOwner;
    pField->m_nNumber = nNumber;
    pField->m_nBonus = nBonus;
    pField->m_idRelation = idRelation;
    pField->m_strText = pszText ? pszText : "";
    // Seconds become milliseconds on the timeGetTime clock: 90 seconds ends 90000 ticks from now.
    // Process does not compare this time with the clock; a field stays listed until DelField or
    // Reset.
    pField->m_dwEndTime = timeGetTime() + dwSeconds * 1000;
    pField->m_strKindName = pKind->strName;
    return pField;
}

CMagicField* CMagicFieldManager::AddAreaField(DWORD idField, int nBonus, int nCenterX, int nCenterY, int nNumber,
                                              const char* pszOwnerName, DWORD idOwner, DWORD dwSeconds,
                                              DWORD idRelation, const char* pszText,
                                              const platform::data::CUseKindInfo* pType, BOOL bAnnounce) {
    const platform::data::CRegionEffectInfo* pKind = nullptr;
    CMagicField* pField =
        NewField(idField, nBonus, nNumber, pszOwnerName, idOwner, dwSeconds, idRelation, pszText, pType, pKind);
    if (!pField) return nullptr;
    pField->m_nCenterX = nCenterX;
    pField->m_nCenterY = nCenterY;
    pField->m_bWide = FALSE;
    // Must follow the centre assignments, since the cell of each mark is computed from them once
    // and stored.
    PlaceRegionEffects(*pField);
    m_vecAreaField.emplace_back(pField);
    if (bAnnounce) {
        // The time is given in whole minutes, rounded down: 150 seconds reads as 2.
        PostFieldLine(145588, {pField->GetOwnerName(), CurrentMapName(), pKind->strText2.c_str(),
                               pField->GetKindName(), nCenterX, nCenterY, static_cast<unsigned>(dwSeconds / 60)});
        MarkOwner(idOwner);
    }
    return pField;
}

CMagicField* CMagicFieldManager::AddWideField(DWORD idField, int nBonus, int nNumber, const char* pszOwnerName,
                                              DWORD idOwner, DWORD dwSeconds, DWORD idRelation, const char* pszText,
                                              const platform::data::CUseKindInfo* pType, BOOL bAnnounce) {
    const platform::data::CRegionEffectInfo* pKind = nullptr;
    CMagicField* pField =
        NewField(idField, nBonus, nNumber, pszOwnerName, idOwner, dwSeconds, idRelation, pszText, pType, pKind);
    if (!pField) return nullptr;
    // The centre keeps its default of 0, 0 and no border marks are made; IsAffected ignores the
    // position of a wide field.
    pField->m_bWide = TRUE;
    m_vecWideField.emplace_back(pField);
    if (bAnnounce) {
        // The subject stays empty when the field has no text or its formatting fails, and the
        // notice is still posted with that empty part. The relation picks the wording.
        char szSubject[256] = "";
        if (!pField->m_strText.empty() &&
            !FormatGameText(szSubject, sizeof szSubject,
                            GameText(pField->m_nRelation == CMagicField::RELATION_GROUP ? 145809 : 145808),
                            {pField->m_strText.c_str()}))
            szSubject[0] = '\0';
        PostFieldLine(145589, {szSubject, pField->GetOwnerName(), CurrentMapName(), pField->GetKindName(),
                               pKind->strText2.c_str(), static_cast<unsigned>(dwSeconds / 60)});
        MarkOwner(idOwner);
    }
    return pField;
}

void CMagicFieldManager::PlaceRegionEffects(CMagicField& field) {
    struct Mark {
        int dx, dy;
        const char* pszEffect;
    };
    const int R = CMagicField::FIELD_RADIUS;
    const int S = 18;
    // Each side has marks at its middle and 18 cells either way, and each of those 12 cells gets
    // two effects. Realm08 stands on the left and right sides and Realm07 on the top and bottom,
    // joined by Realm03, Realm05, Realm04 and Realm06 for left, right, top and bottom. With the
    // centre at 100, 100 the first mark falls on cell 73, 82.
    static const Mark s_marks[] = {
        {-R, -S, "Realm08"}, {-R, 0, "Realm08"}, {-R, S, "Realm08"}, {R, -S, "Realm08"}, {R, 0, "Realm08"},
        {R, S, "Realm08"},   {-S, -R, "Realm07"}, {0, -R, "Realm07"}, {S, -R, "Realm07"}, {-S, R, "Realm07"},
        {0, R, "Realm07"},   {S, R, "Realm07"},   {-R, -S, "Realm03"}, {-R, 0, "Realm03"}, {-R, S, "Realm03"},
        {-S, -R, "Realm04"}, {0, -R, "Realm04"},  {S, -R, "Realm04"},  {R, -S, "Realm05"}, {R, 0, "Realm05"},
        {R, S, "Realm05"},   {-S, R, "Realm06"},  {0, R, "Realm06"},   {S, R, "Realm06"},
    };
    field.m_vecRegionEffect.clear();
    field.m_vecRegionEffect.reserve(sizeof s_marks / sizeof s_marks[0]);
    for (const Mark& mark : s_marks) {
        CMagicRegionEffect effect;
        effect.nCellX = field.m_nCenterX + mark.dx;
        effect.nCellY = field.m_nCenterY + mark.dy;
        effect.pEffect = std::make_unique<CGameEffectSet>();
        effect.pEffect->Add(mark.pszEffect);
        field.m_vecRegionEffect.push_back(std::move(effect));
    }
}

// An unknown id does nothing: no notice and no listener call.
void CMagicFieldManager::DelField(DWORD idField, BOOL bAnnounce) {
    std::unique_ptr<CMagicField> pField;
    for (auto* pList : {&m_vecAreaField, &m_vecWideField}) {
        auto it = std::find_if(pList->begin(), pList->end(),
                               [idField](const std::unique_ptr<CMagicField>& p) { return p->m_idField == idField; });
        if (it == pList->end()) continue;
        // Moved out before the erase so that the names and serial stay readable below; the field
        // is freed on return. By the time the listener hears of it, lookups no longer find it.
        pField = std::move(*it);
        pList->erase(it);
        break;
    }
    if (!pField) return;
    if (bAnnounce) {
        const platform::data::CRegionEffectInfo* pKind = FindFieldKind(pField->m_idKind);
        PostFieldLine(145590, {pField->GetOwnerName(), CurrentMapName(), pKind ? pKind->strText2.c_str() : "",
                               pField->GetKindName()});
    }
    // The serial is the totem's role id, so this takes the totem off the map along with its field.
    if (CGamePlayerSet* pSet = CurrentPlayerSet()) pSet->DelPlayer(pField->m_idSerial, TRUE, FALSE);
    if (m_pListener) m_pListener->OnLeave(pField->m_idKind, pField->m_idField);
}

// Also run by the constructor, when the listener is still null and no OnReset is sent.
void CMagicFieldManager::Reset() {
    m_idNextSerial = FIRST_SERIAL;
    m_vecWideField.clear();
    m_vecAreaField.clear();
    if (m_pListener) m_pListener->OnReset();
}

CMagicField* CMagicFieldManager::FindField(DWORD idField) const {
    for (const auto* pList : {&m_vecWideField, &m_vecAreaField})
        for (const auto& p : *pList)
            if (p->m_idField == idField) return p.get();
    return nullptr;
}

CMagicField* CMagicFieldManager::FindFieldBySerial(DWORD idSerial) const {
    for (const auto* pList : {&m_vecAreaField, &m_vecWideField})
        for (const auto& p : *pList)
            if (p->m_idSerial == idSerial) return p.get();
    return nullptr;
}

CMagicField* CMagicFieldManager::GetFieldByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetFieldCount()) return nullptr;
    const size_t i = static_cast<size_t>(nIndex);
    // The index runs on from one list into the other: with 2 wide fields, index 2 is the first
    // area field.
    return i < m_vecWideField.size() ? m_vecWideField[i].get() : m_vecAreaField[i - m_vecWideField.size()].get();
}

// Bonuses of one sign do not add up; only the strongest of each counts. Fields of 10, 25, -5 and
// -15 acting on the hero give 25 - 15 = 10.
int CMagicFieldManager::GetHeroBonus() const {
    int nPositive = 0;
    int nNegative = 0;
    for (const auto* pList : {&m_vecWideField, &m_vecAreaField})
        for (const auto& p : *pList) {
            if (p->m_nBonus == 0 || !p->IsAffected(&g_objHero)) continue;
            if (p->m_nBonus > 0)
                nPositive = std::max(nPositive, p->m_nBonus);
            else
                nNegative = std::min(nNegative, p->m_nBonus);
        }
    return nPositive + nNegative;
}

// Called every frame while the hero is near, so it returns at once when the player set already has
// a role with this serial.
void CMagicFieldManager::PlaceTotem(const CMagicField& field) const {
    CGamePlayerSet* pSet = CurrentPlayerSet();
    if (!pSet || pSet->GetPlayer(field.m_idSerial, FALSE)) return;
    CPlayer* pTotem = new CPlayer;
    if (!pTotem) return;
    pTotem->CreateRoleView(field.m_nLook, TOTEM_VIEW_KIND);
    pTotem->SetID(field.m_idSerial);
    pTotem->m_Info.nRoleKind = TOTEM_ROLE_KIND;
    IRoleData* pRoleData = RoleDataQuery();
    // The record is looked up by the look without its last digit, so look 1234 asks for 123.
    // Without a record the totem is still placed, only without the extra effect and scale.
    if (const platform::data::CNpcTypeInfo* pInfo =
            pRoleData ? pRoleData->QueryInfo17(static_cast<DWORD>(field.m_nLook / 10)) : nullptr) {
        if (!pInfo->strEffect.empty()) pTotem->GetBodyEffect().Add(pInfo->strEffect.c_str());
        pTotem->SetScalePercent(pInfo->nSize, 1);
    }
    pTotem->SetName(TotemName(field.m_idKind).c_str());
    // Once added, the totem is left to the player set; if the set refuses it, it is still ours and
    // must be deleted here.
    if (!pSet->AddPlayer(pTotem, field.m_nCenterX + 1, field.m_nCenterY)) {
        delete pTotem;
        return;
    }
    // The qualified name calls CRole's own version directly, even where a derived class overrides
    // it.
    pTotem->CRole::SetCellPos(field.m_nCenterX + 1, field.m_nCenterY);
}

// Nothing remembers the last state, so the same call repeats each frame and a listener must accept
// repeats.
void CMagicFieldManager::TellListener(const CMagicField& field) const {
    if (!m_pListener) return;
    if (field.IsAffected(&g_objHero))
        m_pListener->OnEnter(field.m_idKind, field.m_idField);
    else
        m_pListener->OnLeave(field.m_idKind, field.m_idField);
}

// Compares each role's present state with the stored member ids, so a role counts as new only on
// the frame it becomes affected. Both vectors are appended to, not cleared, as Process gathers all
// fields into them. Only roles at hand are visited: an id whose role has left the player set stays
// a member until that role is seen unaffected.
void CMagicFieldManager::UpdateMembers(CMagicField& field, std::vector<CPlayer*>& vecOwner,
                                       std::vector<CPlayer*>& vecNew) {
    auto update = [&](CPlayer* pRole) {
        const OBJID idRole = pRole->GetID();
        if (idRole == field.m_idOwner) vecOwner.push_back(pRole);
        const BOOL bAffected = field.IsAffected(pRole);
        const BOOL bMember = field.IsMember(idRole);
        if (bAffected && !bMember) {
            vecNew.push_back(pRole);
            field.AddMember(idRole);
        } else if (!bAffected && bMember) {
            field.DelMember(idRole);
        }
    };
    if (CGamePlayerSet* pSet = CurrentPlayerSet()) {
        const int nAmount = pSet->GetPlayerAmount();
        for (int i = 0; i < nAmount; ++i) {
            CPlayer* pRole = pSet->GetPlayerByIndex(i);
            if (pRole && (IsPlayerId(pRole->GetID()) || pRole->HasPlayerFlag())) update(pRole);
        }
    }
    // The hero is handled on its own; if the set holds it too, the second pass finds its
    // membership already settled.
    update(&g_objHero);
}

void CMagicFieldManager::Process() {
    if (m_vecAreaField.empty() && m_vecWideField.empty()) return;
    std::vector<CPlayer*> vecOwner;
    std::vector<CPlayer*> vecNew;
    CMyPos posHero{0, 0};
    g_objHero.GetPos(&posHero);
    // Listener calls happen inside these loops, so a listener must not add or delete fields from
    // them, which would invalidate the iteration.
    for (const auto& p : m_vecAreaField) {
        if (!CGameMap::IsFarCell(posHero, CMyPos{p->m_nCenterX, p->m_nCenterY})) PlaceTotem(*p);
        TellListener(*p);
        UpdateMembers(*p, vecOwner, vecNew);
    }
    for (const auto& p : m_vecWideField) {
        TellListener(*p);
        UpdateMembers(*p, vecOwner, vecNew);
    }
    // Effects wait until all fields are done. A role can be listed several times, for instance as
    // the owner of two fields, and AddOnce keeps that to one effect.
    for (CPlayer* pRole : vecOwner) AddOnce(pRole, "RealmSign");
    for (CPlayer* pRole : vecNew) AddOnce(pRole, "Realm02");
}

void CMagicFieldManager::ShowRegionEffect() {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    DEBUG_TRY
    for (const auto& pField : m_vecAreaField)
        for (const CMagicRegionEffect& effect : pField->m_vecRegionEffect) {
            int nWorldX = 0, nWorldY = 0, nX = 0, nY = 0;
            // Marks are stored as cells and converted on every draw, through world to background
            // coordinates, so they follow the map as the view moves.
            pMap->Cell2World(effect.nCellX, effect.nCellY, &nWorldX, &nWorldY);
            pMap->World2Bg(nWorldX, nWorldY, &nX, &nY);
            effect.pEffect->Process();
            effect.pEffect->Show(nX, nY, nullptr);
        }
    DEBUG_CATCH("CMagicFieldManager::ShowRegionEffect")
}

// The pointers are borrowed from the lists and end with DelField or Reset, so use them at once and
// do not store them.
std::vector<CMagicField*> CMagicFieldManager::OwnerFields(DWORD idOwner) const {
    std::vector<CMagicField*> vecOut;
    for (const auto* pList : {&m_vecWideField, &m_vecAreaField})
        for (const auto& p : *pList)
            if (p->m_idOwner == idOwner) vecOut.push_back(p.get());
    return vecOut;
}
