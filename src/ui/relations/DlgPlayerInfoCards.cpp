/*
 * Adapts the player information window to four templates, 744, 745, 746 and 748, each constructor
 * fixing the relation kind. Cards 744 and 746 are filled by FillTutorMember and 745 by the
 * inherited SetPlayerInfo, while 748 only sets itself up. Private chat on the first three starts
 * from the name shown in the window and looks its record up again at the click, so online state
 * and chat code are current.
 */
#include "ui/relations/DlgPlayerInfoCards.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "social/LeaveMsgManager.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"

namespace {

constexpr DWORD kCardTitle744 = 230151, kCardTitle745 = 161176, kCardTitle746 = 230152, kCardTitle748 = 230153;
constexpr DWORD kCardText748Joined = 290377;
// The skin looks of the basic and the student layouts (newGui.ini "AniSection_3", "AniSection_5").
constexpr int kCardLookBasic = 3, kCardLookStudent = 5;
// Control 1115 is the one the base class calls IDC_PARTNER_TIME.
constexpr int kCardSecondBlessIcon = 1115, kCardJoinedLabel = 3072;

// The value fields that 745 and 746 write from their left edge.
void LeftAlignValues(CDlgPlayerInfo& card) {
    for (CKvStatic* pSta : {&card.m_staName, &card.m_staLevel, &card.m_staProfession, &card.m_staPk,
                            &card.m_staSyndicate, &card.m_staPost, &card.m_staSpouse, &card.m_staTSpouse,
                            &card.m_staTProfession, &card.m_staTPk, &card.m_staTSyndicate, &card.m_staTPost,
                            &card.m_staTPower, &card.m_staTJoined, &card.m_staTSharedPower, &card.m_staSTutorLevel,
                            &card.m_staSJoined, &card.m_staSExp, &card.m_staSBless, &card.m_staSRebirth})
        pSta->SetFontFormat(0);
}

// The card's own background for a layout: the template's for the tutor
// layout, the basic look for layout 3 and the student look for layout 1.
void LoadLayoutLook(CKvDialog& card, int nLayout) {
    // The layout number doubles as the section number: layout 3 loads section 3 alone, while
    // layout 1 loads section 1 and then 5 over it.
    if (nLayout == CDlgPlayerInfo::LAYOUT_NONE) return;
    card.LoadBackGroundOffset(nLayout);
    if (nLayout == CDlgPlayerInfo::LAYOUT_STUDENT) card.LoadBackGroundOffset(kCardLookStudent);
}

// The family and power rows of the player information window: no card fills
// them, so no card shows their labels.
void HideFamilyRows(CKvDialog& card) {
    // Ids 3235 and 3280 are the base's family and power values. A template may lack some of the
    // five, hence the null check.
    for (int nId : {1390, 3234, 3235, 1395, 3280})
        if (CJxCtrl* pCtrl = card.GetCtrl(nId)) pCtrl->ShowWindow(SW_HIDE);
}

void HideSecondBlessIcon(CKvDialog& card) {
    if (CJxCtrl* pIcon = card.GetCtrl(kCardSecondBlessIcon)) pIcon->ShowWindow(SW_HIDE);
}

}  // namespace

// --- 744 ---------------------------------------------------------------------------

CDlgPlayerInfo744::CDlgPlayerInfo744() : CDlgPlayerInfo(IDD) { m_nKind = KIND_TUTOR_MEMBER; }

// The base initialises first, so the hidden rows, the title and the two visible buttons set here
// have the last word.
BOOL CDlgPlayerInfo744::OnInitDialog() {
    CDlgPlayerInfo::OnInitDialog();
    HideFamilyRows(*this);
    m_staTitle.SetWindowTextA(GameText(kCardTitle744));
    m_btnView.ShowWindow(SW_SHOW);
    m_btnPrivateChat.ShowWindow(SW_SHOW);
    return TRUE;
}

// The look goes on before the base switches the layout, the same order as in the other cards and
// the friendliness window.
void CDlgPlayerInfo744::SetLayout(int nLayout) {
    LoadLayoutLook(*this, nLayout);
    CDlgPlayerInfo::SetLayout(nLayout);
}

// The name is remembered even if no member has it; FillTutorMember then fills nothing and the card
// keeps the person it showed. Before the first name the lookup gets an empty string, never null.
void CDlgPlayerInfo744::ShowPlayer(const char* pszName) {
    if (pszName) m_strName = pszName;
    FillTutorMember(m_strName.c_str());
}

void CDlgPlayerInfo744::OnPrivateChat() {
    // The shown name is used and not m_strName, since the two differ after a ShowPlayer call that
    // found nobody.
    const std::string strName = GetShownName();
    const CRoleListInfo* pMember = GetTutor()->GetMemberByName(strName.c_str());
    if (!pMember) return;
    if (pMember->IsOnline())
        g_objHero.ShowPlayerCard(strName.c_str(), static_cast<int>(pMember->GetFaceCode()));
    else if (CLeaveMsgManager* pLeave = GetLeaveMsgManager())
        pLeave->OpenLeaveMsg(strName.c_str());
}

// --- 745 ---------------------------------------------------------------------------

CDlgPlayerInfo745::CDlgPlayerInfo745() : CDlgPlayerInfo(IDD) { m_nKind = KIND_FELLOW; }

BOOL CDlgPlayerInfo745::OnInitDialog() {
    CDlgPlayerInfo::OnInitDialog();
    HideFamilyRows(*this);
    LeftAlignValues(*this);
    m_btnTrace.ShowWindow(SW_HIDE);
    m_btnView.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgPlayerInfo745::SetLayout(int nLayout) {
    LoadLayoutLook(*this, nLayout);
    CDlgPlayerInfo::SetLayout(nLayout);
}

void CDlgPlayerInfo745::ShowPlayer(const char* pszName, int /*nKind*/) {
    // The window's own fill for a fellow, the fellow's battle power beside
    // its label.
    SetPlayerInfo(pszName, KIND_FELLOW);
    // Set after the fill, so this title and the hidden trace button stand whatever SetPlayerInfo
    // did to them.
    m_staTitle.SetWindowTextA(GameText(kCardTitle745));
    m_btnTrace.ShowWindow(SW_HIDE);
}

void CDlgPlayerInfo745::OnPrivateChat() {
    const std::string strName = GetShownName();
    // Fellows are searched with FindSectMemberByName, not with the GetMemberByName that serves the
    // tutor members of 744 and 746. A fellow who is offline gets a leave message if the manager
    // exists.
    const CRoleListInfo* pFellow = GetTutor()->FindSectMemberByName(strName.c_str());
    if (!pFellow) return;
    if (pFellow->IsOnline())
        g_objHero.ShowPlayerCard(strName.c_str(), static_cast<int>(pFellow->GetFaceCode()));
    else if (CLeaveMsgManager* pLeave = GetLeaveMsgManager())
        pLeave->OpenLeaveMsg(strName.c_str());
}

// A hidden card returns before the base draws anything. The icon is hidden after the base call in
// each drawn frame, so a change the base makes to its visibility does not last.
BOOL CDlgPlayerInfo745::Show() {
    if (!IsWindowVisible()) return FALSE;
    const BOOL bShown = CDlgPlayerInfo::Show();
    HideSecondBlessIcon(*this);
    return bShown;
}

// --- 746 ---------------------------------------------------------------------------

CDlgPlayerInfo746::CDlgPlayerInfo746() : CDlgPlayerInfo(IDD) { m_nKind = KIND_TUTOR_MEMBER; }

BOOL CDlgPlayerInfo746::OnInitDialog() {
    CDlgPlayerInfo::OnInitDialog();
    HideFamilyRows(*this);
    LeftAlignValues(*this);
    m_staTitle.SetWindowTextA(GameText(kCardTitle746));
    m_btnView.ShowWindow(SW_HIDE);
    m_btnPrivateChat.ShowWindow(SW_SHOW);
    return TRUE;
}

void CDlgPlayerInfo746::SetLayout(int nLayout) {
    LoadLayoutLook(*this, nLayout);
    CDlgPlayerInfo::SetLayout(nLayout);
}

// Unlike 744 this card keeps no name, so a refresh has to pass it again.
void CDlgPlayerInfo746::ShowPlayer(const char* pszName) { FillTutorMember(pszName); }

void CDlgPlayerInfo746::OnPrivateChat() {
    const std::string strName = GetShownName();
    const CRoleListInfo* pMember = GetTutor()->GetMemberByName(strName.c_str());
    // Code 0 opens nothing at all: there is no fallback to a leave message as in 744 and 745.
    if (pMember && pMember->GetFaceCode() != 0)
        g_objHero.ShowPlayerCard(strName.c_str(), static_cast<int>(pMember->GetFaceCode()));
}

// Same order as in 745: visibility test, base drawing, then the icon hidden.
BOOL CDlgPlayerInfo746::Show() {
    if (!IsWindowVisible()) return FALSE;
    const BOOL bShown = CDlgPlayerInfo::Show();
    HideSecondBlessIcon(*this);
    return bShown;
}

// --- 748 ---------------------------------------------------------------------------

CDlgPlayerInfo748::CDlgPlayerInfo748() : CDlgPlayerInfo(IDD) { m_nKind = KIND_FRIEND; }

// SetLayout is not overridden here, so this card loads no look of its own and only gives label
// 3072 another text, if the template has it.
BOOL CDlgPlayerInfo748::OnInitDialog() {
    CDlgPlayerInfo::OnInitDialog();
    HideFamilyRows(*this);
    m_staTitle.SetWindowTextA(GameText(kCardTitle748));
    m_btnPrivateChat.ShowWindow(SW_SHOW);
    if (CJxCtrl* pLabel = GetCtrl(kCardJoinedLabel)) pLabel->SetWindowTextA(GameText(kCardText748Joined));
    return TRUE;
}
