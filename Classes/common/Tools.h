#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Value.h"

namespace platform {
class TableView;
class TextHUD;
class View;
class ViewController;
}  // namespace platform

// The shared helpers of the client: class-level operations only, no instances. Each group of
// members is implemented in its own Tools<Group>.cpp.
class Tools {
public:
    Tools() = delete;

    // --- Request signature (ToolsSigning.cpp) ---------------------------------------------
    //
    // The server checks the form field `sign` on many operations: the MD5 of the parameter
    // values (with the current token, channel "ios" and the interface version forced in), in
    // ascending key order, empty texts and nulls skipped, each followed by "|", then the
    // signing salt of the configuration. The caller's dictionary is not changed.
    //
    //   params["sign"] = Tools::signPara(params);
    //
    // Values are texts (or null); a number or boolean is signed as the text a form would send
    // for it.

    // The signature for interface version "1.0".
    static std::string signPara(const platform::Value& params);
    // The signature for interface version "1.1" (the caller also sends `version` "1.1").
    static std::string signParaPro(const platform::Value& params);
    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string md5(std::string_view text);
    // A new dictionary with the same pairs, inserted in ascending key order (byte order, so
    // digits before upper case before lower case, and a prefix before its extensions). A value
    // that is not a dictionary gives an empty dictionary.
    static platform::Value sortDic(const platform::Value& dic);

    // --- Text tests and text formats (ToolsText.cpp) --------------------------------------
    //
    // A "true string" is a text that is present, not null, not "(null)", and keeps characters
    // after blanks and tabs are trimmed from both ends; a number or dictionary is not one.
    // Helpers below that give "nothing" return the empty text.

    static bool isTrueString(platform::ValueRef value);
    static bool isTrueString(std::string_view text);
    static bool isBlankString(platform::ValueRef value);
    static bool isBlankString(std::string_view text);
    // NO for missing and null, YES for any value that is not a text, else isTrueString.
    static bool isTrueObj(platform::ValueRef value);
    // A mainland mobile number: 11 ASCII digits beginning 13x, 147, 15x (not 154), 180,
    // 185 to 189 or 177.
    static bool checkPhoneNumber(std::string_view text);
    // "138 **** 5678" from an 11-character number; nothing for any other length.
    static std::string formatPhoneNum(std::string_view mobile);
    // The version with its dots removed: "2.1.3" gives "213".
    static std::string formatVersionStr(std::string_view version);
    // The part of the text from `start` (counted from 0) with `length` characters, counted in
    // UTF-16 units as text fields count them; nothing when the range leaves the text or cuts
    // a character in half.
    static std::string getStringWithRange(std::string_view text, int64_t Value1, int64_t Value2);

    // --- Identity and card checks (ToolsIdentity.cpp) -------------------------------------

    // A bank-card number with a valid Luhn check digit; blanks are ignored, any other character
    // that is not a digit fails it. A number that is all blanks (or empty) passes: the field
    // has not been filled in yet.
    static bool checkCardNo(std::string_view cardNo);
    // A resident identity number: 18 characters (17 digits and a check digit or upper-case
    // "X") with a valid birth date and check character; a 15-digit number of the older form
    // is first turned into its 18-character form.
    static bool chk18PaperId(std::string_view paperId);
    // Whether someone born on this date ("yyyyMMdd", local time) is past their 18th birthday
    // now. NO for a text that is not such a date.
    static bool check18Age(std::string_view birthday);
    // Whether the two digits are a province code that begins a resident identity number.
    static bool areaCode(std::string_view code);

    // --- Fixed texts and tables (ToolsTables.cpp) -----------------------------------------

    // When interest starts, the repayment method and the guarantee, by the server's code;
    // nothing for an unknown code.
    static std::string getCalcInterestMethod(int32_t code);
    static std::string getRepaymentMethod(int32_t code);
    static std::string getGuaranteeMethod(int32_t code);
    // The bank's logo image by bank code ("308" gives "zhaoshangyinhang.png"); nothing for an
    // unknown bank.
    static std::string getImageName(std::string_view bankCode);
    // "周日" for 1 to "周六" for 7; nothing for any other number.
    static std::string weekFromInteger(int64_t weekday);
    // A distance in metres (a number or a numeric text) as "1.2km" from one kilometre on, else
    // as "850m".
    static std::string getDistanceWithDistance(platform::ValueRef metres);
    // A duration in seconds as "59分钟" below an hour, else as "1小时0分钟".
    static std::string getOnlineTiem(int64_t seconds);

    // --- Dates (ToolsDates.cpp), shown in the device's local time -------------------------

    static std::string stringFromDate(platform::WallTime date);     // "yyyy-MM-dd HH:mm"
    static std::string stringDayFromDate(platform::WallTime date);  // "yyyy-MM-dd"
    static std::string hourStrFromDate(platform::WallTime date);    // "HH:mm"
    // Milliseconds since 1970 (a number, or the text of a whole number, "1796090400000" or
    // "1796090400000.0") as "yyyy-MM-dd"; nothing when the value is missing, null or not a
    // number, so no 1970 date is invented.
    static std::string numberToDate(platform::ValueRef milliseconds);
    // Seconds since 1970 and back (callers holding milliseconds divide by 1000 first).
    static platform::WallTime getDateWithTimeInterval(int64_t seconds);
    static int64_t getTimeIntervalWithDate(platform::WallTime date);
    // The end's seconds since 1970 minus the start's.
    static double differFromStartTime(platform::WallTime startTime, platform::WallTime andEndTime);
    // A wall-clock time read in local time, then moved on by the local zone's offset from
    // Greenwich time at that date, so that the instant's Greenwich reading shows the wall-clock
    // time itself (in China Standard Time "08:30" gives 2000-01-01 08:30 Greenwich time): a
    // time kept as its reading on the clock rather than as a moment. Parts the text lacks are
    // those of 2000-01-01 00:00:00; nothing for a text that does not match the pattern whole:
    // "HH:mm" for dateFromString, "yyyy-MM-dd HH:mm:ss" for dateYearFromString.
    static std::optional<platform::WallTime> dateFromString(std::string_view text);
    static std::optional<platform::WallTime> dateYearFromString(std::string_view text);
    // The instant moved on by the local zone's offset from Greenwich time at that instant, as
    // the two above move what they read.
    static platform::WallTime getLocalDate(platform::WallTime date);
    // How long ago `andEndTime` was, seen from `currentTime`: "3天前", "5小时前" or "12分钟前".
    static std::string getTimeWithCurrentTime(platform::WallTime currentTime, platform::WallTime andEndTime);
    // The greeting for the hour of the device clock ("早上好！" ...); nothing from 0 to 5 o'clock.
    static std::string getPmOrAm();
    // Three blanks, month and day, and the weekday: "   12月1/周二".
    static std::string getWeek(platform::WallTime date);

    // --- Data (ToolsData.cpp) -------------------------------------------------------------

    // The property list in the bytes (XML or binary) when it is a dictionary; else nothing.
    static std::optional<platform::Value> dictionaryWithContentsOfData(std::string_view data);

    // --- The text HUD (ToolsHUD.cpp) -----------------------------------------------------
    //
    // The HUDs "in window" show on the application's first window; while the application has
    // no window nothing shows and nothing is returned. Every HUD leaves its view once hidden.

    // How long a text-only HUD stays before it hides itself.
    static constexpr platform::Duration kHUDHideDelay = std::chrono::milliseconds(1200);

    // A spinner with the text as its detail line; it stays until hidden.
    static std::shared_ptr<platform::TextHUD> showHUDInWindow(const std::string& text);
    // Hides every text HUD of the first window.
    static void hideAllHUDInWindow();
    // Hides the text HUDs of the first window that `screen` showed (see TextHUD).
    static void hideHUDsShownBy(const platform::ViewController& screen);
    // The text alone as the main line, hidden after kHUDHideDelay.
    static void showHUD(const std::string& text);
    // The same in the 12-point system font, for longer texts.
    static void showHUDLong(const std::string& text);
    // As showHUDInWindow, on the given view.
    static std::shared_ptr<platform::TextHUD> showHUD(const std::string& text, platform::View& view);
    // The text alone as the detail line on the given view, hidden after kHUDHideDelay.
    static std::shared_ptr<platform::TextHUD> showHUDAndHide(const std::string& text, platform::View& view);
    // Hides every text HUD of the given view.
    static void hideAllHUD(platform::View& view);

    // --- Tables (ToolsTableView.cpp) ------------------------------------------------------

    // Gives the table an empty, clear footer view, so that no separator lines are drawn over
    // the empty space below its last row.
    static void setExtraCellLineHidden(platform::TableView& tableView);

    // --- Province and city names (ToolsRegions.cpp) ---------------------------------------
    //
    // A stored province or city id shown by its name. The server's province list, or the city
    // list of one province, is asked for; `Callback` then gets, on the main RunLoop, the name
    // of every row whose id reads as the given one (an id the server sends as the number 11
    // reads as "11"), in row order. It is not called when no row matches, when the server
    // refuses, or when no answer comes: the caller keeps what it showed.
    static void getProvinceNameById(const std::string& provinceId,
                                    std::function<void(const std::string& name)> Callback);
    static void getCityNameByCityId(const std::string& cityId, const std::string& provinceID,
                                    std::function<void(const std::string& name)> Callback);
};
