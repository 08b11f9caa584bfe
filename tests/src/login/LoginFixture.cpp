/*
 * Finds a loopback port nobody listens on: binding port 0 lets the system choose, getsockname
 * reads the choice, and closing without listen makes connections fail.
 */
#include "tests/src/login/LoginFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

std::string LoginTest::DeadAddress() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    socklen_t len = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(fd);
    return "127.0.0.1:" + std::to_string(ntohs(sa.sin_port));
}
