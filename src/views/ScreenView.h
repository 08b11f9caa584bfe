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

private:
    CInfoViewList m_listInfoView;
};

extern CScreenView g_objScreenView;
