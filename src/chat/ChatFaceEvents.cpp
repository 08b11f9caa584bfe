// The chat partner library's events 200 to 229: talk, lines, boxes,
// commands and requests of the game.
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatFaceManager.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatRecordStore.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "social/SocialManagers.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgFriendAmityPanel.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/character/DlgSystemMenu.h"

namespace {

constexpr DWORD kWhite = 0xffffff;
constexpr DWORD kLeaveColour = 0xffffff00;
constexpr DWORD kMagicFlower = 7074;

// Takes the id of a text, while SystemText takes a finished one. Both pass the same 2005 and
// 0xff0000, so a change to one belongs in the other as well.
void SystemLine(int idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000); }
void SystemText(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, 2005, 0xff0000, 0, 0, 0); }

// Type 3 has no channel and gives 0 like unknown types; SendLine turns it into 0 or 2 before
// anything is sent.
DWORD ChannelOfType(int nType) {
    switch (nType) {
    case 0: return 2001;
    case 1: return 2003;
    case 2: return 2110;
    case 4: return 2025;
    case 5: return 2024;
    default: return 0;
    }
}

}  // namespace

void CChatFaceManager::NoteFriendPanelName(const char* pszName) { GetDlgFriendAmityPanel().AddMarkedName(pszName, false); }

// Chooses the way out by data.nType; nParam matters for type 0 alone, where 9999 shows the text as
// a system line and 9998 in a message box. The caller's data is changed for type 3.
void CChatFaceManager::SendLine(ChaterEventData& data, int nParam) {
    CHero& hero = g_objHero;
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    switch (data.nType) {
    case 0:
        if (nParam == 9999)
            SystemText(data.szText);
        else if (nParam == 9998)
            ShowMsgBox(data.szText);
        else
            hero.Talk(data.szName, data.szText, nullptr, kWhite, 2001, 0);
        break;
    case 1:
    case 4:
    // These types address a channel, not a person, so the fixed text 100026 stands in the name's
    // place; type 4, for example, goes to 2025.
    case 5: hero.Talk(GameText(100026), data.szText, nullptr, kWhite, ChannelOfType(data.nType), 0); break;
    case 2: {
        CLeaveMsgManager* pLeave = GetLeaveMsgManager();
        if (pLeave && pLeave->IsOnline(data.szName)) {
            SystemLine(61136);
            hero.Talk(data.szName, data.szText, nullptr, kWhite, 2001, 0);
            if (pChater) {
                pChater->AddChatLine(data.szName, data.szText, 2);
                // As in type 3 below, the second argument is the type the line came with and the
                // third the one it is handled as: here 2 becomes 0.
                pChater->SetPartnerState(data.szName, 2, 0);
            }
        } else if (pLeave && !pLeave->CanLeaveMessage(data.szName)) {
            SystemLine(143401);
        } else if (pLeave) {
            pLeave->SendByName(data.szName, data.szText);
        }
        break;
    }
    case 3: {
        CLeaveMsgManager* pLeave = GetLeaveMsgManager();
        // Type 3 leaves the choice open: 0 (talk) when the player is online, 2 (leave a message)
        // when not or when there is no manager.
        const int nState = pLeave && pLeave->IsOnline(data.szName) ? 0 : 2;
        if (pChater) pChater->SetPartnerState(data.szName, 3, nState);
        data.nType = nState;
        // The call goes one level deep at most, because nType is now 0 or 2 and neither leads back
        // here.
        SendLine(data, nParam);
        break;
    }
    default: break;
    }
}

void CChatFaceManager::ReportPlayer(ChaterEventData* pData, BOOL bModeCheck) {
    IGameUI* pUI = GetGameUI();
    // Without this mode byte the report ends in command 3115, and neither the dialog nor the hero
    // is touched.
    if (!pUI || !pUI->GetModeByte1()) {
        PostCmd(3115, 0);
        return;
    }
    if (!pData) return;
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->SetReportName(pData->szName, 0);
    CDlgChatReport& report = GetDlgChatReport();
    int nMode = 0;
    // Mode 1 needs the first count to be below the second: 2 of 3 gives mode 1, while 3 of 3 sends
    // message 732 and stays at mode 0. The report goes out either way.
    if (bModeCheck && (pUI->GetMode() & 2)) {
        if (g_pShellDlg && g_pShellDlg->m_nChatAdminCount[0] < g_pShellDlg->m_nChatAdminCount[1])
            nMode = 1;
        else if (g_pShellDlg)
            g_pShellDlg->SendMessage(WM_MY_MESSAGE, 732, 0);
    }
    report.SetMode(nMode);
    report.SetName(pData->szName);
    g_objHero.ReportChatPlayer(pData->szName);
}

void CChatFaceManager::OnChaterEvent(int nEvent, int nParam, ChaterEventData* pData) {
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    CHero& hero = g_objHero;
    // The cases below read both arrays as zero-terminated text, so their last bytes are set to
    // zero before anything uses them. pData itself may be null, and the cases that need it test
    // for that.
    if (pData) {
        pData->szName[sizeof pData->szName - 1] = '\0';
        pData->szText[sizeof pData->szText - 1] = '\0';
    }
    switch (nEvent) {
    // Events 200 to 202 belong together: 200 turns the highlight on with an empty rectangle, 201
    // places it and 202 turns it off.
    case 200:
        m_rcHighlight = RECT{0, 0, 0, 0};
        m_bHighlight = TRUE;
        break;
    case 201: {
        // The screen rectangle comes as "left top right bottom" in the text.
        RECT rc{0, 0, 0, 0};
        // Unless all four numbers can be read, the earlier rectangle stays.
        if (pData && std::sscanf(pData->szText, "%d %d %d %d", &rc.left, &rc.top, &rc.right, &rc.bottom) == 4) {
            if (g_pShellWnd) g_pShellWnd->ScreenToClient(&rc);
            m_rcHighlight = rc;
        }
        break;
    }
    case 202:
        m_bHighlight = FALSE;
        m_rcHighlight = RECT{0, 0, 0, 0};
        if (g_pShellDlg) g_pShellDlg->OnRealShow();
        break;
    case 203:
        if (pData) SendLine(*pData, nParam);
        break;
    case 204:
        if (!pData) break;
        if (IChatRecordStore* pStore = GetChatRecordStore()) pStore->SetTargetName(pData->szName);
        PostCmd(37, ChannelOfType(pData->nType));
        break;
    case 205:
        if (nParam == 0 && pData) {
            // PostCmd carries just a number, so the name waits in m_strPartner and must be set
            // before the command is posted.
            m_strPartner = pData->szName;
            PostCmd(293, 0);
        } else if (nParam == 1) {
            SystemLine(142402);
        }
        break;
    case 206:
        // An item whose partner window is still open is kept. Without the partner library nothing
        // can be open, so the item goes.
        if (pData && !(pChater && pChater->IsPartnerOpen(pData->szName)))
            RemoveItem(pData->szName, pData->nType, CChatHeadItem::KindOfType(pData->nType));
        break;
    case 207:
        if (!pData) break;
        // Opens a window only for a name that has an item in the list; other names are ignored.
        if (CChatHeadItem* pItem = FindItemByName(pData->szName, pData->nType, 0)) {
            pItem->m_bBlink = FALSE;
            OpenChatWindow(pData->szName, pData->nValue, pData->nType);
        }
        break;
    case 209:
        if (pData) {
            char szText[300];
            // The name is cut to 255 bytes. With the blank, at most 11 characters of number and
            // the terminator that makes 268, which fits into 300.
            std::snprintf(szText, sizeof szText, "%.255s %d", pData->szName, pData->nType);
            hero.SendNameAction(szText);
        }
        break;
    case 210: {
        const OBJID idRole = static_cast<OBJID>(nParam);
        m_idViewed = idRole;
        CDummy* pPreview = CFamilyRankManager::GetPreview();
        // A local copy of the player is tried first; the request goes out only when there is no
        // preview or the copy fails. m_idViewed is set in both cases.
        if (!pPreview || !pPreview->CopyPlayer(idRole, FALSE, 0, 0)) hero.SendAction9837(idRole);
        break;
    }
    case 211: {
        const OBJID idRole = static_cast<OBJID>(nParam);
        // A player not in the set leads to a system line with the name, provided the event brought
        // one.
        if (GetPlayerSet().GetPlayer(idRole, FALSE)) {
            PostCmd(465, idRole);
        } else if (pData) {
            char szLine[256] = "";
            if (FormatGameText(szLine, sizeof szLine, GameText(160459), {pData->szName})) SystemText(szLine);
        }
        break;
    }
    case 212: PostCmd(515, 0); break;
    case 213:
        if (pData) hero.AddContactPerson(pData->szName);
        break;
    case 214:
        if (!pData) break;
        // The text must be in place first, because SendMessage returns only after the window has
        // handled the message. Without the partner library the bare name is used.
        SetPendingText(pChater ? pChater->FormatText(pData->szName, pData->nType) : pData->szName);
        if (g_pShellDlg) g_pShellDlg->SendMessage(WM_MY_MESSAGE, 86, 7000);
        break;
    case 215: ReportPlayer(pData, FALSE); break;
    // Differs from 215 only in the mode check, which lets ReportPlayer choose mode 1.
    case 216: ReportPlayer(pData, TRUE); break;
    case 217:
        if (pData)
            if (CLeaveMsgManager* pLeave = GetLeaveMsgManager()) pLeave->RemoveByName(pData->szName, 0);
        break;
    // Here nParam is itself the id of the text to show.
    case 219: SystemLine(nParam); break;
    case 220:
        if (pData) GetDlgChatBar().SetTarget(pData->szName, 5002);
        break;
    case 221:
        // The hero's own name is ignored.
        if (pData && std::strcmp(pData->szName, hero.GetName()) != 0) {
            // The command needs a name and a number, more than PostCmd can carry, so they travel
            // under the keys that begin with 0 and 1.
            CMyData data;
            data["0_MY_DATA_INT_INDEX"].SetString(pData->szName);
            data["1_MY_DATA_INT_INDEX"].SetInt(pData->nType);
            PostCmdData(839, data);
        }
        break;
    case 222:
        if (!pData) break;
        if (CPlayer* pPlayer = GetPlayerSet().GetPlayerByName(pData->szName)) {
            if (g_pShellDlg) g_pShellDlg->CanBeTeacher(pPlayer, 30);
        } else {
            SystemLine(230155);
        }
        break;
    case 223:
        if (g_pShellDlg) g_pShellDlg->SendHeroCard();
        break;
    case 224:
        if (pData) {
            CMsgStringAction msg;
            // The message is sent only if Create could build it.
            if (msg.Create(432, hero.GetName(), pData->nValue)) msg.Send();
        }
        break;
    case 225:
        GetDlgMain().OnBtnSetup();
        GetDlgSystemMenu().SelectSoundPage();
        break;
    case 226:
        // The message tone of the sound settings.
        if (IRoleData* pRoleData = RoleDataQuery(); pRoleData && pRoleData->IsMessageToneOn())
            pRoleData->PlaySoundFile("Sound/NewMessage.wav");
        break;
    case 227:
        if (pData) {
            // The confirm box gets just a text and two numbers, so the name is stored apart,
            // before the box is shown.
            SetConfirmName(pData->szName);
            char szText[64] = "";
            FormatGameText(szText, sizeof szText, GameText(300242), {pData->szName});
            ShowConfirmBoxEx(szText, 100001, 4238);
        }
        break;
    case 228:
        if (!pData) break;
        // The marks count anywhere in the name, not just at its start. For other names nValue
        // serves as the target's id.
        if (std::strstr(pData->szName, "[GM]") || std::strstr(pData->szName, "[PM]"))
            SystemLine(290422);
        else
            hero.UseMagicOnTarget(kMagicFlower, static_cast<OBJID>(pData->nValue));
        break;
    case 229: {
        CMyData data;
        data["3_MY_DATA_INT_INDEX"].SetInt(132);
        data["2_MY_DATA_INT_INDEX"].SetInt(0);
        PostCmdData(4022, data);
        break;
    }
    default: break;
    }
}
