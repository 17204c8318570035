#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces the file's content so that, whenever the process or the machine stops, the file holds
// either its old or its new content in full and is never missing. The old content, when it is a
// regular file, is kept as "<name>.bak", which is replaced the same way. The folder must exist.
// Throws std::system_error, naming the file, when any step fails; the file then keeps its old
// content.
void writeFileAtomically(const std::filesystem::path& file, std::string_view content);

// The same, but the old content is not kept as the backup: for replacing a damaged file, whose
// content must not push a good backup out.
void replaceDamagedFileAtomically(const std::filesystem::path& file, std::string_view content);

// Removes the temporary files a write of this file leaves behind when the process is killed
// mid-way ("<name>.tmp", "<name>.bak.tmp"), with a log line; anything else at those names, such
// as a folder, is left alone. Throws std::system_error when one cannot be removed.
void removeStaleTemporaryFiles(const std::filesystem::path& file);

}  // namespace engine
