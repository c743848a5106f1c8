#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A page of the web view's HTML subset, read into blocks of inline items that the web view lays
// out as ordinary views. What the subset knows: title, meta refresh, headings, p, div, span, br,
// a href, forms with hidden / text / password / number inputs and submit buttons, img (as its
// alt text) and character entities. Script, style and comments are skipped; any other tag shows
// the text inside it. Reading never fails: broken markup reads as far as it makes sense.
//
// Texts are plain text (entities decoded, white space collapsed): the layout shows them as
// text and never reads them as markup again.
enum class HtmlFieldType { Text, Password, Number, Hidden };

struct HtmlItem {
    enum class Kind {
        Text,    // `text`, bold or not
        Link,    // `text` that navigates to `href`; `button` when the page styles it as one
        Field,   // an input of form `form`: `fieldType`, `name`, `value`, `placeholder`
        Submit,  // a submit button of form `form`: `text` as its title, `name` / `value` sent
        Break,   // a line break
    };
    Kind kind = Kind::Text;
    std::string text;
    bool bold = false;
    std::string href;
    bool button = false;
    int form = -1;  // index into HtmlDocument::forms; -1 outside any form
    HtmlFieldType fieldType = HtmlFieldType::Text;
    std::string name;
    std::string value;
    std::string placeholder;
    int maxLength = 0;  // 0: no limit

    bool operator==(const HtmlItem&) const = default;
};

struct HtmlBlock {
    int headingLevel = 0;  // 1 to 6 for h1..h6, 0 for any other block
    std::vector<HtmlItem> items;

    bool operator==(const HtmlBlock&) const = default;
};

struct HtmlForm {
    std::string action;  // as written; empty means the page's own address
    bool post = false;   // method="post"; anything else is a GET

    bool operator==(const HtmlForm&) const = default;
};

struct HtmlMetaRefresh {
    // The longest delay kept: a page asking for more (1e20 seconds) waits a day, a time any
    // timer can hold.
    static constexpr double kMaxSeconds = 24 * 60 * 60;
    double seconds = 0;  // 0 to kMaxSeconds
    std::string url;     // as written; empty means the page itself
};

struct HtmlDocument {
    std::string title;
    std::optional<HtmlMetaRefresh> refresh;
    std::vector<HtmlBlock> blocks;  // only blocks with items
    std::vector<HtmlForm> forms;

    static HtmlDocument parse(std::string_view html);

    // Every item of a form, hidden fields included, in page order.
    std::vector<const HtmlItem*> formItems(int form) const;
    // The texts of the page, block by block, items joined ("" between blocks left out): what a
    // reader sees, for tests and diagnostics.
    std::vector<std::string> blockTexts() const;
};

// Decodes character references ("&amp;", "&#39;", "&#x9cb8;", ...); unknown ones stay as
// written.
std::string decodeHtmlEntities(std::string_view text);

}  // namespace platform
