// The talk window of a non-player character (dialog 173): up to eight
// paragraphs of coloured speech, up to eight answer options and, when the
// script asks, one input line. Its content is the hero's task-dialog lines;
// every answer goes back through the hero. CDlgNpcTalkConfirm (dialog 1212)
// is the yes/no box of the same family that answers with an action.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

struct TaskDialogLine;

class CDlgNpcTalk : public CKvDialog {
public:
    enum {
        IDD = 173,
        IDC_INPUT = 1093,
        IDC_OK = 1114,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        MAX_PARAGRAPHS = 8,
        MAX_OPTIONS = 8,
        OPTION_BYTES = 256,
        PROMPT_BYTES = 32,
        BASE_HEIGHT = 125,
        MIN_HEIGHT = 235,
        OPTION_COLUMNS = 36,
        MODE_NORMAL = 0,
        MODE_CASTLE = 1,
    };
    // The kinds of the hero's task-dialog lines.
    enum { LINE_SPEECH = 0, LINE_OPTION = 1, LINE_INPUT = 2, LINE_PORTRAIT = 3, LINE_CLOSE = 4, LINE_FOCUS_INPUT = 6,
           LINE_NUMBER_INPUT = 7 };

    struct TextStyle {
        std::string strFont;
        DWORD dwColor;
        int nSize;
    };
    // A run of one colour: where it starts from the text's origin, its bytes.
    struct ColourPiece {
        DWORD dwColor;
        int nX;
        int nY;
        std::string strText;
    };
    struct TalkOption {
        std::string strText;  // without colour codes
        std::vector<ColourPiece> vecPiece;
        RECT rcHit;           // dialog pixels
        int idOption;
    };

    CDlgNpcTalk();

    // Command 1017: shown in normal (0) or castle (1) mode with the hero's lines.
    void Show(int nMode);
    // Command 379: closes with answer 255.
    void CloseWithAnswer();
    void OnClose();
    void OnInputOk();

    // Splits a text at its colour codes into pieces, lines broken at a line
    // feed or at the column limit; the text without codes goes to strPlain.
    static void LayoutColourText(const char* pszText, const TextStyle& style, std::string& strPlain,
                                 std::vector<ColourPiece>& vecPiece);
    // The lines of an option text in 36 columns, 8 at most, and the layout
    // height it adds for its breaks.
    static int MeasureOptionLines(const char* pszText, int& nAddedHeight);

    int GetMode() const { return m_nMode; }
    int GetHeight() const { return m_nHeight; }
    int GetLook() const { return m_nLook; }
    int GetCloseAnswer() const { return m_nCloseAnswer; }
    int GetHovered() const { return m_nHovered; }
    const std::vector<ColourPiece>& GetSpeech() const { return m_vecSpeech; }
    const std::string& GetSpeechText() const { return m_strSpeech; }
    const std::vector<TalkOption>& GetOptions() const { return m_vecOption; }
    const char* GetPrompt() const { return m_szPrompt; }
    BOOL IsNumberInput() const { return m_bNumberInput; }
    BOOL IsInputShown() const { return m_edtInput.IsWindowVisible(); }
    const TextStyle& GetStyle(int n) const { return m_aStyle[n]; }
    BOOL IsEditFocused() override;

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void BuildContent();
    void AddOption(const TaskDialogLine& line);
    void PlaceInput();
    void OnInputChanged();
    void OnMouseMoveAt(POINT ptClient);
    void OnOptionPressed();
    void Reset();
    void DrawPieces(const std::vector<ColourPiece>& vecPiece, int x, int y, const TextStyle& style,
                    const DWORD* pdwColour) const;

    TextStyle m_aStyle[3];  // speech, option, option under the mouse
    std::string m_strSpeech;
    std::vector<ColourPiece> m_vecSpeech;
    std::vector<TalkOption> m_vecOption;
    int m_nParagraphs = 0;
    char m_szPrompt[PROMPT_BYTES] = {};
    int m_nHeight = BASE_HEIGHT;
    int m_nHovered = -1;
    int m_nMode = MODE_NORMAL;
    int m_nLook = 0;
    OBJID m_idNpcRole = 0;
    int m_nCloseAnswer = 0;
    int m_nInputAnswer = 0;
    BOOL m_bNumberInput = FALSE;
    // Set while the number input regroups its own text.
    BOOL m_bRegrouping = FALSE;

    CKvEdit m_edtInput;
    CKvButton m_btnOk;
    CKvButton m_btnClose;
    CKvButton m_btnHelp;
};

class CDlgNpcTalkConfirm : public CKvDialog {
public:
    enum { IDD = 1212, IDC_TEXT = 3237, IDC_OK = 1114, IDC_CANCEL = 1258, ACTION_ANSWER = 9894 };
    CDlgNpcTalkConfirm() : CKvDialog(IDD) {}

    using CKvDialog::Show;
    // Data command 4037: the text and the number kept for the answer.
    void Show(const char* pszText, DWORD dwNumber);
    void Answer(BOOL bYes);
    DWORD GetNumber() const { return m_dwNumber; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CKvStatic m_staText;
    CKvButton m_btnOk;
    CKvButton m_btnCancel;
    DWORD m_dwNumber = 0;
};

CDlgNpcTalk& GetDlgNpcTalk();
CDlgNpcTalkConfirm& GetDlgNpcTalkConfirm();
