/*
 * Lays a pair of transfer buttons over the window of the page that owns the gate and, on each tap,
 * asks the server whether that direction is allowed before pushing the transfer-in or transfer-out
 * page. build always clears the earlier pair before making a new one. ask sends the question
 * through `canTrade_`, holding the page only weakly, and didAnswer turns the reply into a replayed
 * tap, a toast or a push. hide cancels the question that is still waiting for its answer.
 */
#include "Classes/wealth/JJBTransferGate.h"

#include "Classes/net/SystemBusy.h"
#include "Classes/session/Session.h"
#include "Classes/ui/Palette.h"
#include "Classes/ui/WindowOverlay.h"
#include "Classes/wealth/JJBFormat.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Classes/wealth/WealthPost.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Window.h"

using namespace platform;

namespace {

// Both styles start from this custom-type button with its frame, background, title and title
// colour set.
std::shared_ptr<Button> plainButton(const Rect& frame, const std::string& title, const Color& background,
                                    const Color& titleColor) {
    auto button = Button::withType(ButtonType::Custom);
    button->setFrame(frame);
    button->setBackgroundColor(background);
    button->setTitle(title);
    button->setTitleColor(titleColor);
    return button;
}

// Style B: an orange half with an icon and a white label, no title of its own.
std::shared_ptr<Button> iconButton(const Rect& frame, const std::string& icon, const std::string& text) {
    auto button = plainButton(frame, "", Color::orange(), Color::white());
    // A quarter of the screen width is roughly the middle of a half-width button: the icon ends 10
    // points before the middle and the label starts at it. On a 320-point screen, quarter is 80,
    // so the icon spans 50–70 and the label 80–120.
    const double quarter = Screen::main().bounds().width() / 4;
    auto image = std::make_shared<ImageView>(Rect{quarter - 30, 20, 20, 20});
    image->setImage(Image::named(icon));
    button->addSubview(image);
    auto label = std::make_shared<Label>(Rect{quarter, 15, 40, 30});
    label->setText(text);
    label->setTextColor(Color::white());
    label->setTextAlignment(TextAlignment::Left);
    button->addSubview(label);
    return button;
}

}  // namespace

// The buttons live in the window, not in the gate, so they must be taken out here.
JJBTransferGate::~JJBTransferGate() {
    removePair();
}

void JJBTransferGate::removePair() {
    if (enterBtn) enterBtn->removeFromSuperview();
    if (outBtn) outBtn->removeFromSuperview();
}

void JJBTransferGate::build(ViewController& page) {
    // Clearing the old pair first keeps a second build from leaving a stale pair in the window.
    removePair();
    const Rect screen = Screen::main().bounds();
    // The buttons fill the bottom kHeight points of the screen: on a screen 568 points high, top
    // is 508.
    const double w = screen.width(), top = screen.height() - kHeight;
    if (style_ == Style::A) {
        enterBtn = plainButton({w / 2, top, w / 2, kHeight}, "转入", Color::orange(), Color::white());
        outBtn = plainButton({0, top, w / 2, kHeight}, "转出", Color::white(), Color::orange());
        outBtn->setBorderWidth(1);
        outBtn->setBorderColor(Palette::kBorderGrey);
    } else {
        // Each half is 1 point short of w/2, which leaves a 2-point gap in the middle: the halves
        // run 0 to w/2−1 and w/2+1 to w.
        enterBtn = iconButton({0, top, w / 2 - 1, kHeight}, "zhuanru", "转入");
        outBtn = iconButton({w / 2 + 1, top, w / 2 - 1, kHeight}, "zhuanchu", "转出");
    }
    // Without a window the pair is still built and wired by creatBtn, but it is never shown.
    if (const auto window = windowOf(page)) {
        window->layOverScreen(enterBtn, page);
        window->layOverScreen(outBtn, page);
    }
}

void JJBTransferGate::hide() {
    if (enterBtn) enterBtn->setHidden(true);
    if (outBtn) outBtn->setHidden(true);
    // The buttons stay in the window while hidden, until the next build or the gate's destructor
    // removes them.
    canTrade_.cancel();
}

void JJBTransferGate::ask(ViewController& page, Direction direction) {
    // The callback captures the direction by value, so each answer is handled for the key that was
    // tapped.
    ServerPost::send(canTrade_, wealthPost(kPath),
                     [this, weakPage = page.weakSelf<ViewController>(), direction](const Reply& reply) {
                         didAnswer(weakPage, direction, reply);
                     });
}

void JJBTransferGate::didAnswer(const std::weak_ptr<ViewController>& weakPage, Direction direction,
                                const Reply& reply) {
    // The tap is replayed only when the user is logged out and creatBtn has stored a tap;
    // otherwise the reply falls through to the failure check below.
    if (reply.sessionGone() && !Session::isLoggedIn() && tapAgain_) {
        // Called from here the page may go with this gate: the tap is kept apart first.
        const auto tapAgain = tapAgain_;
        return tapAgain(direction);
    }
    if (!reply.succeeded()) return showWealthFailure(reply, kSystemBusy);
    mDic = reply.msg().copy();
    const ValueRef answer(mDic);
    const bool in = direction == Direction::in;
    // The direction picks the keys: a transfer out reads `canOut`, and a 0 there shows `outMsg`.
    if (answer[in ? "canInto" : "canOut"].integerValue() == 0) {
        ProgressHUD::showErrorWithStatus(jjbText(answer[in ? "intoMsg" : "outMsg"]));
        return;
    }
    // A page that has gone opens nothing (one that left the screen dropped the question).
    const auto page = weakPage.lock();
    const auto navigation = page ? page->navigationController() : nullptr;
    // A page without a navigation controller pushes nothing, even when the answer allows the
    // transfer.
    if (!navigation) return;
    if (in) {
        navigation->pushViewController(std::make_shared<JJBInViewController>(), true);
    } else {
        navigation->pushViewController(std::make_shared<JJBOutViewController>(), true);
    }
}
