// Everything of the platform core, for code that wants the whole picture.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Crt.h"
#include "platform/core/DebugOut.h"
#include "platform/core/Exit.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"
#include "platform/core/Profile.h"
#include "platform/core/Rand.h"
#include "platform/core/Threads.h"
#include "platform/core/Types.h"
