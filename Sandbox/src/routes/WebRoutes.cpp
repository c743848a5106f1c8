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

// A page of the data folder's pages/, or a plain page that names what was asked for.
Reply webPage(Call& call) {
    const std::string path = call.subPath();
    if (auto page = call.context.fixtures().page(path))
        return Reply::html(call.context.expand(*page).get<std::string>());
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
