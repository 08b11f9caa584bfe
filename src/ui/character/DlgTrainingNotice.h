// The two timed notices of a training hit: the damage notice (dialog 1533:
// who was hit, the damage and the experience) and the sandbag notice
// (dialog 1534: a sandbag broken and the experience). Each stays 3000 ms
// after its last update, its numbers drawn with the "ErgoMeter" digits.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvRichStatic.h"

// What both notices share: the name, the timing, the lines and the digits.
class CDlgTrainingNotice : public CKvDialog {
public:
    enum { MAX_LINES = 3, SHOW_MS = 3000 };

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnEvent(int nEvent) override;

    DWORD GetShowTime() const { return m_dwShowTime; }
    const char* GetName() const { return m_szName; }
    int GetExp() const { return m_nExp; }
    // The line of a control id; null for another id.
    CKvRichStatic* Line(int nId);

protected:
    struct CLayout {
        int nLines;
        int aLineId[MAX_LINES];
        // The texts of the lines, the first one formatted with the name.
        DWORD aText[MAX_LINES];
    };
    CDlgTrainingNotice(int nIdd, int nEvent, const CLayout& layout);
    void SetNameAndExp(const char* pszName, int nExp);
    // The numbers and the rows they are drawn on.
    virtual void DrawNumbers() = 0;
    void DrawNumber(int nValue, int nRowId);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    int m_nExp = 0;

private:
    void Refresh();

    int m_nEvent;
    CLayout m_layout;
    DWORD m_dwShowTime = 0;
    char m_szName[256] = {};
    CKvRichStatic m_staLine[MAX_LINES];
};

class CDlgDamageNotice : public CDlgTrainingNotice {
public:
    enum { IDD = 1533, EVENT = 41, IDC_NAME = 5590, IDC_HURT = 5591, IDC_EXP = 5592 };
    CDlgDamageNotice();
    // The name (at most 255 characters; null or empty empties it), the damage
    // and the experience; drawn from the next refresh on.
    void SetData(const char* pszName, int nHurt, int nExp);
    int GetHurt() const { return m_nHurt; }

protected:
    void DrawNumbers() override;

private:
    int m_nHurt = 0;
};

class CDlgSandbagNotice : public CDlgTrainingNotice {
public:
    enum { IDD = 1534, EVENT = 42, IDC_NAME = 5591, IDC_EXP = 5592 };
    CDlgSandbagNotice();
    void SetData(const char* pszName, int nExp);

protected:
    void DrawNumbers() override;
};

CDlgDamageNotice& GetDlgDamageNotice();
CDlgSandbagNotice& GetDlgSandbagNotice();
