// The web view against the scripted HTTP client and the manual clock: what a page shows, what
// each navigation asks and fetches, and the order of the delegate's reports.
#include "Platform/UIKit/WebView.h"

#include <gtest/gtest.h>

#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Label.h"

namespace {

using namespace std::chrono_literals;
using Answer = platform::FakeHttpClient::Answer;
using Events = std::vector<std::string>;

const char* codeName(platform::WebError::Code code) {
    switch (code) {
        case platform::WebError::Code::Timeout:
            return "timeout";
        case platform::WebError::Code::Connection:
            return "connection";
        case platform::WebError::Code::Tls:
            return "tls";
        case platform::WebError::Code::BadAddress:
            return "badAddress";
        case platform::WebError::Code::TooManyRedirects:
            return "tooManyRedirects";
        case platform::WebError::Code::ServerError:
            return "serverError";
    }
    return "?";
}

std::string describe(const platform::FormPostOutcome& outcome) {
    using Kind = platform::FormPostOutcome::Kind;
    const char* kind = outcome.kind == Kind::Answered  ? "answered"
                       : outcome.kind == Kind::NotSent ? "notSent"
                                                       : "unknown";
    return std::string(kind) + " " + std::to_string(outcome.status);
}

// Writes down every report (how a POST ended apart, in `posts`, and as the last event before the
// end it precedes); refuses the addresses that contain one of `refused`.
class WebViewRecorder : public platform::WebViewDelegate {
public:
    Events events;
    Events posts;
    std::vector<std::string> refused;

    bool shouldStartLoadWithRequest(platform::WebView&, const platform::HttpRequest& request,
                                    platform::WebNavigationType type) override {
        events.push_back(std::string("ask ") + webNavigationTypeName(type) +
                         (request.method == platform::HttpMethod::Post ? " POST " : " ") + request.url);
        for (const auto& text : refused) {
            if (request.url.find(text) != std::string::npos) return false;
        }
        return true;
    }
    void webViewDidStartLoad(platform::WebView&) override { events.push_back("start"); }
    void webViewDidFinishLoad(platform::WebView& web) override { events.push_back("finish " + web.title()); }
    void didFailLoadWithError(platform::WebView&, const platform::WebError& error) override {
        events.push_back(std::string("fail ") + codeName(error.code));
    }
    void formPostDidEnd(platform::WebView&, const platform::FormPostOutcome& outcome) override {
        posts.push_back(describe(outcome) + " before event " + std::to_string(events.size()));
    }
};

constexpr const char* kHost = "https://pay.example";

std::string page(const std::string& title, const std::string& body) {
    return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

// A web view of its own in the window of a fresh platform, for one case of a table.
struct FreshWebView {
    FreshWebView() {
        view->setDelegate(listener);
        screen->view()->addSubview(view);
    }
    platform::testing::PlatformTestScope scope;
    std::shared_ptr<platform::ViewController> screen = std::make_shared<platform::ViewController>();
    platform::testing::ScreenDriver driver{scope, screen};
    std::shared_ptr<platform::WebView> view =
        std::make_shared<platform::WebView>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<WebViewRecorder> listener = std::make_shared<WebViewRecorder>();
};

class WebViewTest : public ::testing::Test {
protected:
    WebViewTest() {
        web->setDelegate(recorder);
        screen->view()->addSubview(web);
    }

    // Serves `html` at `path` of the host.
    void serve(const std::string& path, const std::string& html) {
        scope.http().respond(path, Answer::ok(html));
    }
    // Loads `path` of the host and lets its answer come.
    void open(const std::string& path) {
        web->loadRequest(platform::HttpRequest::get(std::string(kHost) + path));
        app.runUntilIdle();
    }
    Events take() { return std::exchange(recorder->events, {}); }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<platform::ViewController> screen = std::make_shared<platform::ViewController>();
    platform::testing::ScreenDriver app{scope, screen};
    std::shared_ptr<platform::WebView> web =
        std::make_shared<platform::WebView>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<WebViewRecorder> recorder = std::make_shared<WebViewRecorder>();
};

TEST_F(WebViewTest, APageShowsAsViewsAndItsLoadIsReportedInOrder) {
    serve("pay/cashier", page("连连支付 &amp; 鲸鲸", R"(
        <h2>短信验证</h2><p>验证码已发送至尾号 <b>0001</b> 的手机</p>
        <script>alert('never')</script>
        <form method="post" action="confirm">
          <input type="number" name="code" placeholder="短信验证码" maxlength="6">
          <input type="password" name="pwd" placeholder="支付密码">
          <button>确认支付</button>
        </form>
        <a href="/dummy_url.htm">返回商户</a>)"));
    web->loadRequest(platform::HttpRequest::get(std::string(kHost) + "/pay/cashier?ticket=7"));
    EXPECT_EQ(take(), (Events{"ask other https://pay.example/pay/cashier?ticket=7", "start"}));
    EXPECT_TRUE(web->isLoading());
    app.runUntilIdle();

    EXPECT_EQ(take(), (Events{"finish 连连支付 & 鲸鲸"}));
    EXPECT_FALSE(web->isLoading());
    const platform::HttpRequest sent = scope.http().lastRequest();
    EXPECT_FALSE(sent.followRedirects);
    EXPECT_EQ(web->request().url, "https://pay.example/pay/cashier?ticket=7");
    EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("document.title"), "连连支付 & 鲸鲸");
    EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("document.cookie"), "");
    for (const char* text : {"短信验证", "验证码已发送至尾号 ", "0001", "确认支付", "返回商户"}) {
        EXPECT_TRUE(app.shows(text)) << text;
    }
    EXPECT_FALSE(app.shows("alert('never')"));
    const auto heading = std::dynamic_pointer_cast<platform::Label>(web->blockViews().at(0));
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->font().isBold());
    EXPECT_GT(heading->font().pointSize(), 17);

    // Typed input keeps to the field's kind and length; a password field is secure.
    const auto code = app.findTextField("短信验证码");
    ASSERT_TRUE(code);
    EXPECT_FALSE(app.type(*code, "12a34567"));  // the letter and the seventh digit do not go in
    EXPECT_EQ(code->text(), "123456");
    EXPECT_EQ(code->keyboardType(), platform::KeyboardType::NumberPad);
    EXPECT_TRUE(app.findTextField("支付密码")->isSecureTextEntry());
}

// Texts of a block flow as one: a bold run goes on where the text before it ends, on the same
// line and with no gap, the text after it follows it, and the line breaks by the Chinese rules
// ("天" goes down with the "，" that may not start a line).
TEST_F(WebViewTest, ATextThatDoesNotFitTheRestOfItsLineFillsItAndGoesOnBelow) {
    web->loadHTMLString("<p>新手标年化收益 <b>12.00%</b>，100 元起投，期限 30 天，到期还本付息。</p>",
                        "https://pay.example/");
    app.runUntilIdle();
    std::vector<std::shared_ptr<platform::Label>> labels;
    for (const auto& view : web->scrollView()->subviews().back()->subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view)) labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0]->text(), "新手标年化收益 ");
    EXPECT_EQ(labels[1]->text(), "12.00%");
    EXPECT_TRUE(labels[1]->font().isBold());
    EXPECT_EQ(labels[2]->text(), "，100 元起投，期限 30");
    EXPECT_EQ(labels[3]->text(), "天，到期还本付息。");
    // Fixed metrics at 15 points: seven wide characters and a space, then six narrow ones.
    EXPECT_EQ(labels[1]->frame().x(), 16 + 112.5);
    EXPECT_EQ(labels[2]->frame().x(), 16 + 112.5 + 45);
    for (const auto& label : {labels[1], labels[2]}) EXPECT_EQ(label->frame().y(), labels[0]->frame().y());
    EXPECT_LE(labels[2]->frame().maxX(), 375 - 16 + 1);
    EXPECT_EQ(labels[3]->frame().x(), 16);
    EXPECT_GT(labels[3]->frame().y(), labels[2]->frame().maxY());
}

// A bold run after a text that wraps goes on in the text's last line, where the text ends; a
// link that does not fit the rest of its line goes to the next one whole.
TEST_F(WebViewTest, InlineRunsGoOnWhereTheTextBeforeThemEnds) {
    serve("activity/invite.htm", page("邀请有奖", R"(
        <p>出借人应当仔细阅读本协议的全部条款并了解出借风险，邀请好友注册并完成投资，双方各得 <b>10 元</b>现金红包。</p>
        <p>注册即表示您已阅读并同意鲸鲸理财的<a href="/agreement.htm">《鲸鲸理财注册协议》</a>及相关条款</p>)"));
    open("/activity/invite.htm");
    take();
    const auto text =
        app.find("出借人应当仔细阅读本协议的全部条款并了解出借风险，邀请好友注册并完成投资，双方各得 ");
    const auto bold = app.find("10 元");
    const auto after = app.find("现金红包。");
    ASSERT_TRUE(text && bold && after);
    // Fixed metrics at 15 points: 22 characters a line, 18 points high and 4 apart. The text's
    // second line holds 19 characters and a space.
    EXPECT_EQ(text->frame(), (platform::Rect{16, 16, 343, 40}));
    EXPECT_EQ(bold->frame().origin, (platform::Point{16 + 19 * 15 + 7.5, 16 + 22}));
    EXPECT_EQ(after->frame().origin, (platform::Point{16, 16 + 44}));

    const auto agreement = app.find("《鲸鲸理财注册协议》");
    ASSERT_TRUE(agreement);
    EXPECT_EQ(agreement->frame().x(), 16);
    EXPECT_EQ(app.find("及相关条款")->frame().x(), 16 + 150);
    ASSERT_TRUE(app.tap("《鲸鲸理财注册协议》"));
    EXPECT_EQ(take().front(), "ask link https://pay.example/agreement.htm");
}

// A page too large to read and lay out at once on the main loop finishes with a plain message
// in its place; one at the limit shows.
TEST(WebViewPageLimitTest, APageOverTheLimitShowsAMessageInstead) {
    const std::string head = "<p>协议全文</p><!--";
    for (const size_t size : {platform::WebView::kMaxPageBytes, platform::WebView::kMaxPageBytes + 1}) {
        FreshWebView f;
        f.scope.http().respond("big.htm",
                               Answer::ok(head + std::string(size - head.size() - 3, 'x') + "-->"));
        f.view->loadRequest(platform::HttpRequest::get(std::string(kHost) + "/big.htm"));
        f.driver.runUntilIdle();
        const bool tooLarge = size > platform::WebView::kMaxPageBytes;
        EXPECT_EQ(f.listener->events.back(), "finish ") << size;
        EXPECT_EQ(f.driver.shows("协议全文"), !tooLarge) << size;
        EXPECT_EQ(f.driver.shows("页面过大，无法显示"), tooLarge) << size;
    }
}

TEST_F(WebViewTest, LinksResolveAgainstThePageAndFragmentsAndOtherSchemesAreAskedNotFetched) {
    serve("m/index.htm", page("首页", R"~(<a href="detail.htm?id=1">详情</a> <a href="#rules">规则</a>
        <a href="tel:4008001234">客服电话</a> <a href="../blocked.htm">拦截</a> <a href="javascript:void(0)">脚本</a>)~"));
    serve("m/detail.htm", page("详情页", "<p>详情内容</p>"));
    recorder->refused = {"blocked"};
    open("/m/index.htm");
    take();
    const size_t fetched = scope.http().requestCount();

    EXPECT_TRUE(app.tap("规则"));
    EXPECT_TRUE(app.tap("客服电话"));
    EXPECT_TRUE(app.tap("拦截"));
    EXPECT_TRUE(app.tap("脚本"));
    app.runUntilIdle();
    EXPECT_EQ(take(), (Events{"ask link https://pay.example/m/index.htm#rules", "ask link tel:4008001234",
                              "ask link https://pay.example/blocked.htm"}));
    EXPECT_EQ(scope.http().requestCount(), fetched);
    EXPECT_EQ(web->request().url, "https://pay.example/m/index.htm#rules");
    EXPECT_EQ(platform::Application::shared().openedURLs(), (std::vector<std::string>{"tel:4008001234"}));
    EXPECT_FALSE(web->isLoading());

    EXPECT_TRUE(app.tap("详情"));
    app.runUntilIdle();
    EXPECT_EQ(take(), (Events{"ask link https://pay.example/m/detail.htm?id=1", "start", "finish 详情页"}));
    EXPECT_TRUE(app.shows("详情内容"));
    EXPECT_FALSE(app.shows("详情"));
    EXPECT_TRUE(web->canGoBack());
}

TEST_F(WebViewTest, FormsSendTheirFieldsAndAPostIsNeverSentAgainOnItsOwn) {
    serve("shop/form.htm", page("表单", R"(
        <form action="search.htm?old=1#x"><input type="hidden" name="ticket" value="t 1">
          <input name="name" placeholder="姓名"><input type="submit" name="go" value="查询"><input type="submit" name="other" value="其他"></form>
        <form method="post" action="/shop/pay.htm"><input type="hidden" name="ticket" value="t2">
          <input type="password" name="pwd" placeholder="密码"><button>付款</button></form>)"));
    serve("shop/search.htm", page("结果", "<p>查询结果</p>"));
    serve("shop/pay.htm", page("已付款", "<p>付款成功</p>"));
    open("/shop/form.htm");
    take();

    ASSERT_TRUE(app.typeInto("姓名", "陈 晓&=+"));
    ASSERT_TRUE(app.tap("查询"));
    app.runUntilIdle();
    const std::string searched =
        "https://pay.example/shop/"
        "search.htm?ticket=t%201&name=%E9%99%88%20%E6%99%93%26%3D%2B&go=%E6%9F%A5%E8%AF%A2";
    EXPECT_EQ(take(), (Events{"ask form " + searched, "start", "finish 结果"}));
    EXPECT_EQ(scope.http().lastRequest().url, searched);
    EXPECT_EQ(scope.http().lastRequest().method, platform::HttpMethod::Get);

    web->goBack();
    app.runUntilIdle();
    EXPECT_EQ(take(), (Events{"ask backForward https://pay.example/shop/form.htm", "start", "finish 表单"}));
    ASSERT_TRUE(app.typeInto("密码", "pw&1"));
    ASSERT_TRUE(app.tap("付款"));
    app.runUntilIdle();
    EXPECT_EQ(take(), (Events{"ask form POST https://pay.example/shop/pay.htm", "start", "finish 已付款"}));
    const platform::HttpRequest paid = scope.http().lastRequest();
    EXPECT_EQ(paid.method, platform::HttpMethod::Post);
    EXPECT_EQ(paid.fields, (platform::FormFields{{"ticket", "t2"}, {"pwd", "pw&1"}}));
    EXPECT_FALSE(web->canGoForward());  // the search page was left behind

    // Back, then forward and reload to the page the POST brought: shown again, never re-sent.
    const size_t sent = scope.http().requestCount();
    web->goBack();
    app.runUntilIdle();
    web->goForward();
    app.runUntilIdle();
    web->reload();
    app.runUntilIdle();
    EXPECT_EQ(take(),
              (Events{"ask backForward https://pay.example/shop/form.htm", "start", "finish 表单",
                      "ask backForward POST https://pay.example/shop/pay.htm", "start", "finish 已付款",
                      "ask reload POST https://pay.example/shop/pay.htm", "start", "finish 已付款"}));
    EXPECT_EQ(scope.http().requestCount(), sent + 1);  // only the form page was fetched again
    EXPECT_TRUE(app.shows("付款成功"));
}

TEST_F(WebViewTest, EachRedirectIsAskedAndFetchedAsAGetAtMostTenInARow) {
    struct Case {
        const char* name;
        int redirects;          // in a row before the page
        std::string refuseHop;  // the hop address the delegate refuses
        std::string lastEvent;  // what the load ends with ("" when it ends quietly)
    };
    const Case cases[] = {
        {"two allowed", 2, "", "finish 终点"},
        {"the second hop refused", 3, "hop2", ""},
        {"ten allowed", 10, "", "finish 终点"},
        {"eleven", 11, "", "fail tooManyRedirects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWebView f;
        f.listener->refused = {c.refuseHop.empty() ? "never" : c.refuseHop};
        // A form posts to the first address; each hop points at the next, relative or absolute.
        f.scope.http().respond("start", Answer::redirect("hop1?from=start", 303));
        for (int hop = 1; hop < c.redirects; ++hop) {
            const std::string next = hop == c.redirects - 1 ? "/end" : "hop" + std::to_string(hop + 1);
            f.scope.http().respond("hop" + std::to_string(hop), Answer::redirect(next, hop % 2 ? 302 : 307));
        }
        f.scope.http().respond("end", Answer::ok(page("终点", "<p>到达</p>")));

        f.view->loadRequest(platform::HttpRequest::post(std::string(kHost) + "/start", {{"pwd", "secret"}}));
        f.driver.runUntilIdle();

        const Events events = f.listener->events;
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events[0], "ask other POST https://pay.example/start");
        EXPECT_EQ(events[1], "start");
        EXPECT_EQ(events[2], "ask other https://pay.example/hop1?from=start");
        const size_t asks = size_t(std::count_if(events.begin(), events.end(),
                                                 [](const std::string& e) { return e.starts_with("ask"); }));
        if (c.lastEvent.empty()) {
            EXPECT_EQ(events.back(), "ask other https://pay.example/" + c.refuseHop);
            EXPECT_FALSE(f.view->isLoading());
            EXPECT_EQ(f.view->document(), nullptr);
        } else {
            EXPECT_EQ(events.back(), c.lastEvent);
            // The first load, then each hop up to the tenth.
            EXPECT_EQ(asks, 1 + size_t(std::min(c.redirects, platform::WebView::kMaxRedirects)));
        }
        for (const auto& request : f.scope.http().requests()) {
            if (request.url.find("/start") != std::string::npos) continue;
            EXPECT_EQ(request.method, platform::HttpMethod::Get) << request.url;
            EXPECT_TRUE(request.fields.empty()) << request.url;
        }
        if (c.lastEvent.starts_with("finish")) {
            EXPECT_EQ(f.view->request().url, "https://pay.example/end");
        }
    }
}

TEST_F(WebViewTest, AMetaRefreshNavigatesAfterItsDelayUnlessThePageChangedFirst) {
    serve("pay/wait.htm",
          page("处理中", R"(<meta http-equiv="refresh" content="1;url=/pay/return_url.htm?ticket=9">
        <p>处理中</p><a href="/other.htm">其他</a>)"));
    serve("pay/return_url.htm", page("支付成功", "<p>支付成功</p>"));
    serve("other.htm", page("其他页", "<p>别处</p>"));
    open("/pay/wait.htm");
    take();

    app.advance(999ms);
    EXPECT_TRUE(take().empty());
    app.advance(1ms);
    app.runUntilIdle();
    EXPECT_EQ(take(), (Events{"ask other https://pay.example/pay/return_url.htm?ticket=9", "start",
                              "finish 支付成功"}));

    // Left before its time, the refresh never comes; nor after stopLoading.
    open("/pay/wait.htm");
    EXPECT_TRUE(app.tap("其他"));
    app.advance(5s);
    EXPECT_EQ(take().back(), "finish 其他页");
    open("/pay/wait.htm");
    web->stopLoading();
    app.advance(5s);
    EXPECT_EQ(take().back(), "finish 处理中");
}

// Only a user's tap opens another app or a non-web address; a page's redirect or refresh to one
// is dropped, and a redirect goes only to https.
TEST_F(WebViewTest, NoRedirectOrRefreshOfAPageOpensAnotherAppOrLeavesHttps) {
    const struct {
        const char* name;
        Answer answer;          // of "/start"
        std::string lastEvent;  // after a day has passed
        std::string showing;    // the page shown then
    } cases[] = {
        {"refresh to sms", Answer::ok(page("起", R"(<meta http-equiv="refresh" content="0;url=sms:10086">)")),
         "finish 起", "起"},
        {"refresh to an app",
         Answer::ok(page("起", R"(<meta http-equiv="refresh" content="1; URL='weixin://dl/scan'">)")),
         "finish 起", "起"},
        {"redirect to sms", Answer::redirect("sms:10086?body=TD", 302), "fail badAddress", ""},
        {"redirect to an app", Answer::redirect("alipays://platformapi/startapp", 301), "fail badAddress",
         ""},
        {"redirect to plain http", Answer::redirect("http://pay.example/end", 302), "fail badAddress", ""},
        // A delay no timer holds waits a day.
        {"refresh of 1e20 seconds",
         Answer::ok(page("起", R"(<meta http-equiv="refresh" content="100000000000000000000;url=/end">)")),
         "finish 终点", "终点"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWebView f;
        f.scope.http().respond("start", c.answer);
        f.scope.http().respond("end", Answer::ok(page("终点", "<p>到达</p>")));
        f.view->loadRequest(platform::HttpRequest::get(std::string(kHost) + "/start"));
        f.driver.advance(23h);
        if (std::string(c.name) == "refresh of 1e20 seconds") {
            EXPECT_EQ(f.view->title(), "起");
        }
        f.driver.advance(1h);
        EXPECT_EQ(f.listener->events.back(), c.lastEvent);
        EXPECT_EQ(f.view->title(), c.showing);
        EXPECT_TRUE(platform::Application::shared().openedURLs().empty());
        for (const auto& request : f.scope.http().requests())
            EXPECT_TRUE(request.url.starts_with(kHost)) << request.url;
        // Nothing but https was even asked about.
        for (const auto& event : f.listener->events)
            EXPECT_EQ(event.find("ask other https://pay.example/"), event.find("ask")) << event;
    }

    // A tap on the same address opens it.
    web->loadHTMLString(R"(<a href="sms:10086">发短信</a>)", "https://pay.example/");
    app.runUntilIdle();
    EXPECT_TRUE(app.tap("发短信"));
    EXPECT_EQ(platform::Application::shared().openedURLs(), (std::vector<std::string>{"sms:10086"}));
}

TEST_F(WebViewTest, AReplacedLoadEndsQuietlyAndItsLateAnswerIsDropped) {
    scope.http().respond("slow.htm", Answer::ok(page("慢", "<p>旧页面</p>")).after(2s));
    scope.http().respond("fast.htm", Answer::ok(page("快", "<p>新页面</p>")).after(1s));
    web->loadRequest(platform::HttpRequest::get(std::string(kHost) + "/slow.htm"));
    web->loadRequest(platform::HttpRequest::get(std::string(kHost) + "/fast.htm"));
    app.advance(3s);
    EXPECT_EQ(take(), (Events{"ask other https://pay.example/slow.htm", "start",
                              "ask other https://pay.example/fast.htm", "start", "finish 快"}));
    EXPECT_TRUE(app.shows("新页面"));
    EXPECT_FALSE(app.shows("旧页面"));

    web->loadRequest(platform::HttpRequest::get(std::string(kHost) + "/slow.htm"));
    web->stopLoading();
    app.advance(3s);
    EXPECT_EQ(take(), (Events{"ask other https://pay.example/slow.htm", "start"}));
    EXPECT_TRUE(app.shows("新页面"));
}

TEST_F(WebViewTest, AFailedLoadReportsWhyAndLeavesThePageShown) {
    serve("ok.htm", page("好", "<p>仍在显示</p>"));
    open("/ok.htm");
    const std::pair<platform::HttpError, const char*> cases[] = {
        {platform::HttpError::Timeout, "fail timeout"},
        {platform::HttpError::Connection, "fail connection"},
        {platform::HttpError::Tls, "fail tls"},
    };
    for (const auto& [error, reported] : cases) {
        scope.http().respondOnce("broken.htm", Answer::failure(error));
        take();
        open("/broken.htm");
        EXPECT_EQ(take(), (Events{"ask other https://pay.example/broken.htm", "start", reported}));
        EXPECT_TRUE(app.shows("仍在显示"));
        EXPECT_EQ(web->request().url, "https://pay.example/ok.htm");
    }
    web->loadRequest(platform::HttpRequest::get("pay/recharge.htm"));
    web->loadRequest(platform::HttpRequest::get("https:///no-host"));
    EXPECT_EQ(take(), (Events{"fail badAddress", "fail badAddress"}));
}

// A page with a form that posts and a link, for the POST's tests.
const char* kPayForm =
    R"(<form method="post" action="/shop/pay.htm"><input type="hidden" name="ticket" value="t2">
    <button>付款</button></form><a href="/shop/other.htm">其他</a>)";

TEST_F(WebViewTest, WhileAPostIsInFlightNoTapOrLoadReplacesItUntilItsLoadEnds) {
    serve("shop/form.htm", page("表单", kPayForm));
    serve("shop/other.htm", page("其他页", "<p>别处</p>"));
    scope.http().respond("shop/pay.htm", Answer::redirect("/shop/done.htm", 303).after(2s));
    scope.http().respond("shop/done.htm", Answer::ok(page("已付款", "<p>付款成功</p>")).after(1s));
    open("/shop/form.htm");
    serve("shop/second.htm", page("第二页", ""));
    open("/shop/second.htm");
    web->goBack();
    app.runUntilIdle();
    take();
    const size_t fetched = scope.http().requestCount();

    ASSERT_TRUE(app.tap("付款"));
    EXPECT_TRUE(web->isPostingForm());
    // The impatient user, and the app, while the POST waits for its answer and then for the page
    // its redirect points at.
    const auto everythingElse = [&] {
        app.tap("付款");
        app.tap("其他");
        web->loadRequest(platform::HttpRequest::get(std::string(kHost) + "/shop/other.htm"));
        web->loadHTMLString("<p>替换</p>", kHost);
        web->reload();
        web->goForward();
    };
    everythingElse();
    app.advance(2s);
    EXPECT_TRUE(web->isPostingForm()) << "on its way to the page its answer names";
    EXPECT_TRUE(app.shows("付款"));
    everythingElse();
    EXPECT_EQ(take(), (Events{"ask form POST https://pay.example/shop/pay.htm", "start",
                              "ask other https://pay.example/shop/done.htm"}));
    EXPECT_EQ(scope.http().requestsTo("shop/pay.htm").size(), 1u);

    app.advance(1s);
    EXPECT_EQ(take(), (Events{"finish 已付款"}));
    EXPECT_EQ(recorder->posts, (Events{"answered 200 before event 0"}));  // just before the finish
    EXPECT_FALSE(web->isPostingForm());
    EXPECT_EQ(scope.http().requestCount(), fetched + 2);
    // Navigations go again once it ended.
    web->goBack();
    app.runUntilIdle();
    EXPECT_EQ(take().back(), "finish 表单");
}

TEST_F(WebViewTest, APostsLoadTellsHowThePostEndedAndAServerErrorIsAFailedLoad) {
    using platform::HttpError;
    const struct {
        const char* name;
        Answer post;                  // of the form's POST
        std::optional<Answer> after;  // of the page its redirect names
        Events ending;                // the load's report after "start"
        std::string outcome;          // how the POST ended
        std::string title;            // the page shown then
    } cases[] = {
        {"answered", Answer::ok(page("已付款", "")), {}, {"finish 已付款"}, "answered 200", "已付款"},
        {"a refusal is a page",
         Answer::ok(page("错误", ""), 400),
         {},
         {"finish 错误"},
         "answered 400",
         "错误"},
        {"redirected",
         Answer::redirect("/shop/done.htm", 303),
         Answer::ok(page("处理中", "")),
         {"ask other https://pay.example/shop/done.htm", "finish 处理中"},
         "answered 200",
         "处理中"},
        {"HTTP 500",
         Answer::ok(page("", "服务器错误"), 500),
         {},
         {"fail serverError"},
         "unknown 500",
         "表单"},
        {"HTTP 502 on the way",
         Answer::redirect("/shop/done.htm", 303),
         Answer::ok("", 502),
         {"ask other https://pay.example/shop/done.htm", "fail serverError"},
         "unknown 502",
         "表单"},
        {"no answer in time", Answer::failure(HttpError::Timeout), {}, {"fail timeout"}, "unknown 0", "表单"},
        {"the connection lost",
         Answer::failure(HttpError::Connection),
         {},
         {"fail connection"},
         "unknown 0",
         "表单"},
        {"never sent", Answer::unsent(HttpError::Connection), {}, {"fail connection"}, "notSent 0", "表单"},
        {"its redirect's connection refused",
         Answer::redirect("/shop/done.htm", 303),
         Answer::unsent(HttpError::Connection),
         {"ask other https://pay.example/shop/done.htm", "fail connection"},
         "unknown 303",
         "表单"},
        {"a redirect to plain http",
         Answer::redirect("http://pay.example/shop/done.htm", 302),
         {},
         {"fail badAddress"},
         "unknown 302",
         "表单"},
        {"its redirect refused",
         Answer::redirect("/shop/done.htm?refuse", 303),
         {},
         {"ask other https://pay.example/shop/done.htm?refuse"},
         "answered 303",
         "表单"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWebView f;
        f.listener->refused = {"refuse"};
        f.scope.http().respond("shop/form.htm", Answer::ok(page("表单", kPayForm)));
        f.scope.http().respond("shop/pay.htm", c.post);
        if (c.after) f.scope.http().respond("shop/done.htm", *c.after);
        f.view->loadRequest(platform::HttpRequest::get(std::string(kHost) + "/shop/form.htm"));
        f.driver.runUntilIdle();
        ASSERT_TRUE(f.driver.tap("付款"));
        f.driver.runUntilIdle();

        Events events = f.listener->events;
        ASSERT_GE(events.size(), 5u);
        const Events ending(events.begin() + 5, events.end());
        EXPECT_EQ(ending, c.ending);
        ASSERT_EQ(f.listener->posts.size(), 1u);
        // Just before the load's end report; a quiet end has none.
        const bool quiet = c.ending.back().starts_with("ask");
        EXPECT_EQ(f.listener->posts[0],
                  c.outcome + " before event " + std::to_string(events.size() - (quiet ? 0 : 1)));
        EXPECT_EQ(f.view->title(), c.title);
        EXPECT_FALSE(f.view->isPostingForm());
    }
}

TEST_F(WebViewTest, APostStoppedInFlightHasAnUnknownOutcomeAndAGetTellsNone) {
    serve("shop/form.htm", page("表单", kPayForm));
    scope.http().respond("shop/pay.htm", Answer::ok(page("已付款", "")).after(2s));
    open("/shop/form.htm");
    ASSERT_TRUE(app.tap("付款"));
    web->stopLoading();
    app.advance(3s);
    EXPECT_EQ(recorder->posts, (Events{"unknown 0 before event 5"}));
    EXPECT_EQ(web->title(), "表单");

    // Loads that post nothing tell nothing of a POST: a GET form, a link, a page shown again.
    serve("shop/other.htm", page("其他页", ""));
    ASSERT_TRUE(app.tap("其他"));
    app.runUntilIdle();
    web->goBack();
    app.runUntilIdle();
    EXPECT_EQ(recorder->posts.size(), 1u);
}

}  // namespace
