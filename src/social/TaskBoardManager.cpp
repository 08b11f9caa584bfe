/*
 * Keeps the task board's pages in memory and sends the board's requests. The Send methods leave
 * the stored pages alone; AddTask, UpdateTask, RemoveTask and the clearing methods change them,
 * and GetPage hands out a copy. Message types count from 1 and the stored categories from 0, so
 * the methods that take a type shift it. UpdateTask reaches only pages below the stored page
 * amount, so the amount has to be set before it can change anything.
 */
#include "social/TaskBoardManager.h"

#include <algorithm>
#include <ctime>

#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "messages/MsgFamilyTask2520.h"

namespace {

constexpr DWORD kCmdGuiEvent = 4031;
constexpr DWORD kGuiEventBoardValue = 27;
constexpr int kTakerCategory = 2;
constexpr int kTakenCategory = 3;

bool IsIndex(int nIndex) { return nIndex >= 0 && nIndex < CTaskBoardManager::CATEGORIES; }

BOOL SendBoard(int nAction, DWORD dwFirst, DWORD dwSecond = 0) {
    CMsgFamilyTask2520 msg;
    if (!msg.Create(nAction, dwFirst, dwSecond)) return FALSE;
    return msg.Send();
}

}  // namespace

void CTaskBoardManager::SplitPacked(DWORD dwPacked, CTaskRecord& record) {
    // Digits above the hundred millions are dropped. For 1234567890 the first remainder is
    // 34567890, giving 34, and the second is 567890, giving 56.
    record.nFirstPart = static_cast<int>((dwPacked % 100000000u) / 1000000u);
    record.nSecondPart = static_cast<int>((dwPacked % 1000000u) / 10000u);
}

void CTaskBoardManager::RemoveTask(int idTask) {
    for (auto& page : m_mapCategory[kTakerCategory]) {
        Page& vec = page.second;
        // A page left without tasks stays in the map and still counts towards MAX_PAGES.
        vec.erase(std::remove_if(vec.begin(), vec.end(), [idTask](const CTaskRecord& r) { return r.idTask == idTask; }),
                  vec.end());
    }
}

void CTaskBoardManager::ClearCategory(int nIndex) {
    if (!IsIndex(nIndex)) return;
    for (auto& page : m_mapCategory[nIndex]) page.second.clear();
    m_mapCategory[nIndex].clear();
}

void CTaskBoardManager::SetTakenTask(int nTaskValue) {
    m_nTakenTask = nTaskValue;
    if (nTaskValue == -1) ClearCategory(kTakenCategory);
}

void CTaskBoardManager::SetValueA(WORD usValue) {
    // Stored before the event is posted, so a handler reads the new value.
    m_usValueA = usValue;
    PostCmd(kCmdGuiEvent, kGuiEventBoardValue);
}

void CTaskBoardManager::SetPageAmount(BYTE ucType, int nAmount) {
    if (ucType >= 1 && ucType <= CATEGORIES) m_nPageAmount[ucType - 1] = nAmount;
}

int CTaskBoardManager::GetPageAmount(int nIndex) { return IsIndex(nIndex) ? m_nPageAmount[nIndex] : 0; }

void CTaskBoardManager::UpdateTask(const CTaskRecord& record) {
    // Walks the kept pages from 0 below the amount, not every page number up
    // to it: a server's amount near the largest int took minutes a task.
    for (int i = 0; i < CATEGORIES; ++i) {
        std::map<int, Page>& pages = m_mapCategory[i];
        // An amount of 3 covers pages 0 to 2. Raising a negative amount to 0 keeps the end from
        // lying before the start, which would let the loop run past it.
        const auto itEnd = pages.lower_bound(std::max(m_nPageAmount[i], 0));
        for (auto it = pages.lower_bound(0); it != itEnd; ++it)
            for (CTaskRecord& kept : it->second)
                if (kept.idTask == record.idTask) kept = record;
    }
}

void CTaskBoardManager::AddTask(BYTE ucType, CTaskRecord record, int nPage) {
    const int nIndex = ucType >= 1 && ucType <= CATEGORIES ? ucType - 1 : kTakenCategory;
    std::map<int, Page>& pages = m_mapCategory[nIndex];
    auto it = pages.find(nPage);
    if (it == pages.end()) {
        // A task for a new page is dropped once the category holds 1024 pages.
        if (pages.size() < MAX_PAGES) pages[nPage].push_back(record);
        return;
    }
    // The id is looked for on this page only; the same task on another page stays as it is.
    for (CTaskRecord& kept : it->second) {
        if (kept.idTask == record.idTask) {
            kept = record;
            return;
        }
    }
    // A full page still takes replacements, but drops new ids.
    if (it->second.size() < MAX_PAGE_TASKS) it->second.push_back(record);
}

void CTaskBoardManager::GetPage(Page* pOut, int nIndex, int nPage) {
    if (!pOut) return;
    // Emptied first, so a bad index or an unknown page leaves the caller an empty page, not old
    // contents.
    pOut->clear();
    if (!IsIndex(nIndex)) return;
    auto it = m_mapCategory[nIndex].find(nPage);
    if (it != m_mapCategory[nIndex].end()) *pOut = it->second;
}

void CTaskBoardManager::ClearAll() {
    for (int i = 0; i < CATEGORIES; ++i) {
        ClearCategory(i);
        // ClearCategory leaves the amount alone, so it is zeroed here.
        m_nPageAmount[i] = 0;
    }
}

BOOL CTaskBoardManager::SendPageQuery(int nIndex, int nPage) {
    // The wire counts the categories from 1.
    const int nType = IsIndex(nIndex) ? nIndex + 1 : nIndex;
    return SendBoard(104, static_cast<DWORD>(nType), static_cast<DWORD>(nPage));
}

BOOL CTaskBoardManager::SendTakeTask(int idTask) { return SendBoard(102, static_cast<DWORD>(idTask)); }
BOOL CTaskBoardManager::SendAction100(int nValue) { return SendBoard(100, static_cast<DWORD>(nValue)); }
BOOL CTaskBoardManager::SendAction105() { return SendBoard(105, 0); }

void CTaskBoardManager::Reset() {
    ClearAll();
    m_usValueA = 0;
    m_usValueB = 0;
    m_dwDeadline = 0;
    m_idCurrentTask = 0;
    m_nDailyCounter = 0;
    // Set directly, as ClearAll has already emptied the category that SetTakenTask(-1) would
    // clear.
    m_nTakenTask = -1;
}

int CTaskBoardManager::GetTodayCount() {
    if (!HasServerTime()) return 0;
    const std::tm* pNow = GetServerTm();
    if (!pNow) return 0;
    // A counter of 122507 splits into month 12, day 25 and count 7. tm_mon counts from 0, hence
    // the added 1; any other date gives 0.
    const int nMonth = m_nDailyCounter / 10000;
    const int nDay = (m_nDailyCounter % 10000) / 100;
    if (nMonth != pNow->tm_mon + 1 || nDay != pNow->tm_mday) return 0;
    return m_nDailyCounter % 100;
}

CTaskBoardManager* GetTaskBoardManager() {
    static CTaskBoardManager s_objMgr;
    return &s_objMgr;
}
