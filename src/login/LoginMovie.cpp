#include "login/LoginMovie.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "login/DlgLogin.h"
#include "platform/core/Files.h"
#include "platform/mfc/MovieHost.h"

std::string LoginMovieProblem() {
    struct stat st;
    if (::stat(platform::ResolvePath(LOGIN_MOVIE_FILE).c_str(), &st) != 0)
        return std::string("is missing (") + std::strerror(errno) + ")";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    if (st.st_size == 0) return "is empty";
    CMovieHost movie;
    if (!movie.SetMovie(LOGIN_MOVIE_FILE)) return "is no scene (cut short or broken)";
    // What the player needs to log in; a scene cut at a line's end lacks them.
    RECT rc;
    const struct {
        const char* pszItem;
        const char* pszArgs;
        const char* pszWhat;
    } kNeeded[] = {{"VAR_LOGINUSER", nullptr, "account field"},
                   {CDlgLogin::GetPasswordVarName(), nullptr, "password field"},
                   {"CMD_ENTERGAME", "", "Enter button"}};
    for (const auto& need : kNeeded) {
        if (!movie.FindItemRect(need.pszItem, need.pszArgs, &rc))
            return std::string("has no ") + need.pszWhat + " (cut short?)";
    }
    return std::string();
}
