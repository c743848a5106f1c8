#include "Classes/wealth/WealthPost.h"

#include <utility>

#include "Classes/net/SystemBusy.h"
#include "Platform/UIKit/ProgressHUD.h"

ServerPost wealthPost(std::string path, platform::Value fields) {
    ServerPost post{std::move(path), std::move(fields)};
    post.sign = Sign::v1_0;  // signedKeys empty: over the common fields alone
    return post;
}

ServerPost jjbRecordsPost() {
    ServerPost post = wealthPost("jjb/queryRecord.htm");
    post.signedKeys = {"pageNum", "pageSize"};
    return post;
}

void showWealthFailure(const Reply& reply, const std::string& refusalText) {
    // A session the server ended is no message: the page leads to the login.
    if (reply.toastShown() || reply.sessionGone()) return;
    platform::ProgressHUD::showErrorWithStatus(reply.failed() ? kSystemBusy : refusalText);
}
