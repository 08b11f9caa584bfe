// Opens a document, web address or program through the platform shell on a
// worker thread of its own, so a slow shell never blocks the frame loop.
#pragma once

#include "platform/core/Types.h"

// Copies the texts (a null text stays null; each copy holds at most 259
// characters, a longer text is refused), starts the worker and returns its
// handle at once, or 0 when a text is too long or no worker could start. The
// caller may free its texts at once; it owns the handle (closing it lets the
// worker run on).
HANDLE ShellExecuteAsync(HWND hwnd, const char* pszOperation, const char* pszFile, const char* pszParameters,
                         const char* pszDirectory, int nShowCmd);

// Opens a web address with the desktop's browser on a worker (shown, no
// verb, no parameters, no folder). Only http and https addresses open: any
// other text is refused with a log line that names `pszWhat`. FALSE when
// nothing was started.
BOOL OpenWebAddress(const char* pszAddress, const char* pszWhat);
