/*
 * Handles invitations into an instance from both ends. The sender's window turns checked relations
 * into a bit mask for the dungeon invite manager; the receiver's window reads one sender's
 * invitation back from that manager and shows it until its deadline. Accepting or putting aside
 * adds the sender to the icon window, whose slots reopen the receiver's window with the stored
 * deadline. The relation table serves both ends, and the sender id is the key throughout. Receiver
 * and icon call each other, and the icon's Show also checks the deadline of a hidden receiver.
 */
#include "ui/activities/DlgInstanceInvite.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "role/ScreenEffectManager.h"
#include "views/DungeonInviteMgr.h"

namespace instance_invite {

// One row joins both ends: dwBit is the flag the sender adds to its mask, the flag tested in the
// instance record, and the value a received invitation must equal.
struct Relation {
    DWORD dwBit;
    int nCheck;      // the sender's check box
    int nLabel;      // its label
    DWORD idLabel;   // the label's text
    DWORD idTip;     // the tip while checked (the next text while not)
    DWORD idRecv;    // the receiver's name of the relation
};
// In the sender's order: friends, family, spouse, team, legion, mentor.
constexpr Relation kRelation[CDlgInstanceInviteSend::RELATIONS] = {
    {0x10, 1486, 1391, 310156, 310170, 310108}, {0x20, 3594, 3234, 310157, 310172, 310111},
    {0x04, 5360, 1396, 310158, 310174, 310107}, {0x02, 5362, 1393, 310159, 310176, 310119},
    {0x40, 5361, 1395, 310160, 310178, 310110}, {0x08, 5363, 1394, 310161, 310180, 310109},
};
constexpr int kSlotCtrl[CDlgInviteMinIcon::SLOTS] = {3596, 3601, 3602, 3603, 3604};

// Both callers cope with null: the sender's window leaves its requirement text as it was, the
// receiver's prints an empty instance name.
const platform::data::CInstanceInfo* InstanceRecord(DWORD idInstance) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable80()->Find(idInstance) : nullptr;
}

// The invitation of a sender as the manager keeps it: instance, relation,
// a reserved value, portrait, sender and the sender's name.
struct InviteView {
    DWORD dwDeadline;
    DWORD idInstance;
    DWORD dwRelation;
    DWORD dwLook;
    std::string strName;
};

InviteView ReadInvite(OBJID idSender) {
    const CDungeonInviteMgr::Invite invite = GetDungeonInviteMgr()->GetInvite(idSender);
    InviteView view{invite.dwExpire, invite.dwValue[0], invite.dwValue[1], invite.dwValue[3], ""};
    char szName[17] = "";
    // The name lies as raw characters from the sixth value on and may fill all 16 bytes without a
    // terminator. strnlen stops at 16, and the 17th byte of szName holds the terminator.
    const char* pName = reinterpret_cast<const char*>(&invite.dwValue[5]);
    SafeStrCopy(szName, sizeof szName, std::string(pName, strnlen(pName, 16)).c_str());
    view.strName = szName;
    return view;
}

// "%d:%02d"-style minutes and seconds of what is left before a deadline.
void SetTimeLeft(CKvStatic& sta, DWORD dwDeadline) {
    // The difference is unsigned, so a deadline already behind would turn into a huge time; both
    // callers test the deadline first. With 125000 ms left this gives 2 minutes and 125 - 120 = 5
    // seconds.
    const DWORD dwLeft = dwDeadline - timeGetTime();
    const unsigned uMinutes = dwLeft / 60000;
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(310115), {uMinutes, dwLeft / 1000 - uMinutes * 60});
    sta.SetWindowTextA(szText);
}

// The signed difference survives the wrap of the tick counter: with a deadline of 0x10 and a clock
// at 0xFFFFFFF0 it is -32, so not past. This holds while the two lie less than 2^31 ms, about 24
// days, apart.
BOOL IsPast(DWORD dwDeadline) { return static_cast<int>(timeGetTime() - dwDeadline) >= 0; }

}  // namespace instance_invite

namespace ii = instance_invite;

// --- the sender ------------------------------------------------------------------------------

int CDlgInstanceInviteSend::RelationCtrl(int n) { return n >= 0 && n < RELATIONS ? ii::kRelation[n].nCheck : 0; }
// An index outside the table gives 0, which is no row's bit.
DWORD CDlgInstanceInviteSend::RelationBit(int n) { return n >= 0 && n < RELATIONS ? ii::kRelation[n].dwBit : 0; }

void CDlgInstanceInviteSend::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HEADING, m_staHeading);
    DDX_Control(pDX, IDC_REQUIREMENT, m_staRequirement);
    DDX_Control(pDX, IDC_TIME, m_staTime);
    // Labels and boxes are bound in table order, so index i means the same relation in the table
    // and in both arrays.
    for (int i = 0; i < RELATIONS; ++i) {
        DDX_Control(pDX, ii::kRelation[i].nLabel, m_staLabel[i]);
        DDX_Control(pDX, ii::kRelation[i].nCheck, m_chkRelation[i]);
    }
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgInstanceInviteSend::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    // Each box calls the same handler, because a tip depends on whether its box is checked.
    for (const ii::Relation& r : ii::kRelation) PushMsgMap(WM_COMMAND, static_cast<UINT>(r.nCheck), [this] { UpdateTips(); });
}

BOOL CDlgInstanceInviteSend::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* p : {&m_staTitle, &m_staHeading, &m_staRequirement, &m_staTime}) AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(310140));
    m_staHeading.SetWindowTextA(GameText(310141));
    for (int i = 0; i < RELATIONS; ++i) {
        AddCtrl(&m_staLabel[i], 1);
        AddCtrl(&m_chkRelation[i], 1);
        m_staLabel[i].SetWindowTextA(GameText(ii::kRelation[i].idLabel));
    }
    AddCtrl(&m_btnOk, 1);
    AddCtrl(&m_btnCancel, 1);
    // The number held by the text is added to a tick count, so it counts milliseconds. Show
    // compares with this deadline, so it needs a value before the first SetCondition.
    m_dwDeadline = timeGetTime() + static_cast<DWORD>(GameTextNumber(310106));
    UpdateTips();
    return TRUE;
}

void CDlgInstanceInviteSend::UpdateTips() {
    for (int i = 0; i < RELATIONS; ++i) {
        // The two tips have consecutive ids: the friends row shows 310170 while checked and 310171
        // while not.
        const DWORD idTip = ii::kRelation[i].idTip + (m_chkRelation[i].GetCheckValue() ? 0 : 1);
        m_chkRelation[i].SetTipShow(GameText(idTip));
    }
}

void CDlgInstanceInviteSend::SetCondition(DWORD idInstance) {
    m_idInstance = idInstance;
    // The time to choose starts with each instance.
    m_dwDeadline = timeGetTime() + static_cast<DWORD>(GameTextNumber(310106));
    // Everything is disabled and cleared first, so no choice made for an earlier instance carries
    // over. Without a record the boxes stay that way.
    for (CKvCheck& chk : m_chkRelation) {
        chk.EnableWindow(FALSE);
        chk.SetCheck(0);
    }
    const platform::data::CInstanceInfo* pRecord = ii::InstanceRecord(idInstance);
    if (pRecord) {
        // The record's mask decides which boxes open: 0x30 enables friends (0x10) and family
        // (0x20) only.
        for (int i = 0; i < RELATIONS; ++i)
            if (static_cast<DWORD>(pRecord->nRelation) & ii::kRelation[i].dwBit) m_chkRelation[i].EnableWindow(TRUE);
        char szText[256] = "";
        // The selector picks one of two texts; both are given the same four values.
        FormatGameText(szText, sizeof szText, GameText(pRecord->nSelector == 0 ? 310143 : 310144),
                       {pRecord->nValue1, pRecord->nValue2, pRecord->nValue3, pRecord->nValue4});
        m_staRequirement.SetWindowTextA(szText);
    }
    // Runs after the boxes were cleared, so the tips match their new state.
    UpdateTips();
}

// Checked rows are joined into one mask: friends and spouse give 0x10 | 0x04 = 0x14. With nothing
// checked, 0 is still sent.
void CDlgInstanceInviteSend::OnOk() {
    DWORD dwFlags = 0;
    for (int i = 0; i < RELATIONS; ++i)
        if (m_chkRelation[i].GetCheckValue()) dwFlags |= ii::kRelation[i].dwBit;
    GetDungeonInviteMgr()->SendInvite(dwFlags);
    ShowWindow(SW_HIDE);
}

BOOL CDlgInstanceInviteSend::Show() {
    // Tested before the time is written, since the time left is computed unsigned.
    if (ii::IsPast(m_dwDeadline)) {
        ShowWindow(SW_HIDE);
        return FALSE;
    }
    ii::SetTimeLeft(m_staTime, m_dwDeadline);
    return CKvDialog::Show();
}

// --- the receiver -----------------------------------------------------------------------------

void CDlgInstanceInviteRecv::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_NOTICE, m_staNotice);
    DDX_Control(pDX, IDC_TIME, m_staTime);
    DDX_Control(pDX, IDC_ACCEPT, m_btnAccept);
    DDX_Control(pDX, IDC_REFUSE, m_btnRefuse);
    DDX_Control(pDX, IDC_LATER, m_btnLater);
}

void CDlgInstanceInviteRecv::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ACCEPT, [this] {
        GetDungeonInviteMgr()->SendAnswer(m_idSender);
        CDlgInviteMinIcon& icon = GetDlgInviteMinIcon();
        // An accepted invitation joins the icon's list too, under the same deadline, so its
        // portrait remains until it is removed.
        icon.AddPending(m_idSender, m_dwDeadline);
        if (!icon.IsWindowVisible()) icon.ShowWindow(SW_SHOW);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_REFUSE, [this] {
        // A refusal goes to nobody: the invitation only lapses here.
        GetDlgInviteMinIcon().RemovePending(m_idSender);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_LATER, [this] { PutAside(); });
}

BOOL CDlgInstanceInviteRecv::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* p : {&m_staTitle, &m_staText, &m_staNotice, &m_staTime}) AddCtrl(p, 1);
    for (CKvButton* p : {&m_btnAccept, &m_btnRefuse, &m_btnLater}) AddCtrl(p, 1);
    return TRUE;
}

// Putting the same invitation aside again adds no second portrait, because AddPending ignores a
// sender already listed. Adding before the icon is shown loses nothing: the icon clears its list
// on hiding, not on showing.
void CDlgInstanceInviteRecv::PutAside() {
    CDlgInviteMinIcon& icon = GetDlgInviteMinIcon();
    icon.AddPending(m_idSender, m_dwDeadline);
    if (!icon.IsWindowVisible()) icon.ShowWindow(SW_SHOW);
    icon.PlayEffect("Hide_Invitation");
    ShowWindow(SW_HIDE);
}

void CDlgInstanceInviteRecv::ShowInvite(OBJID idSender, DWORD dwDeadline) {
    const ii::InviteView first = ii::ReadInvite(idSender);
    // A missing sender, or a relation of 0 or 1, hides the window. The members are set only after
    // these checks, so a rejected call leaves the previous sender and deadline in place.
    if (idSender == 0 || first.dwRelation == 0 || first.dwRelation == 1) {
        ShowWindow(SW_HIDE);
        return;
    }
    const ii::Relation* pRelation = nullptr;
    // The relation must equal one row's bit exactly; a combined value such as 0x30 matches none
    // and hides the window.
    for (const ii::Relation& r : ii::kRelation)
        if (r.dwBit == first.dwRelation) pRelation = &r;
    if (!pRelation) {
        ShowWindow(SW_HIDE);
        return;
    }
    m_idSender = idSender;
    m_dwDeadline = dwDeadline != 0 ? dwDeadline : timeGetTime() + static_cast<DWORD>(GameTextNumber(310155));
    // A nonzero tick marks an invitation whose deadline is still to be handled; CheckDeadline sets
    // it back to 0.
    m_dwShowTick = timeGetTime();
    ShowWindow(SW_SHOW);
    m_staTitle.SetWindowTextA(GameText(310116));
    const platform::data::CInstanceInfo* pRecord = ii::InstanceRecord(first.idInstance);
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(310117),
                   {GameText(pRelation->idRecv), first.strName.c_str(), pRecord ? pRecord->strName.c_str() : ""});
    m_staText.SetWindowTextA(szText);
    m_staNotice.SetWindowTextA(GameText(310118));
}

// Called from this window's Show and, while this window is hidden, from the icon's. Clearing the
// show tick makes the lapse count once. The buttons hide the window without touching the tick, so
// an invitation put aside still lapses. RemovePending does nothing if the sender is not listed.
BOOL CDlgInstanceInviteRecv::CheckDeadline() {
    if (m_dwShowTick == 0 || !ii::IsPast(m_dwDeadline)) return FALSE;
    m_dwShowTick = 0;
    if (IsWindowVisible()) ShowWindow(SW_HIDE);
    GetDlgInviteMinIcon().RemovePending(m_idSender);
    return TRUE;
}

BOOL CDlgInstanceInviteRecv::Show() {
    if (CheckDeadline()) return FALSE;
    ii::SetTimeLeft(m_staTime, m_dwDeadline);
    return CKvDialog::Show();
}

// --- the icon of invitations put aside -------------------------------------------------------

int CDlgInviteMinIcon::SlotCtrl(int n) { return n >= 0 && n < SLOTS ? ii::kSlotCtrl[n] : 0; }

void CDlgInviteMinIcon::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ICON, m_btnIcon);
    for (int i = 0; i < SLOTS; ++i) DDX_Control(pDX, ii::kSlotCtrl[i], m_imgSlot[i]);
}

void CDlgInviteMinIcon::MessageMap() {
    CKvDialog::MessageMap();
    // The index is captured by value, so each slot's command keeps its own number.
    for (int i = 0; i < SLOTS; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(ii::kSlotCtrl[i]), [this, i] { OpenPending(i); });
}

BOOL CDlgInviteMinIcon::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnIcon, 1);
    m_btnIcon.SetTipShow(GameText(310124));
    for (CKvImage& slot : m_imgSlot) {
        AddCtrl(&slot, 1);
        slot.SetIconStyle(nullptr, 3, -1, nullptr);
    }
    return TRUE;
}

LRESULT CDlgInviteMinIcon::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The pending list lasts only while the icon is visible: hiding it, from wherever, forgets all
    // waiting invitations. The slot pictures are not redrawn here, but OpenPending checks the
    // list's size and the next AddPending redraws them.
    if (message == WM_SHOWWINDOW && !wParam) {
        m_vecPending.clear();
        m_mapDeadline.clear();
    }
    // The slots are images: a click on one comes as a press on it.
    if (message == WM_LBUTTONUP) {
        for (int i = 0; i < SLOTS; ++i)
            if (m_imgSlot[i].IsWindowVisible() && m_imgSlot[i].IsMouseIntersect()) OpenPending(i);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgInviteMinIcon::Show() {
    // The receiver's invitation lapses while it is put aside too.
    CDlgInstanceInviteRecv& recv = GetDlgInstanceInviteRecv();
    // A visible receiver makes this check in its own Show, so it is needed here only while that
    // window is hidden.
    if (!recv.IsWindowVisible()) recv.CheckDeadline();
    // Visibility is read after the check, because removing the last pending invitation hides this
    // window.
    return IsWindowVisible() ? CKvDialog::Show() : FALSE;
}

// Senders are kept in order of arrival, each once; a repeated call keeps the first deadline. The
// list may grow past the slots, and the extra senders get a portrait as earlier ones leave.
void CDlgInviteMinIcon::AddPending(OBJID idSender, DWORD dwDeadline) {
    if (std::find(m_vecPending.begin(), m_vecPending.end(), idSender) != m_vecPending.end()) return;
    m_mapDeadline[idSender] = dwDeadline;
    m_vecPending.push_back(idSender);
    RedrawSlots();
}

// Removal closes the gap, so later senders move down one slot: from 11, 12, 13, removing 11 puts
// 12 in slot 0. The redraw keeps pictures and list in step. Hiding an empty icon also passes
// through WindowProc, which clears both containers again.
void CDlgInviteMinIcon::RemovePending(OBJID idSender) {
    auto it = std::find(m_vecPending.begin(), m_vecPending.end(), idSender);
    if (it == m_vecPending.end()) return;
    m_vecPending.erase(it);
    RedrawSlots();
    if (m_vecPending.empty()) {
        m_mapDeadline.clear();
        ShowWindow(SW_HIDE);
    }
}

// Slot i stands for entry i of the list. All slots are emptied first, so those beyond the list's
// end keep no old portrait or tip.
void CDlgInviteMinIcon::RedrawSlots() {
    for (int i = 0; i < SLOTS; ++i) {
        m_imgSlot[i].ClearIcon();
        m_imgSlot[i].SetTipShow("");
        m_bSlotIcon[i] = FALSE;
    }
    for (size_t i = 0; i < m_vecPending.size() && i < SLOTS; ++i) {
        const ii::InviteView invite = ii::ReadInvite(m_vecPending[i]);
        // Two picture numbers are packed in the look: 1230045 gives 1230045 / 10000 % 1000 = 123
        // and 1230045 % 1000 = 45.
        m_imgSlot[i].SetIcon(nullptr, invite.dwLook / 10000 % 1000, invite.dwLook % 1000, 1, 0);
        char szTip[128] = "";
        FormatGameText(szTip, sizeof szTip, GameText(310123), {invite.strName.c_str()});
        m_imgSlot[i].SetTipShow(szTip);
        m_bSlotIcon[i] = TRUE;
    }
}

void CDlgInviteMinIcon::OpenPending(int nSlot) {
    // A click on a slot without a portrait ends here, as does an index past the list.
    if (nSlot < 0 || nSlot >= SLOTS || nSlot >= static_cast<int>(m_vecPending.size()) || !m_bSlotIcon[nSlot]) return;
    const OBJID idSender = m_vecPending[static_cast<size_t>(nSlot)];
    // The stored deadline goes along, so reopening does not grant fresh time; only a stored 0
    // would start the default lifetime. The sender stays listed while the window is open.
    GetDlgInstanceInviteRecv().ShowInvite(idSender, m_mapDeadline[idSender]);
    PlayEffect("Show_Invitation");
}

void CDlgInviteMinIcon::PlayEffect(const char* pszName) {
    CScreenEffectManager* pEffects = GetScreenEffectManager();
    if (!pEffects) return;
    RECT rcIcon{}, rcWnd{};
    m_btnIcon.GetWindowRect(&rcIcon);
    GetWindowRect(&rcWnd);
    // The effect is placed relative to this window, 20 pixels in from the icon's corner: an icon
    // at left 110 in a window at 100 gives 30.
    pEffects->AddEffectAt(rcIcon.left - rcWnd.left + 20, rcIcon.top - rcWnd.top + 20, pszName, TRUE);
}
