#pragma once

// The version the server puts into the signed text when it checks a request's `sign`. It is not
// always the version the request sends: the server checks some 1.1 requests with a 1.0 signature
// and the reverse, and those pairs must stay as they are.
enum class Sign {
    none,  // no `sign` field
    v1_0,  // Tools::signPara
    v1_1,  // Tools::signParaPro
};
