// The text input of the GUI-library dialogs: a number mode that keeps the text
// as a decimal number with thousands commas, read back clamped to a range,
// and mouse selection by character cells.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/gui/JxEdit.h"

class CKvEdit : public CJxEdit {
public:
    CKvEdit();
    ~CKvEdit() override;

    std::string GetText() const { return GetWindowTextString(); }
    int GetWindowText(char* buf, int size) const { return GetWindowTextA(buf, size); }
    // The value with a ',' before every third digit from the right.
    void FormatNumber(std::string& out) const;
    // The text without commas, clamped: above the maximum gives the maximum - 1.
    I64 GetNumber() const;
    void SetRange(I64 nMin, I64 nMax) {
        m_i64Min = nMin;
        m_i64Max = nMax;
    }
    void OnTextChanged() override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnMouseMove(UINT nFlags, POINT pt) override;
    void OnMouseDrag(POINT pt) override;
    // Clears the pending flag when the argument is null.
    void OnNotifyClear(void* pSender, void* pWindow, void* pArg);
    int GetAnchor() const { return m_nAnchor; }

    I64 m_i64Min = 0;
    I64 m_i64Max = 4000000000LL;
    int m_bPending = 0;

private:
    // The character index under a point relative to the window; `round` picks the nearer cell edge.
    int IndexAt(POINT rel, bool round) const;
    void DragTo(POINT pt);

    int m_nAnchor = 0;
    int m_nCaretPos = 0;
};
