// The distilling list of the hero's items. So far: whether an item of the
// main or the second package is being distilled, and its reset.
#pragma once

#include "platform/core/Types.h"

class CDistil {
public:
    BOOL HasDistilling() const { return m_bDistilling; }
    BOOL HasSecondDistilling() const { return m_bSecondDistilling; }
    void SetDistilling(BOOL bMain, BOOL bSecond) {
        m_bDistilling = bMain;
        m_bSecondDistilling = bSecond;
    }
    // The player left the game: nothing is distilled any more.
    void Reset() { SetDistilling(FALSE, FALSE); }

private:
    BOOL m_bDistilling = FALSE;
    BOOL m_bSecondDistilling = FALSE;
};

CDistil* GetDistil();
