// Plain coloured images and the web pages under the web pages' address.
#include "Sandbox/src/Png.h"
#include "Sandbox/src/routes/HtmlPage.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

namespace {

Reply image(Call& call) {
    auto request = parseImagePath(call.subPath());
    if (!request) {
        Reply missing = Reply::html(htmlPage("404", "<p>图片不存在</p>"));
        missing.status = 404;
        return missing;
    }
    Reply reply;
    reply.body = solidColourPng(request->rgb, request->width, request->height);
    reply.contentType = "image/png";
    return reply;
}

// Keeps the parts of a page marked for who asks: "<!--user-->…<!--/user-->" for a logged-in user
// (with "${userMobile}" the user's masked number), "<!--guest-->…<!--/guest-->" for anyone else.
std::string forReader(std::string page, const User* user) {
    const auto drop = [&page](const std::string& open, const std::string& close) {
        for (size_t start; (start = page.find(open)) != std::string::npos;) {
            const size_t end = page.find(close, start);
            if (end == std::string::npos) return;
            page.erase(start, end + close.size() - start);
        }
    };
    drop(user ? "<!--guest-->" : "<!--user-->", user ? "<!--/guest-->" : "<!--/user-->");
    const std::string mobile = user ? maskMobile(user->mobile) : "";
    for (size_t at; (at = page.find("${userMobile}")) != std::string::npos;) page.replace(at, 13, mobile);
    return page;
}

// A page of the data folder's pages/, or a plain page that names what was asked for. The
// platform's pages carry the signed query with the token; a live login token greets its user.
Reply webPage(Call& call) {
    const std::string path = call.subPath();
    if (auto page = call.context.fixtures().page(path)) {
        User* user = nullptr;
        if (call.context.state().lookupToken(call.token, &user) != TokenKind::Login) user = nullptr;
        return Reply::html(forReader(call.context.expand(*page).get<std::string>(), user));
    }
    return Reply::html(htmlPage("鲸鲸", "<h1>鲸鲸</h1><p>演示页面：" + escapeHtml(path) + "</p>"));
}

}  // namespace

void addWebRoutes(Router& router) {
    router.addPrefix(RouteSpec{Area::Root, "img/", Access::Open, std::nullopt}, image);
    router.addPrefix(RouteSpec{Area::Pages, "", Access::Open, std::nullopt}, webPage);
    router.add(RouteSpec{Area::Root, "store/app", Access::Open, std::nullopt}, [](Call&) {
        return Reply::html(htmlPage("鲸鲸", "<h1>鲸鲸</h1><p>应用商店页面（演示）</p>"));
    });
}

}  // namespace sandbox
