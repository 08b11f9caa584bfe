// The base of the framework popups outside the main window that look as if
// they were part of it. So far: the set of open popups, which the engine
// draws every frame like any framework dialog.
#pragma once

#include <set>

#include "gui/MyDialog.h"

class CDlgFollowBase : public CMyDialog {
public:
    CDlgFollowBase(UINT nTemplateId, CWnd* pParentWnd = nullptr) : CMyDialog(nTemplateId, pParentWnd) {}
    ~CDlgFollowBase() override;

    // Opening enters the set of open popups, closing leaves it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Every open popup draws itself.
    static void ShowAll();

private:
    static std::set<CDlgFollowBase*>& OpenSet();
};
