/*
 * Sets up the inherited record list with this page's title, background and amount colour.
 */
#include "Classes/wealth/MyJjbRecordController.h"

#include "Classes/ui/Palette.h"

using platform::Color;

MyJjbRecordController::MyJjbRecordController()
    : JJBRecordListController(Look{"鲸鲸宝记录", Palette::kBackgroundPale, Color::red(), 70}) {}
