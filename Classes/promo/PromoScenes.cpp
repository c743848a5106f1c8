/*
 * Registers the promotion scenes with the storyboard registry, pairing each storyboard and
 * identifier with a factory for its controller. It must run before any
 * Storyboard::named(...)->instantiate of these identifiers, such as makeMyInviteTVC or
 * makeCouponChooser; otherwise those lookups find no scene. Four scenes go into the main or
 * MyInviteTVC storyboard; the last maps the guide scene of the "Gallery" storyboard to
 * RuleWebViewController.
 */
#include "Classes/promo/PromoScenes.h"

#include <memory>

#include "Classes/common/StoryboardNames.h"
#include "Classes/promo/ActiveController.h"
#include "Classes/promo/AwardViewController.h"
#include "Classes/promo/DiscoverTableViewController.h"
#include "Classes/promo/MyInviteTVC.h"
#include "Classes/promo/RuleWebViewController.h"
#include "Platform/UIKit/Storyboard.h"

void registerPromoScenes() {
    platform::Storyboard::registerScene(kMainStoryboard, "ActiveController",
                                        [] { return std::make_shared<ActiveController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, AwardViewController::kIdentifier,
                                        [] { return std::make_shared<AwardViewController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, DiscoverTableViewController::kIdentifier,
                                        [] { return std::make_shared<DiscoverTableViewController>(); });
    // Uses the same storyboard name and identifier constants that makeMyInviteTVC instantiates
    // with, so the two always agree.
    platform::Storyboard::registerScene(MyInviteTVC::kStoryboard, MyInviteTVC::kIdentifier,
                                        [] { return std::make_shared<MyInviteTVC>(); });
    // The newcomer guide, for the tour (users reach it from the registration gift's rules).
    platform::Storyboard::registerScene("Gallery", "NewcomerGuide",
                                        [] { return std::make_shared<RuleWebViewController>(); });
}
