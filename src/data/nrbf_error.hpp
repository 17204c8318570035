#pragma once
#include <stdexcept>

// A save stream that the NRBF decoder refuses; the message says what is wrong and where.
class NrbfError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
