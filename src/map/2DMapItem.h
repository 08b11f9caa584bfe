// An item lying on the ground: its icon, a looping effect and, while the
// mouse is on it or item names are switched on, its name. It lives in the
// map's interactive layer.
#pragma once

#include <string>

#include "map/2DMapObj.h"

class CGameMap;
class IGame3DEffect;

class C2DMapItem : public C2DMapObj {
public:
    static constexpr int OBJ_TYPE = 11;

    explicit C2DMapItem(DWORD idType);
    ~C2DMapItem() override;
    C2DMapItem(const C2DMapItem&) = delete;
    C2DMapItem& operator=(const C2DMapItem&) = delete;

    // Null for type 0.
    static C2DMapItem* CreateNew(int nPosX, int nPosY, OBJID idItem, DWORD idType, CGameMap* pMap, const char* pszName);

    int GetObjType() override { return OBJ_TYPE; }
    OBJID GetID() override { return m_idItem; }
    void Show(int nParam) override;
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    BOOL IsFocus() override;
    CGameMap* GetMap() override;

    // Adds a looping effect unless the item shows it already.
    void AddEffect(const char* pszName);
    BOOL HasEffect(const char* pszName);
    void Disappear() { m_bDisappear = TRUE; }
    BOOL IsDisappearing() const { return m_bDisappear; }
    void SetValue(DWORD dw) { m_dwValue = dw; }
    DWORD GetValue() const { return m_dwValue; }
    DWORD GetTypeId() const { return m_idType; }
    void SetFocus(BOOL bFocus) { m_bFocus = bFocus; }
    BOOL GetFocus() const { return m_bFocus; }
    DWORD GetCreateTime() const { return m_dwCreateTime; }

private:
    CGameMap* m_pMap = nullptr;
    DWORD m_idType;
    OBJID m_idItem = 0;
    BOOL m_bFocus = FALSE;
    CMyPos m_posWorld{0, 0};
    DWORD m_dwCreateTime;
    int m_nFrame = 0;
    int m_nNameOffsetX;
    int m_nNameOffsetY;
    std::string m_strName;
    IGame3DEffect* m_pEffect;
    BOOL m_bDisappear = FALSE;
    DWORD m_dwValue = 0;
};
