#include "engine/platform/log.hpp"

int main() {
    engine::logger().info("clatterfall starting");
    return 0;
}
