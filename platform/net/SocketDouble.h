// A test double of the stream sockets, for the network pump's fuzz target and
// tests: while it is on, every stream socket made is one of its own,
// connected at once to nobody. A socket reads the bytes handed to the double
// before it was made (the sockets made after it read none), then finds the
// connection closed, or failed with the error set for it; what it sends is
// taken and not kept. No system call is made for its sockets.
#pragma once

#include <cstddef>

#include "platform/net/Sockets.h"

namespace platform::net {

void UseSocketDouble(bool bOn);
// The bytes the next socket made reads.
void SetSocketDoubleInput(const char* pBytes, size_t nBytes);
// How the next socket's stream ends after its bytes: 0, the peer closes it;
// otherwise reading fails with that Windows error number (WSAETIMEDOUT as
// when keep-alive found the peer gone, WSAECONNRESET ...).
void SetSocketDoubleEnd(int nError);
// The double's sockets still open.
int OpenDoubleSockets();

// For the socket functions: whether a descriptor is the double's, and its
// calls (with the Windows error numbers through *pError).
bool IsDoubleSocket(SOCKET s);
bool IsSocketDoubleOn();
SOCKET DoubleSocket();
int DoubleRecv(SOCKET s, char* buf, int len, int flags, int* pError);
int DoubleSend(SOCKET s, int len, int* pError);
int DoubleClose(SOCKET s, int* pError);

}  // namespace platform::net
