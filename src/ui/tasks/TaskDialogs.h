// The task and guide windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/DlgBattlePowerGuide.h"
#include "ui/tasks/DlgBuyBlessing.h"
#include "ui/tasks/DlgHelpTips.h"
#include "ui/tasks/DlgInstancePanels.h"
#include "ui/tasks/DlgIntroPro.h"
#include "ui/tasks/LessonDialogs.h"
#include "ui/tasks/ModelLessons.h"
#include "ui/tasks/TravelPrompts.h"
#include "platform/core/Clock.h"

