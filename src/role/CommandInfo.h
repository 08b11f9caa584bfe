// The role command record: what a role is asked to do next (one current
// record per role, players also queue them).
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

enum {
    _COMMAND_STAND = 2,
    _COMMAND_MOVETO = 3,
    _COMMAND_HEROPATH = 4,
    _COMMAND_EMOTION = 6,
    _COMMAND_ACTION = 7,
    _COMMAND_IDLESHOW = 11,
    _COMMAND_WALK = 17,
    _COMMAND_RUN = 18,
    _COMMAND_PICKUP = 20,
    _COMMAND_SHAREDACTION = 23,
    _COMMAND_BUMP = 24,
    _COMMAND_MINE = 25,
    _COMMAND_RUNPATH = 34,
    _COMMAND_LINKEDACTION = 36,
    _COMMAND_INTONE = 40,  // an intonation's looping action
    _COMMAND_FREEZE = 101,
    _COMMAND_POSE102 = 102,
    _COMMAND_POSE103 = 103,
    _COMMAND_TOGGLE104 = 104,
    _COMMAND_TOGGLE105 = 105,
    _COMMAND_LIE = 110,
    _COMMAND_TIMEDFRAMES = 111,
    _COMMAND_STOP112 = 112,
    _COMMAND_STOP113 = 113,
};

// Command status.
enum {
    _CMDSTATUS_NEW = 0,
    _CMDSTATUS_RUNNING = 2,
    _CMDSTATUS_CONTINUE = 3,
    _CMDSTATUS_HOLD = 4,
    _CMDSTATUS_TIMED = 5,
    _CMDSTATUS_DONE = 9,
};

// Position mode of the target.
enum {
    _POSMODE_ABSOLUTE = 0,
    _POSMODE_OFFSET = 1,
    _POSMODE_STEPS = 2,
};

constexpr int _MAX_COMMAND_TEXT = 256;

struct CommandInfo {
    int iType;
    int iStatus;
    BYTE bQueued;
    int nEndMark;       // 8 once the action's frames are done
    OBJID idTarget;
    SHORT usPosMode;    // _POSMODE_*
    CMyPos posTarget;   // cells
    int nDir;           // -1 keeps the role's direction
    int nParam;         // handler word (mode, count or parameter)
    int nParam2;        // second handler word
    int nDuration;      // ms
    int nIncX;          // glide increments
    int nIncY;
    int nData;          // the action id the command asks to play
    char szText[_MAX_COMMAND_TEXT];
    char szText2[_MAX_COMMAND_TEXT];
    int nFirstFrame;
    int nStopFrame;     // plays frames first..stop when above the first
    int nInterval;      // frame interval override in ms; 0 = computed
    int nForce;
    int nSeq;
    DWORD dwTime;       // clock when the first step began
    int nDrawOffsetX;   // added to the body's drawn position
    int nDrawOffsetY;
};

// A blank record (all zero, empty texts) of a type.
inline CommandInfo MakeCommand(int iType) {
    CommandInfo cmd{};
    cmd.iType = iType;
    return cmd;
}
