/*
 * Keeps the sandbox's memory between requests: tokens, users with their ledgers and cards, SMS
 * codes, orders, cashier tickets, per-claim sold amounts, and the serial and user-id counters.
 * Every timestamp comes from the clock given to the constructor, so one test clock moves token
 * idling, code lifetimes and the demo day together. reset builds a fresh state from the demo
 * fixture, while toJson and fromJson save and restore it as one JSON object. Both reset and
 * fromJson begin by replacing the whole object, so pointers and references handed out earlier are
 * left dangling.
 */
#include "Sandbox/src/State.h"

#include "Platform/Foundation/Dates.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/Secrets.h"

namespace sandbox {

using platform::Value;

namespace {

Value cardToJson(const BankCard& card) {
    return Value{{"id", card.id},
                 {"bankCode", card.bankCode},
                 {"bankName", card.bankName},
                 {"cardNo", card.cardNo},
                 {"cardType", card.cardType},
                 {"bankAddr", card.bankAddr},
                 {"proviceCode", card.proviceCode},
                 {"cityCode", card.cityCode},
                 {"status", card.status}};
}

BankCard cardFromJson(const Value& json) {
    BankCard card;
    card.id = json.value("id", "");
    card.bankCode = json.value("bankCode", "");
    card.bankName = json.value("bankName", "");
    card.cardNo = json.value("cardNo", "");
    // Defaults mirror BankCard's own, so a card saved without cardType reads back as 2.
    card.cardType = json.value("cardType", 2);
    card.bankAddr = json.value("bankAddr", "");
    card.proviceCode = json.value("proviceCode", "");
    card.cityCode = json.value("cityCode", "");
    card.status = json.value("status", 0);
    return card;
}

Value userToJson(const User& user) {
    // forgetTradePasswordStep and wrongTradePasswords are not written, so both start at 0 after a
    // restart.
    Value json{{"id", user.id},
               {"mobile", user.mobile},
               {"loginName", user.loginName},
               {"realName", user.realName},
               {"idNumber", user.idNumber},
               {"passwordHash", user.passwordHash},
               {"tradePasswordHash", user.tradePasswordHash},
               {"certified", user.certified},
               {"ledger", user.ledger.toJson()},
               {"inviter", user.inviter},
               {"registeredMs", user.registeredMs},
               {"records", user.records}};
    if (user.card) json["card"] = cardToJson(*user.card);
    return json;
}

User userFromJson(const Value& json) {
    User user;
    user.id = json.value("id", int64_t(0));
    user.mobile = json.value("mobile", "");
    user.loginName = json.value("loginName", "");
    user.realName = json.value("realName", "");
    user.idNumber = json.value("idNumber", "");
    user.passwordHash = json.value("passwordHash", "");
    user.tradePasswordHash = json.value("tradePasswordHash", "");
    user.certified = json.value("certified", false);
    // A user without a ledger key gets a ledger built from an empty object; fromJson refuses such
    // files before this runs.
    user.ledger = Ledger::fromJson(json.value("ledger", Value::object()));
    user.inviter = json.value("inviter", "");
    user.registeredMs = json.value("registeredMs", int64_t(0));
    // A records value that is not an object is ignored, leaving the empty object User starts with.
    if (json.contains("records") && json["records"].is_object()) user.records = json["records"];
    if (json.contains("card") && json["card"].is_object()) user.card = cardFromJson(json["card"]);
    return user;
}

}  // namespace

// Repairs the shape on demand: records becomes an object and the named entry an array if they are
// anything else, so callers can push_back onto the result without checks.
Value& User::recordList(const std::string& name) {
    if (!records.is_object()) records = Value::object();
    Value& list = records[name];
    if (!list.is_array()) list = Value::array();
    return list;
}

User demoUser(const Value& entry) {
    User user;
    user.mobile = entry.value("mobile", "");
    user.loginName = entry.value("loginName", "");
    user.realName = entry.value("realName", "");
    user.idNumber = entry.value("idNumber", "");
    user.passwordHash = hashSecret(entry.value("password", ""));
    // Only a non-empty trade password is hashed, so hasTradePassword stays false for fixture users
    // without one.
    if (auto trade = entry.value("tradePassword", ""); !trade.empty())
        user.tradePasswordHash = hashSecret(trade);
    user.certified = entry.value("certified", false);
    if (entry.contains("card") && entry["card"].is_object()) user.card = cardFromJson(entry["card"]);
    // id and registeredMs are left for the caller; reset assigns them.
    return user;
}

State::State(std::shared_ptr<const platform::Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<platform::RealClock>()) {}

int64_t State::nowMs() const {
    return platform::dates::toMilliseconds(clock_->wallNow());
}

void State::reset(const Value& demoUsers) {
    *this = State(clock_);
    // The replacement above also returns sessionIdleMs_ to its two-hour default, so a
    // setSessionIdleMs call has to come after reset. The demo day is fixed even when the fixture
    // is not an array.
    demoDayMs_ = chinaMidnight(nowMs());
    if (!demoUsers.is_array()) return;
    for (const auto& entry : demoUsers) {
        User user = demoUser(entry);
        // Fixture users get ids 1, 2, 3 in fixture order, since nextUserId_ was just reset to 1.
        user.id = nextUserId_++;
        user.registeredMs = nowMs();
        users_[user.id] = std::move(user);
    }
}

std::string State::issueDefaultToken() {
    // 16 random bytes give a 32-digit token; a default token has no user and lookupToken never
    // idles it out.
    std::string token = randomHex(16);
    tokens_[token] = TokenEntry{TokenKind::Default, 0, nowMs()};
    return token;
}

std::string State::openSession(const User& user) {
    // 20 bytes, so 40 hex digits, keeping session tokens a different length from default ones.
    std::string token = randomHex(20);
    tokens_[token] = TokenEntry{TokenKind::Login, user.id, nowMs()};
    return token;
}

TokenKind State::lookupToken(const std::string& token, User** user) {
    // Cleared first, so every non-login outcome leaves *user null.
    if (user) *user = nullptr;
    auto found = tokens_.find(token);
    if (token.empty() || found == tokens_.end()) return TokenKind::Unknown;
    TokenEntry& entry = found->second;
    if (entry.kind == TokenKind::Default) return TokenKind::Default;
    const int64_t now = nowMs();
    User* owner = findUserById(entry.userId);
    // A login token dies when its user is gone or when it sat unused longer than sessionIdleMs_.
    // With the two-hour default, a token last used at t is erased by a lookup at t + 7,200,001 ms
    // but survives one at exactly t + 7,200,000.
    if (!owner || now - entry.lastUsedMs > sessionIdleMs_) {
        tokens_.erase(found);
        return TokenKind::Unknown;
    }
    // Each successful lookup pushes the idle deadline forward.
    entry.lastUsedMs = now;
    if (user) *user = owner;
    return TokenKind::Login;
}

void State::closeSession(const std::string& token) {
    auto found = tokens_.find(token);
    // Default tokens are left alone; only login tokens are closed.
    if (found != tokens_.end() && found->second.kind == TokenKind::Login) tokens_.erase(found);
}

bool State::expireToken(const std::string& token) {
    auto found = tokens_.find(token);
    // False for an unknown token and for a default token, which this never removes.
    if (found == tokens_.end() || found->second.kind != TokenKind::Login) return false;
    tokens_.erase(found);
    return true;
}

int State::expireSessionsOf(const std::string& mobile) {
    const User* user = findUserByMobile(mobile);
    if (!user) return 0;
    int count = 0;
    for (auto it = tokens_.begin(); it != tokens_.end();) {
        if (it->second.kind == TokenKind::Login && it->second.userId == user->id) {
            // erase returns the next iterator, which keeps the loop valid while entries are
            // removed.
            it = tokens_.erase(it);
            ++count;
        } else {
            ++it;
        }
    }
    return count;
}

User* State::findUserByMobile(const std::string& mobile) {
    // Linear scan in id order; if two users share a mobile, the lower id wins.
    for (auto& [id, user] : users_) {
        if (user.mobile == mobile) return &user;
    }
    return nullptr;
}

User* State::findUserById(int64_t id) {
    auto found = users_.find(id);
    return found == users_.end() ? nullptr : &found->second;
}

std::vector<User*> State::users() {
    std::vector<User*> all;
    // Pointers survive later addUser calls, since std::map insertion moves no node, but not reset
    // or fromJson.
    for (auto& [id, user] : users_) all.push_back(&user);
    return all;
}

User* State::findUserByLoginName(const std::string& loginName) {
    // An empty name would otherwise match every user that never set a login name.
    if (loginName.empty()) return nullptr;
    for (auto& [id, user] : users_) {
        if (user.loginName == loginName) return &user;
    }
    return nullptr;
}

User& State::addUser(const std::string& mobile, const std::string& password) {
    User user;
    // Nothing here looks for an existing user with this mobile; the new user simply gets the next
    // id.
    user.id = nextUserId_++;
    user.mobile = mobile;
    user.passwordHash = hashSecret(password);
    user.registeredMs = nowMs();
    return users_[user.id] = std::move(user);
}

const SmsCode& State::issueSms(const std::string& mobile, const std::string& purpose) {
    // The returned reference lives only until the next issueSms, whose push_back may reallocate
    // sms_.
    sms_.push_back(SmsCode{mobile, purpose, randomDigits(6), nowMs(), false});
    return sms_.back();
}

bool State::checkSms(const std::string& mobile, const std::string& purpose, const std::string& code) const {
    // Walks newest first and stops at the first code for this number and purpose. With the
    // lifetime of 600,000 ms, a code issued at t passes at t + 600,000 and fails one millisecond
    // later. Checking does not mark the code used; it stays valid until consumeSms runs.
    for (auto it = sms_.rbegin(); it != sms_.rend(); ++it) {
        if (it->mobile != mobile || it->purpose != purpose) continue;
        // Only the newest code of a number and purpose counts.
        return !it->used && nowMs() - it->issuedMs <= smsLifetimeMs_ && constantTimeEquals(it->code, code);
    }
    return false;
}

void State::consumeSms(const std::string& mobile, const std::string& purpose) {
    // Marks only the newest matching code, the same one checkSms reads; older ones are already
    // ignored there.
    for (auto it = sms_.rbegin(); it != sms_.rend(); ++it) {
        if (it->mobile == mobile && it->purpose == purpose) {
            it->used = true;
            return;
        }
    }
}

std::vector<SmsCode> State::smsCodes(const std::string& mobile) const {
    std::vector<SmsCode> codes;
    for (const auto& code : sms_) {
        // An empty mobile lists every code, in issue order.
        if (mobile.empty() || code.mobile == mobile) codes.push_back(code);
    }
    return codes;
}

Order& State::addOrder(Order order) {
    // An order without an id takes the next serial: with serial_ at 1000 it becomes "1001".
    // createdMs is always overwritten with now, and an existing order with the same id is
    // replaced.
    if (order.id.empty()) order.id = std::to_string(nextSerial());
    order.createdMs = nowMs();
    // Copied first because, since C++17, the right side of = is evaluated before the map
    // subscript, which would then read a moved-from id.
    std::string id = order.id;
    return orders_[id] = std::move(order);
}

Order* State::findOrder(const std::string& id) {
    auto found = orders_.find(id);
    return found == orders_.end() ? nullptr : &found->second;
}

CashierTicket& State::addTicket(CashierTicket ticket) {
    // Any id the caller set is replaced by 24 random hex digits.
    ticket.id = randomHex(12);
    std::string id = ticket.id;
    return tickets_[id] = std::move(ticket);
}

CashierTicket* State::findTicket(const std::string& id) {
    auto found = tickets_.find(id);
    return found == tickets_.end() ? nullptr : &found->second;
}

std::vector<const CashierTicket*> State::tickets() const {
    std::vector<const CashierTicket*> all;
    // The order is the map's, by random id, and carries no meaning.
    for (const auto& [id, ticket] : tickets_) all.push_back(&ticket);
    return all;
}

Fen State::soldThroughSandbox(const std::string& claimSn) const {
    auto found = sold_.find(claimSn);
    // A claim never sold through the sandbox gives 0.
    return found == sold_.end() ? 0 : found->second;
}

Value State::toJson() const {
    // Room for the nine top-level keys written below.
    Value json = platform::dictionaryWithRoom(9);
    Value tokens = Value::object();
    for (const auto& [token, entry] : tokens_) {
        // Only a login flag is stored; fromJson maps false back to Default.
        tokens[token] = Value{{"login", entry.kind == TokenKind::Login},
                              {"userId", entry.userId},
                              {"lastUsedMs", entry.lastUsedMs}};
    }
    json["tokens"] = std::move(tokens);
    json["users"] = Value::array();
    for (const auto& [id, user] : users_) json["users"].push_back(userToJson(user));
    json["orders"] = Value::array();
    for (const auto& [id, order] : orders_) {
        json["orders"].push_back(Value{{"id", order.id},
                                       {"userId", order.userId},
                                       {"orderType", order.orderType},
                                       {"productId", order.productId},
                                       {"periodNo", order.periodNo},
                                       {"amount", order.amount},
                                       {"balancePart", order.balancePart},
                                       {"cardPart", order.cardPart},
                                       {"status", order.status},
                                       {"createdMs", order.createdMs},
                                       {"payAmount", order.payAmount},
                                       {"cashRedId", order.cashRedId},
                                       {"couponId", order.couponId},
                                       {"incInterestTicketId", order.incInterestTicketId}});
    }
    json["sms"] = Value::array();
    for (const auto& code : sms_) {
        json["sms"].push_back(Value{{"mobile", code.mobile},
                                    {"purpose", code.purpose},
                                    {"code", code.code},
                                    {"issuedMs", code.issuedMs},
                                    {"used", code.used}});
    }
    json["tickets"] = Value::array();
    for (const auto& [id, ticket] : tickets_) {
        json["tickets"].push_back(Value{{"id", ticket.id},
                                        {"userId", ticket.userId},
                                        {"kind", ticket.kind},
                                        {"amount", ticket.amount},
                                        {"cardNo", ticket.cardNo},
                                        {"orderId", ticket.orderId},
                                        {"orderType", ticket.orderType},
                                        {"name", ticket.name},
                                        {"idNumber", ticket.idNumber},
                                        {"applied", ticket.applied},
                                        {"tradeNo", ticket.tradeNo}});
    }
    json["sold"] = Value::object();
    for (const auto& [claimSn, amount] : sold_) json["sold"][claimSn] = amount;
    // Counters are saved so ids and serials keep rising across restarts; sessionIdleMs_ and
    // smsLifetimeMs_ are not saved and return to their defaults.
    json["nextUserId"] = nextUserId_;
    json["serial"] = serial_;
    json["demoDayMs"] = demoDayMs_;
    return json;
}

bool State::fromJson(const Value& json) {
    *this = State(clock_);
    // The state was replaced before any check, so every false return leaves it empty.
    if (!json.is_object()) return false;
    // Every user is checked before anything is loaded, so a rejected file loads nothing at all.
    if (json.contains("users") && json["users"].is_array()) {
        for (const auto& entry : json["users"]) {
            // A sandbox from before the ledgers kept a balance and lists of records instead.
            if (!entry.is_object() || !entry.contains("ledger")) return false;
        }
        // A non-empty user list also needs demoDayMs; an empty one may lack it and then gets 0.
        if (!json["users"].empty() && !json.contains("demoDayMs")) return false;
    }
    if (json.contains("tokens") && json["tokens"].is_object()) {
        for (const auto& [token, entry] : json["tokens"].items()) {
            // A missing login flag reads as a default token, which never idles out.
            tokens_[token] =
                TokenEntry{entry.value("login", false) ? TokenKind::Login : TokenKind::Default,
                           entry.value("userId", int64_t(0)), entry.value("lastUsedMs", int64_t(0))};
        }
    }
    if (json.contains("users") && json["users"].is_array()) {
        for (const auto& entry : json["users"]) {
            User user = userFromJson(entry);
            // A duplicate id in the file keeps the later entry.
            users_[user.id] = std::move(user);
        }
    }
    if (json.contains("orders") && json["orders"].is_array()) {
        for (const auto& entry : json["orders"]) {
            Order order;
            order.id = entry.value("id", "");
            order.userId = entry.value("userId", int64_t(0));
            order.orderType = entry.value("orderType", "");
            order.productId = entry.value("productId", "");
            order.periodNo = entry.value("periodNo", "");
            order.amount = entry.value("amount", int64_t(0));
            order.balancePart = entry.value("balancePart", int64_t(0));
            order.cardPart = entry.value("cardPart", int64_t(0));
            order.status = entry.value("status", "unpaid");
            order.createdMs = entry.value("createdMs", int64_t(0));
            order.payAmount = entry.value("payAmount", int64_t(0));
            order.cashRedId = entry.value("cashRedId", "");
            order.couponId = entry.value("couponId", "");
            order.incInterestTicketId = entry.value("incInterestTicketId", "");
            // A missing status reads as unpaid; a duplicate id keeps the later entry.
            orders_[order.id] = order;
        }
    }
    // Files saved before codes and tickets were kept have none of them.
    if (json.contains("sms") && json["sms"].is_array()) {
        for (const auto& entry : json["sms"]) {
            sms_.push_back(SmsCode{entry.value("mobile", ""), entry.value("purpose", ""),
                                   entry.value("code", ""), entry.value("issuedMs", int64_t(0)),
                                   entry.value("used", false)});
        }
    }
    if (json.contains("tickets") && json["tickets"].is_array()) {
        for (const auto& entry : json["tickets"]) {
            CashierTicket ticket;
            ticket.id = entry.value("id", "");
            ticket.userId = entry.value("userId", int64_t(0));
            ticket.kind = entry.value("kind", "");
            ticket.amount = entry.value("amount", int64_t(0));
            ticket.cardNo = entry.value("cardNo", "");
            ticket.orderId = entry.value("orderId", "");
            ticket.orderType = entry.value("orderType", "");
            ticket.name = entry.value("name", "");
            ticket.idNumber = entry.value("idNumber", "");
            ticket.applied = entry.value("applied", false);
            ticket.tradeNo = entry.value("tradeNo", "");
            tickets_[ticket.id] = ticket;
        }
    }
    if (json.contains("sold") && json["sold"].is_object()) {
        for (const auto& [claimSn, amount] : json["sold"].items()) sold_[claimSn] = amount.get<int64_t>();
    }
    // Without a saved counter, the next id follows the highest loaded id: users 1, 2 and 5 give 6,
    // so no new user reuses an id.
    nextUserId_ = json.value("nextUserId", int64_t(users_.empty() ? 1 : users_.rbegin()->first + 1));
    // 1000 matches the constructor's start, so the first serial after such a load is 1001.
    serial_ = json.value("serial", int64_t(1000));
    demoDayMs_ = json.value("demoDayMs", int64_t(0));
    return true;
}

}  // namespace sandbox
