// The main window's side of what client scripts post: dialogs hidden and
// shown again, the name display switch, the script's second command (1129),
// and the data commands of movies (4032, played from the movie table), dialogs
// (4033), step confirmation (4034) and the script talk window (4035). The
// requests are also kept, newest last, for the views and tests to read.
#pragma once

#include <deque>
#include <string>

#include "platform/core/Types.h"

class CCommandTable;
class CMyData;

struct ScriptWindowRequest {
    DWORD dwCmd = 0;
    std::string strText;  // key 0 of a movie, key 8 of a step confirmation or talk
    int nKey[12] = {};    // the integer keys 0..11 (0 when absent)
};

class CScriptCommandLog {
public:
    enum { MAX_REQUESTS = 32 };
    void Add(const ScriptWindowRequest& request);
    int GetAmount() const { return static_cast<int>(m_deqRequest.size()); }
    // Null when there is none.
    const ScriptWindowRequest* GetLast() const { return m_deqRequest.empty() ? nullptr : &m_deqRequest.back(); }
    void Clear();

    int m_nNameDisplay = 1;       // the value of the last 4040
    DWORD m_dwLastCommand2 = 0;   // the last 1129 that no handler took

private:
    std::deque<ScriptWindowRequest> m_deqRequest;
};

CScriptCommandLog& GetScriptCommandLog();

// 4032 to 4035; FALSE for other commands.
BOOL OnScriptDataCommand(DWORD dwCmd, CMyData& data);
