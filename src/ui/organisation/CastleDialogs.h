// The corps hall screen, as the castle windows reach it.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "platform/core/Types.h"
#include "ui/organisation/DlgCastleScene.h"
