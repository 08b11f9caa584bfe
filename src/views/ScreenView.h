// The screen-wide views drawn over the map: the info views that roles and map
// objects queue while the map is drawn.
#pragma once

#include "effects/InfoViewList.h"

class CScreenView {
public:
    virtual ~CScreenView() = default;
    void Process() {}
    // Draws the queued info views in queue order and empties the list.
    void Show();
    CInfoViewList& GetInfoViewList() { return m_listInfoView; }
    // A value and the next one, taken over when the hero enters a map.
    void SetNext(int nValue) { m_nNext = nValue; }
    int GetCurrent() const { return m_nCurrent; }
    void TakeOver() { m_nCurrent = m_nNext; }
    // Empties the list of floating views (the hero's own map change).
    void ClearViews() { m_listInfoView.Clear(); }

private:
    CInfoViewList m_listInfoView;
    int m_nCurrent = 0;
    int m_nNext = 0;
};

extern CScreenView g_objScreenView;
