// The totem hall (dialog 610): a wide scene, scrolled sideways, in which the
// syndicate's creature totems of one type stand as pillars. A pillar may be
// closed, open and empty or hold a registered creature; from the hall the
// player opens, blesses and ranks pillars and reaches the syndicate's other
// totem windows.
#pragma once

#include <memory>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"
#include "role/SimpleRole.h"
#include "ui/creatures/PillarStrip.h"

struct CTotemPetInfo;

// One place of the hall's layout that the totem manager knows.
struct CTotemPillar {
    DWORD idPillar = 0;
    DWORD dwKey = 0;
    // The layout index (the pillar's name).
    int nIndex = 0;
    int nX = 0;
    int nWidth = 25;
    int nTarget = 0;
    int nHeight = 0;
    // 1 rising, 2 falling, 0 still.
    int nDirection = 1;
    // Model facing, hover width and height, model x and y offsets, star mark height.
    int anLayout[6] = {};
    int nLevel = 0;
    BOOL bRegistered = FALSE;
    BOOL bFlash = FALSE;
    DWORD dwFlashEnd = 0;
    RECT rcTurnOn{};
    RECT rcParticular{};
    RECT rcAddHold{};
};

// The scrolled scene: made when the scene is reset, freed when the hall hides.
struct CTotemHallScene : CPillarStrip {
    int nHovered = -1;
    int nLastHovered = -1;
    int nViewHeight = 0;
    int nPitch = 120;
    DWORD dwFadeEnd = 0;
    std::vector<CTotemPillar> vecPillar;
};

// What a pillar shows beside its picture: the creature model and its marks.
struct TotemPillarEffects {
    enum { BLESS_MARKS = 6 };
    CSimpleRole objModel;
    CGameEffectSet effLevel;
    CGameEffectSet effStar;
    CGameEffectSet effBless[BLESS_MARKS];
    CGameEffectSet effMove;
};

class CDlgTotemHall : public CKvDialog {
public:
    enum {
        IDD = 610,
        IDC_WARRIOR = 2532,
        IDC_MAGE = 2533,
        IDC_SPECIAL = 2534,
        IDC_RANKING = 2535,
        IDC_REGISTER = 2536,
        IDC_REG_QUERY = 2538,
        IDC_CITY = 2539,
        IDC_LEFT = 1582,
        IDC_RIGHT = 1583,
        IDC_SLIDER = 1609,
        IDC_HEADER = 1863,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
        IDC_SECRET = 1584,
    };
    enum { TYPE_WARRIOR = 1, TYPE_MAGE = 2, TYPE_SPECIAL = 3 };

    CDlgTotemHall() : CKvDialog(IDD) {}
    ~CDlgTotemHall() override;

    // Mode 0 the hero's own syndicate, 1 the syndicate city: asks for the
    // warrior list, which refreshes the hall when it arrives.
    void Open(int nMode);
    // A list arrived (command 1424): the scene again, or only the rising
    // pillar's level after a level change.
    void Refresh();
    // The level-up marks of the pillar of a key (or pillar id); the next
    // refresh lets it rise to its new level.
    void MarkLevelUp(DWORD idPillar);

    // 0 the hero's own syndicate, 1 the syndicate city; -1 until opened.
    int GetMode() const { return m_nMode; }
    // The mode alone, without asking for a list (the hall's closing rules read it).
    void SetMode(int nMode) { m_nMode = nMode; }
    // The type shown: 1 warrior, 2 mage, 3 special. The totem windows that
    // follow the hall (payment, battle power) read it.
    int GetType() const { return m_nType; }
    void SetType(int nType) { m_nType = nType; }
    const char* GetTypeKey() const { return m_szTypeKey; }
    // Set when the next refresh only updates the rising pillar's level.
    BOOL m_bLevelChanged = FALSE;
    int GetRisingPillar() const { return m_nRisingPillar; }

    const CTotemHallScene* GetScene() const { return m_pScene.get(); }
    int GetPillarAmount() const { return m_pScene ? static_cast<int>(m_pScene->vecPillar.size()) : 0; }
    const CTotemPillar* GetPillar(int nIndex) const;
    TotemPillarEffects* GetPillarEffects(int nIndex) const;
    // The effects that show the hovered pillar's level, in drawing order.
    int GetDigitEffectAmount() const { return static_cast<int>(m_vecDigits.size()); }
    CGameEffectSet* GetDigitEffect(int nIndex) const;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnType(int nType, int idKeyText);
    void OnBtnWarrior() { OnBtnType(TYPE_WARRIOR, 160068); }
    void OnBtnMage() { OnBtnType(TYPE_MAGE, 160067); }
    void OnBtnSpecial() { OnBtnType(TYPE_SPECIAL, 160666); }
    void OnBtnRanking();
    void OnBtnRegister();
    void OnBtnRegQuery();
    void OnBtnCity();
    void OnBtnClose();
    void OnBtnSecret();

    // The syndicate whose hall this is in the syndicate city.
    DWORD ViewedSynId() const;
    void AskForList(int nType);
    void ClearScene();
    void ResetScene();
    void BuildPillars();
    void UpdatePillarLevel();
    // The pillar's target height and level effect for its shown level.
    void SetPillarLevel(CTotemPillar& pillar, TotemPillarEffects& effects, int nLevel);
    const CTotemPetInfo* RecordOf(const CTotemPillar& pillar) const;
    int FindPillar(DWORD idPillar) const;
    void UpdateSlider();
    void ScrollBy(int nDirection);
    void ScrollAndAnimate();
    void DrawFrame(const RECT& rc);
    void DrawPillars();
    void DrawTypePicture(const CTotemPillar& pillar, int x, int y);
    void ShowPillarTip(const CTotemPillar& pillar, int x, int y);
    void OnPillarClick(POINT pt);

    CKvButton m_btnWarrior, m_btnMage, m_btnSpecial, m_btnRanking, m_btnRegister, m_btnRegQuery, m_btnCity;
    CKvButton m_btnLeft, m_btnRight, m_btnHelp, m_btnClose, m_btnSecret;
    CKvSlider m_sldScroll;
    CKvStatic m_staHeader;

    int m_nMode = -1;
    int m_nType = TYPE_WARRIOR;
    char m_szTypeKey[128] = "";
    int m_nRisingPillar = 0;
    RECT m_rcLeftZone{}, m_rcRightZone{};
    std::unique_ptr<CTotemHallScene> m_pScene;
    std::vector<std::unique_ptr<TotemPillarEffects>> m_vecEffects;
    std::vector<std::unique_ptr<CGameEffectSet>> m_vecDigits;
    CGameEffectSet m_effBack[3];
};

CDlgTotemHall& GetDlgTotemHall();
