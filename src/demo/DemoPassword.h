// The demo's password comes from the environment, never the command line.
#pragma once

#include <string>

constexpr const char* DEMO_PASSWORD_VARIABLE = "VARNEL_DEMO_PASSWORD";

// The password of VARNEL_DEMO_PASSWORD, then the variable gone from the
// environment: its bytes are overwritten where they lie (the process's first
// environment block stays readable to the user's other programs and in core
// dumps; removing the variable only drops the pointer). False when unset or
// empty.
bool TakeDemoPassword(std::string& strPassword);
