// The base of the controls of a dialog: window text, font, colour, format,
// tip, explanation text, check state and the state frame of the background
// picture (0 normal, 1 pressed or checked, 2 cursor over, 3 disabled).
#pragma once

#include <string>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/JxBaseWindow.h"

class CJxDialog;

// Character cell of a control's text; 0 until set (the default font then).
struct JxFont {
    BYTE m_btFontWidth = 0;
    BYTE m_btFontHeight = 0;
};

// Text alignment of SetFontFormat.
constexpr int JX_FORMAT_LEFT = 0;
constexpr int JX_FORMAT_CENTER = 1;
constexpr int JX_FORMAT_RIGHT = 2;

class CJxCtrl : public CJxBaseWindow {
public:
    CJxCtrl();
    ~CJxCtrl() override;

    int GetWindowType() override { return JX_WINDOW_CONTROL; }
    int GetCtrlID() const { return m_nID; }
    // The dialog the control belongs to; null when none.
    CJxDialog* GetParentDlg() const;
    // Takes id, parent and caption of a template entry.
    void SetupFromTemplate(const platform::gui::CtrlTemplate& entry, CJxDialog* pDlg);
    // Joins the manager; the first time, the control takes its layout record
    // ("[<dialog>-<control>]"), its place (template entry moved by the layout
    // keys, relative to the dialog) and runs PreInitData.
    BOOL Init(IDiZarMgr* pMgr) override;
    // The control keys of the layout: FontSize, FontColor, Format, MultiLine, Tip, Sound.
    BOOL PreInitData() override;

    // --- text ---------------------------------------------------------------
    // Null empties the text.
    virtual void SetWindowTextA(const char* text);
    // Copies at most size - 1 bytes, never half a GBK pair, always terminated;
    // returns the bytes copied.
    int GetWindowTextA(char* buf, int size, int reserved = 0) const;
    int GetWindowTextLengthA() const { return static_cast<int>(m_strText.size()); }
    const std::string& GetWindowTextString() const { return m_strText; }
    // 0xRRGGBB; drawing adds full opacity.
    void SetFontColor(DWORD color) { m_dwFontColor = color & 0xffffff; }
    DWORD GetFontColor() const { return m_dwFontColor; }
    void SetFontSize(int nWidth, int nHeight);
    // The text height drawn: the font height, or the default font size.
    int GetTextHeight() const;
    int GetTextCharWidth() const;
    void SetFontFormat(int nFormat) { m_nFontFormat = nFormat; }
    int GetFontFormat() const { return m_nFontFormat; }
    void SetMutiLine(BOOL bMultiLine) { m_bMultiLine = bMultiLine; }
    BOOL GetMutiLine() const { return m_bMultiLine; }

    // --- tips and explanation ---------------------------------------------
    // The hover tip; an empty or null text removes it. Colour -1 (0xFFFFFFFF) is white.
    void SetTipShow(const char* text, DWORD color = 0xFFFFFFFF, const char* second = nullptr);
    const std::string& GetTipText() const { return m_strTip; }
    // Draws the tip box beside the cursor now.
    virtual void ShowTip();
    // A text drawn over the control at its offset; null clears. Colour -1 is the font colour.
    void SetExplain(const char* text, int color = -1);
    void SetExplainOffset(int x, int y) { m_ptExplainOffset = POINT{x, y}; }
    POINT GetExplainOffset() const { return m_ptExplainOffset; }
    const std::string& GetExplain() const { return m_strExplain; }
    DWORD GetExtData() const { return m_dwExtData; }
    void SetExtData(DWORD data) { m_dwExtData = data; }
    // The layout's "Sound" of the control: played when it is clicked.
    const std::string& GetSound() const { return m_strSound; }

    // --- check state (buttons and check boxes) ------------------------------
    virtual void SetChecked(int nChecked);
    int GetCheckValue() const { return m_nChecked; }
    // 1: a checked control keeps the pressed look.
    void SetAdjustStatus(BOOL bAdjust) { m_bAdjustStatus = bAdjust; }
    // Picks the state frame; nothing changes while the frame is held.
    virtual void AdjustFrame();

    // --- drawing ------------------------------------------------------------
    BOOL Show() override;
    // The window text, aligned by the format, wrapped when multi-line.
    virtual void ShowWindowText();

    // Shown text on/off, display type (1: the program lays the text out itself)
    // and the extra pixels between text lines.
    BYTE m_bShowText = 1;
    int m_nDisplayType = 0;
    WORD m_wLinePitch = 0;
    // Set: AdjustFrame leaves the current frame alone.
    BYTE m_bFrameHold = 0;
    // The left button went down on the control and has not come up.
    BYTE m_bPressed = 0;

protected:
    std::string GetLayoutName() const override;
    void SaveLogicLook(LogicLook& look) const override;
    void ApplyLogicLayout(const platform::gui::CJxLayout* pLayout) override;
    // What the control draws between its background and its foreground effects.
    virtual void ShowContent();
    void ShowPlainBlock() override;
    // Draws `text` in the rectangle with the control's font, colour and format.
    void DrawText(const RECT& rect, const std::string& text, DWORD color) const;
    // Tells the dialog: WM_COMMAND with the control id and a notification code.
    void NotifyParent(WORD code);

    std::string m_strText;
    DWORD m_dwFontColor = 0xffffff;
    JxFont m_Font;
    int m_nFontFormat = JX_FORMAT_LEFT;
    BOOL m_bMultiLine = FALSE;
    std::string m_strTip;
    std::string m_strTip2;
    DWORD m_dwTipColor = 0xFFFFFFFF;
    std::string m_strExplain;
    int m_nExplainColor = -1;
    POINT m_ptExplainOffset{0, 0};
    DWORD m_dwExtData = 0;
    std::string m_strSound;
    int m_nChecked = 0;
    BOOL m_bAdjustStatus = FALSE;
    BOOL m_bLaidOut = FALSE;
};
