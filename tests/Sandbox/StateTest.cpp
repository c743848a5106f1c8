// The sandbox's saved state: what a restart with a kept state folder must still know.
#include <gtest/gtest.h>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/State.h"

namespace {

using platform::Value;
using sandbox::CashierTicket;
using sandbox::State;

TEST(StateTest, SmsCodesAndCashierTicketsSurviveASaveAndLoad) {
    State saved;
    const std::string code = saved.issueSms("13900001111", "register").code;
    const std::string usedCode = saved.issueSms("13900002222", "forgot").code;
    saved.consumeSms("13900002222", "forgot");
    CashierTicket ticket;
    ticket.userId = 3;
    ticket.kind = "order";
    ticket.amount = 12345;
    ticket.cardNo = "6222020000000001";
    ticket.orderId = "1001";
    ticket.orderType = "1";
    ticket.name = "张三";
    ticket.idNumber = "110101199001011234";
    const std::string ticketId = saved.addTicket(ticket).id;
    saved.findTicket(ticketId)->applied = true;

    State loaded;
    ASSERT_TRUE(loaded.fromJson(Value::parse(saved.toJson().dump())));

    EXPECT_TRUE(loaded.checkSms("13900001111", "register", code));
    EXPECT_FALSE(loaded.checkSms("13900002222", "forgot", usedCode));
    EXPECT_EQ(loaded.smsCodes("").size(), 2u);

    const CashierTicket* kept = loaded.findTicket(ticketId);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->userId, 3);
    EXPECT_EQ(kept->kind, "order");
    EXPECT_EQ(kept->amount, 12345);
    EXPECT_EQ(kept->cardNo, "6222020000000001");
    EXPECT_EQ(kept->orderId, "1001");
    EXPECT_EQ(kept->orderType, "1");
    EXPECT_EQ(kept->name, "张三");
    EXPECT_EQ(kept->idNumber, "110101199001011234");
    EXPECT_TRUE(kept->applied);
}

TEST(StateTest, AFileSavedWithoutThemLoadsWithNone) {
    State loaded;
    ASSERT_TRUE(loaded.fromJson(Value{{"users", Value::array()}, {"serial", 2000}}));
    EXPECT_TRUE(loaded.smsCodes("").empty());
    EXPECT_EQ(loaded.findTicket("x"), nullptr);
    EXPECT_EQ(loaded.nextSerial(), 2001);
}

// A sandbox from before the ledgers kept a balance and record lists: such a file is refused, so
// that the server starts from the demo users instead of users without money.
TEST(StateTest, AFileWithUsersWithoutLedgersIsRefused) {
    State loaded;
    EXPECT_FALSE(loaded.fromJson(
        Value{{"users", Value::array({Value{{"id", 1}, {"mobile", "13800000001"}, {"balance", 5238050}}})}}));
    EXPECT_EQ(loaded.findUserByMobile("13800000001"), nullptr);
}

// Users saved before the state kept the demo's day have fund orders dated by another calendar
// than their periods' now: such a file is refused too, and the server starts from the demo users.
TEST(StateTest, AFileWithUsersWithoutTheDemosDayIsRefused) {
    State loaded;
    const Value user{{"id", 1}, {"mobile", "13800000001"}, {"ledger", Value::object()}};
    EXPECT_FALSE(loaded.fromJson(Value{{"users", Value::array({user})}}));
    EXPECT_TRUE(loaded.fromJson(Value{{"users", Value::array({user})}, {"demoDayMs", 1796054400000}}));
    EXPECT_EQ(loaded.demoDayMs(), 1796054400000);
}

}  // namespace
