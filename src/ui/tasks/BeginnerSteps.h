// The interpreter of the beginner task scripts: the step runner, which runs
// the current step of a task once a frame; the condition test, which answers
// a numbered question about the game; and the action executor, which carries
// out a numbered one-shot action.
#pragma once

#include "platform/core/Types.h"

class CBeginnerTask;

// What one runner call says about the task.
enum { STEP_GOES_ON = 0, STEP_FINISHED = 1, STEP_FAILED = 2 };

int RunStep(CBeginnerTask& task);
// With bMessage set, code 1303 shows its refusal.
BOOL TestCondition(DWORD nCode, BOOL bMessage);
// dwData is the task id for a row's start action, else the step's value.
BOOL RunAction(DWORD nCode, DWORD dwData);
// The kinds that do their work once and move on in the same frame (a kind
// past the known ones waits).
BOOL IsAutoAdvance(DWORD nKind);
