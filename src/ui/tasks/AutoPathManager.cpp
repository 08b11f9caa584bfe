/*
 * Walks the hero to a cell of the current map, searching on a worker thread and walking on the GUI
 * thread. MoveTo records the goal and starts the worker, which reads m_input, fills m_pSearchPath
 * and reports through an atomic flag and command 1607. StartWalk then copies that path to the
 * hero, and CheckArrival ends the request or searches again from where the hero stopped.
 * Successive searches share one finder and one path, so a worker has to be joined before the next
 * one starts.
 */
#include "ui/tasks/AutoPathManager.h"

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Threads.h"
#include "platform/path/AStar.h"
#include "platform/path/Path.h"

namespace {

constexpr DWORD kCmdAutoPath = 1607;
constexpr DWORD kCmdArrivalData = 2004;
constexpr DWORD kCmdArriveValue = 1507;
constexpr DWORD kCmdGuiEvent = 4031;
constexpr DWORD kEventWalkStarted = 14;
constexpr DWORD kEventWalkStopped = 15;
constexpr DWORD kChannelSystem = 2005;
constexpr DWORD kColourRefusal = 0xff0000;
constexpr DWORD kTextOtherTarget = 142501;
constexpr DWORD kTextNoProgress = 142502;
constexpr DWORD kTextHeldStatus = 142504;
constexpr DWORD kTextInterrupted = 142507;
constexpr DWORD kTextStuck = 280087;
constexpr DWORD kTextNoPath = 280088;
constexpr DWORD kTextBoundStatus = 290217;
constexpr DWORD kTextSealedStatus = 300325;
constexpr int kPairedTextBase = 220090;


// The refusal text of a request the hero may not make now, 0 when it may.
DWORD RefusalText(int nArriveValue) {
    CHero& hero = g_objHero;
    // The first status that matches picks the text: with bits 65 and 31 both set the player reads
    // 142504, not 290217.
    if (hero.TestStatusBit(65)) return kTextHeldStatus;
    if (hero.TestStatusBit(31)) return kTextBoundStatus;
    if (hero.TestStatusBit(40)) return kTextSealedStatus;
    const int nPairState = GetPairActionManager()->GetState();
    // A pair state refuses only a walk with an arrival value; the legs of CAutoRunSerial pass 0
    // and go ahead.
    if (nArriveValue != 0 && nPairState != 0)
        return static_cast<DWORD>(CPairActionManager::GetKindTextId(kPairedTextBase, nPairState));
    return 0;
}

}  // namespace

CAutoPathManager::CAutoPathManager() : m_pAStar(AStarCreateNew(GRID_SIZE, GRID_SIZE)), m_pSearchPath(PathCreateNew()) {
    if (m_pAStar) m_pAStar->SetNodeBudget(SEARCH_STEP_LIMIT);
    Reset();
}

CAutoPathManager::~CAutoPathManager() {
    // The worker uses the finder and the path, so it must be joined before either is released.
    StopSearchThread();
    if (m_pAStar) m_pAStar->Release();
    if (m_pSearchPath) m_pSearchPath->Release();
}

void CAutoPathManager::HeroCell(int& x, int& y) {
    CMyPos posWorld{0, 0};
    g_objHero.GetCurPos(posWorld);
    x = y = 0;
    if (CGameMap* pMap = GetGameMap()) pMap->World2Cell(posWorld.x, posWorld.y, &x, &y);
}

int CAutoPathManager::MoveTo(int x, int y, const char* pszName, int bRandom, int nArriveValue, BYTE bFlag) {
    if (const DWORD idRefusal = RefusalText(nArriveValue)) {
        g_objChatMsgManager.AddRefusalById(idRefusal);
        return MOVE_REFUSED;
    }
    m_nArriveValue = nArriveValue;
    m_bFlag = bFlag;
    // A goal above 0 on both axes marks a request under way, since Stop sets it back to (0, 0).
    // Under a new name the arrival data of the old goal is dropped, so it is not posted at the new
    // one.
    if (m_nTargetX > 0 && m_nTargetY > 0) {
        if (pszName && m_strName != pszName) {
            char szLine[256];
            if (FormatGameText(szLine, sizeof szLine, GameText(kTextOtherTarget), {pszName}))
                g_objChatMsgManager.AddMsg(szLine, kChannelSystem, kColourRefusal, 0, 0, 0);
            m_nArrivalData = 0;
        }
        m_nResearches = 0;
    }
    m_nTargetX = x;
    m_nTargetY = y;
    if (bRandom) {
        static const int kOffset[3] = {-1, 0, 1};
        // The shift comes before the comparison with the hero's cell: a hero standing on the
        // requested (100, 200) who draws the shift (1, 0) still walks to (101, 200).
        m_nTargetX += kOffset[RandomRange(0, 2)];
        m_nTargetY += kOffset[RandomRange(0, 2)];
    }
    m_strName = pszName ? pszName : "";
    HeroCell(m_nLastX, m_nLastY);
    m_nRequestedX = m_nTargetX;
    m_nRequestedY = m_nTargetY;
    // A search of an earlier request ends before this one is answered.
    StopSearchThread();
    // Only the arrival commands are posted here, not the notice 1607 with 3; a caller that relies
    // on that notice posts it itself on MOVE_AT_TARGET.
    if (m_nLastX == m_nTargetX && m_nLastY == m_nTargetY) {
        m_bSearching = FALSE;
        m_bWalking = FALSE;
        PostArrival();
        return MOVE_AT_TARGET;
    }
    m_bWalking = FALSE;
    m_nSearchCount = 0;
    m_llStuckSince = 0;
    m_bSearchFailed = false;
    // Stays TRUE through the walk and repeated searches until Stop or Reset, so it means a request
    // under way, not just a running search.
    m_bSearching = TRUE;
    StartSearchThread();
    return MOVE_STARTED;
}

void CAutoPathManager::PostArrival() {
    // The data is cleared once posted, while the arrival value stays until the next MoveTo
    // replaces it.
    if (m_nArrivalData != 0) {
        PostCmd(kCmdArrivalData, static_cast<DWORD>(m_nArrivalData));
        m_nArrivalData = 0;
    }
    if (m_nArriveValue != 0) PostCmd(kCmdArriveValue, static_cast<DWORD>(m_nArriveValue));
}

void CAutoPathManager::StartSearchThread() {
    StopSearchThread();
    CHero& hero = g_objHero;
    hero.ClearPath();
    // The worker reads nothing of the hero: the search's input is taken here.
    m_input.nFromX = m_nLastX;
    m_input.nFromY = m_nLastY;
    m_input.nToX = m_nTargetX;
    m_input.nToY = m_nTargetY;
    m_input.bClimb = hero.TestStatusBit3or4or23() ? FALSE : TRUE;
    m_input.bSameLevel = hero.TestStatusBit6() ? TRUE : FALSE;
    // Bit 3 is tested first, so its limit of 300 wins over 1000 when bit 4 or 23 is set as well.
    m_input.nHeightLimit = hero.TestStatusBit(3) ? 300 : hero.TestStatusBit4or23() ? 1000 : 0;
    m_hThread = BeginThread([this]() -> unsigned {
        if (SearchPath()) {
            // The flag is set before the command is posted, so the path counts as ready by the
            // time StartWalk handles the notice.
            m_bPathReady.store(true, std::memory_order_release);
            PostCmd(kCmdAutoPath, NOTICE_FOUND);
        }
        return 0;
    });
}

void CAutoPathManager::JoinSearchThread() {
    if (!m_hThread) return;
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
}

void CAutoPathManager::StopSearchThread() {
    if (m_hThread) {
        // The finder is told to stop, the worker is joined, and only then is the stop withdrawn;
        // withdrawn earlier, it could be missed by the worker, and left standing it would reach
        // into the next search. The two reports are cleared after the join because the worker can
        // set them until it ends.
        if (m_pAStar) m_pAStar->Stop(TRUE);
        JoinSearchThread();
        if (m_pAStar) m_pAStar->Stop(FALSE);
    }
    // What a stopped worker reported no longer counts.
    m_bPathReady = false;
    m_bFailurePending = false;
}

void CAutoPathManager::WaitForSearch() {
    if (m_hThread) WaitForSingleObject(m_hThread, INFINITE);
}

bool CAutoPathManager::SearchPath() {
    CGameMap* pMap = GetGameMap();
    m_pSearchPath->SetStepCount(0);
    m_pSearchPath->Reset();
    const CMyPos posFrom{m_input.nFromX, m_input.nFromY};
    CMyPos posTo{m_input.nToX, m_input.nToY};
    const int nSteps = pMap && m_pAStar ? pMap->FindPath(m_pSearchPath, posFrom, posTo, SEARCH_STEP_LIMIT, m_pAStar,
                                                         m_input.bClimb, m_input.bSameLevel, m_input.nHeightLimit)
                                        : 0;
    if (nSteps <= 0) {
        // The chat line belongs to the GUI thread: the failure travels there.
        m_bFailurePending.store(true, std::memory_order_release);
        PostCmd(kCmdAutoPath, NOTICE_SEARCH_FAILED);
        return false;
    }
    const int nCount = ++m_nSearchCount;
    const int nFromHeight = static_cast<SHORT>(pMap->GetAltitude(posFrom.x, posFrom.y));
    // The stuck clock starts at the second search of a request, if the goal cell is not usable
    // then. Later searches leave the time alone, so it measures from that second one.
    if (!pMap->IsCellUsable(posTo, nFromHeight, TRUE, FALSE) && nCount == 2)
        m_llStuckSince = static_cast<long long>(platform::clock::Now());
    return m_pSearchPath->GetStepCount() >= 1;
}

void CAutoPathManager::StartWalk() {
    if (!m_bSearching) return;
    CHero& hero = g_objHero;
    // The exchange takes the report once, so one search result is copied to the hero a single
    // time.
    if (m_bPathReady.exchange(false, std::memory_order_acquire)) {
        // The worker is done with its path: the hero walks a copy.
        hero.ClearPath();
        IPath* pPath = hero.GetPath();
        const int nSteps = m_pSearchPath->GetStepCount();
        pPath->SetStepCount(nSteps);
        for (int i = 0; i < nSteps; ++i) pPath->SetStep(i, m_pSearchPath->GetStep(i));
        pPath->Reset();
    }
    if (hero.GetPath()->GetStepCount() < 1) return;
    m_bWalking = TRUE;
    PostCmd(kCmdGuiEvent, kEventWalkStarted);
    hero.GoTo(m_nTargetX, m_nTargetY, 0);
}

int CAutoPathManager::CheckArrival() {
    int x = 0, y = 0;
    HeroCell(x, y);
    if (x == m_nTargetX && y == m_nTargetY) {
        // Both posts come before Stop, which zeroes the arrival data and posts its own notice 2
        // after the 3.
        PostArrival();
        PostCmd(kCmdAutoPath, NOTICE_ARRIVED);
        // An arrived request ends: it would otherwise keep the hero's next
        // walks and attacks on this route.
        Stop();
        return 1;
    }
    if (!m_bWalking) return 0;
    // m_nLastX and m_nLastY hold the cell where the last search began, so standing there after a
    // walk means no progress.
    if (x == m_nLastX && y == m_nLastY) {
        g_objChatMsgManager.AddRefusalById(kTextNoProgress);
        EndFailed();
        return 1;
    }
    const long long llStuck = m_llStuckSince;
    if (m_nSearchCount > 1 && llStuck != 0 &&
        static_cast<long long>(std::difftime(platform::clock::Now(), static_cast<std::time_t>(llStuck))) >
            STUCK_SECONDS) {
        g_objChatMsgManager.AddRefusalById(kTextStuck);
        EndFailed();
        return 1;
    }
    // The count is raised after each new search: stops 1 to 10 find it at 0 to 9 and search again,
    // and stop 11 finds 10 and gives up.
    if (m_nResearches > MAX_RESEARCHES) {
        g_objChatMsgManager.AddRefusalById(kTextNoProgress);
        EndFailed();
        return 1;
    }
    StopSearchThread();
    m_nLastX = x;
    m_nLastY = y;
    StartSearchThread();
    ++m_nResearches;
    return 0;
}

void CAutoPathManager::EndFailed() {
    Stop();
    // Must follow Stop, which clears this flag.
    m_bSearchFailed = true;
}

void CAutoPathManager::OnSearchFailed() {
    // StopSearchThread clears the report, so a failure notice still queued from a stopped search
    // prints nothing and leaves a newer request alone.
    if (!m_bFailurePending.exchange(false, std::memory_order_acquire)) return;
    g_objChatMsgManager.AddRefusalById(kTextNoPath);
    EndFailed();
}

void CAutoPathManager::Stop() {
    // The requested cell, the arrival value and the move flag are kept, so GetRequestedTarget
    // still answers after the request has ended.
    m_nTargetX = m_nTargetY = 0;
    m_nResearches = 0;
    m_bSearching = FALSE;
    m_bWalking = FALSE;
    m_strName.clear();
    m_nArrivalData = 0;
    StopSearchThread();
    CHero& hero = g_objHero;
    hero.ClearPath();
    hero.ClearAutoRunTarget();
    m_nSearchCount = 0;
    m_llStuckSince = 0;
    m_bSearchFailed = false;
    PostCmd(kCmdAutoPath, NOTICE_STOPPED);
    PostCmd(kCmdGuiEvent, kEventWalkStopped);
}

int CAutoPathManager::Interrupt() {
    if (!m_bSearching) return 0;
    g_objChatMsgManager.AddRefusalById(kTextInterrupted);
    Stop();
    return 1;
}

void CAutoPathManager::Reset() {
    m_nLastX = m_nLastY = 0;
    m_nTargetX = m_nTargetY = 0;
    m_bSearching = FALSE;
    m_bWalking = FALSE;
    m_nResearches = 0;
    m_strName.clear();
}

void CAutoPathManager::GetTarget(int* pX, int* pY) {
    if (pX) *pX = m_nTargetX;
    if (pY) *pY = m_nTargetY;
}

void CAutoPathManager::GetRequestedTarget(int* pX, int* pY) {
    if (pX) *pX = m_nRequestedX;
    if (pY) *pY = m_nRequestedY;
}

CAutoPathManager* GetAutoPathManager() {
    static CAutoPathManager s_objManager;
    return &s_objManager;
}
