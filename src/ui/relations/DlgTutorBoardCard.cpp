/*
 * Shows the card of one person from the tutor relations, found by role id. ShowMember looks the
 * person up, fills the shared card fields and the tutor grade, and keeps the id in m_idPlayer.
 * GetPortraitCode finds the face through that id with a new lookup, so no pointer to the record is
 * held between calls.
 */
#include "ui/relations/DlgTutorBoardCard.h"

#include <strings.h>

#include "base/GameTextFormat.h"
#include "platform/gui/JxDialog.h"
#include "social/ProfessionTable.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"

namespace {

constexpr DWORD kTextTutorLevelLabel = 230128;
// Shown for a profession the table does not know.
constexpr DWORD kTextUnknownProfession = 100021;
// The tutor's grade titles (text 230059 + grade).
constexpr int kTutorGradeClass = 1;

}  // namespace

CDlgTutorBoardCard::CDlgTutorBoardCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {}

void CDlgTutorBoardCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    // The shared fields take part in each setup step of the dialog: they are bound here, prepared
    // in PreSetParam and initialised in OnInitDialog.
    m_fields.Bind(*this, pDX);
    DDX_Control(pDX, IDC_TUTOR_LEVEL, m_staTutorLevel);
}

void CDlgTutorBoardCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

BOOL CDlgTutorBoardCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    AddTextCtrl(*this, m_staTutorLevel);
    ShowTemplateLabel(*this, IDC_TITLE);
    ShowTemplateLabel(*this, 5272, kTextTutorLevelLabel);
    // The help button has no action.
    if (CJxCtrl* pHelp = GetCtrl(IDC_HELP)) AddCtrl(pHelp);
    return TRUE;
}

DWORD CDlgTutorBoardCard::GetPortraitCode() {
    // Id 0 stands for nobody. That and a person who is no longer found both give face code 0.
    const CRoleListInfo* pInfo = m_idPlayer != 0 ? GetTutor()->GetMember(m_idPlayer) : nullptr;
    return pInfo ? pInfo->GetFaceCode() : 0;
}

void CDlgTutorBoardCard::ShowMember(OBJID idRole) {
    // Hidden first, so an id that is 0 or unknown leaves no card of the previous person on screen.
    ShowWindow(SW_HIDE);
    if (idRole == 0) return;
    const CRoleListInfo* pInfo = GetTutor()->GetMember(idRole);
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    PersonCardValues values = CardValuesOf(*pInfo);
    // The profession table names its fallback record "ERROR".
    const ProfessionInfo* pProfession = pInfo->GetProfessionInfo();
    // A missing record and the fallback record are treated alike, and the name is replaced before
    // Fill copies the values to the card.
    if (!pProfession || strcasecmp(pProfession->szName, "ERROR") == 0)
        values.pszProfession = GameText(kTextUnknownProfession);
    m_fields.Fill(values);
    m_staTutorLevel.SetWindowTextA(CRoleListInfo::GetTutorLevelText(kTutorGradeClass, pInfo->nRelationLevel));
    m_idPlayer = idRole;
}
