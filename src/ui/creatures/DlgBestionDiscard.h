// The two confirms shown before a bestion is thrown away: the plain one
// (dialog 430) and the star bestion one (dialog 449), which the fusion
// window also uses (mode 1) to confirm that a star bestion is consumed.
// Both show the bestion's turning figure, identity, level, quality, race
// and intimacy.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

// The control ids of one of the two templates.
struct BestionDiscardIds {
    int background, type, model, right, left, modelName, name, identity, level, quality, race, intimacy, ok, cancel;
};

class CDlgBestionDiscardBase : public CKvDialog {
public:
    int m_nIndex = -1;
    CItem* GetBestion() const;
    float GetAngle() const { return m_fAngle; }
    BOOL Show() override;

protected:
    CDlgBestionDiscardBase(int nTemplate, const BestionDiscardIds& ids) : CKvDialog(nTemplate), m_ids(ids) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    // Fills the texts and pictures for the bestion at a creature package index.
    BOOL Fill(int nIndex);
    virtual void OnBtnOk() = 0;
    virtual void OnBtnCancel() { ShowWindow(SW_HIDE); }
    // The discard answer of a bestion: 369 for one under a soul blood
    // contract (refused), else 159 (thrown away).
    static void PostDiscard(const CItem& item);

    const BestionDiscardIds m_ids;
    CKvImage m_imgBackground, m_imgType, m_imgIntimacy;
    CKvStatic m_staModel, m_staModelName, m_staName, m_staIdentity, m_staLevel, m_staQuality, m_staRace;
    CKvButton m_btnRight, m_btnLeft, m_btnOk, m_btnCancel;

private:
    CSimpleRole m_role;
    float m_fAngle = 0.0f;
    DWORD m_dwLastTime = 0;
};

class CDlgBestionDiscard : public CDlgBestionDiscardBase {
public:
    enum { IDD = 430 };
    CDlgBestionDiscard();
    void Open(int nIndex) { Fill(nIndex); }

protected:
    void OnBtnOk() override;
};

class CDlgStarBestionDiscard : public CDlgBestionDiscardBase {
public:
    enum { IDD = 449, MODE_DISCARD = 0, MODE_FUSION = 1, IDC_NOTE1 = 2295, IDC_NOTE2 = 2296 };
    CDlgStarBestionDiscard();
    void Open(int nIndex, int nMode);
    int GetMode() const { return m_nMode; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBtnOk() override;
    void OnBtnCancel() override;

private:
    int m_nMode = MODE_DISCARD;
    CKvStatic m_staNote1, m_staNote2;
};

CDlgBestionDiscard& GetDlgBestionDiscard();
// Instance 1 to 2; any other number gives the first.
CDlgStarBestionDiscard& GetDlgStarBestionDiscard(int nInstance);
