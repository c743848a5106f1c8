#pragma once

// The client's roads to the server under faults: for each server path the client calls, the
// screen that makes the call (a road), and the faults a server or a network can put on it.
// RoadsUnderFaultsTest plays every road under every fault; ClientPathsTest checks that the
// roads and the list of paths left out together name every path the client's code calls, and
// that the Sandbox serves each of them.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Platform/Testing/ScreenDriver.h"
#include "support/LiveSandbox.h"
#include "support/ShellTestSupport.h"

class AppDelegate;
class MainNavigationController;
namespace platform {
class Button;
class View;
}  // namespace platform

namespace faults {

enum class Fault {
    dropped,         // the connection closes without an answer
    delayed,         // the answer comes after the client's time-out
    html,            // an HTML page instead of JSON
    http500,         // HTTP 500 with a body that says success
    refused,         // `success` 0 with a message
    code5,           // the server faults 5, 7 and 8
    code6LoggedOut,  // not logged in, `logined` 0: the session has gone
    code6LoggedIn,   // not logged in, `logined` 1
    code7,
    code8,
    msgText,      // `success` 1 with `msg` a text where a dictionary is read
    nulls,        // `success` 1 with `msg` (and the lists' `data` and `page`) null
    keysMissing,  // `success` 1 with an empty `msg`
};

std::vector<Fault> allFaults();
std::string nameOf(Fault fault);

// What the server says in the refusal of the table.
inline constexpr const char* kRefusalText = "故障演练：服务器拒绝了这次请求";

class Harness;

// One screen making one call: the path under fault and how to get the screen to make it.
struct Road {
    std::string path;  // relative to the API base address (the web site's for the banners)
    std::string name;  // the test's name: letters and digits
    // The call loads what the screen shows (no user action asked for it): a refusal of it needs
    // no message, the screen stays as it was.
    bool read = false;
    // Faults after which this screen rightly says nothing: a load whose screen keeps what it
    // shows, silently, by design (its code says so).
    std::set<Fault> quiet;
    // The screen's own words for a failure of the call, besides toasts and alerts (a result
    // page that says it failed, say).
    std::string failureText;
    // An accepted answer changes the session with what the user gave (a new number, a nickname,
    // a logout): a well-formed `success` 1 of the wrong shape may change it too.
    bool changesSession = false;
    // The call moves money or creates an order: it may reach the server at most once.
    bool money = false;
    // The call carries the logged-in user's token, so a code 6 for it ends that session; the
    // public catalogue's calls go without it, logged in or not, and end nothing.
    bool carriesSession = true;
    // The call is a money action whose answer, lost after it went out (no answer, HTTP 5xx, a
    // page), makes its outcome unknown: the screen looks for it and ends on its result or in the
    // "being checked" state, never on the form ready to send it again. Its screen is then played
    // with the server acting first, and a second tap.
    bool checksOutcome = false;
    // What the screen finds once the server acted: the action among the figures or records it
    // asks for, and so its result; else (an order whose id was in the lost answer) nothing, and it
    // is being checked.
    bool findsItsResult = false;
    // The demo user to log in first; empty: none.
    std::string user = "13800000001";
    // Opens the screen and brings it to where its next step makes the call (the fault is put on
    // the path afterwards). May be empty when `act` opens the screen itself.
    std::function<void(Harness&)> prepare;
    // What the user does to make the call.
    std::function<void(Harness&)> act;
    // Whether the screen now tells of a success (a result page, say), besides success toasts.
    std::function<bool(Harness&)> showsSuccess;
};

// The faults after which a screen that loads silently says nothing.
std::set<Fault> silentLoad();

// A form left the screen for its result: not for the login screen, which takes the place of a
// form whose session the server ended.
bool leftForItsResult(Harness& h, bool formShows);

// One row of the table: a road of table() and a fault.
struct FaultCase {
    size_t road;
    Fault fault;
};

// Every road, grouped by screens.
std::vector<Road> allRoads();
// The same, made once.
const std::vector<Road>& roadTable();
std::vector<Road> sessionRoads();
std::vector<Road> productRoads();
std::vector<Road> purchaseRoads();
std::vector<Road> fundingRoads();
std::vector<Road> accountRoads();
std::vector<Road> wealthRoads();
std::vector<Road> fundRoads();
std::vector<Road> promoRoads();

// The order-confirm page shared by claims and 鲸鲸宝 (RoadsPurchase.cpp): opened for an amount
// of a claim as its detail page opens it, its pay button, the wait until its figures are in, and
// whether the pay sheet is up (the order was made).
void openOrderPage(Harness& h, const std::string& claimId, const std::string& amount);
std::shared_ptr<platform::Button> orderPayButton(Harness& h);
void waitUntilOrderReady(Harness& h);
bool orderSheetUp(Harness& h);
// From a ready order page: the order is made and the password typed into the pay sheet.
void makeOrderAndTypePassword(Harness& h);
// The fund purchase page for 1000 of a period (RoadsFund.cpp), its split in and the password
// typed into its pop-up: the next tap on 确定 makes the order.
void openFundPurchaseToPassword(Harness& h);

// A form of a web page the client shows, posted when the user taps its submit button: a money
// action the client does not post itself (the payment service's cashier confirms a payment on
// its own page). Each load of the page opens a ticket, a payment of its own; its form confirms
// it. When the confirm's outcome is unknown, leaving the page ends on the flow's own end screen.
struct WebFormRoad {
    std::string name;  // the test's name: letters and digits
    std::string user;  // the demo user to log in first
    // The page whose every load opens a new ticket, and the requests that made the order it pays:
    // none is asked again once the form was posted.
    std::string ticketPath;
    std::vector<std::string> orderPaths;
    std::string formPath;  // where the form posts (relative to the server's root)
    std::string submitTitle;
    // Brings the user through the client's own screens to the page with its form filled in.
    std::function<void(Harness&)> prepare;
    // The flow's own end screen shows (its result, or where its result shows).
    std::function<bool(Harness&)> showsEnd;
};
std::vector<WebFormRoad> webFormRoads();
// The field of the payment service's page for the SMS code of its ticket.
inline constexpr const char* kCashierCodePlaceholder = "短信验证码";
// Taps the back button of the navigation bar, as the top screen shows it.
void tapBarBack(Harness& h);

// Paths the client's code names that no road plays, each with the reason.
struct PathLeftOut {
    enum class Kind {
        api,     // a JSON road of the API (or the web site) the Sandbox serves
        page,    // a web page a web view loads, under the web pages' address or the API's
        marker,  // an address the client only recognises (a return address); it never calls it
    };
    std::string path;
    Kind kind = Kind::api;
    std::string reason;
};
std::vector<PathLeftOut> pathsLeftOut();

// The test's world: the Sandbox, the real HTTP client, the app's scenes and a window with a
// navigation stack over a blank opener.
class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    platform::testing::ScreenDriver& app() { return *app_; }
    testsupport::LiveSandbox& live() { return live_; }
    sandbox::TestServer& server() { return live_.server(); }
    platform::testing::PlatformTestScope& platform() { return scope_.platform; }

    // Logs the demo user in as the login screen would leave the session.
    void logIn(const std::string& mobile);
    // Starts the app through its delegate as the system starts it: its window takes the bare
    // stack's place, and screens are pushed on its tab shell's first tab. For a user who is
    // logged in already, without the gesture lock at start.
    void startApp();
    // The road's user logged in (or the default token fetched, as the app does at start), its
    // screen opened and at rest, no HUD showing: ready for the fault. Fails the test otherwise.
    void openRoad(const Road& road);
    // Pushes the screen onto the stack, as its opener would.
    void push(std::shared_ptr<platform::ViewController> screen);
    // Runs the main loop until `done` holds (false after the cap).
    bool pumpUntil(const std::function<bool()>& done,
                   platform::Duration cap = testsupport::LiveSandbox::kPumpCap);
    // Runs until no request is in flight for a moment (or a cap passed: false).
    bool settle();
    // Runs until the screen shows `text` (false after the cap).
    bool waitFor(const std::string& text);
    // Taps the view showing `text`; fails the test when nothing took it, unless taps may miss.
    void tap(const std::string& text);
    void tap(const platform::View& view);
    // A second tap on a screen that may have changed under the user's finger (a form covered by
    // the "being checked" state): a tap that nothing takes is no failure.
    void setTapsMayMiss(bool mayMiss) { tapsMayMiss_ = mayMiss; }
    void type(const std::string& placeholder, const std::string& text);

    // How many requests to `path` the client has sent in this test.
    size_t sentTo(const std::string& path) const;
    // Requests in flight through the client now.
    int inFlight() const;
    // Caps the time the client waits for the answer to a request to `path` once the request
    // went out (the delay fault).
    void capAnswerTime(const std::string& path, platform::Duration time);
    // Keeps the answers to requests to `path` from the screen until releaseAnswers(): for the
    // screen they stay in flight however quickly the server and however slowly the machine runs.
    void holdAnswers(const std::string& path);
    size_t heldAnswers() const;
    // Hands the held answers to the main loop, in the order they came, and holds no more.
    void releaseAnswers();

    // The texts seen on the screen since the last call, sampled while pumping.
    std::set<std::string>& seenTexts() { return seen_; }
    void sampleTexts();

private:
    struct Watch;
    shelltest::ShellScope scope_;
    testsupport::LiveSandbox live_;
    std::shared_ptr<Watch> watch_;
    std::shared_ptr<MainNavigationController> stack_;
    std::unique_ptr<platform::testing::ScreenDriver> app_;
    std::shared_ptr<AppDelegate> delegate_;
    std::set<std::string> seen_;
    bool tapsMayMiss_ = false;
};

}  // namespace faults
