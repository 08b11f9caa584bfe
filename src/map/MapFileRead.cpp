/*
 * Reads large blocks from an open stream and measures what is left of it. A block is read from the
 * descriptor at the position ftell reports, which leaves the stream's own position alone, so the
 * stream is moved past the block at the end.
 */
#include "map/MapFileRead.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

bool MapFileReadBlock(FILE* pFile, void* p, size_t n) {
    if (!pFile)
        return false;
    const long nHere = ftell(pFile);
    const int fd = fileno(pFile);
    if (nHere < 0 || fd < 0)
        return false;
    auto* pBytes = static_cast<unsigned char*>(p);
    for (size_t nDone = 0; nDone < n;) {
        const ssize_t nRead = pread(fd, pBytes + nDone, n - nDone, static_cast<off_t>(nHere) + static_cast<off_t>(nDone));
        if (nRead < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file before n bytes; p may then be partly filled, but the stream
        // has not moved.
        if (nRead <= 0)
            return false;
        nDone += static_cast<size_t>(nRead);
    }
    return fseek(pFile, nHere + static_cast<long>(n), SEEK_SET) == 0;
}

long long MapFileRemaining(FILE* pFile) {
    if (!pFile)
        return 0;
    const long nHere = ftell(pFile);
    if (nHere < 0)
        return 0;
    // The size of a regular file without moving the stream (a seek drops its
    // buffer); other files are measured by seeking to their end.
    struct stat st {};
    if (fstat(fileno(pFile), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_size > nHere ? st.st_size - nHere : 0;
    if (fseek(pFile, 0, SEEK_END) != 0)
        return 0;
    const long nEnd = ftell(pFile);
    fseek(pFile, nHere, SEEK_SET);
    return nEnd > nHere ? nEnd - nHere : 0;
}
