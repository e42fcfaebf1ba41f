// The VariableTable's index: names to cells in an open-addressing table, looked up by
// string_view so that finding a name builds no string and touches one slot or a few.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/instruction.h"

namespace zolt {

class NameIndex {
public:
    NameIndex() : slots_(64) {}

    Cell* find(std::string_view name) const {
        const std::uint32_t hash = hashOf(name);
        for (size_t k = hash & (slots_.size() - 1);; k = (k + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[k];
            if (!slot.cell) return nullptr;
            if (slot.hash == hash && slot.name == name) return slot.cell;
        }
    }

    // `name` must stay where it is for the life of the index (the engine keeps its names in a deque).
    void insert(std::string_view name, Cell* cell) {
        if (2 * (used_ + 1) > slots_.size()) grow();
        place(Slot{hashOf(name), name, cell});
        ++used_;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::string_view name;
        Cell* cell = nullptr;
    };

    // FNV-1a: names are short, so a byte loop beats anything cleverer.
    static std::uint32_t hashOf(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
        return hash;
    }

    void place(const Slot& entry) {
        size_t k = entry.hash & (slots_.size() - 1);
        while (slots_[k].cell) k = (k + 1) & (slots_.size() - 1);
        slots_[k] = entry;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.cell) place(slot);
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};

}  // namespace zolt
