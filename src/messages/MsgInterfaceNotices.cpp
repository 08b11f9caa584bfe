// The interface messages: the bridge's keyed values (2062), the end of the
// game with a text (1350), the bulletin (1111) and the hot-key scripts (1134).
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBulletin.h"
#include "messages/MsgConfirm1350.h"
#include "messages/MsgReader.h"
#include "messages/MsgUIOpen2062.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "social/Bulletin.h"
#include "social/SyndicateManager.h"
#include "views/LoginAnswerList.h"

// Modes 0 and 1 carry a list of key and value pairs, while mode 2 carries no list and drops the
// marked values. Command 1638 is posted at the end in every case, even for another mode or when
// there is no interface.
void CMsgUIOpen2062::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const WORD usMode = r.U16(4);
    IGameUI* pUI = GetGameUI();
    if (pUI && (usMode == 0 || usMode == 1)) {
        // The count sent at offset 6 passes through Count with the list start 12 and the pair size
        // 8. The third pair (i = 2) has its key at 28 and its value at 32.
        const unsigned nAmount = r.Count(r.U16(6), 12, 8);
        for (unsigned i = 0; i < nAmount; ++i) {
            const DWORD dwKey = r.U32(12 + 8 * i);
            const BYTE ucValue = r.U8(16 + 8 * i);
            if (ucValue == 0)
                pUI->RemoveWndValue(dwKey);
            else
                pUI->SetWndValue(dwKey, ucValue, usMode == 1 ? 1 : 0);
        }
    } else if (pUI && usMode == 2) {
        pUI->RemoveMarkedWndValues();
    }
    PostCmd(1638, 0);
}

void CMsgConfirm1350::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    g_nStatus = _STATUS_EXIT;
    g_objLoginAnswer.Clear();
    g_objLoginAnswer.AddText(r.Text(12, CNetMsg::MSG_BUF_SIZE).c_str(), 0);
}

void CMsgBulletin::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    if (r.U8(8) != 3) return;
    // Names of 16, texts of 64 and times of 16 bytes at most.
    static const int s_nSize[3] = {16, 64, 16};
    // The strings come in runs of three, so i % 3 picks the limit: string 4 is a text and may fill
    // 64 bytes. szString is as large as the largest limit, so a higher limit needs a larger buffer
    // too.
    const unsigned nStrings = r.GetStrAmount(9);
    std::vector<std::string> vecString;
    vecString.reserve(nStrings);
    for (unsigned i = 0; i < nStrings; ++i) {
        char szString[64] = "";
        r.GetString(9, i, szString, s_nSize[i % 3]);
        vecString.push_back(szString);
    }
    GetBulletin()->SetList(r.U16(4), r.U16(6), vecString);
}
