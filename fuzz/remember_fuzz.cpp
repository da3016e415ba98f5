// The reader of the remembered-ID file. Whatever it accepts, written again and
// read back, gives the same switch and ID; a file it accepts in the shortest
// form the writer uses is the writer's image byte for byte.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/remember_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<shell::RememberData> read = shell::decode_remember(bytes);
    if (!read) return 0;
    const std::vector<uint8_t> image = shell::encode_remember(read->check, read->id);
    const std::optional<shell::RememberData> again = shell::decode_remember(image);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->check == read->check && again->id == read->id);
    if (image.size() == size) FUZZ_CHECK(std::equal(image.begin(), image.end(), bytes.begin()));
    return 0;
}
