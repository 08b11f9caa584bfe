#include "shell/ClientState.h"

int g_nStatus = _STATUS_NONE;
