/*
 * Runs one blocking send on a worker thread; result_ is a plain field, published by the release
 * store to done_ and read only after Poll's acquire load sees true.
 */
#include "platform/services/MailSendJob.h"

namespace platform {

MailSendJob::MailSendJob(MailSettings settings, MailMessage message) {
    SmtpMailer::InitOnce();
    thread_ = std::thread([this, settings = std::move(settings), message = std::move(message)] {
        result_ = SmtpMailer::Send(settings, message, cancel_);
        done_.store(true, std::memory_order_release);
    });
}

MailSendJob::~MailSendJob() {
    // Must precede the join, which would otherwise wait out the whole send.
    cancel_ = true;
    if (thread_.joinable()) thread_.join();
}

std::optional<MailResult> MailSendJob::Poll() {
    if (!done_.load(std::memory_order_acquire)) return std::nullopt;
    return result_;
}

}  // namespace platform
