#pragma once
// A hash map from 64-bit numbers to small values, for the many lookups made while the pinyin word
// lists are read: open addressing (Fibonacci hashing, linear probing) in two arrays, the keys and
// the values, so that a slot takes no more than its key and its value; no allocation per entry,
// entries never removed. The one key the key array cannot hold, the empty mark, is kept apart.

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

template <typename Value> class NumberMap {
public:
    // The value of key; null when there is none.
    const Value* find(quint64 key) const {
        if (key == Empty) return hasEmpty_ ? &emptyValue_ : nullptr;
        if (size_ == 0) return nullptr;
        for (std::size_t i = slotOf(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (keys_[i] == key) return &values_[i];
            if (keys_[i] == Empty) return nullptr;
        }
    }

    // The value of key, added as Value() when there is none.
    Value& operator[](quint64 key) {
        if (key == Empty) {
            if (!hasEmpty_) emptyValue_ = Value();
            hasEmpty_ = true;
            return emptyValue_;
        }
        if ((size_ + 1) * 2 > keys_.size()) grow(std::max<std::size_t>(16, keys_.size() * 2));
        for (std::size_t i = slotOf(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (keys_[i] == key) return values_[i];
            if (keys_[i] == Empty) {
                keys_[i] = key;
                values_[i] = Value();
                ++size_;
                return values_[i];
            }
        }
    }

    // Calls change(value) on every value.
    template <typename Change> void forEach(Change change) {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] != Empty) change(values_[i]);
        if (hasEmpty_) change(emptyValue_);
    }

private:
    static constexpr quint64 Empty = ~quint64(0);

    // The top bits of the key times 2^64 / φ: a power-of-two table of 2^bits slots.
    std::size_t slotOf(quint64 key) const {
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }

    void grow(std::size_t slotCount) {
        std::vector<quint64> oldKeys(slotCount, Empty);
        std::vector<Value> oldValues(slotCount);
        oldKeys.swap(keys_);
        oldValues.swap(values_);
        bits_ = std::countr_zero(slotCount);
        size_ = 0;
        for (std::size_t i = 0; i < oldKeys.size(); ++i)
            if (oldKeys[i] != Empty) operator[](oldKeys[i]) = oldValues[i];
    }

    std::vector<quint64> keys_;
    std::vector<Value> values_;
    int bits_ = 0;
    std::size_t size_ = 0; // entries in the arrays
    bool hasEmpty_ = false;
    Value emptyValue_{};
};
