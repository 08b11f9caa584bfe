// The script dialog of a non-player character (dialog 714): the lines the
// server's script sent into the hero's script-dialog list, shown with the
// character's face, the hero's head, the coloured script text, up to eight
// answers and at most one input field. Every answer, the input's OK and the
// cancel button go back to the server as task-dialog answers.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "role/SimpleRole.h"
#include "ui/system/ConfirmHandler.h"
#include "ui/trade/AmountEdit.h"
#include "ui/trade/ScriptTextLayout.h"

struct TaskDialogLine;

class CDlgNpcScriptDialog : public CKvDialog {
public:
    enum { IDD = 714, MAX_TEXTS = 8, MAX_ANSWERS = 8, START_HEIGHT = 185, MIN_HEIGHT = 382, INPUT_LIMIT = 255 };
    // The kinds of the hero's script-dialog lines.
    enum { KIND_TEXT = 0, KIND_ANSWER = 1, KIND_INPUT = 2, KIND_FACE = 3, KIND_END = 4, KIND_MONEY = 6,
           KIND_NUMBER = 7 };
    // The text styles: the script text, an answer, the answer under the cursor.
    enum { STYLE_TEXT = 0, STYLE_ANSWER = 1, STYLE_HOVER = 2 };

    struct Answer {
        std::string strText;
        RECT rc{};  // relative to the window
        std::vector<ScriptTextSegment> vecSegment;
        DWORD dwIndex = 0;
    };
    struct TextStyle {
        std::string strFont;
        DWORD dwColor = 0xFFFFFFFF;
        int nSize = 12;
    };

    explicit CDlgNpcScriptDialog(CJxBaseWindow* pParent = nullptr);

    // Command 3501: stores the mode and shows the window (it builds itself
    // from the hero's list when shown).
    void Open(int nMode);
    // The screen centre of an answer; FALSE for an index outside the answers.
    BOOL GetAnswerCenter(int nIndex, POINT& pt);
    // The tutorial pointer onto an answer's corner moved by (dx, dy), with a
    // picture and a tip; only while shown and for a valid answer (FALSE
    // otherwise).
    BOOL PointAtAnswer(int nIndex, int dx, int dy, const char* pszPicture, const char* pszTip);
    BOOL IsEditFocused() override;

    int GetAnswerAmount() const { return static_cast<int>(m_vecAnswer.size()); }
    const Answer* GetAnswer(int nIndex) const;
    int GetHoveredAnswer() const { return m_bHover ? m_nHover : -1; }
    // The segments drawn as the script text.
    const std::vector<ScriptTextSegment>& GetTextSegments() const { return m_vecTextSegment; }
    int GetFaceId() const { return m_nFaceId; }
    int GetInputAmount() const { return m_nInputs; }
    const std::string& GetPrompt() const { return m_strPrompt; }
    const TextStyle& GetStyle(int nStyle) const { return m_style[nStyle < 0 || nStyle > 2 ? 0 : nStyle]; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(UINT nFlags, POINT pt) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonUp(UINT, POINT) override {}
    void OnRButtonDown(UINT, POINT) override {}
    void OnRButtonUp(UINT, POINT) override {}
    // The background, the faces, the texts and the answers under the controls.
    void ShowBackGround() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ReadStyles();
    void Build();
    void Clear();
    void AddAnswer(const TaskDialogLine& line);
    void AddInput(const TaskDialogLine& line);
    void ShowFaces(const RECT& rc);
    void ShowSegments(int x, int y, const std::vector<ScriptTextSegment>& vecSegment, const TextStyle& style) const;
    void OnOk();
    void OnCancel();
    void OnHelp() {}
    void OnInputChanged();
    int WrapBytes() const;

    CAmountEdit m_edtInput;
    CKvButton m_btnOk, m_btnCancel, m_btnHelp;
    CKvStatic m_staPointer;

    TextStyle m_style[3];
    CConfirmTextStyle m_setup;
    std::vector<std::string> m_vecText;
    std::string m_strText;
    std::vector<ScriptTextSegment> m_vecTextSegment;
    std::vector<Answer> m_vecAnswer;
    std::string m_strPrompt;
    DWORD m_dwInputIndex = 0;
    int m_nInputLimit = 0;
    int m_nInputs = 0;
    BOOL m_bMoneyMode = FALSE;
    BOOL m_bRegrouping = FALSE;
    int m_nFaceId = -1;
    DWORD m_idEndRole = 0;
    DWORD m_dwCancelIndex = 0;
    int m_nHeight = START_HEIGHT;
    int m_nHover = -1;
    BOOL m_bHover = FALSE;
    CSimpleRole m_objPreview;
    int m_nMode = 0;
};

CDlgNpcScriptDialog& GetDlgNpcScriptDialog();
