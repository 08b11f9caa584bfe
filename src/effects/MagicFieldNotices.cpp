// The magic fields' talk with the player: the tip box of a field, the chat
// notices the server asks for, and the check before the hero raises a field.
#include <algorithm>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"

namespace {

constexpr int kTipFontSize = 12;
constexpr DWORD kTipTextColour = 0xFFFFFFFF;
constexpr DWORD kTipBackColour = 0xFF000000;
// The magic type whose level is the number of fields the hero may hold.
constexpr DWORD kFieldLimitMagic = 100;

// The line is built in a 256-byte buffer on the stack and posted only when FormatGameText reports
// success, so a text that can't be formatted posts nothing and the caller isn't told.
void PostLine(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256];
    if (FormatGameText(szText, sizeof szText, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szText, CMagicFieldManager::CHANNEL, CMagicFieldManager::NOTICE_COLOUR, 0, 0, 0);
}

// For texts without arguments: the id goes straight to the chat manager, with no formatting here.
void PostPlain(DWORD idText) {
    g_objChatMsgManager.AddMsgById(static_cast<int>(idText), CMagicFieldManager::CHANNEL,
                                   CMagicFieldManager::NOTICE_COLOUR);
}

// Gives an empty string instead of null without a map, so the result can always stand as a text
// argument.
const char* MapName() {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetName() : "";
}

// The kind's second text, at most 127 bytes; empty without the record.
struct KindText {
    // The array is zeroed before this body runs, so a null record leaves an empty text. Passing
    // the size less one keeps the last byte out of the copy's limit.
    explicit KindText(const platform::data::CRegionEffectInfo* pKind) {
        if (pKind) CopyDBCSString(szText, pKind->strText2.c_str(), sizeof szText - 1);
    }
    char szText[128] = {};
};

// Two lookups, from the type to its kind id and from there to the kind's record. Either may fail,
// and callers need only test the one pointer.
const platform::data::CRegionEffectInfo* KindOfType(DWORD dwType) {
    const platform::data::CUseKindInfo* pType = FindFieldType(dwType);
    return pType ? FindFieldKind(pType->idKind) : nullptr;
}

}  // namespace

// A null text becomes an empty line that still takes up a row. The width kept is that of the
// longest line in bytes, not pixels; GetTipSize turns it into pixels.
void CMagicField::AddTipLine(const char* pszText) {
    const std::string strLine = pszText ? pszText : "";
    m_nTipWidth = std::max(m_nTipWidth, static_cast<int>(strLine.size()));
    m_vecTipLine.push_back(strLine);
}

// Fills the lines anew, so nothing piles up over repeated calls. An unknown kind returns before
// the clearing and leaves the lines and width of an earlier build as they were.
void CMagicField::BuildTip() {
    const platform::data::CRegionEffectInfo* pKind = FindFieldKind(m_idKind);
    if (!pKind) return;
    m_vecTipLine.clear();
    m_nTipWidth = 0;
    AddTipLine(m_strKindName.c_str());
    char szLine[256];
    if (FormatGameText(szLine, sizeof szLine, GameText(145581), {m_strOwnerName.c_str(), m_nNumber}))
        AddTipLine(szLine);
    // The unsigned tick difference is read as signed, so an end time already passed comes out
    // negative and shows as 0 seconds, and a wrap of the tick counter between now and the end does
    // no harm.
    const int nLeft = static_cast<int>(m_dwEndTime - timeGetTime());
    const int nSeconds = nLeft > 0 ? nLeft / 1000 : 0;
    // Hours, minutes and seconds: 3725 seconds left give 1, 2 and 5.
    if (FormatGameText(szLine, sizeof szLine, GameText(145584),
                       {nSeconds / 3600, nSeconds % 3600 / 60, nSeconds % 60}))
        AddTipLine(szLine);
    // One text of the record may hold several lines. Each piece is added on its own, so that the
    // width and the row count both take it in.
    for (const std::string& strText : pKind->vecTipLine) {
        std::vector<std::string> vecPiece;
        SplitByLineMark(strText, vecPiece);
        for (const std::string& strPiece : vecPiece) AddTipLine(strPiece.c_str());
    }
}

// Reads what BuildTip left, so that must run first. Each byte counts as half the font size, so a
// longest line of 20 bytes gives 20 * 12 / 2 + 8 = 128 pixels. Three rows in a font 12 high give 3
// * 14 + 8 = 50.
void CMagicField::GetTipSize(int& nWidth, int& nHeight) const {
    CMySize font{0, 0};
    CMyBitmap::GetFontSize(font);
    nWidth = m_nTipWidth * kTipFontSize / 2 + 8;
    nHeight = static_cast<int>(m_vecTipLine.size()) * (font.iHeight + 2) + 8;
}

void CMagicField::ShowTip(int nX, int nY) const {
    CMySize font{0, 0};
    CMyBitmap::GetFontSize(font);
    // The same row step as in GetTipSize; change both together, or the text no longer fits its
    // box.
    const int nStep = font.iHeight + 2;
    int w = 0, h = 0;
    GetTipSize(w, h);
    int x = std::max(nX + 2, 0);
    const int y = nY + 4;
    const int nScreenWidth = CMyBitmap::GetScreenWidth();
    // The right edge is tested last and wins over the left one: on a screen 1024 wide, a tip of
    // 128 asked for at x 950 moves to 896.
    if (x + w > nScreenWidth) x = nScreenWidth - w;
    IGameDataSet* pData = GameDataSetQuery();
    // Without the data set or the box picture, the text is still drawn, only without its
    // background box.
    if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pBox->ShowEx(0, x - 5, y - 2, nullptr, w, h, 255, 0);
    for (size_t i = 0; i < m_vecTipLine.size(); ++i)
        CMyBitmap::ShowString(x, y + static_cast<int>(i) * nStep, kTipTextColour, m_vecTipLine[i].c_str(), nullptr,
                              kTipFontSize, 0, _TEXT_STYLE_NORMAL, kTipBackColour);
}

// The tip is built again at each showing, because the time left in it changes.
void CMagicFieldManager::ShowFieldTip(DWORD idField, int nX, int nY) {
    CMagicField* pField = FindField(idField);
    if (!pField) return;
    pField->BuildTip();
    pField->ShowTip(nX, nY);
}

// The tests run in a fixed order (map, number of fields, kind, relation) and the first that fails
// ends the check, so at most one notice is posted. A null type or a missing kind record refuses
// without a notice, and without a map the map test is skipped.
BOOL CMagicFieldManager::CanCreateField(const platform::data::CUseKindInfo* pType) const {
    if (!pType) return FALSE;
    CGameMap* pMap = GetGameMap();
    if (pMap && !pMap->CanPlaceField()) {
        PostPlain(145586);
        return FALSE;
    }
    // The hero may hold one field without this magic. At level 3 a third field is still allowed
    // while two stand, and a fourth is refused.
    CMagic* pLimit = g_objHero.GetMagic(kFieldLimitMagic);
    const int nLimit = pLimit ? static_cast<int>(pLimit->GetLevel()) : 1;
    if (static_cast<int>(OwnerFields(g_objHero.GetID()).size()) >= nLimit) {
        PostPlain(145587);
        return FALSE;
    }
    const platform::data::CRegionEffectInfo* pKind = FindFieldKind(pType->idKind);
    if (!pKind) return FALSE;
    // A break means the hero has the syndicate, group or team that the relation asks for.
    // Relations not listed ask for nothing.
    switch (pType->nRelation) {
    case CMagicField::RELATION_SYNDICATE: {
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        if (pSyn && pSyn->GetSynId() != 0) break;
        PostLine(145603, {pKind->strName.c_str()});
        return FALSE;
    }
    case CMagicField::RELATION_GROUP:
        if (g_objHero.GetSynInfo().idSyn != 0) break;
        PostLine(145604, {pKind->strName.c_str()});
        return FALSE;
    case CMagicField::RELATION_TEAM:
        if (g_objHero.GetTeam().GetAmount() > 0) break;
        PostLine(145605, {pKind->strName.c_str()});
        return FALSE;
    default:
        break;
    }
    return TRUE;
}

// Posts one line for each of the owner's fields with this relation. A field without a kind record
// is still announced, with an empty kind text.
void CMagicFieldManager::NoticeRelation(DWORD idOwner, int nRelation) {
    for (CMagicField* pField : OwnerFields(idOwner)) {
        if (pField->m_nRelation != nRelation) continue;
        const KindText kind(FindFieldKind(pField->m_idKind));
        // Team, syndicate and group share text 145607 and differ in its second argument: a fixed
        // text for the team, the field's own text for the others. Other relations use a text
        // without that argument.
        if (nRelation == CMagicField::RELATION_TEAM)
            PostLine(145607, {pField->GetOwnerName(), GameText(145606), MapName(), kind.szText, pField->GetKindName()});
        else if (nRelation == CMagicField::RELATION_SYNDICATE || nRelation == CMagicField::RELATION_GROUP)
            PostLine(145607, {pField->GetOwnerName(), pField->m_strText.c_str(), MapName(), kind.szText,
                              pField->GetKindName()});
        else
            PostLine(145590, {pField->GetOwnerName(), MapName(), kind.szText, pField->GetKindName()});
    }
}

// Both types must lead to a kind, or nothing is posted. The second type's name goes in before the
// first's, and the order of the arguments must match the text.
void CMagicFieldManager::NoticeConflict(WORD usFirstType, WORD usSecondType, int nNumber, const char* pszName) {
    const platform::data::CRegionEffectInfo* pFirst = KindOfType(usFirstType);
    const platform::data::CRegionEffectInfo* pSecond = KindOfType(usSecondType);
    if (!pFirst || !pSecond) return;
    PostLine(145591, {nNumber, pszName, pSecond->strName.c_str(), pFirst->strName.c_str()});
}

// Unlike NoticeRelation, this passes over fields whose kind record is missing.
void CMagicFieldManager::NoticeOwnerFields(DWORD idOwner) {
    for (CMagicField* pField : OwnerFields(idOwner)) {
        const platform::data::CRegionEffectInfo* pKind = FindFieldKind(pField->m_idKind);
        if (!pKind) continue;
        const KindText kind(pKind);
        PostLine(145592, {pField->GetOwnerName(), MapName(), kind.szText, pField->GetKindName()});
    }
}

void CMagicFieldManager::NoticeOwnerFieldsText(DWORD idOwner, const char* pszText) {
    if (!pszText) return;
    // The caller's text is cut to 128 bytes once, ahead of the loop, and the zeroed extra byte
    // lies beyond the copy's limit.
    char szText[129] = {};
    CopyDBCSString(szText, pszText, 128);
    for (CMagicField* pField : OwnerFields(idOwner)) {
        const platform::data::CRegionEffectInfo* pKind = FindFieldKind(pField->m_idKind);
        if (!pKind) continue;
        const KindText kind(pKind);
        PostLine(145595, {pField->GetOwnerName(), szText, MapName(), kind.szText, pField->GetKindName()});
    }
}

// Works from the type alone, so no field of that type has to exist.
void CMagicFieldManager::NoticeKindText(DWORD dwType, const char* pszText) {
    const platform::data::CRegionEffectInfo* pKind = KindOfType(dwType);
    if (!pKind || !pszText) return;
    const KindText kind(pKind);
    PostLine(145599, {pszText, kind.szText, pKind->strName.c_str()});
}

// Type 0 has a notice of its own, while an unknown type posts nothing.
void CMagicFieldManager::NoticeKind(DWORD dwType) {
    if (dwType == 0) {
        PostPlain(145593);
        return;
    }
    if (const platform::data::CRegionEffectInfo* pKind = KindOfType(dwType))
        PostLine(145594, {pKind->strName.c_str()});
}
