// The start-up check of the client folder.
#pragma once

#include "platform/core/Types.h"

// TRUE when the program can read its configuration in the client folder: the
// folder is a readable folder that holds a data set (numbered texts in
// data/text), and each configuration file that start-up reads is missing (the
// defaults hold) or a readable regular file within the size limit, and the
// login screen's movie plays. Otherwise says what is wrong on stderr and
// answers FALSE; the caller ends the program. Whether the debug log can be
// written is the log's own matter: it says so once when it cannot.
BOOL CheckClientFolder();

// A start-up refusal: the message box of the data set's text with caption
// text 10017. When the folder's data set lacks the text, the box (and so
// standard error) says instead which text is missing and, in `pszWhy`, what
// the refusal is about, so that a wrong start never ends without a word.
void ShowStartupRefusal(DWORD idText, const char* pszWhy);
