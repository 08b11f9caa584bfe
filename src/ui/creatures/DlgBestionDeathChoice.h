// The death choice (dialog 620) on corps-war maps: the dead hero (mode 0) may
// revive with a revive item or buy the revival; a dead creature (mode 1) may
// be revived the same way after the war map's wait, or replaced by the best
// creature of the hero that can still be called out.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionDeathChoice : public CKvDialog {
public:
    enum {
        IDD = 620,
        IDC_MESSAGE = 2577,
        IDC_REVIVE = 2556,
        IDC_SUBSTITUTE = 2557,
        IDC_CLOSE = 1180,
        MODE_HERO = 0,
        MODE_BESTION = 1
    };
    CDlgBestionDeathChoice() : CKvDialog(IDD) {}

    void SetMode(int nMode, DWORD idItem);
    void ResetView();
    // The best creature of the hero's creature package that may replace the
    // dead one; its item id.
    BOOL FindSubstitute(DWORD& idItem) const;
    // The first revive item of the main package; its item id.
    static BOOL FindReviveItem(DWORD& idItem);
    int GetMode() const { return m_nMode; }
    DWORD GetCreatureId() const { return m_idBestion; }
    DWORD GetSubstituteId() const { return m_idSubstitute; }

    BOOL Show() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnRevive();
    void OnBtnSubstitute();
    void OnBtnClose();

    int m_nMode = MODE_HERO;
    DWORD m_idBestion = 0;
    DWORD m_idSubstitute = 0;
    CKvStatic m_staMessage;
    CKvButton m_btnRevive, m_btnSubstitute, m_btnClose;
};
