#pragma once
// Where the survey e-mail goes: the mail server, the sender's account and the two addresses, read
// from mail.json in the config folder. Nothing is built in, so a build sends no mail until its
// player or packager sets one up. The file holds a password, so it must be the user's alone.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct MailSettings {
    std::string host;
    int port = 587;
    std::string username;
    std::string password;
    std::string from;
    std::string to;
    // A PEM bundle of the authorities to trust instead of the system's (a private server's own).
    std::string caFile;
    int timeoutSeconds = 30;

    static constexpr const char* kFileName = "mail.json";

    // The settings in `file`; empty with `problem` saying why when the file is missing, not the
    // user's alone (any group or other permission), malformed or incomplete. The password never
    // appears in `problem`.
    static std::optional<MailSettings> Load(const std::filesystem::path& file, std::string& problem);
    // mail.json in DataPaths::ConfigDir().
    static std::optional<MailSettings> Load(std::string& problem);

    // A bare address (local@domain) with nothing that could end a header or an SMTP command.
    static bool IsPlainAddress(const std::string& address);
};

}  // namespace platform
