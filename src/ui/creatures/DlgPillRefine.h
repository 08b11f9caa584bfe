// The refining strip (dialog 818): up to five of the hero's demon pills with
// the time their refining has left, and a mark for each creature still
// digesting one. A click on a refining pill opens it for feeding.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgPillRefine : public CKvDialog {
public:
    enum { IDD = 818, ENTRIES = 5, EVENT_REBUILD = 12 };
    CDlgPillRefine();

    CKvImage& GetPillImage(int i) { return m_imgPill[i]; }
    CKvStatic& GetPillText(int i) { return m_staTime[i]; }
    CKvImage& GetRefineMark(int i) { return m_imgMark[i]; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowFlyTip() override;
    BOOL OnEvent(int nEvent) override;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Rebuild();
    void UpdateTimes();

    CKvImage m_imgPill[ENTRIES];
    CKvStatic m_staTime[ENTRIES];
    CKvImage m_imgMark[ENTRIES];
};

CDlgPillRefine& GetDlgPillRefine();
