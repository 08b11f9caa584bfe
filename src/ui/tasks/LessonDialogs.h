// The beginner lesson windows: each explains one game feature with its own
// texts and buttons. The buttons are standard buttons, so every click also
// reaches the beginner task manager, which is how most of them move the
// lesson on; a button listed as hiding also closes the window.
#pragma once

#include <memory>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

// The common form: the texts set at initialisation, the buttons that hide
// the window and the buttons with no action of their own.
class CDlgLessonBase : public CKvDialog {
public:
    struct TextEntry {
        int idCtrl;
        DWORD idText;
    };
    CDlgLessonBase(int nTemplateId, std::vector<TextEntry> texts, std::vector<int> hidingButtons,
                   std::vector<int> otherButtons);
    // Null for a control the window does not hold.
    CKvStatic* GetText(int idCtrl);
    CKvButton* GetButton(int idCtrl);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    // A hiding button was pressed; the window hides after it.
    virtual void OnHidingButton(int /*idCtrl*/) {}

private:
    std::vector<TextEntry> m_vecText;
    std::vector<int> m_vecHiding;
    std::vector<int> m_vecOther;
    std::vector<std::unique_ptr<CKvStatic>> m_vecStatic;
    std::vector<std::unique_ptr<CKvButton>> m_vecButton;
};

// The active skill (dialog 1506).
class CDlgActiveSkillIntro : public CDlgLessonBase {
public:
    enum { IDD = 1506 };
    CDlgActiveSkillIntro();
};

// The active skill learned (dialog 1507): every showing posts command 823.
class CDlgActiveSkillLearned : public CDlgLessonBase {
public:
    enum { IDD = 1507 };
    CDlgActiveSkillLearned();

protected:
    void OnShowWindow(BOOL bShow) override;
};

// The spirit-beast active skill (dialog 1508).
class CDlgSpiritSkillIntro : public CDlgLessonBase {
public:
    enum { IDD = 1508 };
    CDlgSpiritSkillIntro();
};

// The congratulation (dialog 1509): every showing posts command 823.
class CDlgLessonCongrats : public CDlgLessonBase {
public:
    enum { IDD = 1509 };
    CDlgLessonCongrats();

protected:
    void OnShowWindow(BOOL bShow) override;
};

// An introduction (dialog 1538).
class CDlgLessonIntro : public CDlgLessonBase {
public:
    enum { IDD = 1538 };
    CDlgLessonIntro();
};

// Spirit-beast basics (dialog 777).
class CDlgSpiritBasicLesson : public CDlgLessonBase {
public:
    enum { IDD = 777, IDC_PICTURE = 3581 };
    CDlgSpiritBasicLesson();

    CKvImage m_imgPicture;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

// The spirit-beast list (778) and hatching (779) lessons share their controls.
class CDlgSpiritListLesson : public CDlgLessonBase {
public:
    enum { IDD = 778 };
    CDlgSpiritListLesson();

protected:
    CDlgSpiritListLesson(int nTemplateId, DWORD idText);
};

class CDlgSpiritHatchLesson : public CDlgSpiritListLesson {
public:
    enum { IDD = 779 };
    CDlgSpiritHatchLesson();
};

// The learning-complete page (dialog 1537); its "X" reports kind event 30.
class CDlgLessonDone : public CDlgLessonBase {
public:
    enum { IDD = 1537, IDC_CLOSE = 1180, KIND_EVENT = 30 };
    CDlgLessonDone();

protected:
    void OnHidingButton(int idCtrl) override;
};

// A spirit-beast tip (dialog 1623).
class CDlgSpiritTipLesson : public CDlgLessonBase {
public:
    enum { IDD = 1623 };
    CDlgSpiritTipLesson();
};

// The revival tip (dialog 1625).
class CDlgSpiritReviveTip : public CDlgLessonBase {
public:
    enum { IDD = 1625 };
    CDlgSpiritReviveTip();
};

// The spirit-beast transformation lesson (dialog 767): three pages.
class CDlgSpiritTransformLesson : public CDlgLessonBase {
public:
    enum { IDD = 767, IDC_TEXT = 3237 };
    CDlgSpiritTransformLesson();
    // 1 the explanation, 2 the result with the item's name, any other the start page.
    void SetPage(int nPage);
    int GetPage() const { return m_nPage; }
    // The item whose name the result page shows.
    DWORD m_idItem = 0;

protected:
    void OnShowWindow(BOOL bShow) override;

private:
    int m_nPage = 0;
};

CDlgActiveSkillIntro& GetDlgActiveSkillIntro();
CDlgActiveSkillLearned& GetDlgActiveSkillLearned();
CDlgSpiritSkillIntro& GetDlgSpiritSkillIntro();
CDlgLessonCongrats& GetDlgLessonCongrats();
CDlgLessonIntro& GetDlgLessonIntro();
CDlgSpiritBasicLesson& GetDlgSpiritBasicLesson();
CDlgSpiritListLesson& GetDlgSpiritListLesson();
CDlgSpiritHatchLesson& GetDlgSpiritHatchLesson();
CDlgLessonDone& GetDlgLessonDone();
CDlgSpiritTipLesson& GetDlgSpiritTipLesson();
CDlgSpiritReviveTip& GetDlgSpiritReviveTip();
CDlgSpiritTransformLesson& GetDlgSpiritTransformLesson();
