/*
 * Fills a two-line introduction with fixed texts and ties its two buttons to answer handlers
 * inherited from the base dialog.
 */
#include "ui/trade/DlgIntroAcceptSkip.h"

#include "base/GameTextFormat.h"

void CDlgIntroAcceptSkip::DoDataExchange(CDataExchange* pDX) {
    CDlgPlainBase::DoDataExchange(pDX);
    DDX_Control(pDX, 2283, m_staLine[0]);
    DDX_Control(pDX, 2284, m_staLine[1]);
    DDX_Control(pDX, 2234, m_btnAccept);
    DDX_Control(pDX, 5630, m_btnSkip);
}

void CDlgIntroAcceptSkip::MessageMap() {
    CDlgPlainBase::MessageMap();
    // Neither handler is declared in this class, so a change to what accept or skip does belongs
    // in CDlgPlainBase and affects its other users.
    PushMsgMap(WM_COMMAND, 2234, &CDlgIntroAcceptSkip::AnswerAccept);
    PushMsgMap(WM_COMMAND, 5630, &CDlgIntroAcceptSkip::AnswerSkip);
}

BOOL CDlgIntroAcceptSkip::OnInitDialog() {
    CDlgPlainBase::OnInitDialog();
    m_staLine[0].SetWindowTextA(GameText(230483));
    m_staLine[1].SetWindowTextA(GameText(230484));
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staLine[0], &m_staLine[1], &m_btnAccept, &m_btnSkip})
        AddCtrl(pCtrl);
    return TRUE;
}
