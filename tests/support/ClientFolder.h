// A temporary client home folder for one test: created empty (or copied from a
// fixture folder under tests/fixtures), made the platform's home folder, and
// removed with everything in it afterwards. The registry lives in its
// "user/registry.ini" meanwhile, so no test reads or writes the user's own
// registry file, which test processes running side by side would share.
#pragma once

#include <string>

namespace testkit {

class ClientFolder {
public:
    // `fixture` names a folder under tests/fixtures to copy in; empty for none.
    explicit ClientFolder(const std::string& fixture = "");
    ~ClientFolder();
    ClientFolder(const ClientFolder&) = delete;
    ClientFolder& operator=(const ClientFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // Host path of a file under the folder, spelled as given ("/" separators).
    std::string HostPath(const std::string& relative) const;
    // Writes a file (parents created). Text is written as given: pass GBK bytes
    // for files the client reads as GBK.
    void Write(const std::string& relative, const std::string& bytes) const;
    // Reads a file as bytes; empty when missing.
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // Removes a file or a folder with everything in it.
    void Remove(const std::string& relative) const;

private:
    std::string m_path;
    std::string m_oldHome;
    std::string m_oldRegistry;
};

}  // namespace testkit
