// The bridge through which game logic, message handlers and dialogs share the
// small values that belong to no single feature. Callers go through
// GetGameUI and the virtual operations only.
#pragma once

#include "platform/core/Types.h"

class IGameUI {
public:
    virtual ~IGameUI() = default;
    // Clears the values that live for one session.
    virtual void Reset() = 0;
    // Set by the network pump when the connection breaks while the client
    // waits for the restore confirmation.
    virtual void SetConnectionLost(int nValue) = 0;
    virtual int GetConnectionLost() = 0;
};

// The singleton, created on first call.
IGameUI* GetGameUI();
// Shut-down: destroys the singleton; the next GetGameUI makes a new one.
void DestroyGameUI();
