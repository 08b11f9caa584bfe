// The universal confirm box as a test reads it: the handler's tree, its
// class, the box's message and type, and the buttons pressed by control id.
// The box must have been made by the main window (ShellKit) for the clicks.
#pragma once

#include <string>

#include "base/MyData.h"
#include "ui/system/ConfirmHandler.h"
#include "ui/system/DlgConfirm.h"

namespace testkit {

inline CDlgConfirm& Box() { return GetDlgConfirm(); }

// A key of the current handler's tree (0 or "" without a handler).
inline int BoxInt(const char* pszKey) {
    const CConfirmHandler* pHandler = Box().GetHolder().GetHandler();
    return pHandler ? ConfirmInt(pHandler->Params(), pszKey) : 0;
}
inline std::string BoxText(const char* pszKey) {
    const CConfirmHandler* pHandler = Box().GetHolder().GetHandler();
    return pHandler ? ConfirmText(pHandler->Params(), pszKey) : "";
}
// Element n of an array key of the tree ("" without a handler or element).
inline std::string BoxArrayText(const char* pszKey, int nIndex) {
    const CConfirmHandler* pHandler = Box().GetHolder().GetHandler();
    return pHandler ? ConfirmArrayText(pHandler->Params(), pszKey, nIndex) : "";
}
inline bool BoxHasKey(const char* pszKey) {
    const CConfirmHandler* pHandler = Box().GetHolder().GetHandler();
    return pHandler && pHandler->Params().GetChildren().count(CMyString(pszKey)) != 0;
}
// The class the request's kind selected ("" without a handler).
inline std::string BoxClass() {
    const CConfirmHandler* pHandler = Box().GetHolder().GetHandler();
    return pHandler ? pHandler->GetClassName() : "";
}
inline std::string BoxMessage() { return Box().GetMessage(); }
inline bool BoxShown() { return Box().IsWindowVisible() != 0; }
// Closes the box without an answer (as the main window hides it).
inline void CloseBox() { Box().ShowWindow(SW_HIDE); }

}  // namespace testkit
