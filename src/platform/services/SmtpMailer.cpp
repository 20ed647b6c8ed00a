/*
 * Sends one mail as a blocking libcurl transfer. Send composes the whole message in memory and
 * sets up a handle; curl_easy_perform then calls ReadUpload for the text and Progress to ask
 * whether to stop. The upload, recipient list and error buffer are locals that libcurl only points
 * to, so they must outlive the transfer.
 */
#include "platform/services/SmtpMailer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct Upload {
    std::string text;
    std::size_t sent = 0;
};

// Hands out the next piece and moves `sent` on. With 20000 bytes of text and a 16384-byte buffer,
// the calls return 16384, 3616 and then 0, which tells libcurl the message is complete.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const std::size_t n = std::min(size * count, upload->text.size() - upload->sent);
    std::memcpy(buffer, upload->text.data() + upload->sent, n);
    upload->sent += n;
    return n;
}

// A non-zero result makes libcurl abort the transfer, so curl_easy_perform returns an error and
// Send reports the mail as not sent.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

std::string ServerUrl(const MailSettings& s) {
    const bool ipv6 = s.host.find(':') != std::string::npos;
    return "smtp://" + (ipv6 ? "[" + s.host + "]" : s.host) + ":" + std::to_string(s.port);
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

void SmtpMailer::InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

MailResult SmtpMailer::Send(const MailSettings& settings, const MailMessage& message,
                            const std::atomic<bool>& cancel) {
    InitOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return {false, "cannot start libcurl"};
    Upload upload{message.Compose(WallClock::UtcNow())};
    std::unique_ptr<curl_slist, ListDeleter> recipients(
        curl_slist_append(nullptr, ("<" + message.to + ">").c_str()));
    const std::string url = ServerUrl(settings);
    const std::string from = "<" + message.from + ">";
    char error[CURL_ERROR_SIZE] = "";

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // With no file set, libcurl keeps its default certificate authorities.
    if (!settings.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, settings.username.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, settings.password.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    // Makes libcurl send a mail; without it an SMTP transfer issues a command instead and never
    // reads the text.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM in a process with other threads
    // Connecting gets at most 15 seconds of the total: a timeout of 60 gives 15 and 60, a timeout
    // of 10 gives 10 and 10.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::min(settings.timeoutSeconds, 15)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(settings.timeoutSeconds));
    // Progress reporting is off by default, and Progress would then not be called and `cancel` not
    // noticed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &cancel);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) return {true, ""};
    // libcurl does not fill the buffer for every failure, so the general text for the code stands
    // in when it is empty.
    std::string why = error[0] ? error : curl_easy_strerror(code);
    long reply = 0;
    if (curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply) == CURLE_OK && reply != 0)
        why += " (server reply " + std::to_string(reply) + ")";
    return {false, why};
}

}  // namespace platform
