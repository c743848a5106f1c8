/*
 * The account centre: a grouped table whose six sections of cells are built once in buildRows and
 * filled from the account information, fetched again on every appearance and mapped through
 * accountCentreTexts. Selection stays off until the first usable answer arrives. Row taps check
 * the login and then push other screens. The nickname pop-up, the bind hint, the not-ready overlay
 * and the log-out alert are kept in members so that closeOpenViews can remove them when the
 * session ends or the screen leaves its parent. Turning the gesture switch on or off, and logging
 * out, each go through another screen or a confirmation first.
 */
#include "Classes/account/AccountViewController.h"

#include "Classes/account/AccountCentreTexts.h"
#include "Classes/account/AccountScenes.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/TabShellPresentation.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/BindView.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/lock/LockRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ResponseEnvelope.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/NotReadyOverlay.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScreenObserver.h"
#include "Platform/UIKit/Window.h"

using namespace platform;

namespace {

// The sections of the static table.
enum Section : int64_t {
    // The values 0 to 5 index both rows_ and the table's sections.
    kNameSection,
    kCertSection,
    kCardSection,
    kPasswordSection,
    kGestureSection,
    kLogOutSection
};
// Must equal the number of Section values; rows_ is sized from it.
constexpr int64_t kSections = 6;

double screenWidth() {
    return Screen::main().bounds().width();
}

// A row with its caption on the left.
std::shared_ptr<TableViewCell> captionRow(const std::string& caption) {
    auto cell = std::make_shared<TableViewCell>();
    cell->textLabel()->setText(caption);
    cell->textLabel()->setFont(Font::systemFont(15));
    return cell;
}

// A right-aligned grey value on `cell`, left of its accessory.
std::shared_ptr<Label> valueLabel(TableViewCell& cell, const std::string& text = {}) {
    // Starts at x 110 and leaves 40 on the right for the accessory: on a 375-wide screen the label
    // is 225 wide and ends at 335.
    auto label = std::make_shared<Label>(Rect{110, 0, screenWidth() - 110 - 40, 44});
    label->setText(text);
    label->setFont(Font::systemFont(14));
    label->setTextColor(Color::gray());
    label->setTextAlignment(TextAlignment::Right);
    cell.contentView()->addSubview(label);
    return label;
}

}  // namespace

// The table is created in grouped style, so each section gets its own block.
AccountViewController::AccountViewController() : TableViewController(TableViewStyle::Grouped) {}

void AccountViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    ::setTitleForNavigation(*this, "账户中心");
    buildRows();
    // Stays hidden until an answer says whether a nickname exists; updateData then shows either
    // the button or the label.
    nickNameBtn->setHidden(true);
    gestureSW->setOn(GestureStore::isLockOn());
    // Rows can be chosen only once the account information has come.
    tableView()->setAllowsSelection(false);
    // A "setGesture" notification means a pattern has been stored, and reloadTable then turns the
    // lock on.
    observeAsScreen<AccountViewController>(
        sharedSelf<AccountViewController>(), std::string(AppNotification::setGesture),
        [](AccountViewController& screen, const Notification&) { screen.reloadTable(); });
}

// The static table as its interface file lays it out.
void AccountViewController::buildRows() {
    // Buttons and the switch target the shared self.
    const auto self = sharedSelf<AccountViewController>();
    constexpr auto touch = ControlEvent::TouchUpInside;
    constexpr auto disclosure = TableViewCellAccessoryType::DisclosureIndicator;
    // Clears any earlier cells and makes six empty sections, filled below by Section index.
    rows_.assign(kSections, {});

    auto nickRow = captionRow("昵称");
    nickNameLB = valueLabel(*nickRow);
    // The button is 90 wide and its right edge is 40 from the screen's edge, where the value label
    // also ends.
    nickNameBtn = std::make_shared<Button>(Rect{screenWidth() - 130, 7, 90, 30});
    nickNameBtn->setTitle("设置昵称");
    nickNameBtn->setTitleColor(Palette::kActionOrange);
    nickNameBtn->addTarget(self, &AccountViewController::setNickName, touch);
    nickRow->contentView()->addSubview(nickNameBtn);
    auto phoneRow = captionRow("手机号码");
    phoneRow->setAccessoryType(disclosure);
    phoneLB = valueLabel(*phoneRow);
    auto mailRow = captionRow("邮箱");
    // Shows "未设置" until an answer gives an e-mail address.
    emailLB = valueLabel(*mailRow, "未设置");
    rows_[kNameSection] = {nickRow, phoneRow, mailRow};

    auto certRow = captionRow("实名认证");
    renzLB = valueLabel(*certRow);
    rows_[kCertSection] = {certRow};

    auto cardRow = captionRow("银行卡");
    cardRow->setAccessoryType(disclosure);
    cardLB = valueLabel(*cardRow);
    rows_[kCardSection] = {cardRow};

    auto loginPasswordRow = captionRow("");
    loginPasswordRow->setAccessoryType(disclosure);
    // The two password rows use their own text labels as titles, kept so that updateData can
    // retitle them.
    loginNameTitleLB = loginPasswordRow->textLabel();
    loginNameTitleLB->setText("登录密码设置");
    auto tradePasswordRow = captionRow("");
    tradePasswordRow->setAccessoryType(disclosure);
    tadeNameTitleLB = tradePasswordRow->textLabel();
    tadeNameTitleLB->setText("交易密码设置");
    auto forgottenRow = captionRow("找回交易密码");
    forgottenRow->setAccessoryType(disclosure);
    // The third row exists always, but numberOfRowsInSection shows it only when the user has a
    // trade password.
    rows_[kPasswordSection] = {loginPasswordRow, tradePasswordRow, forgottenRow};

    auto gestureRow = captionRow("手势密码");
    gestureRow->setSelectionStyle(TableViewCellSelectionStyle::None);
    // The switch is the row's accessory; its state also sets how many gesture rows are shown.
    gestureSW = std::make_shared<Switch>();
    gestureSW->addTarget(self, &AccountViewController::gestureSwitch, ControlEvent::ValueChanged);
    gestureRow->setAccessoryView(gestureSW);
    auto changeGestureRow = captionRow("修改手势密码");
    changeGestureRow->setAccessoryType(disclosure);
    rows_[kGestureSection] = {gestureRow, changeGestureRow};

    // A transparent row whose only content is the full-width log-out button.
    auto logOutRow = std::make_shared<TableViewCell>();
    logOutRow->setSelectionStyle(TableViewCellSelectionStyle::None);
    logOutRow->setBackgroundColor(Color::clear());
    auto logOut = std::make_shared<Button>(Rect{15, 0, screenWidth() - 30, 44});
    logOut->setTitle("安全退出");
    logOut->setTitleColor(Color::white());
    logOut->setBackgroundColor(Palette::kActionOrange);
    logOut->setCornerRadius(Metrics::kCornerRadius);
    logOut->addTarget(self, &AccountViewController::logOutAction, touch);
    logOutRow->contentView()->addSubview(logOut);
    rows_[kLogOutSection] = {logOutRow};
}

void AccountViewController::viewWillAppear(bool animated) {
    TableViewController::viewWillAppear(animated);
    // Fetches on every appearance, so changes made on pushed screens show up on return.
    fetchData();
}

void AccountViewController::didMoveToParentViewController(ViewController* parent) {
    TableViewController::didMoveToParentViewController(parent);
    // A null parent means the screen was removed, so overlays are torn down, but only if the view
    // was ever loaded.
    if (!parent && isViewLoaded()) closeOpenViews();
}

void AccountViewController::viewDidAppear(bool animated) {
    TableViewController::viewDidAppear(animated);
    if (const auto navigation = navigationController()) {
        // Restyles the navigation bar on every appearance.
        navigation->navigationBar().setBackgroundImage(Image::named("nav_bar.png"));
        navigation->navigationBar().setTintColor(Color::white());
    }
}

// --- The account information ---

void AccountViewController::fetchData() {
    accountInfo_.start([](auto done) { APISDK::accountUserInfoCallback(done); },
                       [this](const Reply& result) {
                           // A session that ended stops here after the overlays are closed.
                           if (stopIfSessionEnded(result)) return;
                           // A refusal or another failure leaves the screen as it is.
                           if (!result.isDictionary()) return;
                           // The first dictionary answer enables row selection.
                           tableView()->setAllowsSelection(true);
                           const ValueRef msg = result.dictionary()["msg"];
                           // Keeps a copy of msg, or an empty object when msg is not a dictionary,
                           // so later lookups find nil values.
                           dicInfo = msg.isDictionary() ? msg.copy() : Value::object();
                           // Only a flag the answer gives replaces the stored one.
                           const ValueRef flag = info()["hasTradePwd"];
                           // The flag is stored in text form.
                           if (!flag.isNil()) Session::storeTradePasswordFlag(flag.stringValue());
                           updateData();
                           // Reloads after updateData so that the password section's row count
                           // follows hasTradePwd.
                           tableView()->reloadData();
                       });
}

void AccountViewController::updateData() {
    if (!loaded()) return;
    const AccountCentreTexts texts = accountCentreTexts(info());
    // The "设置昵称" button and the nickname label are never shown together.
    nickNameBtn->setHidden(texts.nickName.has_value());
    nickNameLB->setHidden(!texts.nickName.has_value());
    if (texts.nickName) nickNameLB->setText(*texts.nickName);
    phoneLB->setText(texts.phone);
    cardLB->setText(texts.card);
    // Without an e-mail in the answer, the label keeps its earlier text.
    if (texts.email) emailLB->setText(*texts.email);
    loginNameTitleLB->setText(texts.loginPasswordTitle);
    tadeNameTitleLB->setText(texts.tradePasswordTitle);
    renzLB->setText(texts.certification);
    const auto& certRow = rows_[kCertSection][0];
    // A certified user gets no disclosure on the certification row and cannot tap it.
    certRow->setAccessoryType(texts.certified ? TableViewCellAccessoryType::None
                                              : TableViewCellAccessoryType::DisclosureIndicator);
    certRow->setUserInteractionEnabled(!texts.certified);
}

// --- Table ---

int64_t AccountViewController::numberOfSectionsInTableView(TableView&) {
    return kSections;
}

int64_t AccountViewController::numberOfRowsInSection(TableView&, int64_t section) {
    switch (section) {
        case kNameSection:
            return 3;
        case kPasswordSection:
            // Reads hasTradePwd from the stored answer: 3 rows with a trade password, 2 without;
            // with no answer yet the flag reads false.
            return passwordSectionRows(info()["hasTradePwd"].boolValue());
        case kGestureSection:
            // The "修改手势密码" row shows only while the switch is on.
            return gestureSW->isOn() ? 2 : 1;
        case kCertSection:
        case kCardSection:
        case kLogOutSection:
            return 1;
        default:
            return 0;
    }
}

std::shared_ptr<TableViewCell> AccountViewController::cellForRowAtIndexPath(TableView&,
                                                                            const IndexPath& path) {
    // Any path outside the built rows gets a null cell rather than an out-of-range read.
    if (path.section < 0 || path.section >= int64_t(rows_.size())) return nullptr;
    const auto& section = rows_[size_t(path.section)];
    if (path.row < 0 || path.row >= int64_t(section.size())) return nullptr;
    return section[size_t(path.row)];
}

std::optional<double> AccountViewController::heightForHeaderInSection(TableView&, int64_t section) {
    // 30 points above the log-out section and 10 above every other section.
    return section == kLogOutSection ? 30 : 10;
}

void AccountViewController::push(std::shared_ptr<ViewController> screen) {
    // Does nothing without a navigation controller or when the screen is null, for example when
    // instantiateAccountScene found no scene.
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(std::move(screen), true);
}

bool AccountViewController::loggedIn() {
    // As a side effect, a missing login closes the overlays and hands over to the login.
    if (Session::isLoggedIn()) return true;
    leaveForLogin();
    return false;
}

bool AccountViewController::stopIfSessionEnded(const Reply& result) {
    // The road cleared the session and said nothing; the login is on its way.
    if (!answeredLoggedOut(result)) return false;
    closeOpenViews();
    return true;
}

void AccountViewController::leaveForLogin() {
    closeOpenViews();
    giveWayToLogin(*this);
}

void AccountViewController::closeOpenViews() {
    if (modfiyView_) modfiyView_->removeFromSuperview();
    modfiyView_.reset();
    // The alert is held weakly, so it is dismissed only while it still exists, without animation.
    if (const auto alert = logOutAlert_.lock()) alert->dismissWithClickedButtonIndex(0, false);
    // Also removes the not-ready overlay and turns table scrolling back on.
    backBtnClick();
    if (bindView) bindView->removeFromSuperview();
    bindView.reset();
}

void AccountViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    // Deselects before the login check, so a refused tap leaves no row highlighted.
    table.deselectRowAtIndexPath(path, true);
    if (!loggedIn()) return;
    const AccountCentreTexts texts = accountCentreTexts(info());
    switch (path.section) {
        case kNameSection:
            // The mobile row leads to changing the number.
            if (path.row == 1) push(instantiateAccountScene(*this, "ModPhoneViewController"));
            return;
        case kCertSection:
            return notBindBankAlert();
        case kCardSection:
            // No bound card (bankMsg shorter than two UTF-16 units) leads to the bind form;
            // otherwise the card page opens.
            if (!texts.cardBound) return pushBindVC();
            return push(makeCardShowViewController());
        case kPasswordSection:
            if (path.row == 0) return push(instantiateAccountScene(*this, "ModPwdViewController"));
            // The trade-password row opens the change screen for a user with a trade password,
            // else the set-up screen.
            if (path.row == 1 && loaded()) {
                return push(instantiateAccountScene(
                    *this, texts.hasTradePassword ? "ModTradViewController" : "SetTradViewController"));
            }
            if (path.row == 2) {
                // Recovering the trade password needs certification first; otherwise the
                // certification hint is shown.
                if (!texts.certified) return toCert_identityAlert();
                return push(makeMobileNumberVerificationVC());
            }
            return;
        case kGestureSection:
            if (path.row == 1) push(makeVerfiyGestureController(1));
            return;
        default:
            return;
    }
}

// --- Nickname ---

void AccountViewController::setNickName() {
    if (loggedIn()) addModfiyView();
}

void AccountViewController::setMailAction() {
    if (loggedIn()) addModfiyView();
}

void AccountViewController::addModfiyView() {
    if (modfiyView_) modfiyView_->removeFromSuperview();
    // Over the part of the table in view, however far it is scrolled.
    const Rect screen = Screen::main().bounds();
    // Placed at the current scroll offset, so a screen-sized pop-up covers the visible part of the
    // table.
    modfiyView_ = ModfiyNameView::load({0, tableView()->contentOffset().y, screen.width(), screen.height()});
    // The delegate is held weakly.
    modfiyView_->setDelegate(weakSelf<AccountViewController>());
    view()->addSubview(modfiyView_);
}

void AccountViewController::ModfiyNameView_confirmAction(ModfiyNameView& popup, Button&) {
    if (!loggedIn()) return;
    const std::string name = popup.nickName()->text();
    // The completion captures the name by value for use after the request returns.
    loginName_.start([&name](auto done) { APISDK::setLoginName(name, "", done); },
                     [this, name](const Reply& result) { didSetLoginName(name, result); });
}

void AccountViewController::didSetLoginName(const std::string& name, const Reply& result) {
    // A failure said so itself; a refusal leaves the pop-up open for another try.
    if (stopIfSessionEnded(result) || result.failed()) return;
    // The server's error text is shown and the pop-up stays open.
    if (result.isError()) return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
    if (!result.isDictionary()) return;
    // Fetches the account again, stores the new name in the session, confirms, and only then
    // closes the pop-up.
    fetchData();
    Session::setLoginName(name);
    ProgressHUD::showSuccessWithStatus("设置成功");
    if (modfiyView_) modfiyView_->removeFromSuperview();
    modfiyView_.reset();
}

// --- Gesture lock ---

void AccountViewController::gestureSwitch() {
    if (!loggedIn()) {
        // Without a login, the switch goes back to the stored lock state.
        gestureSW->setOn(GestureStore::isLockOn());
        return;
    }
    if (gestureSW->isOn()) {
        // On only once a pattern is stored ("setGesture").
        gestureSW->setOn(false);
        push(instantiateAccountScene(*this, "GestureGuideViewController"));
        return;
    }
    // Off only once the stored pattern is drawn.
    gestureSW->setOn(true);
    // Holds the screen weakly, so the callback does nothing once the screen is gone.
    push(makeVerfiyGestureController(0, [self = weakSelf<AccountViewController>()](bool) {
        if (const auto screen = self.lock()) {
            screen->gestureSW->setOn(false);
            screen->tableView()->reloadData();
        }
    }));
}

void AccountViewController::reloadTable() {
    // Sets the switch on and switches the stored lock, then reloads so the gesture section shows
    // its second row.
    gestureSW->setOn(true);
    GestureStore::switchLockOn();
    tableView()->reloadData();
}

// --- Hints ---

void AccountViewController::notBindBankAlert() {
    // Scrolling stays off while the overlay is up; backBtnClick turns it back on.
    tableView()->setScrollEnabled(false);
    NotReadyOverlay overlay = NotReadyOverlay::make("请通过绑定银行卡来完成实名认证操作",
                                                    NotReadyOverlay::kBindCardTitle, Palette::kActionOrange);
    // backBtnClick and goBtnClick are the overlay's two actions.
    overlay.show(backView, sharedSelf<AccountViewController>(), &AccountViewController::backBtnClick,
                 &AccountViewController::goBtnClick);
}

void AccountViewController::backBtnClick() {
    tableView()->setScrollEnabled(true);
    backView.remove();
}

void AccountViewController::goBtnClick() {
    backBtnClick();
    if (!loggedIn()) return;
    // Opens the card form with an empty identity.
    push(makeRealBindCardViewController("", ""));
}

void AccountViewController::toCert_identityAlert() {
    // Removes any earlier hint before building a new one the size of the screen.
    if (bindView) bindView->removeFromSuperview();
    bindView = BindView::load(Screen::main().bounds().size);
    bindView->secondLB()->setHidden(true);
    bindView->payBtn()->setTitle("去实名认证");
    AttributedString first("找回交易密码需要先进行实名认证!", {Font::systemFont(15), Color::darkGray()});
    // Enlarges and colours four characters from offset 11, the words "实名认证".
    first.addAttributes({11, 4}, {Font::systemFont(17), Palette::kBrandBlue});
    bindView->firstLB()->setAttributedText(first);
    bindView->payBtn()->addTarget(sharedSelf<AccountViewController>(),
                                  &AccountViewController::pushCert_identityVC, ControlEvent::TouchUpInside);
    // Over the whole window for this screen, not on the root's view: a tab shell presented over
    // the root (after a login) hides that view, and the hint with it.
    if (const auto window = windowOf(*this)) window->layOverScreen(bindView, *this);
}

void AccountViewController::pushCert_identityVC() {
    if (bindView) bindView->removeFromSuperview();
    // Clears the hint before the login check, so it is gone even when the login takes over.
    bindView.reset();
    if (!loggedIn()) return;
    push(makeRealBindCardViewController("", ""));
}

void AccountViewController::pushBindVC() {
    if (bindView) bindView->removeFromSuperview();
    bindView.reset();
    const AccountCentreTexts texts = accountCentreTexts(info());
    // A verified user's card form comes with the verified identity filled in.
    push(texts.certified ? makeRealBindCardViewController(info()["idNumber"].text(), info()["name"].text())
                         : makeRealBindCardViewController("", ""));
}

// --- Log-out ---

void AccountViewController::logOutAction() {
    if (!loggedIn()) return;
    auto alert = std::make_shared<AlertView>(
        "安全退出", "是否确认退出账号!", std::weak_ptr<AlertViewDelegate>(weakSelf<AccountViewController>()),
        "取消", std::vector<std::string>{"确定"});
    // The tag lets clickedButtonAtIndex tell this alert apart from others sent to the same
    // delegate.
    alert->setTag(kLogOutAlertTag);
    alert->show();
    // Kept weakly for closeOpenViews.
    logOutAlert_ = alert;
}

void AccountViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    // Only button index 1 of the log-out alert goes on.
    if (alertView.tag() != kLogOutAlertTag || buttonIndex != 1) return;
    if (!loggedIn()) return;
    logout_.start([](auto done) { APISDK::logoutCallback(done); },
                  [this](const Reply& result) { didLogOut(result); });
    // Reloads straight away, without waiting for the log-out answer.
    tableView()->reloadData();
}

void AccountViewController::didLogOut(const Reply& result) {
    // The road said so. A session the server had ended already is gone all the same.
    if (stopIfSessionEnded(result) || result.failed()) return;
    // The server's error is replaced by a generic "try later" message.
    if (result.isError()) return ProgressHUD::showErrorWithStatus("请稍后再试");
    // Only an answer that says it succeeded logs the user out.
    if (!result.isDictionary() || !ResponseEnvelope::succeeded(result.dictionary())) return;
    Session::clearData();
    // Presents a new tab shell with an empty argument and the lock set off, after the session data
    // is cleared.
    presentTabShellForNewSession(*this, {}, NewSessionLock::off);
}
