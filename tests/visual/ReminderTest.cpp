// Minimising the game's window leaves its reminders with the desktop's notification service at
// their moment, and bringing the window back closes them. The game runs under Xvfb on a private
// session bus whose notification service is a recording stand-in; with no window manager on the
// virtual display, xprop sets and clears the window's hidden state as a window manager would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

bool Has(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

bool HasPythonBus() {
    return std::system("/usr/bin/python3 -c 'import dbus, gi' >/dev/null 2>&1") == 0;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReminderTest, MinimisingShowsTheRemindersAndRestoringClosesThem) {
    for (const char* tool : {"xvfb-run", "dbus-run-session", "xdotool", "xprop"})
        if (!Has(tool)) GTEST_SKIP() << "needs " << tool;
    if (!HasPythonBus()) GTEST_SKIP() << "needs python3-dbus and python3-gi";
    TempDir dir;
    const std::string listener = std::string(ZINTRA_TEST_ASSETS) + "/../visual/notification_listener.py";
    const std::string log = (dir.path() / "calls.jsonl").string();
    // The waits are generous (the loops end as soon as the call is seen): under a full parallel
    // run the window and the notification can take many seconds to come.
    // The local clock is set to about noon, out of the quiet hours, whatever the hour of the run.
    const std::string inner =
        "/usr/bin/python3 " + listener + " " + log +
        " & bus=$!; "
        "for i in $(seq 50); do grep -q ready " +
        log +
        " 2>/dev/null && break; sleep 0.1; done; "
        "off=$(( $(date -u +%H | sed 's/^0//') - 12 )); "
        "TZ=NOON$off ZINTRA_NOTIFICATION_DELAY=2 " +
        std::string(ZINTRA_BINARY) + " --data-dir " + (dir.path() / "data").string() +
        " --seconds 120 & game=$!; "
        "for i in $(seq 100); do w=$(xdotool search --name Zintra 2>/dev/null | head -1); "
        "[ -n \"$w\" ] && break; sleep 0.2; done; sleep 2; "
        "xprop -id $w -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN; "
        "for i in $(seq 150); do grep -q '\"Notify\"' " +
        log +
        " && break; sleep 0.2; done; "
        "xprop -id $w -remove _NET_WM_STATE; "
        "for i in $(seq 150); do grep -q CloseNotification " +
        log +
        " && break; sleep 0.2; done; "
        "kill $game; wait $game; kill $bus";
    const ProcessResult run = ZintraProcess({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24",
                                             "dbus-run-session", "--", "sh", "-c", inner},
                                            dir.path())
                                  .Wait();
    const std::string calls = ReadAll(log);
    // A fresh record at full energy with nothing in the shop and no spin taken: the comeback alone.
    EXPECT_NE(calls.find("\"summary\": \"Those creatures are wreaking havoc\""), std::string::npos)
        << calls << run.err;
    EXPECT_NE(calls.find("\"category\": \"Comeback\""), std::string::npos) << calls;
    EXPECT_NE(calls.find("icons/zintra.png\""), std::string::npos) << calls;
    EXPECT_NE(calls.find("{\"call\": \"CloseNotification\", \"id\": 1}"), std::string::npos)
        << calls << run.err;
}

}  // namespace
}  // namespace zintra_test
