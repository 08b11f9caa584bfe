// The beginner task table of the client data library (slot 15): the task
// rows, each with its ordered list of steps, read from two tab-separated
// files (see docs/formats.md). The row of id x 10 is the undo script of task
// x. Rows and steps are owned by the table and stay in place for its whole
// life; the task runner writes a few fields of them (the auto-start flag, a
// step's wait start and its target token).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Types.h"

// One step of a task script.
struct BeginnerStepInfo {
    enum { TEXT_SIZE = 256, PARAMS = 5 };
    DWORD nType = 0;
    // A name or text; its bytes also hold the integer parameters 1 to 5.
    char szText[TEXT_SIZE] = {};
    DWORD idDlg = 0;
    DWORD idCtrl = 0;
    DWORD idChild2 = 0;
    DWORD idChild3 = 0;
    DWORD idChainCtrl = 0;
    int nOffsetX = 0;
    int nOffsetY = 0;
    DWORD nAmount = 0;
    DWORD idTargetDlg = 0;
    DWORD nValue = 0;
    const char* pszName = "";
    DWORD bUseName = 0;
    DWORD dwWaitStart = 0;
    DWORD nMode = 0;
    int nSkip = 0;
    std::string strName;  // what pszName points at

    // Integer parameter 1 to 5 (the text's bytes 4 (n - 1) to 4 n - 1); 0 outside.
    int Param(int n) const;
    void SetParam(int n, int nValue);
};

// One task row.
struct BeginnerTaskInfo {
    DWORD idTask = 0;
    DWORD nLevel = 0;
    DWORD idOfferDlg = 0;
    DWORD idOfferAnswerDlg = 0;
    DWORD idAcceptCtrl = 0;
    DWORD idRefuseCtrl = 0;
    DWORD nStartCond = 0;
    DWORD idPreTask = 0;
    DWORD nAutoStart = 0;
    DWORD nKind = 0;
    std::vector<BeginnerStepInfo*> setStep;
    DWORD nStartAction = 0;
    DWORD nProfession = 0;
    DWORD nStartParam = 0;
    DWORD nTriggerType = 0;
    DWORD idMagicType = 0;
    DWORD nTriggerValue = 0;
    DWORD nTaskFlag = 0;
    std::string strAcceptEffect;  // empty: none
    int nResumeStep = -1;
    DWORD bNoAutoStart = 0;
    std::string strAbortText;  // empty: none
    std::string strPromptText;  // the take-or-skip offer's text; empty: none
};

namespace platform::data {

class CBeginnerTaskTable {
public:
    // Files at most this big are read; rows past these counts are dropped.
    enum { MAX_TASKS = 4096, MAX_STEPS_PER_TASK = 512 };

    // The task rows and the step rows (each step names its task; steps keep
    // their file order). A step of a task with no row is logged and dropped.
    void Load(const char* pszTaskFile, const char* pszStepFile);
    // The first row of an id, or null.
    BeginnerTaskInfo* GetTaskInfo(DWORD idTask) const;
    int GetAmount() const { return static_cast<int>(m_vecTask.size()); }
    // Null outside the rows.
    BeginnerTaskInfo* GetTaskInfoByIndex(int nIndex) const;

private:
    std::vector<std::unique_ptr<BeginnerTaskInfo>> m_vecTask;
    std::vector<std::unique_ptr<BeginnerStepInfo>> m_vecStep;
    std::unordered_map<DWORD, BeginnerTaskInfo*> m_mapTask;
};

}  // namespace platform::data
