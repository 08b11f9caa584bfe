/*
 * Maps the action word at 4 of a received message to fixed client commands, some with a red chat
 * line. No other field is read, and an action without a case does nothing.
 */
#include "messages/MsgKeyData2240.h"

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "messages/MsgReader.h"

namespace {

// Command 4022 with the window number at integer entry 3 and 0 at entry 2.
void OpenWindow(int nWindow) {
    // Entries are addressed by text keys, so the window number lands under "3_MY_DATA_INT_INDEX".
    // The key buffer is reused, which is why each value is set before the next key is formatted.
    CMyData data;
    char szKey[64];
    FormatString(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 3);
    data[szKey].SetInt(nWindow);
    FormatString(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 2);
    data[szKey].SetInt(0);
    PostCmdData(4022, data);
}

void SystemLine(int idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000); }

}  // namespace

void CMsgKeyData2240::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    switch (r.U16(4)) {
        case 4:
            PostCmd1126(74, 0);
            SystemLine(290052);
            return;
        case 5:
            PostCmd1126(76, 0);
            SystemLine(290053);
            return;
        // The one action that both opens a window and writes a chat line.
        case 13:
            OpenWindow(92);
            SystemLine(230219);
            return;
        case 14: OpenWindow(91); return;
        case 15: OpenWindow(93); return;
        case 20:
            PostCmd1126(103, 0);
            PostCmd(4234, 0);
            return;
        case 21: OpenWindow(67); return;
        case 23: OpenWindow(132); return;
        default: return;
    }
}
