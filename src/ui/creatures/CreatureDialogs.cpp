#include "ui/creatures/CreatureDialogs.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "ui/creatures/DlgBestionMain.h"
