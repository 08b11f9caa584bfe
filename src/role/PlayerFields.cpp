// Fields of a player that messages fill and other code reads, and the objects
// a player creates on first request.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Player"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "views/LuckAreaManager.h"
#include "gui/TimeNow.h"
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "map/GameMap.h"
#include "role/Player.h"
#include "social/SyndicateManager.h"

void CPlayer::SetBoothText(const char* pszText, int nDuration) {
    if (!pszText)
        return;
    m_strBoothText = pszText;
    // A positive duration becomes an end time: 60 at time 1000 stores 1060. Zero and negative
    // values are kept as they are, so they remain distinct from an end time.
    m_nBoothEnd = nDuration > 0 ? static_cast<int>(GetTimeNow()) + nDuration : nDuration;
}

// Blocks or frees the rectangle around the role. A nonzero nSet stores the four extents first;
// zero ignores the arguments and uses the stored extents, or does nothing if they are all 0.
// Freeing works from the present cell and direction, so it has to happen before the role moves or
// turns.
void CPlayer::BlockCells(int nSet, int nFront, int nBack, int nLeft, int nRight) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    if (nSet) {
        m_nBlockExtent[0] = nFront;
        m_nBlockExtent[1] = nBack;
        m_nBlockExtent[2] = nLeft;
        m_nBlockExtent[3] = nRight;
    } else if (m_nBlockExtent[0] == 0 && m_nBlockExtent[1] == 0 && m_nBlockExtent[2] == 0 &&
               m_nBlockExtent[3] == 0) {
        return;
    }
    // The second remainder brings a negative direction into range: -1 becomes 7.
    const int d = ((m_Info.nDir % 8) + 8) % 8;
    // Front, back, left and right as directions, in the order of m_nBlockExtent. For d = 1 they
    // are 1, 5, 7 and 3.
    const int nDirs[4] = {d, (d + 4) % 8, (d + 6) % 8, (d + 2) % 8};
    const CMyPos cell = m_Info.posCell;
    int nMinX = 0, nMaxX = 0, nMinY = 0, nMaxY = 0;
    for (int i = 0; i < 4; ++i) {
        const int x = cell.x + m_nBlockExtent[i] * _DELTA_X[nDirs[i]];
        const int y = cell.y + m_nBlockExtent[i] * _DELTA_Y[nDirs[i]];
        // The first point sets the bounds. Starting from the zeros above would stretch the
        // rectangle to the map's origin.
        nMinX = i == 0 ? x : std::min(nMinX, x);
        nMaxX = i == 0 ? x : std::max(nMaxX, x);
        nMinY = i == 0 ? y : std::min(nMinY, y);
        nMaxY = i == 0 ? y : std::max(nMaxY, y);
    }
    for (int y = nMinY; y <= nMaxY; ++y)
        for (int x = nMinX; x <= nMaxX; ++x)
            pMap->SetCellBlock(x, y, nSet ? 1 : 0);
}

// Creates the manager at the first request and returns null if memory runs out. The owner id is
// set again at every call, so a change of idOwner or id reaches a manager that already exists.
CSyndicateManager* CPlayer::GetSynMgr() {
    if (!m_pSynMgr) {
        m_pSynMgr = new (std::nothrow) CSyndicateManager;
        if (!m_pSynMgr) {
            ASSERT(m_pSynMgr);
            return nullptr;
        }
    }
    m_pSynMgr->SetOwnerId(m_Info.idOwner != 0 ? m_Info.idOwner : m_Info.id);
    return m_pSynMgr;
}

void CPlayer::SetSecondName(const char* pszName) {
    // A name that leaves no room for the ending zero is refused as a whole, and the old name
    // stays.
    if (!pszName || std::strlen(pszName) >= sizeof(m_szSecondName))
        return;
    std::memset(m_szSecondName, 0, sizeof(m_szSecondName));
    std::memcpy(m_szSecondName, pszName, std::strlen(pszName));
}

// The key is stored in every case. Effects are shown only for a key of at least 1 with bShow set
// and a record found.
void CPlayer::SetRoleDataKey(DWORD dwKey, BOOL bShow) {
    if (dwKey >= 1 && bShow) {
        IRoleDataEx* pData = RoleDataQueryEx();
        if (const platform::data::CNobilityInfo* pRecord = pData ? pData->QueryInfo03(static_cast<int>(dwKey)) : nullptr) {
            for (const std::string* pName : {&pRecord->strEffect1, &pRecord->strEffect2}) {
                if (pName->empty())
                    continue;
                // A running effect is removed before it is added again, so it starts afresh and is
                // not doubled.
                if (m_objEffect.Test(pName->c_str()))
                    m_objEffect.Del(pName->c_str());
                m_objEffect.Add(pName->c_str());
            }
        }
    }
    m_dwRoleDataKey = dwKey;
}

const char* CPlayer::GetProfessionName() const {
    if (GetProfession() < 10 || GetProfession() > 40)
        return nullptr;
    // Whole division picks the text by the tens: profession 25 gives 310227, and the range runs
    // from 310226 to 310229.
    return GameText(310225 + static_cast<DWORD>(GetProfession() / 10));
}

const platform::data::CXiuZhenInfo* CPlayer::GetXiuZhenRecord() {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CXiuZhenTable* pTable = pData ? pData->QueryXiuZhenData() : nullptr;
    return pTable ? pTable->Find(GetProfession(), m_nXiuZhenLevel, 0) : nullptr;
}

// The returned pointer belongs to the table's record, so it must not be freed or kept longer than
// that record.
const char* CPlayer::GetXiuZhenName() {
    const platform::data::CXiuZhenInfo* pRecord = GetXiuZhenRecord();
    return pRecord ? pRecord->strName.c_str() : nullptr;
}

namespace {
BOOL HasMapKind(DWORD id, int nKind) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable70* pTable = pData ? pData->GetTable70() : nullptr;
    return pTable ? pTable->Has(id, nKind) : FALSE;
}
}  // namespace

BOOL CPlayer::IsTable70Kind1(DWORD id) { return HasMapKind(id, 1); }
BOOL CPlayer::IsTable70Kind2(DWORD id) { return HasMapKind(id, 2); }
BOOL CPlayer::IsTable70Kind3(DWORD id) { return HasMapKind(id, 3); }

void CPlayer::RefreshNumberView() { m_objNumberView.Refresh(timeGetTime()); }

// Looks up the area and its kind, then sets the role's expiry, alpha and ground effect. pszName
// and pValue may be null, but a given pszName needs room for 128 characters. Without a matching
// mark it stops after the expiry and alpha are set, leaving *pValue untouched.
void CPlayer::ShowLuckAreaMark(char* pszName, int* pValue, DWORD idArea) {
    const CLuckArea* pArea = GetLuckAreaManager()->FindArea(idArea);
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CLuckAreaTable* pAreas = pData ? pData->QueryLuckAreaData() : nullptr;
    const platform::data::CLuckAreaInfo* pInfo = pArea && pAreas ? pAreas->Find(pArea->idKind) : nullptr;
    if (!pArea || !pInfo) {
        ASSERT(NULL);
        return;
    }
    if (pszName)
        SafeStrCopy(pszName, 128, pInfo->strName.c_str());
    platform::data::IClientDataTable69* pTable = pData->GetTable69();
    // Whole days left: 100000 seconds give 1. The signed casts let a past expiry come out negative
    // instead of wrapping.
    const long long nDaysLeft = (static_cast<long long>(pArea->dwExpiry) - static_cast<long long>(GetTimeNow())) / 86400;
    const int nLevel = pTable->GetLevel("TimeLeave", static_cast<int>(nDaysLeft));
    SetLuckAreaExpiry(pArea->dwExpiry);
    // Turns a percentage into a byte of alpha: 50 becomes 127.
    const DWORD dwAlpha = static_cast<DWORD>(pTable->GetPercent("TimeLeave", nLevel) * 255 / 100) & 0xff;
    SetARGB((GetARGB() & 0x00ffffffu) | (dwAlpha << 24));
    const int o = pTable->GetLevel("OccubyArea", pArea->nPosX * pArea->nPosY);
    const int t = pTable->GetLevel("AddiTion", pInfo->nAddition);
    char szKey[16];
    // The area level forms the ones and the addition level the tens of the key: o = 2 and t = 3
    // give "32".
    std::snprintf(szKey, sizeof szKey, "%d", o + 10 * t);
    const platform::data::CLuckSettingInfo* pMark = pTable->Find(szKey);
    if (!pMark)
        return;
    if (pValue)
        *pValue = pMark->vecThreshold.empty() ? 0 : pMark->vecThreshold[0];
    const std::string& strEffect = pArea->strOwner.empty() ? pMark->strEffect1 : pMark->strEffect2;
    if (!strEffect.empty())
        ShowRoleEffect(strEffect.c_str());
}

// Players, owned roles and unowned creatures have a bar only with display kind 220. Other roles
// have one whenever life and maximum are both above zero.
BOOL CPlayer::HasLifeBar() {
    if (GetLife() == 0 || GetMaxLife() == 0)
        return FALSE;
    const OBJID id = m_Info.id;
    const bool bUserSide = IsPlayerId(id) || m_Info.bOwned || (IsCreatureId(id) && !m_Info.bOwned);
    if (bUserSide)
        return m_nDisplayKind == 220;
    return TRUE;
}

// Only the exact values count; a profession such as 15 gives 0.
int CPlayer::GetProfessionSort() const {
    if (GetProfession() == 10 || GetProfession() == 20)
        return 1;
    if (GetProfession() == 30 || GetProfession() == 40)
        return 2;
    return 0;
}

namespace {
constexpr OBJID kTrackFirst = 4200010000u, kTrackLast = 4200099999u;
constexpr OBJID kCloneFirst = 4200100000u, kCloneLast = 4200199999u;
OBJID s_idNextTrack = kTrackFirst;
OBJID s_idNextClone = kCloneFirst;
// Hands out ids in a ring: after idLast comes idFirst again. The track pool repeats after 90000
// ids and the clone pool after 100000, so a role must be gone before its id comes round.
OBJID TakePoolId(OBJID& idNext, OBJID idFirst, OBJID idLast) {
    const OBJID id = idNext;
    idNext = id >= idLast ? idFirst : id + 1;
    return id;
}
}  // namespace

OBJID CPlayer::NextTrackRoleId() { return TakePoolId(s_idNextTrack, kTrackFirst, kTrackLast); }
OBJID CPlayer::NextCloneId() { return TakePoolId(s_idNextClone, kCloneFirst, kCloneLast); }

// Numbering begins again at the first ids, so roles still holding ids from these pools must be
// removed beforehand.
void CPlayer::ResetRoleIdPools() {
    s_idNextTrack = kTrackFirst;
    s_idNextClone = kCloneFirst;
}

void CPlayer::ShowMount(DWORD idGarment, BOOL /*bAlternative*/) {
    const BOOL bSimple = GetGameUI()->ShouldSimplifyRole(this);
    // The mount data is loaded before it is shown, and both calls take the same bSimple so that
    // they refer to the same form.
    CRole::LoadMountInfo(idGarment, bSimple);
    CRole::ShowMountInfo(idGarment, bSimple);
}

void CPlayer::SetRelationName(int nIndex, const char* pszName) {
    if (nIndex < 0 || nIndex >= 4)
        return;
    // Emptied first, so a null name erases the entry.
    m_szRelationName[nIndex][0] = '\0';
    if (pszName)
        SafeStrCopy(m_szRelationName[nIndex], sizeof m_szRelationName[nIndex], pszName);
}

// An index outside 0 to 3 gives an empty string and not null, so the result can be printed
// directly.
const char* CPlayer::GetRelationName(int nIndex) const {
    return nIndex >= 0 && nIndex < 4 ? m_szRelationName[nIndex] : "";
}

// An id already in the list is not added twice, and the order of first addition is kept.
void CPlayer::AddCompanion(OBJID id) {
    for (OBJID idHeld : m_vecCompanion)
        if (idHeld == id)
            return;
    m_vecCompanion.push_back(id);
}

void CPlayer::RemoveBoundRole(OBJID id) {
    for (auto it = m_vecBoundRole.begin(); it != m_vecBoundRole.end(); ++it) {
        if (*it == id) {
            m_vecBoundRole.erase(it);
            g_objHero.ForgetBoundRole(id);
            // Returns at once, as the erase has made the iterator invalid. The hero is told only
            // about an id that was really in the list.
            return;
        }
    }
}

void CPlayer::ClearBoundRoles() {
    // The hero is told about the ids before the list that holds them is emptied.
    for (OBJID id : m_vecBoundRole)
        g_objHero.ForgetBoundRole(id);
    m_vecBoundRole.clear();
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__
