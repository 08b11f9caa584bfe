// Records a session (keys, mouse actions and every packet received, with
// their times) to an enciphered file, or plays such a file back at start-up:
// the input goes to the windows as the devices' would and the packets to the
// pump through the playback queue, every record in the frame of its time. Off unless the marker file exists and
// "./log/record/RecordSetup.ini" asks for it.
#pragma once

#include <cstdio>
#include <deque>
#include <vector>

#include "map/DebugConsole.h"
#include "network/PacketCipher.h"
#include "platform/core/Types.h"

class CGameRecorder {
public:
    enum {
        STATUS_NONE = 0,
        STATUS_RECORD = 1,
        STATUS_PLAY = 2,
        STATUS_PAUSE = 3,
        STATUS_OVER = 4,
    };
    enum { FILE_NAME_SIZE = 260, MAX_RECORD_TYPE = 13 };
    // The record of the pointer's resting place (client pixels).
    enum { RECORD_CURSOR = 3 };

    struct Record {
        DWORD dwTime;
        int nType;
        DWORD dwData;
        int nSize;
        std::vector<char> vecBytes;
    };

    CGameRecorder();
    ~CGameRecorder();
    CGameRecorder(const CGameRecorder&) = delete;
    CGameRecorder& operator=(const CGameRecorder&) = delete;

    // The status, or 0 while the recorder is not enabled.
    int GetStatus() const;
    void AddRecord(int nType, int nParam1, int nParam2, const void* pData);
    // Every frame, with the main window and the last mouse position.
    void Update(HWND hWnd, int nX, int nY);
    // At most 8.0; only while enabled.
    void SetSpeed(float fSpeed);
    void SetBreakId(unsigned id);

    // Start-up again, as if the program had just started (tests, tools).
    void Restart();

    float GetSpeed() const { return m_fSpeed; }
    unsigned GetBreakId() const { return m_idBreak; }
    int GetRecordIndex() const { return m_nRecordIndex; }
    int GetRecordAmount() const { return static_cast<int>(m_deqRecord.size()); }
    // The records of the file being played.
    const std::deque<Record>& GetRecords() const { return m_deqRecord; }
    const char* GetRecordFile() const { return m_szRecordFile; }
    const CDebugConsole& GetConsole() const { return m_console; }

private:
    void Startup();
    void Shutdown();
    BOOL Load();
    BOOL LoadRecords(FILE* fp, long nFileSize);
    BOOL StartRecord();
    BOOL StartPlay();
    void SetOver();
    void PlayRecord(const Record& record, HWND hWnd);
    void WriteRecord(const Record& record);
    void WriteHeader();
    void MakeFileName();
    void ShowInfo(HWND hWnd);
    int GetRecordStatus() const;
    BOOL MarkerExists() const;
    BOOL OpenConsole();

    float m_fSpeed = 1.0f;
    unsigned m_idBreak = 0x7FFFFFFF;
    DWORD m_dwStartTime = 0;
    int m_nRecordIndex = 0;
    DWORD m_dwCurrentTime = 0;
    DWORD m_dwTotalTime = 0;
    BOOL m_bEnabled = FALSE;
    int m_nStatus = STATUS_NONE;
    std::deque<Record> m_deqRecord;
    CDebugConsole m_console;
    CPacketCipher* m_pCipher = nullptr;
    char m_szRecordFile[FILE_NAME_SIZE] = {};
    // The resting-cursor watch of recording.
    POINT m_posSeen{0, 0};
    DWORD m_dwSeenTime = 0;
    POINT m_posRecorded{0, 0};
};

CGameRecorder* GetGameRecorder();
