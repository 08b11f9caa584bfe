// The small prompt of the throw mode: whether a point is a place to throw at.
#pragma once

#include "platform/core/Types.h"

class CDlgSmallPrompt {
public:
    // TRUE when the point is a valid throw target and the throw was made.
    BOOL TryThrowAt(int nX, int nY);
    // TRUE when the point is a valid throw target.
    BOOL AcceptsThrowAt(int nX, int nY);
};

CDlgSmallPrompt& GetDlgSmallPrompt();
