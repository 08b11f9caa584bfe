// What the client knows of the luck areas as they concern the hero and the
// player it looks at: the two records of each with their linked records, the
// named members and two progress values. It sends the luck-area requests
// (message 2518) and the answers of that message fill it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct LuckTerraInfo {
    std::string strText1;
    std::string strText2;
    std::string strText3;
    DWORD idArea = 0;  // the occupier's id
    int nPosX = 0;
    int nPosY = 0;
    DWORD dwData = 0;
    DWORD dwValue = 0;
    DWORD bValid = 0;  // the record is present only while this is non-zero
    int nValue7 = 0;
    int nValue6 = 0;
    // The bonus percentage the area gives (its second number).
    int GetBonusPercent() const { return static_cast<int>(dwValue); }
};

struct LuckTerraMember {
    DWORD id = 0;
    int nValue = 0;
    std::string strName;
};

class CLuckTerraMgr {
public:
    virtual ~CLuckTerraMgr() = default;

    virtual void Reset();
    // Request 11: the record of a role (0: the hero's own).
    virtual void QueryRecord(DWORD idRole);
    // Request 11 for a linked record: the hero's own (-1) or a role's (-2).
    virtual void QueryLinkRecord(BOOL bOwn, DWORD idRole);
    virtual void SendNameRequest4(const char* pszText);
    virtual void SendNameRequest1(const char* pszText);
    virtual void SendRequest3(DWORD dwValue) { SendValue(3, dwValue); }
    virtual void SendRequest2(DWORD dwValue) { SendValue(2, dwValue); }
    virtual void SendRequest6(DWORD dwValue) { SendValue(6, dwValue); }
    virtual void SendRequest5(DWORD dwValue) { SendValue(5, dwValue); }
    virtual void SendRequest7(DWORD dwValue) { SendValue(7, dwValue); }
    virtual void SendRequest9() { SendValue(9, 0); }
    virtual void SendRequest10() { SendValue(10, 0); }
    // The value in the third data position.
    virtual void SendRequest8(DWORD dwValue);

    virtual void SetOwn(const LuckTerraInfo& info) { m_infoOwn = info; }
    virtual void SetOwnLink(const LuckTerraInfo& info) { m_infoOwnLink = info; }
    virtual void SetTarget(const LuckTerraInfo& info) { m_infoTarget = info; }
    virtual void SetTargetLink(const LuckTerraInfo& info) { m_infoTargetLink = info; }
    // Null while the record's bValid is 0.
    virtual const LuckTerraInfo* GetOwn() const { return Present(m_infoOwn); }
    virtual const LuckTerraInfo* GetOwnLink() const { return Present(m_infoOwnLink); }
    virtual const LuckTerraInfo* GetTarget() const { return Present(m_infoTarget); }
    virtual const LuckTerraInfo* GetTargetLink() const { return Present(m_infoTargetLink); }
    // strText1 of a present record, or null when empty.
    virtual const char* GetOwnText1() const { return Text1(GetOwn()); }
    virtual const char* GetOwnLinkText1() const { return Text1(GetOwnLink()); }
    virtual const char* GetTargetText1() const { return Text1(GetTarget()); }
    int GetOwnPosX() const { return m_infoOwn.nPosX; }
    int GetOwnPosY() const { return m_infoOwn.nPosY; }
    DWORD GetOwnData() const { return m_infoOwn.dwData; }
    DWORD GetOwnValid() const { return m_infoOwn.bValid; }
    BOOL IsOwnValueReached() const { return m_infoOwn.nValue7 >= static_cast<int>(m_infoOwn.dwData); }
    int GetOwnLinkPosX() const { return m_infoOwnLink.nPosX; }
    int GetOwnLinkPosY() const { return m_infoOwnLink.nPosY; }
    int GetTargetPosX() const { return m_infoTarget.nPosX; }
    int GetTargetPosY() const { return m_infoTarget.nPosY; }
    DWORD GetTargetData() const { return m_infoTarget.dwData; }
    DWORD GetTargetValid() const { return m_infoTarget.bValid; }
    // The area comparisons: both areas non-zero and different, or equal.
    BOOL IsTargetAreaDifferent() const { return Different(m_infoTarget, m_infoTargetLink); }
    BOOL IsTargetAreaSame() const { return Same(m_infoTarget, m_infoTargetLink); }
    BOOL IsOwnAreaSame() const { return Same(m_infoOwn, m_infoOwnLink); }
    BOOL IsOwnAreaDifferent() const { return Different(m_infoOwn, m_infoOwnLink); }
    // The area the hero draws on (the linked record of its own query), null
    // without one; it is the hero's own when the hero occupies it.
    const LuckTerraInfo* GetCurrentArea() const { return GetOwnLink(); }
    BOOL IsOwnArea() const;

    void SetLevel(int nLevel) { m_nLevel = nLevel; }
    int GetLevel() const { return m_nLevel; }
    void SetPoints(int nPoints) { m_nPoints = nPoints; }
    int GetPoints() const { return m_nPoints; }
    // The points as a percentage of the level-data value of kind 8 at the level.
    int GetPointsPercent() const;
    // Texts 300311, 300312 and 300313 for types 3, 5 and 7, else empty.
    static const char* GetTypeText(int nType);
    void SetBonusPercent(int nPercent) { m_nBonusPercent = nPercent; }
    int GetBonusPercent() const { return m_nBonusPercent; }
    BYTE GetAbsorbed() const { return m_bAbsorbed; }
    void SetAbsorbed(BYTE b) { m_bAbsorbed = b; }

    void AddMember(const LuckTerraMember& member) { m_setMember.push_back(member); }
    BOOL RemoveMember(DWORD id);
    int GetMemberAmount() const { return static_cast<int>(m_setMember.size()); }
    const LuckTerraMember* GetMemberByIndex(int nIndex) const;
    void ClearMembers() { m_setMember.clear(); }

private:
    static const LuckTerraInfo* Present(const LuckTerraInfo& info) { return info.bValid ? &info : nullptr; }
    static const char* Text1(const LuckTerraInfo* pInfo) {
        return pInfo && !pInfo->strText1.empty() ? pInfo->strText1.c_str() : nullptr;
    }
    static BOOL Different(const LuckTerraInfo& a, const LuckTerraInfo& b) {
        return a.idArea != 0 && b.idArea != 0 && a.idArea != b.idArea;
    }
    static BOOL Same(const LuckTerraInfo& a, const LuckTerraInfo& b) {
        return a.idArea != 0 && b.idArea != 0 && a.idArea == b.idArea;
    }
    static void SendValue(BYTE ucCode, DWORD dwValue);

    LuckTerraInfo m_infoOwn;
    LuckTerraInfo m_infoTarget;
    LuckTerraInfo m_infoOwnLink;
    LuckTerraInfo m_infoTargetLink;
    int m_nLevel = 0;
    int m_nPoints = 0;
    std::vector<LuckTerraMember> m_setMember;
    int m_nBonusPercent = 0;
    BYTE m_bAbsorbed = 0;
};

CLuckTerraMgr* GetLuckTerraMgr();
