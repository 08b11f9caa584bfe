// The tracked tasks of the character. So far: the write of a return to the
// login screen.
#pragma once

class CTrackTask {
public:
    void Save() { ++m_nSaves; }
    int m_nSaves = 0;
};

CTrackTask& GetTrackTask();
