#pragma once

#include "Classes/common/SessionScreens.h"
#include "Platform/UIKit/TableViewController.h"

// The page for the user's photo, which no screen opens: an empty table, with no title and no
// request of its own.
class MyAccountPhotoController : public platform::TableViewController, public LoginRequiredScreen {
public:
    int64_t numberOfSectionsInTableView(platform::TableView&) override { return 0; }
    int64_t numberOfRowsInSection(platform::TableView&, int64_t) override { return 0; }
};
