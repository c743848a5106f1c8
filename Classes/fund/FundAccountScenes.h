#pragma once

// Registers the fund account as the scene "FundAccount" of the storyboard "Gallery", where the
// tour opens it (users reach it from the 我的 tab, which passes the account's totals).
void registerFundAccountScenes();
