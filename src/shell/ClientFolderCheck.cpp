/*
 * Decides at start-up whether the client folder can be used, and words the refusal when the
 * program cannot start. CheckClientFolder goes from the folder itself to its texts, the
 * configuration files and the login movie, and stops at the first failure. The helpers print the
 * reason on standard error and return FALSE, so a check can report and fail in one statement.
 * ShowStartupRefusal is separate and uses a message box.
 */
#include "shell/ClientFolderCheck.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>

#include "login/LoginMovie.h"
#include "network/NetSettings.h"
#include "platform/core/Files.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/MessageBox.h"

namespace {

// The files start-up reads: the network settings, the recorder's set-up and
// the game set-up.
const char* const kStartupConfigFiles[] = {NET_SETTINGS_FILE, "./log/record/RecordSetup.ini", "ini/GameSetup.ini"};

// The reason often comes from strerror(errno), so callers must pass it straight after the failed
// call, before another call can change errno.
BOOL RefuseClientFolder(const std::string& folder, const char* why) {
    std::fprintf(stderr, "varnel: cannot use the client folder %s: %s\n", folder.c_str(), why);
    return FALSE;
}

BOOL RefuseConfigFile(const char* name, const char* why) {
    std::fprintf(stderr, "varnel: cannot read its configuration file %s: %s\n", platform::ResolvePath(name).c_str(), why);
    return FALSE;
}

// Missing is fine; anything else must be a readable regular file within the limit.
BOOL CheckConfigFile(const char* name) {
    const std::string path = platform::ResolvePath(name);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR means that part of the path is not a folder, so the file cannot exist there
        // either; both cases count as missing.
        if (errno == ENOENT || errno == ENOTDIR) return TRUE;
        return RefuseConfigFile(name, std::strerror(errno));
    }
    // Comes before the size test because the size of a folder or a device says nothing about the
    // text to be read.
    if (!S_ISREG(st.st_mode)) return RefuseConfigFile(name, "not a regular file");
    if (st.st_size > platform::kMaxConfigFileSize) {
        char why[96];
        std::snprintf(why, sizeof why, "%lld bytes, more than the %lld allowed", static_cast<long long>(st.st_size),
                      platform::kMaxConfigFileSize);
        return RefuseConfigFile(name, why);
    }
    // Tested last, when the path is known to be an ordinary file of acceptable size.
    if (::access(path.c_str(), R_OK) != 0) return RefuseConfigFile(name, std::strerror(errno));
    return TRUE;
}

// The data set's numbered texts: at least one "*.txt" file in data/text.
bool HasDataSetTexts() {
    const std::string folder = platform::ResolvePath("data/text");
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    bool bFound = false;
    // Bounded: a folder of many other files is not read to its end.
    for (int i = 0; i < 4096 && !bFound; ++i) {
        // The entries "." and ".." count towards the 4096 as well. The order is whatever the file
        // system gives, so a text beyond that many entries is not found.
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        const size_t n = std::strlen(entry->d_name);
        // The name must be longer than the ending: "12.TXT" has 6 characters and matches from
        // position 2 whatever its case, while a file named just ".txt" does not count.
        bFound = n > 4 && strcasecmp(entry->d_name + n - 4, ".txt") == 0;
    }
    ::closedir(dir);
    return bFound;
}

}  // namespace

BOOL CheckClientFolder() {
    const std::string folder = platform::HomeFolder();
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) return RefuseClientFolder(folder, std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) return RefuseClientFolder(folder, "not a folder");
    DIR* dir = ::opendir(folder.c_str());
    // Opening the folder shows that it can be listed; the access test below also asks for the
    // execute bit, which is needed to reach files inside it.
    if (!dir) return RefuseClientFolder(folder, std::strerror(errno));
    ::closedir(dir);
    if (::access(folder.c_str(), R_OK | X_OK) != 0) return RefuseClientFolder(folder, std::strerror(errno));
    if (!HasDataSetTexts())
        return RefuseClientFolder(folder, "it holds no data set (no numbered texts in data/text); name a client "
                                          "folder such as a copy of data/sample");
    // The files are tested in the order of the list, and the first bad one ends the check, so one
    // run reports one file.
    for (const char* name : kStartupConfigFiles) {
        if (!CheckConfigFile(name)) return FALSE;
    }
    // An empty answer means there is no problem; otherwise the text completes the sentence printed
    // below.
    const std::string strMovie = LoginMovieProblem();
    if (!strMovie.empty()) {
        std::fprintf(stderr, "varnel: cannot show the login screen: its movie %s %s\n",
                     platform::ResolvePath(LOGIN_MOVIE_FILE).c_str(), strMovie.c_str());
        return FALSE;
    }
    return TRUE;
}

void ShowStartupRefusal(DWORD idText, const char* pszWhy) {
    IGameDataSet* pData = GameDataSetQuery();
    // Without a data set both strings are empty and the built-in wording is used. A null from
    // GetStr is handled by the tests below.
    const char* pszText = pData ? pData->GetStr(idText) : "";
    const char* pszCaption = pData ? pData->GetStr(10017) : "";
    if (pszText && *pszText) {
        // The caption falls back on its own, so a missing caption text does not cost the player
        // the message.
        MessageBoxA(nullptr, pszText, pszCaption && *pszCaption ? pszCaption : "varnel", MB_ICONERROR);
        return;
    }
    char szText[512];
    // Longer text is cut at 511 characters, since a long folder path must not overrun the buffer.
    std::snprintf(szText, sizeof szText,
                  "varnel cannot start: %s. (Text %u, which would say so, is missing from the data set of the "
                  "client folder %s.)",
                  pszWhy ? pszWhy : "", static_cast<unsigned>(idText), platform::HomeFolder().c_str());
    MessageBoxA(nullptr, szText, pszCaption && *pszCaption ? pszCaption : "varnel", MB_ICONERROR);
}
