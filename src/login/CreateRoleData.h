// The character creation data the creation pages share. So far: the
// player's choices and names, which the registration request reads; the
// offers of "ini/CreateRole.ini" come with the creation pages.
#pragma once

#include <string>

class ICreateRoleData {
public:
    virtual ~ICreateRoleData() = default;
    // Faction 10, 20, 30 or 40 for index 0 to 3; any other index gives 0.
    virtual void SetFaction(int nIndex) = 0;
    virtual void SetSex(int nSex) = 0;
    virtual void SetHair(int nHair) = 0;
    virtual void SetHairColor(int nColor) = 0;
    virtual void SetCoat(int nCoat) = 0;
    virtual void SetHead(int nHead) = 0;
    // Null sets the empty text.
    virtual void SetRoleName(const char* pszName) = 0;
    virtual void SetPetName(const char* pszName) = 0;
    virtual int GetFaction() const = 0;
    // The choices back to 0, the names empty, the role zoom 150.
    virtual void Reset() = 0;
    virtual int GetHair() const = 0;
    virtual int GetCoat() const = 0;
    virtual int GetHead() const = 0;
    virtual int GetSex() const = 0;
    virtual const char* GetRoleName() const = 0;
    virtual const char* GetPetName() const = 0;
    virtual void SetAccountName(const char* pszName) = 0;
    virtual const char* GetAccountName() const = 0;
    virtual int GetRoleZoom() const = 0;
};

class CCreateRoleData : public ICreateRoleData {
public:
    void SetFaction(int nIndex) override { m_nFaction = nIndex >= 0 && nIndex <= 3 ? (nIndex + 1) * 10 : 0; }
    void SetSex(int nSex) override { m_nSex = nSex; }
    void SetHair(int nHair) override { m_nHair = nHair; }
    void SetHairColor(int nColor) override { m_nHairColor = nColor; }
    void SetCoat(int nCoat) override { m_nCoat = nCoat; }
    void SetHead(int nHead) override { m_nHead = nHead; }
    void SetRoleName(const char* pszName) override { m_strRoleName = pszName ? pszName : ""; }
    void SetPetName(const char* pszName) override { m_strPetName = pszName ? pszName : ""; }
    int GetFaction() const override { return m_nFaction; }
    void Reset() override;
    int GetHair() const override { return m_nHair; }
    int GetCoat() const override { return m_nCoat; }
    int GetHead() const override { return m_nHead; }
    int GetSex() const override { return m_nSex; }
    const char* GetRoleName() const override { return m_strRoleName.c_str(); }
    const char* GetPetName() const override { return m_strPetName.c_str(); }
    void SetAccountName(const char* pszName) override { m_strAccountName = pszName ? pszName : ""; }
    const char* GetAccountName() const override { return m_strAccountName.c_str(); }
    int GetRoleZoom() const override { return m_nRoleZoom; }

private:
    int m_nFaction = 0;
    int m_nSex = 0;
    int m_nHair = 0;
    int m_nHairColor = 0;
    int m_nCoat = 0;
    int m_nHead = 0;
    std::string m_strRoleName;
    std::string m_strPetName;
    std::string m_strAccountName;
    int m_nRoleZoom = 150;
};

// The one creation data object of the run; never null.
CCreateRoleData* GetCreateRoleData();
