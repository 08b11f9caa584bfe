// The records the data-array message keeps on the hero and the windows read.
#include <algorithm>
#include <cstring>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "base/SaturatingAdd.h"
#include "creatures/XiuzhenManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr DWORD kHeroCmdPetSlots = 1173;
constexpr DWORD kHeroCmdSaleRecord = 1409;
constexpr DWORD kHeroCmdBankInfo = 1601;
constexpr int kFlowerKindFirst = 1000;
constexpr int kFlowerKindSecond = 2000;
constexpr int CP_END_CHK = CHero::CHECK_POINTS;

// Kinds 0 and 2 have one fixed key each, so idKey is ignored and each outer id holds a single
// record for them. Storing and finding must both go through here to meet on the same key.
DWORD HeroOfflineTrainingKey(DWORD idKey, int nKind) { return nKind == 0 ? 999 : nKind == 2 ? 888 : idKey; }

// A flower record takes its new data and count; answers how far the count rose.
int TakeFlowerInfo(DWORD& dwData, DWORD& dwCount, DWORD dwNewData, DWORD dwNewCount) {
    // The unsigned difference is read as signed, so a count going from 5 to 8 answers 3 and one
    // going from 8 to 5 answers -3.
    const int nIncrease = static_cast<int>(dwNewCount - dwCount);
    dwData = dwNewData;
    dwCount = dwNewCount;
    return nIncrease;
}

}  // namespace

// Each value packs three bytes that are not stored in their packed order: 0x00AABBCC is kept as
// AA, CC, BB.
void CHero::SetPetSlots(DWORD dw0, DWORD dw1, DWORD dw2) {
    const DWORD dwPacked[3] = {dw0, dw1, dw2};
    for (int i = 0; i < 3; ++i) {
        m_ucPetSlot[i][0] = static_cast<BYTE>(dwPacked[i] >> 16);
        m_ucPetSlot[i][1] = static_cast<BYTE>(dwPacked[i]);
        m_ucPetSlot[i][2] = static_cast<BYTE>(dwPacked[i] >> 8);
    }
    PostCmd(kHeroCmdPetSlots, 0);
}

void CHero::GetPetSlot(int nSlot, BYTE& uc0, BYTE& uc1, BYTE& uc2) const {
    // A bad slot leaves the three outputs untouched, so the caller should give them values
    // beforehand.
    if (nSlot < 0 || nSlot >= 3) return;
    uc0 = m_ucPetSlot[nSlot][0];
    uc1 = m_ucPetSlot[nSlot][1];
    uc2 = m_ucPetSlot[nSlot][2];
}

void CHero::SetRebuildCondition(int nIndex, DWORD dwValue) {
    // An index out of range is dropped silently.
    if (nIndex >= 0 && nIndex < REBUILD_CONDITIONS) m_dwRebuildCondition[nIndex] = dwValue;
}

DWORD CHero::GetRebuildCondition(int nIndex) const {
    // Zero stands both for a bad index and for a condition that holds zero.
    return nIndex >= 0 && nIndex < REBUILD_CONDITIONS ? m_dwRebuildCondition[nIndex] : 0;
}

void CHero::SetShortTable(int nIndex, WORD usValue) {
    if (nIndex >= 0 && nIndex < SHORT_TABLE) m_usShortTable[nIndex] = usValue;
}

WORD CHero::GetShortTable(int nIndex) const { return nIndex >= 0 && nIndex < SHORT_TABLE ? m_usShortTable[nIndex] : 0; }

void CHero::AddOfflineTraining(DWORD idOuter, DWORD dwValue, DWORD dwData, DWORD idKey, int nKind) {
    const DWORD idInner = HeroOfflineTrainingKey(idKey, nKind);
    // A record with the same two keys is replaced. The value becomes a float, which is exact for
    // whole numbers up to 16777216.
    m_mapOfflineTraining[idOuter][idInner] = COfflineTraining{idInner, static_cast<float>(dwValue), dwData};
}

const CHero::COfflineTraining* CHero::FindOfflineTraining(DWORD idOuter, DWORD idKey, int nKind) const {
    // Searched with find rather than the index operator, so a miss adds no empty entry.
    auto itOuter = m_mapOfflineTraining.find(idOuter);
    if (itOuter == m_mapOfflineTraining.end()) return nullptr;
    auto itInner = itOuter->second.find(HeroOfflineTrainingKey(idKey, nKind));
    return itInner != itOuter->second.end() ? &itInner->second : nullptr;
}

void CHero::SetCheckPoint(DWORD dwValue, int nType) {
    // Unlike the tables above, a bad type is logged before it is ignored.
    if (!(nType >= 0 && nType < CP_END_CHK)) {
        LogAssert("nType>=0 && nType< CP_END_CHK", __LINE__, MY_SOURCE_FILE);
        return;
    }
    m_dwCheckPoint[nType] = dwValue;
}

DWORD CHero::GetCheckPoint(int nType) const {
    if (!(nType >= 0 && nType < CP_END_CHK)) {
        LogAssert("nType>=0 && nType< CP_END_CHK", __LINE__, MY_SOURCE_FILE);
        return 0;
    }
    return m_dwCheckPoint[nType];
}

void CHero::SetInvestInfo(DWORD a, DWORD b, DWORD c, DWORD d) {
    m_dwInvestInfo[0] = a;
    m_dwInvestInfo[1] = b;
    m_dwInvestInfo[2] = c;
    m_dwInvestInfo[3] = d;
}

void CHero::GetInvestInfo(DWORD& a, DWORD& b, DWORD& c, DWORD& d) const {
    a = m_dwInvestInfo[0];
    b = m_dwInvestInfo[1];
    c = m_dwInvestInfo[2];
    d = m_dwInvestInfo[3];
}

void CHero::SetSaleRecord(const DWORD* pRecord) {
    if (!pRecord) return;
    // Copies the whole member array, so the caller's record must be at least that long.
    std::memcpy(m_dwSaleRecord, pRecord, sizeof m_dwSaleRecord);
    // The command carries 2 when the first value is set and 1 when it is zero.
    PostCmd(kHeroCmdSaleRecord, m_dwSaleRecord[0] != 0 ? 2 : 1);
}

void CHero::SetBankInfo(DWORD a, DWORD b, DWORD c, DWORD d, DWORD idText) {
    IRoleDataEx* pData = RoleDataQueryEx();
    const char* pszName = pData ? pData->QueryInfo19(idText) : nullptr;
    // Without a name nothing is changed: the old bank record stays whole and no command is posted.
    if (!pszName) return;
    std::memset(m_szBankName, 0, sizeof m_szBankName);
    // At most 63 characters, never half a GBK character.
    SafeStrCopy(m_szBankName, 64, pszName);
    m_dwBankValue[0] = a;
    m_dwBankValue[1] = b;
    m_dwBankValue[2] = c;
    m_dwBankValue[3] = d;
    PostCmd(kHeroCmdBankInfo, 0);
}

// Answers the rise in the count, negative for a fall, so the caller can tell what was added.
int CHero::SetFlowerInfo1(DWORD dwData, DWORD dwCount) {
    return TakeFlowerInfo(m_dwFlowerData[0], m_dwFlowerCount[0], dwData, dwCount);
}

int CHero::SetFlowerInfo2(DWORD dwData, DWORD dwCount) {
    return TakeFlowerInfo(m_dwFlowerData[1], m_dwFlowerCount[1], dwData, dwCount);
}

// Sets both records at once without reporting any rise.
void CHero::SetFlowerInfo(DWORD dwData1, DWORD dwCount1, DWORD dwData2, DWORD dwCount2) {
    m_dwFlowerData[0] = dwData1;
    m_dwFlowerCount[0] = dwCount1;
    m_dwFlowerData[1] = dwData2;
    m_dwFlowerCount[1] = dwCount2;
}

void CHero::GetFlowerInfo(DWORD& dwData1, DWORD& dwCount1, DWORD& dwData2, DWORD& dwCount2) const {
    dwData1 = m_dwFlowerData[0];
    dwCount1 = m_dwFlowerCount[0];
    dwData2 = m_dwFlowerData[1];
    dwCount2 = m_dwFlowerCount[1];
}

void CHero::SetFlowerName(DWORD idType) {
    const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(idType);
    // An unknown item type keeps the previous name.
    if (pType) SetFlowerNameText(pType->szName);
}

void CHero::SetFlowerNameText(const char* pszName) {
    std::memset(m_szFlowerName, 0, sizeof m_szFlowerName);
    SafeStrCopy(m_szFlowerName, sizeof m_szFlowerName, pszName);
}

void CHero::AddFlowerGiver(const char* pszName, int nKind, int nCount) {
    // A giver is known only by name, so one without a name cannot be recorded.
    if (!pszName || !pszName[0]) return;
    auto it = std::find_if(m_deqFlowerGiver.begin(), m_deqFlowerGiver.end(),
                           [pszName](const CFlowerGiver& giver) { return giver.strName == pszName; });
    if (it == m_deqFlowerGiver.end()) {
        // When full, the giver who was added first makes room. A known giver keeps its old place
        // however often it gives.
        if (m_deqFlowerGiver.size() >= MAX_FLOWER_GIVERS) m_deqFlowerGiver.pop_front();
        m_deqFlowerGiver.push_back(CFlowerGiver{pszName, 0, 0});
        // Adding to or removing from a deque makes its iterators invalid, so the new entry is
        // fetched again.
        it = m_deqFlowerGiver.end() - 1;
    }
    // The kind picks the total to raise. Any other kind leaves both as they are, though a new
    // giver has already been entered.
    if (nKind == kFlowerKindFirst)
        it->nCountA = SaturatingAdd(it->nCountA, nCount);
    else if (nKind == kFlowerKindSecond)
        it->nCountB = SaturatingAdd(it->nCountB, nCount);
}

void CHero::SetOtherRoleValues(DWORD dw2, DWORD dw3, DWORD dw5) {
    m_dwOtherRoleValue[0] = dw2;
    m_dwOtherRoleValue[1] = dw3;
    m_dwOtherRoleValue[2] = dw5;
}

void CHero::SetOtherRoleLook(DWORD dwLook, DWORD dwSecond) {
    // The look is the last four digits and the face the three before them: 5671234 gives look 1234
    // and face 567.
    m_dwOtherLook = dwLook % 10000;
    m_dwOtherFace = dwLook / 10000 % 1000;
    m_dwOtherSecondLook = dwSecond;
}

void CHero::SetCombineLeader(OBJID idLeader, OBJID idMember) {
    auto it = m_mapCombineLeader.find(idMember);
    if (it != m_mapCombineLeader.end()) {
        // A known member can change leader even when the map is full; only new members are held to
        // the bound.
        it->second = idLeader;
        return;
    }
    if (m_mapCombineLeader.size() >= MAX_COMBINE_MEMBERS) return;
    m_mapCombineLeader.emplace(idMember, idLeader);
}

OBJID CHero::GetAliasOwner(OBJID idMember) const {
    auto it = m_mapCombineLeader.find(idMember);
    // Zero means that the member has no leader recorded.
    return it != m_mapCombineLeader.end() ? it->second : 0;
}



const CHero::CStatusTip* CHero::FindStatusTip(DWORD dwKind, DWORD dwSubKey) const {
    // The map's key has the sub-key first, the reverse of the parameters.
    auto it = m_mapStatusTip.find({dwSubKey, dwKind});
    return it != m_mapStatusTip.end() ? &it->second : nullptr;
}

void CHero::AddMapItemRecord(const char* pszName, DWORD idType, OBJID idItem, int nPosX, int nPosY, DWORD dwValue) {
    // Removing the old entry first keeps one record for each item id and puts the newest at the
    // back.
    DelMapItemRecord(idItem);
    m_dqMapItemRecord.push_back(CMapItemRecord{idType, idItem, nPosX, nPosY, pszName ? pszName : "", dwValue});
}

void CHero::DelMapItemRecord(OBJID idItem) {
    // Erasing returns the next position, so the loop must not step forward as well.
    for (auto it = m_dqMapItemRecord.begin(); it != m_dqMapItemRecord.end();)
        it = it->idItem == idItem ? m_dqMapItemRecord.erase(it) : it + 1;
}

int CHero::HasMapItemRecordAt(int nPosX, int nPosY) const {
    for (const CMapItemRecord& r : m_dqMapItemRecord)
        if (r.nPosX == nPosX && r.nPosY == nPosY) return 1;
    return 0;
}

DWORD CHero::GetKindValue(const char* pszKind) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable27* pKinds = pData ? pData->QueryItemKindData() : nullptr;
    if (!pKinds || !pszKind) return 0;
    std::vector<DWORD> vecType;
    pKinds->GetTypeList(pszKind, vecType);
    // The first type of the kind that has a stored value wins, in the order of the type list, even
    // if that value is zero.
    for (DWORD idType : vecType) {
        auto it = m_mapTypeValue.find(idType);
        if (it != m_mapTypeValue.end()) return it->second;
    }
    return 0;
}

const char* CHero::GetViewedPlayerName() {
    // The hero's own name needs no map lookup.
    if (m_idViewedPlayer == GetID()) return GetName();
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    CPlayer* pRole = pSet && m_idViewedPlayer != 0 ? pSet->GetPlayer(m_idViewedPlayer, FALSE) : nullptr;
    // Null when no player is being viewed or the player is not in this map's set, so callers must
    // test it.
    return pRole ? pRole->GetName() : nullptr;
}

void CHero::SetXiuzhenOpen(BOOL bOpen) {
    m_bXiuzhenOpen = bOpen;
    // Only the exact value 1 counts as open, here and in OpenXiuzhen. Closing posts nothing.
    if (bOpen == 1) PostCmd(4025, 0);
}

// While cultivation is open the cultivation dialog takes the request.
int CHero::OpenXiuzhen() {
    // The 0 tells the caller that the request was not taken.
    if (m_bXiuzhenOpen != 1) return 0;
    GetXiuzhenManager()->OpenDialog();
    return 1;
}
