/*
 * Writes one debug line; no network is started here.
 */
#include "meta/first_ad_network.hpp"

#include "engine/platform/log.hpp"

void initializeFirstAdNetwork() {
    engine::logger().debug("no advertising network in this build; videos stay unavailable");
}
