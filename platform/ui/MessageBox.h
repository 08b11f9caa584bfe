// Message boxes. There is no desktop dialog here: a box is written to the
// standard error stream, kept in a list that tests read, and answered with
// the next scripted answer, else its default button (IDOK, or IDYES for the
// Yes/No boxes).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

int MessageBoxA(HWND hWnd, const char* pszText, const char* pszCaption, UINT uType);

namespace platform::ui {

struct MessageBoxRecord {
    HWND hWnd;
    std::string strText;     // as given (GBK)
    std::string strCaption;
    UINT uType;
};

// Answers for the next boxes, oldest first (tests and scripted runs).
void QueueMessageBoxAnswer(int answer);
// The boxes shown since the last clear.
std::vector<MessageBoxRecord> MessageBoxes();
// Also forgets the scripted answers.
void ClearMessageBoxes();

}  // namespace platform::ui
