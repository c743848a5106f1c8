#pragma once

#include "Classes/net/Reply.h"

// The former names of the one result type, until every use says Reply.
using ApiResult = Reply;
using ApiCallback = ReplyCallback;
