/*
 * Turns HTML into an HtmlDocument: blocks of text runs, links, submit buttons, form fields and
 * breaks, plus the first title and a meta refresh. Reader scans the markup once. Text between tags
 * goes through decodeHtmlEntities and then addText, which folds whitespace to single spaces. That
 * text lands in the current run, or in the link or button being captured. Tags change the bold
 * depth, heading level or open form, or end the current block. The run is flushed before any
 * inline item is pushed, so items keep their order. formItems and blockTexts read the finished
 * blocks back.
 */
#include "Platform/UIKit/HtmlDocument.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <set>
#include <utility>

namespace platform {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lowerChar(char c) {
    return char(std::tolower(static_cast<unsigned char>(c)));
}

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = lowerChar(c);
    return result;
}

// Position of `needle` (lower case) in `text` from `from`, ignoring case; npos when absent.
size_t findIgnoringCase(std::string_view text, std::string_view needle, size_t from) {
    // A needle longer than the text cannot match. Example: needle "</title" in "ab</TITLE>"
    // matches at 2, since each text character is lowered before comparing.
    if (needle.size() > text.size()) return std::string_view::npos;
    for (size_t i = from; i + needle.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && lowerChar(text[i + k]) == needle[k]) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

void appendDecodedUtf8(std::string& out, char32_t c) {
    // Zero, values past U+10FFFF and surrogate halves become U+FFFD. Example: 0xE9 is below 0x800,
    // so it is written as the two bytes 0xC3 0xA9.
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Only these sixteen names are decoded; any other named reference is left in the text as written.
constexpr std::array<std::pair<std::string_view, char32_t>, 16> kNamedEntities{{
    {"amp", U'&'},
    {"lt", U'<'},
    {"gt", U'>'},
    {"quot", U'"'},
    {"apos", U'\''},
    {"nbsp", 0xA0},
    {"copy", 0xA9},
    {"reg", 0xAE},
    {"yen", 0xA5},
    {"middot", 0xB7},
    {"times", 0xD7},
    {"laquo", 0xAB},
    {"raquo", 0xBB},
    {"ndash", 0x2013},
    {"mdash", 0x2014},
    {"hellip", 0x2026},
}};

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, values decoded

    // Returns the first match, or an empty string when absent, so a missing attribute reads like
    // an empty one. has() tells them apart where that matters, as for a link's href.
    std::string attribute(std::string_view key) const {
        for (const auto& [name, value] : attributes) {
            if (name == key) return value;
        }
        return {};
    }
    bool has(std::string_view key) const {
        for (const auto& attribute : attributes) {
            if (attribute.first == key) return true;
        }
        return false;
    }
};

// Opening or closing any of these ends the current block.
const std::set<std::string, std::less<>> kBlockTags{
    "address", "article",  "aside",  "blockquote", "body",    "center", "dd",    "div",   "dl",
    "dt",      "fieldset", "figure", "footer",     "header",  "hr",     "html",  "li",    "main",
    "nav",     "ol",       "p",      "pre",        "section", "table",  "tr",    "ul",    "h1",
    "h2",      "h3",       "h4",     "h5",         "h6",      "form",   "tbody", "thead", "tfoot"};

// Parses a content such as "3;URL='a.html'". The leading digits and dots give the seconds, clamped
// to 0 through kMaxSeconds. What follows the separators, with an optional url= and enclosing
// quotes removed, is the URL. Without a leading number there is no refresh.
std::optional<HtmlMetaRefresh> parseRefresh(std::string_view content) {
    size_t pos = 0;
    while (pos < content.size() && isSpace(content[pos])) ++pos;
    const size_t numberStart = pos;
    while (pos < content.size() &&
           (std::isdigit(static_cast<unsigned char>(content[pos])) || content[pos] == '.')) {
        ++pos;
    }
    if (pos == numberStart) return std::nullopt;
    HtmlMetaRefresh refresh;
    double seconds = 0;
    const auto [end, error] = std::from_chars(content.data() + numberStart, content.data() + pos, seconds);
    (void)end;
    // A run of dots alone, such as ".", is not a number and counts as zero seconds.
    if (error != std::errc()) seconds = 0;
    refresh.seconds = std::clamp(seconds, 0.0, HtmlMetaRefresh::kMaxSeconds);
    while (pos < content.size() && (isSpace(content[pos]) || content[pos] == ';' || content[pos] == ','))
        ++pos;
    std::string_view rest = content.substr(pos);
    // "url" is matched without case but removed only when an "=" follows; otherwise the text
    // stands as the URL.
    if (rest.size() >= 3 && lower(rest.substr(0, 3)) == "url") {
        size_t after = 3;
        while (after < rest.size() && isSpace(rest[after])) ++after;
        if (after < rest.size() && rest[after] == '=') {
            ++after;
            while (after < rest.size() && isSpace(rest[after])) ++after;
            rest = rest.substr(after);
        }
    }
    while (!rest.empty() && isSpace(rest.back())) rest.remove_suffix(1);
    // Matching quotes are both stripped; a lone opening quote is dropped as well.
    if (rest.size() >= 2 && (rest.front() == '\'' || rest.front() == '"') && rest.back() == rest.front()) {
        rest = rest.substr(1, rest.size() - 2);
    } else if (!rest.empty() && (rest.front() == '\'' || rest.front() == '"')) {
        rest.remove_prefix(1);
    }
    refresh.url = std::string(rest);
    return refresh;
}

// Reads the markup once, front to back, keeping just enough state for the subset: the block
// being filled, the text run, the link or button whose text is being collected, bold depth and
// the open form.
class Reader {
public:
    explicit Reader(std::string_view html) : html_(html) {}

    // Each turn copies the text up to the next "<", then reads one piece of markup. At the end an
    // open capture is closed and the last block ended, so an unclosed link and trailing text still
    // appear.
    HtmlDocument read() {
        while (pos_ < html_.size()) {
            const size_t lt = html_.find('<', pos_);
            const size_t textEnd = lt == std::string_view::npos ? html_.size() : lt;
            if (textEnd > pos_) addText(decodeHtmlEntities(html_.substr(pos_, textEnd - pos_)));
            pos_ = textEnd;
            if (pos_ < html_.size()) readMarkup();
        }
        closeCapture();
        endBlock();
        return std::move(document_);
    }

private:
    void readMarkup() {
        const std::string_view rest = html_.substr(pos_);
        // A comment with no end swallows the rest of the input.
        if (rest.starts_with("<!--")) {
            const size_t end = html_.find("-->", pos_ + 4);
            pos_ = end == std::string_view::npos ? html_.size() : end + 3;
            return;
        }
        // Doctypes and processing instructions are skipped to the next ">".
        if (rest.size() >= 2 && (rest[1] == '!' || rest[1] == '?')) {
            skipPast('>');
            return;
        }
        const bool closing = rest.size() >= 2 && rest[1] == '/';
        const size_t nameStart = pos_ + (closing ? 2 : 1);
        if (nameStart >= html_.size() || !std::isalpha(static_cast<unsigned char>(html_[nameStart]))) {
            // A "<" that opens no tag is text.
            addText("<");
            ++pos_;
            return;
        }
        Tag tag;
        tag.closing = closing;
        pos_ = nameStart;
        // Tag names are lowered and may hold letters, digits, "-" and ":"; a closing tag's
        // attributes are skipped.
        while (pos_ < html_.size() && (std::isalnum(static_cast<unsigned char>(html_[pos_])) ||
                                       html_[pos_] == '-' || html_[pos_] == ':')) {
            tag.name += lowerChar(html_[pos_++]);
        }
        if (closing) {
            skipPast('>');
        } else {
            readAttributes(tag);
        }
        handle(tag);
    }

    void skipPast(char c) {
        const size_t end = html_.find(c, pos_);
        pos_ = end == std::string_view::npos ? html_.size() : end + 1;
    }

    void readAttributes(Tag& tag) {
        while (pos_ < html_.size()) {
            while (pos_ < html_.size() && (isSpace(html_[pos_]) || html_[pos_] == '/')) ++pos_;
            if (pos_ >= html_.size()) return;
            if (html_[pos_] == '>') {
                ++pos_;
                return;
            }
            std::string name;
            while (pos_ < html_.size() && !isSpace(html_[pos_]) && html_[pos_] != '=' && html_[pos_] != '>' &&
                   html_[pos_] != '/') {
                name += lowerChar(html_[pos_++]);
            }
            if (name.empty()) {  // a stray "=": skip it
                ++pos_;
                continue;
            }
            while (pos_ < html_.size() && isSpace(html_[pos_])) ++pos_;
            std::string value;
            if (pos_ < html_.size() && html_[pos_] == '=') {
                ++pos_;
                while (pos_ < html_.size() && isSpace(html_[pos_])) ++pos_;
                if (pos_ < html_.size() && (html_[pos_] == '"' || html_[pos_] == '\'')) {
                    const char quote = html_[pos_++];
                    // An unclosed quote takes the value to the end of the input.
                    const size_t end = std::min(html_.find(quote, pos_), html_.size());
                    value = decodeHtmlEntities(html_.substr(pos_, end - pos_));
                    pos_ = std::min(end + 1, html_.size());
                } else {
                    const size_t start = pos_;
                    while (pos_ < html_.size() && !isSpace(html_[pos_]) && html_[pos_] != '>') ++pos_;
                    value = decodeHtmlEntities(html_.substr(start, pos_ - start));
                }
            }
            // An attribute without "=" is kept with an empty value, so has() still finds it.
            tag.attributes.emplace_back(std::move(name), std::move(value));
        }
    }

    // The raw text of a script, style or title element; the position moves past its end tag.
    std::string_view rawTextOf(std::string_view name) {
        const size_t start = pos_;
        // The end tag is found without case, so "</SCRIPT>" ends a script. With no end tag the
        // rest of the input is the element's text.
        const size_t end = findIgnoringCase(html_, "</" + std::string(name), pos_);
        if (end == std::string_view::npos) {
            pos_ = html_.size();
            return html_.substr(start);
        }
        pos_ = end;
        skipPast('>');
        return html_.substr(start, end - start);
    }

    void handle(const Tag& tag) {
        const std::string& name = tag.name;
        // Script and style bodies are dropped unread, so a "<" inside them opens no tag.
        if (!tag.closing && (name == "script" || name == "style")) {
            rawTextOf(name);
            return;
        }
        if (!tag.closing && name == "title") {
            const std::string text = collapse(decodeHtmlEntities(rawTextOf(name)));
            // Only the first title is kept, with its whitespace collapsed.
            if (document_.title.empty()) document_.title = text;
            return;
        }
        if (!tag.closing && name == "meta") {
            // The refresh comes from the first refresh meta whose content parses; once one is set,
            // later ones are ignored.
            if (lower(tag.attribute("http-equiv")) == "refresh" && !document_.refresh) {
                document_.refresh = parseRefresh(tag.attribute("content"));
            }
            return;
        }
        if (name == "b" || name == "strong") {
            flushRun();
            // The run is flushed first, so boldness changes only between items. The depth never
            // drops below zero, so an extra closing tag does nothing.
            boldDepth_ = std::max(0, boldDepth_ + (tag.closing ? -1 : 1));
            return;
        }
        if (name == "br") {
            addBreak();
            return;
        }
        if (name == "a") {
            // A closing tag ends only a capture of its own kind, so "</a>" leaves an open button
            // alone.
            tag.closing ? closeCapture(HtmlItem::Kind::Link) : openLink(tag);
            return;
        }
        if (name == "button") {
            tag.closing ? closeCapture(HtmlItem::Kind::Submit) : openButton(tag);
            return;
        }
        if (name == "input") {
            if (!tag.closing) addInput(tag);
            return;
        }
        if (name == "img") {
            if (!tag.closing) addText(tag.attribute("alt"));
            return;
        }
        if (name == "td" || name == "th") {
            // Table cells add a space so neighbouring cells' words stay apart.
            addText(" ");
            return;
        }
        if (kBlockTags.contains(name)) {
            // The level is set before endBlock below, so it applies to the block that starts here.
            // Example: "<h2>" starts a block of level 2, and "</h2>" ends it and starts one of
            // level 0.
            if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
                headingLevel_ = tag.closing ? 0 : name[1] - '0';
            }
            if (name == "form") {
                if (tag.closing) {
                    // Fields and buttons outside any form get -1.
                    form_ = -1;
                } else {
                    document_.forms.push_back(
                        HtmlForm{tag.attribute("action"), lower(tag.attribute("method")) == "post"});
                    form_ = int(document_.forms.size()) - 1;
                }
            }
            endBlock();
        }
        // Any other tag only shows the text inside it.
    }

    void openLink(const Tag& tag) {
        // While a link or button is captured, a nested link opens nothing and its text joins the
        // outer capture.
        if (capture_ || !tag.has("href")) return;  // an anchor without href is plain text
        flushRun();
        // Space between two links keeps them apart, as between two words; it belongs to neither.
        if (spacePending_ && !current_.items.empty() && current_.items.back().kind == HtmlItem::Kind::Link) {
            HtmlItem space;
            space.text = " ";
            current_.items.push_back(std::move(space));
        }
        HtmlItem link;
        link.kind = HtmlItem::Kind::Link;
        link.href = tag.attribute("href");
        link.bold = boldDepth_ > 0;
        // Padding the class list with spaces finds "button" only as a whole word: "big button"
        // matches, "buttons" does not.
        const std::string classes = " " + lower(tag.attribute("class")) + " ";
        link.button = classes.find(" button ") != std::string::npos;
        capture_ = std::move(link);
    }

    void openButton(const Tag& tag) {
        const std::string type = lower(tag.attribute("type"));
        if (capture_ || (!type.empty() && type != "submit")) return;  // not a submit: its text shows
        flushRun();
        HtmlItem submit;
        submit.kind = HtmlItem::Kind::Submit;
        submit.form = form_;
        submit.name = tag.attribute("name");
        submit.value = tag.attribute("value");
        capture_ = std::move(submit);
    }

    // Ends the link or button being collected (any kind when `kind` is absent).
    void closeCapture(std::optional<HtmlItem::Kind> kind = std::nullopt) {
        // A closing tag of the other kind leaves the capture open.
        if (!capture_ || (kind && capture_->kind != *kind)) return;
        HtmlItem item = std::move(*capture_);
        capture_.reset();
        // A submit without text gets a fixed label; a link without text is dropped.
        if (item.kind == HtmlItem::Kind::Submit && item.text.empty()) item.text = "提交";
        if (!item.text.empty()) current_.items.push_back(std::move(item));
    }

    void addInput(const Tag& tag) {
        const std::string type = lower(tag.attribute("type"));
        HtmlItem item;
        item.form = form_;
        item.name = tag.attribute("name");
        item.value = tag.attribute("value");
        if (type == "submit") {
            item.kind = HtmlItem::Kind::Submit;
            item.text = item.value.empty() ? "提交" : item.value;
        } else if (type.empty() || type == "text" || type == "password" || type == "number" ||
                   type == "hidden" || type == "tel" || type == "email" || type == "search") {
            item.kind = HtmlItem::Kind::Field;
            item.fieldType = type == "password" ? HtmlFieldType::Password
                             : type == "number" ? HtmlFieldType::Number
                             : type == "hidden" ? HtmlFieldType::Hidden
                                                : HtmlFieldType::Text;
            item.placeholder = tag.attribute("placeholder");
            const std::string maxLength = tag.attribute("maxlength");
            int length = 0;
            // An empty or non-numeric maxlength leaves length at 0, and a negative one becomes 0.
            std::from_chars(maxLength.data(), maxLength.data() + maxLength.size(), length);
            item.maxLength = std::max(0, length);
        } else {
            return;  // check boxes, files and the like are not part of the subset
        }
        // A field inside a link or button is dropped.
        if (capture_) return;
        spacePending_ = false;
        flushRun();
        current_.items.push_back(std::move(item));
    }

    void addBreak() {
        // A break inside a link or button is dropped too.
        if (capture_) return;
        spacePending_ = false;
        flushRun();
        HtmlItem item;
        item.kind = HtmlItem::Kind::Break;
        current_.items.push_back(std::move(item));
    }

    void addText(std::string_view text) {
        for (const char c : text) {
            if (isSpace(c)) {
                spacePending_ = true;
                continue;
            }
            // Characters go to the open capture, else to the run. The run's boldness is fixed by
            // the bold depth at its first character.
            std::string& target = capture_ ? capture_->text : run_;
            if (!capture_ && run_.empty()) runBold_ = boldDepth_ > 0;
            // Space between two items of a line stays with the text on either side of it.
            const bool afterInline = !capture_ && !current_.items.empty() &&
                                     (current_.items.back().kind == HtmlItem::Kind::Text ||
                                      current_.items.back().kind == HtmlItem::Kind::Link);
            // A pending space is written only before the next character. It is kept only when the
            // target already has text or follows an inline item, so a block's leading space goes.
            // Example: "a \n b" becomes "a b".
            if (spacePending_ && (!target.empty() || afterInline)) target += ' ';
            spacePending_ = false;
            target += c;
        }
    }

    void flushRun() {
        if (run_.empty()) return;
        // Space pending at a flush stays at the run's end, so "Hi <a href=x>y</a>" keeps the space
        // before the link.
        if (spacePending_) run_ += ' ';
        spacePending_ = false;
        HtmlItem item;
        item.kind = HtmlItem::Kind::Text;
        item.text = std::move(run_);
        item.bold = runBold_;
        run_.clear();
        current_.items.push_back(std::move(item));
    }

    void endBlock() {
        spacePending_ = false;
        flushRun();
        // A break that ends a block adds nothing.
        while (!current_.items.empty() && current_.items.back().kind == HtmlItem::Kind::Break) {
            current_.items.pop_back();
        }
        // An empty block is not kept; the next block takes the current heading level.
        if (!current_.items.empty()) document_.blocks.push_back(std::move(current_));
        current_ = HtmlBlock{headingLevel_, {}};
    }

    // Runs of whitespace become one space, and leading and trailing whitespace go.
    static std::string collapse(std::string_view text) {
        std::string result;
        bool space = false;
        for (const char c : text) {
            if (isSpace(c)) {
                space = true;
                continue;
            }
            if (space && !result.empty()) result += ' ';
            space = false;
            result += c;
        }
        return result;
    }

    std::string_view html_;
    size_t pos_ = 0;
    HtmlDocument document_;
    HtmlBlock current_;
    std::string run_;
    bool runBold_ = false;
    bool spacePending_ = false;
    std::optional<HtmlItem> capture_;
    int boldDepth_ = 0;
    int headingLevel_ = 0;
    int form_ = -1;
};

}  // namespace

std::string decodeHtmlEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, amp - pos));
        pos = amp;
        // References are short; a far ";" belongs to something else, and is not looked for (a
        // text of many "&" and no ";" would be searched to its end from each of them).
        const size_t semicolon = text.substr(0, amp + 11).find(';', amp);
        if (semicolon == std::string_view::npos) {
            out += '&';
            ++pos;
            continue;
        }
        const std::string_view name = text.substr(amp + 1, semicolon - amp - 1);
        std::optional<char32_t> decoded;
        // "&#233;" and "&#xE9;" both give U+00E9. The digits must parse and fill the whole name,
        // else the "&" is copied as text.
        if (name.size() >= 2 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            uint32_t value = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
            if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty())
                decoded = char32_t(value);
        } else {
            for (const auto& [entity, c] : kNamedEntities) {
                if (entity == name) decoded = c;
            }
        }
        // An unknown or malformed reference copies only the "&" and goes on from the next
        // character, so the rest of it follows as plain text.
        if (!decoded) {
            out += '&';
            ++pos;
            continue;
        }
        appendDecodedUtf8(out, *decoded);
        pos = semicolon + 1;
    }
    return out;
}

HtmlDocument HtmlDocument::parse(std::string_view html) {
    return Reader(html).read();
}

// Pointers into blocks, valid while the document is unchanged; -1 gives the fields and buttons
// outside any form.
std::vector<const HtmlItem*> HtmlDocument::formItems(int form) const {
    std::vector<const HtmlItem*> items;
    for (const auto& block : blocks) {
        for (const auto& item : block.items) {
            if (item.form == form &&
                (item.kind == HtmlItem::Kind::Field || item.kind == HtmlItem::Kind::Submit)) {
                items.push_back(&item);
            }
        }
    }
    return items;
}

std::vector<std::string> HtmlDocument::blockTexts() const {
    std::vector<std::string> texts;
    for (const auto& block : blocks) {
        std::string text;
        for (const auto& item : block.items) {
            // A break adds a newline and fields add nothing; links and submits add their labels.
            if (item.kind == HtmlItem::Kind::Break) text += '\n';
            if (item.kind != HtmlItem::Kind::Field) text += item.text;
        }
        // A block of fields alone gives no text and is left out.
        if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace platform
