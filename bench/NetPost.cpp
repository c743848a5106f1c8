// What the platform's HTTP client costs over plain libcurl: 500 sequential small form POSTs to a
// local HTTPS server (throw-away CA, certificates checked), through CurlHttpClient (the
// asynchronous call answered on the main RunLoop, and the blocking call) and through one
// reused libcurl easy handle. The ratios to plain libcurl are printed at the end.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlHttpClient.h"
#include "Platform/Net/FormEncoding.h"
#include "Sandbox/src/Certificates.h"
#include "Sandbox/src/ListeningPort.h"
#include "bench/MedianReporter.h"

namespace {

// Each timed iteration sends kPosts requests one after another, so the time reported per iteration
// is the cost of 500 POSTs; the label printed by main says 500 as well, so the two must change
// together.
constexpr int kPosts = 500;

// The fields are built once, on the first call, and returned by reference, so no benchmark pays
// for building them inside its timed loop; the remark mixes non-ASCII text with &, = and +, so
// every client has real escaping to do when it encodes the body.
const platform::FormFields& fields() {
    static const platform::FormFields form{{"token", "5f2b8c7e9a1d4e3f"},
                                           {"channel", "ios"},
                                           {"version", "1.0"},
                                           {"mobile", "13800000000"},
                                           {"remark", "鲸鲸 &=+"}};
    return form;
}

// The local server, started once for the whole program.
class Server {
public:
    // The folder name carries the process id, so two runs at once do not share certificate files;
    // the clients check the server against the throw-away CA written here.
    Server()
        : folder_(std::filesystem::temp_directory_path() / ("net-post-bench-" + std::to_string(::getpid()))) {
        const auto files = sandbox::makeThrowAwayCertificates().writeTo(folder_);
        caFile_ = files.caCertificate;
        server_ =
            std::make_unique<httplib::SSLServer>(files.serverCertificate.c_str(), files.serverKey.c_str());
        server_->set_tcp_nodelay(true);
        // The keep-alive count is raised so the server does not close a reused connection after
        // some number of requests, which lets the 500 POSTs stay on one connection where a client
        // keeps it.
        server_->set_keep_alive_max_count(1u << 30);
        server_->Post("/api/post.htm", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"success":1,"msg":"ok"})", "application/json");
        });
        // The port is known from the bind before listening starts, so url_ is complete when the
        // constructor returns; listening runs on its own thread so the benchmark thread can make
        // blocking requests.
        const int port = sandbox::bindListeningPort(*server_, "127.0.0.1");
        url_ = "https://127.0.0.1:" + std::to_string(port) + "/api/post.htm";
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    // The destructor first waits until the listening thread reports the server running, so stop()
    // meets a loop that has begun and join() can return; the certificate files are removed only
    // after the server has stopped.
    ~Server() {
        while (!server_->is_running()) std::this_thread::yield();
        server_->stop();
        thread_.join();
        std::filesystem::remove_all(folder_);
    }
    const std::string& url() const { return url_; }
    const std::filesystem::path& caFile() const { return caFile_; }

    // This is a function-local static, built by the first benchmark that runs and shared by all
    // three, so certificates and the port are set up only once.
    static Server& instance() {
        static Server server;
        return server;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path caFile_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    std::string url_;
};

// Each POST is awaited by running the main RunLoop until the callback stops it, so the requests
// stay sequential like those of the other two benchmarks; non-200 statuses are counted in the
// callback.
void BM_CurlHttpClientAsync(benchmark::State& state) {
    Server& server = Server::instance();
    platform::CurlHttpClient client(platform::CurlHttpClient::Options{server.caFile(), {}});
    platform::RunLoop& loop = platform::RunLoop::main();
    int failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPosts; ++i) {
            client.post(server.url(), fields(), std::chrono::seconds(12),
                        [&](const platform::HttpResponse& response) {
                            if (response.status != 200) ++failures;
                            loop.stop();
                        });
            loop.run();
        }
    }
    // A failure is reported after the loop, so the time still covers every POST, but the result is
    // flagged.
    if (failures) state.SkipWithError("a request failed");
}

void BM_CurlHttpClientBlocking(benchmark::State& state) {
    Server& server = Server::instance();
    platform::CurlHttpClient client(platform::CurlHttpClient::Options{server.caFile(), {}});
    int failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPosts; ++i) {
            if (client.postBlocking(server.url(), fields(), std::chrono::seconds(20)).status != 200)
                ++failures;
        }
    }
    if (failures) state.SkipWithError("a request failed");
}

// This is the libcurl write callback: it appends size * count bytes to the std::string given as
// WRITEDATA and returns the full count, because libcurl aborts the transfer when it gets back
// less.
size_t collect(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// This is the baseline that main divides by: one easy handle serves every POST, so libcurl can
// keep the connection open between them.
void BM_PlainCurlEasy(benchmark::State& state) {
    Server& server = Server::instance();
    const std::string caFile = server.caFile().string();
    CURL* curl = curl_easy_init();
    curl_slist* headers =
        curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
    int failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPosts; ++i) {
            // The form is encoded inside the loop, so the baseline also pays for encoding each
            // request.
            const std::string form = platform::encodeForm(fields());
            std::string body;
            curl_easy_setopt(curl, CURLOPT_URL, server.url().c_str());
            curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            // CURLOPT_POSTFIELDS does not copy the data, so form must live until curl_easy_perform
            // returns, which it does in this scope.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(form.size()));
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 12000L);
            // CURLOPT_NOSIGNAL keeps libcurl's timeouts from using signals, which matters because
            // the process also runs the server thread.
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
            // The status starts at 0, so a perform that gets no response also counts as a non-200
            // failure.
            long status = 0;
            if (curl_easy_perform(curl) != CURLE_OK) ++failures;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            if (status != 200) ++failures;
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (failures) state.SkipWithError("a request failed");
}

// Real time is used because most of the cost is waiting on the network and the server thread,
// which the benchmark thread's processor time does not see; five repetitions give the median that
// main reads.
BENCHMARK(BM_PlainCurlEasy)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_CurlHttpClientAsync)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_CurlHttpClientBlocking)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // curl_global_init runs before any benchmark creates a curl handle.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!bench::initializeInterleaved(argc, argv)) return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // median() gives zero for a benchmark that did not run, for example one left out by a filter,
    // so the checks for values above 0 avoid dividing by zero. Example: plain 400 ms and async 440
    // ms print 1.100, within the goal.
    const double plain = reporter.median("BM_PlainCurlEasy").real;
    if (plain > 0) {
        for (const char* name : {"BM_CurlHttpClientAsync", "BM_CurlHttpClientBlocking"}) {
            const double real = reporter.median(name).real;
            if (real <= 0) continue;
            std::printf("%s / BM_PlainCurlEasy (median of 500 POSTs): %.3f (goal: at most 1.15)\n", name,
                        real / plain);
        }
    }
    benchmark::Shutdown();
    return 0;
}
