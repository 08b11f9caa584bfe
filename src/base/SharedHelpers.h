// Helpers shared by the dialogs, messages and managers: random numbers, GBK
// text tests and copies, number texts, the line mark, and the last mouse
// position. Text is GBK: a byte 0x81..0xFE starts a two-byte character.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

// 0 for n = 0; otherwise the generator's next value modulo n, after reseeding
// it with the millisecond tick when bReseed is set.
int RandomInt(int n, BOOL bReseed);

// Whether every lead byte has a valid trail byte and no lone 0x80 occurs.
BOOL CheckGbkString(const char* pszText);
// Whether the byte at nPos starts a two-byte character (a trail byte never does).
BOOL IsDBCSLeadByteAt(const char* pszText, int nPos);
// Copies whole characters while they fit in n bytes; writes no terminator
// (callers pass a zeroed destination). Returns pszDest.
char* CopyDBCSString(char* pszDest, const char* pszSource, int n);
// Every byte cFrom becomes cTo, for texts of 1 to 1,024 bytes.
void ReplaceChar(char* pszText, char cFrom, char cTo);

// In place: "," between groups of three digits counted from the right; a
// leading sign stays in front. Texts that would grow beyond 255 characters
// are left as they are. Returns 0.
int FormatThousands(char* pszText);
// x * d / y without overflow; 0 when y or d is 0.
I64 MulDiv64(I64 x, I64 y, int d);

// Appends the pieces of the text between line marks (a backslash and 'b') to
// vecOut; only the first 1,024 characters are looked at.
void SplitByLineMark(const std::string& strText, std::vector<std::string>& vecOut);

// The text with each blank made a hyphen: a list that splits its rows into
// columns at blanks keeps a title of several words in one column, as narrow
// as it is written.
std::string JoinWordsForColumns(const char* pszText);

// The last mouse position and whether it came with a button press.
void SetMousePos(int x, int y, BOOL bClick);
BOOL GetMousePos(int* pX, int* pY);
void ClearMouseClick();

// The character-name filter of character creation and renaming: FALSE for a
// name that holds a barred word of "ini/BannedNames.txt" or whose characters
// do not draw in the game font.
BOOL IsNameAllowed(const char* pszName);
// Loads the textures and resources of a resource group of the game data set
// before a feature shows them; FALSE when the group is unknown.
BOOL PreloadAniGroup(const char* pszName);
