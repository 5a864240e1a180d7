/*
 * Checks how WebPageOpener opens a page through a fake browser that records each call as a text
 * event. When the browser program file exists, each opening starts it with the quoted program path
 * followed by the URL. When it does not, the first opening creates an automated browser, makes it
 * visible and navigates it, and the opener keeps that browser for later openings. Before reusing
 * it, the opener looks for an IEFrame window: a found window is navigated and brought forward,
 * while none releases the held browser and creates a fresh one. The file test runs on every
 * opening, so a program that appears later takes over from automation.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "actions/web_page_opener.h"
#include "fake_services.h"

namespace {

using Events = std::vector<std::string>;
// The program path that is tested before each opening; it counts as present only in the tests that
// insert it into existingFiles.
const std::string kBrowser = "C:\\Program Files\\Internet Explorer\\iexplore.exe";

struct Opener : ::testing::Test {
  fakes::FakeBrowser browser;
  actions::WebPageOpener opener{browser};
};

TEST_F(Opener, BrowserProgramPresentIsStartedWithTheQuotedPathAndTheUrl) {
  browser.existingFiles.insert(kBrowser);
  // A window handle is set only to show that the start path never consults it: no find or
  // foreground event is logged.
  browser.ieFrame = 77;
  opener.OpenWebPage("http://example.com/a b");
  opener.OpenWebPage("https://get.adobe.com/reader/");
  EXPECT_EQ(browser.events, (Events{"exists " + kBrowser,
                                    "start \"" + kBrowser + "\" http://example.com/a b",
                                    "exists " + kBrowser,
                                    "start \"" + kBrowser + "\" https://get.adobe.com/reader/"}));
  EXPECT_EQ(browser.automationsCreated, 0);
}

TEST_F(Opener, FirstOpeningWithoutTheProgramDrivesAVisibleAutomatedBrowser) {
  opener.OpenWebPage("http://one/");
  EXPECT_EQ(browser.events, (Events{"exists " + kBrowser, "create #1", "#1 visible 1", "#1 navigate http://one/"}));
  EXPECT_EQ(browser.automationsAlive, 1);
}

TEST_F(Opener, LaterOpeningReusesTheHeldBrowserAndBringsItForward) {
  opener.OpenWebPage("http://one/");
  browser.ieFrame = 4242;
  browser.events.clear();
  opener.OpenWebPage("http://two/");
  EXPECT_EQ(browser.events,
            (Events{"exists " + kBrowser, "find IEFrame", "#1 navigate http://two/", "foreground 4242"}));
  EXPECT_EQ(browser.automationsCreated, 1);
}

// The user closed the browser: showing nothing would leave the click
// without any effect, so a fresh browser is brought up instead.
TEST_F(Opener, ClosedBrowserIsReplacedByAFreshOne) {
  opener.OpenWebPage("http://one/");
  // With the window lookup finding nothing, the held automation #1 is released before #2 is
  // created, so only one automation stays alive.
  browser.ieFrame = 0;
  browser.events.clear();
  opener.OpenWebPage("http://two/");
  EXPECT_EQ(browser.events, (Events{"exists " + kBrowser, "find IEFrame", "#1 released", "create #2",
                                    "#2 visible 1", "#2 navigate http://two/"}));
  EXPECT_EQ(browser.automationsAlive, 1);
  EXPECT_TRUE(browser.foregrounded.empty());
}

TEST_F(Opener, FailedCreationHoldsNothingAndIsTriedAgain) {
  browser.creationFailure = "Invalid class string";
  try {
    opener.OpenWebPage("http://one/");
    FAIL() << "the automation error must reach the error report";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid class string");
  }
  browser.creationFailure.reset();
  browser.ieFrame = 9;  // another browser window; nothing of ours is held
  browser.events.clear();
  opener.OpenWebPage("http://two/");
  EXPECT_EQ(browser.events, (Events{"exists " + kBrowser, "create #1", "#1 visible 1", "#1 navigate http://two/"}));
}

TEST_F(Opener, ProgramAppearingLaterTakesOverFromAutomation) {
  opener.OpenWebPage("http://one/");
  browser.existingFiles.insert(kBrowser);
  browser.events.clear();
  opener.OpenWebPage("http://two/");
  EXPECT_EQ(browser.events, (Events{"exists " + kBrowser, "start \"" + kBrowser + "\" http://two/"}));
}

}  // namespace
