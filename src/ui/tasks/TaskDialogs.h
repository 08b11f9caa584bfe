// The task and guide windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/DlgBuyBlessing.h"
#include "ui/tasks/DlgHelpTips.h"
#include "ui/tasks/DlgIntroPro.h"
#include "ui/tasks/LessonDialogs.h"
#include "ui/tasks/ModelLessons.h"
#include "ui/tasks/TravelPrompts.h"
#include "platform/core/Clock.h"

// The fastest record, dialog 711 (instance panels).
class CDlgFastestRecord : public CKvDialog {
public:
    enum { IDD = 711 };
    CDlgFastestRecord() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};

// The instance icon, dialog 690 (instance panels).
class CDlgInstanceIcon : public CKvDialog {
public:
    enum { IDD = 690 };
    CDlgInstanceIcon() : CKvDialog(IDD) {}
};

// The instance record, dialog 689 (instance panels).
class CDlgInstanceRecord : public CKvDialog {
public:
    enum { IDD = 689 };
    CDlgInstanceRecord() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    void ShowPage(int nPage) { m_nPage = nPage; }
    int m_nRefreshes = 0;
    int m_nPage = 0;
};

// The instance status, dialog 696 (instance panels).
class CDlgInstanceStatus : public CKvDialog {
public:
    enum { IDD = 696 };
    CDlgInstanceStatus() : CKvDialog(IDD) {}
    // "missionupdate" on its own effects and "missionchange" on the screen's, each once.
    void PlayUpdateEffects() { ++m_nUpdateEffects; }
    int m_nUpdateEffects = 0;
};

// The battle power guide, dialog 668 (battle-power guide).
class CDlgBattlePowerGuide : public CKvDialog {
public:
    enum { IDD = 668 };
    CDlgBattlePowerGuide() : CKvDialog(IDD) {}
};

CDlgFastestRecord& GetDlgFastestRecord();
CDlgInstanceIcon& GetDlgInstanceIcon();
CDlgInstanceRecord& GetDlgInstanceRecord();
CDlgInstanceStatus& GetDlgInstanceStatus();
CDlgBattlePowerGuide& GetDlgBattlePowerGuide();
