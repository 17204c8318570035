#include "engine/platform/file_analytics.hpp"

#include "engine/platform/date_text.hpp"
#include "engine/platform/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace engine {

FileAnalytics::FileAnalytics(const std::filesystem::path& folder, const Clock& clock)
    : file_(folder / kFileName), clock_(clock) {}

void FileAnalytics::record(const std::string& name, const AnalyticsData& data) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data) {
        std::visit([&fields, &key](const auto& v) { fields[key] = v; }, value.value());
    }
    nlohmann::ordered_json line = {
        {"time", toDateText(clock_.now())}, {"event", name}, {"data", std::move(fields)}};
    // Odd bytes in a text must not cost the event, so they are replaced rather than refused.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    logger().debug("analytics: {}", text.substr(0, text.size() - 1));

    int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        logger().error("analytics event \"{}\" lost: cannot open {}: {}", name, file_.string(),
                       std::strerror(errno));
        return;
    }
    // One write per line: an append of a whole line cannot interleave with another.
    ssize_t put;
    do {
        put = ::write(fd, text.data(), text.size());
    } while (put < 0 && errno == EINTR);
    if (put != static_cast<ssize_t>(text.size())) {
        logger().error("analytics event \"{}\" lost: cannot write {}: {}", name, file_.string(),
                       put < 0 ? std::strerror(errno) : "short write");
    }
    ::close(fd);
}

}  // namespace engine
