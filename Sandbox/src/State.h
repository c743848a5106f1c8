#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Money.h"
#include "Sandbox/src/ledger/Ledger.h"

namespace sandbox {

struct BankCard {
    std::string id;
    std::string bankCode;  // the three-digit code of the bank table
    std::string bankName;
    std::string cardNo;
    int cardType = 2;  // 2: a debit card
    // The branch the card was opened at, once the user has named it (`status` 1).
    std::string bankAddr;
    std::string proviceCode;
    std::string cityCode;
    int status = 0;
};

struct User {
    int64_t id = 0;
    std::string mobile;
    std::string loginName;
    std::string realName;
    std::string idNumber;
    std::string passwordHash;       // salted hash, never the password
    std::string tradePasswordHash;  // empty while no trade password is set
    bool certified = false;
    std::optional<BankCard> card;
    // Everything the user owns and owes: every figure is computed from it.
    Ledger ledger;
    std::string inviter;
    int64_t registeredMs = 0;
    // Steps of the forgotten-trade-password flow passed in this session (0 to 3).
    int forgetTradePasswordStep = 0;
    // Wrong trade passwords in a row on the one-step payment; from the second on, that payment
    // also wants an SMS code ("tradeVerify"). Not kept across restarts.
    int wrongTradePasswords = 0;
    // Records that hold no money: "lotteryChancesAdded".
    platform::Value records = platform::Value::object();

    bool hasTradePassword() const { return !tradePasswordHash.empty(); }
    platform::Value& recordList(const std::string& name);
};

struct SmsCode {
    std::string mobile;
    std::string purpose;  // "register", "forgot", "changeMobile", "changeTradePassword", ...
    std::string code;
    int64_t issuedMs = 0;
    bool used = false;
};

// A purchase or a transfer that waits for its payment.
struct Order {
    std::string id;
    int64_t userId = 0;
    std::string orderType;  // "1" claim, "4" wealth tool, other kinds as later paths define them
    std::string productId;  // the claim number for claims, the plan's id for fund plans
    std::string periodNo;   // the plan period of a fund order
    Fen amount = 0;
    Fen balancePart = 0;
    Fen cardPart = 0;
    // "unpaid", "paid", "cancelled", or "failed": its card part came when it could no longer be
    // paid (settleCardPayment).
    std::string status = "unpaid";
    int64_t createdMs = 0;
    // What the user pays (the amount less a red packet, or the newcomer line's 1.00), and the
    // red packet, coupon and interest ticket the order uses ("0" or empty: none).
    Fen payAmount = 0;
    std::string cashRedId;
    std::string couponId;
    std::string incInterestTicketId;
};

// A web cashier session: what the cashier page was opened for, applied once when the payment
// service accepts its SMS code.
struct CashierTicket {
    std::string id;
    int64_t userId = 0;
    std::string kind;  // "recharge", "bindcard", "order"
    Fen amount = 0;    // what the card pays: a recharge, an order's card part, a binding's check
    std::string cardNo;
    std::string orderId;
    std::string orderType;
    std::string name;
    std::string idNumber;
    bool applied = false;
    // The balance line the money the card paid was booked as, once applied.
    std::string tradeNo;
};

enum class TokenKind { Unknown, Default, Login };

// Everything the sandbox remembers between requests. Not thread-safe: the router serialises
// every handler under one lock.
class State {
public:
    // Tokens, codes and orders are dated by `clock`, the server's (nothing: the real clock).
    explicit State(std::shared_ptr<const platform::Clock> clock = nullptr);

    // Starts over from the demo users (every token, code, order and change forgotten), each
    // with an empty ledger (LedgerSeed.h fills them). Today is the demo's day.
    void reset(const platform::Value& demoUsers);
    // The China midnight of the day the demo started on, from which its history and its fund
    // periods' calendars are counted (0 for a state without users saved before it was kept).
    int64_t demoDayMs() const { return demoDayMs_; }

    // Tokens. A login token lives while it is used; `sessionIdleMs` without use ends it.
    std::string issueDefaultToken();
    std::string openSession(const User& user);
    // Looks the token up (refreshing a live login token) and gives its user for a login token.
    TokenKind lookupToken(const std::string& token, User** user);
    void closeSession(const std::string& token);
    // Ends a login token at once; false when it was not a live login token.
    bool expireToken(const std::string& token);
    // Ends every login token of the user with this mobile number; how many were ended.
    int expireSessionsOf(const std::string& mobile);
    void setSessionIdleMs(int64_t ms) { sessionIdleMs_ = ms; }

    // Users.
    User* findUserByMobile(const std::string& mobile);
    User* findUserById(int64_t id);
    User* findUserByLoginName(const std::string& loginName);
    // Every user, in the order they joined.
    std::vector<User*> users();
    User& addUser(const std::string& mobile, const std::string& password);

    // SMS codes: the newest code of a number and purpose is the one that counts, for
    // `smsLifetimeMs`, and only once.
    const SmsCode& issueSms(const std::string& mobile, const std::string& purpose);
    bool checkSms(const std::string& mobile, const std::string& purpose, const std::string& code) const;
    void consumeSms(const std::string& mobile, const std::string& purpose);
    std::vector<SmsCode> smsCodes(const std::string& mobile) const;

    // Orders and cashier tickets.
    Order& addOrder(Order order);
    Order* findOrder(const std::string& id);
    CashierTicket& addTicket(CashierTicket ticket);
    CashierTicket* findTicket(const std::string& id);
    // Every ticket opened, in no particular order.
    std::vector<const CashierTicket*> tickets() const;
    // Amount of each claim bought through the sandbox, by claim number.
    Fen soldThroughSandbox(const std::string& claimSn) const;
    void addSold(const std::string& claimSn, Fen amount) { sold_[claimSn] += amount; }

    // A fresh serial for trade numbers and ids.
    int64_t nextSerial() { return ++serial_; }

    // Persistence (the state folder's "state.json"). False, and the state left empty, for a file
    // saved by a sandbox from before the ledgers, or before it kept the demo's day: its users'
    // fund orders were dated by another calendar.
    platform::Value toJson() const;
    bool fromJson(const platform::Value& json);

private:
    struct TokenEntry {
        TokenKind kind = TokenKind::Default;
        int64_t userId = 0;
        int64_t lastUsedMs = 0;
    };

    int64_t nowMs() const;

    std::shared_ptr<const platform::Clock> clock_;
    std::map<std::string, TokenEntry> tokens_;
    std::map<int64_t, User> users_;
    std::vector<SmsCode> sms_;
    std::map<std::string, Order> orders_;
    std::map<std::string, CashierTicket> tickets_;
    std::map<std::string, Fen> sold_;
    int64_t demoDayMs_ = 0;
    int64_t nextUserId_ = 1;
    int64_t serial_ = 1000;
    int64_t sessionIdleMs_ = 2 * 3600 * 1000;
    int64_t smsLifetimeMs_ = 10 * 60 * 1000;
};

// Fills a user from one entry of the demo users' fixture.
User demoUser(const platform::Value& entry);

}  // namespace sandbox
