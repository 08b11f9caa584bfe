// Sends the award wheel's three requests (castle-feature actions 50, 151
// and 150).
#pragma once

#include "platform/core/Types.h"

class CWheelRequestSender {
public:
    virtual ~CWheelRequestSender() = default;
    // Action 50: the tick at 4, 1 at 8, 12 and 24, a and b at 16 and 18, 1 at 20.
    virtual BOOL SendSpin(int a, int b);
    virtual BOOL SendAction151();
    virtual BOOL SendAction150();
    virtual void Idle() {}
};

CWheelRequestSender* GetWheelRequestSender();
