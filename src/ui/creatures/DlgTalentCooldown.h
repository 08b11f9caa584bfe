// The talent strip of a creature (dialog 445): five cells with the
// creature's talents under its entry of the creature bar, each shaded while
// its talent cools down. The creature depot draws the same cells for its
// selected creature with the shade rule kept here.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "platform/core/Types.h"

class CItem;
class CPet;

namespace talent_strip {

enum { POSITIONS = 5, KIND_TALENT = 12 };
// A talent id of 1 to 254 is a talent; 0 and 255 are none.
inline bool IsTalent(BYTE ucTalent) { return ucTalent != 0 && ucTalent != 255; }
// The five talent ids of a creature item: its three, then its extension's two.
void GetTalents(const CItem& item, BYTE (&aucTalent)[POSITIONS]);
// The cooldown of a talent (ms) from the role data; FALSE without a record.
BOOL GetCoolDown(BYTE ucTalent, DWORD* pdwCoolDown);
// The shade of a cell whose talent of cooldown c was used at t, at now: TRUE
// while it cools down, with (remaining / c x 172) << 24 in the out value.
// The time since the use is taken modulo 2^32, so a clock wrap between the
// two stamps changes nothing.
BOOL CoolingShade(DWORD dwCoolDown, DWORD dwUsedAt, DWORD dwNow, DWORD* pdwShade);
// The grid shows the creature's live talents: a cell value of 1, shaded or
// marked "cooldowned" by the role's talent use; a creature that cannot use
// them has every cell at 0 under the shade 0xAC000000.
void ShadeCells(CKvGrid& grid, const CItem& item, const CPet* pRole, BOOL bLive, BOOL bMarkCooled);

}  // namespace talent_strip

class CDlgTalentCooldown : public CKvDialog {
public:
    enum { IDD = 445, IDC_GRID = 1860 };
    CDlgTalentCooldown() : CKvDialog(IDD) {}

    // Fills the cells with the creature's talents, packed from cell 0 (only
    // while shown; nothing without a package item of that id).
    void SetBestion(DWORD idBestion);
    DWORD GetBestion() const { return m_idBestion; }
    // A called-out creature used a talent: its cells get "cooldowned".
    void OnTalentUsed(DWORD idRole, DWORD idTalent);
    CKvGrid& GetGrid() { return m_grid; }

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DWORD m_idBestion = 0;
    CKvGrid m_grid;
};
