// The rebuild (dialog 383): a keeper's service that offers three new growth
// triples (attack, magic and life growth) for one of the hero's creatures and
// keeps the one the player picks. The creature is carried from the creature
// panel onto the portrait; the keeper answers with the options.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionRebuild : public CKvDialog {
public:
    enum {
        IDD = 383,
        OPTIONS = 3,
        VALUES = 7,
        IDC_PORTRAIT = 1466,
        IDC_TITLE = 1861,
        IDC_NAME = 1542,
        IDC_NEWLIFE = 1114,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        DEFAULT_MIN_LEVEL = 80,
    };
    // The value rows: level, growth grade, life, attack, defence, magic, magic defence.
    static const int kValueTitleId[VALUES], kValueId[VALUES];
    // Per option row: the three growth titles and values, and its highlight.
    static const int kGrowthTitleId[OPTIONS][3], kGrowthId[OPTIONS][3], kHighlightId[OPTIONS];

    CDlgBestionRebuild() : CKvDialog(IDD) {}

    // The creature carried from the creature panel, unless one is taken already.
    void SetItem(DWORD idItem);
    // The keeper's three growth triples, into the option rows.
    void ShowOptions();
    void OnRebuildSuccess();
    // Sends the option chosen (or none).
    void SendChoice();
    // Everything back to the empty window.
    void Clear();

    DWORD GetItemId() const { return m_idItem; }
    int GetLook() const { return m_nLook; }
    int GetOption() const { return m_nOption; }
    CGameEffectSet& GetEffect() { return m_objEffect; }
    // The keeper's role id, stored by the opener after showing.
    DWORD m_idNpc = 0;

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // The creature of the bag this window works on, or null.
    CItem* Candidate() const;
    void OnPortraitClick();
    void OnBtnNewLife();
    void ToggleOption(int nOption);
    void ShowHighlights();

    CKvImage m_imgPortrait;
    CKvStatic m_staTitle, m_staName, m_staValueTitle[VALUES], m_staValue[VALUES];
    CKvStatic m_staGrowthTitle[OPTIONS][3], m_staGrowth[OPTIONS][3];
    CKvImage m_imgHighlight[OPTIONS];
    CKvButton m_btnNewLife, m_btnCancel, m_btnClose, m_btnHelp;

    DWORD m_idItem = 0;
    int m_nLook = 0;
    int m_nOption = 0;
    CSimpleRole m_objRole;
    CGameEffectSet m_objEffect;
};
