// The syndicate window's pages (members, posts, diplomacy, contribution
// ranking) as the window shows and fills them.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/organisation/DlgCorpsAlliance.h"
#include "ui/organisation/DlgCorpsMemberInfo.h"
#include "ui/organisation/DlgCorpsPost.h"
#include "ui/organisation/DlgCorpsRankList.h"
#include "ui/organisation/DlgDropDownList.h"
#include "ui/organisation/DlgPlayerCard.h"
