/*
 * Reads the mail settings file and accepts it only as a whole. Load checks that the file exists
 * and its permissions before opening it, then Parse reads each key and checks the host and both
 * addresses. The first step that fails leaves its reason in problem, and the caller gets no
 * settings at all.
 */
#include "platform/services/MailSettings.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/DataPaths.h"

namespace platform {
namespace {

using nlohmann::json;

// False means the settings must be refused. A missing optional key returns true and leaves out at
// its default, but a value of the wrong type is refused even when the key is optional.
bool ReadText(const json& doc, const char* key, std::string& out, bool required, std::string& problem) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        if (required) problem = std::string("\"") + key + "\" is missing";
        return !required;
    }
    if (!it->is_string()) {
        problem = std::string("\"") + key + "\" must be a string";
        return false;
    }
    out = it->get<std::string>();
    if (required && out.empty()) {
        problem = std::string("\"") + key + "\" is empty";
        return false;
    }
    return true;
}

bool ReadNumber(const json& doc, const char* key, int low, int high, int& out, std::string& problem) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    // The range is checked as long long before narrowing: 4294967883 read straight into an int
    // could come out as port 587. A fraction such as 30.0 is refused too.
    if (!it->is_number_integer() || it->get<long long>() < low || it->get<long long>() > high) {
        problem = std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high);
        return false;
    }
    out = it->get<int>();
    return true;
}

// A host name or an IP literal: nothing that would change the server address's meaning.
bool IsPlainHost(const std::string& host) {
    // The colon admits IPv6 literals such as ::1, while a slash, an @ or a space is refused. The
    // empty check is needed because all_of is true for an empty string.
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '_';
    });
}

// Expects problem to be empty on entry, since any text left in it counts as a failure at the end;
// Load clears it first.
std::optional<MailSettings> Parse(const std::string& text, std::string& problem) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    MailSettings s;
    // The chain stops at the first bad key, so problem names that one. The checks after it all
    // run, and the last to fail sets the message.
    const bool read =
        ReadText(doc, "host", s.host, true, problem) && ReadNumber(doc, "port", 1, 65535, s.port, problem) &&
        ReadText(doc, "username", s.username, true, problem) &&
        ReadText(doc, "password", s.password, true, problem) &&
        ReadText(doc, "from", s.from, true, problem) && ReadText(doc, "to", s.to, true, problem) &&
        ReadText(doc, "caFile", s.caFile, false, problem) &&
        ReadNumber(doc, "timeoutSeconds", 1, 600, s.timeoutSeconds, problem);
    if (!read) return std::nullopt;
    if (!IsPlainHost(s.host)) problem = "\"host\" must be a host name or an IP address";
    if (!MailSettings::IsPlainAddress(s.from))
        problem = "\"from\" must be a plain address (name@example.com)";
    if (!MailSettings::IsPlainAddress(s.to)) problem = "\"to\" must be a plain address (name@example.com)";
    if (!problem.empty()) return std::nullopt;
    return s;
}

}  // namespace

// Needs exactly one @ with text on both sides: a@b passes, while @b, a@ and a@b@c do not. Refusing
// everything up to the space character also rules out CR and LF, which would start a new header
// line in MailMessage::Compose.
bool MailSettings::IsPlainAddress(const std::string& address) {
    const auto at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    return std::none_of(address.begin(), address.end(), [](unsigned char c) {
        return c <= ' ' || c == 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '\\';
    });
}

std::optional<MailSettings> MailSettings::Load(const std::filesystem::path& file, std::string& problem) {
    problem.clear();
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        problem = "no mail settings at " + file.string();
        return std::nullopt;
    }
    // Any group or other bit is enough to refuse: mode 0600 passes, 0640 does not.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // It holds the sender's password: a copy others can read is refused, as ssh refuses keys.
        problem = file.string() + " can be read or changed by other users; run: chmod 600 " + file.string();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a failed open; an empty file gets past this and is refused by Parse as not a JSON
    // object.
    if (!in) {
        problem = "cannot read " + file.string();
        return std::nullopt;
    }
    std::optional<MailSettings> settings = Parse(text.str(), problem);
    if (!settings) problem = file.string() + ": " + problem;
    return settings;
}

std::optional<MailSettings> MailSettings::Load(std::string& problem) {
    return Load(DataPaths::ConfigDir() / kFileName, problem);
}

}  // namespace platform
