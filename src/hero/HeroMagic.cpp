// The hero's magic list: the magics it knows kept in their groups, learning
// and levels, cool-downs by type, the busy time after a cast, the per-frame
// enabled states and the charge-up bar; and its life skills.
#include <algorithm>
#include <cstdio>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/LifeSkill.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/partners/ChaterInfoMgr.h"

namespace {

constexpr DWORD kMagicChannel = 2005;
constexpr DWORD kMagicColour = 0xff0000;
constexpr DWORD kXpKind = 1;
constexpr DWORD kKind2 = 2;
constexpr DWORD kKind3 = 3;
constexpr DWORD kJumpKind = 100;
constexpr DWORD kClickSort11 = 11;
// Magics of this sort are left out of GetMagicAmount and GetMagicByIndex, and have their own view
// among those made by HERO_MAGIC_VIEW.
constexpr DWORD kSortHidden = 29;

// Returns the first match and skips null entries; null means the type is not in the list.
CMagic* FindMagicOfType(const std::vector<CMagic*>& list, DWORD idMagicType) {
    for (CMagic* pMagic : list)
        if (pMagic && pMagic->GetType() == idMagicType) return pMagic;
    return nullptr;
}

template <class Pred>
int CountMagics(const std::vector<CMagic*>& list, Pred pred) {
    int n = 0;
    for (CMagic* pMagic : list) n += pMagic && pred(*pMagic) ? 1 : 0;
    return n;
}

// Finds the nIndex-th magic that passes pred, counting matches and not list positions. Use it with
// the same test as CountMagics, or an index below the count may miss.
template <class Pred>
CMagic* MagicAt(const std::vector<CMagic*>& list, int nIndex, Pred pred) {
    if (nIndex < 0) return nullptr;
    for (CMagic* pMagic : list) {
        if (!pMagic || !pred(*pMagic)) continue;
        if (nIndex-- == 0) return pMagic;
    }
    return nullptr;
}

// The group of a magic in the list order: sort 29 (not kind 3), kind 3,
// others, target bit 8, kind 1.
int MagicGroup(const CMagic& magic) {
    const MagicTypeRecord& r = magic.m_infoMagicType;
    // The tests run by priority and not by group number. A kind 3 magic of sort 29 is therefore in
    // group 1, and a kind 1 magic with target bit 8 in group 3.
    if (r.dwKind == kKind3) return 1;
    if (r.dwSort == kSortHidden) return 0;
    if (magic.TestTargetFlags(8)) return 3;
    if (r.dwKind == kXpKind) return 4;
    return 2;
}

void MagicChatLine(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText, kMagicChannel, kMagicColour, 0, 0, 0);
}

// Text 100203 with the name, and the level-up effect on the hero.
void ShowLevelUp(CHero& hero, const char* pszName) {
    char szLine[256];
    // A failed format drops the chat line only; the effect is still added.
    if (FormatGameText(szLine, sizeof szLine, GameText(100203), {pszName})) MagicChatLine(szLine);
    hero.GetBodyEffect().Add("magicup");
}

}  // namespace

// The hero takes over the pointer, which ClearMagic later deletes, so the caller must not free it.
// List 1 is the second list, 2 the pet list, and another value the hero's own. The magic goes at
// the end, without the grouping that AddMagic does.
void CHero::InsertMagic(CMagic* pMagic, int nList) {
    if (!pMagic) return;
    std::vector<CMagic*>& list = nList == 1 ? m_vecSecondMagic : nList == 2 ? m_vecPetMagic : m_setMagic;
    list.push_back(pMagic);
}

// Deletes the magics of the three lists and forgets their cool-downs. Pointers got earlier from
// the getters dangle afterwards.
void CHero::ClearMagic() {
    for (std::vector<CMagic*>* pList : {&m_setMagic, &m_vecSecondMagic, &m_vecPetMagic}) {
        for (CMagic*& pMagic : *pList) {
            try {
                delete pMagic;
            } catch (...) {
            }
            pMagic = nullptr;
        }
        pList->clear();
    }
    m_mapMagicCoolDown.clear();
}

CMagic* CHero::GetMagic(DWORD idMagicType) {
    // The hero's own magic wins over a lent one of the same type.
    if (CMagic* pMagic = FindMagicOfType(m_setMagic, idMagicType)) return pMagic;
    return FindMagicOfType(m_vecSecondMagic, idMagicType);
}

BOOL CHero::IsUnupgradableMagic(DWORD idMagicType) {
    switch (idMagicType) {
    case 1005: case 1006: case 2005: case 2006: case 3005: case 3006: case 4005: case 4006: return TRUE;
    default: return FALSE;
    }
}

CMagic* CHero::GetMagicWithAlias(DWORD idMagicType) {
    CMagic* pMagic = GetMagic(idMagicType);
    // A sort 43 magic stands for another, and its alias id is followed one step. The result is
    // null when the hero doesn't have the magic it points to.
    if (pMagic && pMagic->IsSort(43)) pMagic = GetMagic(pMagic->m_infoMagicType.idAliasMagic);
    return pMagic;
}

// Gives the hero its own copies of a pet's magics in the second list, built from type, level and
// experience, so they don't depend on the pet's objects.
void CHero::LendPetMagics(DWORD idItem) {
    if (!FindPetId(idItem)) return;
    CPet* pPet = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 0));
    if (!pPet) return;
    for (int i = 0; i < pPet->GetMagicAmount(FALSE); ++i) {
        const CMagic* pMagic = pPet->GetMagicByIndex(i, 0);
        // GetMagic searches the second list too, so a magic carried by two pets is lent once, by
        // the first pet handled.
        if (!pMagic || GetMagic(pMagic->GetType()) || pMagic->TestUseFlags(8) ||
            pMagic->m_infoMagicType.dwClickSort == 1)
            continue;
        if (CMagic* pLent = CreateMagic(pMagic->GetType(), pMagic->GetLevel(), pMagic->m_dwExp))
            m_vecSecondMagic.push_back(pLent);
    }
}

// Frees the copies made by LendPetMagics; the hero's own and the pet list stay as they are.
void CHero::ClearLentMagics() {
    for (CMagic*& pMagic : m_vecSecondMagic) {
        try {
            delete pMagic;
        } catch (...) {
        }
        pMagic = nullptr;
    }
    m_vecSecondMagic.clear();
}

void CHero::RebuildLentMagics() {
    // The old copies must go first: LendPetMagics skips types GetMagic still finds, so stale
    // copies would block the new ones.
    ClearLentMagics();
    for (DWORD idItem : m_vecAttachedPet) LendPetMagics(idItem);
}

CMagic* CHero::GetSecondMagic(DWORD idMagicType) { return FindMagicOfType(m_vecSecondMagic, idMagicType); }

CMagic* CHero::GetPetMagic(DWORD idMagicType) { return FindMagicOfType(m_vecPetMagic, idMagicType); }

int CHero::GetPetMagicAmount(int nList) {
    return nList == 0 ? static_cast<int>(m_vecPetMagic.size()) : 0;
}

CMagic* CHero::GetPetMagicByIndex(int nIndex, int nList) {
    if (nList != 0 || nIndex < 0 || static_cast<size_t>(nIndex) >= m_vecPetMagic.size()) return nullptr;
    return m_vecPetMagic[static_cast<size_t>(nIndex)];
}

// Own magics outside sort 29 plus the lent ones, in the order GetMagicByIndex walks them.
int CHero::GetMagicAmount() {
    return CountMagics(m_setMagic, [](const CMagic& m) { return m.GetSort() != kSortHidden; }) +
           static_cast<int>(m_vecSecondMagic.size());
}

CMagic* CHero::GetMagicByIndex(int nIndex) {
    // The lent magics follow the own ones: with 5 own magics counted here, index 5 becomes index 0
    // of the second list. A negative index gives null through MagicAt.
    const int nOwn = CountMagics(m_setMagic, [](const CMagic& m) { return m.GetSort() != kSortHidden; });
    if (nIndex < nOwn) return MagicAt(m_setMagic, nIndex, [](const CMagic& m) { return m.GetSort() != kSortHidden; });
    return MagicAt(m_vecSecondMagic, nIndex - nOwn, [](const CMagic&) { return true; });
}

// Makes an amount method and an index method from one test, so the two can't disagree. Test sees
// the magic as m, and only the hero's own list is searched, without the lent magics.
#define HERO_MAGIC_VIEW(Name, Test)                                                              \
    int CHero::Get##Name##Amount() { return CountMagics(m_setMagic, [](const CMagic& m) { return Test; }); } \
    CMagic* CHero::Get##Name##ByIndex(int nIndex) {                                              \
        return MagicAt(m_setMagic, nIndex, [](const CMagic& m) { return Test; });                \
    }

HERO_MAGIC_VIEW(XpMagic, m.m_infoMagicType.dwKind == kXpKind)
HERO_MAGIC_VIEW(Kind2Magic, m.m_infoMagicType.dwKind == kKind2)
HERO_MAGIC_VIEW(Kind3Magic, m.m_infoMagicType.dwKind == kKind3)
HERO_MAGIC_VIEW(Sort29Magic, m.m_infoMagicType.dwKind == 0 && m.GetSort() == kSortHidden)

#undef HERO_MAGIC_VIEW

CMagic* CHero::GetJumpSkill() {
    // Takes the first magic of the jump kind in list order, or null if there is none.
    return MagicAt(m_setMagic, 0, [](const CMagic& m) { return m.m_infoMagicType.dwKind == kJumpKind; });
}

BOOL CHero::IsClickSort11Magic(DWORD idMagicType) {
    const CMagic* pMagic = FindMagicOfType(m_setMagic, idMagicType);
    return pMagic && pMagic->m_infoMagicType.dwClickSort == kClickSort11;
}

DWORD CHero::GetMagicColumn14(DWORD idMagicType) {
    const CMagic* pMagic = FindMagicOfType(m_setMagic, idMagicType);
    return pMagic ? pMagic->m_infoMagicType.dwColumn14 : 0;
}

// Learns a magic or changes a known one. A known one is updated in place, so its place in the list
// and pointers to it stay good; a new one is created, put into its group and announced by
// commands.
void CHero::AddMagic(DWORD idMagicType, DWORD dwLevel, DWORD dwExp) {
    // A magic known already changes its level in place.
    if (CMagic* pMagic = FindMagicOfType(m_setMagic, idMagicType)) {
        MagicTypeRecord record;
        // Asked before anything changes, so a level without a record leaves the known magic as it
        // was.
        if (!g_objMagicData.QueryMagicType(idMagicType, dwLevel, record, 0)) return;
        // The old level must be compared before the record is replaced below. An equal or lower
        // level is still stored, but without the level-up message and effect.
        if (pMagic->GetLevel() < dwLevel) {
            ShowLevelUp(*this, pMagic->GetName());
            // Packs the level into one number: level 3 sends 320.
            if (pMagic->m_infoMagicType.dwKind == kKind3) PostCmd(1175, dwLevel * 100 + 20);
        }
        pMagic->m_infoMagicType = record;
        pMagic->m_dwExp = dwExp;
        pMagic->m_idOwner = GetID();
        PostCmd(4031, 33);
        PostCmd(4031, 34);
        PostCmd(4031, 35);
        PostCmd(3963, idMagicType);
        SetCoolDownTime(idMagicType, record.dwCoolDown);
        return;
    }

    CMagic* pMagic = CreateMagic(idMagicType, dwLevel, dwExp);
    // No record for this type and level: the chat line names both numbers, and the list stays
    // unchanged.
    if (!pMagic) {
        char szLine[128];
        std::snprintf(szLine, sizeof szLine, "Not found magic: id=%d, Lev=%d", static_cast<int>(idMagicType),
                      static_cast<int>(dwLevel));
        MagicChatLine(szLine);
        return;
    }
    pMagic->m_idOwner = GetID();
    // At the end of its group.
    const int nGroup = MagicGroup(*pMagic);
    // Goes before the first magic of a higher group, or at the end if there is none. With groups 0
    // 1 2 2 4, a new magic of group 2 lands before the 4. This keeps the list sorted as long as it
    // was sorted before.
    auto it = std::find_if(m_setMagic.begin(), m_setMagic.end(),
                           [nGroup](const CMagic* p) { return p && MagicGroup(*p) > nGroup; });
    m_setMagic.insert(it, pMagic);
    const MagicTypeRecord& r = pMagic->m_infoMagicType;
    if (r.dwKind == kKind3) m_bHasKind3Magic = TRUE;
    if (r.dwKind == kXpKind) m_bHasKind1Magic = TRUE;
    if (r.dwSort == 6 && r.dwSubSort == 153) pMagic->SetLockTime(GetToggleState() ? 30000 : 60000);
    // Only a level 0 magic of the hero's own profession sends this: type 1005 / 100 = 10 matches
    // profession 10.
    if (r.dwKind == kXpKind && r.dwLevel == 0 && idMagicType / 100 == static_cast<DWORD>(GetProfession())) PostCmd(3932, 0);
    PostCmd(3951, idMagicType);
    SetCoolDownTime(idMagicType, r.dwCoolDown);
    PostCmd(4031, 33);
    PostCmd(4031, 34);
    PostCmd(4031, 35);
    if (r.dwSort == 75) m_idSort75Magic = idMagicType;
    if (r.dwSort == 76) m_idSort76Magic = idMagicType;
    if (r.dwSort == 254)
        if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->Slot49(1);
}

// Sets the duration only. An entry that exists keeps its start time, so a running cool-down goes
// on with the new length; a new entry gets start 0.
void CHero::SetCoolDownTime(DWORD idMagicType, DWORD dwDuration) {
    auto it = m_mapMagicCoolDown.find(idMagicType);
    if (it == m_mapMagicCoolDown.end())
        m_mapMagicCoolDown[idMagicType] = CMagicCoolDown{0, dwDuration};
    else
        it->second.dwDuration = dwDuration;
}

void CHero::StartCoolDown(DWORD idMagicType, DWORD dwStart) {
    // Keeps a duration set before by SetCoolDownTime, and creates the entry if the type has none
    // yet.
    m_mapMagicCoolDown[idMagicType].dwStart = dwStart;
    PostCmd(4302, idMagicType);
}

BOOL CHero::IsInCoolDown(DWORD idMagicType, DWORD dwNow, DWORD* pSeconds) {
    auto it = m_mapMagicCoolDown.find(idMagicType);
    if (it == m_mapMagicCoolDown.end()) return FALSE;
    const CMagicCoolDown& cd = it->second;
    // The unsigned difference stays right when the millisecond clock wraps. The moment at which
    // the elapsed time equals the duration still counts as cooling down.
    if (cd.dwDuration < dwNow - cd.dwStart) return FALSE;
    // Whole seconds, rounded down: start 1000, duration 5000 and now 3500 give 2500 / 1000 = 2. On
    // a FALSE return pSeconds is not written.
    if (pSeconds) *pSeconds = (cd.dwStart + cd.dwDuration - dwNow) / 1000;
    return TRUE;
}

DWORD CHero::GetCoolDownTime(DWORD idMagicType) const {
    auto it = m_mapMagicCoolDown.find(idMagicType);
    return it == m_mapMagicCoolDown.end() ? 0 : it->second.dwDuration;
}

void CHero::StartMagicBusy(DWORD dwTime) {
    // A call during a busy time is ignored, so it neither restarts nor lengthens it. The time ends
    // through EndMagicBusy, called directly or by ProcessMagicBusy.
    if (m_bMagicBusy) return;
    m_dwMagicBeginTime = timeGetTime();
    m_dwMagicBusyTime = dwTime;
    m_bMagicBusy = TRUE;
    PostCmd(1035, 0);
    DebugMsg("magic begin at:%06u --- end at:%06u\n", m_dwMagicBeginTime, m_dwMagicBeginTime + dwTime);
}

void CHero::EndMagicBusy() {
    m_bMagicBusy = FALSE;
    PostCmd(1036, 0);
}

void CHero::ProcessMagicBusy() {
    // While m_nSpecialMode is not 0 the busy time stays on even after it has run out, and ends at
    // the first call after the mode returns to 0.
    if (m_bMagicBusy && m_nSpecialMode == 0 && timeGetTime() - m_dwMagicBeginTime >= m_dwMagicBusyTime)
        EndMagicBusy();
}

// Lets the magics refresh their enabled state and gathers the results with |=, so that one change
// does not keep the rest from being processed, and command 1073 is sent at most once per call.
void CHero::ProcessMagicEnable() {
    int nChanged = 0;
    for (int i = 0, n = GetMagicAmount(); i < n; ++i)
        if (CMagic* pMagic = GetMagicByIndex(i)) nChanged |= pMagic->ProcessEnable();
    for (int i = 0, n = GetXpMagicAmount(); i < n; ++i)
        if (CMagic* pMagic = GetXpMagicByIndex(i)) nChanged |= pMagic->ProcessEnable();
    for (int i = 0, n = GetKind2MagicAmount(); i < n; ++i)
        if (CMagic* pMagic = GetKind2MagicByIndex(i)) nChanged |= pMagic->ProcessEnable();
    if (nChanged) PostCmd(1073, 0);
}

// Without a role view there is nothing to ask, so the state is 0.
int CHero::GetTimedViewState() { return m_pIRoleView ? GetViewInfo(18) : 0; }

// The amount is tested first, so a leader id left in an empty team doesn't count.
BOOL CHero::IsTeamLeader() { return m_objTeam.GetAmount() > 0 && m_objTeam.GetLeaderId() == GetID(); }

void CHero::ShowChargeUp() {
    if (!m_bChargeUp) return;
    int nX = 0, nY = 0;
    GetScreenPosXY(nX, nY);
    CGameMap* pMap = GetMap();
    // Without a map the scale is 128, which makes the offset below exactly 200 pixels; a scale of
    // 64 gives 100. The hero's height is added to that.
    const int nScale = pMap ? pMap->GetScale() : 128;
    nX -= 32;
    nY -= nScale * 200 / 128 + GetHeight();
    IGameDataSet* pData = GameDataSetQuery();
    // A missing animation skips only the frame; the bar below is still drawn.
    if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni("ani/common.ani", "ChargeUp", 1, 30000) : nullptr)
        pAni->Show(0, nX, nY, 255, 0);
    // Avoids a division by zero when no charge time is set.
    const DWORD dwLength = m_dwChargeUpTime ? m_dwChargeUpTime : 1;
    // Turns elapsed time into pixels of a bar 49 wide: 1000 of 2000 ms gives 49000 / 2000 = 24.
    // The next line caps it, so a finished charge stays full.
    const DWORD dwProgress = (timeGetTime() - m_dwChargeUpBegin) * 49 / dwLength;
    const int nFill = static_cast<int>(std::min<DWORD>(dwProgress, 49));
    CMyBitmap::ShowBlock(nX - 25, nY + 27, nX - 25 + nFill, nY + 36, 0xFF31A2FF);
}

// Life skills.

int CHero::AddLifeSkill(DWORD idType, DWORD dwLevel, DWORD dwData) {
    if (CLifeSkill* pSkill = GetLifeSkill(idType)) {
        LifeSkillRecord record;
        if (!QueryLifeSkill(idType, dwLevel, record)) return 0;
        // Compared before the record is replaced, so the effect shows for a rise only.
        if (pSkill->GetLevel() < dwLevel) ShowLevelUp(*this, pSkill->GetName());
        pSkill->m_infoLifeSkill = record;
        pSkill->m_dwExp = dwData;
        return 1;
    }
    CLifeSkill* pSkill = CreateLifeSkill(idType, dwLevel, dwData);
    if (!pSkill) {
        char szLine[128];
        std::snprintf(szLine, sizeof szLine, "Not found lifeSkill: id=%d, Lev=%d", static_cast<int>(idType),
                      static_cast<int>(dwLevel));
        MagicChatLine(szLine);
        return 0;
    }
    m_vecLifeSkill.push_back(pSkill);
    return 1;
}

CLifeSkill* CHero::GetLifeSkill(DWORD idType) {
    for (CLifeSkill* pSkill : m_vecLifeSkill)
        if (pSkill && pSkill->GetType() == idType) return pSkill;
    return nullptr;
}

// The hero owns these skills; pointers from GetLifeSkill dangle after this call.
void CHero::ClearLifeSkills() {
    for (CLifeSkill* pSkill : m_vecLifeSkill) delete pSkill;
    m_vecLifeSkill.clear();
}

void CHero::EndLifeSkillUse() {
    // Must run before the marker is cleared, since it reads it. A moving hero is not made to
    // stand, so its walk isn't cut off.
    if (m_dwLifeSkillInUse != 0 && !IsMoving()) Stand();
    // The use marker: the word itself and its mark.
    m_dwLifeSkillInUse = 0;
    m_bLifeSkillMark = FALSE;
}
