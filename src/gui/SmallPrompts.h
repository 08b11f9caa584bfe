// Three small prompts of the GUI library: the timed portrait message
// (dialog 1210), the agree-or-cancel prompt of a skill offer (dialog 1519)
// and the online-time reminder with its link (dialog 1405).
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"

class CDlgPortraitMessage : public CKvDialog {
public:
    enum { IDD = 1210, IDC_PORTRAIT = 1438, IDC_TEXT = 3237, IDC_TEXT_BG = 5233 };
    explicit CDlgPortraitMessage(CJxBaseWindow* pParent = nullptr);

    // Shows the text beside the portrait at (x, y) for the duration (ms); a
    // null text is ignored.
    void ShowMessage(int nX, int nY, const char* pszText, int nPortrait, DWORD dwDuration);
    // The portrait, then the dialog; hides once the duration has run out.
    BOOL Show() override;
    int GetPortrait() const { return m_nPortrait; }
    std::string GetText() const { return m_staText.GetText(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CKvStatic m_staPortrait, m_staText, m_staTextBg;
    int m_nPortrait = 0;
    DWORD m_dwStart = 0;
    DWORD m_dwDuration = 0;
};

class CDlgAgreePrompt : public CKvDialog {
public:
    enum { IDD = 1519, IDC_TEXT = 5297, IDC_AGREE = 1970, IDC_CANCEL = 1258, EVENT_REFRESH = 31 };
    explicit CDlgAgreePrompt(CJxBaseWindow* pParent = nullptr);
    // The three values the prompt answers with.
    void SetData(int nA, int nB, int nC) {
        m_aData[0] = nA;
        m_aData[1] = nB;
        m_aData[2] = nC;
    }
    int m_aData[3] = {};

    // The offered skill (type and level) and the value the text names; 1.
    int SetOffer(DWORD idMagicType, DWORD dwLevel, DWORD dwValue);
    BOOL OnEvent(int nEvent) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetText() const { return m_rtxText.GetWindowTextString(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // The text of the offer from the skill's record; unchanged without one.
    void Refresh();
    void OnAgree();
    void OnCancel() { ShowWindow(SW_HIDE); }

    CKvRichStatic m_rtxText;
    CKvButton m_btnAgree, m_btnCancel;
    DWORD m_idMagicType = 0;
    DWORD m_dwLevel = 0;
    DWORD m_dwValue = 0;
};

class CDlgLinkMessage : public CKvDialog {
public:
    enum { IDD = 1405, IDC_TEXT = 5247, IDC_LINK_HALF = 3237, IDC_LINK_NONE = 2283, IDC_OK = 2234 };
    explicit CDlgLinkMessage(CJxBaseWindow* pParent = nullptr);

    // The main text and the link place by the online-time reminder's state.
    void Refresh();
    // The dialog, then the link text underlined at the shown link place.
    BOOL Show() override;
    // A left press on the shown link place posts 592 and hides the reminder.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    DWORD GetLinkColor() const { return m_dwLinkColor; }
    CMySize GetLinkSize() const { return m_sizeLink; }
    CKvStatic& LinkPlace(int n) { return n == 0 ? m_staLinkHalf : m_staLinkNone; }
    std::string GetText() const { return m_staText.GetText(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvStatic* ShownLinkPlace();
    void OnOk() { ShowWindow(SW_HIDE); }

    CKvStatic m_staText, m_staLinkHalf, m_staLinkNone;
    CKvButton m_btnOk;
    DWORD m_dwLinkColor = 0;
    CMySize m_sizeLink{0, 0};
};

CDlgPortraitMessage& GetDlgPortraitMessage();
CDlgAgreePrompt& GetDlgAgreePrompt();
CDlgLinkMessage& GetDlgLinkMessage();
