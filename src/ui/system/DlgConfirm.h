// The universal confirm box (dialog 158): the one small window through which
// the client asks the player a question, takes an amount or a name, or shows
// a notice. A confirm request (message 1128) opens it with a handler that
// decides the layout, the drawing and the answer; the main window also opens
// it by type number, and the box's own type tables then decide. One question
// at a time: a new one replaces whatever the box showed.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"
#include "ui/system/ConfirmHandler.h"

class CMyData;

class CDlgConfirm : public CKvDialog {
public:
    enum {
        IDD = 158,
        IDC_OK = 1143,
        IDC_CANCEL = 1102,
        IDC_SPECIAL = 1104,
        IDC_REGISTER = 1103,
        IDC_PARTNER = 1105,
        IDC_TRAINING = 1106,
        IDC_CLOSE = 1180,
        IDC_AMOUNT = 1199,
        IDC_NAME = 1200,
        IDC_ICON = 1144,
        IDC_ITEM_PICTURE = 2277,
        IDC_NOTICE_TITLE = 1036,
        IDC_NOTICE_TEXT = 1037,
        IDC_MODEL_MARK = 2511,
    };
    // The size the box takes when it opens, and its text origin.
    enum { BOX_WIDTH = 209, BOX_HEIGHT = 170, TEXT_LEFT = 14, TEXT_TOP = 20, MAX_LINES = 63 };
    // Message 1125 to the box gives the text field the focus.
    enum { MSG_FOCUS_NAME = 1125 };

    CDlgConfirm();
    ~CDlgConfirm() override;

    // --- opening ----------------------------------------------------------
    // A confirm request of a kind (100001 to 100091); FALSE when the holder
    // refuses it (the box then stays as it was, without a handler).
    BOOL OnRequest(int nKind, const CMyData* pRequest);
    // The typed opening: the type's own tables decide; no handler.
    void ShowByType(int nType, const char* pszText, int nTarget, int nFourth, int nOffsetX, int nOffsetY);

    // --- what the main window and the handlers read and set ----------------
    int GetConfirmType() const { return m_nType; }
    int GetTarget() const { return m_nTarget; }
    int GetFourthValue() const { return m_nFourth; }
    // The home place of text field 1200, in box pixels.
    void GetParamRect(RECT* pRect) const;
    // The line breaking of DrawMessage without drawing: the line count, and
    // the columns still free on the last line (0 for a null text).
    int CountTextLines(int& nLines, int nWidth, const char* pszText);
    // The x at which a one-line text is centred in the box; 0 for null.
    int GetCentredTextX(const char* pszText, int nFontSize) const;
    const char* GetMessage() const { return m_szMessage; }
    void SetMessage(const char* pszText);
    const char* GetSecondText() const { return m_szSecond; }
    const char* GetInputText() const { return m_szInput; }
    void SetInputText(const char* pszText);
    // While the type is 518: the clicked name goes to the input and field 1200.
    void SetClickedName(const char* pszName);
    // Hides the box when its message is the text.
    void HideIfText(const char* pszText);
    // Moves OK, cancel and the special button, keeping their sizes.
    void OffsetButtons(int dx, int dy);
    // Kind 100016 waits for a clicked syndicate name (Shift and a click).
    BOOL IsWaitingSynName() const { return m_bNamePick; }
    void SetWaitingSynName(BOOL bWait) { m_bNamePick = bWait; }
    // The box's wait flag, set while the client waits on the answer.
    BOOL IsWaiting() const { return m_bWaiting; }
    void SetWaiting(BOOL bWait) { m_bWaiting = bWait; }
    // The box ends the hero's offline training when it hides after this question.
    void SetOfflineTrainingQuestion(BOOL bAsked) { m_bEndOfflineTraining = bAsked; }
    BOOL IsPlayTimeNotice() const { return m_bPlayTimeNotice; }
    const char* GetBackgroundName() const { return m_strTitle.c_str(); }
    int GetAmount() const { return m_nAmount; }

    // The message (or the second text) wrapped at `width` columns and drawn
    // from the text origin, with the highlighted parts over it.
    void DrawMessage(int nWidth, int nFontSize, int nY, int nX, DWORD dwColor, BOOL bSecond);
    // The layout of the buttons (1 to 18; others keep the buttons).
    void ApplyLayout(int nLayout);

    CConfirmHandlerHolder& GetHolder() { return m_holder; }
    CKvButton& OkButton() { return m_btnOk; }
    CKvButton& CancelButton() { return m_btnCancel; }
    CKvButton& SpecialButton() { return m_btnSpecial; }
    CKvButton& RegisterButton() { return m_btnRegister; }
    CKvButton& PartnerButton() { return m_btnPartner; }
    CKvButton& TrainingButton() { return m_btnTraining; }
    CKvButton& CloseButton() { return m_btnClose; }
    CKvEdit& AmountEdit() { return m_edtAmount; }
    CKvEdit& NameEdit() { return m_edtName; }
    CKvImage& IconCell() { return m_imgIcon; }
    CKvImage& ItemPicture() { return m_imgItem; }
    CKvStatic& NoticeTitle() { return m_staNoticeTitle; }
    CKvStatic& NoticeText() { return m_staNoticeText; }
    CSimpleRole& RoleView() { return m_objRole; }
    // Where handlers draw a creature model (marker 2511), in box pixels.
    POINT GetModelPos() const { return m_ptModel; }
    const CConfirmTextStyle& TextStyle() const { return m_style; }

    // --- buttons ------------------------------------------------------------
    void OnOk();
    void OnCancel();
    void OnSpecial();
    void OnRegisterId();
    void OnBusinessPartner();
    void OnTrainingGround();
    void OnClose();

    // --- overrides ---------------------------------------------------------
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    BOOL OnCloseWindow(int nReason) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    struct Highlight {
        char szText[128];
        DWORD dwColor;
    };
    // One cut line of the message: where it starts in the prepared text and its bytes.
    struct Line {
        int nStart;
        int nLength;
    };

    void OnAmountChanged();
    // The amount typed, kept and written into the handler's tree.
    void TellAmount(int nAmount);
    void OnShowChanged(BOOL bShow);
    void PlaceBox(int nOffsetX, int nOffsetY);
    // The key a layout reads from the handler's tree (0 without a handler).
    int LayoutKey(const char* pszKey);
    void MarkPlayTimeNotice();
    void SetBackground();
    void AddHighlight(const char* pszText, DWORD dwColor);
    // The source a message is drawn from: the indent outside English, 255 bytes.
    void PrepareText(const char* pszSource, std::string& out) const;
    int BreakLines(const std::string& text, int nWidth, std::vector<Line>& lines) const;
    void DrawLines(const std::string& text, const std::vector<Line>& lines, int nX, int nY, int nStep, int nFontSize,
                   DWORD dwColor);
    void EmptyShownFields();

    // The typed boxes: the opening rows, the drawing and the button rows.
    void OpenTyped(const char* pszText);
    void ShowTyped();
    BOOL RunTypedOk();
    void RunTypedCancel();
    void RunTypedSpecial();
    void DrawTypedLabels();
    void DrawTypedCountdown();
    void SetCentredMessage(const char* pszText, int nBand);
    // Reads field 1200 (at most nMax bytes).
    std::string ReadName(int nMax);

    CKvButton m_btnOk;
    CKvButton m_btnCancel;
    CKvButton m_btnSpecial;
    CKvButton m_btnRegister;
    CKvButton m_btnPartner;
    CKvButton m_btnTraining;
    CKvButton m_btnClose;
    CKvEdit m_edtAmount;
    CKvEdit m_edtName;
    CKvImage m_imgIcon;
    CKvImage m_imgItem;
    CKvStatic m_staNoticeTitle;
    CKvStatic m_staNoticeText;
    CKvStatic m_staModelMark;

    CConfirmHandlerHolder m_holder;
    int m_nType = 0;
    int m_nTarget = 0;
    int m_nFourth = 0;
    int m_nAmount = 0;
    DWORD m_dwDeadline = 0;
    int m_nCentre = 0;
    char m_szMessage[256] = "";
    char m_szSecond[256] = "";
    char m_szInput[256] = "";
    char m_szName[128] = "";
    std::string m_strTitle;
    int m_nTextWidth = 22;
    int m_nFontSize = 16;
    int m_nTextX = 0;
    int m_nTextY = 0;
    DWORD m_dwTextColor = 0xFFFF00;
    BOOL m_bEmotion = FALSE;
    int m_nEmoteWidth = 0;
    int m_nEmoteHeight = 0;
    std::vector<Highlight> m_vecHighlight;
    RECT m_rcOkHome{0, 0, 0, 0};
    RECT m_rcCancelHome{0, 0, 0, 0};
    RECT m_rcSpecialHome{0, 0, 0, 0};
    RECT m_rcNameHome{0, 0, 0, 0};
    RECT m_rcTrainingHome{0, 0, 0, 0};
    int m_nTemplateWidth = BOX_WIDTH;
    POINT m_ptModel{0, 0};
    CConfirmTextStyle m_style;
    CSimpleRole m_objRole;
    BOOL m_bPlayTimeNotice = FALSE;
    BOOL m_bEndOfflineTraining = FALSE;
    BOOL m_bNamePick = FALSE;
    BOOL m_bWaiting = FALSE;
    // A typed box keeps the fields its opening showed; a countdown cancels once.
    BOOL m_bTypedAmount = FALSE;
    BOOL m_bTypedName = FALSE;
    BOOL m_bTypedCancelled = FALSE;
};

// The main window's confirm box.
CDlgConfirm& GetDlgConfirm();

// The client's confirm-wait byte: while it is set the main window gives the
// box its wait flag; the confirm box's questions set and clear it.
extern BYTE g_ucConfirmWait;
