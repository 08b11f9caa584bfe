// The auto-run map, dialog 325: a large picture of the map drawn by the
// radar. A click on the picture walks the hero there and the destination is
// marked; hovering shows the names of the characters or regions nearby. The
// tutorial opens it on its own maps and takes back its task value on close.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgAutoRunMap : public CKvDialog {
public:
    enum {
        IDD = 325,
        IDC_MARK = 3483,
        IDC_CLOSE = 1180,
        PICTURE_X = 13,
        PICTURE_Y = 10,
        PICTURE_WIDTH = 520,
        PICTURE_HEIGHT = 332,
    };
    CDlgAutoRunMap() : CKvDialog(IDD) {}

    // Command 4103: on a tutorial map the panel opens in its tutorial mode
    // with the task value to hand back when it closes.
    void OpenTutorial(DWORD dwTaskValue);
    void SetTaskValue(DWORD dwValue) { m_dwTaskValue = dwValue; }
    DWORD GetTaskValue() const { return m_dwTaskValue; }
    int GetTutorialMode() const { return m_nTutorialMode; }
    void ClearTutorialMode() { m_nTutorialMode = 0; }
    void OnClose();

    // The map picture's point under a screen point, as a map cell; FALSE
    // while the radar has no scale.
    BOOL PictureToCell(POINT ptScreen, int& nCellX, int& nCellY) const;
    // The labels of what lies near a cell: a radar mark within 4 cells, else
    // the region that holds it.
    static void FindLabels(int nCellX, int nCellY, std::vector<std::string>& vecLine);
    const std::vector<std::string>& GetLabels() const { return m_vecLabel; }

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void PlaceMark();
    void ShowLabels();
    void OnPictureClicked(POINT ptScreen);

    int m_nTutorialMode = 0;
    DWORD m_dwTaskValue = 0;
    std::vector<std::string> m_vecLabel;
    CKvButton m_btnMark;
    CKvButton m_btnClose;
};

CDlgAutoRunMap& GetDlgAutoRunMap();
