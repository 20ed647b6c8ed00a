// Only web addresses are handed to the system.
#include <gtest/gtest.h>

#include "platform/services/UrlOpener.h"

namespace {

// The scheme matches in either case, but a web scheme alone is not enough: an address with nothing
// after it, or with a space or line break inside, is refused.
TEST(UrlOpener, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {{"https://play.google.com/store/apps/details?id=x", true},
                          {"HTTP://example.org", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://", false},
                          {"https://example.org/a b", false},
                          {"https://example.org/\n--flag", false},
                          {"", false}};
    // The mode is shared by the whole process, so it is set before the first Open and reset after
    // the loop.
    platform::UrlOpener::SetRecordOnly(true);
    for (const auto& c : cases) {
        EXPECT_EQ(platform::UrlOpener::IsWebAddress(c.url), c.web) << c.url;
        EXPECT_EQ(platform::UrlOpener::Open(c.url), c.web) << c.url;
        if (c.web) {
            EXPECT_EQ(platform::UrlOpener::lastOpened(), c.url);
        }
    }
    platform::UrlOpener::SetRecordOnly(false);
}

}  // namespace
