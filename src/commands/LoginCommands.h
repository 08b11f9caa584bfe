// The login commands the main window's procedure carries out itself.
#pragma once

#include "platform/core/Types.h"

// Command 2001, posted once the account server has set up the password key:
// the account request between two group selections.
void DoAccountLoginStep();
