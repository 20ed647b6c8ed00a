// The survey's mail path against a real SMTP server on the loopback: what arrives, and every way a
// send is refused, including settings that must not be used.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>

#include "platform/services/MailMessage.h"
#include "platform/services/MailSendJob.h"
#include "platform/services/MailSettings.h"
#include "platform/services/SmtpMailer.h"
#include "support/LoopbackSmtp.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

using platform::MailMessage;
using platform::MailResult;
using platform::MailSettings;

// Runs mail sends against a loopback SMTP server and checks both the returned result and what the
// server received. Each send starts from one working set of settings that trusts the server's own
// CA file, so a refusal case only has to spoil one thing. The same survey message goes either
// through a blocking send or through a job that is polled. The remaining tests need no server:
// they check the encoding of message text and which settings files on disk are accepted.
MailSettings SettingsFor(const LoopbackSmtp& server) {
    MailSettings s;
    s.host = "127.0.0.1";
    s.port = server.port();
    s.username = LoopbackSmtp::kUser;
    s.password = LoopbackSmtp::kPassword;
    s.from = "game@zintra.test";
    s.to = "feedback@zintra.test";
    s.caFile = server.ca().string();
    s.timeoutSeconds = 20;
    return s;
}

// The run of 1200 letters is longer than the 998 characters SMTP allows on a line, and the
// accented letters are not ASCII, so this body arrives whole only if it is encoded for the trip
// and decoded again.
const std::string kBody =
    "{\n    \"q1\": \"How was it to play the game?\",\n    \"a1\": \"Exciting\",\n"
    "    \"a2\": \"" +
    std::string(1200, 'x') + " ünïcode\"\n}";

MailMessage Survey() {
    return {"game@zintra.test", "feedback@zintra.test", "[Zintra] User Feedback", kBody};
}

// The cancel flag stays false throughout, so the call ends only by success, refusal or timeout.
MailResult Send(const MailSettings& settings) {
    std::atomic<bool> cancel{false};
    return platform::SmtpMailer::Send(settings, Survey(), cancel);
}

TEST(SmtpMailerTest, AMessageArrivesOverStartTlsWithItsSubjectAndBodyWhole) {
    LoopbackSmtp server;
    ASSERT_TRUE(server.started());
    const MailResult result = Send(SettingsFor(server));
    ASSERT_TRUE(result.sent) << result.error;
    const auto mails = server.Received();
    // Must stop the test on failure, since the next line indexes the first mail.
    ASSERT_EQ(mails.size(), 1u);
    const auto& mail = mails[0];
    EXPECT_EQ(mail.at("subject"), "[Zintra] User Feedback");
    EXPECT_EQ(mail.at("from"), "game@zintra.test");
    EXPECT_EQ(mail.at("to"), nlohmann::json::array({"feedback@zintra.test"}));
    EXPECT_TRUE(mail.at("tls").get<bool>()) << "the message went over the encrypted connection";
    EXPECT_EQ(mail.at("login"), LoopbackSmtp::kUser);
    // The long line and the UTF-8 survive the trip: the body reads back as the same JSON.
    std::string body = mail.at("body").get<std::string>();
    // Comparing parsed values ignores line endings between JSON tokens, while the text inside the
    // strings must still match exactly.
    EXPECT_EQ(nlohmann::json::parse(body), nlohmann::json::parse(kBody));
}

struct Refusal {
    const char* name;
    std::vector<std::string> serverOptions;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // need comes from the settings and the running server passed in.
    void (*change)(MailSettings&, const LoopbackSmtp&);
};

// Each row departs from the working setup in one place, either a server option or a changed
// setting, so a refusal has a single cause.
const Refusal kRefusals[] = {
    {"WrongPassword", {}, [](MailSettings& s, const LoopbackSmtp&) { s.password = "not-it"; }},
    {"RecipientRefused", {"--refuse-recipient"}, [](MailSettings&, const LoopbackSmtp&) {}},
    // The password would go in the clear: never sent to a server that does not offer STARTTLS.
    {"NoStartTls", {"--no-starttls"}, [](MailSettings&, const LoopbackSmtp&) {}},
    // A certificate nobody vouches for: the system's authorities do not know the test's own.
    {"UntrustedCertificate", {}, [](MailSettings& s, const LoopbackSmtp&) { s.caFile.clear(); }},
    // The same server by a name its certificate does not carry.
    {"CertificateForAnotherName", {}, [](MailSettings& s, const LoopbackSmtp&) { s.host = "localhost"; }},
    {"ServerDown", {}, [](MailSettings& s, const LoopbackSmtp&) { s.port = LoopbackSmtp::ClosedPort(); }},
};

class SmtpRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(SmtpRefusalTest, IsReportedAsNotSentAndNothingArrives) {
    LoopbackSmtp server(GetParam().serverOptions);
    ASSERT_TRUE(server.started());
    MailSettings settings = SettingsFor(server);
    // Applied after the settings are filled in, otherwise the working values would overwrite the
    // case's change.
    GetParam().change(settings, server);
    const MailResult result = Send(settings);
    EXPECT_FALSE(result.sent);
    EXPECT_FALSE(result.error.empty());
    // Looks for the password this case really used: in WrongPassword that is "not-it", not the
    // server's own.
    EXPECT_EQ(result.error.find(settings.password), std::string::npos) << "the password is never reported";
    EXPECT_TRUE(server.Received().empty());
}

// GoogleTest accepts only letters, digits and underscores here, and the names must be unique
// within the suite.
std::string RefusalName(const testing::TestParamInfo<Refusal>& row) {
    return row.param.name;
}
INSTANTIATE_TEST_SUITE_P(Cases, SmtpRefusalTest, testing::ValuesIn(kRefusals), RefusalName);

TEST(SmtpMailerTest, TheJobSendsOffTheCallingThreadAndIsPolled) {
    LoopbackSmtp server({"--delay", "1"});
    ASSERT_TRUE(server.started());
    platform::MailSendJob job(SettingsFor(server), Survey());
    EXPECT_FALSE(job.Poll().has_value()) << "the caller is not held while the server answers";
    std::optional<MailResult> result;
    // Gives up after 2000 polls 10 ms apart, about 20 seconds, so a stuck job fails the test
    // rather than hanging it. Stopping at the first value also keeps a later poll from overwriting
    // it.
    for (int i = 0; i < 2000 && !result; ++i) {
        result = job.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->sent) << result->error;
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST(SmtpMailerTest, AJobLeftRunningIsCancelledWhenDropped) {
    LoopbackSmtp server({"--delay", "30"});
    ASSERT_TRUE(server.started());
    const auto start = std::chrono::steady_clock::now();
    { platform::MailSendJob job(SettingsFor(server), Survey()); }
    // The braces above destroy the job at once, so this times its destructor. The bound lies below
    // the 20-second timeout in the settings, so merely waiting for that timeout would fail.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(MailMessageTest, QuotedPrintableKeepsLinesShortAndEncodesWhatIsNotPlainAscii) {
    const std::string encoded = MailMessage::QuotedPrintable(std::string(200, 'a') + "=é \nnext");
    std::size_t start = 0;
    while (start < encoded.size()) {
        const std::size_t end = encoded.find("\r\n", start);
        const std::size_t stop = end == std::string::npos ? encoded.size() : end;
        // The limit of 76 leaves out the line break itself, which is why the next start skips two
        // characters.
        EXPECT_LE(stop - start, 76u);
        start = stop + 2;
    }
    // The equals sign becomes =3D, the two UTF-8 bytes of é become =C3=A9, and the space is
    // written =20 because it ends a line, where mail transport may strip it. The bare newline
    // turns into CRLF.
    EXPECT_NE(encoded.find("=3D=C3=A9=20\r\nnext"), std::string::npos) << encoded;
}

struct SettingsCase {
    const char* name;
    const char* text;
    // File permission bits in octal: 0640 adds reading by the group, 0644 by everyone.
    unsigned mode;
    bool usable;
};

// Apart from NotJson, each unusable row differs from Complete in one field or in its mode. The raw
// strings leave \r\n as JSON escapes, so the line break in HeaderInAddress appears only once the
// text is parsed. Port 70000 is above the 65535 maximum.
const SettingsCase kSettings[] = {
    {"Complete", R"({"host":"mail.example.com","username":"u","password":"p","from":"a@b.c","to":"d@e.f"})",
     0600, true},
    {"ReadableByOthers",
     R"({"host":"mail.example.com","username":"u","password":"p","from":"a@b.c","to":"d@e.f"})", 0644, false},
    {"ReadableByGroup",
     R"({"host":"mail.example.com","username":"u","password":"p","from":"a@b.c","to":"d@e.f"})", 0640, false},
    {"NoPassword", R"({"host":"mail.example.com","username":"u","from":"a@b.c","to":"d@e.f"})", 0600, false},
    {"NoRecipient", R"({"host":"mail.example.com","username":"u","password":"p","from":"a@b.c"})", 0600,
     false},
    {"HeaderInAddress",
     R"({"host":"mail.example.com","username":"u","password":"p","from":"a@b.c\r\nBcc: x@y.z","to":"d@e.f"})",
     0600, false},
    {"PathInHost", R"({"host":"evil.example/x?","username":"u","password":"p","from":"a@b.c","to":"d@e.f"})",
     0600, false},
    {"PortOutOfRange",
     R"({"host":"mail.example.com","port":70000,"username":"u","password":"p","from":"a@b.c","to":"d@e.f"})",
     0600, false},
    {"NotJson", "host = mail.example.com", 0600, false},
};

class MailSettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(MailSettingsTest, OnlyACompleteFileOfTheUsersOwnIsUsed) {
    TempDir dir;
    const auto file = dir.path() / MailSettings::kFileName;
    WriteFileWithMode(file, GetParam().text, GetParam().mode);
    std::string problem;
    const auto settings = MailSettings::Load(file, problem);
    EXPECT_EQ(settings.has_value(), GetParam().usable) << problem;
    // A problem is reported exactly when the settings are refused.
    EXPECT_EQ(problem.empty(), GetParam().usable);
    // Searched with its quotes, as a bare p would turn up in ordinary words.
    EXPECT_EQ(problem.find("\"p\""), std::string::npos);
    if (settings) {
        // Only Complete gets this far, and it names no port.
        EXPECT_EQ(settings->port, 587) << "the submission port unless another is given";
    }
}

std::string SettingsName(const testing::TestParamInfo<SettingsCase>& row) {
    return row.param.name;
}
INSTANTIATE_TEST_SUITE_P(Cases, MailSettingsTest, testing::ValuesIn(kSettings), SettingsName);

TEST(MailSettingsTest, NoFileMeansNoMail) {
    TempDir dir;
    std::string problem;
    EXPECT_FALSE(MailSettings::Load(dir.path() / MailSettings::kFileName, problem).has_value());
    EXPECT_NE(problem.find("no mail settings"), std::string::npos) << problem;
}

}  // namespace
}  // namespace zintra_test
