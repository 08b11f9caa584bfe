// The hero's small lookups and text helpers: the called-out creature list,
// the attack target, creature name colours, the mate rule, talk text marks,
// ranking reward texts and the combat information record.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "base/BaseFunc.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/RoleId.h"

namespace {

CPlayer* SceneRole(OBJID id) {
    CGameMap* pMap = g_objHero.GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && id != 0 ? pSet->GetPlayer(id, FALSE) : nullptr;
}

int RoleLevelLimit(const char* pszKey, int nDefault) {
    int nValue = nDefault;
    GetLevelData().GetLevel("ROLE", pszKey, &nValue);
    return nValue;
}

// A ";" or "//" ends the line; trailing blanks go.
void StripComment(char* psz) {
    for (char* p = psz; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            ++p;
            continue;
        }
        if (*p == ';' || (*p == '/' && p[1] == '/')) {
            *p = 0;
            break;
        }
    }
    size_t n = std::strlen(psz);
    while (n > 0 && (psz[n - 1] == ' ' || psz[n - 1] == '\t')) psz[--n] = 0;
}

// Copies the words into the text (at most nSize bytes), strips the item
// marks and cuts the comment.
void PrepareTalkCopy(const char* pszWords, char* pszOut, int nSize) {
    if (nSize <= 0) return;
    std::strncpy(pszOut, pszWords, static_cast<size_t>(nSize));
    pszOut[nSize - 1] = 0;
    CHero::StripItemMarks(pszOut, nSize);
    StripComment(pszOut);
}

}  // namespace

void CHero::AddActivePet(OBJID id) {
    if (IsActivePet(id)) return;
    m_idLastActivePet = id;
    m_vecActivePet.push_back(id);
    PostCmd(1131, 1);
}

void CHero::RemoveActivePet(OBJID id) {
    for (size_t i = m_vecActivePet.size(); i-- > 0;) {
        if (m_vecActivePet[i] != id) continue;
        m_vecActivePet.erase(m_vecActivePet.begin() + static_cast<std::ptrdiff_t>(i));
        PostCmd(1131, 2);
        PostCmd(4122, id);
        return;
    }
}

CPlayer* CHero::GetPet(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecActivePet.size())) return nullptr;
    return SceneRole(m_vecActivePet[static_cast<size_t>(nIndex)]);
}

CPlayer* CHero::GetActivePetByIndex(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecActivePet.size())) return nullptr;
    return FindPetRole(m_vecActivePet[static_cast<size_t>(nIndex)], 0);
}

DWORD CHero::GetPetNameColor(int nLevel) {
    const int d = GetLevel() - nLevel;
    if (d >= RoleLevelLimit("PetNameColor_Green_MinLevel", 3)) return 0x00ff00;
    if (d >= RoleLevelLimit("PetNameColor_White_MinLevel", 0)) return 0xffffff;
    if (d >= RoleLevelLimit("PetNameColor_Red_MinLevel", -5)) return 0xff0000;
    return 0;
}

BOOL CHero::CheckMateTarget(CRole* pRole) {
    if (!pRole) return TRUE;
    CRole* pOwner = pRole;
    const OBJID id = pRole->GetRoleId();
    if (!IsPlayerId(id) && !pRole->m_Info.bOwned) {
        if (!IsCreatureId(id)) return TRUE;
        pOwner = SceneRole(pRole->m_Info.idOwner);
        if (!pOwner) return TRUE;
    }
    if (std::strcmp(pOwner->GetName(), m_szMateName) != 0) return TRUE;
    if (TestStatusBit(118) && pOwner->GetRoleId() == m_idCombatOpponent) return TRUE;
    CGameMap* pMap = GetMap();
    if (pMap && (pMap->GetFlag() & 0x1000)) return TRUE;
    if (pMap && IsSpecialMapA(pMap->GetID())) return TRUE;
    g_objChatMsgManager.AddMsg(GameText(142550), 2005, 0xff0000, 0, nullptr, nullptr);
    return FALSE;
}

void CHero::StripItemMarks(char* pszText, int nSize) {
    if (!pszText || nSize <= 0) return;
    std::string strOut;
    for (const char* p = pszText; *p; ++p) {
        if (*p == '@' && p[1] >= '0' && p[1] <= '9' && p[2] >= '0' && p[2] <= '9') {
            p += 2;
            continue;
        }
        strOut += *p;
    }
    std::strncpy(pszText, strOut.c_str(), static_cast<size_t>(nSize));
    pszText[nSize - 1] = 0;
}

void CHero::ToggleSpeakerItem(DWORD idItem) { m_idSpeakerItem = idItem == m_idSpeakerItem ? 0 : idItem; }

int CHero::AddSpeakerMark(const char* pszWords, char* pszShow, char* pszSend, int nSize, DWORD* pidItem) {
    if (!pszWords || !pszSend || nSize <= 0) return 0;
    if (pszShow) PrepareTalkCopy(pszWords, pszShow, nSize);
    PrepareTalkCopy(pszWords, pszSend, nSize);
    if (nSize < static_cast<int>(std::strlen(pszSend)) + 6) return 0;
    CItem* pItem = m_idSpeakerItem != 0 ? FindItem(m_idSpeakerItem, 0) : nullptr;
    if (!pItem) return 0;
    char szMark[8];
    std::snprintf(szMark, sizeof szMark, "@%02d", static_cast<int>(pItem->GetTypeID() % 100));
    std::strncat(pszSend, szMark, static_cast<size_t>(nSize) - std::strlen(pszSend) - 1);
    if (pidItem) *pidItem = pItem->GetID();
    return 1;
}

void CHero::GetRankRewardText(int nType, char* pszBuffer, int nSize) {
    if (!pszBuffer || nSize <= 0) return;
    pszBuffer[0] = 0;
    if (nType == 0) {
        const int nRank = m_nRankType;
        std::string strName;
        int nFirst = 0, nSecond = 0;
        char szName[256] = {};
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
        FormatGameText(pszBuffer, nSize, GameText(110050),
                       {m_nRankValue / 1000000, (m_nRankValue % 1000000) / 10000});
    }
}

void CHero::SetCombatInfo(OBJID id) {
    m_idCombatInfo = id;
    CPlayer* pRole = SceneRole(id);
    if (!pRole) return;
    m_strCombatInfoName = pRole->GetName();
    m_nCombatInfoLevel = pRole->GetLevel();
    DWORD idText = 0;
    switch (pRole->m_nProfession) {
    case 10: idText = 61119; break;
    case 20: idText = 61120; break;
    case 30: idText = 61121; break;
    case 40: idText = 260038; break;
    default: break;
    }
    if (idText != 0) m_strCombatInfoProfession = GameText(idText);
}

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
