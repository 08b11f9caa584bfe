// The head portraits: the hero's own (role head) and the target's (target
// head), with the status icon bars beside them and the target head's player
// menu.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "ui/relations/DlgPlayerMenu.h"

// The hero's head portrait; the character window fills it. So far it draws
// the status icon bar beside itself and hands that bar the presses on it.
class CDlgRoleHead : public CKvDialog {
public:
    enum { IDD = 277 };
    CDlgRoleHead() : CKvDialog(IDD) {}
    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Window effects of the portrait; AddEffect adds a name once.
    void AddEffect(const char* pszName, int nFlag) { AddWindowEffect(this, pszName, nFlag, true); }
    void RemoveEffect(const char* pszName) { DelWindowEffect(this, pszName); }
};

// The target's head portrait; the character window fills it. So far it
// shows and drops its role, which the attack-status bar follows.
class CDlgTargetHead : public CKvDialog {
public:
    enum { IDD = 853 };
    CDlgTargetHead() : CKvDialog(IDD) {}
    void ShowRole(OBJID idRole);
    void DropRole();
    OBJID GetRoleId() const { return m_idRole; }
    CDlgPlayerMenu m_dlgMenu{this};

private:
    OBJID m_idRole = 0;
};

CDlgRoleHead& GetDlgRoleHead();
CDlgTargetHead& GetDlgTargetHead();
