#include "Classes/wealth/MyJjbRecordController.h"

using platform::Color;

MyJjbRecordController::MyJjbRecordController()
    : JJBRecordListController(Look{"鲸鲸宝记录", Color::withWhite(0.96), Color::red(), 70}) {}
