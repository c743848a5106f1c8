/*
 * Shows one heading over one body text in a scroll view. viewDidLoad builds the labels once from
 * the stored texts, and viewDidLayoutSubviews places them on each layout, measuring the wrapped
 * body against the current width. The content is never shorter than the page itself, so a short
 * text still fills the page. The namespace below holds the fixed texts that are passed to the
 * constructor.
 */
#include "Classes/promo/InformationTextPage.h"

#include <algorithm>

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"

using namespace platform;

namespace {

constexpr double kMargin = 15;
constexpr double kHeadingHeight = 44;

}  // namespace

InformationTextPage::InformationTextPage(std::string heading, std::string body)
    : heading_(std::move(heading)), body_(std::move(body)) {}

void InformationTextPage::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::white());
    scroll_ = std::make_shared<ScrollView>(view()->bounds());
    view()->addSubview(scroll_);
    headingLB_ = std::make_shared<Label>();
    headingLB_->setText(heading_);
    headingLB_->setFont(Font::boldSystemFont(17));
    headingLB_->setTextAlignment(TextAlignment::Center);
    scroll_->addSubview(headingLB_);
    bodyLB_ = std::make_shared<Label>();
    bodyLB_->setText(body_);
    bodyLB_->setFont(Font::systemFont(14));
    bodyLB_->setTextColor(Color::darkGray());
    bodyLB_->setNumberOfLines(0);
    bodyLB_->setLineBreakMode(LineBreakMode::WordWrapping);
    scroll_->addSubview(bodyLB_);
}

void InformationTextPage::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const Rect bounds = view()->bounds();
    scroll_->setFrame(bounds);
    const double width = bounds.width() - 2 * kMargin;
    headingLB_->setFrame({kMargin, 0, width, kHeadingHeight});
    // The 100000 height only bounds the measurement; the label gets the height the wrapped text
    // needs. On a page 375 wide, the width is 345.
    const Size body = bodyLB_->sizeThatFits({width, 100000});
    bodyLB_->setFrame({kMargin, kHeadingHeight, width, body.height});
    // Example: a body 600 high on a page 667 high gives 44+600+15=659, so the content stays 667
    // high and does not scroll. A body 800 high gives 859, and the page scrolls.
    scroll_->setContentSize(
        {bounds.width(), std::max(bounds.height(), kHeadingHeight + body.height + kMargin)});
}

namespace InformationTexts {

// Paragraphs are separated by blank lines, which the wrapping body label shows as gaps.
const char* const kSpecialStatement =
    "鲸鲸客平台展示的理财产品信息由产品发行方或借款方提供，平台对信息的真实性、准确性进行审核，"
    "但不对产品的收益作出任何保证。\n\n"
    "理财有风险，投资需谨慎。预期年化收益率不等于实际收益，过往业绩不代表未来表现。"
    "请您在投资前仔细阅读产品说明及相关协议，根据自身的风险承受能力谨慎决策。\n\n"
    "平台不会以任何形式要求您提供登录密码、交易密码或短信验证码。"
    "如遇自称平台工作人员索取上述信息的情况，请拨打客服热线核实。\n\n"
    "本声明的解释权归鲸鲸客平台所有。";

const char* const kRegistrationAgreement =
    "欢迎您注册成为鲸鲸客平台用户。在注册前，请您仔细阅读本协议的全部内容。\n\n"
    "第一条 您应当使用本人真实、有效的手机号码注册，并妥善保管登录密码和交易密码。"
    "因您自身原因导致账户信息泄露所造成的损失，由您自行承担。\n\n"
    "第二条 您在平台上的一切操作均视为您本人的行为。您不得利用平台从事任何违法违规活动。\n\n"
    "第三条 平台可根据业务需要对服务内容进行调整，调整前将通过平台公告的方式通知您。\n\n"
    "第四条 本协议自您点击同意并完成注册之日起生效。";

const char* const kLendingAgreement =
    "本协议由出借人与借款人通过鲸鲸客平台在线签署。\n\n"
    "第一条 出借人同意通过平台向借款人出借资金，出借金额以出借人实际投资金额为准。\n\n"
    "第二条 借款人应按照项目约定的期限和还款方式按时足额还本付息。\n\n"
    "第三条 借款到期后，本金及收益将按约定划入出借人的平台账户。\n\n"
    "第四条 因本协议发生的争议，双方应友好协商解决；协商不成的，依法向有管辖权的人民法院起诉。";

const char* const kPrivacyPolicy =
    "鲸鲸客平台重视您的个人信息保护。\n\n"
    "一、我们仅在为您提供服务所必需的范围内收集您的手机号码、身份信息和银行卡信息。\n\n"
    "二、您的个人信息将以加密方式存储，未经您的同意，我们不会向任何第三方提供，法律法规另有规定的除外。\n\n"
    "三、您可以随时通过客服热线查询、更正您的个人信息。\n\n"
    "四、本政策如有更新，我们将通过平台公告的方式告知您。";

}  // namespace InformationTexts
