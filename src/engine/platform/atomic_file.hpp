#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces the file's content so that, whenever the process or the machine stops, the file holds
// either its old or its new content in full and is never missing. The old content is kept as
// "<name>.bak", which is replaced the same way. The folder must exist.
// Throws std::system_error, naming the file, when any step fails; the file then keeps its old
// content.
void writeFileAtomically(const std::filesystem::path& file, std::string_view content);

// The same, but the old content is not kept as the backup: for replacing a damaged file, whose
// content must not push a good backup out.
void replaceDamagedFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
