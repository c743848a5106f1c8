#include "Sandbox/src/SandboxServer.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Sandbox/src/Certificates.h"
#include "Sandbox/src/ClientConfigFile.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Control.h"
#include "Sandbox/src/Envelope.h"
#include "Sandbox/src/Fixtures.h"
#include "Sandbox/src/ListeningPort.h"
#include "Sandbox/src/RequestDeadline.h"
#include "Sandbox/src/Router.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/Utf8.h"
#include "Sandbox/src/ledger/LedgerSeed.h"
#include "Sandbox/src/ledger/Settlement.h"
#include "Sandbox/src/routes/Routes.h"

#ifndef JJ_SANDBOX_DATA_DIR
#define JJ_SANDBOX_DATA_DIR "Sandbox/data"
#endif

namespace sandbox {

namespace fs = std::filesystem;
using platform::Value;

namespace {

constexpr const char* kHost = "127.0.0.1";
// Bodies the server reads at all: the control path's injected answers may be large (a test of
// the client's own answer limit); everything else is a form far below kMaxRequestBody.
constexpr size_t kMaxControlBody = 32 * 1024 * 1024;
constexpr size_t kMaxRequestBody = 1024 * 1024;
constexpr const char* kControlPrefix = "/_control/";

// JSON written by the server: a byte that is not UTF-8 (none should get this far) is written
// as U+FFFD instead of failing the write.
std::string dumpJson(const Value& json, int indent = -1) {
    return json.dump(indent, ' ', false, Value::error_handler_t::replace);
}

// True when every parameter name and value of the request, and its path, are UTF-8.
bool holdsOnlyUtf8(const httplib::Request& request) {
    if (!isUtf8(request.path)) return false;
    for (const auto& [key, value] : request.params) {
        if (!isUtf8(key) || !isUtf8(value)) return false;
    }
    return true;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes a file that only the owner may read, replacing it atomically. A failed write leaves
// the old file as it was and no temporary file behind.
void writeOwnerOnly(const fs::path& file, const std::string& bytes) {
    const fs::path temporary = file.string() + ".tmp";
    try {
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out) throw std::runtime_error("cannot write " + temporary.string());
            out << bytes;
            if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
        }
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        fs::rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

// The salt lives with the state folder: made once, kept for later runs.
std::string loadOrMakeSalt(const fs::path& stateDir) {
    const fs::path file = stateDir / "signing-salt.txt";
    if (fs::exists(file)) {
        std::string salt = readText(file);
        while (!salt.empty() && (salt.back() == '\n' || salt.back() == '\r')) salt.pop_back();
        bool valid = salt.size() == 128;
        for (char c : salt) valid = valid && std::isalnum(static_cast<unsigned char>(c));
        if (valid) return salt;
    }
    std::string salt = randomAlphanumeric(128);
    writeOwnerOnly(file, salt + "\n");
    return salt;
}

const char* areaName(Area area) {
    switch (area) {
        case Area::Api:
            return "api";
        case Area::Site:
            return "site";
        case Area::Pages:
            return "pages";
        case Area::Root:
            return "root";
    }
    return "root";
}

// Splits "/api//appFloor/list.htm" into its area and the relative path "appFloor/list.htm".
std::pair<Area, std::string> splitPath(const std::string& path) {
    const std::pair<const char*, Area> prefixes[] = {
        {"/api/", Area::Api}, {"/site/", Area::Site}, {"/m/", Area::Pages}};
    Area area = Area::Root;
    std::string rest = path;
    for (const auto& [prefix, candidate] : prefixes) {
        if (path.rfind(prefix, 0) == 0) {
            area = candidate;
            rest = path.substr(std::string(prefix).size());
            break;
        }
    }
    const size_t start = rest.find_first_not_of('/');
    return {area, start == std::string::npos ? std::string() : rest.substr(start)};
}

Params paramsOf(const httplib::Request& request) {
    Params params;
    for (const auto& [key, value] : request.params)
        params.emplace(key, value);  // the first of a repeated key
    return params;
}

void send(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    response.set_content(reply.body, reply.contentType.c_str());
}

// Closes the connection under the request without an answer.
void dropConnection(const httplib::Request& request) {
    if (request.ssl) {
        const int fd = SSL_get_fd(request.ssl);
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    }
}

// Plays an injected answer's delay and hold, then its drop or its body: true when that answered
// the request. An injected status without a body is left on the response for the path's own answer.
bool playInjected(const InjectedAnswer& injected, const std::string& path, const httplib::Request& request,
                  httplib::Response& response, Control& control) {
    if (injected.delayMs > 0) control.delay(injected.delayMs);
    // A server stopping under a held answer goes away without it, as a server that went down.
    if (injected.drop || (injected.hold && !control.hold(path))) {
        dropConnection(request);
        return true;
    }
    if (injected.body) {
        response.status = injected.status;
        const bool json =
            !injected.body->empty() && (injected.body->front() == '{' || injected.body->front() == '[');
        response.set_content(*injected.body,
                             json ? "application/json; charset=utf-8" : "text/plain; charset=utf-8");
        return true;
    }
    if (injected.status != 200) response.status = injected.status;
    return false;
}

// A control request sent as a form (a client whose HTTP client posts forms, the tour's): its
// fields as the JSON body carries them, the counts and flags read from their text. Nothing when a
// count is not a whole number.
std::optional<Value> formControlBody(const httplib::Request& request) {
    Value body = Value::object();
    for (const auto& [key, value] : request.params) {
        if (key == "status" || key == "delayMs" || key == "times" || key == "code" || key == "logined") {
            size_t end = 0;
            try {
                body[key] = std::stoll(value, &end);
            } catch (const std::exception&) {
                return std::nullopt;
            }
            if (end != value.size()) return std::nullopt;
        } else if (key == "drop" || key == "actFirst" || key == "hold") {
            body[key] = value == "true" || value == "1";
        } else {
            body[key] = value;
        }
    }
    return body;
}

bool isLoopback(const std::string& address) {
    return address.rfind("127.", 0) == 0 || address == "::1" || address == "::ffff:127.0.0.1";
}

}  // namespace

struct SandboxServer::Impl {
    ServerOptions options;
    std::unique_ptr<Fixtures> fixtures;
    std::unique_ptr<Context> context;
    Router router;
    Control control;
    std::mutex stateMutex;  // every handler runs under it
    // Outlives the server: its connections' records end with their TLS objects.
    std::unique_ptr<RequestDeadline> deadline;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
    fs::path configFile;
    fs::path caFile;
    bool running = false;
    std::atomic<bool> listenEnded{false};

    void saveStateLocked() {
        writeOwnerOnly(options.stateDir / "state.json", dumpJson(context->state().toJson(), 1));
    }

    // After a request changed the state: a state that cannot be saved (the disk full) is
    // reported and kept in memory; the answer stands, it describes the server as it is.
    void saveStateAfterRequestLocked() {
        try {
            saveStateLocked();
        } catch (const std::exception& error) {
            if (options.console)
                options.console(std::string("sandbox: the state was not saved: ") + error.what());
        }
    }

    void loadState() {
        const fs::path file = options.stateDir / "state.json";
        if (fs::exists(file)) {
            try {
                // A damaged (or too deeply nested) state file is replaced by a fresh start from
                // the demo users.
                if (auto json = platform::parseJsonContainer(readText(file))) {
                    if (context->state().fromJson(*json)) return;
                    if (options.console)
                        options.console(
                            "sandbox: the state was saved by an older sandbox; starting from the demo users");
                }
            } catch (const std::exception&) {
            }
        }
        resetToDemo(*context);
        saveStateLocked();
    }

    void handle(const httplib::Request& request, httplib::Response& response);
    void handleControl(const std::string& path, const httplib::Request& request, httplib::Response& response);
};

void SandboxServer::Impl::handle(const httplib::Request& request, httplib::Response& response) {
    RequestDeadline::requestRead();
    if (request.path.rfind(kControlPrefix, 0) == 0) {
        if (!isLoopback(request.remote_addr)) {
            response.status = 403;
            return;
        }
        handleControl(request.path.substr(10), request, response);
        return;
    }
    if (request.body.size() > kMaxRequestBody) {
        response.status = 413;
        response.set_content(dumpJson(envelope::refused("请求内容过大")), "application/json; charset=utf-8");
        return;
    }
    auto [area, path] = splitPath(request.path);
    ReceivedRequest received;
    received.method = request.method;
    received.area = areaName(area);
    received.path = path;
    received.params = paramsOf(request);
    received.timeMs = context->nowMs();
    control.record(received);
    if (!holdsOnlyUtf8(request)) {
        // Refused on arrival: such a text would otherwise reach the state, which is saved as
        // JSON (UTF-8 only).
        response.status = 400;
        response.set_content(dumpJson(envelope::refused("请求参数不是有效的 UTF-8 文本")),
                             "application/json; charset=utf-8");
        return;
    }

    const std::optional<InjectedAnswer> injected = control.takeInjected(path);
    if (injected && !injected->actFirst && playInjected(*injected, path, request, response, control)) return;
    if (area == Area::Api || area == Area::Site) {
        if (auto codeSwitch = control.takeCodeSwitch(path)) {
            Value answer = codeSwitch->code == 6 ? envelope::notLoggedIn(codeSwitch->logined)
                                                 : envelope::code(codeSwitch->code, "服务器内部错误");
            send(response, Reply::json(answer));
            return;
        }
    }
    const Router::Route* route = router.find(area, path);
    if (!route) {
        Reply reply = area == Area::Api || area == Area::Site
                          ? Reply::json(envelope::refused("接口不存在：" + path))
                          : Reply::html(
                                "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>404</title></head>"
                                "<body><p>页面不存在</p></body></html>");
        reply.status = 404;
        send(response, reply);
        return;
    }
    Reply reply;
    {
        std::lock_guard lock(stateMutex);
        Call call{route->spec,
                  request.method,
                  path,
                  received.params,
                  received.params.count("token") ? received.params.at("token") : "",
                  nullptr,
                  *context};
        try {
            reply = runRoute(*route, call);
        } catch (const std::exception& error) {
            reply = Reply::json(envelope::code(5, std::string("服务端异常：") + error.what()));
            reply.status = 500;
        }
        if (context->takeChanged()) saveStateAfterRequestLocked();
    }
    // The path has acted: what a test asked to happen to its answer happens now, outside the
    // state's lock, so that the other requests go on meanwhile.
    if (injected && injected->actFirst && playInjected(*injected, path, request, response, control)) return;
    if (response.status != -1 && response.status != 200) reply.status = response.status;
    send(response, reply);
}

void SandboxServer::Impl::handleControl(const std::string& path, const httplib::Request& request,
                                        httplib::Response& response) {
    Value body = Value::object();
    if (request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
        auto form = formControlBody(request);
        if (!form) {
            response.status = 400;
            response.set_content(R"({"error":"a count in the form is not a whole number"})",
                                 "application/json");
            return;
        }
        body = std::move(*form);
    } else if (!request.body.empty()) {
        // The platform's JSON reading refuses bodies nested too deeply to copy or print.
        auto parsed = platform::parseJsonContainer(request.body);
        if (!parsed || !parsed->is_object()) {
            response.status = 400;
            response.set_content(R"({"error":"the body must be a JSON object, nested at most )" +
                                     std::to_string(platform::kMaxNestingDepth) + R"( deep"})",
                                 "application/json");
            return;
        }
        body = std::move(*parsed);
    }
    Value answer = Value::object();
    if (path == "requests") {
        answer["requests"] = Value::array();
        for (const auto& received : control.requests(request.get_param_value("path"))) {
            answer["requests"].push_back(toJson(received));
        }
    } else if (path == "next") {
        InjectedAnswer injected;
        if (body.contains("body")) {
            injected.body =
                body["body"].is_string() ? body["body"].get<std::string>() : dumpJson(body["body"]);
        }
        injected.status = body.value("status", 200);
        injected.delayMs = body.value("delayMs", int64_t(0));
        injected.drop = body.value("drop", false);
        injected.actFirst = body.value("actFirst", false);
        injected.hold = body.value("hold", false);
        injected.times = body.value("times", 1);
        control.injectNext(body.value("path", ""), injected);
    } else if (path == "release") {
        answer["released"] =
            body.contains("path") ? control.release(body.value("path", "")) : control.release();
    } else if (path == "held") {
        answer["held"] = control.held();
    } else if (path == "code") {
        CodeSwitch codeSwitch;
        codeSwitch.code = body.value("code", 0);
        codeSwitch.logined = body.value("logined", 0);
        codeSwitch.path = body.value("path", "");
        codeSwitch.times = body.value("times", -1);
        control.setCodeSwitch(codeSwitch);
    } else if (path == "sms") {
        std::lock_guard lock(stateMutex);
        answer["codes"] = Value::array();
        for (const auto& code : context->state().smsCodes(request.get_param_value("mobile"))) {
            answer["codes"].push_back(Value{{"mobile", code.mobile},
                                            {"purpose", code.purpose},
                                            {"code", code.code},
                                            {"issuedMs", code.issuedMs},
                                            {"used", code.used}});
        }
    } else if (path == "expire") {
        std::lock_guard lock(stateMutex);
        int expired = 0;
        if (body.contains("token")) expired += context->state().expireToken(body.value("token", "")) ? 1 : 0;
        if (body.contains("mobile")) expired += context->state().expireSessionsOf(body.value("mobile", ""));
        answer["expired"] = expired;
        saveStateAfterRequestLocked();
    } else if (path == "withdrawal") {
        std::lock_guard lock(stateMutex);
        User* user = context->state().findUserByMobile(body.value("mobile", ""));
        answer["set"] = user && setWithdrawalOutcome(user->ledger, body.value("status", 0));
        saveStateAfterRequestLocked();
    } else if (path == "reset") {
        std::lock_guard lock(stateMutex);
        control.reset();
        resetToDemo(*context);
        saveStateAfterRequestLocked();
    } else if (path == "routes") {
        answer["routes"] = Value::array();
        for (const auto& spec : router.specs()) {
            answer["routes"].push_back(
                Value{{"area", areaName(spec.area)}, {"path", spec.path}, {"signed", spec.sign.has_value()}});
        }
    } else {
        response.status = 404;
        answer["error"] = "unknown control path";
    }
    response.set_content(dumpJson(answer), "application/json; charset=utf-8");
}

SandboxServer::SandboxServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.dataDir.empty()) impl_->options.dataDir = JJ_SANDBOX_DATA_DIR;
}

SandboxServer::~SandboxServer() {
    stop();
}

void SandboxServer::start() {
    Impl& impl = *impl_;
    if (impl.running) return;
    if (impl.options.stateDir.empty()) throw std::runtime_error("the sandbox needs a state folder");
    // A client that hangs up while an answer is written must not end the process.
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) signal(SIGPIPE, SIG_IGN);
    fs::create_directories(impl.options.stateDir);
    fs::permissions(impl.options.stateDir, fs::perms::owner_all, fs::perm_options::replace);
    impl.options.stateDir = fs::absolute(impl.options.stateDir);

    impl.fixtures = std::make_unique<Fixtures>(impl.options.dataDir);
    impl.context = std::make_unique<Context>(*impl.fixtures, loadOrMakeSalt(impl.options.stateDir),
                                             impl.options.console, impl.options.clock);
    // A server started again after stop() registers its paths afresh and lets delays run.
    impl.router = Router();
    addAllRoutes(impl.router, *impl.fixtures);
    impl.control.resume();
    impl.loadState();

    // The same authority across restarts on one state folder, so a running client keeps trusting it.
    const Certificates certificates = keptOrNewCertificates(impl.options.stateDir / "tls");
    const auto files = certificates.writeTo(impl.options.stateDir / "tls");
    impl.caFile = impl.options.stateDir / "ca.pem";
    fs::copy_file(files.caCertificate, impl.caFile, fs::copy_options::overwrite_existing);

    impl.server =
        std::make_unique<httplib::SSLServer>(files.serverCertificate.c_str(), files.serverKey.c_str());
    if (!impl.server->is_valid()) throw std::runtime_error("the sandbox's TLS set-up failed");
    impl.server->new_task_queue = [] { return new httplib::ThreadPool(16); };
    // Small TLS answers would otherwise wait for the peer's delayed acknowledgement.
    impl.server->set_tcp_nodelay(true);
    // An idle connection stays open longer than the client reuses one for a form post (under
    // 4 s), as a platform server's does; a shorter wait closed connections the client was about
    // to post on, and those posts failed.
    impl.server->set_keep_alive_timeout(5);
    impl.server->set_read_timeout(10);
    // Bodies of any size would be buffered whole: beyond the control path's limit the library
    // discards a body unread and answers 413; the forms' lower limit is checked in handle().
    impl.server->set_payload_max_length(kMaxControlBody);
    // A handler that throws answers a plain 500; the exception's text stays out of the answer.
    impl.server->set_exception_handler([console = impl.options.console](const httplib::Request& request,
                                                                        httplib::Response& response,
                                                                        std::exception_ptr failure) {
        std::string what = "unknown";
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {
        }
        if (console) console("sandbox: " + request.path + " failed: " + what);
        response.status = 500;
        response.set_content(dumpJson(envelope::code(5, "服务器内部错误")),
                             "application/json; charset=utf-8");
    });
    // Slow clients cannot hold the threads: a request is read whole within the deadline.
    if (!impl.deadline) impl.deadline = std::make_unique<RequestDeadline>(impl.options.requestReadDeadline);
    impl.deadline->watch(impl.server->ssl_context());
    impl.server->set_logger(
        [](const httplib::Request&, const httplib::Response&) { RequestDeadline::answerWritten(); });
    auto handler = [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.handle(request, response);
    };
    impl.server->Get(".*", handler);
    impl.server->Post(".*", handler);

    impl.port = bindListeningPort(*impl.server, kHost, impl.options.port);
    if (impl.port <= 0) throw std::runtime_error("the sandbox cannot listen on " + std::string(kHost));
    impl.context->setOrigin("https://" + std::string(kHost) + ":" + std::to_string(impl.port));
    impl.configFile = impl.options.stateDir / "client-config.json";
    writeOwnerOnly(impl.configFile,
                   clientConfigJson(impl.fixtures->demo("client-config"), impl.context->origin(),
                                    impl.context->salt(), impl.caFile)
                       .dump(2));

    impl.listenEnded = false;
    impl.thread = std::thread([&impl] {
        impl.server->listen_after_bind();
        impl.listenEnded = true;
    });
    // stop() only reaches a server that already runs, so start() returns once it does.
    while (!impl.server->is_running() && !impl.listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (impl.listenEnded) {
        impl.thread.join();
        throw std::runtime_error("the sandbox stopped serving at once");
    }
    impl.running = true;
}

void SandboxServer::stop() {
    Impl& impl = *impl_;
    if (!impl.running) return;
    impl.control.shutdown();
    impl.server->stop();
    if (impl.thread.joinable()) impl.thread.join();
    impl.running = false;
    // stop() runs from the destructor and on a stop signal: a state that cannot be saved (the
    // folder gone, the disk full) is reported, never thrown.
    try {
        std::lock_guard lock(impl.stateMutex);
        impl.saveStateLocked();
    } catch (const std::exception& error) {
        if (impl.options.console)
            impl.options.console(std::string("sandbox: the state was not saved: ") + error.what());
    }
}

int SandboxServer::port() const {
    return impl_->port;
}
std::string SandboxServer::origin() const {
    return impl_->context ? impl_->context->origin() : std::string();
}
std::filesystem::path SandboxServer::configFile() const {
    return impl_->configFile;
}
std::filesystem::path SandboxServer::caFile() const {
    return impl_->caFile;
}
const std::string& SandboxServer::signingSalt() const {
    return impl_->context->salt();
}

}  // namespace sandbox
