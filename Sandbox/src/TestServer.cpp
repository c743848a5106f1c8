/*
 * Starts a sandbox server for a test and drives it through its control paths. In process it builds
 * a SandboxServer that shares a clock with the test. As a child it forks and execs the sandbox
 * program, then parses that program's first output line for the port and config path. Either way
 * the constructor then loads the written config for the CA file and signing salt. Every control
 * call opens a fresh HTTPS client to `/_control/…`, parses the JSON answer and throws on anything
 * but status 200. The destructor stops the server and then removes a temporary state folder it
 * made.
 */
#include "Sandbox/src/TestServer.h"

#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/DayHeldClock.h"
#include "Sandbox/src/SandboxServer.h"

#ifndef JJ_SANDBOX_PROGRAM
// Empty unless the build defines it; the constructor then refuses to start a child unless
// Options.program names one.
#define JJ_SANDBOX_PROGRAM ""
#endif

namespace sandbox {

namespace fs = std::filesystem;
using platform::Value;

// Serialises the JSON once here; the answer keeps no delay, drop or hold, so it comes at once with
// this status.
NextAnswer NextAnswer::withBody(const Value& json, int status) {
    NextAnswer answer;
    answer.body = json.dump();
    answer.status = status;
    return answer;
}

NextAnswer NextAnswer::withText(std::string text, int status) {
    NextAnswer answer;
    answer.body = std::move(text);
    answer.status = status;
    return answer;
}

NextAnswer NextAnswer::delayed(std::chrono::milliseconds delay) {
    NextAnswer answer;
    answer.delay = delay;
    return answer;
}

NextAnswer NextAnswer::dropped() {
    NextAnswer answer;
    answer.drop = true;
    return answer;
}

// Builds on dropped(), so drop stays set and only actFirst is added; the other acted variants
// compose the same way.
NextAnswer NextAnswer::actedThenDropped() {
    NextAnswer answer = dropped();
    answer.actFirst = true;
    return answer;
}

NextAnswer NextAnswer::actedThenDelayed(std::chrono::milliseconds delay) {
    NextAnswer answer = delayed(delay);
    answer.actFirst = true;
    return answer;
}

// The body stays unset, so the path's own body comes back with this status.
NextAnswer NextAnswer::actedThenStatus(int status) {
    NextAnswer answer;
    answer.status = status;
    answer.actFirst = true;
    return answer;
}

NextAnswer NextAnswer::held() {
    NextAnswer answer;
    answer.hold = true;
    return answer;
}

NextAnswer NextAnswer::actedThenHeld() {
    NextAnswer answer = held();
    answer.actFirst = true;
    return answer;
}

// A missing key and a parameter sent empty both give "".
std::string RecordedRequest::param(const std::string& key) const {
    auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

namespace {

// mkdtemp replaces the XXXXXX in place inside the string's buffer, so the returned path is the
// folder it actually made.
fs::path makeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "jj-sandbox-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// The sandbox program as a child process: started with --port 0, its first line gives the
// address; the rest of its output is read and dropped so that it never blocks on a full pipe.
class ChildProcess {
public:
    ChildProcess(const fs::path& program, const fs::path& stateDir, const std::string& holdDay) {
        // Everything the child needs is made before fork(): after it only exec-safe calls run.
        const std::string programText = program.string();
        const std::string stateText = stateDir.string();
        // The pointers point into programText, stateText and the caller's holdDay, all of which
        // live until execv copies them.
        std::vector<const char*> argv = {programText.c_str(), "--port", "0", "--state", stateText.c_str()};
        if (!holdDay.empty()) argv.insert(argv.end(), {"--hold-day", holdDay.c_str()});
        argv.push_back(nullptr);
        // Close-on-exec, so that a program another thread starts meanwhile holds no write end
        // (the drain would then wait for it); dup2 clears the flag on the child's stdout.
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("cannot start the sandbox program");
        // Child side: stdout goes to the pipe and both original ends are closed, so the pipe's
        // only writer is the program itself.
        if (pid_ == 0) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
            execv(argv[0], const_cast<char* const*>(argv.data()));
            // Reached only if execv fails; the parent then reads end of file at once, gets an
            // empty line and reports the failed start.
            _exit(127);
        }
        // The parent drops its write end so that reads see end of file once the child exits,
        // instead of waiting forever.
        close(pipeFds[1]);
        output_ = pipeFds[0];
        std::string line;
        char c;
        while (read(output_, &c, 1) == 1 && c != '\n') line += c;
        static const std::regex ready(R"(^sandbox listening on https://127\.0\.0\.1:(\d+)/ config (.+)$)");
        std::smatch match;
        if (!std::regex_match(line, match, ready)) {
            // A throwing constructor never runs the destructor, so the child is killed and reaped
            // here before the error leaves.
            stop();
            throw std::runtime_error("the sandbox program did not start: " + line);
        }
        port_ = std::stoi(match[1]);
        configFile_ = match[2].str();
        // Discards output until end of file or an error. That happens only once the child is gone,
        // so stop() must reap the child before it joins this thread.
        drain_ = std::thread([fd = output_] {
            char buffer[4096];
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
        });
    }

    ~ChildProcess() { stop(); }

    // Kill and wait first so the pipe's writer is gone, which lets the drain finish; only then
    // join and close. Resetting pid_ and output_ makes a second call, such as the destructor's
    // after stop(), do nothing.
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        if (drain_.joinable()) drain_.join();
        if (output_ >= 0) {
            close(output_);
            output_ = -1;
        }
    }

    int port() const { return port_; }
    const fs::path& configFile() const { return configFile_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
    fs::path configFile_;
    std::thread drain_;
};

}  // namespace

struct TestServer::Impl {
    Options options;
    std::shared_ptr<const platform::Clock> clock;
    bool ownsStateDir = false;
    std::unique_ptr<SandboxServer> inProcess;
    std::unique_ptr<ChildProcess> child;
    int port = 0;
    fs::path configFile;
    fs::path caFile;
    std::string salt;

    // A new client for each call, trusting only the sandbox's CA file, with a 5 s connect and 30 s
    // read timeout.
    std::unique_ptr<httplib::SSLClient> controlClient() const {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
        client->set_ca_cert_path(caFile.c_str());
        client->enable_server_certificate_verification(true);
        client->set_connection_timeout(5);
        client->set_read_timeout(30);
        return client;
    }

    Value get(const std::string& path, const httplib::Params& query = {}) const {
        auto result = controlClient()->Get(("/_control/" + path).c_str(), query, httplib::Headers{});
        return answerOf(result, path);
    }

    Value post(const std::string& path, const Value& body) const {
        auto result = controlClient()->Post(("/_control/" + path).c_str(), body.dump(), "application/json");
        return answerOf(result, path);
    }

    // A transport failure names the httplib error, and any other status names the code: a 404 on
    // "held" reads "sandbox control held failed: 404".
    static Value answerOf(const httplib::Result& result, const std::string& path) {
        if (!result || result->status != 200) {
            throw std::runtime_error(
                "sandbox control " + path +
                " failed: " + (result ? std::to_string(result->status) : httplib::to_string(result.error())));
        }
        return Value::parse(result->body);
    }
};

TestServer::TestServer() : TestServer(Options{}) {}

// Checks the mode and option pairing before making any folder or process, so a refused option
// leaves nothing behind.
TestServer::TestServer(Options options) : impl_(std::make_unique<Impl>()) {
    if (options.mode == Mode::ChildProcess && options.clock)
        throw std::invalid_argument("the sandbox program runs on the real clock or a held day");
    if (options.mode == Mode::InProcess && !options.holdDay.empty())
        throw std::invalid_argument("a server in process holds a day by its clock");
    Impl& impl = *impl_;
    impl.options = std::move(options);
    // ownsStateDir marks the folder for removal in the destructor; a folder the caller named is
    // kept.
    if (impl.options.stateDir.empty()) {
        impl.options.stateDir = makeTemporaryFolder();
        impl.ownsStateDir = true;
    }
    if (impl.options.mode == Mode::InProcess) {
        // A clock the test passes is the same object the server reads, so the test can move it;
        // otherwise a fresh DayHeldClock.
        impl.clock = impl.options.clock ? impl.options.clock : std::make_shared<platform::DayHeldClock>();
        ServerOptions serverOptions;
        serverOptions.stateDir = impl.options.stateDir;
        serverOptions.console = impl.options.console;
        serverOptions.clock = impl.clock;
        impl.inProcess = std::make_unique<SandboxServer>(std::move(serverOptions));
        // port() and configFile() are read only after start().
        impl.inProcess->start();
        impl.port = impl.inProcess->port();
        impl.configFile = impl.inProcess->configFile();
    } else {
        fs::path program = impl.options.program.empty() ? fs::path(JJ_SANDBOX_PROGRAM) : impl.options.program;
        if (program.empty() || !fs::exists(program)) {
            throw std::runtime_error("the sandbox program is not built: " + program.string());
        }
        impl.child = std::make_unique<ChildProcess>(program, impl.options.stateDir, impl.options.holdDay);
        // The program's clock as near as this process can follow it: they started moments apart.
        if (const auto noon = platform::DayHeldClock::noonOf(impl.options.holdDay))
            impl.clock = std::make_shared<platform::DayHeldClock>(*noon);
        else
            impl.clock = std::make_shared<platform::RealClock>();
        impl.port = impl.child->port();
        impl.configFile = impl.child->configFile();
    }
    // Read once here: control calls need caFile for TLS, and sign() needs the salt.
    const platform::Config config = platform::Config::loadFile(impl.configFile);
    impl.caFile = config.caFile();
    impl.salt = config.signingSalt();
}

// Stops the server before deleting its state folder; a failure to remove is ignored, so the
// destructor never throws.
TestServer::~TestServer() {
    stop();
    if (impl_->ownsStateDir) {
        std::error_code ignored;
        fs::remove_all(impl_->options.stateDir, ignored);
    }
}

void TestServer::stop() {
    if (impl_->inProcess) impl_->inProcess->stop();
    if (impl_->child) impl_->child->stop();
}

int TestServer::port() const {
    return impl_->port;
}
std::string TestServer::origin() const {
    return "https://127.0.0.1:" + std::to_string(impl_->port);
}
const std::string& TestServer::signingSalt() const {
    return impl_->salt;
}
fs::path TestServer::caFile() const {
    return impl_->caFile;
}
fs::path TestServer::configFile() const {
    return impl_->configFile;
}
fs::path TestServer::stateDir() const {
    return impl_->options.stateDir;
}
platform::Config TestServer::config() const {
    return platform::Config::loadFile(impl_->configFile);
}
// In child mode this is this process's own copy of the clock, which only approximates the
// program's time.
int64_t TestServer::nowMs() const {
    return platform::dates::toMilliseconds(impl_->clock->wallNow());
}

std::string TestServer::sign(const Params& fields, const std::optional<std::string>& token,
                             const std::string& version) const {
    return computeSignature(fields, token, version, impl_->salt);
}

// Each JSON entry converts to the SmsRecord field types by the Value's implicit conversions.
std::vector<SmsRecord> TestServer::smsCodes(const std::string& mobile) const {
    const Value answer = impl_->get("sms", {{"mobile", mobile}});
    std::vector<SmsRecord> codes;
    for (const auto& entry : answer["codes"]) {
        codes.push_back(
            SmsRecord{entry["mobile"], entry["purpose"], entry["code"], entry["issuedMs"], entry["used"]});
    }
    return codes;
}

std::string TestServer::lastSmsCode(const std::string& mobile) const {
    auto codes = smsCodes(mobile);
    // Takes the last entry the server lists as the newest.
    return codes.empty() ? std::string() : codes.back().code;
}

void TestServer::setNextAnswer(const std::string& path, const NextAnswer& answer) {
    // Sends every field, defaults included, so the server's previous setting for the path is never
    // partly kept.
    Value body{{"path", path},         {"status", answer.status},     {"delayMs", answer.delay.count()},
               {"drop", answer.drop},  {"actFirst", answer.actFirst}, {"hold", answer.hold},
               {"times", answer.times}};
    // "body" is sent only when set, so an absent body (the path's own) differs from an empty one.
    if (answer.body) body["body"] = *answer.body;
    impl_->post("next", body);
}

int TestServer::releaseHeld() {
    return impl_->post("release", Value::object())["released"];
}

int TestServer::releaseHeld(const std::string& path) {
    return impl_->post("release", Value{{"path", path}})["released"];
}

int TestServer::heldAnswers() const {
    return impl_->get("held")["held"];
}

void TestServer::setEnvelopeCode(int code, int logined, const std::string& path, int times) {
    impl_->post("code", Value{{"code", code}, {"logined", logined}, {"path", path}, {"times", times}});
}

std::vector<RecordedRequest> TestServer::requests(const std::string& path) const {
    const Value answer = impl_->get("requests", {{"path", path}});
    std::vector<RecordedRequest> found;
    for (const auto& entry : answer["requests"]) {
        RecordedRequest request;
        request.sequence = entry["sequence"];
        request.method = entry["method"];
        request.area = entry["area"];
        request.path = entry["path"];
        // Every parameter value must be a JSON string, since each is read with get<std::string>().
        for (const auto& [key, value] : entry["params"].items())
            request.params[key] = value.get<std::string>();
        found.push_back(std::move(request));
    }
    return found;
}

std::vector<TestServer::ServedPath> TestServer::routes() const {
    const Value answer = impl_->get("routes", {});
    std::vector<ServedPath> served;
    for (const auto& route : answer["routes"])
        served.push_back(ServedPath{route["area"].get<std::string>(), route["path"].get<std::string>()});
    return served;
}

void TestServer::reset() {
    impl_->post("reset", Value::object());
}

// True when the server reports at least one session ended for the token.
bool TestServer::expireToken(const std::string& token) {
    return impl_->post("expire", Value{{"token", token}})["expired"].get<int>() > 0;
}

int TestServer::expireSessionsOf(const std::string& mobile) {
    return impl_->post("expire", Value{{"mobile", mobile}})["expired"].get<int>();
}

bool TestServer::setWithdrawalOutcome(const std::string& mobile, int status) {
    return impl_->post("withdrawal", Value{{"mobile", mobile}, {"status", status}})["set"].get<bool>();
}

}  // namespace sandbox
