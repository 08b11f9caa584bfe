// The character creation data the creation pages share: the player's choices
// and names, which the registration request reads, and the offers of
// "ini/CreateRole.ini" (heads, hair, hair colours and clothes per faction and
// sex, the weapon and pet shown with each faction, the display zooms).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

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
    // Reads the data file; does nothing after the first call.
    virtual void Load() = 0;
    virtual int GetFaction() const = 0;
    // The lists of the chosen faction for the chosen sex (1 male, any other
    // value female); the list is left as it is when the faction has no entry.
    virtual void GetHairList(std::vector<int>& vecOut) const = 0;
    virtual void GetHairColorList(std::vector<int>& vecOut) const = 0;
    virtual void GetCoatList(std::vector<int>& vecOut) const = 0;
    virtual void GetHeadList(std::vector<int>& vecOut) const = 0;
    // The choices back to 0, the names empty, the role zoom 150.
    virtual void Reset() = 0;
    virtual int GetHair() const = 0;
    virtual int GetCoat() const = 0;
    virtual int GetHead() const = 0;
    // Pet and weapon of the chosen faction; 0 when it has no entry.
    virtual int GetPet() const = 0;
    virtual int GetWeapon() const = 0;
    virtual int GetSex() const = 0;
    virtual const char* GetRoleName() const = 0;
    virtual const char* GetPetName() const = 0;
    virtual void SetAccountName(const char* pszName) = 0;
    virtual const char* GetAccountName() const = 0;
    virtual int GetRoleZoom() const = 0;
    // The pet zoom of the chosen faction; 100 when it has no entry.
    virtual int GetPetZoom() const = 0;
};

// One numbered section of the data file: what a faction offers.
struct CreateRoleFaction {
    int nNumber = 0;
    int nWeapon = 0;
    int nPet = 0;
    int nPetZoom = 100;
    std::vector<int> vecCoatMale;
    std::vector<int> vecCoatFemale;
    std::vector<int> vecHairMale;
    std::vector<int> vecHairFemale;
};

class CCreateRoleData : public ICreateRoleData {
public:
    static constexpr const char* DATA_FILE = "ini/CreateRole.ini";
    static constexpr int DEFAULT_ROLE_ZOOM = 150;

    void SetFaction(int nIndex) override { m_nFaction = nIndex >= 0 && nIndex <= 3 ? (nIndex + 1) * 10 : 0; }
    void SetSex(int nSex) override { m_nSex = nSex; }
    void SetHair(int nHair) override { m_nHair = nHair; }
    void SetHairColor(int nColor) override { m_nHairColor = nColor; }
    void SetCoat(int nCoat) override { m_nCoat = nCoat; }
    void SetHead(int nHead) override { m_nHead = nHead; }
    void SetRoleName(const char* pszName) override { m_strRoleName = pszName ? pszName : ""; }
    void SetPetName(const char* pszName) override { m_strPetName = pszName ? pszName : ""; }
    void Load() override;
    int GetFaction() const override { return m_nFaction; }
    void GetHairList(std::vector<int>& vecOut) const override;
    void GetHairColorList(std::vector<int>& vecOut) const override { vecOut = m_vecHairColor; }
    void GetCoatList(std::vector<int>& vecOut) const override;
    void GetHeadList(std::vector<int>& vecOut) const override { vecOut = IsMale() ? m_vecHeadMale : m_vecHeadFemale; }
    void Reset() override;
    int GetHair() const override { return m_nHair; }
    int GetCoat() const override { return m_nCoat; }
    int GetHead() const override { return m_nHead; }
    int GetPet() const override;
    int GetWeapon() const override;
    int GetSex() const override { return m_nSex; }
    const char* GetRoleName() const override { return m_strRoleName.c_str(); }
    const char* GetPetName() const override { return m_strPetName.c_str(); }
    void SetAccountName(const char* pszName) override { m_strAccountName = pszName ? pszName : ""; }
    const char* GetAccountName() const override { return m_strAccountName.c_str(); }
    int GetRoleZoom() const override { return m_nRoleZoom; }
    int GetPetZoom() const override;

    int GetHairColor() const { return m_nHairColor; }
    BOOL IsLoaded() const { return m_bLoaded; }

    // The numbers above 0 of a space-separated list, appended in file order.
    static void ParseIdList(const char* pszText, std::vector<int>& vecList);

private:
    BOOL IsMale() const { return m_nSex == 1; }
    // The entry of the chosen faction; null when the file has none.
    const CreateRoleFaction* FindFaction() const;

    int m_nFaction = 0;
    int m_nSex = 0;
    int m_nHair = 0;
    int m_nHairColor = 0;
    int m_nCoat = 0;
    int m_nHead = 0;
    std::string m_strRoleName;
    std::string m_strPetName;
    std::string m_strAccountName;
    int m_nRoleZoom = DEFAULT_ROLE_ZOOM;
    BOOL m_bLoaded = FALSE;
    std::vector<int> m_vecHairColor;
    std::vector<int> m_vecHeadMale;
    std::vector<int> m_vecHeadFemale;
    std::map<int, CreateRoleFaction> m_mapFaction;
};

// The one creation data object of the run; never null.
CCreateRoleData* GetCreateRoleData();

// The look the registration request carries: head x 10000 + sex.
DWORD ComposeCreateRoleLook(const ICreateRoleData& data);
