#pragma once

#include <cstdint>

#include "Platform/UIKit/TableViewController.h"

// The experience-money list (体验金): an empty table that no screen opens.
class tyjController : public platform::TableViewController {
public:
    int64_t numberOfSectionsInTableView(platform::TableView&) override { return 0; }
    int64_t numberOfRowsInSection(platform::TableView&, int64_t) override { return 0; }
};
