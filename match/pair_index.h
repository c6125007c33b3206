#pragma once
// The common pairs of a prize list, looked up instead of tried one by one: pairs whose group
// pattern matches every group and whose number pattern is exact ("123456"), a pure suffix
// ("*3456") or a pure prefix ("12*"). A ticket's number is looked up whole and by its first and
// last k bytes for each k in use; each hit gives the classes of the pairs behind that key.

#include "match/compiled_pattern.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kasuberu {

class PairIndex
{
public:
    // Forgets every key.
    void Clear();
    // Indexes the classes in classBits under the number pattern. False, and nothing indexed,
    // when the pattern is neither exact nor a pure prefix or suffix.
    bool Add(const CompiledPattern& number, std::uint32_t classBits);
    // The classes of every indexed pattern that the number matches.
    std::uint32_t Lookup(std::string_view number) const;

private:
    enum class KeyKind : std::uint8_t
    {
        Unused,
        Whole,
        Prefix,
        Suffix,
    };

    struct Key
    {
        KeyKind kind;
        std::uint8_t length;
        char bytes[ValueBlock::kMaxLength]; // zero-padded
    };

    struct Slot
    {
        Key key;
        std::uint32_t classBits;
    };

    // Twice the most pairs a prize table holds: probes stay short and a free slot always exists.
    static constexpr std::size_t kSlotCount = 2048;

    static Key MakeKey(KeyKind kind, std::string_view bytes);
    void Insert(KeyKind kind, std::string_view bytes, std::uint32_t classBits);
    std::uint32_t Find(KeyKind kind, std::string_view bytes) const;
    // The slot holding the key, or the unused slot where it belongs.
    std::size_t Probe(const Key& key) const;

    Slot m_slots[kSlotCount] = {};
    bool m_hasWhole = false;
    std::uint32_t m_prefixLengths = 0; // bit k: some prefix of k bytes is indexed
    std::uint32_t m_suffixLengths = 0; // bit k: some suffix of k bytes is indexed
};

} // namespace kasuberu
