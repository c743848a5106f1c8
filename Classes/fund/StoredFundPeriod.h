#pragma once

#include <string>

// The fund plan period the introduction pages show. The plan detail page writes it to the
// user defaults (`productId`, `periodNo`) just before it opens the introduction, which is
// given nothing else; the keys outlive the pages and are overwritten by the next detail.
struct StoredFundPeriod {
    std::string productId;
    std::string periodNo;

    // The stored pair as texts (a number as its decimal text); a missing key reads "".
    static StoredFundPeriod read();
    // Stores the pair as texts, over whatever the keys held.
    void store() const;
};
