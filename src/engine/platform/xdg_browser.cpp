/*
 * Starts xdg-open as a child process for each address and remembers its process id until it is
 * collected. Finished children are collected on the next launch and on destruction, without
 * waiting for those still running.
 */
#include "engine/platform/xdg_browser.hpp"

#include "engine/platform/log.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>

extern char** environ;

namespace engine {

XdgBrowser::~XdgBrowser() {
    reapFinished();
}

bool XdgBrowser::launch(const std::string& address) {
    reapFinished();
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The browser may outlive the game; it gets none of the game's open files.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = 0;
    // Returns the error number itself rather than setting errno. Success means only that the child
    // started; its own exit status is seen later in reapFinished.
    int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        logger().error("cannot start xdg-open for {}: {}", forLog(address), std::strerror(error));
        return false;
    }
    running_.push_back(child);
    logger().info("opened {} with xdg-open", forLog(address));
    return true;
}

void XdgBrowser::reapFinished() {
    std::erase_if(running_, [](pid_t child) {
        int status = 0;
        // With WNOHANG a child still running gives 0 and stays in the list; a finished one, or an
        // error, drops out.
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            logger().warn("xdg-open ended with status {}", WEXITSTATUS(status));
        }
        return done != 0;
    });
}

}  // namespace engine
