#include "hero/MagicData.h"

CMagicData g_objMagicData;
