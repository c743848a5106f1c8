/*
 * Builds web-page messages from a site's texts and a link, and sends them through the current
 * service clients to WeChat, QQ or Weibo. share first checks whether the link still has to come
 * from the server. If there is a fetch callback and no link yet, it calls the callback and returns
 * false, and the screen later hands the link in with setLink. The QQ and Weibo messages both start
 * from the WeChat one.
 */
#include "Classes/promo/LinkShare.h"

#include "Platform/Foundation/Config.h"
#include "Platform/Services/ServiceClients.h"

using platform::services::WebPageMessage;

ShareSite ShareSite::invitation() {
    return {"炸了！99%的人看到这个都领取了！", "动动手指，赚10元的秘密就在这里。", "鲸头"};
}

ShareSite ShareSite::luckyWheel() {
    return {"据说，每一个点进来的人都领到钱了！",
            "鲸鲸客疯狂大转盘，iPhone6s、1999元体验金、现金红包、加息券、每天都有机会领取哦！", "红包"};
}

std::string ShareSite::luckyWheelLink() {
    return platform::Config::current().webPagesBaseURL() + "prom/lotteryDaily.htm";
}

LinkShare::LinkShare(std::string link) : link_(std::move(link)) {}

LinkShare::LinkShare(std::function<void()> fetchLink) : fetchLink_(std::move(fetchLink)) {}

bool LinkShare::share(ShareTarget target, const ShareSite& site) {
    // Only a share built with a fetch callback can stop here. Once a link is set, each later tap
    // reuses it until it is replaced.
    if (fetchLink_ && link_.empty()) {
        fetchLink_();
        return false;
    }
    auto& clients = platform::services::ServiceClients::current();
    switch (target) {
        case ShareTarget::WeChatChat:
            return clients.weChat.sendWebPage(weChatMessage(site, link_),
                                              platform::services::WeChatScene::Session);
        case ShareTarget::WeChatMoments:
            return clients.weChat.sendWebPage(weChatMessage(site, link_),
                                              platform::services::WeChatScene::Timeline);
        case ShareTarget::QQ:
            return clients.qq.sendWebPage(qqMessage(site, link_), platform::services::QQScene::Friend);
        case ShareTarget::Weibo:
            return clients.weibo.sendWebPage(weiboMessage(site, link_));
    }
    // Reached only for a target value outside the four named ones.
    return false;
}

WebPageMessage LinkShare::weChatMessage(const ShareSite& site, const std::string& link) {
    WebPageMessage message;
    message.title = site.title;
    message.description = site.description;
    message.link = link;
    message.thumbnailImageName = site.thumbnail;
    return message;
}

WebPageMessage LinkShare::qqMessage(const ShareSite& site, const std::string& link) {
    return weChatMessage(site, link);
}

// The Weibo message has the same fields as the WeChat one, with the description added as the post
// text.
WebPageMessage LinkShare::weiboMessage(const ShareSite& site, const std::string& link) {
    WebPageMessage message = weChatMessage(site, link);
    message.text = site.description;
    message.objectId = "identifier1";
    return message;
}
