/*
 * Runs the invitation window from its first showing to the confirm. WindowProc clears the
 * selection at each showing, the relation boxes then fill or drop groups of the shared
 * CInvitationList, and OnOK gathers what is still picked and sends it. Two pieces of state work
 * side by side: the groups, which the candidate page draws, and the pick and invited marks, which
 * OnOK reads through invite::GetOnline. The spouse stands outside that index walk and goes by
 * name, through m_nameCheck when ticked and through two hero fields at the confirm.
 */
#include "ui/relations/DlgInvite.h"

#include <set>
#include <string>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "social/InvitationList.h"
#include "social/Tutor.h"
#include "ui/relations/InviteRelations.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kTextHelp = 230258;
constexpr DWORD kTextNothingToSend = 230223;

// The order the confirm takes the relations of role ids in.
constexpr int kSendOrder[] = {invite::REL_FRIEND, invite::REL_PARTNER, invite::REL_FAMILY,
                              invite::REL_FELLOW, invite::REL_CONTACT, invite::REL_TUTOR};

}  // namespace

// Entry i is bound to m_staLabel[i] in DoDataExchange, so the order of the ids decides which label
// is which.
const int CDlgInvite::s_aLabelId[LABELS] = {1390, 1391, 1392, 1393, 1394, 3234, 1396, 1397};

CDlgInvite::CDlgInvite() : CKvDialog(IDD), m_nameCheck(*this) {}

void CDlgInvite::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_CAPTION, &m_staCaption},   {IDC_TITLE, &m_staTitle},     {IDC_HELP_TEXT, &m_staHelp},
        {IDC_SPOUSE, &m_chkSpouse},     {IDC_FRIEND, &m_chkFriend},   {IDC_TUTOR, &m_chkTutor},
        {IDC_PARTNER, &m_chkPartner},   {IDC_FELLOW, &m_chkFellow},   {IDC_FAMILY, &m_chkFamily},
        {IDC_CONTACT, &m_chkContact},   {IDC_CUSTOM, &m_chkCustom},   {IDC_CUSTOM_PAGE, &m_btnCustomPage},
        {IDC_OK, &m_btnOk},             {IDC_CANCEL, &m_btnCancel},   {IDC_CLOSE, &m_btnClose},
        {IDC_HELP, &m_btnHelp},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
    for (int i = 0; i < LABELS; ++i) DDX_Control(pDX, s_aLabelId[i], m_staLabel[i]);
}

void CDlgInvite::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgInvite::OnOK);
    const struct {
        int nId;
        int nCode;
    } kBoxes[] = {
        {IDC_PARTNER, invite::REL_PARTNER}, {IDC_CONTACT, invite::REL_CONTACT}, {IDC_FAMILY, invite::REL_FAMILY},
        {IDC_FELLOW, invite::REL_FELLOW},   {IDC_FRIEND, invite::REL_FRIEND},   {IDC_SPOUSE, invite::REL_SPOUSE},
        {IDC_TUTOR, invite::REL_TUTOR},
    };
    for (const auto& box : kBoxes) {
        // The handler runs long after kBoxes has gone out of scope, so it captures its own copy of
        // the code.
        const int nCode = box.nCode;
        PushMsgMap(WM_COMMAND, box.nId, [this, nCode] { OnRelationCheck(RelationBox(nCode)->GetCheckValue(), nCode); });
    }
    PushMsgMap(WM_COMMAND, IDC_CUSTOM, [] {});
    PushMsgMap(WM_COMMAND, IDC_CUSTOM_PAGE, &CDlgInvite::OnCustomButton);
}

BOOL CDlgInvite::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_chkSpouse, &m_chkFriend, &m_chkTutor, &m_chkPartner,
                                                          &m_chkFellow, &m_chkFamily, &m_chkContact, &m_chkCustom,
                                                          &m_btnCustomPage, &m_btnOk, &m_btnCancel, &m_btnClose,
                                                          &m_btnHelp})
        AddCtrl(pCtrl, TRUE);
    for (CKvStatic* pSta : {&m_staCaption, &m_staTitle, &m_staHelp}) AddTextCtrl(*this, *pSta);
    for (CKvStatic& label : m_staLabel) AddTextCtrl(*this, label);
    // These ticks are only the starting state: ResetSelection clears the seven relation boxes at
    // each showing, and the custom box, which it leaves out, is hidden just below.
    for (CKvStateCheck* pBox : {&m_chkSpouse, &m_chkFriend, &m_chkTutor, &m_chkPartner, &m_chkFellow, &m_chkFamily,
                                &m_chkContact, &m_chkCustom})
        pBox->SetChecked(1);
    m_chkCustom.ShowWindow(SW_HIDE);
    m_staHelp.SetWindowTextA(GameText(kTextHelp));
    return TRUE;
}

// OnOK and the click handlers use the result without a null check, so a code added to kSendOrder
// or kBoxes needs a case here too.
CKvStateCheck* CDlgInvite::RelationBox(int nCode) {
    switch (nCode) {
        case invite::REL_SPOUSE: return &m_chkSpouse;
        case invite::REL_FRIEND: return &m_chkFriend;
        case invite::REL_TUTOR: return &m_chkTutor;
        case invite::REL_FAMILY: return &m_chkFamily;
        case invite::REL_PARTNER: return &m_chkPartner;
        case invite::REL_CONTACT: return &m_chkContact;
        case invite::REL_FELLOW: return &m_chkFellow;
        default: return nullptr;
    }
}

// The selection is cleared before the candidate page is rebuilt, or the page would list the groups
// of the last opening. Hiding the typed-name page makes RefreshList pick the candidate page again.
LRESULT CDlgInvite::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        ResetSelection();
        m_dlgCandidateList.ShowWindow(SW_SHOW);
        m_dlgCandidateList.Refresh();
        m_dlgListCustom.ShowWindow(SW_HIDE);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgInvite::ResetSelection() {
    for (CKvStateCheck* pBox : {&m_chkSpouse, &m_chkFriend, &m_chkTutor, &m_chkPartner, &m_chkFellow, &m_chkFamily,
                                &m_chkContact})
        pBox->SetChecked(0);
    // The pick marks are kept outside this window and outlive its hiding. A mark left set could be
    // sent when its relation is ticked again.
    CHero& hero = g_objHero;
    hero.ClearFriendInviteMarks(0);
    hero.ClearFriendInviteMarks(1);
    hero.ClearContactInviteMarks(false);
    hero.ClearFamilyInviteMarks(false);
    if (ITutor* pTutor = GetTutor()) {
        pTutor->ResetKind4Member(FALSE);
        pTutor->ClearSectMarks(FALSE);
    }
    GetInvitationList()->ClearGroups();
}

void CDlgInvite::RefreshList() {
    if (m_dlgListCustom.IsWindowVisible())
        m_dlgListCustom.Refresh();
    else
        m_dlgCandidateList.Refresh();
}

void CDlgInvite::OnRelationCheck(int nTicked, int nCode) {
    CInvitationList& list = *GetInvitationList();
    // Dropping the group is enough here, because OnOK passes over a relation whose box is not
    // ticked, whatever marks its members still carry.
    if (!nTicked) {
        list.RemoveGroup(nCode);
        RefreshList();
        return;
    }
    CInvitationList::CandidateGroup* pGroup = list.FindGroup(nCode, TRUE);
    if (!pGroup) return;
    // The old rows go first; otherwise the IsCandidate test below would find this group's own
    // members and skip them.
    pGroup->setCandidate.clear();
    if (nCode == invite::REL_SPOUSE) {
        const char* pszMate = g_objHero.GetMateName();
        // The spouse's group stays empty for now. The row is added by OnNameChecked, once the name
        // check reports the name as valid.
        if (pszMate && pszMate[0] != '\0') m_nameCheck.Request(pszMate);
    } else {
        invite::Member member;
        for (int i = 0; invite::GetOnline(nCode, i, member); ++i) {
            // A player can stand in several relations: a friend who is also a partner gets one
            // row, under the relation ticked first.
            if (list.IsCandidate(member.pszName)) continue;
            // The pick is written twice, to the member's record for OnOK and to the row for the
            // candidate page. The row also takes the invited mark, which disables its box if the
            // player was invited before.
            invite::SetMarks(nCode, i, 1);
            pGroup->AddRow(member.pszName, 1, member.nInvited);
        }
    }
    RefreshList();
}

void CDlgInvite::OnNameChecked(const char* pszName, BOOL bValid) {
    if (!pszName || !bValid) return;
    CInvitationList& list = *GetInvitationList();
    CInvitationList::CandidateGroup* pGroup = list.FindGroup(invite::REL_SPOUSE, TRUE);
    if (!pGroup || list.IsCandidate(pszName)) return;
    CHero& hero = g_objHero;
    // The row starts picked and copies the spouse's invited mark; m_nMateInviteMark then records
    // the pick that OnOK asks for.
    pGroup->AddRow(pszName, 1, hero.m_nMateInviteMark2);
    hero.m_nMateInviteMark = 1;
    RefreshList();
}

void CDlgInvite::HideAllPages() {
    for (CKvDialog* pPage : std::initializer_list<CKvDialog*>{&m_dlgCandidateList, &m_dlgListPartner, &m_dlgListTutor,
                                                              &m_dlgListCustom, &m_dlgListFellow, &m_dlgListFamily,
                                                              &m_dlgListContact, &m_dlgSpouse})
        pPage->ShowWindow(SW_HIDE);
}

void CDlgInvite::OnCustomButton() {
    if (m_dlgListCustom.IsWindowVisible()) return;
    // Hiding the pages first keeps two of them from being visible at once; showing the typed-name
    // page makes it rebuild itself.
    HideAllPages();
    m_dlgListCustom.ShowWindow(SW_SHOW);
}

// Collects ids and names separately, since the list sends them by separate calls. Both are sets,
// so a player met in two relations is sent once within each.
void CDlgInvite::OnOK() {
    std::set<OBJID> setId;
    std::set<std::string> setName;
    for (int nCode : kSendOrder) {
        if (!RelationBox(nCode)->GetCheckValue()) continue;
        invite::Member member;
        for (int i = 0; invite::GetOnline(nCode, i, member); ++i) {
            // Takes only members picked and not yet invited: marks of 1 picked and 0 invited pass,
            // 1 and 1 do not.
            if (member.nInvited != 0 || member.nPicked == 0) continue;
            setId.insert(member.id);
            invite::SetMarks(nCode, i, -1, 1);
        }
    }
    CHero& hero = g_objHero;
    const char* pszMate = hero.GetMateName();
    // The spouse needs a ticked box, a name, a pick and no earlier invitation; setting the second
    // mark then keeps the next confirm from sending the name again.
    if (m_chkSpouse.GetCheckValue() && pszMate && pszMate[0] != '\0' && hero.m_nMateInviteMark != 0 &&
        hero.m_nMateInviteMark2 == 0) {
        setName.insert(pszMate);
        hero.m_nMateInviteMark2 = 1;
    }
    m_dlgListCustom.CollectNames(setName);
    CInvitationList& list = *GetInvitationList();
    if (!setId.empty()) list.SendInvitations(setId);
    if (!setName.empty()) list.SendInvitationsByName(setName);
    // The marks have changed by now, so the pages are rebuilt to show them.
    for (CDlgInviteRowPage* pPage : std::initializer_list<CDlgInviteRowPage*>{
             &m_dlgCandidateList, &m_dlgListPartner, &m_dlgListContact, &m_dlgListTutor, &m_dlgListFamily,
             &m_dlgListFellow})
        pPage->Refresh();
    ShowWindow(SW_HIDE);
    if (setId.empty() && setName.empty())
        g_objChatMsgManager.AddMsgById(static_cast<int>(kTextNothingToSend), 2005, 0xff0000);
    else
        list.OpenEventTip90();
}
