#pragma once
// One plain-text e-mail, and its text on the wire: headers, then the body in quoted-printable, so
// any UTF-8 and any line length arrive intact through every server (SMTP caps lines at 998 bytes).
#include <string>

#include "platform/core/WallClock.h"

namespace platform {

struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;  // ASCII only
    std::string body;     // UTF-8, lines ended by "\n"

    // The message with CRLF line ends, dated `date` (UTC).
    std::string Compose(DateTime date) const;

    // Quoted-printable (RFC 2045): lines of at most 76 characters, "\n" as a hard line break.
    static std::string QuotedPrintable(const std::string& text);
};

}  // namespace platform
