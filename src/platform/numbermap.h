#pragma once
// A hash map from 64-bit numbers to small values, for the many lookups made while the pinyin word
// lists are read: open addressing in one array (Fibonacci hashing, linear probing), no allocation
// per entry, entries never removed.

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

template <typename Value>
class NumberMap {
public:
    // Makes room for count entries, so that adding them does not grow the array.
    void reserve(std::size_t count) {
        if (count * 2 > slots_.size()) grow(std::bit_ceil(std::max<std::size_t>(16, count * 2)));
    }

    // The value of key; null when there is none.
    const Value* find(quint64 key) const {
        if (size_ == 0) return nullptr;
        for (std::size_t i = slotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (!slot.used) return nullptr;
            if (slot.key == key) return &slot.value;
        }
    }
    Value value(quint64 key, Value otherwise) const {
        const Value* found = find(key);
        return found ? *found : otherwise;
    }

    // The value of key, added as Value() when there is none.
    Value& operator[](quint64 key) {
        if ((size_ + 1) * 2 > slots_.size()) grow(std::max<std::size_t>(16, slots_.size() * 2));
        for (std::size_t i = slotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (!slot.used) {
                slot = {key, Value(), true};
                ++size_;
                return slot.value;
            }
            if (slot.key == key) return slot.value;
        }
    }

    std::size_t size() const { return size_; }

    // Calls change(value) on every value.
    template <typename Change>
    void forEach(Change change) {
        for (Slot& slot : slots_)
            if (slot.used) change(slot.value);
    }

private:
    struct Slot {
        quint64 key = 0;
        Value value{};
        bool used = false;
    };

    // The top bits of the key times 2^64 / φ: a power-of-two table of 2^bits slots.
    std::size_t slotOf(quint64 key) const { return std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_)); }

    void grow(std::size_t slotCount) {
        std::vector<Slot> old(slotCount, Slot());
        old.swap(slots_);
        bits_ = std::countr_zero(slotCount);
        size_ = 0;
        for (const Slot& slot : old)
            if (slot.used) operator[](slot.key) = slot.value;
    }

    std::vector<Slot> slots_;
    int bits_ = 0;
    std::size_t size_ = 0;
};
