// The request builders: one call asks the player a question through the
// confirm box. Each builds or completes a request tree and posts it to the
// main window as message 1128; the box takes it on a later turn of the
// message loop. Without a main window nothing is posted (result 0).
#pragma once

class CMyData;

// An OK-only box with the text.
void ShowMsgBox(const char* pszText);
// OK posts okCmd with okData, cancel cancelCmd with cancelData (0: nothing).
void ShowConfirmBox(int nOkCmd, const char* pszText, int nOkData = 0, int nCancelCmd = 0, int nCancelData = 0,
                    int nTargetId = 0);
// The keys of ShowConfirmBox written into the caller's tree.
int FillConfirmBox(CMyData& data, int nOkCmd, const char* pszText, int nOkData = 0, int nCancelCmd = 0,
                   int nCancelData = 0, int nTargetId = 0);
// A request of a kind with OK and cancel commands, layout 2.
void ShowConfirmBoxEx(const char* pszText, int nKind, int nOkCmd = 0, int nCancelCmd = 0, int nOkData = 0);
// The same into the caller's tree; a non-zero "confirmTypeCFM" it holds stays.
int PostConfirmBox(CMyData& data, const char* pszText, int nKind, int nOkCmd = 0, int nCancelCmd = 0,
                   int nOkData = 0);
