/*
 * Checks how request signatures are made and how they are checked. computeSignature takes the
 * business fields, forces channel to ios and sets the given version, and adds the token when there
 * is one. It joins the non-empty values with | in key order, appends the salt and takes the MD5
 * hex. checkSignature recomputes the sign from a sent request under a rule: signAll covers every
 * sent field, and signCommonOnly covers only token, channel and version, under the listed version
 * when one is given. Each expected hash is rebuilt by hand, so the joined string can be read in
 * the test.
 */
#include "Sandbox/src/Signature.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Md5.h"
#include "Sandbox/src/Route.h"

namespace {

using sandbox::checkSignature;
using sandbox::computeSignature;
using sandbox::Params;
using sandbox::SignCheck;

// Both sides use the same salt, so any fixed one serves; 128 S characters keep it apart from the
// 128 X characters of the foreign sign further down.
const std::string kSalt(128, 'S');

// Keys sort as channel, pageNum, pageSize, version, giving ios|1|10|1.0| before the salt. In the
// last case Z sorts before a by byte value and the empty a drops out, leaving z| |ios|1.1|.
TEST(SignatureTest, SignsTheValuesInKeyOrderWithTheCommonFieldsForcedIn) {
    // The worked example: pageNum 1, pageSize 10, no token, version 1.0.
    EXPECT_EQ(computeSignature({{"pageNum", "1"}, {"pageSize", "10"}}, std::nullopt, "1.0", kSalt),
              platform::md5Hex("ios|1|10|1.0|" + kSalt));
    // The token sorts between pageSize and version; a caller's channel and version are overwritten.
    EXPECT_EQ(computeSignature({{"pageSize", "10"}, {"pageNum", "1"}, {"channel", "APP"}, {"version", "9"}},
                               "tok", "1.0", kSalt),
              platform::md5Hex("ios|1|10|tok|1.0|" + kSalt));
    // Empty values add nothing, a blank adds itself; upper-case keys sort first.
    EXPECT_EQ(computeSignature({{"a", ""}, {"b", " "}, {"Z", "z"}}, std::nullopt, "1.1", kSalt),
              platform::md5Hex("z| |ios|1.1|" + kSalt));
}

// What the client signed can differ from what it sent, in fields and in version, so each case
// shows which difference its rule tolerates.
struct SignCase {
    const char* name;
    sandbox::SignRule rule;
    std::string signedWith;  // version the client signed with
    Params signedFields;     // what the client signed (besides the common fields)
    Params sentFields;       // what it sent (besides the common fields and sign)
    std::string sentVersion;
    SignCheck expected;
};

// signCommonOnly with a version signs under that version whatever version is sent, and refuses a
// sign made with the sent one. Without a version, sent fields beyond the common ones are left out
// of the check.
TEST(SignatureTest, AcceptsExactlyTheFormsTheClientSends) {
    const std::vector<SignCase> cases = {
        {"plain 1.0",
         sandbox::signAll(),
         "1.0",
         {{"account", "138"}, {"pwd", "x"}},
         {{"account", "138"}, {"pwd", "x"}},
         "1.0",
         SignCheck::Valid},
        {"a changed value",
         sandbox::signAll(),
         "1.0",
         {{"account", "138"}},
         {{"account", "139"}},
         "1.0",
         SignCheck::Invalid},
        {"user info: sent 1.1, signed 1.0",
         sandbox::signCommonOnly({"1.0"}),
         "1.0",
         {},
         {},
         "1.1",
         SignCheck::Valid},
        {"user info signed with 1.1 is refused",
         sandbox::signCommonOnly({"1.0"}),
         "1.1",
         {},
         {},
         "1.1",
         SignCheck::Invalid},
        {"asset info: sent 1.0, signed 1.1",
         sandbox::signCommonOnly({"1.1"}),
         "1.1",
         {},
         {},
         "1.0",
         SignCheck::Valid},
        {"receivable: sent and signed 1.1",
         sandbox::signAll(),
         "1.1",
         {{"receiveId", "7"}},
         {{"receiveId", "7"}},
         "1.1",
         SignCheck::Valid},
        {"invitation check covers the common fields only",
         sandbox::signCommonOnly(),
         "1.0",
         {},
         {{"claimSn", "C1"}, {"invitationCode", "abc"}},
         "1.0",
         SignCheck::Valid},
        {"an empty value the signature skipped",
         sandbox::signAll(),
         "1.0",
         {{"orderId", ""}, {"card_no", "62"}},
         {{"orderId", ""}, {"card_no", "62"}},
         "1.0",
         SignCheck::Valid},
    };
    // Each case is sent with token t0k, channel ios and its sent version, plus a sign over its
    // signed fields under its signed version.
    for (const auto& c : cases) {
        Params sent = c.sentFields;
        sent["token"] = "t0k";
        sent["channel"] = "ios";
        sent["version"] = c.sentVersion;
        sent["sign"] = computeSignature(c.signedFields, "t0k", c.signedWith, kSalt);
        EXPECT_EQ(checkSignature(sent, c.rule, kSalt), c.expected) << c.name;
    }
}

// A request with no sign field is Missing, kept apart from Invalid. The second sign covers the
// right fields but uses a different salt.
TEST(SignatureTest, AMissingOrForeignSignIsRefused) {
    Params sent{{"token", "t"}, {"channel", "ios"}, {"version", "1.0"}};
    EXPECT_EQ(checkSignature(sent, sandbox::signAll(), kSalt), SignCheck::Missing);
    sent["sign"] = computeSignature({}, "t", "1.0", std::string(128, 'X'));
    EXPECT_EQ(checkSignature(sent, sandbox::signAll(), kSalt), SignCheck::Invalid);
}

}  // namespace
