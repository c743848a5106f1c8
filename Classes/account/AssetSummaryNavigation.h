#pragma once

namespace platform {
class TableView;
class ViewController;
}  // namespace platform

// What the two asset summary screens (资产总览) share: the navigation title "资产总览", no
// separator lines below the last row of `table`, and the hairline under the navigation bar
// hidden (removeBlackLine). The right button "交易记录" is the screen's own (its recordAction).
void setUpAssetSummary(platform::ViewController& screen, platform::TableView& table);

// Hides the line under the navigation bar of the screen's stack, for good: the screens pushed
// after it, and those below once it is gone, show no line either.
void removeBlackLine(platform::ViewController& screen);

// Pushes a new trade-records screen ("TradRecordController", nothing set on it), animated.
void pushTradeRecords(platform::ViewController& screen);
