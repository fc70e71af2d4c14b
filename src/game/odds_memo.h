#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The odds' memory of what they have worked out: an open-addressing table from a shoe's content
// and a small state to a value. The recursions look up millions of entries per spot, which
// std::unordered_map's node per entry makes several times slower.
namespace orvik::odds {

struct MemoKey {
    std::uint64_t shoe = 0;
    std::uint32_t state = 0;

    bool operator==(const MemoKey&) const = default;
};

template <class Value> class OddsMemo {
public:
    OddsMemo() : slots_(1024) {}

    // The value kept for `key`, or null.
    const Value* find(const MemoKey& key) const {
        for (std::size_t i = index(key);; i = (i + 1) & mask()) {
            const Slot& slot = slots_[i];
            if (!slot.used)
                return nullptr;
            if (slot.key == key)
                return &slot.value;
        }
    }

    // Keeps `value` for a key that is not there yet.
    void insert(const MemoKey& key, const Value& value) {
        if (2 * (size_ + 1) > slots_.size())
            grow();
        place(key, value);
        ++size_;
    }

    std::size_t size() const { return size_; }

private:
    struct Slot {
        MemoKey key;
        bool used = false;
        Value value{};
    };

    std::size_t mask() const { return slots_.size() - 1; }

    std::size_t index(const MemoKey& key) const {
        std::uint64_t h = key.shoe ^ (std::uint64_t{key.state} * 0x9e3779b97f4a7c15ULL);
        h ^= h >> 31;
        h *= 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 29;
        return static_cast<std::size_t>(h) & mask();
    }

    void place(const MemoKey& key, const Value& value) {
        std::size_t i = index(key);
        while (slots_[i].used)
            i = (i + 1) & mask();
        slots_[i] = Slot{key, true, value};
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.used)
                place(slot.key, slot.value);
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace orvik::odds
