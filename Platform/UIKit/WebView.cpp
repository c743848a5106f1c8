/*
 * Shows pages in a scroll view: it fetches them with the shared HttpClient, reads them into an
 * HtmlDocument and lays them out as ordinary views through WebPageLayout. A navigation runs
 * navigate → ask → start → fetch → answered, and ends in commit, fail or endQuietly. The
 * `generation_` counter, bumped whenever a load starts or ends, makes late answers and posted
 * callbacks of a replaced load do nothing. History entries keep their requests, plus the document
 * of a POST, so reload, back and forward show that page again without sending the form a second
 * time. The delegate hears each start, finish and failure, and for form posts whether the POST was
 * answered, never sent or left unknown.
 */
#include "Platform/UIKit/WebView.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "Platform/Net/FormEncoding.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/Utf16.h"
#include "Platform/UIKit/WebPageLayout.h"

namespace platform {

namespace {

// Only these statuses with a non-blank Location are followed; any other answer, including a 302
// without a Location, is shown as a page.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool isWebScheme(const std::string& scheme) {
    return scheme == "http" || scheme == "https";
}

// The page as read, or for a page too large to read and lay out on the main loop, a page of
// one plain message in its place.
std::shared_ptr<const HtmlDocument> readPage(std::string_view html) {
    // The limit is on the raw bytes before parsing; a page of exactly kMaxPageBytes is still read.
    if (html.size() <= WebView::kMaxPageBytes)
        return std::make_shared<const HtmlDocument>(HtmlDocument::parse(html));
    HtmlItem message;
    message.text = WebView::kPageTooLarge;
    HtmlDocument document;
    document.blocks.push_back(HtmlBlock{0, {std::move(message)}});
    return std::make_shared<const HtmlDocument>(std::move(document));
}

}  // namespace

// Any value outside the enum falls through to "other".
const char* webNavigationTypeName(WebNavigationType type) {
    switch (type) {
        case WebNavigationType::LinkClicked:
            return "link";
        case WebNavigationType::FormSubmitted:
            return "form";
        case WebNavigationType::BackForward:
            return "backForward";
        case WebNavigationType::Reload:
            return "reload";
        case WebNavigationType::Other:
            return "other";
    }
    return "other";
}

// An HttpError::Other counts as a bad address, and None is reported as a connection failure.
WebError::Code WebError::codeFor(HttpError error) {
    switch (error) {
        case HttpError::Timeout:
            return Code::Timeout;
        case HttpError::Tls:
            return Code::Tls;
        case HttpError::Other:
            return Code::BadAddress;
        case HttpError::None:
        case HttpError::Connection:
            return Code::Connection;
    }
    return Code::Connection;
}

// Keeps what is typed into a page's field within the field's maxlength, and a number field
// to digits.
class WebView::FieldLimiter final : public TextFieldDelegate {
public:
    // One field's rules, taken from its input's maxlength and type.
    struct Limit {
        size_t maxLength = 0;  // 0: none
        bool digitsOnly = false;
    };
    // Keyed by the field's address; renderPage clears it and fills it again for each new layout.
    std::map<const TextField*, Limit> limits;

    // A field without an entry accepts anything. In a digits-only field any non-digit rejects the
    // whole replacement, while deleting (an empty replacement) always passes. Lengths are in
    // UTF-16 units: with "abcd" (4), a range of 2 and "xyz" (3), the result is 4 − 2 + 3 = 5,
    // allowed when maxLength is 5. The min keeps a range longer than the text from underflowing.
    bool shouldChangeCharactersInRange(TextField& field, TextRange range,
                                       const std::string& replacement) override {
        const auto found = limits.find(&field);
        if (found == limits.end()) return true;
        const Limit& limit = found->second;
        if (limit.digitsOnly &&
            !std::ranges::all_of(replacement, [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        if (limit.maxLength == 0) return true;
        const size_t length = utf16Length(field.text()) - std::min(range.length, utf16Length(field.text()));
        return length + utf16Length(replacement) <= limit.maxLength;
    }
};

WebView::WebView() : WebView(Rect{}) {}

// The scroll view starts at the frame's size; layoutSubviews keeps it at the bounds afterwards.
// The limiter is held by a shared_ptr so fields can take it as their delegate.
WebView::WebView(const Rect& frame)
    : View(frame),
      scrollView_(std::make_shared<ScrollView>(Rect{0, 0, frame.width(), frame.height()})),
      limiter_(std::make_shared<FieldLimiter>()) {
    setBackgroundColor(Color::white());
    scrollView_->setAlwaysBounceVertical(true);
    addSubview(scrollView_);
}

WebView::~WebView() = default;

// Needs the view to be owned by a std::shared_ptr; every callback below keeps only a weak pointer
// from this.
std::shared_ptr<WebView> WebView::self() {
    return std::static_pointer_cast<WebView>(shared_from_this());
}

// Before the first navigation there is no entry; a static empty request stands in, so callers
// still get a reference that stays valid.
const HttpRequest& WebView::request() const {
    static const HttpRequest none;
    return history_.empty() ? none : history_[index_].request;
}

void WebView::loadRequest(HttpRequest request) {
    request.url = trimmed(request.url);
    navigate(std::move(request), WebNavigationType::Other);
}

// The parsed page travels as the kept document, so nothing is fetched: start shows it on the next
// loop turn, and its history entry shows it again on back or reload. An empty base address becomes
// "about:blank".
void WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
    navigate(HttpRequest::get(baseURL.empty() ? "about:blank" : trimmed(baseURL)), WebNavigationType::Other,
             std::nullopt, readPage(html));
}

// A pending meta refresh is cancelled even when nothing is loading; a load in progress ends
// without a failure reaching the delegate.
void WebView::stopLoading() {
    refresh_.invalidate();
    if (load_) endQuietly();
}

// Reusing the entry's kept document shows a POST's result again without resending, and its index
// makes commit replace the entry in place.
void WebView::reload() {
    if (history_.empty()) return;
    const HistoryEntry entry = history_[index_];
    navigate(entry.request, WebNavigationType::Reload, index_, entry.kept);
}

// index_ moves only when commit takes the entry; a refused or failed navigation leaves it where it
// was.
void WebView::goBack() {
    if (!canGoBack()) return;
    const HistoryEntry entry = history_[index_ - 1];
    navigate(entry.request, WebNavigationType::BackForward, index_ - 1, entry.kept);
}

void WebView::goForward() {
    if (!canGoForward()) return;
    const HistoryEntry entry = history_[index_ + 1];
    navigate(entry.request, WebNavigationType::BackForward, index_ + 1, entry.kept);
}

bool WebView::canGoBack() const {
    return !history_.empty() && index_ > 0;
}

bool WebView::canGoForward() const {
    return !history_.empty() && index_ + 1 < history_.size();
}

// Nothing is evaluated: only "document.title" answers, after trimming and dropping trailing
// semicolons and spaces (" document.title ; " matches); any other script gives an empty string.
std::string WebView::stringByEvaluatingJavaScriptFromString(const std::string& script) const {
    std::string text = trimmed(script);
    while (!text.empty() && (text.back() == ';' || text.back() == ' ')) text.pop_back();
    return text == "document.title" ? title() : std::string();
}

// With no delegate every navigation is allowed.
bool WebView::ask(const HttpRequest& request, WebNavigationType type) {
    const auto listener = delegate();
    if (!listener) return true;
    // The delegate is the page's screen: what it does now is that screen's (Speaker).
    const Speaking speaking(speakerOf(*this));
    return listener->shouldStartLoadWithRequest(*this, request, type);
}

void WebView::navigate(HttpRequest request, WebNavigationType type, std::optional<size_t> historyIndex,
                       std::shared_ptr<const HtmlDocument> kept) {
    // A POST in flight is never replaced: a second tap on the page would send it again.
    if (isPostingForm()) return;
    const auto keepAlive = self();  // the delegate may let go of this view while it is asked
    const std::string scheme = webAddressScheme(request.url);
    // Only a document handed in with it lets "about:blank" through; without one, about:blank goes
    // through the scheme checks like any other address.
    const bool aboutBlank = kept && request.url == "about:blank";

    if (!aboutBlank && !isWebScheme(scheme)) {
        // An empty scheme fails at once without asking the delegate; any other non-web scheme, if
        // the delegate allows it, goes to the application to open and starts no load here.
        if (scheme.empty()) {
            // Not an address at all: nothing to ask about.
            if (const auto listener = delegate()) {
                const Speaking speaking(speakerOf(*this));
                listener->didFailLoadWithError(
                    *this, WebError{WebError::Code::BadAddress, "not an absolute address"});
            }
            return;
        }
        if (ask(request, type)) Application::shared().openURL(request.url);
        return;
    }
    if (!aboutBlank && !isWebAddress(request.url)) {
        if (const auto listener = delegate()) {
            const Speaking speaking(speakerOf(*this));
            listener->didFailLoadWithError(*this,
                                           WebError{WebError::Code::BadAddress, "address without a host"});
        }
        return;
    }
    // Escaping comes only after the checks above, and about:blank is left as it is.
    request.url = aboutBlank ? request.url : escapeWebAddress(request.url);

    // A fragment on the shown page: the page stays, only the address changes.
    const WebAddress target = WebAddress::parse(request.url);
    // A same-page fragment needs a shown document, a GET, a link tap or plain load, and the
    // current entry's address minus its fragment. The entry's address is replaced in place, with
    // no fetch and no load events.
    if (!kept && document_ && !history_.empty() && target.hasFragment && request.method == HttpMethod::Get &&
        (type == WebNavigationType::LinkClicked || type == WebNavigationType::Other) &&
        target.withoutFragment() == WebAddress::parse(history_[index_].request.url).withoutFragment()) {
        if (ask(request, type)) history_[index_].request.url = request.url;
        return;
    }

    // Asked once for the whole load; a refusal ends it with no event to the delegate.
    if (!ask(request, type)) return;
    Load load;
    load.request = std::move(request);
    load.type = type;
    load.historyIndex = historyIndex;
    load.kept = std::move(kept);
    start(std::move(load));
}

void WebView::start(Load load) {
    // A newer navigation replaces the one in progress, whose late answer is then dropped.
    ++generation_;
    refresh_.invalidate();
    keptCommit_.invalidate();
    load_ = std::move(load);
    // Only a fresh POST counts as posting a form; one replayed from a kept document sends nothing.
    load_->postsForm = !load_->kept && load_->request.method == HttpMethod::Post;
    const uint64_t generation = generation_;
    if (const auto listener = delegate()) {
        const Speaking speaking(speakerOf(*this));
        listener->webViewDidStartLoad(*this);
    }
    // webViewDidStartLoad may start or stop another load; the changed generation shows that this
    // one was replaced.
    if (generation != generation_) return;  // the delegate started or stopped another one
    if (load_->kept) {
        // Shown on the next turn of the loop, as a fetched page would be.
        std::weak_ptr<WebView> weak = self();
        // The callback checks the generation again, since a newer load or stopLoading may come
        // before the loop turn.
        keptCommit_ = RunLoop::main().postAfter(Duration::zero(), [weak, generation] {
            const auto view = weak.lock();
            if (!view || generation != view->generation_ || !view->load_) return;
            view->commit(view->load_->kept);
        });
        return;
    }
    fetch();
}

void WebView::fetch() {
    HttpRequest request = load_->request;
    // Redirects are followed here, hop by hop, so each one can be checked and asked about.
    request.followRedirects = false;
    // Marked as sent before the first hop goes out; noteAnswer clears it if the transport reports
    // that nothing left.
    if (load_->postsForm && load_->redirects == 0) load_->postWentOut = true;
    std::weak_ptr<WebView> weak = self();
    const uint64_t generation = generation_;
    HttpClient::shared().send(std::move(request), [weak, generation](const HttpResponse& response) {
        if (const auto view = weak.lock()) view->answered(generation, response);
    });
}

void WebView::answered(uint64_t generation, const HttpResponse& response) {
    // Answers of a replaced or ended load are dropped here.
    if (generation != generation_ || !load_) return;
    const auto keepAlive = self();
    noteAnswer(response);
    if (!response.answered()) {
        fail(WebError{WebError::codeFor(response.error), response.errorText});
        return;
    }
    // Only POST loads fail on a server error; a GET's 500 page is shown like any page.
    if (failsAsServerError(response)) {
        fail(WebError{WebError::Code::ServerError, "HTTP " + std::to_string(response.status)});
        return;
    }
    const auto location = response.header("Location");
    if (isRedirect(response.status) && location && !trimmed(*location).empty()) {
        // The counter rises before the check, so kMaxRedirects hops are followed and the next one
        // fails.
        if (++load_->redirects > kMaxRedirects) {
            fail(WebError{WebError::Code::TooManyRedirects, "too many redirects"});
            return;
        }
        // Each hop is a plain GET: a form's fields never follow a redirect.
        HttpRequest next =
            HttpRequest::get(escapeWebAddress(resolveWebAddress(load_->request.url, trimmed(*location))),
                             load_->request.timeout);
        // Only to https: a page's redirect never opens another app or a non-web address (no tap
        // of the user asked for it) nor drops the connection's protection. The load fails, so
        // whoever waits for it hears the end.
        if (webAddressScheme(next.url) != "https" || !isWebAddress(next.url)) {
            fail(WebError{WebError::Code::BadAddress, "a redirect to an address other than https"});
            return;
        }
        // The delegate may start another load inside ask; only when none did does the refusal end
        // this one quietly.
        if (!ask(next, WebNavigationType::Other)) {
            if (generation == generation_) endQuietly();
            return;
        }
        if (generation != generation_) return;
        load_->request = std::move(next);
        fetch();
        return;
    }
    // Every other answer, 4xx included, is read and shown as the page.
    commit(readPage(response.body));
}

void WebView::commit(std::shared_ptr<const HtmlDocument> document) {
    // The load leaves load_ and the generation rises before any delegate hears of it, so nothing
    // pending can touch this load again.
    Load load = std::move(*load_);
    load_.reset();
    ++generation_;
    // What cannot be fetched again without sending a form again is kept.
    std::shared_ptr<const HtmlDocument> kept =
        load.kept ? load.kept : (load.request.method == HttpMethod::Post ? document : nullptr);
    HistoryEntry entry{load.request, kept};
    if (load.historyIndex && *load.historyIndex < history_.size()) {
        index_ = *load.historyIndex;
        history_[index_] = std::move(entry);
    } else {
        // A new page drops the entries ahead of the current one: with [A, B, C] at index 0,
        // loading D leaves [A, D] at index 1.
        if (!history_.empty()) history_.erase(history_.begin() + long(index_) + 1, history_.end());
        history_.push_back(std::move(entry));
        index_ = history_.size() - 1;
    }
    // The history is updated first because scheduleRefresh resolves the refresh against request(),
    // the new entry's address.
    show(std::move(document));
    scheduleRefresh();
    tellPostEnded(load, false);
    if (const auto listener = delegate()) {
        const Speaking speaking(speakerOf(*this));
        listener->webViewDidFinishLoad(*this);
    }
}

// The shown page and the history stay as they were; only the load ends.
void WebView::fail(WebError error) {
    const std::optional<Load> load = std::exchange(load_, std::nullopt);
    ++generation_;
    // The POST's outcome is told before the failure itself.
    if (load) tellPostEnded(*load, true);
    if (const auto listener = delegate()) {
        const Speaking speaking(speakerOf(*this));
        listener->didFailLoadWithError(*this, error);
    }
}

void WebView::endQuietly() {
    const std::optional<Load> load = std::exchange(load_, std::nullopt);
    keptCommit_.invalidate();
    ++generation_;
    // Stopped before an answer came, the POST's fate is unknown; a redirect the delegate refused
    // was its answer.
    if (load) tellPostEnded(*load, load->lastStatus == 0);
}

void WebView::noteAnswer(const HttpResponse& response) {
    if (response.answered()) {
        load_->lastStatus = response.status;
    } else if (!response.sent && load_->redirects == 0) {
        load_->postWentOut = false;  // the transport knows that nothing of the POST left
    }
}

// An answer of 500 or above to a POST's load tells nothing of what the server did with the POST:
// no page of it is shown as if the load had finished.
bool WebView::failsAsServerError(const HttpResponse& response) const {
    // Covers every status of 500 and above, for POST loads only.
    constexpr int kFirstServerError = 500;
    return load_ && load_->postsForm && response.status >= kFirstServerError;
}

void WebView::tellPostEnded(const Load& load, bool failed) {
    // Decides in order: NotSent when nothing left, Answered when it ended well with a status,
    // Unknown otherwise. A timeout after sending, or a 500, both give Unknown.
    if (!load.postsForm) return;
    FormPostOutcome outcome;
    outcome.status = load.lastStatus;
    if (!load.postWentOut) {
        outcome.kind = FormPostOutcome::Kind::NotSent;
    } else if (!failed && load.lastStatus != 0) {
        outcome.kind = FormPostOutcome::Kind::Answered;
    } else {
        outcome.kind = FormPostOutcome::Kind::Unknown;
    }
    if (const auto listener = delegate()) {
        const Speaking speaking(speakerOf(*this));
        listener->formPostDidEnd(*this, outcome);
    }
}

void WebView::show(std::shared_ptr<const HtmlDocument> document) {
    document_ = std::move(document);
    // Cleared before renderPage, so text typed on the old page is not carried over to the new one.
    fields_.clear();
    renderedWidth_ = -1;
    renderPage();
    // A new page always starts scrolled to the top.
    scrollView_->setContentOffset({0, 0});
}

void WebView::scheduleRefresh() {
    if (!document_ || !document_->refresh) return;
    const HtmlMetaRefresh refresh = *document_->refresh;
    const std::string address = request().url;
    // A blank refresh address reloads the current address with a GET.
    const std::string target =
        trimmed(refresh.url).empty() ? address : resolveWebAddress(address, trimmed(refresh.url));
    // A page's refresh opens no other app and no non-web address: only a tap does.
    if (!isWebScheme(webAddressScheme(target))) return;
    // Negative delays become 0, and long ones are cut to kMaxSeconds.
    const double seconds = std::clamp(refresh.seconds, 0.0, HtmlMetaRefresh::kMaxSeconds);
    const auto delay = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
    std::weak_ptr<WebView> weak = self();
    // The handle lets start and stopLoading cancel it; the weak pointer makes it do nothing once
    // the view is gone.
    refresh_ = RunLoop::main().postAfter(delay, [weak, target] {
        if (const auto view = weak.lock()) view->navigate(HttpRequest::get(target), WebNavigationType::Other);
    });
}

void WebView::renderPage() {
    const double width = bounds().width();
    // Typed text survives a new layout of the same page.
    std::map<const HtmlItem*, std::string> typed;
    // Saved by item pointer, so typed text comes back only when the same document is laid out
    // again, as on a width change.
    for (const auto& [item, field] : fields_) typed[item] = field->text();
    if (content_) content_->removeFromSuperview();
    content_.reset();
    fields_.clear();
    blockViews_.clear();
    limiter_->limits.clear();
    renderedWidth_ = width;
    if (!document_) {
        scrollView_->setContentSize({width, 0});
        return;
    }
    std::weak_ptr<WebView> weak = self();
    const std::weak_ptr<const HtmlDocument> page = document_;
    WebPageLayout::Actions actions;
    // A view of a page that is gone by the time it is tapped does nothing.
    actions.followLink = [weak, page](const HtmlItem& link) {
        const auto view = weak.lock();
        // A view left over from an earlier page does nothing when tapped, since the view's
        // document is no longer that page.
        if (view && view->document_ == page.lock()) view->followLink(link);
    };
    actions.submit = [weak, page](const HtmlItem& submitter) {
        const auto view = weak.lock();
        if (view && view->document_ == page.lock()) view->submit(submitter);
    };
    WebPageLayout layout = WebPageLayout::make(*document_, width, actions);
    content_ = layout.content;
    fields_ = std::move(layout.fields);
    blockViews_ = std::move(layout.blockViews);
    for (const auto& [item, field] : fields_) {
        if (const auto found = typed.find(item); found != typed.end()) field->setText(found->second);
        // Fields with neither a maxlength nor a number type keep no delegate from here.
        if (item->maxLength > 0 || item->fieldType == HtmlFieldType::Number) {
            limiter_->limits[field.get()] = {size_t(item->maxLength),
                                             item->fieldType == HtmlFieldType::Number};
            field->setDelegate(limiter_);
        }
    }
    scrollView_->addSubview(content_);
    scrollView_->setContentSize(content_->frame().size);
}

void WebView::layoutSubviews() {
    scrollView_->setFrame(bounds());
    // Only a width change lays the page out again; a height change just resizes the scroll view.
    if (bounds().width() != renderedWidth_) renderPage();
}

void WebView::followLink(const HtmlItem& link) {
    const std::string href = trimmed(link.href);
    // No script runs here.
    if (webAddressScheme(href) == "javascript") return;
    navigate(HttpRequest::get(resolveWebAddress(request().url, href)), WebNavigationType::LinkClicked);
}

void WebView::submit(const HtmlItem& submitter) {
    // A submit outside any form, or naming a form index out of range, does nothing.
    if (!document_ || submitter.form < 0 || size_t(submitter.form) >= document_->forms.size()) return;
    const HtmlForm& form = document_->forms[size_t(submitter.form)];
    FormFields fields;
    // Fields go out in the form's item order; unnamed items are skipped, and of the submits only
    // the tapped one is sent.
    for (const HtmlItem* item : document_->formItems(submitter.form)) {
        if (item->name.empty()) continue;
        if (item->kind == HtmlItem::Kind::Submit) {
            if (item == &submitter) fields.emplace_back(item->name, item->value);
            continue;
        }
        const auto field = fields_.find(item);
        // A shown field sends its typed text; an item without a view, such as a hidden field,
        // sends its value.
        fields.emplace_back(item->name, field != fields_.end() ? field->second->text() : item->value);
    }
    const std::string page = request().url;
    // An empty action submits to the current page without its fragment.
    const std::string action = trimmed(form.action).empty() ? WebAddress::parse(page).withoutFragment()
                                                            : resolveWebAddress(page, trimmed(form.action));
    if (form.post) {
        navigate(HttpRequest::post(action, std::move(fields)), WebNavigationType::FormSubmitted);
        return;
    }
    // A GET form's fields replace the action's query.
    WebAddress target = WebAddress::parse(action);
    // The action's own query is dropped for the encoded fields, and any fragment is removed.
    target.hasQuery = true;
    target.query = encodeForm(fields);
    target.hasFragment = false;
    target.fragment.clear();
    navigate(HttpRequest::get(target.toString()), WebNavigationType::FormSubmitted);
}

}  // namespace platform
