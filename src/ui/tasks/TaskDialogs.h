// The task and guide windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/DlgIntroPro.h"
#include "ui/tasks/TravelPrompts.h"
#include "platform/core/Clock.h"

// The lesson congrats, dialog 1509.
class CDlgLessonCongrats : public CKvDialog {
public:
    enum { IDD = 1509 };
    CDlgLessonCongrats() : CKvDialog(IDD) {}
};

// The lesson done, dialog 1537.
class CDlgLessonDone : public CKvDialog {
public:
    enum { IDD = 1537 };
    CDlgLessonDone() : CKvDialog(IDD) {}
};

// The lesson intro, dialog 1538.
class CDlgLessonIntro : public CKvDialog {
public:
    enum { IDD = 1538 };
    CDlgLessonIntro() : CKvDialog(IDD) {}
};

// The spirit basic lesson, dialog 777.
class CDlgSpiritBasicLesson : public CKvDialog {
public:
    enum { IDD = 777 };
    CDlgSpiritBasicLesson() : CKvDialog(IDD) {}
};

// The spirit hatch lesson, dialog 779.
class CDlgSpiritHatchLesson : public CKvDialog {
public:
    enum { IDD = 779 };
    CDlgSpiritHatchLesson() : CKvDialog(IDD) {}
};

// The spirit list lesson, dialog 778.
class CDlgSpiritListLesson : public CKvDialog {
public:
    enum { IDD = 778 };
    CDlgSpiritListLesson() : CKvDialog(IDD) {}
};

// The spirit revive tip, dialog 1625.
class CDlgSpiritReviveTip : public CKvDialog {
public:
    enum { IDD = 1625 };
    CDlgSpiritReviveTip() : CKvDialog(IDD) {}
};

// The spirit tip lesson, dialog 1623.
class CDlgSpiritTipLesson : public CKvDialog {
public:
    enum { IDD = 1623 };
    CDlgSpiritTipLesson() : CKvDialog(IDD) {}
};

// The spirit transform lesson, dialog 767.
class CDlgSpiritTransformLesson : public CKvDialog {
public:
    enum { IDD = 767 };
    CDlgSpiritTransformLesson() : CKvDialog(IDD) {}
    int m_nUserValue = 0;
    // Least form (the lesson kept): the spirit transformation lesson fills it.
    void SetLesson(int nLesson) { m_nLesson = nLesson; }
    int m_nLesson = 0;
};

// The active skill intro, dialog 1506 (beginner lesson dialogs).
class CDlgActiveSkillIntro : public CKvDialog {
public:
    enum { IDD = 1506 };
    CDlgActiveSkillIntro() : CKvDialog(IDD) {}
};

// The active skill learned, dialog 1507 (beginner lesson dialogs).
class CDlgActiveSkillLearned : public CKvDialog {
public:
    enum { IDD = 1507 };
    CDlgActiveSkillLearned() : CKvDialog(IDD) {}
};

// The spirit skill intro, dialog 1508 (beginner lesson dialogs).
class CDlgSpiritSkillIntro : public CKvDialog {
public:
    enum { IDD = 1508 };
    CDlgSpiritSkillIntro() : CKvDialog(IDD) {}
};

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

// The buy blessing, dialog 797 (blessing purchase).
class CDlgBuyBlessing : public CKvDialog {
public:
    enum { IDD = 797 };
    CDlgBuyBlessing() : CKvDialog(IDD) {}
};

// The help tips, dialog 272 (help tips).
class CDlgHelpTips : public CKvDialog {
public:
    enum { IDD = 272 };
    CDlgHelpTips() : CKvDialog(IDD) {}
};

// The guide page, dialog 1002 (model-view lessons).
class CDlgGuidePage : public CKvDialog {
public:
    enum { IDD = 1002 };
    CDlgGuidePage() : CKvDialog(IDD) {}
};

// The ride flight lesson, dialog 1309 (model-view lessons).
class CDlgRideFlightLesson : public CKvDialog {
public:
    enum { IDD = 1309 };
    CDlgRideFlightLesson() : CKvDialog(IDD) {}
};

// The spirit beast intro, dialog 1536 (model-view lessons).
class CDlgSpiritBeastIntro : public CKvDialog {
public:
    enum { IDD = 1536 };
    CDlgSpiritBeastIntro() : CKvDialog(IDD) {}
};

// The spirit ride lesson, dialog 1307 (model-view lessons).
class CDlgSpiritRideLesson : public CKvDialog {
public:
    enum { IDD = 1307 };
    CDlgSpiritRideLesson() : CKvDialog(IDD) {}
};

CDlgLessonCongrats& GetDlgLessonCongrats();
CDlgLessonDone& GetDlgLessonDone();
CDlgLessonIntro& GetDlgLessonIntro();
CDlgSpiritBasicLesson& GetDlgSpiritBasicLesson();
CDlgSpiritHatchLesson& GetDlgSpiritHatchLesson();
CDlgSpiritListLesson& GetDlgSpiritListLesson();
CDlgSpiritReviveTip& GetDlgSpiritReviveTip();
CDlgSpiritTipLesson& GetDlgSpiritTipLesson();
CDlgSpiritTransformLesson& GetDlgSpiritTransformLesson();
CDlgActiveSkillIntro& GetDlgActiveSkillIntro();
CDlgActiveSkillLearned& GetDlgActiveSkillLearned();
CDlgSpiritSkillIntro& GetDlgSpiritSkillIntro();
CDlgFastestRecord& GetDlgFastestRecord();
CDlgInstanceIcon& GetDlgInstanceIcon();
CDlgInstanceRecord& GetDlgInstanceRecord();
CDlgInstanceStatus& GetDlgInstanceStatus();
CDlgBattlePowerGuide& GetDlgBattlePowerGuide();
CDlgBuyBlessing& GetDlgBuyBlessing();
CDlgHelpTips& GetDlgHelpTips();
CDlgGuidePage& GetDlgGuidePage();
CDlgRideFlightLesson& GetDlgRideFlightLesson();
CDlgSpiritBeastIntro& GetDlgSpiritBeastIntro();
CDlgSpiritRideLesson& GetDlgSpiritRideLesson();
