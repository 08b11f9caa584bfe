/*
 * Lists the notice topics and shows the text of the selected one. Fill rebuilds the list and
 * starts on the first topic; after that Show compares the list's selection with m_nShownSel and
 * loads the new text when they differ.
 */
#include "ui/organisation/DlgSynNoticeContent.h"

#include "base/GameTextFormat.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kTopicText = 300001;
constexpr DWORD kNoticeText = 300006;

}  // namespace

void CDlgSynNoticeContent::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOPICS, m_lstTopics);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

BOOL CDlgSynNoticeContent::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_lstTopics.PreSetParam(1, nullptr, nullptr, 0, 0, nullptr);
    m_lstTopics.SetParentCob(this);
    AddCtrl(&m_lstTopics);
    AddTextCtrl(*this, m_staText);
    return TRUE;
}

// Works only while the page is visible, so the page must be shown before Fill, or the old topics
// would stay in the list.
void CDlgSynNoticeContent::Clear() {
    if (!IsWindowVisible()) return;
    m_lstTopics.ResetContent();
    m_staText.SetWindowTextA(nullptr);
}

void CDlgSynNoticeContent::Fill() {
    Clear();
    // Topic and notice ids run in step: index 2 pairs title 300003 with text 300008.
    for (int i = 0; i < TOPICS; ++i) {
        const int nRow = m_lstTopics.AddString(GameText(kTopicText + static_cast<DWORD>(i)));
        m_lstTopics.SetItemData(nRow, static_cast<DWORD>(i));
    }
    m_lstTopics.SetCurSel(0);
    m_staText.SetWindowTextA(GameText(kNoticeText));
    m_nShownSel = 0;
}

void CDlgSynNoticeContent::ShowSelected() {
    m_nShownSel = m_lstTopics.GetCurSel();
    m_staText.SetWindowTextA(nullptr);
    // With no valid selection the box stays empty.
    if (m_nShownSel >= 0 && m_nShownSel < TOPICS)
        m_staText.SetWindowTextA(GameText(kNoticeText + static_cast<DWORD>(m_nShownSel)));
}

BOOL CDlgSynNoticeContent::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (bShown && m_lstTopics.GetCurSel() != m_nShownSel) ShowSelected();
    return bShown;
}
