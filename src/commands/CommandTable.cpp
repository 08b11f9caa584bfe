/*
 * Keeps one function pointer per stage and command id, and builds the one shared table when it is
 * first asked for.
 */
#include "commands/CommandTable.h"

CommandBody CCommandTable::SetBody(int nStage, DWORD dwId, CommandBody pBody) {
    if (nStage < 0 || nStage >= CMD_STAGE_AMOUNT || dwId >= MAX_COMMAND_ID) return nullptr;
    CommandBody pOld = m_aBody[nStage][dwId];
    // Setting the same body again or removing one with null is no clash, so neither is recorded.
    if (pOld && pBody && pOld != pBody && m_vecReplaced.size() < 64) m_vecReplaced.emplace_back(nStage, dwId);
    m_aBody[nStage][dwId] = pBody;
    return pOld;
}

std::vector<DWORD> CCommandTable::GetIds(int nStage) const {
    std::vector<DWORD> vecId;
    if (nStage < 0 || nStage >= CMD_STAGE_AMOUNT) return vecId;
    for (DWORD dwId = 0; dwId < MAX_COMMAND_ID; ++dwId)
        if (m_aBody[nStage][dwId]) vecId.push_back(dwId);
    return vecId;
}

CCommandTable& GetCommandTable() {
    // The initialiser runs once, so registration is complete before a caller receives the table.
    static CCommandTable* s_pTable = [] {
        static CCommandTable s_objTable;
        RegisterCommandBodies(s_objTable);
        return &s_objTable;
    }();
    return *s_pTable;
}

void NoCommandBody(CMyShellDlg&, DWORD) {}
