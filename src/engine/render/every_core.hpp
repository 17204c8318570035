#pragma once
#include <cstddef>
#include <functional>

namespace engine {

// Runs work(i) for every i below count, spread over every core (a thread takes the next i as it
// finishes one). The first exception ends the run and is thrown again here, once every thread
// has stopped.
void onEveryCore(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine
