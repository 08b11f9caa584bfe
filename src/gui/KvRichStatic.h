// The rich-text static of the GUI-library dialogs: the text's elements become
// lines of text runs and pictures, drawn from a first line that an attached
// slider scrolls; "color" runs with "flash" blink, links are underlined, and
// the owning dialog is told which element with an id lies under the cursor.
#pragma once

#include <string>
#include <vector>

#include "gui/RichTextMarkup.h"
#include "platform/core/Types.h"
#include "platform/gui/JxSlider.h"
#include "platform/gui/JxStatic.h"

struct CKvRichItem {
    std::string strText;  // a run's bytes, a picture's title
    int nX = 0;
    int nLine = 0;
    DWORD dwColor = 0;
    BYTE bPicture = 0;
    std::string strAni;
    int nWidth = 0;
    int nHeight = 0;
    DWORD dwId = 0;
    BYTE bUnderline = 0;
    std::string strLink;
    BYTE bBlink = 0;
};

class CKvRichStatic : public CJxStatic {
public:
    CKvRichStatic() = default;
    ~CKvRichStatic() override;

    // Lays the text out and scrolls back to the top; GetLineCount tells the lines.
    void SetWindowTextA(const char* text) override;
    // The template's caption is laid out like any text set later.
    BOOL InitData() override;
    void ShowWindowText() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void SetSlider(CJxSlider* pSlider);
    void SetScrollPos(int n);
    int GetScrollPos() const;
    void SetFirstLine(int n) { m_nFirstLine = n < 0 ? 0 : n; }
    int GetFirstLine() const { return m_nFirstLine; }
    // Slider 0, first line 0; answers the line count.
    int ResetScroll();
    int GetLineCount() const { return m_nLineCount; }
    // The link text of the underlined run under the cursor; null when none.
    const char* GetLinkAtCursor();

    const std::vector<CKvRichItem>& GetItems() const { return m_vecItem; }

private:
    BOOL Parse();
    void LayoutItems();
    void FreeNodes() { m_vecNode.clear(); }
    void EnsureFont();
    // Walks the visible items as the drawing does; the callback gets each with
    // its rectangle on the screen and answers false to stop.
    template <class Fn>
    void WalkVisible(Fn fn);
    // A box drawn round the text (its picture or the plain block) keeps the
    // text in from its edges; bare text stands where the template puts it.
    bool DrawsBox() const;
    int InsetX() const;
    int TextTop() const;
    int LineGap() const;

    std::vector<RichTextNode> m_vecNode;
    std::vector<CKvRichItem> m_vecItem;
    BYTE m_bHover = 0;
    CJxSlider* m_pSlider = nullptr;
    int m_nFirstLine = 0;
    int m_nLineCount = 0;
};
