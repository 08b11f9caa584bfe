// Bodies a test puts into the main window's command table; the old ones come
// back when the object goes.
#pragma once

#include <initializer_list>
#include <vector>

#include "commands/CommandTable.h"

namespace testkit {

class ScopedBodies {
public:
    ScopedBodies() = default;
    // The window procedure's bodies of these commands taken away: the posted
    // commands are only recorded, as when the main window had none.
    ScopedBodies(std::initializer_list<DWORD> ids) {
        for (DWORD dwId : ids) Set(CMD_STAGE_WINDOWPROC, dwId, nullptr);
    }
    ~ScopedBodies() {
        for (auto it = m_vecOld.rbegin(); it != m_vecOld.rend(); ++it)
            GetCommandTable().SetBody(it->nStage, it->dwId, it->pOld);
    }
    ScopedBodies(const ScopedBodies&) = delete;
    ScopedBodies& operator=(const ScopedBodies&) = delete;
    void Set(int nStage, DWORD dwId, CommandBody pBody) {
        m_vecOld.push_back(Old{nStage, dwId, GetCommandTable().SetBody(nStage, dwId, pBody)});
    }

private:
    struct Old {
        int nStage;
        DWORD dwId;
        CommandBody pOld;
    };
    std::vector<Old> m_vecOld;
};

}  // namespace testkit
