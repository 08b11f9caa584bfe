// String actions that put text, sound or an effect in front of the player:
// map effects, sounds at a cell, link notices, speech bubbles, item
// broadcasts, notices for the windows and a message box.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/MapInfo.h"
#include "messages/MsgStringAction.h"
#include "effects/MagicEffect.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/SpeechHandlers.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// The handlers turn one string action record into chat lines, sounds, effects on a role or the
// map, or commands posted with data. Those that need numbers from the text read it with sscanf and
// leave before changing any state when a field is missing. The map position notices get a name and
// shown cell from ChatMapPos before they format anything, and the handlers that act on a role find
// it through ChatRole. The link handlers share two stores keyed by link id: the link ids and lines
// of the chat manager and the link records of the hero.
constexpr int kChatSystemChannel = 2005;

// A sound file the server names: a relative path inside the client folder.
bool ChatSoundPathIsSafe(const char* pszFile) {
    // Null and empty come first because the later tests read the first character. A leading slash
    // of either kind marks a rooted path, and a colon anywhere catches a drive prefix, so
    // "C:a.wav" is refused while "sound/a.wav" goes on to the loop.
    if (!pszFile || !pszFile[0] || pszFile[0] == '/' || pszFile[0] == '\\' || std::strchr(pszFile, ':')) return false;
    for (const char* p = pszFile; *p; ++p) {
        // The cast matters where char is signed: bytes from 0x80 up, as in non-ASCII file names,
        // would otherwise be negative and count as control characters.
        if (static_cast<unsigned char>(*p) < 0x20) return false;
        // At the last character p[1] is the terminator, so the look ahead stays inside the string.
        // Two dots in a row are refused wherever they stand, even in "a..b.wav".
        if (p[0] == '.' && p[1] == '.') return false;
    }
    return true;
}

// The role of the id in view or in any loaded map, the hero included.
CPlayer* ChatRole(OBJID id) {
    // The hero is answered from the global object without a map search. Id 0 means no role, and
    // the test keeps it from matching a hero whose own id is still 0.
    if (id != 0 && id == g_objHero.GetID()) return &g_objHero;
    return id ? GetGameMapManager()->FindRoleInAllMaps(id, TRUE) : nullptr;
}

// A numbered text used as a format: its conversions are checked against the
// values before anything is formatted, then the line goes to the chat.
void ChatFormatLine(DWORD idText, std::initializer_list<GameTextArg> args) {
    g_objChatMsgManager.AddMsgFormat(kChatSystemChannel, GameText(idText), args);
}

// The name and the shown cell of a map position; FALSE when the map has no record.
bool ChatMapPos(OBJID idMap, int nCellX, int nCellY, const char*& pszMap, int& nShownX, int& nShownY) {
    // A missing map and a missing record both give false with the outputs untouched, so callers
    // must not use them then.
    CGameMap* pMap = GetGameMap();
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(idMap) : nullptr;
    if (!pInfo) return false;
    // This points into the map record's own string and is no copy, so it is only good while that
    // record stays unchanged.
    pszMap = pInfo->strName.c_str();
    pMap->ConvertMapPos(idMap, static_cast<DWORD>(nCellX), static_cast<DWORD>(nCellY), nShownX, nShownY);
    return true;
}

}  // namespace

namespace msgstract {

// The text is "map x y". Actions 480 and 488 send the finished sentence as data with a command,
// while 481, 483 and 487 each have their own numbered text for the chat.
void MapPosNotice(const CMsgStringAction::Record& rec) {
    int nMap = 0, nX = 0, nY = 0;
    if (std::sscanf(rec.szText, "%d %d %d", &nMap, &nX, &nY) != 3) return;
    const char* pszMap = "";
    int nShownX = 0, nShownY = 0;
    if (!ChatMapPos(static_cast<OBJID>(nMap), nX, nY, pszMap, nShownX, nShownY)) return;
    switch (rec.usAction) {
        case STRACT_MAPPOS_480:
        case STRACT_MAPPOS_488: {
            char szWords[256];
            // When the text cannot be formatted, neither of the two commands below is posted.
            if (!FormatGameText(szWords, sizeof szWords, GameText(240345), {pszMap, nShownX, nShownY})) return;
            CMyData data;
            data["szWords"].SetString(szWords);
            PostCmdData(4262, data);
            PostCmd1126(131, 0);
            return;
        }
        case STRACT_MAPPOS_481: ChatFormatLine(240346, {pszMap, nShownX, nShownY}); return;
        case STRACT_MAPPOS_483: ChatFormatLine(240348, {pszMap, nShownX, nShownY}); return;
        case STRACT_MAPPOS_487: ChatFormatLine(240352, {pszMap, nShownX, nShownY}); return;
        default: return;
    }
}

void MapPosNameNotice(const CMsgStringAction::Record& rec) {
    int nMap = 0, nX = 0, nY = 0;
    char szName[128];
    // The name comes last and must be one word, since %s stops at white space. The width 127
    // leaves one byte of szName for the terminator.
    if (std::sscanf(rec.szText, "%d %d %d %127s", &nMap, &nX, &nY, szName) != 4) return;
    const char* pszMap = "";
    int nShownX = 0, nShownY = 0;
    if (!ChatMapPos(static_cast<OBJID>(nMap), nX, nY, pszMap, nShownX, nShownY)) return;
    // Action 482 takes text 240347 and 484 takes 240349; whatever else is routed here falls to
    // 240350.
    const DWORD idText = rec.usAction == STRACT_MAPPOS_482 ? 240347 : rec.usAction == STRACT_MAPPOS_484 ? 240349 : 240350;
    ChatFormatLine(idText, {szName, pszMap, nShownX, nShownY});
}

void MapPosValuesNotice(const CMsgStringAction::Record& rec) {
    int nMap = 0, nX = 0, nY = 0, nValue1 = 0, nValue2 = 0;
    // The two values after the position are passed on as they came; only the cell is converted.
    if (std::sscanf(rec.szText, "%d %d %d %d %d", &nMap, &nX, &nY, &nValue1, &nValue2) != 5) return;
    const char* pszMap = "";
    int nShownX = 0, nShownY = 0;
    if (!ChatMapPos(static_cast<OBJID>(nMap), nX, nY, pszMap, nShownX, nShownY)) return;
    ChatFormatLine(240351, {pszMap, nShownX, nShownY, nValue1, nValue2});
}

void NamePosNotice(const CMsgStringAction::Record& rec) {
    char szName[128];
    int nMap = 0, nX = 0, nY = 0;
    if (std::sscanf(rec.szText, "%127s %d %d %d", szName, &nMap, &nX, &nY) != 4) return;
    // The raw cell is the fallback when no map is loaded. Unlike the notices above, this one needs
    // no map record, because its line does not name the map.
    int nShownX = nX, nShownY = nY;
    if (CGameMap* pMap = GetGameMap())
        pMap->ConvertMapPos(static_cast<OBJID>(nMap), static_cast<DWORD>(nX), static_cast<DWORD>(nY), nShownX, nShownY);
    // The texts follow the order of the actions, so both must stay consecutive: the first action
    // gives 300378, the one two after it 300380.
    const DWORD idText = 300378 + static_cast<DWORD>(rec.usAction - STRACT_NAMEPOS_490);
    ChatFormatLine(idText, {szName, nShownX, nShownY});
}

void FriendExp(const CMsgStringAction::Record& rec) {
    g_objHero.GetBodyEffect().Add("FriendExp01");
    // The divisor is a double to keep the fraction: 9000 is shown from 1.5, not 1.
    ChatFormatLine(145924, {static_cast<double>(rec.dwData) / 6000.0});
    PostCmd(1639);
}

void RoleMark(const CMsgStringAction::Record& rec) {
    if (CPlayer* pRole = ChatRole(rec.dwData)) pRole->AddFlag(32);
}

void MapEffect(const CMsgStringAction::Record& rec) {
    CGameMap* pMap = GetGameMap();
    if (!pMap || !rec.szText[0]) return;
    int nWorldX = 0, nWorldY = 0;
    // The record holds a cell, but AddMapEffect takes a world position, so the cell is converted
    // first.
    pMap->Cell2World(rec.usData1, rec.usData2, &nWorldX, &nWorldY);
    pMap->AddMapEffect(CMyPos{nWorldX, nWorldY}, rec.szText, FALSE, TRUE, 0);
}

void PlaySoundAt(const CMsgStringAction::Record& rec) {
    // The path comes from the record, so it is checked before either play call sees it.
    if (!ChatSoundPathIsSafe(rec.szText)) {
        LogMsg("string action 20: sound file refused");
        return;
    }
    IRoleData* pData = RoleDataQuery();
    if (!pData) return;
    // Cell 0,0 stands for "no position" and plays the sound without a place, so that one cell
    // cannot be used for a positioned sound.
    if (rec.usData1 == 0 && rec.usData2 == 0) {
        pData->PlaySound(rec.szText);
        return;
    }
    int nWorldX = 0, nWorldY = 0;
    // Without a map the position stays at world 0,0 and the sound is still played.
    if (CGameMap* pMap = GetGameMap()) pMap->Cell2World(rec.usData1, rec.usData2, &nWorldX, &nWorldY);
    pData->PlaySound3D(rec.szText, nWorldX, nWorldY, 0, 3000, 0, 100);
}

// Adds the notice line and marks the link id as answered; LinkQuery33 does the same when the id is
// the latest link.
void LinkNotice(const CMsgStringAction::Record& rec) {
    g_objChatMsgManager.AddMsgById(190051, kChatSystemChannel, 0xff0000);
    g_objChatMsgManager.SetAnsweredLinkId(rec.dwData);
}

// The second value picks the command and the first is its argument; a second value other than 0 or
// 1 posts nothing.
void LinkPage(const CMsgStringAction::Record& rec) {
    if (rec.usData2 == 0) PostCmd(1482, rec.usData1);
    if (rec.usData2 == 1) PostCmd(1481, rec.usData1);
}

void QiHole(const CMsgStringAction::Record& rec) {
    char szText[64];
    rec.GetString(0, szText, sizeof szText);
    int nRole = 0, nUnused = 0, nKind = 0;
    // The middle number is read only to reach the third. "1000 0 2" adds qi_hole2 to role 1000,
    // while a kind other than 1 or 2 leaves before the role is looked up.
    if (std::sscanf(szText, "%d %d %d", &nRole, &nUnused, &nKind) != 3 || (nKind != 1 && nKind != 2)) return;
    if (CPlayer* pRole = ChatRole(static_cast<OBJID>(nRole))) pRole->GetBodyEffect().Add(nKind == 1 ? "qi_hole1" : "qi_hole2");
}

void ChatFace(const CMsgStringAction::Record& rec) {
    char szName[32];
    rec.GetString(0, szName, sizeof szName);
    CMyData data;
    data["name"].SetString(szName);
    PostCmdData(3712, data);
}

// The text is an argument and not the format, so percent signs in it are printed as they are.
void ServerDebug(const CMsgStringAction::Record& rec) { DebugMsg("Server Debug: %s", rec.szText); }

void RoleSay(const CMsgStringAction::Record& rec) {
    // ChatRole would also find the hero, so the hero's own id has to be turned away before the
    // lookup.
    if (rec.dwData == g_objHero.GetID()) return;
    if (CPlayer* pRole = ChatRole(rec.dwData)) pRole->GetSpeechBubble().SetText(rec.szText, 6000, 1.0f);
}

void ItemBroadcast(const CMsgStringAction::Record& rec) {
    char szPlayer[128], szItem[128];
    int nTier = 0;
    if (std::sscanf(rec.szText, "%127s %d %127s", szPlayer, &nTier, szItem) != 3) return;
    // Zero means that no tier matched, which is tested once after all the ranges.
    DWORD idTier = 0;
    // Within the two ranges the last digit picks the text: tier 13 gives 340133 and tier 23 gives
    // 340123. Tiers 30 to 60 match only on the exact ten, so 35 drops the broadcast.
    if (nTier >= 10 && nTier <= 19) idTier = 340130 + static_cast<DWORD>(nTier - 10);
    if (nTier >= 20 && nTier <= 29) idTier = 340120 + static_cast<DWORD>(nTier - 20);
    if (nTier == 30) idTier = 340142;
    if (nTier == 40) idTier = 340143;
    if (nTier == 50) idTier = 340144;
    if (nTier == 60) idTier = 340145;
    if (idTier == 0) return;
    char szLine[512];
    // dwData has two uses: 2009 selects the other sentence here, and the same number is the
    // channel of the line below.
    if (!FormatGameText(szLine, sizeof szLine, GameText(rec.dwData == 2009 ? 340141 : 340140),
                        {szPlayer, GameText(idTier), szItem}))
        return;
    // The line holds the names as they came: it is added as it is, never
    // used as a format.
    g_objChatMsgManager.AddMsg(szLine, static_cast<int>(rec.dwData), 0xff0000, 0, 0, 0);
}

void HurtNotice(const CMsgStringAction::Record& rec) {
    char szName[128];
    int nHurt = 0, nExp = 0;
    // The name must be a single word before the two numbers; unless all three are read, no data is
    // posted.
    if (std::sscanf(rec.szText, "%127s %d %d", szName, &nHurt, &nExp) != 3) return;
    CMyData data;
    data["name"].SetString(szName);
    data["Hurt"].SetInt(nHurt);
    data["Exp"].SetInt(nExp);
    PostCmdData(3971, data);
}

void NameNotice(const CMsgStringAction::Record& rec) {
    char szName[128];
    int nExp = 0;
    if (std::sscanf(rec.szText, "%127s %d", szName, &nExp) != 2) return;
    CMyData data;
    data["name"].SetString(szName);
    data["Exp"].SetInt(nExp);
    PostCmdData(3972, data);
}

void MsgBoxNotice(const CMsgStringAction::Record& /*rec*/) {
    char szText[128];
    // The text goes through "%s" so that it is not read as a format, and it is cut at 127 bytes.
    std::snprintf(szText, sizeof szText, "%s", GameText(290446));
    ShowMsgBox(szText);
}

void LinkCheck(const CMsgStringAction::Record& /*rec*/) {
    CHero& hero = g_objHero;
    // Without the marker in the pending link only a command is posted; with it, the chat gets a
    // line built from the pending target.
    if (hero.m_strPendingLink.find("HYLINK") == std::string::npos) {
        PostCmd(1631);
        return;
    }
    g_objChatMsgManager.AddMsgFormat(2000, GameText(142310), {hero.m_strPendingLinkTarget.c_str()});
}

void LinkQuery33(const CMsgStringAction::Record& rec) {
    // The latest link is only marked as answered and keeps its record. For an older id the hero's
    // record is deleted and the two commands are posted.
    if (rec.dwData == g_objChatMsgManager.GetLatestLinkId()) {
        g_objChatMsgManager.AddMsgById(190051, kChatSystemChannel, 0xff0000);
        g_objChatMsgManager.SetAnsweredLinkId(rec.dwData);
        return;
    }
    CHero& hero = g_objHero;
    hero.DelLinkRecord(rec.dwData);
    hero.FormatName(GameText(190026));
    PostCmd(3213);
    PostCmd(1086);
}

void LinkQuery34(const CMsgStringAction::Record& rec) {
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    rec.GetString(0, szText, sizeof szText);
    // The text is replaced both in the chat line and in the hero's record of the same id, so the
    // two do not drift apart.
    g_objChatMsgManager.SetLinkLineText(rec.dwData, szText);
    g_objHero.SetLinkRecordText(rec.dwData, szText);
    g_objChatMsgManager.SetAnsweredLinkId(rec.dwData);
}

void LinkQuery35(const CMsgStringAction::Record& rec) {
    CHero& hero = g_objHero;
    // An older link loses its record and the latest is marked as answered, but the steps after
    // this run in both cases, unlike in LinkQuery33.
    if (rec.dwData != g_objChatMsgManager.GetLatestLinkId())
        hero.DelLinkRecord(rec.dwData);
    else
        g_objChatMsgManager.SetAnsweredLinkId(rec.dwData);
    hero.FormatName(GameText(190027));
    PostCmd(1086);
    PostCmd(3213);
}

void RoleDataText(const CMsgStringAction::Record& rec) {
    // The range must be checked before the subtraction below, which is unsigned: 1 to 4 become 23
    // down to 20, and anything above 24 would wrap.
    if (rec.dwData < 1 || rec.dwData > 4) return;
    IRoleDataEx* pData = RoleDataQueryEx();
    const char* pszFormat = pData ? pData->QueryInfo27(24 - rec.dwData, 0) : nullptr;
    if (!pszFormat) return;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    rec.GetString(0, szText, sizeof szText);
    CGameMap* pMap = GetGameMap();
    // The format comes from the role data; the record's text is only an argument, and without a
    // map the name is empty.
    g_objChatMsgManager.AddMsgFormat(kChatSystemChannel, pszFormat, {szText, pMap ? pMap->GetName() : ""});
}

void Speech(const CMsgStringAction::Record& rec) {
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    rec.GetString(0, szText, sizeof szText);
    CallSpeechHandler(rec.usData2, szText, rec.usData1);
}

void RoleLink(const CMsgStringAction::Record& rec) {
    int nSource = 0, nTarget = 0, nCount = 0, nSeconds = 0, nUnused = 0, nMagicType = 0;
    // All six numbers must be read, although the fifth serves only to reach the magic type.
    if (std::sscanf(rec.szText, "%d %d %d %d %d %d", &nSource, &nTarget, &nCount, &nSeconds, &nUnused, &nMagicType) !=
        6)
        return;
    // Seconds become milliseconds, 5 giving 5000. The cast comes before the product so that a
    // large value wraps as unsigned instead of overflowing a signed int.
    const DWORD dwDuration = static_cast<DWORD>(nSeconds) * 1000;
    // The default has to be set before either SetLink call, so that both ends hold the same count.
    if (nCount == 0) nCount = 5;
    CPlayer* pSource = ChatRole(static_cast<OBJID>(nSource));
    CPlayer* pTarget = ChatRole(static_cast<OBJID>(nTarget));
    if (!pSource || !pTarget) return;
    // The target drops its commands and syncs its position before its cell is read for the effect
    // further down.
    pTarget->ResetCommands();
    pTarget->ResetCommandObject();
    pTarget->SyncPos(FALSE);
    pSource->SetLink(pSource->GetID(), pTarget->GetID(), nCount, dwDuration);
    // Both ends store the same source and target pair; the test avoids setting it twice when a
    // role is linked to itself.
    if (pTarget != pSource) pTarget->SetLink(pSource->GetID(), pTarget->GetID(), nCount, dwDuration);
    // The state takes an end tick, not a length, so the duration is added to the current time.
    if (pTarget == &g_objHero || pTarget->IsOwnedByHero()) g_objHero.SetTimedState(400, timeGetTime() + dwDuration);
    const int nCellX = pTarget->GetPosX(), nCellY = pTarget->GetPosY();
    CMagicEffect* pEffect =
        CMagicEffect::CreateNew2(pSource->GetID(), nCellX, nCellY, 70480, static_cast<int>(nMagicType), 0);
    // The links are already set here, so they remain even when no effect could be created.
    if (!pEffect) return;
    // The target is added before the effect is handed to the map. Without a map nothing would hold
    // the effect, so it is deleted here.
    pEffect->AddTarget(pTarget->GetID(), 0, nCellX, nCellY, -1);
    // The client's magic effects live in the map's effect list.
    if (CGameMap* pMap = GetGameMap())
        pMap->AddDeferred(pEffect);
    else
        delete pEffect;
}

void MapRegion(const CMsgStringAction::Record& rec) {
    if (CGameMap* pMap = GetGameMap()) pMap->SetRegionValue(rec.dwData);
}

}  // namespace msgstract
