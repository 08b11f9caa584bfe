/*
 * Builds a rebirth request step by step and holds it in one shared selection. SetMainItem checks
 * the main creature and takes the limits for the deputies from its table row; AddDeputy tests each
 * candidate against those limits, the main creature and the result computed so far. SendRebirth
 * then sends the chosen ids. The main creature has to be set first, and refusals come back as
 * codes, many of them with a message to the player.
 */
#include "hero/BestionRebornSelect.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/RebornBestionItem.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgDataArray.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"

namespace {

constexpr DWORD kRefusalCmd = 1197;
constexpr int kRedChannel = 2005;
constexpr unsigned kRed = 0xff0000;
constexpr DWORD kRebirthAction = 242;
constexpr DWORD kAmountConfirm = 100001;

void RedLine(int idText) { g_objChatMsgManager.AddMsgById(idText, kRedChannel, kRed); }

// The type without its last five digits must be 107, as in 10712345.
BOOL IsCreatureItem(const CItem& item) { return item.GetTypeID() / 100000 == 107; }

// Types whose tens digits are 98 or 99 pass the kind and class rules.
BOOL IsSpecialType(DWORD idType) { return IsTypeTens98Or99(idType); }

// The creature words of an item (0 without a creature record).
DWORD GrowthOf(CItem& item) {
    const CCreatureRecord* pRecord = item.GetCreatureRecord();
    return pRecord ? pRecord->dwKey1 : 0;
}
DWORD SecondWordOf(CItem& item) {
    const CCreatureRecord* pRecord = item.GetCreatureRecord();
    return pRecord ? pRecord->dwKey2 : 0;
}
DWORD RebirthClassOf(CItem& item) {
    const CCreatureRecord* pRecord = item.GetCreatureRecord();
    return pRecord ? pRecord->dwKey3 : 0;
}

}  // namespace

// With a maximum of 0, AddDeputy answers 10 (full) until SetMainItem has succeeded.
void CBestionRebornSelect::Reset() {
    m_idMainItem = 0;
    m_nMaxDeputy = 0;
    m_vecDeputy.clear();
    m_nMinDeputyLevel = 150;
    m_nTableValue = 10000;
}

// Shared by main creature and deputies. The first failed test shows its red line and ends the
// check, so the player sees one reason at a time.
BOOL CBestionRebornSelect::CheckCreature(const CItem& item) const {
    // The record helpers take a non-const item; nothing is changed here.
    CItem& creature = const_cast<CItem&>(item);
    if (creature.GetPetAttr(2) != 0 || SecondWordOf(creature) == 0) {
        RedLine(310081);
        return FALSE;
    }
    if (item.TestProperty(0x40)) {
        RedLine(310082);
        return FALSE;
    }
    const int nLevel = item.m_usLevel, nHeroLevel = g_objHero.GetLevel();
    // For a hero of level 100, creatures from 110 up are refused, those from 104 to 109 need the
    // hero's toggle state, and those up to 103 pass.
    if (nLevel >= nHeroLevel + 10) {
        RedLine(310083);
        return FALSE;
    }
    if (nLevel >= nHeroLevel + 4 && !g_objHero.GetToggleState()) {
        RedLine(310084);
        return FALSE;
    }
    return TRUE;
}

// The members are written only after every check has passed, so a refused item leaves the earlier
// selection as it was. Deputies already chosen are not cleared here; Reset does that.
int CBestionRebornSelect::SetMainItem(DWORD idItem) {
    CItem* pItem = g_objHero.FindItem(idItem, 1);
    if (!pItem) return 2;
    if (!IsCreatureItem(*pItem)) return 1;
    if (!CheckCreature(*pItem)) return 13;
    if (pItem->TestProperty(1)) {
        PostCmd(kRefusalCmd, 240276);
        return 4;
    }
    if (pItem->IsNotExpired(timeGetTime())) {
        PostCmd(kRefusalCmd, 240258);
        return 13;
    }
    CRebornBestionItem* pTable = GetRebornBestionItem();
    const CRebornRecord* pRecord = pTable->GetRecord(idItem);
    if (!pRecord) return 13;
    const platform::data::CRebirthRuleInfo* pRule = pTable->GetRow(idItem);
    if (!pRule) return 3;
    // The player is told the grade and the level required through a confirm box, and the creature
    // is not set.
    if (static_cast<int>(pRecord->GetLevel()) < pRule->nMainMinLevel) {
        char szText[256] = {};
        FormatGameText(szText, sizeof szText, GameText(240277), {pRule->nGrade, pRule->nMainMinLevel});
        CMyData data;
        data["strTextCFM"].SetString(szText);
        data["subconfirmTypeCFM"].SetInt(static_cast<int>(kAmountConfirm));
        PostCmdData1128(data, kAmountConfirm);
        return 5;
    }
    m_idMainItem = idItem;
    m_nMaxDeputy = static_cast<DWORD>(pRule->nMaxDeputy);
    m_nMinDeputyLevel = static_cast<DWORD>(pRule->nDeputyMinLevel);
    m_nTableValue = static_cast<DWORD>(pRule->nScore1);
    return 0;
}

// Cheap checks on the candidate come first, the computed rebirth result last. Only the answer 0
// means that the deputy was added.
int CBestionRebornSelect::AddDeputy(DWORD idItem) {
    if (m_vecDeputy.size() >= m_nMaxDeputy) return 10;
    if (m_idMainItem == 0) {
        PostCmd(kRefusalCmd, 240270);
        return 6;
    }
    CItem* pItem = g_objHero.FindItem(idItem, 1);
    if (!pItem || !IsCreatureItem(*pItem)) {
        PostCmd(kRefusalCmd, 240271);
        return pItem ? 1 : 2;
    }
    if (!CheckCreature(*pItem) || !IsDeputyFree(pItem)) return 13;
    if (pItem->IsNotExpired(timeGetTime())) {
        PostCmd(kRefusalCmd, 240258);
        return 13;
    }
    // Looked up again by id, since the main creature may have left the hero's items since it was
    // set.
    CItem* pMain = g_objHero.FindItem(m_idMainItem, 1);
    if (!pMain) return 6;
    const DWORD m = RebirthClassOf(*pMain), d = RebirthClassOf(*pItem);
    const BOOL bSpecial = IsSpecialType(pItem->GetTypeID());
    // The first matching rule decides. With main class 11, deputy class 12 is refused with 240280
    // unless its type is special; with main class 12, deputy class 11 is refused with 240281,
    // special or not. Deputy classes 20 to 29 are refused in every case.
    const int idClassText = d / 10 == 2                            ? 240282
                            : m % 10 == 1 && d % 10 != 1 && !bSpecial ? 240280
                            : m % 10 != 1 && d % 10 == 1            ? 240281
                                                                    : 0;
    if (idClassText) {
        RedLine(idClassText);
        return 13;
    }
    // Compares the kind without the last digit: 10712345 and 10712349 both give 71234 and match.
    // Special types may differ.
    if ((pMain->GetTypeID() / 10) % 100000 != (pItem->GetTypeID() / 10) % 100000 && !bSpecial) {
        RedLine(240272);
        return 7;
    }
    CRebornBestionItem* pTable = GetRebornBestionItem();
    CRebornRecord* pRecord = pTable->GetRecord(idItem);
    if (!pRecord) return 13;
    if (pRecord->GetLevel() < m_nMinDeputyLevel) {
        char szText[256] = {};
        FormatGameText(szText, sizeof szText, GameText(240274), {static_cast<unsigned>(m_nMinDeputyLevel)});
        g_objChatMsgManager.AddMsg(szText, kRedChannel, kRed, 0, 0, 0);
        return 8;
    }
    if (IsUseful(idItem)) {
        // Not added yet: the caller has to ask the player and, on consent, call PushDeputy itself.
        if (GrowthOf(*pItem) > 9999) return 11;
        PushDeputy(idItem);
        return 0;
    }
    // The candidate improves nothing. A bonus below 1 gives 12 without a message; otherwise the
    // player is told and 9 is returned.
    if (pTable->GetDeputyBonus(pTable->GetRecord(m_idMainItem), pRecord) < 1) return 12;
    PostCmd(kRefusalCmd, 240273);
    return 9;
}

// Checks for duplicates only, not for the maximum or the rules of AddDeputy.
void CBestionRebornSelect::PushDeputy(DWORD idItem) {
    if (std::find(m_vecDeputy.begin(), m_vecDeputy.end(), idItem) == m_vecDeputy.end()) m_vecDeputy.push_back(idItem);
}

void CBestionRebornSelect::RemoveDeputy(DWORD idItem) {
    auto it = std::find(m_vecDeputy.begin(), m_vecDeputy.end(), idItem);
    if (it != m_vecDeputy.end()) m_vecDeputy.erase(it);
}

DWORD CBestionRebornSelect::GetDeputy(int i) const {
    return i >= 0 && i < GetDeputyAmount() ? m_vecDeputy[static_cast<size_t>(i)] : 0;
}

BOOL CBestionRebornSelect::SendRebirth() {
    if (m_idMainItem == 0 || m_vecDeputy.empty()) return FALSE;
    // Order of the values: the interact role, the main creature, then the deputies; two deputies
    // make four values. The selection is kept after sending.
    std::vector<DWORD> vecValues{g_objHero.GetInteractRoleId(), m_idMainItem};
    vecValues.insert(vecValues.end(), m_vecDeputy.begin(), m_vecDeputy.end());
    CMsgDataArray msg;
    return msg.Create(static_cast<int>(kRebirthAction), static_cast<int>(vecValues.size()), vecValues.data()) &&
           msg.Send();
}

BOOL CBestionRebornSelect::IsDeputyFree(const CItem* pItem) const {
    if (!pItem || pItem->m_dwPetInUse != 0) return FALSE;
    return !pItem->TestPetBits(2) && !pItem->TestPetBits(8);
}

// Computes the rebirth twice, without and with the candidate, and compares. One higher attribute
// is enough, even if others fall.
BOOL CBestionRebornSelect::IsUseful(DWORD idItem) {
    // Keeps the copy and the candidate's slot within the array.
    if (m_vecDeputy.size() >= static_cast<size_t>(CRebornBestionItem::DEPUTIES)) return FALSE;
    // The remaining slots are 0, so the first computation sees only the creatures already chosen.
    DWORD ids[1 + CRebornBestionItem::DEPUTIES] = {m_idMainItem};
    std::copy(m_vecDeputy.begin(), m_vecDeputy.end(), ids + 1);
    CRebornBestionItem* pTable = GetRebornBestionItem();
    CRebornRecord before, after;
    if (!pTable->ComputeResult(ids, &before)) return FALSE;
    // The first free slot: with two deputies chosen, the candidate goes to index 3.
    ids[1 + m_vecDeputy.size()] = idItem;
    if (!pTable->ComputeResult(ids, &after)) return FALSE;
    if (after.GetScore(FALSE) > before.GetScore(FALSE)) return TRUE;
    for (int i = 0; i < CRebornRecord::ATTR_AMOUNT; ++i)
        if (after.GetA(i) > before.GetA(i) || after.GetB(i) > before.GetB(i)) return TRUE;
    return FALSE;
}

// Every caller gets the same selection, created on the first call.
CBestionRebornSelect* GetBestionRebornSelect() {
    static CBestionRebornSelect s_objSelect;
    return &s_objSelect;
}
