// The base of the framework popups outside the main window that look as if
// they were part of it: each keeps its offset from the main window's corner,
// moves with it, is drawn by the engine every frame and may show the game's
// cursor.
#pragma once

#include <set>

#include "gui/MyDialog.h"

class CDlgFollowBase : public CMyDialog {
public:
    CDlgFollowBase(UINT nTemplateId, CWnd* pParentWnd = nullptr) : CMyDialog(nTemplateId, pParentWnd) {}
    ~CDlgFollowBase() override;

    // The offset is the window's place at creation.
    BOOL OnInitDialog() override;
    // Moves to the main window's corner plus the offset, size kept.
    void FollowTo(int x, int y);
    // Opening follows the main window and enters the set of open popups,
    // closing leaves it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // With the game cursor, mouse messages first set the main window's cursor.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    void SetGameCursor(BOOL bOn) { m_bGameCursor = bOn; }
    POINT GetOffset() const { return m_ptOffset; }
    void SetOffset(POINT pt) { m_ptOffset = pt; }

    // Every open popup follows the main window's new corner.
    static void FollowAll(int x, int y);
    // Every open popup draws itself.
    static void ShowAll();

private:
    static std::set<CDlgFollowBase*>& OpenSet();
    static void SetMainCursor();

    POINT m_ptOffset{0, 0};
    BOOL m_bGameCursor = FALSE;
};
