#pragma once

// The counted pager lives with the network layer, shared by every folder's paged lists.
#include "Classes/net/CountedPager.h"
