// The screenshot upload as a player meets it: opened after a screenshot, the
// name proposed, a category picked and a description typed; upload hands the
// three to the uploader, cancel hands nothing.
#include <gtest/gtest.h>

#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/activities/ActivityDialogs.h"
#include "views/GameUtilitySet.h"

namespace screenshot_upload_test {

class ScreenshotUploadTest : public ::testing::Test {
protected:
    ScreenshotUploadTest() {
        kit.DeclineStartOffer();
        g_objHero.SetName("Varn");
        Mgr().SetCategory(0);
        Mgr().SetPhotoName("");
        Mgr().SetDescription("");
    }
    ~ScreenshotUploadTest() override {
        Dlg().ShowWindow(SW_HIDE);
        Mgr().WaitForUploads();
        g_objHero.SetName("");
    }
    static CDlgScreenshotUpload& Dlg() { return GetDlgScreenshotUpload(); }
    static CScreenshotMgr& Mgr() { return GetGameUtilitySet()->GetScreenshotMgr(); }
    testkit::GalleryKit kit;
};

TEST_F(ScreenshotUploadTest, UploadHandsTheCategoryNameAndDescriptionToTheUploader) {
    // The confirmation's answer reaches the uploader, whose 5002 opens the window.
    Mgr().OnScreenshotRefused();
    kit.RunFrames(1);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetNameEdit().GetWindowTextString(), "Varn's screenshot");
    ASSERT_EQ(Dlg().GetCategoryList().GetCount(), 3);
    EXPECT_EQ(Dlg().GetCategoryList().GetCurSel(), 0);
    Dlg().GetCategoryList().SetCurSel(2);
    kit.TypeInto(Dlg(), CDlgScreenshotUpload::IDC_DESCRIPTION, "dusk");
    kit.ClickCtrl(Dlg(), CDlgScreenshotUpload::IDC_UPLOAD);
    kit.RunFrames(1);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(Mgr().GetCategory(), 13) << "the number of text 340320 + row 2";
    EXPECT_EQ(Mgr().GetPhotoName(), "Varn's screenshot");
    EXPECT_EQ(Mgr().GetDescription(), "dusk");
}

TEST_F(ScreenshotUploadTest, CancelAndCloseHandNothing) {
    for (int nCtrl : {CDlgScreenshotUpload::IDC_CANCEL, CDlgScreenshotUpload::IDC_CLOSE}) {
        SCOPED_TRACE(nCtrl);
        kit.Command(5002);
        kit.RunFrames(1);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        kit.ClickCtrl(Dlg(), nCtrl);
        kit.RunFrames(1);
        EXPECT_FALSE(Dlg().IsWindowVisible());
        EXPECT_EQ(Mgr().GetPhotoName(), "");
    }
}

}  // namespace screenshot_upload_test
