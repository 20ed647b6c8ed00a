#pragma once
// A survey e-mail on its way: SmtpMailer runs on a thread of its own, so the frame loop keeps
// drawing while the server answers, and the caller polls for the result each frame.
#include <atomic>
#include <optional>
#include <thread>

#include "platform/services/SmtpMailer.h"

namespace platform {

class MailSendJob {
public:
    MailSendJob(MailSettings settings, MailMessage message);
    // Cancels a send still running and waits for its thread (a moment: the transfer checks often).
    ~MailSendJob();
    MailSendJob(const MailSendJob&) = delete;
    MailSendJob& operator=(const MailSendJob&) = delete;

    // The result once the send has ended; empty while it runs.
    std::optional<MailResult> Poll();

private:
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    MailResult result_;
    std::thread thread_;
};

}  // namespace platform
