#pragma once

#include "Classes/wealth/JJBRecordListController.h"

// The wealth tool's records ("鲸鲸宝记录"): the record list on a light-grey page, amounts in
// red. The assets page opens it; takes nothing.
class MyJjbRecordController : public JJBRecordListController {
public:
    MyJjbRecordController();
};
