/*
 * Turns the bracketed tags of task texts into names, links and counters, and works out where a
 * task sends the hero next. ExpandTaskTags finds each tag, splits it at spaces and lets
 * TaskTextRenderTag resolve it against map, role, item, route and hero data. TaskLineProgress
 * reads the counter tags with the same token layout, so a change to that layout must be made in
 * both. GetTaskNextPlace picks a route point id from the task's state, and GoToTaskNextPlace looks
 * it up and hands it to GoToTaskPlace.
 */
#include "ui/tasks/TaskText.h"

#include <cstdlib>
#include <vector>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/core/Gbk.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/TaskPlace.h"

namespace {

using platform::data::CRoutePointInfo;
using platform::data::CTaskInfo;

constexpr DWORD kTaskTextPlaceLink = 240013;
constexpr DWORD kTaskTextItemLink = 240017;
constexpr DWORD kTaskTextPathLink = 240019;
constexpr DWORD kTaskTextNoPlace = 240080;
constexpr DWORD kTaskTextItemCount = 240120;
// The journal's path names are kept in 32 bytes.
constexpr int kTaskTextJournalNameSize = 32;

// The next byte `ch` at or after a character boundary `from`, never a trail
// byte of a double-byte character; npos when there is none.
size_t TaskTextFindChar(const std::string& text, char ch, size_t from) {
    // The trail byte of a GBK character can have the same value as '[' or ']', so a plain byte
    // search could cut a name in half. Starting inside a character would break the pairing, which
    // is why the start must be a boundary.
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == ch) return i;
        if (IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size()) ++i;
    }
    return std::string::npos;
}

// A token that does not start with a number reads as 0, which is then looked up like any other id.
int TaskTextNumber(const std::string& token) { return std::atoi(token.c_str()); }

// Formats into the 1024-byte rendering; false when the text does not format.
bool TaskTextRender(std::string& out, const char* pszFormat, std::initializer_list<GameTextArg> args) {
    char szBuf[1024];
    if (!FormatGameText(szBuf, sizeof szBuf, pszFormat, args)) return false;
    out = szBuf;
    return true;
}

// A plain word, cut to the 1024-byte rendering.
bool TaskTextRenderWord(std::string& out, const char* pszWord) { return TaskTextRender(out, "%s", {pszWord}); }

// Null when the role data or the record is missing, which leaves the tag unresolved. The pointer
// refers to the record's own string and is used at once.
const char* TaskTextNpcName(int idNpc) {
    IRoleData* pRole = RoleDataQuery();
    const platform::data::CNpcTypeInfo* pInfo = pRole ? pRole->QueryInfo17(static_cast<DWORD>(idNpc)) : nullptr;
    return pInfo ? pInfo->strName.c_str() : nullptr;
}

const char* TaskTextItemName(int idType) {
    CItemTypeData* pTypes = GetItemTypeData();
    return pTypes ? pTypes->GetTypeName(static_cast<DWORD>(idType)) : nullptr;
}

// The rendering of one tag's tokens (token 0 the name with its "["); false
// when the tag does not resolve.
bool TaskTextRenderTag(const std::vector<std::string>& tokens, TASK_TEXT_RENDERING rendering, std::string& out) {
    // The trace gets plain words; both other renderings get links. The places-only one also leaves
    // item and counter tags unresolved, so they stay in the text as written.
    const bool bJournal = rendering != TASK_TEXT_TRACE;
    const bool bPlacesOnly = rendering == TASK_TEXT_PLACE_LINKS;
    const size_t n = tokens.size();
    const std::string& strName = tokens[0];
    if (strName == "[map") {
        // Two layouts share this name. "[map 1002 300 200]" has four tokens and takes the name
        // from the map's record; "[map Market 1002 300 200]" has five and brings its own name, so
        // the numbers sit one token later. Places-only rendering resolves just the second.
        if (n == 4 && !bPlacesOnly) {
            CGameMap* pMap = GetGameMap();
            const MapInfo* pInfo = pMap ? pMap->GetMapInfo(static_cast<OBJID>(TaskTextNumber(tokens[1]))) : nullptr;
            if (!pInfo) return false;
            const char* pszMap = pInfo->strName.c_str();
            return bJournal ? TaskTextRender(out, GameText(kTaskTextPlaceLink),
                                     {tokens[1].c_str(), tokens[2].c_str(), tokens[3].c_str(), pszMap})
                            : TaskTextRenderWord(out, pszMap);
        }
        if (n == 5)
            return bJournal ? TaskTextRender(out, GameText(kTaskTextPlaceLink),
                                     {tokens[2].c_str(), tokens[3].c_str(), tokens[4].c_str(), tokens[1].c_str()})
                            : TaskTextRenderWord(out, tokens[1].c_str());
        return false;
    }
    if (strName == "[npc") {
        // Token 1 is the NPC id and tokens 3 to 5 are map, x and y; token 2 is not read, but it
        // must be there for the count to fit.
        if (n != 6) return false;
        const char* pszNpc = TaskTextNpcName(TaskTextNumber(tokens[1]));
        if (!pszNpc) return false;
        return bJournal ? TaskTextRender(out, GameText(kTaskTextPlaceLink),
                                 {tokens[3].c_str(), tokens[4].c_str(), tokens[5].c_str(), pszNpc})
                        : TaskTextRenderWord(out, pszNpc);
    }
    if (strName == "[path") {
        if (n < 2) return false;
        const CRoutePointInfo* pPoint = FindPathPoint(static_cast<DWORD>(TaskTextNumber(tokens[1])));
        if (!pPoint) return false;
        // A third token replaces the name of the route point; with any other count the point's own
        // name is shown.
        const char* pszPlace = n == 3 ? tokens[2].c_str() : pPoint->strName.c_str();
        if (!bJournal) return TaskTextRenderWord(out, pszPlace);
        char szName[kTaskTextJournalNameSize];
        SafeStrCopy(szName, sizeof szName, pszPlace);
        return TaskTextRender(out, GameText(kTaskTextPathLink),
                      {static_cast<int>(pPoint->idMap), pPoint->nCellX, pPoint->nCellY, szName});
    }
    // Place tags have all returned by now, so this stops the item and counter tags below for the
    // places-only rendering.
    if (bPlacesOnly) return false;
    if (strName == "[item") {
        if (n < 2) return false;
        const char* pszItem = TaskTextItemName(TaskTextNumber(tokens[1]));
        if (!pszItem) return false;
        return bJournal ? TaskTextRender(out, GameText(kTaskTextItemLink), {TaskTextNumber(tokens[1]), pszItem}) : TaskTextRenderWord(out, pszItem);
    }
    if (strName == "[chk_item") {
        if (n != 3) return false;
        const int idType = TaskTextNumber(tokens[1]);
        const char* pszItem = TaskTextItemName(idType);
        if (!pszItem) return false;
        // The held amount is not capped here: holding 7 of 5 required gives "7/5".
        const int nHeld = g_objHero.GetItemAmount(static_cast<DWORD>(idType));
        const int nRequired = TaskTextNumber(tokens[2]);
        return bJournal ? TaskTextRender(out, GameText(kTaskTextItemCount), {idType, pszItem, nHeld, nRequired})
                        : TaskTextRender(out, "%s %d/%d", {pszItem, nHeld, nRequired});
    }
    if (strName == "[chk_quest") {
        // Tokens are the task id, the counter index and the required count. This tag has no link
        // form, so journal and trace both show the bare "3/10".
        if (n != 4) return false;
        const DWORD dwCount = GetHeroTask()->GetTaskCounter(static_cast<DWORD>(TaskTextNumber(tokens[1])), TaskTextNumber(tokens[2]));
        return TaskTextRender(out, "%d/%d", {static_cast<int>(dwCount), TaskTextNumber(tokens[3])});
    }
    return false;
}

}  // namespace

std::string ExpandTaskTags(const std::string& strText, TASK_TEXT_RENDERING rendering) {
    std::string text = strText;
    size_t nScan = 0;
    for (;;) {
        const size_t nOpen = TaskTextFindChar(text, '[', nScan);
        if (nOpen == std::string::npos) break;
        // The first ']' after the '[' closes the tag. If there is none, the loop ends and the rest
        // of the text stays as it is.
        const size_t nClose = TaskTextFindChar(text, ']', nOpen);
        if (nClose == std::string::npos) break;
        std::vector<std::string> tokens;
        // The cut keeps the '[' and drops the ']', which is why tag names are compared as "[map"
        // and the last token carries no bracket.
        SplitString(text.substr(nOpen, nClose - nOpen), tokens, ' ');
        std::string strRendered;
        if (tokens.empty() || !TaskTextRenderTag(tokens, rendering, strRendered)) {
            // An unresolved tag stays in the text, and the scan goes on from its ']' so the same
            // '[' is not found again.
            nScan = nClose;
            continue;
        }
        text.replace(nOpen, nClose - nOpen + 1, strRendered);
        // Continuing behind the inserted text keeps brackets inside a name or link from being
        // expanded in turn. A tag at 5 replaced by 8 bytes resumes at 13.
        nScan = nOpen + strRendered.size();
    }
    return text;
}

// Adds up held divided by required for each counter tag of the line: 3 of 10 items and 1 of 4
// kills give 0.3 + 0.25 = 0.55. The sum is neither averaged nor clamped, so two filled counters
// give 2.0. A line without counters gives 0.
float TaskLineProgress(const std::string& strLine) {
    float fShare = 0.0f;
    size_t nScan = 0;
    for (;;) {
        const size_t nOpen = TaskTextFindChar(strLine, '[', nScan);
        if (nOpen == std::string::npos) break;
        const size_t nClose = TaskTextFindChar(strLine, ']', nOpen);
        if (nClose == std::string::npos) break;
        std::vector<std::string> tokens;
        SplitString(strLine.substr(nOpen, nClose - nOpen), tokens, ' ');
        nScan = nClose;
        // A required count of 0 or less is skipped, which also keeps the division below from
        // dividing by zero.
        if (tokens.size() == 3 && tokens[0] == "[chk_item" && TaskTextNumber(tokens[2]) > 0)
            fShare += static_cast<float>(g_objHero.GetItemAmount(static_cast<DWORD>(TaskTextNumber(tokens[1])))) /
                      static_cast<float>(TaskTextNumber(tokens[2]));
        else if (tokens.size() == 4 && tokens[0] == "[chk_quest" && TaskTextNumber(tokens[3]) > 0)
            fShare += static_cast<float>(
                          GetHeroTask()->GetTaskCounter(static_cast<DWORD>(TaskTextNumber(tokens[1])), TaskTextNumber(tokens[2]))) /
                      static_cast<float>(TaskTextNumber(tokens[3]));
    }
    return fShare;
}

std::string ReplaceTaskLineMarks(const std::string& strText) {
    std::string text;
    text.reserve(strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        if (strText.compare(i, 3, "[n]") == 0) {
            text += '\n';
            // Together with the loop's own step this passes the three bytes of the mark.
            i += 2;
            continue;
        }
        text += strText[i];
        // Copying both bytes of a character at once keeps the next comparison on a character
        // boundary, so a trail byte cannot begin a false "[n]".
        if (IsDBCSLeadByte(static_cast<BYTE>(strText[i])) && i + 1 < strText.size()) text += strText[++i];
    }
    return text;
}

// Line marks are replaced in the description alone; target lines are appended afterwards, each on
// its own line, and a "[n]" inside one stays as written. Tags are then expanded over the joined
// text.
std::string PrepareTaskDescription(const CTaskInfo& task) {
    std::string text = ReplaceTaskLineMarks(task.strDescribe);
    for (const std::string& strLine : task.vecTargetText) text += "\n" + strLine;
    return ExpandTaskTags(text, TASK_TEXT_JOURNAL);
}

const CTaskInfo* FindTaskRecord(DWORD idTask) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CTaskTable* pTable = pData ? pData->QueryTaskData() : nullptr;
    return pTable ? pTable->Find(idTask) : nullptr;
}

const CRoutePointInfo* FindPathPoint(DWORD idPoint) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable54()->Find(idPoint) : nullptr;
}

// A task the hero does not have leads to its accept point and a complete one to its finish point.
// Otherwise the first target still short decides, and 0 means that none is.
DWORD GetTaskNextPlace(const CTaskInfo& task) {
    const TaskState* pState = GetHeroTask()->FindTask(task.idTask);
    if (!pState) return task.idAcceptPath;
    if (pState->bComplete) return task.idFinishPath;
    // Targets count only as far as they have a text line: 3 targets with 2 lines check the first
    // 2.
    const size_t nLines = std::min(static_cast<size_t>(task.GetTargetAmount()), task.vecTargetText.size());
    for (size_t i = 0; i < nLines; ++i) {
        const platform::data::CTaskTarget target = task.GetTarget(static_cast<int>(i));
        const bool bCounterShort =
            target.sKind == 1 && GetHeroTask()->GetTaskCounter(task.idTask, target.usIndex) < target.usAmount;
        // Kind 1 compares a task counter and kind 2 the items held; a target of another kind is
        // never short. With 4 of 5 the target's path is returned, with 5 of 5 the loop moves on.
        const bool bItemShort = target.sKind == 2 && g_objHero.GetItemAmount(target.idItemType) < target.usAmount;
        if (bCounterShort || bItemShort) return target.idPath;
    }
    return 0;
}

// TRUE means that the walk was requested, not that the hero arrived. An id without a route point,
// which may be the 0 of a task with nothing short, ends in the message box and FALSE.
BOOL GoToTaskNextPlace(const CTaskInfo& task) {
    const CRoutePointInfo* pPoint = FindPathPoint(GetTaskNextPlace(task));
    if (!pPoint) {
        ShowMsgBox(GameText(kTaskTextNoPlace));
        return FALSE;
    }
    GoToTaskPlace(static_cast<int>(pPoint->idMap), pPoint->nCellX, pPoint->nCellY, pPoint->strName.c_str());
    return TRUE;
}
