/*
 * Removes board entries by id, hands out the one shared board, and packs interface notices into
 * keyed values for posting.
 */
#include "hero/Board2520.h"

#include <algorithm>

#include "base/MyData.h"
#include "base/PostCmd.h"

void CBoard2520::DropEntry(DWORD id) {
    // Erases every entry with the id, since adding does not check for duplicates; an unknown id
    // changes nothing.
    m_vecEntry.erase(std::remove_if(m_vecEntry.begin(), m_vecEntry.end(), [id](const CEntry& e) { return e.id == id; }),
                     m_vecEntry.end());
}

CBoard2520* GetBoard2520() {
    static CBoard2520 s_objBoard;
    return &s_objBoard;
}

void CUiNotice::PostValue(int nKind, int nNumber) {
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetInt(nKind);
    data["1_MY_DATA_INT_INDEX"].SetInt(nNumber);
    PostCmdData(4022, data);
}

void CUiNotice::PostText(int nKey, int nFlag, const char* pszText) {
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetInt(nKey);
    data["1_MY_DATA_INT_INDEX"].SetInt(nFlag);
    data["2_MY_DATA_INT_INDEX"].SetString(pszText ? pszText : "");
    PostCmdData(4022, data);
}
