#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/host/StopRequest.h"
#include "platform/xml/XmlDocument.h"

// A stop request ends the reading of outside XML once its grace has passed, so that a huge answer cannot hold
// the service past its stop; reading that begins within the grace still ends normally.
namespace morvant::platform::xml {
namespace {

TEST(XmlStopRequest, ReadingEndsOnlyOnceTheGraceHasPassed) {
    std::string big = "<a>";
    for (int i = 0; i < 200000; ++i) {
        big += "<b>text</b>";
    }
    big += "</a>";
    std::atomic<bool> stop{false};
    const host::StopFlagScope scope(stop);
    EXPECT_NO_THROW(Document::ParseBytes(big, ParseMode::Outside, ""));

    stop = true;
    EXPECT_NO_THROW(Document::ParseBytes(big, ParseMode::Outside, "")) << "within the grace";
    std::this_thread::sleep_for(std::chrono::milliseconds(5200));
    try {
        Document::ParseBytes(big, ParseMode::Outside, "");
        ADD_FAILURE() << "read to its end after the grace";
    } catch (const XmlError& e) {
        EXPECT_NE(std::string(e.what()).find("stop request"), std::string::npos) << e.what();
    }

    stop = false;
    EXPECT_NO_THROW(Document::ParseBytes(big, ParseMode::Outside, "")) << "a request taken back";
}

}  // namespace
}  // namespace morvant::platform::xml
