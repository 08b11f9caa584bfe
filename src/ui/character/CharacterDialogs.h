// The character windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/character/DlgAttribChange.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/character/DlgBattlePowerOther.h"
#include "ui/character/DlgChangeLook.h"
#include "ui/character/DlgExpBallUse.h"
#include "ui/character/DlgGuideEvolvePrompt.h"
#include "ui/character/DlgModelTurnConfirm.h"
#include "ui/character/DlgPkMode.h"
#include "ui/character/DlgPointsOverview.h"
#include "ui/character/DlgTrainingNotice.h"
#include "ui/character/DlgViewEquip.h"
#include "ui/character/DlgNameDelList.h"
#include "ui/character/DlgRemoteBrowseConfirm.h"
#include "ui/character/DlgSoulFormPreview.h"
#include "ui/character/DlgIntoneProgress.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/character/DlgRoleFrame.h"

// The skill bar, dialog 678 (practice skill bar).
class CDlgSkillBar : public CKvDialog {
public:
    enum { IDD = 678 };
    CDlgSkillBar() : CKvDialog(IDD) {}
    // Least form (refreshes counted, the exercised skill kept): the training skill bar fills it.
    void Refresh() { ++m_nRefreshes; }
    void OnExercise(DWORD idSkill) { m_idExercised = idSkill; }
    int m_nRefreshes = 0;
    DWORD m_idExercised = 0;
};

// The title, dialog 737 (titles).
class CDlgTitle : public CKvDialog {
public:
    enum { IDD = 737 };
    CDlgTitle() : CKvDialog(IDD) {}
    // Least form (counted): the title window fills it.
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};

CDlgSkillBar& GetDlgSkillBar();
CDlgTitle& GetDlgTitle();
