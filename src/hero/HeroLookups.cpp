// The hero's small lookups and text helpers: the called-out creature list,
// the attack target, creature name colours, the mate rule, talk text marks,
// ranking reward texts, the combat information record, the items of a
// package kind, the next cultivation stage's text and the scrolling title.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "base/BaseFunc.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "creatures/PetDetail.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/RoleId.h"
#include "social/NobilityManager.h"

namespace {

// Gives null when the hero has no map, the map has no player set, or the id is 0, so callers can
// pass an unset id straight in and need just one null test.
CPlayer* SceneRole(OBJID id) {
    CGameMap* pMap = g_objHero.GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && id != 0 ? pSet->GetPlayer(id, FALSE) : nullptr;
}

// The value starts as the default, so a lookup that leaves it untouched still yields a usable
// limit.
int RoleLevelLimit(const char* pszKey, int nDefault) {
    int nValue = nDefault;
    GetLevelData().GetLevel("ROLE", pszKey, &nValue);
    return nValue;
}

// Copies the words into the text (at most nSize bytes), strips the item
// marks and cuts the comment.
void PrepareTalkCopy(const char* pszWords, char* pszOut, int nSize) {
    // Guards the write at nSize - 1 below, which for a size of 0 would land before the buffer.
    if (nSize <= 0) return;
    std::strncpy(pszOut, pszWords, static_cast<size_t>(nSize));
    // strncpy writes no terminator when the words fill the whole buffer, and both strip steps
    // below need one.
    pszOut[nSize - 1] = 0;
    CHero::StripItemMarks(pszOut, nSize);
    StripComment(pszOut);
}

}  // namespace

// An id already in the list is ignored, so it is neither stored twice nor announced again. Command
// 1131 carries 1 for an addition and 2 for a removal.
void CHero::AddActivePet(OBJID id) {
    if (IsActivePet(id)) return;
    m_idLastActivePet = id;
    m_vecActivePet.push_back(id);
    PostCmd(1131, 1);
}

void CHero::RemoveActivePet(OBJID id) {
    // Counts down with the decrement inside the test, which keeps the unsigned index from wrapping
    // below 0 and copes with an empty list. The method returns right after the erase, so the
    // shifted elements are not visited.
    for (size_t i = m_vecActivePet.size(); i-- > 0;) {
        if (m_vecActivePet[i] != id) continue;
        m_vecActivePet.erase(m_vecActivePet.begin() + static_cast<std::ptrdiff_t>(i));
        PostCmd(1131, 2);
        PostCmd(4122, id);
        return;
    }
}

// The index is a position in the active list, but the role comes from the current map's player
// set. A pet that is listed but not found there gives null, just as a bad index does.
CPlayer* CHero::GetPet(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecActivePet.size())) return nullptr;
    return SceneRole(m_vecActivePet[static_cast<size_t>(nIndex)]);
}

// Takes the same index as GetPet, but resolves the id through FindPetRole instead of the map's
// player set.
CPlayer* CHero::GetActivePetByIndex(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecActivePet.size())) return nullptr;
    return FindPetRole(m_vecActivePet[static_cast<size_t>(nIndex)], 0);
}

// The limits are tested from highest to lowest, so configured values must keep that order for each
// colour to be reachable. With the defaults and a hero of level 50, level 47 gives d = 3 and
// green, level 50 white, level 55 gives -5 and red, and level 56 gives 0.
DWORD CHero::GetPetNameColor(int nLevel) {
    const int d = GetLevel() - nLevel;
    if (d >= RoleLevelLimit("PetNameColor_Green_MinLevel", 3)) return 0x00ff00;
    if (d >= RoleLevelLimit("PetNameColor_White_MinLevel", 0)) return 0xffffff;
    if (d >= RoleLevelLimit("PetNameColor_Red_MinLevel", -5)) return 0xff0000;
    return 0;
}

// TRUE means the target is allowed. FALSE comes back only when the role, or the owner it is judged
// by, bears the mate's name and none of the exceptions below applies; the hero then also gets a
// chat line.
BOOL CHero::CheckMateTarget(CRole* pRole) {
    if (!pRole) return TRUE;
    CRole* pOwner = pRole;
    const OBJID id = pRole->GetRoleId();
    // A player or a role with bOwned set is judged by its own name. Another creature is judged by
    // its owner's name, and is allowed when that owner can't be found on the map.
    if (!IsPlayerId(id) && !pRole->m_Info.bOwned) {
        if (!IsCreatureId(id)) return TRUE;
        pOwner = SceneRole(pRole->m_Info.idOwner);
        if (!pOwner) return TRUE;
    }
    if (std::strcmp(pOwner->GetName(), m_szMateName) != 0) return TRUE;
    // The exceptions come after the name test, so they matter for the mate alone: status 118 with
    // the mate as combat opponent, a map with flag 0x1000, or a special map.
    if (TestStatusBit(118) && pOwner->GetRoleId() == m_idCombatOpponent) return TRUE;
    CGameMap* pMap = GetMap();
    if (pMap && (pMap->GetFlag() & 0x1000)) return TRUE;
    if (pMap && IsSpecialMapA(pMap->GetID())) return TRUE;
    g_objChatMsgManager.AddMsg(GameText(142550), 2005, 0xff0000, 0, 0, 0);
    return FALSE;
}

// Removes each @ followed by two digits, so "a@12b" becomes "ab", while "@1b" stays as it is. The
// result is built in a separate string and copied back, and it can't be longer than the input.
void CHero::StripItemMarks(char* pszText, int nSize) {
    if (!pszText || nSize <= 0) return;
    std::string strOut;
    for (const char* p = pszText; *p; ++p) {
        // The tests run left to right and stop at the first failure, so p[2] is not read when p[1]
        // is the terminator.
        if (*p == '@' && p[1] >= '0' && p[1] <= '9' && p[2] >= '0' && p[2] <= '9') {
            // Skips the two digits; the loop's own increment then steps past the third character.
            p += 2;
            continue;
        }
        strOut += *p;
    }
    std::strncpy(pszText, strOut.c_str(), static_cast<size_t>(nSize));
    pszText[nSize - 1] = 0;
}

// Choosing the item that is already chosen clears the choice, and 0 stands for no item.
void CHero::ToggleSpeakerItem(DWORD idItem) { m_idSpeakerItem = idItem == m_idSpeakerItem ? 0 : idItem; }

// Fills the shown text and the sent text from the same words, then adds the item mark to the sent
// one only. Both buffers must hold nSize bytes. A return of 0 after the first check still leaves
// the prepared text in pszSend, just without a mark, and pidItem is not written.
int CHero::AddSpeakerMark(const char* pszWords, char* pszShow, char* pszSend, int nSize, DWORD* pidItem) {
    if (!pszWords || !pszSend || nSize <= 0) return 0;
    if (pszShow) PrepareTalkCopy(pszWords, pszShow, nSize);
    PrepareTalkCopy(pszWords, pszSend, nSize);
    // Asks for six spare bytes before adding the mark, which itself needs three characters and a
    // terminator.
    if (nSize < static_cast<int>(std::strlen(pszSend)) + 6) return 0;
    CItem* pItem = m_idSpeakerItem != 0 ? FindItem(m_idSpeakerItem, 0) : nullptr;
    if (!pItem) return 0;
    char szMark[8];
    // The mark holds the last two digits of the type id, padded with a zero: a type id ending in
    // 07 gives "@07". This is the form StripItemMarks removes, so marks typed into the words are
    // gone before the real one is added.
    std::snprintf(szMark, sizeof szMark, "@%02d", static_cast<int>(pItem->GetTypeID() % 100));
    std::strncat(pszSend, szMark, static_cast<size_t>(nSize) - std::strlen(pszSend) - 1);
    if (pidItem) *pidItem = pItem->GetID();
    return 1;
}

void CHero::GetRankRewardText(int nType, char* pszBuffer, int nSize) {
    if (!pszBuffer || nSize <= 0) return;
    // Empties the buffer first, so an unknown type returns an empty text.
    pszBuffer[0] = 0;
    if (nType == 0) {
        const int nRank = m_nRankType;
        std::string strName;
        int nFirst = 0, nSecond = 0;
        char szName[256] = {};
        // Shared by the ranks from 3004 up, whose name text takes the place number: rank 3007
        // gives 3007 % 1000 = 7 with the amounts 50 and 1350.
        auto numbered = [&](int a, int b) {
            FormatGameText(szName, sizeof szName, GameText(110065), {nRank % 1000});
            strName = szName;
            nFirst = a;
            nSecond = b;
        };
        switch (nRank) {
        case 1000: strName = GameText(110060), nFirst = 10000, nSecond = 270000; break;
        case 2000: strName = GameText(110061), nFirst = 3000, nSecond = 81000; break;
        case 3001: strName = GameText(110062), nFirst = 500, nSecond = 13500; break;
        case 3002: strName = GameText(110063), nFirst = 200, nSecond = 5400; break;
        case 3003: strName = GameText(110064), nFirst = 100, nSecond = 2700; break;
        // A rank outside the listed ranges keeps the empty name and two zero amounts, and the text
        // is still formatted with them.
        default:
            if (nRank >= 3004 && nRank <= 3010)
                numbered(50, 1350);
            else if (nRank >= 3011 && nRank <= 3020)
                numbered(30, 810);
            else if (nRank >= 3021 && nRank <= 3100)
                numbered(20, 540);
            break;
        }
        FormatGameText(pszBuffer, nSize, GameText(110048), {strName.c_str(), nFirst, nSecond});
    } else if (nType == 1) {
        SafeStrCopy(pszBuffer, nSize, GameText(110049));
    } else if (nType == 2) {
        // Splits the value into millions and the remaining ten-thousands, dropping the rest:
        // 12345678 gives 12 and 345678 / 10000 = 34.
        FormatGameText(pszBuffer, nSize, GameText(110050),
                       {m_nRankValue / 1000000, (m_nRankValue % 1000000) / 10000});
    }
}

void CHero::SetCombatInfo(OBJID id) {
    // The id is stored before the lookup, so it is kept even when no such player is on the map.
    m_idCombatInfo = id;
    CPlayer* pRole = SceneRole(id);
    if (!pRole) return;
    m_strCombatInfoName = pRole->GetName();
    m_nCombatInfoLevel = pRole->GetLevel();
    DWORD idText = 0;
    switch (pRole->GetProfession()) {
    case 10: idText = 61119; break;
    case 20: idText = 61120; break;
    case 30: idText = 61121; break;
    case 40: idText = 260038; break;
    default: break;
    }
    if (idText != 0) m_strCombatInfoProfession = GameText(idText);
}

// Slots 0 to 2 read the item's own skills, and slots 4 and 5 read entries 0 and 1 of its creature
// record. Slot 3 and other values give 0, as do a missing record and a skill whose kind is not
// 190, 191 or 192.
int CHero::GetItemSkillPower(CItem* pItem, int nSlot) {
    if (!pItem) return 0;
    BYTE ucSkill = 0;
    if (nSlot >= 0 && nSlot < 3) {
        ucSkill = pItem->m_ucSkill[nSlot];
    } else if (nSlot == 4 || nSlot == 5) {
        const CCreatureRecord* pRecord = pItem->GetCreatureRecord();
        if (!pRecord) return 0;
        ucSkill = pRecord->ucSkill[nSlot - 4];
    } else {
        return 0;
    }
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMagicTypeInfo* pInfo = pData ? pData->QueryInfo56(ucSkill) : nullptr;
    if (!pInfo || (pInfo->nKind != 190 && pInfo->nKind != 191 && pInfo->nKind != 192)) return 0;
    return pInfo->nPower;
}

namespace {

// Eggs of creatures: items of type 107xxxxx.
bool IsEggItem(const CItem* pItem) { return pItem && pItem->GetTypeID() / 100000 == 107; }

// The index-th egg of a list that offers GetItemAmount and GetItemByIndex.
template <typename List>
CItem* EggByIndex(const List& list, int nIndex) {
    if (nIndex < 0) return nullptr;
    for (int i = 0, n = 0; i < list.GetItemAmount(); ++i) {
        CItem* pItem = list.GetItemByIndex(i);
        // The counter moves on only for eggs because the egg test comes first, so nIndex counts
        // eggs and not list positions.
        if (IsEggItem(pItem) && n++ == nIndex) return pItem;
    }
    return nullptr;
}

// Counts with the same test as EggByIndex, so each index below this amount finds an egg while the
// list stays unchanged.
template <typename List>
int EggAmount(const List& list) {
    int n = 0;
    for (int i = 0; i < list.GetItemAmount(); ++i) n += IsEggItem(list.GetItemByIndex(i));
    return n;
}

// GetItemAmountIn counts kind 2 only when the storage capacity equals one of these two values.
constexpr DWORD kFirstStoreCapacityA = 50;
constexpr DWORD kFirstStoreCapacityB = 110;
constexpr int kFirstStore = -1;

}  // namespace

// nKind picks the container and nIndex the place in it; GetItemAmountIn and FindItemIn use the
// same numbers for kinds 0 to 6. An unknown kind gives null.
CItem* CHero::GetItem(int nIndex, int nKind) {
    switch (nKind) {
    case 0: return GetPackageItem(nIndex, 1);
    case 1:
        if (nIndex < 0 || nIndex >= static_cast<int>(m_vecAttachedPet.size())) return nullptr;
        return FindItem(m_vecAttachedPet[static_cast<size_t>(nIndex)], 1);
    case 2:
    // Kinds 2 and 3 share the same store here; they differ only in how GetItemAmountIn counts
    // them.
    case 3: return GetStorageItemByIndex(nIndex, kFirstStore);
    case 4: return EggByIndex(*GetBoothAssets(), nIndex);
    case 5: return EggByIndex(m_lstKind5Item, nIndex);
    case 6: {
        CItem* pItem = GetRemoteBoothAssets()->GetItemByIndex(nIndex);
        return IsEggItem(pItem) ? pItem : nullptr;
    }
    case 7: return GetHeroDepot()->GetPackageBItem(nIndex);
    case 8: return GetHeroDepot()->GetItemByIndex(nIndex);
    default: return nullptr;
    }
}

CItem* CHero::FindItemIn(DWORD idItem, int nKind) {
    switch (nKind) {
    case 0: return FindItem(idItem, 0);
    // The id must first be known as a pet's, so another item's id gives null for this kind.
    case 1: return FindPetId(idItem) ? FindItem(idItem, 1) : nullptr;
    case 2:
    case 3: return GetStorageItem(idItem, kFirstStore);
    case 4: return GetBoothAssets()->GetItem(idItem);
    case 5: return m_lstKind5Item.GetItem(idItem);
    case 6: return GetRemoteBoothAssets()->GetItem(idItem);
    default: return nullptr;
    }
}

// Adds up the stacks of one type over the package. Count and item access both pass 0, so that the
// index runs over the same view; kind 0 passes 1 to both instead. Only the low 16 bits of an
// amount count: 0x20005 adds 5.
int CHero::GetItemAmount(DWORD idType) {
    int nAmount = 0;
    for (int i = 0; i < GetPackageAmount(0); ++i)
        if (const CItem* pItem = GetPackageItem(i, 0); pItem && pItem->GetTypeID() == idType)
            nAmount += pItem->GetAmount() & 0xffff;
    return nAmount;
}

int CHero::GetItemAmountIn(int nKind) {
    switch (nKind) {
    case 0: return GetPackageAmount(1);
    case 1: return static_cast<int>(m_vecAttachedPet.size());
    case 2: {
        const DWORD dwCapacity = GetStorageCapacity();
        return dwCapacity == kFirstStoreCapacityA || dwCapacity == kFirstStoreCapacityB ? GetStorageAmount(kFirstStore) : 0;
    }
    case 3: return GetStorageAmount(kFirstStore);
    case 4: return EggAmount(*GetBoothAssets());
    case 5: return EggAmount(m_lstKind5Item);
    case 6: return EggAmount(*GetRemoteBoothAssets());
    default: return 0;
    }
}

const char* CHero::GetPowerSharerName() {
    // The hero is checked before the map lookup, so its own name needs no scene. The result is
    // null when the id is 0 or the role is not on the map, and callers must test for it.
    const OBJID id = GetOtherRoleValue(1);
    if (id != 0 && id == GetID()) return GetName();
    const CPlayer* pRole = SceneRole(id);
    return pRole ? pRole->GetName() : nullptr;
}

// An id outside the active list gives null even if such a role stands on the map.
CPlayer* CHero::GetPetById(OBJID id) { return IsActivePet(id) ? SceneRole(id) : nullptr; }

const PetDetailRecord* CHero::GetPetAttribRecord(DWORD idItem) {
    // Item id 0 asks for the pet detail being viewed, so this path returns a non-null pointer.
    if (idItem == 0) return &GetViewedPetDetail();
    // The cast gives null both for a missing role and for one that is not a CPet, so one test
    // covers the two.
    const CPet* pPet = dynamic_cast<const CPet*>(FindPetRoleByItemId(idItem, 1));
    return pPet ? pPet->GetPetData() : nullptr;
}

// Looks up the current and the next level's entries and picks one text from them. The result is
// empty when there is no table, when neither entry exists, or when the next entry has no name.
std::string CHero::GetXiuZhenNextText() {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CXiuZhenTable* pTable = pData ? pData->QueryXiuZhenData() : nullptr;
    if (!pTable) return std::string();
    const int nProfession = GetProfession();
    const int nLevel = GetXiuZhenLevel();
    const platform::data::CXiuZhenInfo* pNow = pTable->Find(nProfession, nLevel, 0);
    const platform::data::CXiuZhenInfo* pNext = pTable->Find(nProfession, nLevel + 1, 0);
    DWORD idText = 0;
    // No next entry but a current one means the table ends here, which has its own text.
    if (!pNext) {
        if (!pNow) return std::string();
        idText = 310026;
    } else if (pNext->strName.empty()) {
        return std::string();
    } else if (!pNow || pNow->nOpen == 0) {
        idText = pNext->nOpen == 0 ? 240291 : 240292;
    } else if (pNext->nSecondFlag != 0) {
        idText = pNext->usNeed < 1 ? 310030 : 240294;
    } else {
        idText = pNext->usNeed < 1 ? 310029 : 240293;
    }
    char szText[256] = {};
    FormatGameText(szText, sizeof szText, GameText(idText), {});
    return szText;
}

// Draws a window of the text and moves it left by time. The scroll state lives in the hero's
// members, so it carries on from call to call, and two titles drawn in turn would share one
// position.
void CHero::ShowTitleText(const char* pszText, int nX, int nY, int nWidth, DWORD dwColor, DWORD dwBackColor) {
    if (!pszText || GetNobilityManager()->IsTitleHidden()) return;
    constexpr int kCell = 12;
    // A cell is 12 pixels and one byte takes half of it. Clearing the low bit makes the byte count
    // even: a width of 90 gives 7, then 6.
    const int nVisible = (nWidth / kCell) & ~1;
    const int nTop = nY + m_nTitleOffsetY;
    const int nLength = static_cast<int>(std::strlen(pszText));
    const DWORD dwNow = timeGetTime();
    // Starts afresh on the first call and when the text is now shorter than the saved position,
    // which would otherwise be read past its end.
    if (!m_bTitleScrollStarted || m_nTitleScrollStart > nLength) {
        m_bTitleScrollStarted = TRUE;
        m_dwTitleScrollTime = dwNow;
        m_nTitleScrollStart = 0;
        m_nTitleScrolled = 0;
    }
    // The shift grows with the time since the last step. A width of 200 gives 10 * 0.002 = 0.02
    // pixels per millisecond, so a one-byte step of 6 pixels takes about 300 ms.
    int nPos = nX - static_cast<int>(static_cast<double>(dwNow - m_dwTitleScrollTime) * (nWidth / 20) * 0.002);
    const unsigned char ucLead = static_cast<unsigned char>(pszText[m_nTitleScrollStart]);
    // A lead byte from 0x81 to 0xFE with a byte after it moves two bytes at once, so the start
    // stays on a character boundary.
    const int nStep = ucLead >= 0x81 && ucLead <= 0xFE && pszText[m_nTitleScrollStart + 1] ? 2 : 1;
    if (nX - nPos >= 6 * nStep) {
        m_nTitleScrolled += nStep;
        // The start stops on the last character while the scrolled count runs on. For "abc" the
        // start goes 1, 2, 2, and at a count of 4 = 3 + 1 the block below returns both to 0.
        if (m_nTitleScrolled < nLength) m_nTitleScrollStart += nStep;
        m_dwTitleScrollTime = dwNow;
        nPos = nX;
    }
    if (m_nTitleScrolled >= nLength + nStep) {
        m_nTitleScrolled = 0;
        m_nTitleScrollStart = 0;
        m_dwTitleScrollTime = dwNow;
    }
    int nCount = nLength - m_nTitleScrollStart;
    if (nCount > nVisible) nCount = nVisible;
    // Leaves the last byte of szShow as its terminator.
    if (nCount > 255) nCount = 255;
    if (nCount <= 0) return;
    char szShow[256] = {};
    // A cut never splits a double-byte character.
    for (int i = 0; i < nCount;) {
        const unsigned char c = static_cast<unsigned char>(pszText[m_nTitleScrollStart + i]);
        const int nChar = c >= 0x81 && c <= 0xFE ? 2 : 1;
        if (i + nChar > nCount) break;
        std::memcpy(szShow + i, pszText + m_nTitleScrollStart + i, static_cast<size_t>(nChar));
        i += nChar;
    }
    CMyBitmap::ShowBlock(nPos - 1, nTop - 1, nPos + nCount * kCell / 2, nTop + kCell, dwBackColor);
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CFontInfo* pFont = pData ? pData->GetTable79()->GetRecord(0) : nullptr;
    // Sets the top byte of the colour to full; a missing font record passes a null font name.
    CMyBitmap::ShowString(nPos, nTop, dwColor | 0xff000000, szShow, pFont ? pFont->strName.c_str() : nullptr,
                          CMyBitmap::GetFontSize());
}

// The 16-byte buffer limits the title to 15 bytes. A null text leaves the old title unchanged.
void CHero::SetShortTitle(std::string& strTitle, const char* pszText) {
    if (!pszText) return;
    char szTitle[15 + 1];
    SafeStrCopy(szTitle, sizeof szTitle, pszText);
    strTitle = szTitle;
}
