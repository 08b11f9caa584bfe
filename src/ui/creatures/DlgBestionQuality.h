// How a creature's star score is made up, on three pages of one size: the
// quality page (dialog 423) with one score per part and their total, the
// growth page (424) with the eight growth rates and the initial-attribute
// page (425) with the eight initial values. The quality page owns the
// other two; the pages move between each other through commands 629 to 632.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;
struct PetDetailRecord;

namespace bestion_score {

enum { SCORES = 23 };
// Score i (0 to 22) of a block (0 outside).
int Score(const PetDetailRecord& block, int nIndex);
// The initial part (0, 2, 4, 6, 8, 10, 12, 13), the growth part (1, 3, 5,
// 7, 9, 11, 14, 15) and the total: both parts with affinity, luck, rarity,
// rebirth and transform (16, 17, 18, 20, 21).
int InitialPart(const PetDetailRecord& block);
int GrowthPart(const PetDetailRecord& block);
int Total(const PetDetailRecord& block);

}  // namespace bestion_score

// A page of one creature: its item id, list kind and index, its statics.
class CDlgBestionScorePage : public CKvDialog {
public:
    // Fills the page; nothing while it is hidden.
    void SetItem(DWORD idItem, int nKind, int nIndex);
    // Empties every value and score.
    void Clear();

    DWORD m_idItem = 0;
    int m_nKind = 0;
    int m_nIndex = 0;

    struct Text {
        int nId;
        DWORD idText;  // 0: a value the page writes
    };

protected:
    CDlgBestionScorePage(int nTemplate, std::vector<Text> texts, int nClose1, int nClose2)
        : CKvDialog(nTemplate), m_vecText(std::move(texts)), m_nClose1(nClose1), m_nClose2(nClose2) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    // The id lines (name, identity card, level, type name) at these statics.
    void WriteIdentity(const CItem& item, int nName, int nIdentity, int nLevel, int nTypeName);
    void SetText(int nId, const char* pszText);
    void SetNumber(int nId, int nValue);
    virtual void Fill(const CItem& item) = 0;
    virtual void OnClose() = 0;
    const std::vector<Text> m_vecText;

private:
    std::vector<CKvStatic> m_vecStatic;
    const int m_nClose1, m_nClose2;
    CKvButton m_btnClose1, m_btnClose2, m_btnHelp;
};

// A score page with arrows to its neighbours: each arrow opens its page
// (by command) and hides this one; closing hides every page.
class CDlgBestionTurnPage : public CDlgBestionScorePage {
protected:
    struct Arrows {
        int nLeft, nRight;
        DWORD dwLeftCmd, dwRightCmd;
    };
    CDlgBestionTurnPage(int nTemplate, std::vector<Text> texts, int nClose1, int nClose2, const Arrows& arrows)
        : CDlgBestionScorePage(nTemplate, std::move(texts), nClose1, nClose2), m_arrows(arrows) {}
    void MessageMap() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnClose() override;

private:
    const Arrows m_arrows;
    CKvButton m_btnLeft, m_btnRight;
};

class CDlgBestionGrowth : public CDlgBestionTurnPage {
public:
    enum { IDD = 424, IDC_LEFT = 1114, IDC_RIGHT = 1115 };
    CDlgBestionGrowth();

protected:
    void Fill(const CItem& item) override;
};

class CDlgBestionInitAttrib : public CDlgBestionTurnPage {
public:
    enum { IDD = 425, IDC_LEFT = 2141, IDC_RIGHT = 2142 };
    CDlgBestionInitAttrib();

protected:
    void Fill(const CItem& item) override;
};

class CDlgBestionQuality : public CDlgBestionScorePage {
public:
    enum { IDD = 423, IDC_GROWTH = 2090, IDC_INIT = 2098 };
    CDlgBestionQuality();
    void HidePages();

    CDlgBestionGrowth m_dlgGrowth;
    CDlgBestionInitAttrib m_dlgInitAttrib;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void MessageMap() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void Fill(const CItem& item) override;
    void OnClose() override;

private:
    void OpenPage(CDlgBestionScorePage& page);

    CKvButton m_btnGrowth, m_btnInit;
};
