/*
 * Takes the hero across several maps by finding a chain of links in a table of maps and walking it
 * one map at a time. LoadRelationFile fills the table; StartAutoRun has SearchRoute build
 * m_vecRoute and RunNextLeg send the hero to the exit of the current map through the auto path
 * manager. ChangeMap handles the crossing and advances m_nStep, after which RunNextLeg starts the
 * next leg. The search goes depth first, with m_vecVisited as its trail, so the route it finds
 * need not be the shortest.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "AutoRunSerial"
#include "ui/tasks/AutoRunSerial.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgHeroTask2031.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

constexpr DWORD kTextPageSize = 310202;
constexpr DWORD kTextNoRoute = 310203;
constexpr int kDefaultPageSize = 6;
// A teleporter's dialog is answered with at most this many options.
constexpr size_t kMaxAnswers = 64;

// A key of the relation file as an integer (0 when missing).
int RelationValue(const char* pszFile, const char* pszSection, const char* pszKey) {
    char szValue[512] = "";
    GetPrivateProfileStringA(pszSection, pszKey, "", szValue, sizeof szValue, pszFile);
    // A missing key, an empty value and text that is no number give 0 alike, so callers cannot
    // tell them from a written 0.
    return std::atoi(szValue);
}

int LinkValue(const char* pszFile, const char* pszSection, const char* pszFormat, int i) {
    char szKey[32];
    // With the format "Linkmap%d" and i = 2 the key read is "Linkmap2".
    std::snprintf(szKey, sizeof szKey, pszFormat, i);
    return RelationValue(pszFile, pszSection, szKey);
}

}  // namespace

CAutoRunSerial::CAutoRunSerial() {
    LoadRelationFile();
    const int nPage = std::atoi(GameText(kTextPageSize));
    // The page size is kept at 1 or more because TeleportAnswers divides by it.
    m_nPageSize = nPage < 1 ? kDefaultPageSize : nPage;
}

void CAutoRunSerial::LoadRelationFile(const char* pszFile) {
    // The table is emptied before the file is read, so a missing file leaves no maps and routes to
    // another map are not found.
    m_mapRelation.clear();
    std::string strBytes;
    if (!pszFile || !platform::ReadWholeFile(pszFile, strBytes)) {
        if (!m_bMissingLogged) LogMsg("%s not found!", pszFile ? pszFile : "");
        m_bMissingLogged = true;
        return;
    }
    size_t nPos = 0;
    while (nPos < strBytes.size() && m_mapRelation.size() < MAX_MAPS) {
        size_t nEnd = strBytes.find('\n', nPos);
        if (nEnd == std::string::npos) nEnd = strBytes.size();
        // Lines are read 255 characters at a time, as the system's line reader does.
        const std::string strLine = strBytes.substr(nPos, std::min<size_t>(nEnd - nPos, MAX_LINE));
        // The position moves past the line's end even when the line was cut, so the rest of an
        // overlong line is not taken for a new one.
        nPos = nEnd + 1;
        if (strLine.empty() || strLine[0] != '[') continue;
        // The conversion stops at the closing bracket: "[1002]" gives 1002, which is also the
        // section name for the reads below.
        const int idMap = std::atoi(strLine.c_str() + 1);
        const std::string strSection = std::to_string(idMap);
        const char* pszSection = strSection.c_str();
        // Element 0 describes the map itself, its cell and NPC, and the links follow from index 1,
        // so Linkmap0 lands at index 1. The searches rely on this: they start at 1 and take the
        // size less one as the number of links.
        std::vector<MapLinkRecord> vecLinks(1, MapLinkRecord{});
        MapLinkRecord& head = vecLinks[0];
        head.nCellX = RelationValue(pszFile, pszSection, "Cellx");
        head.nCellY = RelationValue(pszFile, pszSection, "Celly");
        head.nNpcId = RelationValue(pszFile, pszSection, "Npcid");
        head.nLinkAmount = RelationValue(pszFile, pszSection, "Linkamount");
        // A negative amount counts as no links, and one above MAX_LINKS is cut to it; the head
        // keeps the number as read.
        const int nLinks = std::max(0, std::min<int>(head.nLinkAmount, MAX_LINKS));
        for (int i = 0; i < nLinks; ++i) {
            MapLinkRecord link{};
            link.nLinkMap = LinkValue(pszFile, pszSection, "Linkmap%d", i);
            link.nLinkIndex = LinkValue(pszFile, pszSection, "LinkIndex%d", i);
            link.nLinkType = LinkValue(pszFile, pszSection, "Linktype%d", i);
            link.nSwitchType = LinkValue(pszFile, pszSection, "SwitchType%d", i);
            link.nSwitchSourceX = LinkValue(pszFile, pszSection, "SwitchSourceX%d", i);
            link.nSwitchSourceY = LinkValue(pszFile, pszSection, "SwitchSourceY%d", i);
            link.nSwitchTargetX = LinkValue(pszFile, pszSection, "SwitchTargetX%d", i);
            link.nSwitchTargetY = LinkValue(pszFile, pszSection, "SwitchTargetY%d", i);
            vecLinks.push_back(link);
        }
        m_mapRelation[idMap] = std::move(vecLinks);
    }
}

// The pointer goes into the table itself and holds only until LoadRelationFile runs again.
const std::vector<MapLinkRecord>* CAutoRunSerial::Links(int idMap) const {
    const auto it = m_mapRelation.find(idMap);
    return it == m_mapRelation.end() ? nullptr : &it->second;
}

bool CAutoRunSerial::IsVisited(int idMap) const {
    for (int id : m_vecVisited)
        if (id == idMap) return true;
    return false;
}

void CAutoRunSerial::StartAutoRun(int idMap, int nCellX, int nCellY) {
    m_bRunning = 1;
    CGameMap* pMap = GetGameMap();
    SearchRoute(pMap ? static_cast<int>(pMap->GetID()) : 0, idMap, nCellX, nCellY);
    RunNextLeg();
}

std::vector<MapLinkRecord> CAutoRunSerial::SearchRoute(int idFrom, int idTo, int nCellX, int nCellY) {
    m_nStep = 0;
    m_vecVisited.clear();
    m_vecRoute.clear();
    m_idTargetMap = idTo;
    m_nTargetX = nCellX;
    m_nTargetY = nCellY;
    if (idFrom == idTo) {
        // The start map alone: the one leg walks to the target cell.
        MapLinkRecord start{};
        if (const std::vector<MapLinkRecord>* pLinks = Links(idFrom); pLinks && !pLinks->empty()) start = pLinks->front();
        start.nLinkMap = idFrom;
        m_vecRoute.push_back(start);
        return m_vecRoute;
    }
    // Puts the start map in as element 0. If it has no section the route stays empty, and the
    // search is not begun.
    AddPath(idFrom, -1);
    if (m_vecRoute.empty() || FindPath(idFrom, idTo) == ROUTE_NONE) m_vecRoute.clear();
    return m_vecRoute;
}

int CAutoRunSerial::AddPath(int idMap, int nIndex) {
    int nResult = -1;
    DEBUG_TRY
    const std::vector<MapLinkRecord>* pFound = Links(idMap);
    if (!pFound) return -1;
    const std::vector<MapLinkRecord> vecLinks = *pFound;
    // The index -1 adds the map itself rather than a link; the answer is -1 here too, so
    // SearchRoute looks at the route instead of the result.
    if (nIndex == -1) {
        MapLinkRecord head = vecLinks.empty() ? MapLinkRecord{} : vecLinks.front();
        head.nLinkMap = idMap;
        m_vecRoute.push_back(head);
        return -1;
    }
    if (nIndex < 0 || nIndex >= static_cast<int>(vecLinks.size())) return -1;
    // The link taken may lie after nIndex: asked for 2, with link 2 leading to a visited map and
    // link 3 to a new one, the method adds link 3 and returns 3.
    int nChosen = -1;
    // A link into a map without a section of its own is never taken.
    for (int i = nIndex; i < static_cast<int>(vecLinks.size()); ++i) {
        const int idInto = vecLinks[static_cast<size_t>(i)].nLinkMap;
        const std::vector<MapLinkRecord>* pInto = Links(idInto);
        if (!IsVisited(idInto) && pInto && !pInto->empty()) {
            nChosen = i;
            break;
        }
    }
    if (nChosen < 0) return -1;
    const MapLinkRecord& link = vecLinks[static_cast<size_t>(nChosen)];
    const std::vector<MapLinkRecord>* pInto = Links(link.nLinkMap);
    if (!pInto || pInto->empty()) return -1;
    // A route element joins two things: the link that leads into a map, and that map's own cell
    // and NPC. RunNextLeg and ChangeMap therefore read the way out of the current map from the
    // next element.
    MapLinkRecord element = link;
    element.nCellX = pInto->front().nCellX;
    element.nCellY = pInto->front().nCellY;
    element.nNpcId = pInto->front().nNpcId;
    m_vecRoute.push_back(element);
    nResult = nChosen;
    DEBUG_CATCH("{CAutoRunSerial::AddPath}")
    return nResult;
}

int CAutoRunSerial::FindPath(int idFrom, int idTo) {
    int nResult = ROUTE_NONE;
    DEBUG_TRY
    nResult = Search(false, idFrom, idTo);
    DEBUG_CATCH("{CAutoRunSerial::FindPath}")
    return nResult;
}

int CAutoRunSerial::FindSibling(int idMap, int idTo) {
    int nResult = ROUTE_NONE;
    DEBUG_TRY
    nResult = Search(true, idMap, idTo);
    DEBUG_CATCH("{CAutoRunSerial::FindSibling}")
    return nResult;
}

// FindPath and FindSibling end in calls of each other; the loop makes those
// calls in turn, so a table of any shape neither deepens the stack nor runs
// without end (the bound answers "no route").
int CAutoRunSerial::Search(bool bSibling, int idMap, int idTo) {
    for (int nStep = 0; nStep < MAX_SEARCH_STEPS; ++nStep) {
        bool bNextSibling = false;
        int idNext = 0;
        const int nResult =
            bSibling ? FindSiblingStep(idMap, idTo, bNextSibling, idNext) : FindPathStep(idMap, idTo, bNextSibling, idNext);
        // Results must not be negative, since a negative one means that bNextSibling and idNext
        // name the step to make next.
        if (nResult >= 0) return nResult;
        bSibling = bNextSibling;
        idMap = idNext;
    }
    return ROUTE_NONE;
}

// One FindPath: a result, or -1 with the next call to make.
int CAutoRunSerial::FindPathStep(int idFrom, int idTo, bool& bSibling, int& idNext) {
    // The trail grows by one map per step, in line with the route; FindSiblingStep takes the last
    // entry off again when it leaves a dead end.
    m_vecVisited.push_back(idFrom);
    const std::vector<MapLinkRecord>* pLinks = Links(idFrom);
    if (!pLinks) return ROUTE_NONE;
    const int nLinks = static_cast<int>(pLinks->size()) - 1;
    // A link leads somewhere only into a map of the table.
    auto leadsOn = [this](const MapLinkRecord& link) { return Links(link.nLinkMap) != nullptr; };
    // Links straight to the goal are tried before going deeper, so a goal next door is not reached
    // by a detour through an earlier link.
    for (int i = 1; i <= nLinks; ++i) {
        const MapLinkRecord& link = (*pLinks)[static_cast<size_t>(i)];
        if (link.nLinkMap == idTo && leadsOn(link) && AddPath(idFrom, i) >= 0) return ROUTE_FOUND;
    }
    for (int i = 1; i <= nLinks; ++i) {
        const MapLinkRecord& link = (*pLinks)[static_cast<size_t>(i)];
        if (IsVisited(link.nLinkMap) || !leadsOn(link)) continue;
        AddPath(idFrom, i);
        bSibling = false;
        idNext = link.nLinkMap;
        return -1;
    }
    // A dead end: the last element is idFrom and the one before it is the map it was entered from,
    // whose other links are tried next. With the start map alone there is nowhere to go back to.
    if (m_vecRoute.size() > 1) {
        bSibling = true;
        idNext = m_vecRoute[m_vecRoute.size() - 2].nLinkMap;
        return -1;
    }
    return ROUTE_NONE;
}

// One FindSibling: the route's last element led out of idMap into a dead end;
// the next link of idMap is tried, or the search goes further back.
int CAutoRunSerial::FindSiblingStep(int idMap, int idTo, bool& bSibling, int& idNext) {
    (void)idTo;
    const std::vector<MapLinkRecord>* pLinks = Links(idMap);
    if (!pLinks || m_vecRoute.size() < 2) return ROUTE_NONE;
    const int nLinks = static_cast<int>(pLinks->size()) - 1;
    // Copied because the element is taken off the route below.
    const MapLinkRecord last = m_vecRoute.back();
    int nMatch = -1;
    for (int i = 1; i <= nLinks; ++i) {
        const MapLinkRecord& link = (*pLinks)[static_cast<size_t>(i)];
        // The switch type is compared too, since two links of a map can lead to the same place in
        // different ways.
        if (link.nLinkMap == last.nLinkMap && link.nSwitchType == last.nSwitchType) {
            nMatch = i;
            break;
        }
    }
    if (nMatch < 0) return ROUTE_NONE;
    if (nMatch < nLinks) {
        m_vecRoute.pop_back();
        // The dead end is still on the trail while AddPath chooses, so a second link into it is
        // passed over. With route 1, 2 and links of map 1 to 2, 2 and 5, the search goes on at 5.
        const int j = AddPath(idMap, nMatch + 1);
        if (!m_vecVisited.empty()) m_vecVisited.pop_back();
        if (j >= 0 && j <= nLinks) {
            bSibling = false;
            idNext = (*pLinks)[static_cast<size_t>(j)].nLinkMap;
            return -1;
        }
    } else {
        if (!m_vecVisited.empty()) m_vecVisited.pop_back();
        m_vecRoute.pop_back();
    }
    // The front of the trail is the start map, pushed by the first step. If the route is down to
    // that map, the next step finds fewer than two elements and answers that there is no route.
    if ((m_vecRoute.size() == 1 || m_vecRoute.size() == 2) && !m_vecVisited.empty()) {
        bSibling = true;
        idNext = m_vecVisited.front();
        return -1;
    }
    if (m_vecRoute.size() > 2) {
        bSibling = true;
        idNext = m_vecRoute[m_vecRoute.size() - 2].nLinkMap;
        return -1;
    }
    return ROUTE_NONE;
}

void CAutoRunSerial::RunNextLeg() {
    m_bWaitMap = 0;
    const int nLegs = static_cast<int>(m_vecRoute.size());
    // The finished route is recognised by its step and not by its length: ChangeMap has by then
    // emptied the route and raised the step from 0 to 1. Tested after the check for an empty
    // route, a completed run would end with the message that no route exists.
    if (m_nStep != 0 && m_nStep >= nLegs) {
        m_bRunning = 0;
        Reset();
        GetDlgNpcScriptDialog().ShowWindow(0);
        return;
    }
    if (m_vecRoute.empty()) {
        ShowMsgBox(GameText(kTextNoRoute));
        Reset();
        return;
    }
    const MapLinkRecord& leg = m_vecRoute[static_cast<size_t>(m_nStep)];
    // The goal is the target cell on the last leg, the switch's source cell if the next element
    // has a switch type, and otherwise this map's own cell, where ChangeMap then talks to the NPC.
    int nGoalX = leg.nCellX, nGoalY = leg.nCellY;
    if (m_nStep == nLegs - 1) {
        nGoalX = m_nTargetX;
        nGoalY = m_nTargetY;
    } else if (const MapLinkRecord& next = m_vecRoute[static_cast<size_t>(m_nStep + 1)]; next.nSwitchType != 0) {
        nGoalX = next.nSwitchSourceX;
        nGoalY = next.nSwitchSourceY;
    }
    // MoveTo does not post the arrival notice when the hero already stands at the goal, so it is
    // posted here and the leg goes on as after a walk.
    if (GetAutoPathManager()->MoveTo(nGoalX, nGoalY, nullptr, 1, 0, 1) == CAutoPathManager::MOVE_AT_TARGET)
        PostCmd(1607, CAutoPathManager::NOTICE_ARRIVED);
    GetDlgNpcScriptDialog().ShowWindow(0);
}

std::vector<int> CAutoRunSerial::TeleportAnswers(int nLinkType, int nLinkIndex) const {
    std::vector<int> vecAnswers;
    const int nPage = m_nPageSize;
    // Turns an option number into dialog answers: the page size once for each full page before it,
    // then the place on its page. With pages of 6, option 14 gives 6, 6, 2.
    auto choose = [&](int nOption) {
        if (nOption < 0) return false;
        for (int i = 0; i < nOption / nPage; ++i) {
            // Checked inside the loop so that a huge number from the table stops at the limit
            // instead of growing the list first.
            if (vecAnswers.size() >= kMaxAnswers) return false;
            vecAnswers.push_back(nPage);
        }
        vecAnswers.push_back(nOption % nPage);
        return vecAnswers.size() <= kMaxAnswers;
    };
    // A negative link type means there is no first choice and is skipped, while a negative index
    // makes the whole answer empty. Type 1 and index 14 give 1, 6, 6, 2.
    const bool bFits = (nLinkType < 0 || choose(nLinkType)) && choose(nLinkIndex);
    // A dialog that would take more pages than any has is not answered at all.
    if (!bFits) vecAnswers.clear();
    return vecAnswers;
}

void CAutoRunSerial::ChangeMap() {
    DEBUG_TRY
    const int nLast = static_cast<int>(m_vecRoute.size()) - 1;
    if (m_nStep >= 0 && m_nStep < nLast) {
        DEBUG_TRY
        const MapLinkRecord& next = m_vecRoute[static_cast<size_t>(m_nStep + 1)];
        // Only type 0 crosses by talking to the NPC of the current map; for other types the leg
        // has already ended at the switch's source cell.
        if (next.nSwitchType == 0) {
            CMsgHeroTask2031 msg;
            if (msg.Create(CMsgHeroTask2031::ACTION_TALK, static_cast<OBJID>(m_vecRoute[static_cast<size_t>(m_nStep)].nNpcId),
                           0, 0))
                msg.Send();
            for (int nOption : TeleportAnswers(next.nLinkType, next.nLinkIndex)) g_objHero.AnswerTaskDialog(nOption, nullptr);
        }
        DEBUG_CATCH("{CAutoRunSerial::ChangeMap__else}")
    }
    // On the last leg the route is dropped first, and the two assignments after it then leave the
    // step at 1, which RunNextLeg reads as finished.
    if (m_nStep >= nLast) Reset();
    DEBUG_CATCH("{CAutoRunSerial::ChangeMap}")
    m_bWaitMap = 1;
    ++m_nStep;
}

// Clears the run but keeps the table and the page size, so the next route needs no reload.
void CAutoRunSerial::Reset() {
    m_bRunning = 0;
    m_nStep = 0;
    m_idTargetMap = 0;
    m_nTargetX = 0;
    m_nTargetY = 0;
    m_bWaitMap = 0;
    m_vecRoute.clear();
    m_vecVisited.clear();
}

CAutoRunSerial* GetAutoRunSerial() {
    // Built on the first call, which is also when the relation file is read.
    static CAutoRunSerial s_objSerial;
    return &s_objSerial;
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
