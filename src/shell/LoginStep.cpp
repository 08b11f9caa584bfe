/*
 * Defines the shared login step, which starts at 0, idle.
 */
#include "shell/LoginStep.h"

int g_nLoginStep = 0;
