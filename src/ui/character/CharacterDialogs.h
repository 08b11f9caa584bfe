// The character windows the main panel holds, gathered for its members:
// each window is a class of its own file.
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
#include "ui/character/DlgSkillBar.h"
#include "ui/character/DlgTitle.h"

