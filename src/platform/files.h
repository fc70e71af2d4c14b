#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files in and out.
namespace orvik::files {

// The bytes of a file; throws std::runtime_error naming the cause when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// Replaces the file with `bytes` all at once: they go to a new file in the same folder, which
// is flushed to disk and then renamed over the old one, so that a crash or a full disk leaves
// the old file or the new one, never a part of either. The old file's permissions are kept.
// Nothing on success, else the cause.
std::optional<std::string> write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the new files that writes to `path` left behind when their process was killed before
// the rename. Only whoever alone writes to `path` may call it: another writer's file in the
// middle of its write looks the same. The names removed.
std::vector<std::filesystem::path> remove_stale_temporaries(const std::filesystem::path& path);

} // namespace orvik::files
