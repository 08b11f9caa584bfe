/*
 * Hands out the VARNEL_VERSION macro as plain text through one function.
 */
#include "base/Version.h"

const char* ClientVersionText() { return VARNEL_VERSION; }
