#pragma once

// The partner fund company of the fund plans and the plan's full name, as the introduction,
// its questions and the service agreement name them.
namespace FundPlanNames {
inline constexpr const char* partner = "汐岸基金";
inline constexpr const char* partnerCompany = "汐岸基金管理有限公司";
inline constexpr const char* plan = "汐岸基金日日丰理财计划";
}  // namespace FundPlanNames
