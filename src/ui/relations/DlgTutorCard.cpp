/*
 * Shows the card of the hero's tutor and supplies the fields it adds to the person fields. Bind,
 * Init and Fill of the field set each run the base's step first, then handle battle power,
 * nobility title and relation level. The dialog forwards its own setup steps to m_fields.
 * ShowRelation looks the tutor up, fills the fields and keeps the id in m_idPlayer, from which the
 * portrait and later refreshes work.
 */
#include "ui/relations/DlgTutorCard.h"

#include "base/GameTextFormat.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gui/JxDialog.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"

namespace {

constexpr DWORD kTextNoNobilityTitle = 10550;

}  // namespace

void CTutorCardFields::Bind(CJxDialog& dlg, CDataExchange* pDX, int nTitleCtrlId) {
    CPersonCardFields::Bind(dlg, pDX);
    dlg.DDX_Control(pDX, IDC_POWER, m_staPower);
    dlg.DDX_Control(pDX, nTitleCtrlId, m_staNobilityTitle);
    dlg.DDX_Control(pDX, IDC_RELATION_LEVEL, m_staRelationLevel);
}

void CTutorCardFields::Init(CJxDialog& dlg) {
    CPersonCardFields::Init(dlg);
    for (CKvStatic* pSta : {&m_staPower, &m_staNobilityTitle, &m_staRelationLevel}) AddTextCtrl(dlg, *pSta);
    ShowTemplateLabel(dlg, 5267, 340043);
    ShowTemplateLabel(dlg, 5269, 340044);
    ShowTemplateLabel(dlg, 1457);
}

void CTutorCardFields::Fill(const CRoleListInfo& info, int nClass) {
    CPersonCardFields::Fill(CardValuesOf(info));
    char szText[64];
    FormatGameText(szText, sizeof szText, "%d", {info.GetBattlePower()});
    m_staPower.SetWindowTextA(szText);
    const platform::data::CNobilityInfo* pRecord = FindNobilityRecord(info.GetNobilityRank());
    // A rank without a nobility record gives a null pointer here and shows text 10550 instead of a
    // name.
    m_staNobilityTitle.SetWindowTextA(pRecord ? pRecord->strName.c_str() : GameText(kTextNoNobilityTitle));
    m_staRelationLevel.SetWindowTextA(CRoleListInfo::GetTutorLevelText(nClass, info.nRelationLevel));
}

CDlgTutorCard::CDlgTutorCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {
    RegisterEvent(GUI_EVENT_TUTOR);
}

void CDlgTutorCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    m_fields.Bind(*this, pDX, IDC_NOBILITY_TITLE);
}

void CDlgTutorCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

BOOL CDlgTutorCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    ShowTemplateLabel(*this, 5272, 230128);
    return TRUE;
}

DWORD CDlgTutorCard::GetPortraitCode() {
    const CRoleListInfo* pInfo = GetTutor()->GetMember(m_idPlayer);
    return pInfo ? pInfo->GetFaceCode() : 0;
}

// Hiding comes first, so an id that is not found leaves the card hidden, with m_idPlayer still
// holding the previous id.
void CDlgTutorCard::ShowRelation(OBJID idRole) {
    ShowWindow(SW_HIDE);
    const CRoleListInfo* pInfo = GetTutor()->GetMember(idRole);
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    m_fields.Fill(*pInfo, 1);
    m_idPlayer = idRole;
}

BOOL CDlgTutorCard::OnEvent(int nEvent) {
    const BOOL bHandled = CDlgPlayerCardBase::OnEvent(nEvent);
    // Repeats the lookup for the id on show: the card takes the new values, or closes if the tutor
    // is gone. The visibility test keeps an event from popping up a hidden card.
    if (nEvent == GUI_EVENT_TUTOR && IsWindowVisible()) ShowRelation(m_idPlayer);
    return bHandled;
}
