// The guard of one named action inside a message handler's action switch:
//
//     MSG_ACTION_TRY
//         ... the action ...
//     MSG_ACTION_CATCH(_DATAARRAY_ACTION_MEDAL)
//
// A fault logs "CATCH: *** <file> <line> {_DATAARRAY_ACTION_MEDAL} crash! ***"
// (or the "CATCH(...)" form with a call stack), the action is abandoned and
// the pump goes on with the next message.
#pragma once

#include "base/CrashGuard.h"

#define MSG_ACTION_TRY DEBUG_TRY
#define MSG_ACTION_CATCH(action) DEBUG_CATCH(#action)
