// The guard around a frame step, message handler or per-object Process/Show:
//
//     DEBUG_TRY
//         ... the step ...
//     DEBUG_CATCH("GameProcess")
//
// A processor fault (thrown as EXCEPTION_POINTERS) logs
// "CATCH: *** <file> <line> {GameProcess} crash! ***", any other exception
// "CATCH(...): *** <file> <line> {GameProcess} crash! <call stack>***"; both
// go through LogCrash, the step is abandoned and the caller goes on. The
// program's own exits (platform::ExitCalled under a test hook) pass through.
#pragma once

#include "base/Assert.h"
#include "base/CallStack.h"
#include "base/CrashReport.h"
#include "base/SeTranslator.h"
#include "platform/core/Exit.h"

#define DEBUG_TRY try {
#define DEBUG_CATCH(step)                                                                                  \
    }                                                                                                      \
    catch (const platform::ExitCalled&) {                                                                  \
        throw;                                                                                             \
    }                                                                                                      \
    catch (EXCEPTION_POINTERS & exceptionPointers_) {                                                      \
        LogCrash(&exceptionPointers_, "CATCH: *** %s %d {" step "} crash! ***", MY_SOURCE_FILE, __LINE__); \
    }                                                                                                      \
    catch (...) {                                                                                          \
        char szCallStack_[4096];                                                                           \
        if (!GetCallStackText(6, szCallStack_, nullptr)) szCallStack_[0] = '\0';                           \
        LogCrash(nullptr, "CATCH(...): *** %s %d {" step "} crash! %s***", MY_SOURCE_FILE, __LINE__,       \
                 szCallStack_);                                                                            \
    }
