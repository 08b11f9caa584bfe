// Posts the main window's notice command 4022 with the notice id and up to
// two parameters (a number and a text) in a data tree.
#pragma once

#include "platform/core/Types.h"

class CNoticePoster {
public:
    // The text parameter keeps at most this many bytes, never half a character.
    enum { MAX_TEXT = 64 };

    BOOL Post(int idNotice);
    BOOL Post(int idNotice, int nValue);
    BOOL Post(int idNotice, int nValue, const char* pszText);
};
