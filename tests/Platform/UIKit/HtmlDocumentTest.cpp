/*
 * Checks HtmlDocument::parse, which reads a subset of HTML into blocks of text items, the page
 * title, an optional meta refresh, and forms with their fields. blockTexts gives one string per
 * block, with inline markup merged, whitespace collapsed and entities decoded. formItems returns
 * the field items of one form, chosen by index. The cases include broken and unknown markup, which
 * parse reads as far as it makes sense without failing.
 */
#include "Platform/UIKit/HtmlDocument.h"

#include <gtest/gtest.h>

namespace {

using platform::HtmlDocument;
using platform::HtmlFieldType;
using platform::HtmlItem;
using Texts = std::vector<std::string>;

// One input document and the block texts expected from it.
struct TextCase {
    const char* html;
    Texts texts;
};

TEST(HtmlDocumentTest, ShowsTheTextOfTheSubsetAndSkipsWhatIsNotText) {
    // h1, p and div each start a new block, even when nested, so a<div>b</div>c gives three.
    // Inline b, a and img alt text join their block, and trailing br tags are dropped. Unknown
    // entities and a bare & stay as written. Script, style and comments are dropped, and an
    // unterminated script, comment or tag drops the rest of the text.
    const TextCase cases[] = {
        {"<h1>充值</h1><p>金额：<b>100.00</b> 元</p>", {"充值", "金额：100.00 元"}},
        {"<p>  several \n\t spaces   collapse </p>", {"several spaces collapse"}},
        {"<div>a<div>b</div>c</div>", {"a", "b", "c"}},
        {"<p>one<br>two<br/><br></p>", {"one\ntwo"}},
        {"<p>&lt;b&gt; &amp; &quot;q&quot; &#39;s&#39; &#x9cb8;&#40120; &yen;5 &unknown; a&b</p>",
         {"<b> & \"q\" 's' 鲸鲸 ¥5 &unknown; a&b"}},
        {"<script>document.write('x')</script><style>p{color:red}</style><!-- hidden -->shown", {"shown"}},
        {"<custom>unknown tags</custom> <marquee>show their text</marquee>",
         {"unknown tags show their text"}},
        {"<p><img src=\"logo.png\" alt=\"鲸鲸\"> 理财</p>", {"鲸鲸 理财"}},
        {"<p><a href=\"/\">首页</a> <a href=\"a\">关于</a><a href=\"b\">帮助</a></p>", {"首页 关于帮助"}},
        // Broken markup reads as far as it makes sense.
        {"<p>a < b and c<d", {"a < b and c"}},
        {"<p>open <b>bold", {"open bold"}},
        {"text <!-- a comment that never ends", {"text"}},
        {"<script>never ends", {}},
        {"<div class=\"x", {}},
        {"</p></div>stray ends</a></form>", {"stray ends"}},
        {"<", {"<"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // The html text in the failure message names the failing case.
        EXPECT_EQ(HtmlDocument::parse(c.html).blockTexts(), c.texts) << c.html;
    }
}

TEST(HtmlDocumentTest, ReadsTheTitleAndTheMetaRefresh) {
    struct Case {
        const char* head;
        std::optional<double> seconds;
        std::string url;
    };
    // The refresh content is a number of seconds, then an optional url= in any case, quoted or
    // not, with entities decoded. A time that is not a number gives no refresh at all.
    const Case cases[] = {
        {"<meta http-equiv=\"refresh\" content=\"1;url=/pay/return_url.htm?ticket=ab&amp;x=1\">", 1,
         "/pay/return_url.htm?ticket=ab&x=1"},
        {"<META HTTP-EQUIV=Refresh CONTENT=\"0.5; URL='next.htm'\">", 0.5, "next.htm"},
        {"<meta http-equiv=\"refresh\" content=\"3\">", 3, ""},
        {"<meta http-equiv=\"refresh\" content=\"soon\">", std::nullopt, ""},
        {"<meta charset=\"utf-8\">", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const HtmlDocument page = HtmlDocument::parse(
            std::string("<html><head><title> 处理中 &amp; more </title>") + c.head + "</head></html>");
        // The title is trimmed and entity-decoded.
        EXPECT_EQ(page.title, "处理中 & more");
        ASSERT_EQ(page.refresh.has_value(), c.seconds.has_value()) << c.head;
        if (c.seconds) {
            EXPECT_DOUBLE_EQ(page.refresh->seconds, *c.seconds);
            EXPECT_EQ(page.refresh->url, c.url);
        }
    }
    // Only the first title counts.
    EXPECT_EQ(HtmlDocument::parse("<title>第一</title><title>第二</title>").title, "第一");
}

TEST(HtmlDocumentTest, ReadsLinksAndFormsWithTheirFields) {
    const HtmlDocument page = HtmlDocument::parse(R"(
        <h2>验证</h2>
        <p>已发送至 <a href="help.htm#sms">帮助 <span>说明</span></a></p>
        <a class="button secondary" href="/dummy_url.htm">返回商户</a>
        <a name="anchor-only">not a link</a>
        <form method="POST" action="/pay/confirm">
          <input type="hidden" name="ticket" value="t&amp;1">
          <input type="number" name="code" placeholder="短信验证码" maxlength="6">
          <input type="password" name="pwd">
          <input name="note" value="默认">
          <input type="checkbox" name="agree">
          <button type="button">不提交</button>
          <button name="go" value="1">确认<b>支付</b></button>
        </form>
        <form action="search"><input type="submit" value="搜索"></form>)");

    // The two top-level links share one block. Inputs add no block text, so each form's block
    // holds only its buttons' text.
    EXPECT_EQ(page.blockTexts(),
              (Texts{"验证", "已发送至 帮助 说明", "返回商户 not a link", "不提交 确认支付", "搜索"}));
    EXPECT_EQ(page.blocks[0].headingLevel, 2);
    const HtmlItem& help = page.blocks[1].items[1];
    EXPECT_EQ(help.kind, HtmlItem::Kind::Link);
    EXPECT_EQ(help.href, "help.htm#sms");
    EXPECT_FALSE(help.button);
    // An anchor with the button class is marked as a button; a plain link is not.
    EXPECT_TRUE(page.blocks[2].items[0].button);

    ASSERT_EQ(page.forms.size(), 2u);
    // The second field is true for the POST form and false where no method is given.
    EXPECT_EQ(page.forms[0], (platform::HtmlForm{"/pay/confirm", true}));
    EXPECT_EQ(page.forms[1], (platform::HtmlForm{"search", false}));
    const auto items = page.formItems(0);
    // There are five items: the checkbox and the type=button button are left out, and an input
    // with no type counts as text.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]->fieldType, HtmlFieldType::Hidden);
    EXPECT_EQ(items[0]->value, "t&1");
    EXPECT_EQ(items[1]->fieldType, HtmlFieldType::Number);
    EXPECT_EQ(items[1]->placeholder, "短信验证码");
    EXPECT_EQ(items[1]->maxLength, 6);
    EXPECT_EQ(items[2]->fieldType, HtmlFieldType::Password);
    EXPECT_EQ(items[3]->fieldType, HtmlFieldType::Text);
    EXPECT_EQ(items[3]->value, "默认");
    EXPECT_EQ(items[4]->kind, HtmlItem::Kind::Submit);
    // A submit button's text joins its nested markup, and a submit input takes its text from its
    // value.
    EXPECT_EQ(items[4]->text, "确认支付");
    EXPECT_EQ(items[4]->name, "go");
    EXPECT_EQ(page.formItems(1)[0]->text, "搜索");
}

}  // namespace
