// Feeds arbitrary bytes to the save decoder. A refusal must be an NrbfError; anything else that
// escapes, and every sanitizer report, is a finding. A stream that decodes must encode to a
// stream that decodes to the same record and encodes the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "data/nrbf_stream_reader.hpp"

namespace {

template <class Record>
void check(std::span<const std::uint8_t> bytes) {
    Record record;
    try {
        record = decodeNrbf<Record>(bytes);
    } catch (const NrbfError&) {
        return;
    }
    const std::vector<std::uint8_t> encoded = encodeNrbf(record);
    const Record again = decodeNrbf<Record>(encoded);
    if (!(again == record) || encodeNrbf(again) != encoded) std::abort();
}

// Decodes as the class the root names, where the whole record is built, and as one other class.
template <class... Records>
void checkRootClass(std::span<const std::uint8_t> bytes, std::string_view rootClass) {
    ((rootClass == SaveSchema<Records>::className ? check<Records>(bytes) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string_view rootClass;
    NrbfGraph graph;
    try {
        graph = NrbfStreamReader(bytes).read();
    } catch (const NrbfError&) {
        check<ItemData>(bytes);
        return 0;
    }
    const NrbfObject& root = *graph.find(graph.rootId);
    if (root.kind == NrbfObject::Kind::Class) rootClass = graph.classes[root.classIndex].name;
    checkRootClass<PlayerData, ItemData, ItemOwn, PetData, PetOwn, SkillData, StageData, QuestData,
                   QuestEventData, RewardData, CodeData, ConsumeData>(bytes, rootClass);
    check<PlayerData>(bytes);
    return 0;
}
