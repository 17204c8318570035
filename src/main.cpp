#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/app_options.hpp"
#include "engine/platform/log.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::AppOptions options;
    try {
        options = engine::parseAppOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << "\n" << engine::appUsage();
        return 2;
    }
    engine::logger().info("clatterfall starting");
    return 0;
}
