#pragma once
#include <stdexcept>

// A level file that cannot be read as written: the message starts with "file:line:".
class LevelFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
