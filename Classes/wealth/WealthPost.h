#pragma once

#include <string>

#include "Classes/net/ServerPost.h"
#include "Platform/Foundation/Value.h"

// A request of the wealth tool's pages: a direct post whose `sign` covers `token`, `channel` and
// `version` only; the business fields travel beside the signature, as the server checks them.
// The road shows the standard toasts of a failure; refusals are the page's to say.
ServerPost wealthPost(std::string path, platform::Value fields = platform::Value::object());

// A page of the wealth tool's records ("jjb/queryRecord.htm"), every field sent signed; the
// pager adds `pageNum` and `pageSize`.
ServerPost jjbRecordsPost();

// The toast of a reply the page cannot act on, unless the road has shown one already:
// `refusalText` for a refusal or an answer of no use, "系统忙，请稍后再试" for a failure left
// unsaid. A session the server ended says nothing: the page leads to the login instead.
void showWealthFailure(const Reply& reply, const std::string& refusalText);
