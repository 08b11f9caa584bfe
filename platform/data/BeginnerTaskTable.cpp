/*
 * Builds the beginner task table from two files and hands out pointers to its rows. Cells are
 * first read into plain row structs, then copied into heap objects that the table owns. The task
 * rows go in first, because a step is attached by finding its task's id in the map and is dropped
 * when that fails. Lookups by id use the map and lookups by index the vector; both lead to the
 * same objects.
 */
#include "platform/data/BeginnerTaskTable.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/Gbk.h"
#include "platform/core/Log.h"
#include "platform/data/RecordTable.h"

namespace {

using platform::data::CDataTable;
using platform::data::CTableSpec;

// The cells of a task row as the file gives them.
struct CTaskRow {
    DWORD idTask;
    DWORD nLevel;
    DWORD idOfferDlg;
    DWORD idOfferAnswerDlg;
    DWORD idAcceptCtrl;
    DWORD idRefuseCtrl;
    DWORD nStartCond;
    DWORD idPreTask;
    DWORD nAutoStart;
    DWORD nKind;
    DWORD nStartAction;
    DWORD nProfession;
    DWORD nStartParam;
    DWORD nTriggerType;
    DWORD idMagicType;
    DWORD nTriggerValue;
    DWORD nTaskFlag;
    std::string strAcceptEffect;
    std::string strResumeStep;  // empty: none (-1)
    DWORD bNoAutoStart;
    std::string strAbortText;
    std::string strPromptText;
};

struct CStepRow {
    DWORD idTask;
    DWORD nType;
    std::string strText;
    // These integers end up in the first 20 bytes of the step's text buffer, over whatever strText
    // put there.
    std::vector<int> vecParams;
    DWORD idDlg;
    DWORD idCtrl;
    DWORD idChild2;
    DWORD idChild3;
    DWORD idChainCtrl;
    int nOffsetX;
    int nOffsetY;
    DWORD nAmount;
    DWORD idTargetDlg;
    DWORD nValue;
    std::string strName;
    DWORD bUseName;
    DWORD nMode;
    int nSkip;
};

// A copy of at most nSize - 1 bytes that never splits a GBK character.
void CopyText(char* pszOut, size_t nSize, const std::string& strText) {
    // n grows by whole characters while room for the terminator remains. With nSize 4 and two
    // ASCII letters followed by a two-byte character, n stops at 2, since 2 + 2 + 1 exceeds 4. A
    // lead byte that ends the string counts as a single byte. nSize must be at least 1, as the
    // terminator is written in any case.
    size_t n = 0;
    while (n < strText.size() && n + 1 < nSize) {
        const bool bLead = IsDBCSLeadByte(static_cast<BYTE>(strText[n])) && n + 1 < strText.size();
        const size_t nChar = bLead ? 2 : 1;
        if (n + nChar + 1 > nSize) break;
        n += nChar;
    }
    std::memcpy(pszOut, strText.data(), n);
    pszOut[n] = '\0';
}

}  // namespace

int BeginnerStepInfo::Param(int n) const {
    if (n < 1 || n > PARAMS) return 0;
    int nValue = 0;
    // memcpy reads the integer out of the char buffer without aliasing or alignment trouble, in
    // the machine's own byte order.
    std::memcpy(&nValue, szText + 4 * (n - 1), sizeof nValue);
    return nValue;
}

// Setting a parameter overwrites four bytes of the text; a number outside 1 to 5 changes nothing.
void BeginnerStepInfo::SetParam(int n, int nValue) {
    if (n < 1 || n > PARAMS) return;
    std::memcpy(szText + 4 * (n - 1), &nValue, sizeof nValue);
}

namespace platform::data {

BeginnerTaskInfo* CBeginnerTaskTable::GetTaskInfo(DWORD idTask) const {
    const auto it = m_mapTask.find(idTask);
    return it == m_mapTask.end() ? nullptr : it->second;
}

BeginnerTaskInfo* CBeginnerTaskTable::GetTaskInfoByIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < GetAmount() ? m_vecTask[static_cast<size_t>(nIndex)].get() : nullptr;
}

void CBeginnerTaskTable::Load(const char* pszTaskFile, const char* pszStepFile) {
    {
        using R = CTaskRow;
        // The block frees the raw task cells before the step file is read and lets R name another
        // row type further down.
        CDataTable<R> rows;
        rows.Load(pszTaskFile, CTableSpec<R>()
                                   .DATA_COL(idTask).DATA_COL(nLevel).DATA_COL(idOfferDlg).DATA_COL(idOfferAnswerDlg)
                                   .DATA_COL(idAcceptCtrl).DATA_COL(idRefuseCtrl).DATA_COL(nStartCond)
                                   .DATA_COL(idPreTask).DATA_COL(nAutoStart).DATA_COL(nKind).DATA_COL(nStartAction)
                                   .DATA_COL(nProfession).DATA_COL(nStartParam).DATA_COL(nTriggerType)
                                   .DATA_COL(idMagicType).DATA_COL(nTriggerValue).DATA_COL(nTaskFlag)
                                   .DATA_COL(strAcceptEffect).DATA_COL(strResumeStep).DATA_COL(bNoAutoStart)
                                   .DATA_COL(strAbortText).DATA_COL(strPromptText));
        if (rows.GetAmount() > MAX_TASKS)
            Logf("beginner tasks: %s holds %d rows, the first %d are kept", pszTaskFile, rows.GetAmount(), MAX_TASKS);
        for (int i = 0; i < rows.GetAmount() && i < MAX_TASKS; ++i) {
            const R& row = *rows.GetRecord(i);
            auto pInfo = std::make_unique<BeginnerTaskInfo>();
            pInfo->idTask = row.idTask;
            pInfo->nLevel = row.nLevel;
            pInfo->idOfferDlg = row.idOfferDlg;
            pInfo->idOfferAnswerDlg = row.idOfferAnswerDlg;
            pInfo->idAcceptCtrl = row.idAcceptCtrl;
            pInfo->idRefuseCtrl = row.idRefuseCtrl;
            pInfo->nStartCond = row.nStartCond;
            pInfo->idPreTask = row.idPreTask;
            pInfo->nAutoStart = row.nAutoStart;
            pInfo->nKind = row.nKind;
            pInfo->nStartAction = row.nStartAction;
            pInfo->nProfession = row.nProfession;
            pInfo->nStartParam = row.nStartParam;
            pInfo->nTriggerType = row.nTriggerType;
            pInfo->idMagicType = row.idMagicType;
            pInfo->nTriggerValue = row.nTriggerValue;
            pInfo->nTaskFlag = row.nTaskFlag;
            pInfo->strAcceptEffect = row.strAcceptEffect;
            // An empty cell becomes -1, while a cell with "0", or with text that is no number,
            // becomes 0 through atoi.
            pInfo->nResumeStep = row.strResumeStep.empty() ? -1 : std::atoi(row.strResumeStep.c_str());
            pInfo->bNoAutoStart = row.bNoAutoStart;
            pInfo->strAbortText = row.strAbortText;
            pInfo->strPromptText = row.strPromptText;
            // emplace keeps the entry already there, so with a repeated id the first row answers
            // GetTaskInfo and the later one is reachable by index alone. The raw pointer must be
            // taken before the move on the next line; it stays valid as the vector grows, because
            // the object itself does not move.
            m_mapTask.emplace(pInfo->idTask, pInfo.get());
            m_vecTask.push_back(std::move(pInfo));
        }
    }
    using R = CStepRow;
    CDataTable<R> steps;
    steps.Load(pszStepFile, CTableSpec<R>()
                                .DATA_COL(idTask).DATA_COL(nType).DATA_COL(strText).DATA_COL(vecParams)
                                .DATA_COL(idDlg).DATA_COL(idCtrl).DATA_COL(idChild2).DATA_COL(idChild3)
                                .DATA_COL(idChainCtrl).DATA_COL(nOffsetX).DATA_COL(nOffsetY).DATA_COL(nAmount)
                                .DATA_COL(idTargetDlg).DATA_COL(nValue).DATA_COL(strName).DATA_COL(bUseName)
                                .DATA_COL(nMode).DATA_COL(nSkip));
    int nOrphans = 0, nDropped = 0;
    for (int i = 0; i < steps.GetAmount(); ++i) {
        const R& row = *steps.GetRecord(i);
        BeginnerTaskInfo* pTask = GetTaskInfo(row.idTask);
        if (!pTask) {
            // Three orphans are logged one by one; from the fourth on they are just counted. Five
            // orphans give three lines here and a total of 5 at the end.
            if (++nOrphans <= 3) Logf("beginner tasks: a step of task %u, which has no row, is dropped", row.idTask);
            continue;
        }
        if (pTask->setStep.size() >= MAX_STEPS_PER_TASK) {
            ++nDropped;
            continue;
        }
        auto pStep = std::make_unique<BeginnerStepInfo>();
        pStep->nType = row.nType;
        // The text goes in before the parameters, since both use the same bytes. The other way
        // round, even an empty text would write its terminator over the first byte of parameter 1.
        CopyText(pStep->szText, sizeof pStep->szText, row.strText);
        for (size_t n = 0; n < row.vecParams.size() && n < BeginnerStepInfo::PARAMS; ++n)
            pStep->SetParam(static_cast<int>(n) + 1, row.vecParams[n]);
        pStep->idDlg = row.idDlg;
        pStep->idCtrl = row.idCtrl;
        pStep->idChild2 = row.idChild2;
        pStep->idChild3 = row.idChild3;
        pStep->idChainCtrl = row.idChainCtrl;
        pStep->nOffsetX = row.nOffsetX;
        pStep->nOffsetY = row.nOffsetY;
        pStep->nAmount = row.nAmount;
        pStep->idTargetDlg = row.idTargetDlg;
        pStep->nValue = row.nValue;
        pStep->strName = row.strName;
        // The pointer refers to this object's own string, so it is set after strName is. A copied
        // step would still point into the original.
        pStep->pszName = pStep->strName.c_str();
        pStep->bUseName = row.bUseName;
        pStep->nMode = row.nMode;
        pStep->nSkip = row.nSkip;
        // The task gets a plain pointer, in file order, and m_vecStep keeps the ownership.
        pTask->setStep.push_back(pStep.get());
        m_vecStep.push_back(std::move(pStep));
    }
    if (nOrphans > 3) Logf("beginner tasks: %d steps without a task row dropped in all", nOrphans);
    if (nDropped) Logf("beginner tasks: %d steps past %d in one task dropped", nDropped, MAX_STEPS_PER_TASK);
}

}  // namespace platform::data
