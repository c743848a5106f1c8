/*
 * Holds the registration agreement text and builds the overlay that shows it. The register screens
 * call overlay with their own frames. It returns a hidden dimmed view holding a background image,
 * the text and a "知道了" button. Each caller wires that button to its own action and toggles the
 * view's visibility itself.
 */
#include "Classes/login/RegistrationAgreement.h"

#include "Classes/forms/SessionFormViews.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/TextView.h"

using namespace platform;

// The text is built once on the first call, as a function-local static, and returned by reference.
// The reference stays valid for the rest of the program.
const std::string& RegistrationAgreement::text() {
    static const std::string kText =
        "鲸鲸网络借贷信息中介平台注册服务协议\n"
        "\n"
        "欢迎您注册成为本平台用户。在注册之前，请您仔细阅读本协议的全部内容，特别是以加粗或下划线标示的"
        "免除或限制责任的条款。您点击“同意协议并注册”即表示您已充分阅读、理解并接受本协议的全部内容，"
        "本协议即在您与本平台之间产生法律效力。\n"
        "\n"
        "第一条 定义\n"
        "1. 本平台：指本公司运营的网站及手机客户端，为出借人与借款人提供信息发布、信息交互、资金存管对接等"
        "网络借贷信息中介服务。\n"
        "2. 用户：指按照本协议完成注册、接受本平台服务的自然人。\n"
        "3. 第三方支付机构：指为本平台用户提供资金充值、提现、支付及账户管理服务的持牌支付机构。\n"
        "\n"
        "第二条 注册与账户\n"
        "1. 您应为年满十八周岁、具有完全民事行为能力的中国大陆居民，并以本人真实、有效的手机号码注册。\n"
        "2. 您的手机号码和登录密码是您登录及使用本平台服务的凭证，请妥善保管，不得转让、出借或与他人共用。"
        "因您保管不善造成的损失由您自行承担。\n"
        "3. "
        "您在进行投资、充值、提现等操作前，须按本平台要求完成实名认证、绑定本人名下的银行卡并设置交易密码。\n"
        "4. 如发现账户被他人非法使用或存在安全漏洞，请立即通知本平台，本平台将协助您采取冻结账户等措施。\n"
        "\n"
        "第三条 服务内容\n"
        "1. 本平台为您提供借贷项目信息展示、出借撮合、还款信息查询、资金记录查询、活期理财工具及公募基金"
        "信息展示等服务，具体以本平台实际提供的为准。\n"
        "2. 本平台仅作为信息中介，不提供担保或承诺保本保息。您应自行判断项目风险并独立作出出借决定，"
        "市场有风险，出借需谨慎。\n"
        "3. 资金的充值、支付、提现由第三方支付机构完成，本平台不归集、不触碰用户资金。\n"
        "\n"
        "第四条 用户的权利与义务\n"
        "1. 您有权按照本平台规则使用各项服务，查询您的出借记录、回款计划和交易记录。\n"
        "2. 您保证所提供的身份信息、银行卡信息及联系方式真实、准确、完整，并在发生变化时及时更新。\n"
        "3. 您保证出借资金来源合法，不得利用本平台从事洗钱、套现、非法集资或其他违法违规活动。\n"
        "4. 您不得以任何技术手段干扰本平台的正常运行，不得恶意注册、批量注册账户或利用规则漏洞获取奖励。\n"
        "\n"
        "第五条 本平台的权利与义务\n"
        "1. 本平台将按照法律法规及监管要求，对借款人信息进行审核并如实披露项目信息。\n"
        "2. 本平台依法保护您的个人信息，未经您同意不向任何第三方披露，法律法规另有规定或有权机关依法"
        "要求的除外。\n"
        "3. "
        "对于违反本协议或平台规则的用户，本平台有权视情节采取警告、限制功能、冻结账户直至终止服务等措施。\n"
        "4. 因系统维护、升级或不可抗力导致服务中断的，本平台将尽可能提前公告，并尽快恢复服务。\n"
        "\n"
        "第六条 奖励与活动\n"
        "本平台发放的体验金、加息券、红包及其他奖励，其获取条件、使用范围和有效期以活动规则为准。"
        "以不正当手段获取的奖励，本平台有权予以收回。\n"
        "\n"
        "第七条 风险提示\n"
        "网络借贷存在借款人违约、提前还款、流动性不足及政策变化等风险，历史收益不代表未来表现。"
        "请您根据自身的风险承受能力谨慎出借。\n"
        "\n"
        "第八条 协议的变更与终止\n"
        "1. 本平台可根据法律法规变化及经营需要修改本协议，修改后的协议将在本平台公布，您继续使用服务即视为"
        "接受修改后的协议。\n"
        "2. 您可在结清全部出借、借款及其他债权债务后申请注销账户。\n"
        "\n"
        "第九条 法律适用与争议解决\n"
        "本协议适用中华人民共和国法律。因本协议引起的争议，双方应友好协商解决；协商不成的，任何一方均可向"
        "本平台运营方所在地有管辖权的人民法院提起诉讼。\n"
        "\n"
        "第十条 其他\n"
        "本协议自您点击同意之日起生效。本协议未尽事宜，以本平台公布的各项规则为准。如您对本协议有任何疑问，"
        "请联系本平台客服。\n";
    // Every caller gets the same string object.
    return kText;
}

RegistrationAgreement::Overlay RegistrationAgreement::overlay(const Rect& frame, const Rect& textFrame,
                                                              const Rect& knownFrame) {
    // The overlay keeps both the covering view and its button, so callers can attach the button's
    // action without searching the subviews.
    Overlay overlay{std::make_shared<View>(frame), std::make_shared<Button>(knownFrame)};
    overlay.view->setBackgroundColor(Palette::kDimmingCover);
    // It starts hidden; showing it is left to the caller.
    overlay.view->setHidden(true);
    // The background image is added first and shares the text's frame, so it lies under the text
    // view.
    overlay.view->addSubview(SessionForm::icon(textFrame, "wenzibeijing"));
    auto page = std::make_shared<TextView>(textFrame);
    // A clear background lets the image show through behind the text.
    page->setBackgroundColor(Color::clear());
    page->setText(text());
    overlay.view->addSubview(page);
    overlay.known->setBackgroundImage(Image::named("zhucexieyi-xiamian"));
    overlay.known->setTitle("知道了");
    overlay.known->setTitleColor(Color::black());
    // Added last, so the button lies above the image and the text. It gets only a look here; its
    // action is attached by the caller.
    overlay.view->addSubview(overlay.known);
    return overlay;
}
