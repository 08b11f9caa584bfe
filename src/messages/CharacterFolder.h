// The per-character folder of the client's own files, "<root>/<server>/<hero>/",
// made from names the server gave: each name is cleaned so that it stays one
// folder inside the client folder (no separator, no drive mark, no "." or ".."
// of its own, no control byte), and the whole text is cut at the buffer's
// size without splitting a GBK character.
#pragma once

#include <string>

#include "platform/core/Types.h"

// A name cleaned to one safe folder name ("_" for an empty one).
std::string CleanFolderName(const char* pszName);
// "<pszRoot>/<server>/<hero>/" into the buffer (at most nSize - 1 bytes);
// the length written.
int BuildCharacterFolder(char* pszBuf, int nSize, const char* pszRoot, const char* pszServer, const char* pszHero);

// The section of the character's records in its settings file: "<hero>Record"
// with the name's first '[' written '(' and its first ']' written ')'.
void BuildRecordSection(char* pszSection, int nSize, const char* pszHero);
