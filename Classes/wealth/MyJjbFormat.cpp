/*
 * Turns the assets answer into the summary texts and up to seven chart points, and turns the point
 * texts into decimals.
 */
#include "Classes/wealth/MyJjbFormat.h"

#include <algorithm>

#include "Classes/wealth/JJBFormat.h"

using platform::Decimal;
using platform::Value;
using platform::ValueRef;

MyJjbFigures myJjbFigures(ValueRef msg) {
    MyJjbFigures figures{jjbText(msg["yesterdayIncomeF"]),
                         jjbText(msg["jjbAmountF"]),
                         jjbText(msg["interestAccumulativeF"]),
                         {},
                         {}};
    const ValueRef list = msg["incomeList"];
    // When `incomeList` is missing or not an array, the figures come back with empty arrays.
    if (!list.isArray()) return figures;
    // Only the first kMyJjbChartPoints entries are read: a list of ten gives seven points, and a
    // list of three gives three.
    const size_t count = std::min(list.size(), kMyJjbChartPoints);
    for (size_t index = 0; index < count; ++index) {
        figures.xArr.push_back(jjbText(list[index]["dateTimeF"]));
        figures.valueArr.push_back(jjbText(list[index]["incomeF"]));
    }
    return figures;
}

std::vector<Decimal> myJjbChartValues(const std::vector<std::string>& valueArr) {
    std::vector<Decimal> values;
    values.reserve(valueArr.size());
    // Decimal() stands in for any text that does not parse.
    for (const auto& text : valueArr) values.push_back(Decimal::parse(text).value_or(Decimal()));
    return values;
}
