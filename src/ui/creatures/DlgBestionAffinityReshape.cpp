/*
 * Lets the player pick one of four affinities for a creature and sends the choice to the server.
 * SetTarget must first store the item, the role and the present affinity; Refresh then hides the
 * button of the present one. A click runs OnBtnAffinity, which builds the message from the stored
 * ids.
 */
#include "ui/creatures/DlgBestionAffinityReshape.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "platform/ui/Messages.h"

namespace affinity_reshape {
constexpr int kAction = 9634;
}

// The control ids do not follow the affinity order (affinity 2 is 1930, affinity 3 is 1929), so
// they are looked up and not computed.
int CDlgBestionAffinityReshape::AffinityButton(int nAffinity) {
    switch (nAffinity) {
    case 1: return IDC_AFFINITY1;
    case 2: return IDC_AFFINITY2;
    case 3: return IDC_AFFINITY3;
    default: return IDC_AFFINITY4;
    }
}

void CDlgBestionAffinityReshape::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    for (int a = 1; a <= 4; ++a) DDX_Control(pDX, AffinityButton(a), m_btnAffinity[a - 1]);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionAffinityReshape::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    for (int a = 1; a <= 4; ++a)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(AffinityButton(a)), [this, a] { OnBtnAffinity(a); });
}

BOOL CDlgBestionAffinityReshape::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_staTitle), static_cast<CJxCtrl*>(&m_staHint)}) AddCtrl(p, 1);
    for (CKvButton& btn : m_btnAffinity) AddCtrl(&btn, 1);
    AddCtrl(&m_btnClose, 1);
    AddCtrl(&m_btnHelp, 1);
    m_staTitle.SetWindowTextA(GameText(127028));
    m_staHint.SetWindowTextA(GameText(127029));
    return TRUE;
}

void CDlgBestionAffinityReshape::Refresh() {
    // All four come back first, since the button hidden for an earlier creature would otherwise
    // stay hidden.
    for (CKvButton& btn : m_btnAffinity) {
        btn.ShowWindow(SW_SHOW);
        btn.SetCurFrame(0);
    }
    const int nCurrent = m_nAffinity >= 1 && m_nAffinity <= 3 ? m_nAffinity : 4;
    m_btnAffinity[nCurrent - 1].ShowWindow(SW_HIDE);
    m_btnAffinity[nCurrent - 1].SetCurFrame(1);
}

void CDlgBestionAffinityReshape::OnBtnAffinity(int nAffinity) {
    const OBJID idHero = g_objHero.GetID();
    // With an id missing nothing is sent, yet the window still closes.
    if (idHero != 0 && m_idRole != 0 && m_idItem != 0) {
        CMsgAction msg;
        if (msg.CreateValuedDirMarked(idHero, m_idRole, m_idItem, nAffinity, affinity_reshape::kAction)) msg.Send();
    }
    ShowWindow(SW_HIDE);
}
