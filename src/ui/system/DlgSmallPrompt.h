// The throw prompt (dialog 1229) and its throw check: whether a screen point
// is a cell the hero's throw skill can reach while its target stands where a
// throw may land, and the throw request for it.
#pragma once

#include "platform/core/Types.h"

class CDlgSmallPrompt {
public:
    enum { IDD = 1229, IDC_THROW = 5293, MAGIC_THROW = 7048 };

    // The check; unless quiet it tells its refusals in chat and sends the
    // throw. TRUE when the point is a valid throw target.
    BOOL TryThrowAt(int nX, int nY, BOOL bQuiet = FALSE);
    // The quiet check the cursor uses.
    BOOL AcceptsThrowAt(int nX, int nY) { return TryThrowAt(nX, nY, TRUE); }
};

CDlgSmallPrompt& GetDlgSmallPrompt();
