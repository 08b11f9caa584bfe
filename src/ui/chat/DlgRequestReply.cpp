#include "ui/chat/DlgRequestReply.h"

#include "messages/MsgTeam.h"

void CDlgRequestReply::OnAgree() {
    if (m_nKind == KIND_RECRUIT_TITLE || m_nKind == KIND_RECRUIT_NOTE) {
        CMsgTeam msg;
        if (msg.Create(m_dwData, m_nKind == KIND_RECRUIT_TITLE ? TEAMACT_REQUEST37 : TEAMACT_REQUEST35)) msg.Send();
    }
    ShowWindow(0);
}

CDlgRequestReply& GetDlgRequestReply() {
    static CDlgRequestReply s_dlg;
    return s_dlg;
}
