// The server's open request to pick a role on the screen: the cursor to show
// and the request the answer belongs to. Answering does not clear it.
#pragma once

#include "platform/core/Types.h"

class CTargetPickRequest {
public:
    CTargetPickRequest() { Clear(); }

    void Clear();
    // Stored by the battle-map message.
    void Set(DWORD idCursorData, DWORD idRequest);
    // Answers the request with no target (a right click in the pick mode).
    void Cancel();
    // Answers the request with the picked role.
    void Answer(unsigned idTarget);
    // The name of the cursor state to show, from client data table 78; null
    // when the table has no entry for the cursor data id.
    const char* GetCursorName() const;

    DWORD GetCursorDataId() const { return m_idCursorData; }
    DWORD GetRequestId() const { return m_idRequest; }

private:
    DWORD m_idCursorData = 0;
    DWORD m_idRequest = 0;
};
