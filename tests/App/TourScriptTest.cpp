#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "App/TourScript.h"

namespace {

using Kind = TourStep::Kind;

TourStep only(const char* step) {
    return TourScript::parse(platform::Value::parse(std::string(R"({"steps": [)") + step + "]}")).steps.at(0);
}

TEST(TourScriptTest, ReadsEveryKindOfStep) {
    EXPECT_EQ(only(R"({"wait": "idle"})").kind, Kind::WaitIdle);
    const TourStep wait = only(R"({"wait": 1.5})");
    EXPECT_EQ(wait.kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(wait.seconds, 1.5);
    const TourStep tapText = only(R"({"tap": "登录", "optional": true})");
    EXPECT_EQ(tapText.kind, Kind::Tap);
    EXPECT_EQ(tapText.text, "登录");
    EXPECT_TRUE(tapText.optional);
    const TourStep tapPoint = only(R"({"tap": [10, 20]})");
    ASSERT_TRUE(tapPoint.point.has_value());
    EXPECT_EQ(*tapPoint.point, (platform::Point{10, 20}));
    const TourStep doubleTapText = only(R"({"doubleTap": "实付:500.00元"})");
    EXPECT_EQ(doubleTapText.kind, Kind::DoubleTap);
    EXPECT_EQ(doubleTapText.text, "实付:500.00元");
    EXPECT_FALSE(doubleTapText.point.has_value());
    EXPECT_DOUBLE_EQ(doubleTapText.seconds, 0.12);  // the default gap
    const TourStep doubleTapPoint = only(R"({"doubleTap": [187, 400], "gap": 0.35})");
    EXPECT_EQ(doubleTapPoint.kind, Kind::DoubleTap);
    EXPECT_EQ(*doubleTapPoint.point, (platform::Point{187, 400}));
    EXPECT_DOUBLE_EQ(doubleTapPoint.seconds, 0.35);
    const TourStep type = only(R"({"type": "123", "into": "手机号"})");
    EXPECT_EQ(type.kind, Kind::Type);
    EXPECT_EQ(type.target, "手机号");
    const TourStep scroll = only(R"({"scroll": [0, 300]})");
    EXPECT_EQ(scroll.vector, (platform::Point{0, 300}));
    EXPECT_TRUE(scroll.point.has_value());  // the middle of the screen when not given
    const TourStep scrollTo = only(R"({"scrollTo": "立即投资"})");
    EXPECT_EQ(scrollTo.kind, Kind::ScrollTo);
    EXPECT_EQ(scrollTo.text, "立即投资");
    EXPECT_TRUE(scrollTo.point.has_value());
    EXPECT_EQ(*only(R"({"scrollTo": "立即投资", "at": [160, -100]})").point, (platform::Point{160, -100}));
    const TourStep tapImage = only(R"({"tap": {"image": "guanbi"}})");
    EXPECT_EQ(tapImage.kind, Kind::Tap);
    EXPECT_EQ(tapImage.image, "guanbi");
    EXPECT_FALSE(tapImage.point.has_value());
    const TourStep tapSwitch = only(R"({"tap": {"switch": "手势密码"}})");
    EXPECT_EQ(tapSwitch.kind, Kind::Tap);
    EXPECT_EQ(tapSwitch.switchBeside, "手势密码");
    const TourStep drag = only(R"({"drag": [[300, 400], [40, 400]]})");
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_EQ(drag.path, (std::vector<platform::Point>{{300, 400}, {40, 400}}));
    EXPECT_EQ(only(R"({"drag": [[87, 334], [187, 334], [-88, -133]]})").path,
              (std::vector<platform::Point>{{87, 334}, {187, 334}, {-88, -133}}));
    const TourStep pattern = only(R"({"pattern": "1236"})");
    EXPECT_EQ(pattern.kind, Kind::Pattern);
    EXPECT_EQ(pattern.text, "1236");
    EXPECT_EQ(only(R"({"key": "return"})").kind, Kind::Key);
    const TourStep background = only(R"({"background": true})");
    EXPECT_EQ(background.kind, Kind::Background);
    EXPECT_DOUBLE_EQ(background.seconds, 0);  // back at once
    EXPECT_DOUBLE_EQ(only(R"({"background": 11})").seconds, 11);
    const TourStep show = only(R"({"show": "WidgetGallery", "storyboard": "Gallery"})");
    EXPECT_EQ(show.text, "WidgetGallery");
    EXPECT_EQ(show.target, "Gallery");
    const TourStep push = only(R"({"push": "SetTradViewController"})");
    EXPECT_EQ(push.kind, Kind::Push);
    EXPECT_EQ(push.text, "SetTradViewController");
    EXPECT_EQ(push.target, "Main");
    EXPECT_EQ(only(R"({"snapshot": "01-login"})").text, "01-login");
    const TourStep expect = only(R"({"expect": "52,380.50"})");
    EXPECT_EQ(expect.kind, Kind::Expect);
    EXPECT_EQ(expect.text, "52,380.50");
    EXPECT_DOUBLE_EQ(expect.seconds, 3);  // the default limit
    EXPECT_DOUBLE_EQ(only(R"({"expect": "收款中", "within": 0.5})").seconds, 0.5);
    EXPECT_FALSE(expect.legible);
    EXPECT_TRUE(only(R"({"expect": "6个月", "legible": true})").legible);
    const TourStep fault =
        only(R"({"fault": "pay/withdrawToLianLian.htm", "status": 502, "body": "<html/>"})");
    EXPECT_EQ(fault.kind, Kind::Fault);
    EXPECT_EQ(fault.text, "pay/withdrawToLianLian.htm");
    EXPECT_EQ(fault.fault, (platform::Value{{"status", 502}, {"body", "<html/>"}}));
    EXPECT_EQ(only(R"({"fault": "x.htm", "actFirst": true, "drop": true})").fault,
              (platform::Value{{"actFirst", true}, {"drop", true}}));
}

TEST(TourScriptTest, RefusesStepsItDoesNotUnderstand) {
    const char* bad[] = {
        R"({"jump": 1})",                      // no known action
        R"({"wait": "forever"})",              // neither idle nor seconds
        R"({"wait": -1})",                     // time does not run backwards
        R"({"tap": [1]})",                     // half a point
        R"({"doubleTap": 5})",                 // neither a text nor a point
        R"({"doubleTap": "x", "gap": -0.1})",  // the second tap comes after the first
        R"({"doubleTap": "x", "gap": "quick"})",
        R"({"tap": {"image": ""}})",     // an image has a name
        R"({"tap": {"picture": "x"}})",  // only an image
        R"({"scrollTo": ""})",           // an empty text is on every screen
        R"({"key": "escape"})",          // only return and backspace
        R"({"drag": [[1, 2]]})",         // a drag needs two points
        R"({"drag": [[1, 2], 3]})",
        R"({"pattern": ""})",      // a pattern has points
        R"({"pattern": "1203"})",  // digits 1 to 9 only
        R"({"pattern": "1231"})",  // a point counts once
        R"({"pattern": 1236})",
        R"({"background": -1})",  // time does not run backwards
        R"({"background": false})",
        R"({"tap": {"switch": ""}})",         // a switch is found by its text
        R"({"doubleTap": {"switch": "x"}})",  // a switch is tapped once
        R"({"tap": {"image": "x", "switch": "y"}})",
        R"({"snapshot": "../escape"})",  // snapshots stay in the output folder
        R"({"snapshot": "a/b"})",
        R"({"expect": ""})",                 // an empty text is on every screen
        R"({"expect": 5})",                  // a text, not a number
        R"({"expect": "x", "within": -1})",  // no negative limit
        R"({"expect": "x", "within": "soon"})",
        R"({"expect": "x", "legible": "yes"})",
        R"({"fault": "x.htm", "status": "500"})",  // a status is a number
        R"({"fault": 5})",
        R"("tap")",  // not an object
    };
    for (const char* step : bad) EXPECT_THROW(only(step), std::runtime_error) << step;
    EXPECT_THROW(TourScript::parse(platform::Value::parse(R"({"name": "x"})")), std::runtime_error);
}

TEST(TourScriptTest, ReadsWhatTheTextCheckDoesAndWhichFindingsItAccepts) {
    const auto tour = [](const std::string& members) {
        return TourScript::parse(
            platform::Value::parse(R"({"steps": [{"snapshot": "08ff-result"}])" + members + "}"));
    };
    EXPECT_EQ(tour("").textCheck, TourScript::TextCheck::Report);
    EXPECT_TRUE(tour("").acceptedTextFindings.empty());
    EXPECT_EQ(tour(R"(, "textCheck": "fail")").textCheck, TourScript::TextCheck::Fail);
    const TourScript accepting = tour(
        R"(, "acceptedTextFindings": [{"snapshot": "08ff-result", "text": "¥1.50", "reason": "为什么"}])");
    ASSERT_EQ(accepting.acceptedTextFindings.size(), 1u);
    EXPECT_EQ(accepting.acceptedTextFindings[0].snapshot, "08ff-result");
    EXPECT_EQ(accepting.acceptedTextFindings[0].text, "¥1.50");
    EXPECT_EQ(accepting.acceptedTextFindings[0].reason, "为什么");

    const char* bad[] = {
        R"(, "textCheck": "warn")",
        R"(, "textCheck": true)",
        R"(, "acceptedTextFindings": {})",
        R"(, "acceptedTextFindings": [{"snapshot": "08ff-result", "text": "x"}])",  // no reason
        R"(, "acceptedTextFindings": [{"snapshot": "08ff-result", "text": "x", "reason": ""}])",
        R"(, "acceptedTextFindings": [{"snapshot": "08ff-result", "reason": "r"}])",           // no text
        R"(, "acceptedTextFindings": [{"snapshot": "99-none", "text": "x", "reason": "r"}])",  // no such
        R"(, "acceptedTextFindings": ["x"])",
    };
    for (const char* members : bad) EXPECT_THROW(tour(members), std::runtime_error) << members;
}

TEST(TourScriptTest, TheDefaultTourIsReadable) {
    // The repository's root: the test main's source folder, else three folders up from this
    // file (a compiler cache may make this file's name relative to the build folder).
    const char* sourceDir = std::getenv("JJ_SOURCE_DIR");
    const auto root = sourceDir ? std::filesystem::path(sourceDir)
                                : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    const TourScript tour = TourScript::load(root / "App/tours/default.json");
    EXPECT_EQ(tour.name, "default");
    EXPECT_FALSE(tour.steps.empty());
    EXPECT_EQ(tour.steps.front().kind, Kind::Snapshot);
}

}  // namespace
