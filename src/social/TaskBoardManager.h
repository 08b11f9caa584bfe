// The family task board: pages of tasks in four categories, the task the
// hero has taken with its deadline, a daily counter, and the board's
// requests (message 2520).
#pragma once

#include <map>
#include <vector>

#include "platform/core/Types.h"

// Fourteen 32-bit words, as the board dialogs read them.
struct CTaskRecord {
    int idTask;
    int nFirstPart;   // (P mod 100,000,000) / 1,000,000
    int nSecondPart;  // (P mod 1,000,000) / 10,000
    char szPublisher[16];
    char szTaker[16];  // empty while nobody has taken the task
    int nTaskValue;
    DWORD dwPacked;  // P itself
    int nFurther;
};
static_assert(sizeof(CTaskRecord) == 56, "the task record is 14 words");

class CTaskBoardManager {
public:
    enum { CATEGORIES = 4, MAX_PAGES = 1024, MAX_PAGE_TASKS = 256 };
    using Page = std::vector<CTaskRecord>;

    // Splits a packed number into the record's two parts.
    static void SplitPacked(DWORD dwPacked, CTaskRecord& record);

    virtual void SetCurrentTaskId(int idTask) { m_idCurrentTask = idTask; }
    virtual int GetCurrentTaskId() { return m_idCurrentTask; }
    virtual void SetDeadline(DWORD dwTick) { m_dwDeadline = dwTick; }
    virtual DWORD GetDeadline() { return m_dwDeadline; }
    // Searches only category index 2.
    virtual void RemoveTask(int idTask);
    virtual void ClearCategory(int nIndex);
    // -1 also empties category index 3.
    virtual void SetTakenTask(int nTaskValue);
    virtual int GetTakenTask() { return m_nTakenTask; }
    virtual void SetValueB(WORD usValue) { m_usValueB = usValue; }
    virtual WORD GetValueB() { return m_usValueB; }
    // Posts GUI event 27.
    virtual void SetValueA(WORD usValue);
    virtual WORD GetValueA() { return m_usValueA; }
    // Types 1 to 4; others are ignored.
    virtual void SetPageAmount(BYTE ucType, int nAmount);
    virtual int GetPageAmount(int nIndex);
    // Replaces the task of the record's id on every page from 0 to the
    // category's page amount - 1.
    virtual void UpdateTask(const CTaskRecord& record);
    // Types 1 to 4 go to index type - 1, any other type to index 3.
    virtual void AddTask(BYTE ucType, CTaskRecord record, int nPage);
    virtual void GetPage(Page* pOut, int nIndex, int nPage);
    virtual void ClearAll();
    virtual bool HasTakenTask() { return m_nTakenTask != -1; }
    // Task message actions 104 (category type, page), 102 (task), 100 and 105.
    virtual BOOL SendPageQuery(int nIndex, int nPage);
    virtual BOOL SendTakeTask(int idTask);
    virtual BOOL SendAction100(int nValue);
    virtual BOOL SendAction105();
    virtual void Reset();
    // month x 10000 + day x 100 + count.
    virtual void SetDailyCounter(int nCounter) { m_nDailyCounter = nCounter; }
    // The count when the counter's month and day are the server's today.
    virtual int GetTodayCount();
    virtual ~CTaskBoardManager() = default;

private:
    std::map<int, Page> m_mapCategory[CATEGORIES];
    int m_nPageAmount[CATEGORIES] = {};
    WORD m_usValueA = 0;
    WORD m_usValueB = 0;
    int m_nTakenTask = -1;
    DWORD m_dwDeadline = 0;
    int m_idCurrentTask = 0;
    int m_nDailyCounter = 0;
};

CTaskBoardManager* GetTaskBoardManager();
