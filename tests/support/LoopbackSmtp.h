#pragma once
// The loopback SMTP server of loopback_smtp.py (Debian's aiosmtpd), run for one test: STARTTLS with
// a certificate it makes, login required, and each accepted message kept for the test to read.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace zintra_test {

class LoopbackSmtp {
public:
    static constexpr const char* kUser = "survey";
    static constexpr const char* kPassword = "s3cret-pass";

    // Starts the server with these extra options ("--refuse-recipient", "--no-starttls",
    // "--delay", "3") and waits until it listens; a server that does not start fails the test.
    explicit LoopbackSmtp(std::vector<std::string> options = {});
    ~LoopbackSmtp();
    LoopbackSmtp(const LoopbackSmtp&) = delete;

    bool started() const { return port_ != 0; }
    int port() const { return port_; }
    // The certificate the server presents, to trust as the mail settings' caFile.
    const std::filesystem::path& ca() const { return ca_; }
    // The accepted messages, oldest first: from, to, subject, header_from, header_to, body, tls, login.
    std::vector<nlohmann::json> Received() const;
    // mail.json text for this server (the game's mail settings), with `password`.
    std::string Settings(const std::string& password = kPassword) const;

    // A loopback port that nothing listens on (bound and let go).
    static int ClosedPort();

private:
    TempDir dir_;
    int pid_ = -1;
    int port_ = 0;
    std::filesystem::path ca_;
};

// Writes `text` as `file` with `mode` (mail.json must be the user's alone).
void WriteFileWithMode(const std::filesystem::path& file, const std::string& text, unsigned mode);

}  // namespace zintra_test
