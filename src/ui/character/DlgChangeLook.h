// The two look shops of an NPC: the face shop (dialog 212) shows the faces
// of the NPC's shop list six to a page, the hair shop (dialog 389) the hair
// styles eight to a page with eight colours and a turning preview of the
// hero. Only entries for the hero's kind (or for both kinds) are listed; OK
// plays the shop's effect on the hero and asks the shop to sell the entry.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/Dummy.h"

class CItem;

// The paged, kind-filtered listing the two shops share.
class CDlgLookShop : public CKvDialog {
public:
    CDlgLookShop(int nTemplateId, int nPageSize, CJxBaseWindow* pParent);

    // Loads the NPC's shop list and names the dialog after it.
    BOOL Open(DWORD idNpc);
    // Lists the entries for a kind (1 or 2) from the first page.
    void Fill(int nKind);
    void PrevPage();
    void NextPage();
    int GetListedCount() const { return m_nCountKind1 ? m_nCountKind1 : m_nCountKind2; }
    int GetPageStart() const { return m_nPageStart; }
    int GetSelSlot() const { return m_nSelSlot; }
    // The shop entry a slot shows; null for an empty slot.
    CItem* GetSlotEntry(int nSlot) const;

    int m_nCountKind1 = 0;
    int m_nCountKind2 = 0;
    int m_nPageStart = 0;
    int m_nSelSlot = 0;
    DWORD m_idShopNpc = 0;

protected:
    // Whether a shop entry is listed for the kind.
    virtual bool IsListed(const CItem& item, int nKind) const;
    virtual CKvImage& Slot(int i) = 0;
    virtual CKvStatic& NameStatic() = 0;
    // The selection of a page or a new list is gone.
    virtual void ClearSelection() { m_nSelSlot = 0; }
    void ClearSlots();
    // Buys the entry when the hero's silver covers its price.
    void Buy(const CItem& entry, const char* pszEffect);
    void ShowSlotIcons();

private:
    void FillPage();

    int m_nPageSize;
    int m_nKind = 0;
};

class CDlgChangeFace : public CDlgLookShop {
public:
    enum {
        IDD = 212,
        SLOTS = 6,
        IDC_PREV = 1215,
        IDC_NEXT = 1216,
        IDC_OK = 1214,
        IDC_CLOSE = 1210,
        IDC_HELP = 1217,
        IDC_NAME = 1861,
        IDC_PRICE = 1862,
    };
    static const int kSlotIds[SLOTS];

    explicit CDlgChangeFace(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SelectSlot(int nSlot);
    void OnBtnOk();

    CKvImage m_imgSlot[SLOTS];
    CKvButton m_btnPrev, m_btnNext, m_btnOk, m_btnClose, m_btnHelp;
    CKvStatic m_staName, m_staPrice;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    CKvImage& Slot(int i) override { return m_imgSlot[i]; }
    CKvStatic& NameStatic() override { return m_staName; }
    void ClearSelection() override;
};

class CDlgChangeHair : public CDlgLookShop {
public:
    enum {
        IDD = 389,
        SLOTS = 8,
        COLOURS = 8,
        IDC_FIRST_SLOT = 1935,
        IDC_FIRST_COLOUR = 1944,
        IDC_UP = 1477,
        IDC_DOWN = 1478,
        IDC_OK = 1114,
        IDC_LEFT = 1463,
        IDC_RIGHT = 1115,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_PREVIEW = 1931,
        IDC_NAME = 1457,
        IDC_PRICE = 1932,
        IDC_NOTE = 1933,
    };

    explicit CDlgChangeHair(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SelectSlot(int nSlot);
    void SelectColour(int nColour);
    void OnBtnOk();
    // The entry the selected style and colour name: the style's own entry
    // for colour 1, the colour variants after it; null when the offset
    // leaves the style.
    CItem* GetChosenEntry() const;
    float GetAngle() const { return m_fAngle; }

    CKvImage m_imgSlot[SLOTS];
    CKvCheck m_chkColour[COLOURS];
    CKvButton m_btnUp, m_btnDown, m_btnOk, m_btnLeft, m_btnRight, m_btnClose, m_btnHelp;
    CKvImage m_imgPreview;
    CKvStatic m_staName, m_staPrice, m_staNote;
    int m_nColour = 0;
    float m_fAngle = 0.0F;
    DWORD m_dwLastTick = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    bool IsListed(const CItem& item, int nKind) const override;
    CKvImage& Slot(int i) override { return m_imgSlot[i]; }
    CKvStatic& NameStatic() override { return m_staName; }

private:
    void UpdateHairPreview();
    void TurnPreview();

    CDummy m_dummy;
};

CDlgChangeFace& GetDlgChangeFace();
CDlgChangeHair& GetDlgChangeHair();
