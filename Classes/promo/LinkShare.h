#pragma once

#include <functional>
#include <string>

#include "Platform/Services/WebPageMessage.h"

// The texts and picture of one shared link, as one target shows them. Thumbnails are images
// of the app's image catalog, by name.
struct ShareSite {
    std::string title;
    std::string description;
    std::string thumbnail;

    // The invitation page's texts.
    static ShareSite invitation();
    // The lucky wheel's texts.
    static ShareSite luckyWheel();
    // The lucky wheel's link: the web pages' "prom/lotteryDaily.htm", without a query.
    static std::string luckyWheelLink();
};

// Where a link goes: WeChat (a chat or the moments), QQ, or a Weibo post.
enum class ShareTarget { WeChatChat, WeChatMoments, QQ, Weibo };

// Sends web-page messages (title, description, thumbnail, link) to the share clients, and
// keeps the link of a site whose link comes from the server. The share results go to the
// application delegate, not here.
//
// A site with a fixed link sends on every tap. A site whose link comes from the server sends
// only once its screen has handed the link over with setLink(); a tap before that sends
// nothing and asks for the link instead (fetchLink, given by the screen that owns the
// request), so no message ever goes out without its link.
class LinkShare {
public:
    // A site whose link is known.
    explicit LinkShare(std::string link);
    // A site whose link the screen fetches from the server.
    explicit LinkShare(std::function<void()> fetchLink);

    // Sends the site's message to the target; false when nothing was sent (no link yet, so
    // the link was asked for; or the client could not take the message).
    bool share(ShareTarget target, const ShareSite& site);

    // The newest link from the server replaces the one kept.
    void setLink(std::string link) { link_ = std::move(link); }
    const std::string& link() const { return link_; }

    // The message each client takes: WeChat and QQ carry the site as it is; Weibo's post text
    // is the description, its page object the id "identifier1".
    static platform::services::WebPageMessage weChatMessage(const ShareSite& site, const std::string& link);
    static platform::services::WebPageMessage qqMessage(const ShareSite& site, const std::string& link);
    static platform::services::WebPageMessage weiboMessage(const ShareSite& site, const std::string& link);

private:
    std::string link_;
    std::function<void()> fetchLink_;
};
