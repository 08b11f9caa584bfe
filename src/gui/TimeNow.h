// The calendar time in seconds, as the dialogs and the role fields use it.
#pragma once

#include <ctime>

time_t GetTimeNow();
