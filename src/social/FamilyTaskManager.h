// The family tasks: the page shown and whether the hero holds an accepted task.
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CFamilyTaskManager {
public:
    int GetPage() const { return m_nPage; }
    void SetPage(int value) { m_nPage = value; }
    BOOL GetAccepted() const { return m_bAccepted; }
    void SetAccepted(BOOL value) { m_bAccepted = value; }
    // Back to the state before login.
    void Reset() { *this = CFamilyTaskManager{}; }

private:
    int m_nPage = 0;
    BOOL m_bAccepted = FALSE;
};

inline CFamilyTaskManager* GetFamilyTaskManager() {
    static CFamilyTaskManager s_objMgr;
    return &s_objMgr;
}
