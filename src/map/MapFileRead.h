// Bounded reads of the map's binary files (data, puzzle, terrain puzzle and
// part files): every read is checked, and counts from the file are checked
// against what the rest of the file can hold before anything is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// TRUE when all n bytes were read.
inline bool MapFileRead(FILE* pFile, void* p, size_t n) { return pFile && fread(p, 1, n, pFile) == n; }

// Reads n bytes from the read position straight into p, past the stream's
// buffer (large blocks are not copied twice); the stream is left after them.
bool MapFileReadBlock(FILE* pFile, void* p, size_t n);

template <typename T>
bool MapFileReadValue(FILE* pFile, T* pValue) {
    return MapFileRead(pFile, pValue, sizeof(T));
}

// Reads a fixed text field and terminates it inside the field.
inline bool MapFileReadText(FILE* pFile, char* pszText, size_t nField) {
    if (!MapFileRead(pFile, pszText, nField))
        return false;
    pszText[nField - 1] = '\0';
    return true;
}

// The bytes from the read position to the end of the file; 0 when unknown.
long long MapFileRemaining(FILE* pFile);

// TRUE when nCount records of nRecordSize bytes fit into the rest of the file.
inline bool MapFileHolds(FILE* pFile, long long nCount, long long nRecordSize) {
    return pFile && nCount >= 0 && nRecordSize > 0 && nCount <= MapFileRemaining(pFile) / nRecordSize;
}
