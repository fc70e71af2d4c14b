// libFuzzer target for the save file's loader (scripts/fuzz). Any bytes either are turned away
// as a damaged file, in one of the ways the game reports, or load into profiles the game can
// play and write back, and what it writes loads again unchanged. Anything else (another
// exception, a crash, a leak, a sanitizer report, a broken round trip) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/diagnostics.h"
#include "services/json_values.h"
#include "services/profile_codec.h"
#include "services/save_manager.h"

namespace {

using namespace orvik;
namespace sm = save_manager;

std::string written(const sm::SaveFile& file) {
    return sm::save_file_text(file.slot_records, file.active, sm::borderless_flag(file.global_settings));
}

// A finding, told so that it can be read without a debugger.
[[noreturn]] void finding(std::string_view what, std::string_view first = {}, std::string_view second = {}) {
    std::cerr << "BULGU: " << what << "\n";
    if (!first.empty())
        std::cerr << "--- ilk yazılan\n" << first << "\n--- yeniden yüklenip yazılan\n" << second << "\n";
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DiagnosticCapture quiet;
    sm::SaveFile loaded;
    try {
        loaded = sm::load_save_text(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const nlohmann::ordered_json::parse_error&) {
        return 0;
    } catch (const json_values::ValueError&) {
        return 0;
    } catch (const json_values::TooDeep&) {
        return 0;
    }
    if (!loaded.slot_records.at(loaded.active))
        finding("etkin profil boş");
    for (const auto& [key, record] : loaded.slot_records) {
        if (record)
            profile_codec::read_profile(*record, sm::fallback_profile_name(key), false);
    }
    const std::string text = written(loaded);
    const sm::SaveFile again = sm::load_save_text(text);
    if (!again.warnings.empty())
        finding("yazılan dosya onarım istedi: " + again.warnings.front(), text, written(again));
    if (written(again) != text)
        finding("yazılan dosya yeniden yüklenince başka yazıldı", text, written(again));
    return 0;
}
