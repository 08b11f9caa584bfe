// The requests the client sends with an action code: each code is built in
// its builder form with the fields its senders fill, from the hero (id,
// cell, confirmed cell, direction) and the values the sender gives.
#pragma once

#include "platform/core/Types.h"

// Builds and sends the request of the code; FALSE when it did not go out
// (an unknown code, a refused build such as a zero hero id, or a sender
// condition: 9553 with the hero's request flag posts 2002 instead, 9868 and
// 9899 on a forbidden cell show text 230263 and post 99, 9855 needs a value
// above 0).
BOOL SendActionRequest(int nAction, DWORD dwValue1 = 0, DWORD dwValue2 = 0, DWORD dwValue3 = 0, DWORD dwValue4 = 0,
                       DWORD dwValue5 = 0);
// TRUE for a code this builder knows.
BOOL IsActionRequest(int nAction);
