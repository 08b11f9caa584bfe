// Screenshots of the hot key and their upload: the picture is written under
// "ScreenShot", the player is asked, and a worker thread sends the newest
// file of the folder to the photo server's "Add_CsPhoto" with the account,
// the server and a signature; the result becomes a chat line.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

// The newest regular file of the folder by creation time (birth time where
// the file system keeps one, else the modification time; equal birth times
// go by modification time); the first found wins a tie. FALSE when the
// folder holds none.
BOOL FindNewestFile(const char* pszFolder, std::string& strPath);

// What one upload sends, copied when it starts.
struct ScreenshotUploadData {
    int nCategory = 0;
    int nGroup = 0;
    int nServer = 0;
    std::string strPhotoName;
    std::string strDescription;
    std::string strThirdText;
    std::string strAccount;
    // The login values of the connection, copied too.
    int nGameServerId = 0;
    std::string strServerName;
    std::string strGroupName;
    // The photo server: host and path of the role data, scheme, port and
    // the signature key of the settings.
    std::string strHost;
    std::string strPath;
    std::string strScheme = "http";
    int nPort = 80;
    std::string strSignKey;
};

// One upload on its worker thread; deleted by the thread.
class CScreenshotUploadJob {
public:
    explicit CScreenshotUploadJob(const ScreenshotUploadData& data) : m_data(data) {}
    virtual ~CScreenshotUploadJob() = default;
    // Sends the newest screenshot; the result (340152 or 340153) is queued
    // for the chat. Returns the text shown, 0 when none.
    virtual DWORD Upload(const ScreenshotUploadData& data);
    virtual const ScreenshotUploadData& GetData() const { return m_data; }

private:
    ScreenshotUploadData m_data;
};

// The worker's body: Upload, then the job is deleted; returns 1.
unsigned ScreenshotThreadProc(CScreenshotUploadJob* pJob);

class CScreenshotMgr {
public:
    enum { UPLOAD_DONE_TEXT = 340152, UPLOAD_FAILED_TEXT = 340153, EXIT_WAIT_MS = 10000 };

    CScreenshotMgr() = default;
    // Waits for the uploads still running (each at most EXIT_WAIT_MS).
    virtual ~CScreenshotMgr();
    CScreenshotMgr(const CScreenshotMgr&) = delete;
    CScreenshotMgr& operator=(const CScreenshotMgr&) = delete;

    // Writes the picture and asks the main window to offer the upload (5001).
    void TakeScreenshot();
    // The confirmation's answer: posts 5002, on which the main window opens
    // the upload window (dialog 1232) for the picture just taken.
    void OnScreenshotRefused();
    void SetCategory(int nCategory) { m_nCategory = nCategory; }
    void SetPhotoName(const std::string& str) { m_strPhotoName = str; }
    void SetDescription(const std::string& str) { m_strDescription = str; }
    void SetAccountName(const std::string& str) { m_strAccount = str; }
    void SetServer(int nGroup, int nServer) {
        m_nGroup = nGroup;
        m_nServer = nServer;
    }
    // Starts one upload on its own thread.
    void StartUpload();
    // Waits for every upload started (each at most nMs); tests and exit.
    void WaitForUploads(DWORD nMs = EXIT_WAIT_MS);

    int GetGroup() const { return m_nGroup; }
    int GetServer() const { return m_nServer; }
    const std::string& GetAccountName() const { return m_strAccount; }
    int GetTakenCount() const { return m_nTaken; }
    int GetCategory() const { return m_nCategory; }
    const std::string& GetPhotoName() const { return m_strPhotoName; }
    const std::string& GetDescription() const { return m_strDescription; }

private:
    std::vector<HANDLE> m_vecThread;
    int m_nCategory = 0;
    std::string m_strPhotoName;
    std::string m_strDescription;
    std::string m_strThirdText;
    int m_nGroup = 0;
    int m_nServer = 0;
    std::string m_strAccount;
    int m_nTaken = 0;
};
