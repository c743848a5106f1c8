#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <QImage>
#include <fstream>
#include <functional>
#include <sstream>

#include "App/CountingHttpClient.h"
#include "App/TourRunner.h"
#include "Classes/lock/LockView.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/Window.h"
#include "Render/FrameRenderer.h"
#include "Render/ImageLibrary.h"

namespace {

// A tour over a small form: a field, a button that writes what was typed into a label.
class TourRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_shared<platform::Window>();
        window->setBackgroundColor(platform::Color::white());
        field = std::make_shared<platform::TextField>(platform::Rect{20, 100, 335, 40});
        field->setPlaceholder("手机号");
        window->addSubview(field);
        auto button = std::make_shared<platform::Button>(platform::Rect{20, 160, 335, 44});
        button->setTitle("确定");
        button->setBackgroundColor(platform::Color::blue());
        button->addAction(platform::ControlEvent::TouchUpInside,
                          [this](platform::Control&) { echo->setText("已输入 " + field->text()); });
        window->addSubview(button);
        echo = std::make_shared<platform::Label>(platform::Rect{20, 220, 335, 30});
        window->addSubview(echo);
        window->makeKeyAndVisible();
    }

    TourRunner::Result run(const char* steps, bool strict = false) {
        return runTour(std::string(R"({"steps": [)") + steps + "]}", strict);
    }
    TourRunner::Result runTour(const std::string& tour, bool strict = false) {
        TourRunner runner(
            renderer, http, [this] { return window; }, shots());
        return runner.run(TourScript::parse(platform::Value::parse(tour)), strict);
    }
    std::filesystem::path shots() const { return scope.home() / "shots"; }

    platform::testing::PlatformTestScope scope;
    render::FrameRenderer renderer{std::make_shared<render::ImageLibrary>()};
    CountingHttpClient http{platform::HttpClient::sharedPtr()};
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::TextField> field;
    std::shared_ptr<platform::Label> echo;
};

TEST_F(TourRunnerTest, TypesTapsAndSnapshotsAsAUserWould) {
    const auto result = run(R"({"type": "138", "into": "手机号"}, {"key": "backspace"}, {"tap": "确定"},
                               {"snapshot": "done"})");
    EXPECT_EQ(field->text(), "13");
    EXPECT_EQ(echo->text(), "已输入 13");
    ASSERT_EQ(result.snapshots.size(), 1u);
    const QImage shot(QString::fromStdString(result.snapshots[0].string()));
    EXPECT_EQ(shot.size(), QSize(750, 1334));
}

// A button that slides a sheet up over itself, above a cover, as the order page's pay button
// brings up the pay sheet; where the button was, the sheet's card row stands once it rests. A
// double tap's second tap finds the sheet as it is 0.12 s after the first (or its own gap
// after): still sliding over 0.4 s, it takes no touch; at rest after 0.1 s, it does. Any other
// touch waits for it to rest.
TEST_F(TourRunnerTest, ADoubleTapsSecondTapFindsTheScreenAsItIsOtherTouchesWaitForItToRest) {
    const struct {
        double slide;
        const char* steps;
        const char* echo;
    } cases[] = {
        {0.4, R"({"doubleTap": "下单"})", ""},
        {0.4, R"({"doubleTap": "下单"}, {"tap": "卡"})", "选了卡"},
        {0.1, R"({"doubleTap": [187, 322]})", "选了卡"},
        {0.4, R"({"doubleTap": "下单", "gap": 0.5})", "选了卡"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        echo->setText("");
        auto order = std::make_shared<platform::Button>(platform::Rect{20, 300, 335, 44});
        order->setTitle("下单");
        auto sheet = std::make_shared<platform::View>(platform::Rect{0, 667, 375, 400});
        auto card = std::make_shared<platform::Button>(platform::Rect{0, 0, 375, 100});
        card->setTitle("卡");
        card->addAction(platform::ControlEvent::TouchUpInside,
                        [this](platform::Control&) { echo->setText("选了卡"); });
        sheet->addSubview(card);
        auto cover = std::make_shared<platform::View>(window->bounds());
        int orders = 0;
        order->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) {
            ++orders;
            window->insertSubviewBelow(cover, *sheet);
            platform::View::animate(c.slide, [&] { sheet->setFrame({0, 267, 375, 400}); });
        });
        window->addSubview(order);
        window->addSubview(sheet);

        run(c.steps);
        EXPECT_EQ(orders, 1);
        EXPECT_EQ(echo->text(), c.echo);
        order->removeFromSuperview();
        sheet->removeFromSuperview();
        cover->removeFromSuperview();
    }
}

TEST_F(TourRunnerTest, OptionalStepsThatCannotRunAreSkippedOthersStopTheTour) {
    const auto result = run(R"({"tap": "不存在", "optional": true}, {"snapshot": "after"})");
    EXPECT_EQ(result.skipped.size(), 1u);
    EXPECT_EQ(result.snapshots.size(), 1u);
    EXPECT_THROW(run(R"({"tap": "不存在"})"), std::runtime_error);
    EXPECT_THROW(run(R"({"tap": "不存在", "optional": true})", true), std::runtime_error);
    EXPECT_THROW(run(R"({"key": "return"})"), std::runtime_error);  // nothing is being edited
}

TEST_F(TourRunnerTest, WaitingLetsTimersFire) {
    bool fired = false;
    platform::ScopedTimer timer =
        platform::RunLoop::main().postAfter(std::chrono::seconds(2), [&] { fired = true; });
    run(R"({"wait": 1})");
    EXPECT_FALSE(fired);
    run(R"({"wait": 1.5})");
    EXPECT_TRUE(fired);
}

TEST_F(TourRunnerTest, AnExpectStepPassesWhenTheTextShowsAndOtherwiseStopsTheTourNamingIt) {
    run(R"({"expect": "确定"}, {"expect": "手机号"})");  // a button's title, a field's placeholder

    // A text that shows only later, within the step's limit, is waited for.
    platform::ScopedTimer later =
        platform::RunLoop::main().postAfter(std::chrono::seconds(1), [this] { echo->setText("已到账"); });
    run(R"({"expect": "已到账", "within": 2})");

    // Not there, hidden, or only part of a label's text: the tour stops and says which text.
    echo->setText("余额 100.00元");
    const struct {
        const char* step;
        const char* named;
    } missing[] = {
        {R"({"expect": "不存在", "within": 0.2})", "\"不存在\""},
        {R"({"expect": "100.00", "within": 0})", "\"100.00\""},
    };
    for (const auto& check : missing) {
        try {
            run(check.step);
            ADD_FAILURE() << check.step << " passed";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(std::string("shows ") + check.named), std::string::npos) << message;
            EXPECT_NE(message.find("\"余额 100.00元\""), std::string::npos) << message;  // what does show
        }
    }
    echo->setHidden(true);
    EXPECT_THROW(run(R"({"expect": "余额 100.00元", "within": 0})"), std::runtime_error);
    // Optional or not, a check that fails is noted.
    EXPECT_EQ(run(R"({"expect": "不存在", "within": 0, "optional": true})").skipped.size(), 1u);
}

TEST_F(TourRunnerTest, ALegibleExpectStopsTheTourWhenTheTextIsCutStandsOutOrCrossesAnother) {
    echo->setText("6个月");
    run(R"({"expect": "6个月", "legible": true})");

    auto over = std::make_shared<platform::Label>(platform::Rect{20, 220, 335, 30});
    over->setText("2026-10-26 16:05:40");
    window->addSubview(over);
    // Whichever of two crossing texts is expected, the one in front or the one under it.
    const struct {
        std::function<void()> change;
        std::shared_ptr<platform::Label> expected;
        const char* named;
    } faults[] = {
        {[] {}, echo, "\"2026-10-26 16:05:40\" lies over \"6个月\""},
        {[] {}, over, "\"2026-10-26 16:05:40\" lies over \"6个月\""},
        {[&] {
             over->removeFromSuperview();
             echo->setText("聚财鲸·6个月的一个很长很长很长很长很长很长很长的名字");
         },
         echo, "is cut"},
        {[&] {
             echo->setNumberOfLines(0);
             echo->setFrame({20, 220, 100, 20});
         },
         echo, "lines"},
    };
    for (const auto& fault : faults) {
        fault.change();
        try {
            run((std::string(R"({"expect": ")") + fault.expected->text() + R"(", "legible": true})").c_str());
            ADD_FAILURE() << fault.named << " passed";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(fault.named), std::string::npos) << error.what();
        }
    }
}

// A pop-up laid on a screen, as the claim page's invitation hint: an opaque box hides the
// screen's texts behind it, so the hint on it reads whole where it stands over their place; on a
// see-through box the texts cross.
TEST_F(TourRunnerTest, ALegibleExpectPassesATextOverTheTextsThatAnOpaqueBoxHides) {
    const std::string hint = "提示：本标的仅限对有邀请码的客户认投。";
    auto screen = std::make_shared<platform::View>(window->bounds());
    auto left = std::make_shared<platform::Label>(platform::Rect{20, 400, 335, 20});
    left->setText("剩余可投  1,180,000.00");
    screen->addSubview(left);
    auto box = std::make_shared<platform::View>(platform::Rect{0, 380, 375, 60});
    auto tip = std::make_shared<platform::Label>(platform::Rect{5, 20, 365, 20});
    tip->setText(hint);
    box->addSubview(tip);
    screen->addSubview(box);
    window->addSubview(screen);
    const std::string step = R"({"expect": ")" + hint + R"(", "legible": true})";

    box->setBackgroundColor(platform::Color::white());
    run(step.c_str());
    box->setBackgroundColor(platform::Color::clear());
    try {
        run(step.c_str());
        ADD_FAILURE() << "a hint over a text through a see-through box passed";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    ::testing::HasSubstr("\"" + hint + "\" lies over \"剩余可投  1,180,000.00\""));
    }
}

// One tour for every phone: a point counts back from the right or the bottom edge where it is
// written negative (a bar's right button), and a picture without a text (a close button's "×")
// is tapped by its image.
TEST_F(TourRunnerTest, APointFromTheFarEdgesAndAPictureAreTappedWhereTheyStandOnThisScreen) {
    const platform::Size size = window->bounds().size;
    auto corner =
        std::make_shared<platform::Button>(platform::Rect{size.width - 40, size.height - 40, 40, 40});
    corner->addAction(platform::ControlEvent::TouchUpInside,
                      [this](platform::Control&) { echo->setText("角"); });
    window->addSubview(corner);
    run(R"({"tap": [-20, -20]})");
    EXPECT_EQ(echo->text(), "角");

    auto close = std::make_shared<platform::Button>(platform::Rect{size.width - 60, 40, 20, 20});
    close->setBackgroundImage(platform::Image::named("guanbi"));
    close->addAction(platform::ControlEvent::TouchUpInside,
                     [this](platform::Control&) { echo->setText("关"); });
    window->addSubview(close);
    run(R"({"tap": {"image": "guanbi.png"}})");
    EXPECT_EQ(echo->text(), "关");
    close->setHidden(true);
    EXPECT_EQ(run(R"({"tap": {"image": "guanbi"}, "optional": true})").skipped.size(), 1u);
}

// A scroll view of 200 points with 1,000 points of content, a button at its foot and a label at
// its head: scrolling to a text brings its view whole into view, down or back up as far as it
// needs, and not at all when it already shows; a text that neither way shows stops the tour.
TEST_F(TourRunnerTest, ScrollingToATextBringsItsViewWholeIntoViewEitherWay) {
    auto scroll = std::make_shared<platform::ScrollView>(platform::Rect{0, 300, 375, 200});
    scroll->setContentSize({375, 1000});
    auto head = std::make_shared<platform::Label>(platform::Rect{20, 10, 200, 20});
    head->setText("顶部");
    scroll->addSubview(head);
    auto foot = std::make_shared<platform::Button>(platform::Rect{20, 940, 335, 44});
    foot->setTitle("到底");
    foot->addAction(platform::ControlEvent::TouchUpInside,
                    [this](platform::Control&) { echo->setText("到底了"); });
    scroll->addSubview(foot);
    window->addSubview(scroll);
    const auto whole = [&](const platform::View& view) {
        const platform::Rect frame = view.convertRectToView(view.bounds(), nullptr);
        return scroll->frame().contains(frame);
    };

    run(R"({"scrollTo": "顶部", "at": [187, 400]})");
    EXPECT_EQ(scroll->contentOffset().y, 0);
    run(R"({"scrollTo": "到底", "at": [187, 400]}, {"tap": "到底"})");
    EXPECT_TRUE(whole(*foot));
    EXPECT_EQ(echo->text(), "到底了");
    run(R"({"scrollTo": "顶部", "at": [187, 400]})");
    EXPECT_TRUE(whole(*head));
    EXPECT_THROW(run(R"({"scrollTo": "不存在", "at": [187, 400]})"), std::runtime_error);
    EXPECT_EQ(run(R"({"scrollTo": "到底", "at": [187, 100], "optional": true})").skipped.size(), 1u);
}

// The gesture grid as a screen below a bar on the smaller phone lays it out: a pattern step draws
// through its points by their digits, wherever they stand, and touches nothing between them; a
// drag through several points is one finger, passing over what lies between.
TEST_F(TourRunnerTest, APatternIsDrawnOnTheGridWhereverItStandsADragIsOneFingerThroughItsPoints) {
    struct Heard : LockViewDelegate {
        std::vector<std::string> patterns;
        void LockViewDidClick(LockView&, const std::string& pwd) override { patterns.push_back(pwd); }
    };
    const auto heard = std::make_shared<Heard>();
    auto grid = LockView::makeFromNib();
    grid->setFrame({0, 64, 320, 504});
    grid->delegate = heard;
    window->addSubview(grid);
    window->layoutIfNeeded();
    const auto at = [&](int digit) {
        const platform::Point centre = grid->gBtn(digit - 1)->frame().center();
        return "[" + std::to_string(centre.x) + ", " + std::to_string(centre.y + 64) + "]";
    };

    run(R"({"pattern": "1396"})");
    run(("{\"drag\": [" + at(1) + ", " + at(3) + ", " + at(9) + "]}").c_str());
    EXPECT_EQ(heard->patterns, (std::vector<std::string>{"1396", "12369"}));

    grid->setHidden(true);
    EXPECT_EQ(run(R"({"pattern": "1236", "optional": true})").skipped.size(), 1u);
}

TEST_F(TourRunnerTest, ASwitchIsTappedByTheTextOfItsRow) {
    auto row = std::make_shared<platform::View>(platform::Rect{0, 300, 375, 44});
    auto caption = std::make_shared<platform::Label>(platform::Rect{15, 12, 100, 20});
    caption->setText("手势密码");
    row->addSubview(caption);
    auto lock = std::make_shared<platform::Switch>();
    lock->setFrame({300, 6, 51, 31});
    row->addSubview(lock);
    auto other = std::make_shared<platform::Switch>();  // another row's
    other->setFrame({300, 60, 51, 31});
    window->addSubview(row);
    window->addSubview(other);

    run(R"({"tap": {"switch": "手势密码"}})");
    EXPECT_TRUE(lock->isOn());
    EXPECT_FALSE(other->isOn());
    EXPECT_EQ(run(R"({"tap": {"switch": "不存在"}, "optional": true})").skipped.size(), 1u);
}

// The account centre's two gesture rows, 手势密码 with a switch and 修改手势密码 without one, laid
// out as plain rows of one container and as a table's cells: the switch of one row is never
// tapped for the other. A step for the row without a switch cannot run; marked optional it is
// passed over and leaves the switch as it was.
TEST_F(TourRunnerTest, ASwitchStepForARowWithoutASwitchTouchesNoOtherRowsSwitch) {
    using platform::Rect;
    struct Rows : platform::TableViewDataSource {
        std::vector<std::shared_ptr<platform::TableViewCell>> cells;
        int64_t numberOfRowsInSection(platform::TableView&, int64_t) override {
            return int64_t(cells.size());
        }
        std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
            platform::TableView&, const platform::IndexPath& path) override {
            return cells.at(size_t(path.row));
        }
    };
    const auto rows = std::make_shared<Rows>();
    const std::function<std::shared_ptr<platform::Switch>()> layouts[] = {
        [this] {
            auto list = std::make_shared<platform::View>(Rect{0, 300, 375, 88});
            const std::pair<const char*, double> captions[] = {{"手势密码", 12}, {"修改手势密码", 56}};
            for (const auto& [text, top] : captions) {
                auto caption = std::make_shared<platform::Label>(Rect{15, top, 150, 20});
                caption->setText(text);
                list->addSubview(caption);
            }
            auto lock = std::make_shared<platform::Switch>(Rect{300, 6, 0, 0});
            list->addSubview(lock);
            window->addSubview(list);
            return lock;
        },
        [this, rows] {
            auto table = std::make_shared<platform::TableView>(Rect{0, 300, 375, 200});
            rows->cells.clear();
            for (const char* text : {"手势密码", "修改手势密码"}) {
                rows->cells.push_back(std::make_shared<platform::TableViewCell>());
                rows->cells.back()->textLabel()->setText(text);
            }
            auto lock = std::make_shared<platform::Switch>();
            rows->cells.front()->setAccessoryView(lock);
            table->setDataSource(rows);
            window->addSubview(table);
            return lock;
        },
    };
    for (const auto& layout : layouts) {
        const auto lock = layout();
        const auto container = window->subviews().back();
        window->layoutIfNeeded();

        EXPECT_EQ(run(R"({"tap": {"switch": "修改手势密码"}, "optional": true})").skipped.size(), 1u);
        EXPECT_FALSE(lock->isOn());
        try {
            run(R"({"tap": {"switch": "修改手势密码"}})");
            ADD_FAILURE() << "a switch step for a row without a switch ran";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        ::testing::HasSubstr("no switch stands in the row of \"修改手势密码\""));
        }
        EXPECT_FALSE(lock->isOn());
        run(R"({"tap": {"switch": "手势密码"}})");
        EXPECT_TRUE(lock->isOn());
        container->removeFromSuperview();
    }
}

// The app measures how long it was away on its clock: a background step with a time lets that
// much pass between going and coming back.
TEST_F(TourRunnerTest, TheAppIsAwayForTheBackgroundStepsTime) {
    struct Away : platform::ApplicationDelegate {
        platform::WallTime left, back;
        void applicationWillResignActive(platform::Application&) override {
            left = platform::Clock::current().wallNow();
        }
        void applicationDidBecomeActive(platform::Application&) override {
            back = platform::Clock::current().wallNow();
        }
    };
    const auto away = std::make_shared<Away>();
    platform::Application::shared().setDelegate(away);
    platform::Application::shared().launch();
    run(R"({"background": 11})");
    EXPECT_GE(away->back - away->left, std::chrono::seconds(11));
    run(R"({"background": true})");
    EXPECT_LT(away->back - away->left, std::chrono::seconds(11));
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(TourRunnerTest, EverySnapshotsTextsAreCheckedAndWhatIsFoundIsWrittenBesideThePictures) {
    using ::testing::ElementsAre;
    using ::testing::HasSubstr;
    const std::string cut = "聚财鲸·6个月的一个很长很长很长很长很长很长很长的名字";
    echo->setText(cut);
    const std::string steps = R"("steps": [{"snapshot": "first"}, {"snapshot": "second"}])";
    const auto findings = [this] { return fileText(shots() / "text-findings.txt"); };

    // Reported: the tour goes on, and the file names each snapshot and the text.
    auto result = runTour("{" + steps + "}");
    EXPECT_EQ(result.snapshots.size(), 2u);
    EXPECT_THAT(result.textFindings, ElementsAre(HasSubstr("first: \"" + cut + "\" is cut"),
                                                 HasSubstr("second: \"" + cut + "\" is cut")));
    EXPECT_THAT(findings(), HasSubstr("\nfirst\n  \"" + cut + "\" is cut"));
    EXPECT_THAT(findings(), HasSubstr("\nsecond\n  \"" + cut + "\" is cut"));

    // Accepted on one snapshot, with its reason; an acceptance that meets nothing is noted.
    result = runTour("{" + steps + R"(, "acceptedTextFindings": [
        {"snapshot": "first", "text": ")" +
                     cut + R"(", "reason": "名称按设计截断"},
        {"snapshot": "second", "text": "不存在", "reason": "旧的"}]})");
    EXPECT_THAT(result.textFindings, ElementsAre(HasSubstr("second: ")));
    EXPECT_THAT(findings(), HasSubstr("[accepted: 名称按设计截断]"));
    EXPECT_THAT(findings(), HasSubstr("accepted text finding not seen: \"不存在\" on second"));

    // Failing on them: the tour plays to its end, then stops naming each.
    try {
        runTour("{" + steps + R"(, "textCheck": "fail"})");
        ADD_FAILURE() << "a tour failing on its text findings passed with one";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("first: \"" + cut));
        EXPECT_THAT(error.what(), HasSubstr("second: \"" + cut));
    }
    EXPECT_TRUE(std::filesystem::exists(shots() / "second.png"));
    echo->setText("已输入 13");
    EXPECT_TRUE(runTour("{" + steps + R"(, "textCheck": "fail"})").textFindings.empty());
}

TEST_F(TourRunnerTest, AFigureCutToItsLabelFailsATourThatFailsOnItsTextFindingsNamingSnapshotAndFigure) {
    using ::testing::HasSubstr;
    // An amount in a label too narrow for it at its font, as a screen that forgot to keep its
    // figures whole would show it: "1,034,700.00" as "1,034,7…".
    auto amount = std::make_shared<platform::Label>(platform::Rect{20, 300, 60, 20});
    amount->setText("1,034,700.00");
    window->addSubview(amount);
    const std::string tour = R"({"textCheck": "fail", "steps": [{"snapshot": "08f-claim-amount"}]})";
    try {
        runTour(tour);
        ADD_FAILURE() << "a tour failing on its text findings passed with a cut figure";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("08f-claim-amount: \"1,034,700.00\" is cut"));
    }

    // The same figure kept whole (drawn smaller, then beside its label) passes.
    amount->setAdjustsFontSizeToFitWidth(true);
    amount->setMinimumScaleFactor(0.5);
    amount->setWidensIntoFreeSpace(true);
    EXPECT_TRUE(runTour(tour).textFindings.empty());
}

}  // namespace
