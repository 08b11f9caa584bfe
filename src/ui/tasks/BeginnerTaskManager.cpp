/*
 * Runs scripted beginner tasks for the hero. Tasks come from the beginner task table, by direct
 * start or by two scans that start or offer one row at a time. Process hands the current task to
 * RunStep, while clicks, events and cursor moves reach handlers that push a waiting step on.
 * Completing or aborting a task replays its undo row, puts its id in the done list and then frees
 * it, so no pointer to it may be used afterwards. The running list, the done list, the open offer
 * and one cursor lock are shared by these paths.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\BeginnerTaskManager"
#include "ui/tasks/BeginnerTaskManager.h"

#include <cstring>

#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgBeginnerTask.h"
#include "platform/core/Log.h"
#include "platform/data/ClientData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxBaseWindow.h"
#include "role/ScreenEffectManager.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/tasks/BeginnerSteps.h"
#include "ui/tasks/TutorialItemMgr.h"

namespace {

constexpr DWORD kCmdMsgTextBox = 1197;
constexpr DWORD kCmdScanAgain = 3755;
constexpr DWORD kCmdOfferLesson = 3973;
constexpr DWORD kCmdSecondChannel = 134;
constexpr int kChatChannel = 2005;
constexpr unsigned kChatColour = 0xFF0000;
// Rows above this id are passed over by the scans but can still be found by id. Undo rows rely on
// that: task 20175 has its undo under 201750, which a scan will not start or offer.
constexpr DWORD kLastScannedId = 100000;
// When a task of this kind runs out of steps, Process leaves it in the list. Another call has to
// end it, for example CompleteTaskOfKind(14).
constexpr DWORD kKindWaitsForCreature = 14;

// The action code of SendReport. A refusal has no code of its own: it goes out as REPORT_ANSWER
// with data 0.
enum { REPORT_START = 1, REPORT_ANSWER = 2, REPORT_DONE = 3 };

constexpr DWORD kTextAlreadyRunning = 220308;
constexpr DWORD kTextNotOnMap = 230227;
constexpr DWORD kTextMoneyShort = 230217;
constexpr DWORD kTextNoMarkedItem = 230228;
constexpr DWORD kTextNoCreatureItem = 290486;
constexpr DWORD kTextNoMarkedItemAuto = 290514;
constexpr DWORD kTextCreaturesBusy = 290515;
// Least money for a start of kind 3; exactly 10000 is enough. The same number is filled into the
// refusal text.
constexpr DWORD kStartMoney = 10000;

// The hero's profession passes a row's filter: 10 to 40 the code itself,
// 1 the professions 10 and 30, 2 the professions 20 and 40, anything else all.
bool ProfessionPasses(DWORD nFilter, int nProfession) {
    if (nFilter >= 10 && nFilter <= 40) return static_cast<int>(nFilter) == nProfession;
    if (nFilter == 1) return nProfession == 10 || nProfession == 30;
    if (nFilter == 2) return nProfession == 20 || nProfession == 40;
    return true;
}

// Looks through package 0 for one item with status 8 and skips empty results. The start checks of
// kinds 3 and 32 depend on it.
bool HeroHasMarkedItem() {
    for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i) {
        CItem* pItem = g_objHero.GetPackageItem(i, 0);
        if (pItem && pItem->TestStatus(8)) return true;
    }
    return false;
}

// Without a map this gives 0, which equals none of the map numbers CheckStartKind compares with,
// so those kinds are refused.
DWORD CurrentMapDoc() {
    CGameMap* pMap = GetGameMap();
    return pMap ? static_cast<DWORD>(pMap->GetDocID()) : 0;
}

void HideCreatureWindowAndBag() {
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    GetDlgItemBag().ShowWindow(SW_HIDE);
}

// TryAutoStart compares this value with a row's trigger value as a whole, not bit by bit.
DWORD CreatureSkillFlag() { return g_pShellDlg ? g_pShellDlg->m_dwCreatureSkillFlag : 0; }

// An undo id: the task id x 10, 0 when that leaves 32 bits.
DWORD UndoId(DWORD idTask) {
    // The product is formed in 64 bits so that an overflow can be seen: 429496729 gives
    // 4294967290, but 429496730 would give 4294967300 and so yields 0. ReplayUndo takes 0 to mean
    // that there is no undo row.
    const unsigned long long nUndo = static_cast<unsigned long long>(idTask) * 10ull;
    return nUndo > 0xFFFFFFFFull ? 0 : static_cast<DWORD>(nUndo);
}

// Above zero while ReplayUndo is running steps. It belongs to the file and not to a task, because
// the nested call to be stopped would come from a different task than the one being replayed.
int g_nReplayDepth = 0;

// The mover takes a plain function, so this one passes the token on to the manager object.
void OnMoverDone(DWORD nToken) { g_objBeginnerTaskMgr.OnCursorMoved(nToken); }

}  // namespace

CBeginnerTaskManager g_objBeginnerTaskMgr;

// Null when the data manager or the table is missing. Callers here test for it and then do nothing
// or report failure.
platform::data::CBeginnerTaskTable* BeginnerTaskTable() {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->QueryBeginnerTaskData() : nullptr;
}

// --- the task object -----------------------------------------------------------------

CBeginnerTask::CBeginnerTask(CTutorialCursorLock* pCursorLock) : m_pCursorLock(pCursorLock) {
    // Repeated for each task built, the temporary one in ReplayUndo included; the function set is
    // the same each time.
    g_objCursorMover.SetDoneCallback(&OnMoverDone);
}

void CBeginnerTask::SetFromRow(const BeginnerTaskInfo& info) {
    m_idTask = info.idTask;
    m_nLevel = info.nLevel;
    // The list holds pointers, so this copies pointers and not steps. Values written later into a
    // step, such as nValue or dwWaitStart, land in the object the table row also points to.
    m_setStep = info.setStep;
    m_nKind = info.nKind;
    m_nTaskFlag = info.nTaskFlag;
    m_nResumeStep = info.nResumeStep;
    // Clearing first and copying one less than the size leaves room for the closing zero. An empty
    // text stays empty, and AbortTask then prints nothing in the chat.
    std::memset(m_szAbortText, 0, sizeof m_szAbortText);
    CopyDBCSString(m_szAbortText, info.strAbortText.c_str(), ABORT_TEXT_SIZE - 1);
}

BeginnerStepInfo* CBeginnerTask::GetStep(int nIndex) const {
    // An index outside the list gives null instead of a bad read: with 5 steps, 0 to 4 are valid,
    // while -1 and 5 give null.
    return nIndex >= 0 && nIndex < StepCount() ? m_setStep[static_cast<size_t>(nIndex)] : nullptr;
}

// Null clears the hint; CompleteTask and OnCursorMoved use it that way.
void CBeginnerTask::SetHint(const char* pszHint) {
    std::memset(m_szHint, 0, sizeof m_szHint);
    if (pszHint) CopyDBCSString(m_szHint, pszHint, HINT_SIZE - 1);
}

// Starts a cursor move and leaves its token in the following step. OnCursorMoved advances only if
// that step has type 18 and holds the same token, so a script must put the waiting step directly
// after the moving one.
void CBeginnerTask::MoveCursorForNextStep(int x, int y) {
    const DWORD nToken = g_objCursorMover.MoveTo(x, y);
    if (BeginnerStepInfo* pNext = GetNextStep()) pNext->nValue = nToken;
}

// --- lifetime ----------------------------------------------------------------------------

// The state Reset leaves; Reset itself waits for the hero and the chat,
// which static start-up may not have built yet.
CBeginnerTaskManager::CBeginnerTaskManager() = default;

// At exit only the tasks go and the pointer is freed: the hero and the chat
// may be gone already.
CBeginnerTaskManager::~CBeginnerTaskManager() {
    for (CBeginnerTask* pTask : m_setTask) delete pTask;
    m_setTask.clear();
    CTutorialCursorLock::Unclip();
}

// The tasks go first: an aborted one would otherwise stay in the done list
// that the reset is meant to empty.
void CBeginnerTaskManager::Reset() {
    RemoveAllTasks();
    m_setDoneTask.clear();
    m_pOfferInfo = nullptr;
    // Both scans return at once while this is 0, so after a reset no task is started or offered by
    // them until it is set again.
    m_bEnabled = 0;
    ResetInputAids();
    g_objTutorialItemMgr.Clear();
}

// Gives keys and cursor back to the player. RemoveTask ends with it, so a lock does not outlast
// the task that asked for it. Reset calls it too, because RemoveAllTasks gets to RemoveTask only
// when there is a current task.
void CBeginnerTaskManager::ResetInputAids() {
    m_objCursorLock.SetKeyLock(FALSE);
    m_objCursorLock.Lock(FALSE);
    CTutorialCursorLock::Unclip();
}

void CBeginnerTaskManager::Process() {
    DEBUG_TRY
    if (m_objCursorLock.IsLocked()) {
        // The clip follows the foreground window. m_bClipOn remembers the last state, so Relock
        // and Unclip run only when it changes and not on every frame.
        const BOOL bForeground = CTutorialCursorLock::IsGameForeground();
        if (bForeground && !m_bClipOn) {
            m_bClipOn = 1;
            m_objCursorLock.Relock();
        } else if (!bForeground && m_bClipOn) {
            m_bClipOn = 0;
            CTutorialCursorLock::Unclip();
        }
        // While the cursor is locked and the game is in the background, the script stands still:
        // no step runs until the window is in front again.
        if (!m_bClipOn) return;
    }
    CBeginnerTask* pTask = GetCurrentTask();
    if (!pTask) return;
    const int nResult = RunStep(*pTask);
    if (nResult == STEP_FINISHED) {
        // CompleteTask, like AbortTask below, deletes the task, so pTask is dead after either
        // call.
        if (pTask->m_nKind != kKindWaitsForCreature) CompleteTask(pTask);
    } else if (nResult == STEP_FAILED) {
        AbortTask(pTask, FALSE);
    }
    DEBUG_CATCH("CBeginnerTaskManager::Process")
}

// --- starting ------------------------------------------------------------------------------

BOOL CBeginnerTaskManager::CheckStartKind(DWORD nKind, BOOL bAuto, DWORD nParam) {
    // The first gate of StartTask, chosen by the row's kind; kinds without a case pass. An
    // automatic start is spared the item checks of kinds 3 and 31, but not that of kind 32, where
    // only the message differs.
    CHero& hero = g_objHero;
    switch (nKind) {
    case 1: return CurrentMapDoc() == 1001;
    case 2: return CurrentMapDoc() == 1004;
    case 3: {
        // Map, money and item are tested in turn, and the first failure shows the only message.
        // The windows are hidden after the last test, so a refusal leaves them as they were.
        if (CurrentMapDoc() != 1000) {
            PostCmd(kCmdMsgTextBox, kTextNotOnMap);
            return FALSE;
        }
        if (hero.GetMoneyAmount() < kStartMoney) {
            char szText[256] = "";
            FormatGameText(szText, sizeof szText, GameText(kTextMoneyShort), {static_cast<int>(kStartMoney)});
            ShowMsgBox(szText);
            return FALSE;
        }
        if (!bAuto && !HeroHasMarkedItem()) {
            PostCmd(kCmdMsgTextBox, kTextNoMarkedItem);
            return FALSE;
        }
        HideCreatureWindowAndBag();
        return TRUE;
    }
    case 4: HideCreatureWindowAndBag(); return TRUE;
    case 31:
        if (!bAuto && hero.GetPackageAmount(2) < 1) {
            PostCmd(kCmdMsgTextBox, kTextNoCreatureItem);
            return FALSE;
        }
        return TRUE;
    case 32:
        if (!HeroHasMarkedItem()) {
            PostCmd(kCmdMsgTextBox, bAuto ? kTextNoMarkedItemAuto : kTextNoMarkedItem);
            return FALSE;
        }
        if (bAuto) PostCmd1126(kCmdSecondChannel, 0);
        return TRUE;
    case 33: {
        // No pets at all passes. Otherwise one pet with neither status 65 nor 66 is enough: of
        // three pets, two may have bit 65 set and the start still goes through.
        if (hero.GetPetAmount() == 0) return TRUE;
        for (int i = 0; i < hero.GetPetAmount(); ++i) {
            CPlayer* pPet = hero.GetPetByIndex(i);
            if (pPet && !pPet->TestStatusBit(65) && !pPet->TestStatusBit(66)) return TRUE;
        }
        PostCmd(kCmdMsgTextBox, kTextCreaturesBusy);
        return FALSE;
    }
    case 6:
    case 9: {
        // Whether the named task is done is asked, and the start passes
        // either way: which answer should refuse is not settled.
        std::vector<DWORD> vecAccepted;
        GetHeroTask()->GetTaskIdList(1, vecAccepted);
        if (nKind == 9 || !vecAccepted.empty()) (void)GetHeroTask()->IsTaskDone(nParam);
        return TRUE;
    }
    default: return TRUE;
    }
}

// The tests that can refuse a start come before the running task is aborted, so a refused start
// does not cost the player the current one.
BOOL CBeginnerTaskManager::StartTask(DWORD idTask, BOOL bAuto) {
    if (IsTaskRunning(idTask)) {
        PostCmd(kCmdMsgTextBox, kTextAlreadyRunning);
        return FALSE;
    }
    platform::data::CBeginnerTaskTable* pTable = BeginnerTaskTable();
    const BeginnerTaskInfo* pInfo = pTable ? pTable->GetTaskInfo(idTask) : nullptr;
    if (!pInfo) return FALSE;
    if (!CheckStartKind(pInfo->nKind, bAuto, pInfo->nStartParam)) return FALSE;
    if (!TestCondition(pInfo->nStartCond, TRUE)) return FALSE;
    // Aborting also replays the old task's undo row and marks it done, so the scans will not bring
    // the interrupted task back while its id is in the done list.
    if (CBeginnerTask* pRunning = GetCurrentTask()) AbortTask(pRunning, FALSE);
    // Kinds 6 and 8 are reported and marked done when they start, not only when they end. Tasks
    // the hero has already done skip this but still run.
    if ((pInfo->nKind == 6 || pInfo->nKind == 8) && !IsTaskRunning(idTask) && !GetHeroTask()->IsTaskDone(idTask)) {
        SendReport(REPORT_START, idTask, 0);
        MarkTaskDone(idTask);
        CloseOffer();
    }
    auto* pTask = new CBeginnerTask(&m_objCursorLock);
    pTask->SetFromRow(*pInfo);
    if (IsTaskRunning(idTask)) RemoveTask(idTask);
    // The list owns the object from here on; RemoveTask, RemoveAllTasks or the destructor deletes
    // it.
    m_setTask.push_back(pTask);
    return TRUE;
}

// Asks the hero's own task records only: not done, not already held, and the preceding task done,
// where an idPreTask of 0 means there is none. The start condition and this manager's done list
// are left to the scans.
BOOL CBeginnerTaskManager::IsStartable(const BeginnerTaskInfo& info) const {
    CHeroTaskMgr* pHeroTasks = GetHeroTask();
    if (pHeroTasks->IsTaskDone(info.idTask)) return FALSE;
    if (info.idPreTask != 0 && !pHeroTasks->IsTaskDone(info.idPreTask)) return FALSE;
    if (pHeroTasks->FindTask(info.idTask)) return FALSE;
    return TRUE;
}

// Acts on the first row that fits and then returns, so table order is priority. Only a row whose
// own start is refused lets the scan carry on to the next.
void CBeginnerTaskManager::TryAutoStart() {
    if (!m_bEnabled) return;
    platform::data::CBeginnerTaskTable* pTable = BeginnerTaskTable();
    if (!pTable) return;
    CHero& hero = g_objHero;
    for (int i = 0; i < pTable->GetAmount(); ++i) {
        BeginnerTaskInfo* pInfo = pTable->GetTaskInfoByIndex(i);
        if (!pInfo || pInfo->idTask > kLastScannedId || pInfo->bNoAutoStart) continue;
        // The level must match exactly: a row for level 10 is passed over once the hero is 11.
        if (pInfo->nTriggerType == 0 && static_cast<DWORD>(hero.GetLevel()) != pInfo->nLevel) continue;
        if (pInfo->nTriggerType == 1) {
            // For trigger type 1, a row with a magic id needs the hero to have that magic; with id
            // 0 the creature skill flag is compared instead.
            const bool bOwned = pInfo->idMagicType != 0 ? hero.GetMagic(pInfo->idMagicType) != nullptr
                                                        : CreatureSkillFlag() == pInfo->nTriggerValue;
            if (!bOwned) continue;
        }
        if (!ProfessionPasses(pInfo->nProfession, hero.GetProfession())) continue;
        // FALSE keeps the condition test from showing a refusal, since nobody asked for this
        // start.
        if (!IsStartable(*pInfo) || !TestCondition(pInfo->nStartCond, FALSE) || IsTaskDone(pInfo->idTask)) continue;
        // Runs before the choice between offering and starting, so both ways get the row's start
        // action.
        if (pInfo->nStartAction) RunAction(pInfo->nStartAction, pInfo->idTask);
        if (pInfo->nAutoStart != 1) {
            PostCmd(kCmdOfferLesson, pInfo->idTask);
            return;
        }
        if (!GetHeroTask()->FindTask(pInfo->idTask) && StartTask(pInfo->idTask, TRUE)) {
            // This changes the table row itself. Only kind 6 keeps 1; another kind drops to 0, so
            // if a later scan picks the row again it posts an offer instead of starting it.
            pInfo->nAutoStart = pInfo->nKind == 6 ? 1 : 0;
            return;
        }
    }
}

// Offers rows whose start condition is 1201, one at a time: a filled offer slot stops the scan at
// the top.
void CBeginnerTaskManager::TryOfferTask() {
    if (m_pOfferInfo || !m_bEnabled) return;
    platform::data::CBeginnerTaskTable* pTable = BeginnerTaskTable();
    if (!pTable) return;
    for (int i = 0; i < pTable->GetAmount(); ++i) {
        BeginnerTaskInfo* pInfo = pTable->GetTaskInfoByIndex(i);
        if (!pInfo || pInfo->idTask > kLastScannedId || !IsStartable(*pInfo)) continue;
        if (pInfo->nStartCond != 1201 || !TestCondition(1201, FALSE) || IsTaskDone(pInfo->idTask)) continue;
        if (pInfo->nStartAction) RunAction(pInfo->nStartAction, pInfo->idTask);
        if (pInfo->nAutoStart != 1) {
            IDiZarMgr* pGui = QueryGuiMgr();
            CJxBaseWindow* pDlg = pGui ? pGui->QueryWindow(static_cast<int>(pInfo->idOfferDlg)) : nullptr;
            if (!pDlg) {
                AbortTaskById(pInfo->idTask, TRUE);
                return;
            }
            pDlg->ShowWindow(SW_SHOW);
            m_pOfferInfo = pInfo;
        } else if (!GetHeroTask()->FindTask(pInfo->idTask) && StartTask(pInfo->idTask, TRUE)) {
            // A task started here fills the offer slot too, so further scans wait until the slot
            // is empty again.
            m_pOfferInfo = pInfo;
        }
        // The first row that passes the tests ends the scan, even if its start was refused;
        // TryAutoStart would go on.
        return;
    }
}

void CBeginnerTaskManager::SetOffer(DWORD idTask) {
    platform::data::CBeginnerTaskTable* pTable = BeginnerTaskTable();
    // An unknown id leaves the present offer in place instead of clearing it.
    if (const BeginnerTaskInfo* pInfo = pTable ? pTable->GetTaskInfo(idTask) : nullptr) m_pOfferInfo = pInfo;
}

// --- events ----------------------------------------------------------------------------------

void CBeginnerTaskManager::OnButtonUp(int nDlgId, int nCtrlId) {
    const BeginnerTaskInfo* pOffer = m_pOfferInfo;
    if (!pOffer) return;
    // If the answer is given in a separate dialog, control 0 of whichever dialog puts the offer
    // away: it is marked done with no report, and another scan is asked for.
    if (pOffer->idOfferAnswerDlg != 0 && nCtrlId == 0) {
        MarkTaskDone(pOffer->idTask);
        CloseOffer();
        PostCmd(kCmdScanAgain, 0);
        return;
    }
    // Without a separate answer dialog, the buttons are expected in the offer dialog itself.
    const DWORD idAnswerDlg = pOffer->idOfferAnswerDlg != 0 ? pOffer->idOfferAnswerDlg : pOffer->idOfferDlg;
    if (static_cast<DWORD>(nDlgId) != idAnswerDlg) return;
    if (static_cast<DWORD>(nCtrlId) == pOffer->idAcceptCtrl) {
        SendReport(REPORT_START, pOffer->idTask, 0);
        // Done here means dealt with, not completed; it keeps the scans from offering the row
        // again.
        MarkTaskDone(pOffer->idTask);
        if (!pOffer->strAcceptEffect.empty())
            GetScreenEffectManager()->AddEffectAt(CMyBitmap::GetScreenWidth() / 2, CMyBitmap::GetScreenHeight() / 2,
                                                  pOffer->strAcceptEffect.c_str(), TRUE);
        CloseOffer();
    } else if (static_cast<DWORD>(nCtrlId) == pOffer->idRefuseCtrl) {
        // A refused offer counts as answered: the scans leave it alone.
        SendReport(REPORT_ANSWER, pOffer->idTask, 0);
        MarkTaskDone(pOffer->idTask);
        CloseOffer();
    }
}

void CBeginnerTaskManager::OnControlClicked(int nDlgId, int nCtrlId) {
    CBeginnerTask* pTask = GetCurrentTask();
    BeginnerStepInfo* pStep = pTask ? pTask->GetCurrentStep() : nullptr;
    // The step's type is not looked at: a current step whose first two parameters equal the dialog
    // and control moves on.
    if (pStep && pStep->Param(1) == nDlgId && pStep->Param(2) == nCtrlId) pTask->NextStep();
}

// Returns TRUE only when a step of type 14 was waiting for this very code, which tells the caller
// that the event was used.
BOOL CBeginnerTaskManager::OnEvent(int nCode, int nValue) {
    CBeginnerTask* pTask = GetCurrentTask();
    BeginnerStepInfo* pStep = pTask ? pTask->GetCurrentStep() : nullptr;
    if (!pStep || pStep->nType != 14 || pStep->Param(1) != nCode) return FALSE;
    if (nCode == 1202)
        if (BeginnerStepInfo* pNext = pTask->GetNextStep()) pNext->nValue = static_cast<DWORD>(nValue);
    pTask->NextStep();
    return TRUE;
}

// The same event can mean success or failure: m_bAbortOnKindEvent decides whether the task is
// aborted or moves on. AdvanceOnKind below ignores that flag.
void CBeginnerTaskManager::OnKindEvent(int nKind) {
    CBeginnerTask* pTask = GetCurrentTask();
    if (!pTask || pTask->m_nKind != static_cast<DWORD>(nKind)) return;
    if (pTask->m_bAbortOnKindEvent)
        AbortTask(pTask, FALSE);
    else
        pTask->NextStep();
}

void CBeginnerTaskManager::AdvanceOnKind(int nKind) {
    CBeginnerTask* pTask = GetCurrentTask();
    if (pTask && pTask->m_nKind == static_cast<DWORD>(nKind)) pTask->NextStep();
}

void CBeginnerTaskManager::OnCursorMoved(DWORD nToken) {
    CBeginnerTask* pTask = GetCurrentTask();
    BeginnerStepInfo* pStep = pTask ? pTask->GetCurrentStep() : nullptr;
    if (!pStep) return;
    if (pStep->nType != 18) {
        platform::Log("Error: BeginerTask 移动鼠标操作后没有紧接等待命令");
        return;
    }
    // A token from an earlier move does not match the one stored in the step, so a late arrival
    // cannot release the wrong wait.
    if (pStep->nValue != nToken) return;
    pTask->NextStep();
    pTask->SetHint(nullptr);
}

void CBeginnerTaskManager::OnCounter(int nValue) {
    CBeginnerTask* pTask = GetCurrentTask();
    BeginnerStepInfo* pStep = pTask ? pTask->GetCurrentStep() : nullptr;
    // Only the exact value counts: a step waiting for 5 is moved on by neither 4 nor 6.
    if (pStep && pStep->nType == 124 && pStep->nValue == static_cast<DWORD>(nValue)) pTask->NextStep();
}

void CBeginnerTaskManager::OnChoice(int nValue) {
    CBeginnerTask* pTask = GetCurrentTask();
    BeginnerStepInfo* pStep = pTask ? pTask->GetCurrentStep() : nullptr;
    if (!pStep || pStep->nType != 167) return;
    // Param(2) is the expected choice; another answer ends the task, just as CancelChoice does.
    if (pStep->Param(2) == nValue)
        pTask->NextStep();
    else
        AbortTask(pTask, FALSE);
}

void CBeginnerTaskManager::CancelChoice() {
    CBeginnerTask* pTask = GetCurrentTask();
    BeginnerStepInfo* pStep = pTask ? pTask->GetCurrentStep() : nullptr;
    if (pStep && pStep->nType == 167) AbortTask(pTask, FALSE);
}

BOOL CBeginnerTaskManager::AdvanceTask(DWORD idTask) {
    CBeginnerTask* pTask = FindTask(idTask);
    if (!pTask) return FALSE;
    // The wait start is cleared while the step is still current; after NextStep, GetCurrentStep
    // would no longer return it.
    if (BeginnerStepInfo* pStep = pTask->GetCurrentStep()) pStep->dwWaitStart = 0;
    pTask->NextStep();
    return TRUE;
}

BOOL CBeginnerTaskManager::SetTaskStep(DWORD idTask, int nStep) {
    CBeginnerTask* pTask = FindTask(idTask);
    if (!pTask) return FALSE;
    if (BeginnerStepInfo* pStep = pTask->GetCurrentStep()) pStep->dwWaitStart = 0;
    // A step of 0 means the following step, not the first one. Other values are stored unchecked,
    // and GetStep answers null for those outside the list.
    if (nStep != 0)
        pTask->m_nCurStep = nStep;
    else
        pTask->NextStep();
    return TRUE;
}

int CBeginnerTaskManager::GetStepCount(DWORD idTask) const {
    const CBeginnerTask* pTask = FindTask(idTask);
    return pTask ? pTask->StepCount() : 0;
}

void CBeginnerTaskManager::SetTaskSignal() {
    if (CBeginnerTask* pTask = GetCurrentTask()) pTask->m_bSignal = 1;
}

// Jumps back or ahead to the row's resume step after undoing the task's effects. The mark works
// once: with a mark of 4 the first call sets step 4, and a second call finds -1 and returns.
void CBeginnerTaskManager::ResumeAtMark() {
    CBeginnerTask* pTask = GetCurrentTask();
    if (!pTask || pTask->m_nResumeStep < 0) return;
    const int nStep = pTask->m_nResumeStep;
    pTask->m_nResumeStep = -1;
    ReplayUndo(pTask->m_idTask);
    // Asked for again because a step of the replay may have ended the task, which would leave
    // pTask pointing to freed memory.
    if (CBeginnerTask* pStill = GetCurrentTask()) pStill->m_nCurStep = nStep;
}

// --- ending ------------------------------------------------------------------------------------

void CBeginnerTaskManager::SendReport(int nAction, DWORD idTask, DWORD dwData) {
    CMsgBeginnerTask msg;
    // If the message cannot be built, nothing is sent and the caller is not told.
    if (msg.Create(idTask, dwData, nAction)) msg.Send();
}

void CBeginnerTaskManager::CompleteTask(CBeginnerTask* pTask) {
    if (!pTask) return;
    // The id is copied because the steps below go on needing it while RemoveTask frees the object
    // that holds it.
    const DWORD idTask = pTask->m_idTask;
    SendReport(REPORT_DONE, idTask, pTask->m_nReportValue);
    pTask->SetHint(nullptr);
    ReplayUndo(idTask);
    MarkTaskDone(idTask);
    RemoveTask(idTask);
}

BOOL CBeginnerTaskManager::CompleteTaskById(DWORD idTask) {
    CBeginnerTask* pTask = FindTask(idTask);
    if (!pTask) return FALSE;
    CompleteTask(pTask);
    return TRUE;
}

BOOL CBeginnerTaskManager::CompleteTaskOfKind(int nKind) {
    for (CBeginnerTask* pTask : m_setTask)
        if (pTask->m_nKind == static_cast<DWORD>(nKind)) {
            CompleteTask(pTask);
            // Leaving at once is required: CompleteTask erases from the list this loop is walking.
            return TRUE;
        }
    return FALSE;
}

// Goes by the hero's task records, not by the running list. If the task is held but no script for
// it is running here, the done report is sent directly with value 0. Only the first matching row
// is handled.
void CBeginnerTaskManager::FinishTaskOfKind(int nKind) {
    platform::data::CBeginnerTaskTable* pTable = BeginnerTaskTable();
    if (!pTable) return;
    for (int i = 0; i < pTable->GetAmount(); ++i) {
        const BeginnerTaskInfo* pInfo = pTable->GetTaskInfoByIndex(i);
        if (!pInfo || pInfo->nKind != static_cast<DWORD>(nKind) || !GetHeroTask()->FindTask(pInfo->idTask)) continue;
        if (!CompleteTaskById(pInfo->idTask)) SendReport(REPORT_DONE, pInfo->idTask, 0);
        return;
    }
}

// Unlike CompleteTask it sends no report itself; the task is undone, marked done and removed.
// bQuiet holds back the chat text but not the log line.
void CBeginnerTaskManager::AbortTask(CBeginnerTask* pTask, BOOL bQuiet) {
    if (!pTask) return;
    const DWORD idTask = pTask->m_idTask;
    platform::Logf("Error:BeginnerTask idTask=%d, CurStep=%d\n", static_cast<int>(idTask), pTask->m_nCurStep);
    if (pTask->m_szAbortText[0] && !bQuiet)
        GetChatMsgManager().AddMsg(pTask->m_szAbortText, kChatChannel, kChatColour, 0, 0, 0);
    ReplayUndo(idTask);
    MarkTaskDone(idTask);
    RemoveTask(idTask);
    if (CDlgMain* pMain = g_pShellDlg ? &GetDlgMain() : nullptr) pMain->m_bXpSkillHold = FALSE;
}

BOOL CBeginnerTaskManager::AbortTaskById(DWORD idTask, BOOL bQuiet) {
    CBeginnerTask* pTask = FindTask(idTask);
    if (!pTask) return FALSE;
    AbortTask(pTask, bQuiet);
    return TRUE;
}

// With no current task this passes null, which AbortTask accepts.
void CBeginnerTaskManager::StopCurrentTask() { AbortTask(GetCurrentTask(), FALSE); }

BOOL CBeginnerTaskManager::AbortIfFlagged() {
    CBeginnerTask* pTask = GetCurrentTask();
    if (!pTask || pTask->m_nTaskFlag == 0) return FALSE;
    AbortTask(pTask, FALSE);
    return TRUE;
}

void CBeginnerTaskManager::ReportTaskStart(DWORD idTask) { SendReport(REPORT_START, idTask, 0); }
void CBeginnerTaskManager::ReportStepAnswer(DWORD idTask, DWORD dwData) { SendReport(REPORT_ANSWER, idTask, dwData); }
void CBeginnerTaskManager::ReportRefused(DWORD idTask) { SendReport(REPORT_ANSWER, idTask, 0); }

// Reports and marks only; no task object is created here.
void CBeginnerTaskManager::AcceptTask(DWORD idTask) {
    ReportTaskStart(idTask);
    MarkTaskDone(idTask);
}

// This is the manager's own list, apart from the hero's task records. It also holds aborted tasks
// and answered offers.
BOOL CBeginnerTaskManager::IsTaskDone(DWORD idTask) const {
    for (DWORD id : m_setDoneTask)
        if (id == idTask) return TRUE;
    return FALSE;
}

// Runs the row with ten times the task's id, if there is one, to its end within this call instead
// of over several frames.
void CBeginnerTaskManager::ReplayUndo(DWORD idTask) {
    // A replay that ends a task would replay again: one level only.
    if (g_nReplayDepth > 0) return;
    platform::data::CBeginnerTaskTable* pTable = BeginnerTaskTable();
    const DWORD idUndo = UndoId(idTask);
    const BeginnerTaskInfo* pInfo = pTable && idUndo ? pTable->GetTaskInfo(idUndo) : nullptr;
    if (!pInfo) return;
    // A local object that never enters m_setTask, so GetCurrentTask and FindTask do not see it. It
    // works on the same cursor lock as the real tasks.
    CBeginnerTask replay(&m_objCursorLock);
    replay.SetFromRow(*pInfo);
    replay.m_bReplay = 1;
    ++g_nReplayDepth;
    // A step that fails or waits is passed over, so every step gets at most
    // two runner calls and the replay always ends.
    const int nMaxCalls = 2 * replay.StepCount() + 2;
    // With 3 steps the limit is 8 calls.
    for (int nCall = 0; nCall < nMaxCalls; ++nCall) {
        const int nBefore = replay.m_nCurStep;
        const int nResult = RunStep(replay);
        if (nResult == STEP_FINISHED) break;
        // An unchanged index means the step is waiting, and here nothing would come to release it,
        // so it is pushed on like a failed one.
        if (nResult == STEP_FAILED || replay.m_nCurStep == nBefore) replay.NextStep();
    }
    --g_nReplayDepth;
}

void CBeginnerTaskManager::RemoveTask(DWORD idTask) {
    for (auto it = m_setTask.begin(); it != m_setTask.end(); ++it) {
        if ((*it)->m_idTask != idTask) continue;
        CBeginnerTask* pTask = *it;
        // Taken out of the list before deletion, so the list does not hold a pointer to a freed
        // task. The iterator is invalid after this, hence the break.
        m_setTask.erase(it);
        try {
            delete pTask;
        } catch (...) {
            platform::Logf("Error: BeginnerTask %u could not be deleted", idTask);
        }
        break;
    }
    ResetInputAids();
}

void CBeginnerTaskManager::RemoveAllTasks() {
    // Only the current task gets the full abort with text, undo and done mark; those left are
    // simply deleted.
    if (CBeginnerTask* pTask = GetCurrentTask()) AbortTask(pTask, FALSE);
    for (CBeginnerTask* pTask : m_setTask) delete pTask;
    m_setTask.clear();
}

// --- queries -------------------------------------------------------------------------------------

CBeginnerTask* CBeginnerTaskManager::FindTask(DWORD idTask) const {
    for (CBeginnerTask* pTask : m_setTask)
        if (pTask->m_idTask == idTask) return pTask;
    return nullptr;
}

DWORD CBeginnerTaskManager::GetCurrentTaskKind() const {
    const CBeginnerTask* pTask = GetCurrentTask();
    return pTask ? pTask->m_nKind : 0;
}

BOOL CBeginnerTaskManager::IsCurrentTask(DWORD idTask, DWORD nKind) const {
    const CBeginnerTask* pTask = GetCurrentTask();
    return pTask && pTask->m_idTask == idTask && pTask->m_nKind == nKind;
}

BOOL CBeginnerTaskManager::IsSpecialTask() const {
    const CBeginnerTask* pTask = GetCurrentTask();
    return pTask && (pTask->m_idTask == 20175 || pTask->m_idTask == 20992);
}

DWORD CBeginnerTaskManager::GetTaskFlag() const {
    // A running task takes precedence over an open offer; with neither, the flag is 0.
    if (const CBeginnerTask* pTask = GetCurrentTask()) return pTask->m_nTaskFlag;
    return m_pOfferInfo ? m_pOfferInfo->nTaskFlag : 0;
}

// Tells whether a row of trigger type 1 that the hero has not done, and whose preceding task and
// condition are met, belongs to a magic of type dwValue the hero already has.
BOOL CBeginnerTaskManager::HasSkillTask(DWORD dwValue) const {
    platform::data::CBeginnerTaskTable* pTable = BeginnerTaskTable();
    if (!pTable) return FALSE;
    CHero& hero = g_objHero;
    for (int i = 0; i < pTable->GetAmount(); ++i) {
        const BeginnerTaskInfo* pInfo = pTable->GetTaskInfoByIndex(i);
        if (!pInfo || pInfo->idTask > kLastScannedId) continue;
        if (pInfo->nLevel != static_cast<DWORD>(hero.GetLevel()) && pInfo->nTriggerType == 0) continue;
        if (pInfo->nTriggerType != 1 || GetHeroTask()->IsTaskDone(pInfo->idTask)) continue;
        if (pInfo->idPreTask != 0 && !GetHeroTask()->IsTaskDone(pInfo->idPreTask)) continue;
        if (!TestCondition(pInfo->nStartCond, FALSE)) continue;
        CMagic* pMagic = hero.GetMagic(pInfo->idMagicType);
        if (pMagic && pMagic->GetType() == dwValue) return TRUE;
    }
    return FALSE;
}
