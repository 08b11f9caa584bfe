// The EXP crystal window (dialog 432): a bag item dropped into its frame is
// weighed by its quality, addition level and holes; OK turns it into
// crystal value.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;

class CDlgExpCrystal : public CKvDialog {
public:
    enum {
        IDD = 432,
        IDC_FRAME = 2195,
        IDC_TITLE = 2196,
        IDC_TEXT1 = 2197,
        IDC_VALUE = 2198,
        IDC_TEXT3 = 2199,
        IDC_OK = 2200,
        IDC_CANCEL = 2201,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        // Below this hero level every item is refused (the setting's default).
        DEFAULT_MIN_HERO_LEVEL = 10000
    };
    CDlgExpCrystal() : CKvDialog(IDD) {}

    // An item dropped into the frame: refused with its reason, or weighed.
    void PlaceItem(DWORD idItem);
    void SetTutorialFlag(int nValue) { m_nTutorial = nValue; }
    int GetTutorialFlag() const { return m_nTutorial; }
    // Empties the frame (the crystal box's answer).
    void Clear();
    // The crystal value of an item: quality part + addition level x 1000 + hole part.
    static int ValueOf(const CItem& item);
    // The hero level below which nothing is taken: "MinHeroLevel" of the
    // [ExpCrystal] section of "ini/GameSetup.ini".
    static int MinHeroLevel();
    int GetValue() const { return m_nValue; }
    DWORD GetItemId() const { return m_idItem; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // The reason an item is refused (its message posted); 0 when taken.
    BOOL Refuses(const CItem& item);
    void OnBtnOk();

    int m_nValue = 0;
    DWORD m_idItem = 0;
    int m_nTutorial = 0;

    CKvImage m_imgFrame;
    CKvStatic m_staTitle, m_staText1, m_staValue, m_staText3;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
};

CDlgExpCrystal& GetDlgExpCrystal();
