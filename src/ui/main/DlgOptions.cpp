#include "ui/main/DlgOptions.h"

#include "chat/ChatMsgManager.h"

void CDlgOptions::Reset() {
    for (int& nFlag : m_nChannel) nFlag = 0;
    SetShowNews(1);
}

void CDlgOptions::SetShowNews(int bShow) {
    m_bShowNews = bShow;
    GetChatMsgManager().SetNewsEnabled(bShow);
}

BOOL CDlgOptions::HasAnyChannel() const {
    for (int nFlag : m_nChannel)
        if (nFlag) return TRUE;
    return FALSE;
}
