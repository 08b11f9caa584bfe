// Gallery rows of the tutor relation cards, the students' sub-list and the
// online show settings.
#include <cstdio>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgOnlineShowSetup.h"
#include "ui/relations/DlgPlayerInfoCards.h"
#include "ui/relations/DlgRelationListChild.h"
#include "ui/relations/DlgStudentPanel.h"
#include "ui/relations/DlgTutorBoard.h"
#include "ui/relations/DlgTutorBoardCard.h"
#include "ui/relations/DlgTutorExp.h"
#include "views/ComeGoTable.h"

namespace {

using testkit::RelationPerson;

void PostTutor(testkit::GalleryKit& kit, DWORD dwCmd, DWORD dwData) {
    PostCmd(dwCmd, dwData);
    kit.RunFrames(2);
}

// A chat line's name opens a card: data command 839 with the name and the card.
void OpenCard(testkit::GalleryKit& kit, const char* pszName, int nCard) {
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetString(pszName);
    data["1_MY_DATA_INT_INDEX"].SetInt(nCard);
    PostCmdData(839, data);
    kit.RunFrames(2);
}

void AddCardPeople() {
    g_objHero.SetName("Varn");
    CRoleListInfo* pTutor =
        testkit::AddTutorMember(RelationPerson{2000501, "Master Ilex", TRUE, 92, 80006}, CRoleListInfo::KIND_TUTOR, 4200);
    std::snprintf(pTutor->szSecondName, sizeof pTutor->szSecondName, "%s", "Rowan");
    pTutor->ucProfession = 30;
    CRoleListInfo* pStudent =
        testkit::AddTutorMember(RelationPerson{2000502, "Perrin", TRUE, 33, 40004}, CRoleListInfo::KIND_APPRENTICE, 900);
    pStudent->SetTriple(12, 3, 4);
    pStudent->ucValue8 = 1;
    // The student's spouse and profession as the relation list carries them.
    std::snprintf(pStudent->szSecondName, sizeof pStudent->szSecondName, "%s", "Wren");
    pStudent->ucProfession = 10;
    CRoleListInfo* pFellow =
        testkit::AddTutorMember(RelationPerson{2000503, "Sorrel", TRUE, 47, 20002}, CRoleListInfo::KIND_SECT, 1500);
    std::snprintf(pFellow->szSecondName, sizeof pFellow->szSecondName, "%s", "Hale");
    pFellow->ucProfession = 20;
}

}  // namespace

GALLERY_ROW(CDlgPlayerInfo744, "a student's name in a chat line (data command 839 with 4)") {
    testkit::ClearRelations();
    AddCardPeople();
    OpenCard(kit, "Perrin", 4);
    return &GetDlgPlayerInfo744();
}

GALLERY_ROW(CDlgPlayerInfo745, "a school fellow's name in a chat line (data command 839 with 5)") {
    testkit::ClearRelations();
    AddCardPeople();
    OpenCard(kit, "Sorrel", 5);
    return &GetDlgPlayerInfo745();
}

GALLERY_ROW(CDlgPlayerInfo746, "the main bar's tutor portrait") {
    testkit::ClearRelations();
    AddCardPeople();
    CDlgPlayerInfo746& card = GetDlgPlayerInfo746();
    card.ShowWindow(SW_SHOW);
    card.ShowPlayer("Master Ilex");
    kit.RunFrames(2);
    return &card;
}

GALLERY_ROW(CDlgRelationListChild, "a student's list button (command 860), then the server's answer") {
    testkit::ClearRelations();
    AddCardPeople();
    PostTutor(kit, 860, 2000502);
    const struct {
        OBJID id;
        const char* pszName;
        BOOL bOnline;
        int nLevel;
        DWORD dwLook;
        int nPower;
    } kGrandStudents[] = {
        {2000601, "Lark", TRUE, 22, 60006, 400}, {2000602, "Tansy", FALSE, 19, 30003, 310},
        {2000603, "Hollis", TRUE, 25, 20002, 520}, {2000604, "Bramble", TRUE, 18, 50005, 280},
        {2000605, "Quill", FALSE, 21, 40004, 350}, {2000606, "Moss", TRUE, 24, 70005, 460},
        {2000607, "Fennel", TRUE, 20, 20002, 300}, {2000608, "Rue", FALSE, 17, 30003, 220},
        {2000609, "Yarrow", TRUE, 26, 60006, 610}, {2000610, "Sedge", TRUE, 23, 40004, 380},
        {2000611, "Teasel", TRUE, 22, 50005, 330},
    };
    for (const auto& g : kGrandStudents)
        testkit::AddTutorMember(RelationPerson{g.id, g.pszName, g.bOnline, g.nLevel, g.dwLook},
                                CRoleListInfo::KIND_INVITE, g.nPower);
    PostTutor(kit, 1881, 0);
    GetDlgRelationListChild().SetSelectedRow(2);
    return &GetDlgRelationListChild();
}

GALLERY_ROW(CDlgOnlineShowSetup, "a show button (command 3038) with both moments chosen") {
    // The sample's show catalogue ("ini/SpecialComeGo.ini", read as the game
    // set-up reads it at start-up): Wave and Glow to arrive with,
    // Salute to leave with.
    GetSpecialComeGoTable()->Load();
    CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    show.SetAction1(2, FALSE);
    show.SetEffect1(1, FALSE);
    show.SetText1("Hello everyone, I am back!", FALSE);
    show.SetAction2(4, FALSE);
    show.SetText2("Off to rest, see you soon.", FALSE);
    kit.AtEnd([] {
        g_objHero.GetComeGoSetting().Reset();
        GetSpecialComeGoTable()->Clear();
    });
    PostTutor(kit, 3038, 0);
    return &GetDlgOnlineShowSetup();
}

GALLERY_ROW(CDlgTutorBoard, "the board answer (command 1109) with four notices, the second picked") {
    ITutor* pTutor = GetTutor();
    pTutor->ClearBoardTitles();
    pTutor->AddBoardTitle(5001, "Students wanted");
    pTutor->AddBoardTitle(5002, "Learn the blade");
    pTutor->AddBoardTitle(5003, "Hunting lessons");
    pTutor->AddBoardTitle(5004, "A patient tutor");
    PostTutor(kit, 1109, 0);
    GetDlgTutorBoard().m_lstNotices.SetCurSel(1);
    return &GetDlgTutorBoard();
}

GALLERY_ROW(CDlgTutorBoardPublish, "the server's open request for the publish window (command 1105), a notice typed") {
    PostTutor(kit, 1105, 0);
    CDlgTutorBoardPublish& publish = GetDlgTutorBoardPublish();
    publish.m_edtTitle.SetWindowTextA("Students wanted");
    publish.m_edtContent.SetWindowTextA("A patient level 92 tutor takes students of any profession. Whisper Varn.");
    kit.RunFrames(1);
    return &publish;
}

GALLERY_ROW(CDlgTutorBoardMine, "a picked notice's answer (command 1108): another tutor's notice") {
    CTutorInfo& info = *GetTutor()->GetTutorInfo();
    info = CTutorInfo{};
    info.dwWord[CTutorInfo::WORD_NOTICE] = 5002;
    info.dwWord[CTutorInfo::WORD_OWNER] = 2000501;
    info.dwWord[CTutorInfo::WORD_LEVEL] = 92;
    info.dwWord[CTutorInfo::WORD_TUTOR_LEVEL] = 2;
    info.dwWord[CTutorInfo::WORD_PROFESSION] = 10;
    SafeStrCopy(info.szName, sizeof info.szName, "Master Ilex");
    SafeStrCopy(info.szTitle, sizeof info.szTitle, "Learn the blade");
    SafeStrCopy(info.szText, sizeof info.szText, "A patient tutor takes students of any profession. Whisper me.");
    PostTutor(kit, 1108, 0);
    return &GetDlgTutorBoardMine();
}

GALLERY_ROW(CDlgTutorBoardCard, "command 826 for the hero's tutor") {
    testkit::ClearRelations();
    AddCardPeople();
    CRoleListInfo* pTutor = GetTutor()->GetMember(2000501);
    pTutor->ucProfession = 30;
    pTutor->ucValueB = 4;
    pTutor->nRelationLevel = 3;
    SafeStrCopy(pTutor->szSecondName, sizeof pTutor->szSecondName, "Willow");
    PostTutor(kit, 826, 2000501);
    return &GetDlgTutorBoardCard();
}

GALLERY_ROW(CDlgStudentPanel, "registered only; shown by its template id, a student picked") {
    testkit::ClearRelations();
    g_objHero.SetLevel(60);
    g_objHero.SetNobilityRank(2);
    kit.AtEnd([] { g_objHero.SetNobilityRank(0); });
    testkit::AddTutorMember(RelationPerson{2000501, "Master Ilex", TRUE, 92, 80006}, CRoleListInfo::KIND_TUTOR, 4200);
    const struct {
        OBJID id;
        const char* pszName;
        BOOL bOnline;
        int nGrade;
    } kStudents[] = {{2000511, "Perrin", TRUE, 3}, {2000512, "Lark", TRUE, 1}, {2000513, "Tansy", FALSE, 0},
                     {2000514, "Hollis", TRUE, 0}, {2000515, "Bramble", FALSE, 2}};
    for (const auto& s : kStudents) {
        CRoleListInfo* pInfo = testkit::AddTutorMember(RelationPerson{s.id, s.pszName, s.bOnline, 40, 40004},
                                                       CRoleListInfo::KIND_APPRENTICE, 900);
        pInfo->nRelationLevel = s.nGrade;
    }
    GetTutor()->SetTutorExpInfo(0, 2, 0);
    CDlgStudentPanel& panel = GetDlgStudentPanel();
    panel.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    PostTutor(kit, 1892, 0);
    PostTutor(kit, 1897, 0);
    kit.ClickCtrl(panel, CDlgStudentPanel::kNameIds[0]);
    kit.RunFrames(2);
    GetDlgPlayerInfo744().ShowWindow(SW_HIDE);
    kit.RunFrames(1);
    return &panel;
}

GALLERY_ROW(CDlgTutorExp, "the contribution view (command 622) of a tutor of level 2 with practice experience") {
    testkit::ClearRelations();
    g_objHero.SetLevel(60);
    g_objHero.SetNobilityRank(1);
    g_objHero.SetTutorExp(1500);
    g_objHero.m_nToggleState = 1;
    g_objHero.SetMentorAmountA(1800);
    g_objHero.SetMentorAmountB(0);
    kit.AtEnd([] {
        g_objHero.SetNobilityRank(0);
        g_objHero.SetTutorExp(0);
        g_objHero.m_nToggleState = 0;
        g_objHero.SetMentorAmountA(0);
    });
    GetTutor()->SetTutorExpInfo(123000, 2, 150);
    PostTutor(kit, 622, 0);
    return &GetDlgTutorExp(1);
}
