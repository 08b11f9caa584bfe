// Screen-flow objects: swarms of small effects that drift across the screen
// in one of eight directions. A flow set holds one flow object per section
// of its file; each keeps items that enter at a screen edge, move every frame
// and park when their user says they have left. Positions are screen pixels;
// the user draws the items.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CIniFileSection;

struct FlowObjInfo {
    double dX = 0;
    double dY = 0;
    double dSpeed = 0;
    double dCurSpeed = 0;
    std::string strEffect;
    int bActive = 0;
};

class CScriptScreenFlowObj {
public:
    CScriptScreenFlowObj() = default;
    virtual ~CScriptScreenFlowObj();
    CScriptScreenFlowObj(const CScriptScreenFlowObj&) = delete;
    CScriptScreenFlowObj& operator=(const CScriptScreenFlowObj&) = delete;

    // Fills the object from a section and builds its items; FALSE rejects it.
    static BOOL ReadSection(const CIniFileSection& section, CScriptScreenFlowObj& obj);
    void BuildItems();
    // Advances one item for this frame: the item on its way, or null when it
    // is absent or stays parked.
    FlowObjInfo* StepItem(int nIndex);
    // Parks an item that has left the screen.
    void Deactivate(int nIndex);
    void SetSpeedFactor(DWORD dwRamp, float fFactor);
    int GetItemAmount() const { return static_cast<int>(m_vecItem.size()); }
    const FlowObjInfo* GetItem(int nIndex) const;

    DWORD m_dwDensityMin = 0;
    DWORD m_dwDensityMax = 0;
    float m_fStandSpeedMin = 0, m_fStandSpeedMax = 0;
    float m_fMoveSpeedMin = 0, m_fMoveSpeedMax = 0;
    DWORD m_dwSpeedStart = 0;
    DWORD m_dwSpeedRamp = 0;
    float m_fSpeedFactor = 1.0f;
    int m_nDir = 5;
    std::vector<std::string> m_vecEffect;

private:
    void MoveItem(FlowObjInfo& item);
    void Enter(FlowObjInfo& item);
    double NewSpeed() const;
    void ClearItems();

    std::vector<FlowObjInfo*> m_vecItem;
};

class CScriptScreenFlowSet {
public:
    CScriptScreenFlowSet() = default;
    virtual ~CScriptScreenFlowSet() { Clear(); }
    CScriptScreenFlowSet(const CScriptScreenFlowSet&) = delete;
    CScriptScreenFlowSet& operator=(const CScriptScreenFlowSet&) = delete;

    // Appends one flow object per accepted section; FALSE when the file
    // cannot be opened.
    BOOL Load(const char* pszPath);
    CScriptScreenFlowObj* GetFlowObj(int nIndex) const;
    int GetFlowObjAmount() const { return static_cast<int>(m_vecFlowObj.size()); }
    void Clear();

private:
    std::vector<CScriptScreenFlowObj*> m_vecFlowObj;
};
