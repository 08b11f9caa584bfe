// Message boxes. There is no desktop dialog here: a box is written to the
// standard error stream, kept in a list that tests read, and answered with
// its default button (IDOK).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr int IDOK = 1;

int MessageBoxA(HWND hWnd, const char* pszText, const char* pszCaption, UINT uType);

namespace platform::ui {

struct MessageBoxRecord {
    HWND hWnd;
    std::string strText;     // as given (GBK)
    std::string strCaption;
    UINT uType;
};

// The boxes shown since the last clear.
std::vector<MessageBoxRecord> MessageBoxes();
void ClearMessageBoxes();

}  // namespace platform::ui
