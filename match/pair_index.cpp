#include "match/pair_index.h"

#include <bit>
#include <cstring>

namespace kasuberu {
namespace {

// Bits 0..length: the key lengths that fit in a value of this length.
std::uint32_t LengthsUpTo(std::size_t length)
{
    return (std::uint32_t{2} << length) - 1;
}

} // namespace

void PairIndex::Clear()
{
    for (Slot& slot : m_slots) {
        slot.key.kind = KeyKind::Unused;
    }
    m_hasWhole = false;
    m_prefixLengths = 0;
    m_suffixLengths = 0;
}

bool PairIndex::Add(const CompiledPattern& number, std::uint32_t classBits)
{
    if (number.GetKind() == CompiledPattern::Kind::Exact) {
        Insert(KeyKind::Whole, number.Head(), classBits);
        m_hasWhole = true;
        return true;
    }
    if (number.GetKind() != CompiledPattern::Kind::OneStar) {
        return false;
    }
    if (number.Tail().empty()) {
        Insert(KeyKind::Prefix, number.Head(), classBits);
        m_prefixLengths |= std::uint32_t{1} << number.Head().size();
        return true;
    }
    if (number.Head().empty()) {
        Insert(KeyKind::Suffix, number.Tail(), classBits);
        m_suffixLengths |= std::uint32_t{1} << number.Tail().size();
        return true;
    }
    return false;
}

std::uint32_t PairIndex::Lookup(std::string_view number) const
{
    std::uint32_t classBits = m_hasWhole ? Find(KeyKind::Whole, number) : 0;
    for (std::uint32_t lengths = m_prefixLengths & LengthsUpTo(number.size()); lengths != 0;
         lengths &= lengths - 1) {
        classBits |= Find(KeyKind::Prefix, number.substr(0, std::countr_zero(lengths)));
    }
    for (std::uint32_t lengths = m_suffixLengths & LengthsUpTo(number.size()); lengths != 0;
         lengths &= lengths - 1) {
        classBits |=
            Find(KeyKind::Suffix, number.substr(number.size() - std::countr_zero(lengths)));
    }
    return classBits;
}

PairIndex::Key PairIndex::MakeKey(KeyKind kind, std::string_view bytes)
{
    Key key{kind, static_cast<std::uint8_t>(bytes.size()), {}};
    bytes.copy(key.bytes, sizeof key.bytes);
    return key;
}

void PairIndex::Insert(KeyKind kind, std::string_view bytes, std::uint32_t classBits)
{
    const Key key = MakeKey(kind, bytes);
    Slot& slot = m_slots[Probe(key)];
    if (slot.key.kind == KeyKind::Unused) {
        slot.key = key;
        slot.classBits = 0;
    }
    slot.classBits |= classBits;
}

std::uint32_t PairIndex::Find(KeyKind kind, std::string_view bytes) const
{
    const Slot& slot = m_slots[Probe(MakeKey(kind, bytes))];
    return slot.key.kind == KeyKind::Unused ? 0 : slot.classBits;
}

std::size_t PairIndex::Probe(const Key& key) const
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, key.bytes, sizeof low);
    std::memcpy(&high, key.bytes + sizeof low, sizeof high);
    std::uint64_t hash =
        (low * 0x9e3779b97f4a7c15u) ^
        ((high + key.length * 4u + static_cast<unsigned>(key.kind)) * 0xc2b2ae3d27d4eb4fu);
    hash ^= hash >> 29;
    for (std::size_t i = hash % kSlotCount;; i = (i + 1) % kSlotCount) {
        const Key& held = m_slots[i].key;
        if (held.kind == KeyKind::Unused ||
            (held.kind == key.kind && held.length == key.length &&
             std::memcmp(held.bytes, key.bytes, sizeof key.bytes) == 0)) {
            return i;
        }
    }
}

} // namespace kasuberu
