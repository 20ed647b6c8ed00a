#pragma once
// Sends one message over SMTP with libcurl: STARTTLS is required (the password never travels in
// the clear), the server's certificate and name are checked, then the sender's account logs in.
// Blocking: the game calls it through MailSendJob, off the frame loop.
#include <atomic>
#include <string>

#include "platform/services/MailMessage.h"
#include "platform/services/MailSettings.h"

namespace platform {

struct MailResult {
    bool sent = false;
    std::string error;  // why not, for the log; never holds the password
};

class SmtpMailer {
public:
    // Gives up (not sent) soon after `cancel` turns true.
    static MailResult Send(const MailSettings& settings, const MailMessage& message,
                           const std::atomic<bool>& cancel);
    // libcurl's process-wide set-up; the job calls it on the calling thread before it starts one.
    static void InitOnce();
};

}  // namespace platform
