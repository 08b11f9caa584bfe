// The creature ranking query (dialog 433): where one creature of the hero
// stands in the server's rankings, a row an attribute, each ranked row with a
// button that asks for that attribute's full ranking list.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

// One ranking the query buttons ask for.
struct BestionRankQuery {
    int nRank = 0;
    int nKind = 0;
    char szLabel[128] = {};
    char szSecond[128] = {};
};

class CDlgBestionRankQuery : public CKvDialog {
public:
    enum {
        IDD = 433,
        ROWS = 19,
        QUERIES = 18,
        IDC_TITLE = 2225,
        IDC_CLOSE = 2224,
        IDC_CLOSE2 = 2236,
        IDC_HELP = 2226,
        IDC_NAME_LABEL = 2227,
        IDC_NAME = 2228,
        IDC_TYPE_LABEL = 2229,
        IDC_TYPE = 2230,
    };
    // Row r: its label and value statics and its query button (0: none).
    static const int kLabelId[ROWS], kValueId[ROWS], kButtonId[ROWS];

    CDlgBestionRankQuery() : CKvDialog(IDD) {}

    // Empties the rows and forgets the creature.
    void Reset();
    // The ranks of the creature at an index of a list kind (CHero::GetItem).
    void Fill(int nIndex, int nPackage);
    // The ranking the last query button asked for.
    void GetPendingQuery(int& nRank, int& nKind, const char*& pszLabel, const char*& pszSecond) const {
        nRank = m_pending.nRank;
        nKind = m_pending.nKind;
        pszLabel = m_pending.szLabel;
        pszSecond = m_pending.szSecond;
    }
    int GetIndex() const { return m_nIndex; }
    int GetPackage() const { return m_nPackage; }
    // The creature the rows show, while it is still in its list.
    class CItem* GetItem() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Query(int nIndex);
    void Close();

    CKvStatic m_staTitle, m_staNameLabel, m_staName, m_staTypeLabel, m_staType;
    CKvStatic m_staLabel[ROWS], m_staValue[ROWS];
    CKvButton m_btnQuery[ROWS];
    CKvButton m_btnClose, m_btnClose2, m_btnHelp;

    int m_nIndex = 0;
    int m_nPackage = -1;
    std::vector<BestionRankQuery> m_vecQueries;
    BestionRankQuery m_pending;
};
