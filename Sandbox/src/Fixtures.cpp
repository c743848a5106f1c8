/*
 * Loads the data folder once. Each .json file under api, site and root becomes a route whose path
 * is its relative name without the extension; access and signing are read from the file, together
 * with either a whole answer or rows to page. Demo files are keyed by file stem. The file also
 * serves raw page files and replaces run-time placeholders in fixture values, recursing through
 * arrays and objects.
 */
#include "Sandbox/src/Fixtures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sandbox {

namespace fs = std::filesystem;
using platform::Value;

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Value readJson(const fs::path& file) {
    try {
        return Value::parse(readFile(file));
    } catch (const Value::exception& error) {
        // The parse error is rethrown with the file's name, so a failed start names the file.
        throw std::runtime_error("malformed fixture " + file.string() + ": " + error.what());
    }
}

std::string relativeName(const fs::path& file, const fs::path& base) {
    // generic_string uses forward slashes, so a nested file gives a path such as "claim/index.htm"
    // whatever the host separator.
    return fs::relative(file, base).generic_string();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

}  // namespace

RouteSpec routeSpecFromJson(Area area, const std::string& path, const Value& json) {
    RouteSpec spec;
    spec.area = area;
    spec.path = path;
    // A file without "access" is treated as "token", which means AnyToken.
    const std::string access = json.value("access", "token");
    if (access == "open") {
        spec.access = Access::Open;
    } else if (access == "login") {
        spec.access = Access::Login;
    } else if (access == "token") {
        spec.access = Access::AnyToken;
    } else {
        throw std::runtime_error("fixture " + path + ": unknown access \"" + access + "\"");
    }
    if (json.contains("sign") && json["sign"].is_object()) {
        const Value& sign = json["sign"];
        SignRule rule;
        // "all", or no "covers" at all, leaves coveredFields at its default; "common" sets an
        // empty set; an array names the covered fields.
        const Value covers = sign.value("covers", Value("all"));
        if (covers == "common") {
            rule.coveredFields = std::set<std::string>{};
        } else if (covers.is_array()) {
            rule.coveredFields = covers.get<std::set<std::string>>();
        } else if (covers != "all") {
            throw std::runtime_error("fixture " + path + ": unknown sign coverage");
        }
        if (sign.contains("versions")) rule.versions = sign["versions"].get<std::vector<std::string>>();
        spec.sign = rule;
    }
    return spec;
}

Fixtures::Fixtures(fs::path dataDir) : dataDir_(std::move(dataDir)) {
    if (!fs::is_directory(dataDir_)) throw std::runtime_error("no data folder at " + dataDir_.string());
    const std::pair<const char*, Area> areas[] = {
        {"api", Area::Api}, {"site", Area::Site}, {"root", Area::Root}};
    for (const auto& [folder, area] : areas) {
        const fs::path base = dataDir_ / folder;
        // An area folder that is missing is skipped.
        if (!fs::is_directory(base)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(base)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string path = relativeName(entry.path(), base);
            // Each entry here ends in ".json", so five characters come off: "claim/index.htm.json"
            // becomes "claim/index.htm".
            path.resize(path.size() - 5);  // drop ".json"
            // Kept outside the try, since readJson already throws its own message naming the file.
            const Value json = readJson(entry.path());
            // Value::exception from type mismatches (for example, a "versions" that is not a list
            // of strings) is rethrown naming the file; runtime_error from routeSpecFromJson passes
            // through unchanged.
            try {
                FixtureRoute route;
                route.spec = routeSpecFromJson(area, path, json);
                if (json.contains("rows")) {
                    route.rows = json["rows"];
                    route.layout = json.value("layout", "top");
                    route.firstPage = json.value("firstPage", int64_t(0));
                    // For a paged list, "answer" is optional.
                    if (json.contains("answer")) route.answer = json["answer"];
                } else {
                    // A file with neither "rows" nor "answer" answers an empty object.
                    route.answer = json.value("answer", Value::object());
                }
                routes_.push_back(std::move(route));
            } catch (const Value::exception& error) {
                throw std::runtime_error("malformed fixture " + entry.path().string() + ": " + error.what());
            }
        }
    }
    const fs::path demoDir = dataDir_ / "demo";
    if (fs::is_directory(demoDir)) {
        // Only the top level of demo is read; subfolders are ignored.
        for (const auto& entry : fs::directory_iterator(demoDir)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                demo_[entry.path().stem().string()] = readJson(entry.path());
            }
        }
    }
}

const Value& Fixtures::demo(const std::string& name) const {
    // A static null value, so a missing name still returns a reference that stays valid.
    static const Value none;
    auto found = demo_.find(name);
    return found == demo_.end() ? none : found->second;
}

std::optional<std::string> Fixtures::page(const std::string& path) const {
    // An empty path, or one containing ".." anywhere, is refused before the file system is
    // touched.
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    const fs::path file = dataDir_ / "pages" / path;
    if (!fs::is_regular_file(file)) return std::nullopt;
    return readFile(file);
}

std::string expandText(std::string text, const TemplateValues& values) {
    // Text without any placeholder is returned unchanged, without scanning for each name.
    if (text.find("${") == std::string::npos) return text;
    replaceAll(text, "${apiBase}", values.origin + "/api/");
    replaceAll(text, "${siteBase}", values.origin + "/site/");
    replaceAll(text, "${pagesBase}", values.origin + "/m/");
    // The same server under another host name: what the client takes for an outside site.
    std::string outsideOrigin = values.origin;
    // Only the host text changes; the scheme and port stay as they are.
    replaceAll(outsideOrigin, "127.0.0.1", "localhost");
    replaceAll(text, "${outsideOrigin}", outsideOrigin);
    replaceAll(text, "${origin}", values.origin);
    replaceAll(text, "${nowMs}", std::to_string(values.nowMs));
    // Figures are replaced last, so a figure whose name matches a built-in placeholder never
    // overrides it.
    for (const auto& [name, figure] : values.figures) replaceAll(text, "${" + name + "}", figure);
    return text;
}

Value expandTemplates(const Value& value, const TemplateValues& values) {
    if (value.is_string()) return expandText(value.get<std::string>(), values);
    if (value.is_array()) {
        Value copy = Value::array();
        for (const auto& element : value) copy.push_back(expandTemplates(element, values));
        return copy;
    }
    if (value.is_object()) {
        // Only an object whose single key is an integer "$nowMs" becomes a number: {"$nowMs":
        // -86400000} gives one day before now. An object with other keys is copied like any other.
        if (value.size() == 1 && value.contains("$nowMs") && value["$nowMs"].is_number_integer()) {
            return values.nowMs + value["$nowMs"].get<int64_t>();
        }
        Value copy = Value::object();
        for (const auto& [key, element] : value.items()) copy[key] = expandTemplates(element, values);
        return copy;
    }
    // Numbers, booleans and null come back unchanged.
    return value;
}

}  // namespace sandbox
