#pragma once

#include <initializer_list>
#include <string>

// The checks the login, registration and password forms make before anything is sent, in the
// order the forms make them. Each gives the text of the error toast for the first check that
// fails, or "" when the form may go out.
namespace SessionCheck {

// The login: a user name, then a password of at least six characters. The number's format is
// the server's to judge.
std::string loginProblem(const std::string& mobile, const std::string& password);

// An SMS code of at least four characters, then a password of at least six.
std::string codeAndPasswordProblem(const std::string& code, const std::string& password);

// The password forms: every number of eleven characters, then the code and the password.
std::string mobileCodeAndPasswordProblem(std::initializer_list<std::string> mobiles, const std::string& code,
                                         const std::string& password);

}  // namespace SessionCheck
