/*
 * Turns a message into the text handed to the mail server. Compose writes the headers, a blank
 * line and the body as encoded by QuotedPrintable, while the file-local helpers format the date
 * and pick out the bytes that may go unescaped. No state is kept between calls, so the same
 * message and date give the same text.
 */
#include "platform/services/MailMessage.h"

#include <array>
#include <cstdio>

namespace platform {
namespace {

constexpr std::size_t kLineLimit = 76;

// Uses fixed English names because the header format must not follow the user's locale; the +0000
// is right only for a UTC date.
std::string RfcDate(DateTime date) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // floor goes to the earlier day, so the time of day stays non-negative even before 1970.
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::weekday weekday{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(date - day)};
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d +0000", kDays[weekday.c_encoding()],
                  static_cast<unsigned>(ymd.day()), kMonths[static_cast<unsigned>(ymd.month()) - 1],
                  static_cast<int>(ymd.year()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return text;
}

bool Literal(unsigned char c) {
    return (c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t';
}

}  // namespace

std::string MailMessage::QuotedPrintable(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    std::string line;
    // Adds a piece whole, so a soft break never splits an escape: with 74 characters in the line,
    // "=C3" would make 77, over the 75 allowed, and starts the next line.
    auto put = [&](const std::string& piece) {
        if (line.size() + piece.size() > kLineLimit - 1) {  // room for the soft break's '='
            out += line + "=\r\n";
            line.clear();
        }
        line += piece;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A line feed becomes CRLF; a carriage return is not literal and goes out as =0D.
        if (c == '\n') {
            out += line + "\r\n";
            line.clear();
            continue;
        }
        // Spaces before a line end would be stripped on the way, so those are encoded.
        const bool endsLine = i + 1 == text.size() || text[i + 1] == '\n';
        if (Literal(c) && !((c == ' ' || c == '\t') && endsLine))
            put(std::string(1, static_cast<char>(c)));
        else
            put(std::string{'=', kHex[c >> 4], kHex[c & 15]});
    }
    return out + line;
}

std::string MailMessage::Compose(DateTime date) const {
    std::string out;
    out += "Date: " + RfcDate(date) + "\r\n";
    out += "From: <" + from + ">\r\n";
    out += "To: <" + to + ">\r\n";
    out += "Subject: " + subject + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "\r\n";
    out += QuotedPrintable(body);
    out += "\r\n";
    return out;
}

}  // namespace platform
