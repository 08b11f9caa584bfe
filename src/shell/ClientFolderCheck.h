// The start-up check of the client folder.
#pragma once

#include "platform/core/Types.h"

// TRUE when the program can read its configuration in the client folder: the
// folder is a readable folder, and each configuration file that start-up
// reads is missing (the defaults hold) or a readable regular file within the
// size limit. Otherwise says what is wrong on stderr and answers FALSE; the
// caller ends the program. Whether the debug log can be written is the log's
// own matter: it says so once when it cannot.
BOOL CheckClientFolder();
