/*
 * At least doubles the buffer, so that many small appends stay cheap.
 */
#include "data/nrbf_byte_writer.hpp"

#include <algorithm>

void NrbfByteWriter::grow(std::size_t count) {
    buffer_.resize(std::max(2 * buffer_.size(), size_ + count + 256));
}
