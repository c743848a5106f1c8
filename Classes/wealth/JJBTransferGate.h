#pragma once

#include <functional>
#include <memory>

#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ViewController.h"

class Reply;

// The way into the wealth tool's transfers, shared by its product, assets and account pages:
// a pair of buttons, 转入 and 转出, floating over the bottom 60 points of the key window, and
// the server's word ("jjb/canTrade.htm") asked at every tap before the transfer-in page
// (JJBInViewController) or the transfer-out page (JJBOutViewController) is pushed onto the
// page's navigation stack. The transfer pages run no check of their own.
//
// A page owns one gate, calls creatBtn from viewWillAppear and hide from viewWillDisappear, and
// has `enterBtnClick` and `outBtnClick`, which the buttons call and which end in setInData or
// setOutData (the product page checks the login first).
//
// Contracts:
// - Only the newest pair is in the window: a new pair replaces the earlier one, and the pair
//   leaves the window with the gate. The pair is laid for the page: a screen presented over the
//   page (the unlock) covers it.
// - One question at a time per page: taps while it is on its way are ignored (two quick taps
//   never push two transfer pages). Hiding the pair (the page leaves the screen) drops the
//   question, so a late answer opens nothing.
// - An allowed direction pushes its page; a refused one shows the server's reason
//   (`intoMsg` / `outMsg`); an answer without `success` 1 shows "系统忙，请稍后再试", never the
//   server's text. An answer that the session has ended says nothing: it goes back to the
//   page's tap, whose rule without a login opens the login.
class JJBTransferGate {
public:
    // A: the assets page (转出 white on the left, 转入 orange on the right). B: the product and
    // account pages (two orange halves with icons, 转入 on the left).
    enum class Style { A, B };
    enum class Direction { in, out };

    static constexpr const char* kPath = "jjb/canTrade.htm";
    static constexpr double kHeight = 60;

    explicit JJBTransferGate(Style style) : style_(style) {}
    ~JJBTransferGate();
    JJBTransferGate(const JJBTransferGate&) = delete;
    JJBTransferGate& operator=(const JJBTransferGate&) = delete;

    // A new pair in the page's style over the key window, its buttons calling the page's
    // enterBtnClick and outBtnClick.
    template <class Page>
    void creatBtn(Page& page) {
        build(page);
        const auto target = page.template sharedSelf<Page>();
        enterBtn->addTarget(target, &Page::enterBtnClick, platform::ControlEvent::TouchUpInside);
        outBtn->addTarget(target, &Page::outBtnClick, platform::ControlEvent::TouchUpInside);
        const std::weak_ptr<Page> weak = target;
        tapAgain_ = [weak](Direction direction) {
            const auto again = weak.lock();
            if (!again) return;
            if (direction == Direction::in) return again->enterBtnClick();
            again->outBtnClick();
        };
    }
    // Hides the pair and drops a question still on its way.
    void hide();

    void setInData(platform::ViewController& page) { ask(page, Direction::in); }
    void setOutData(platform::ViewController& page) { ask(page, Direction::out); }

private:
    void build(platform::ViewController& page);
    void removePair();
    void ask(platform::ViewController& page, Direction direction);
    void didAnswer(const std::weak_ptr<platform::ViewController>& page, Direction direction,
                   const Reply& reply);

    Style style_;
    std::shared_ptr<platform::Button> enterBtn, outBtn;
    // The `msg` of the last good answer, read only while that answer is handled.
    platform::Value mDic;
    RequestScope canTrade_{RequestScope::Policy::oneAtATime};
    // The page's own tap, for an answer that found the session ended: the page's rule without a
    // login then leads to the login screen.
    std::function<void(Direction)> tapAgain_;
};
