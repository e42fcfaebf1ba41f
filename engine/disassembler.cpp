// The disassembler: the instruction chain and the fast form of a program as text, with the
// operations named as the operation table names them.
#include "engine/disassembler.h"

#include <cstdio>
#include <unordered_map>

#include "engine/lowered_operations.h"
#include "engine/operation_table.h"
#include "engine/operations.h"

namespace zolt {

// Numbers come from chainFrom before any line is built, so each jump target can be printed by its
// number even when it points forward. For example, a jump to the fifth emitted instruction prints
// as 5.
std::string disassemble(const Engine& engine, const Instruction* entry) {
    const auto chain = engine.chainFrom(entry);
    std::unordered_map<const Instruction*, size_t> number;
    // Numbering starts at 1 in emission order. An instruction outside this program's chain gets no
    // entry, so target prints it as "?", and a null link prints as "end".
    for (size_t k = 0; k < chain.size(); ++k) number[chain[k]] = k + 1;
    auto target = [&](const Instruction* i) -> std::string {
        if (!i) return "end";
        const auto it = number.find(i);
        return it == number.end() ? "?" : std::to_string(it->second);
    };

    std::string out;
    for (const Instruction* i : chain) {
        char head[64];
        // The fixed widths keep the number and handler name in aligned columns, so operands start
        // in the same place on every line.
        std::snprintf(head, sizeof head, "%4zu  %-12s", number[i], nameOf(i->handler));
        std::string line = head;
        if (i->arguments) {
            // Element 1 is the last argument; unused elements are empty.
            int count = 0;
            while (count < kMaxArguments && (*i->arguments)[count + 1]) ++count;
            line += " (";
            // Walking from count down to 1 prints the arguments in call order. With two arguments,
            // element 2 is printed first, then element 1.
            for (int k = count; k >= 1; --k) line += engine.cellName((*i->arguments)[k]) + (k > 1 ? ", " : "");
            line += ")";
        } else {
            // Operands are hidden only when both are the zero cell. A single zero operand still
            // prints as "a=zero".
            const bool noOperands = i->operandA == engine.zeroCell() && i->operandB == engine.zeroCell();
            if (i->operandA && !noOperands) line += " a=" + engine.cellName(i->operandA);
            if (i->operandB && !noOperands) line += " b=" + engine.cellName(i->operandB);
        }
        const Operation* operation = operationOf(i->handler);
        const bool assignment = operation && operation->shape == OperandShape::Assignment;
        // Assignment-shaped operations never show the arrow, and neither does a result that is the
        // zero cell.
        if (i->result && i->result != engine.zeroCell() && !assignment)
            line += " -> " + engine.cellName(i->result);
        // Condition-shaped operations print two exits: the chain link when the test is true and
        // the alternative when it is false. Every other operation prints only its next link.
        if (operation && operation->shape == OperandShape::Condition)
            line += "  true " + target(i->chain) + " false " + target(i->alternative);
        else
            line += "  next " + target(i->next);
        out += line + "\n";
    }
    return out;
}

}  // namespace zolt

namespace zolt {

std::string disassembleLowered(const Engine& engine, const Instruction* entry) {
    const auto chain = engine.chainFrom(entry);
    std::unordered_map<const Instruction*, size_t> number;
    for (size_t k = 0; k < chain.size(); ++k) number[chain[k]] = k + 1;
    auto target = [&](const LoweredInstruction* to, int steps) {
        // Each exit is printed as the number of the destination's origin instruction, followed by
        // the count of chain steps that path accounts for, in parentheses.
        return (to ? std::to_string(number[to->origin]) : std::string("end")) + " (" + std::to_string(steps) + ")";
    };

    std::string out;
    for (const LoweredInstruction* i : engine.loweredFrom(entry)) {
        const size_t from = number[i->origin];
        const std::string covers =
            i->covers > 1 ? std::to_string(from) + "-" + std::to_string(from + i->covers - 1) : std::to_string(from);
        char head[96];
        std::snprintf(head, sizeof head, "%7s  %-20s", covers.c_str(), nameOf(i->run).c_str());
        std::string line = head;
        // These two kinds carry no cells of their own, so only their exits are printed.
        const bool onChain = i->run == lowered::onChain || i->run == lowered::nothing;
        if (!onChain) {
            if (i->a) line += " a=" + engine.cellName(i->a);
            if (i->b) line += " b=" + engine.cellName(i->b);
            if (i->run == lowered::constant || i->run == lowered::constantIntoAssignment) {
                char value[40];
                // %.17g gives enough significant digits to reproduce any double exactly.
                std::snprintf(value, sizeof value, " =%.17g", i->constant);
                line += value;
            }
            if (i->result) line += " -> " + engine.cellName(i->result);
            if (i->target) line += " -> " + engine.cellName(i->target);
            if (i->c) line += "; c=" + engine.cellName(i->c);
            if (i->d) line += " d=" + engine.cellName(i->d);
            if (i->result2) line += " -> " + engine.cellName(i->result2);
        }
        // Both exits are shown when an alternative exists, when the run is conditional, or when
        // the alternative path counts steps. A null alternative prints as "end".
        if (i->alternative || i->run == lowered::conditional || i->alternativeSteps)
            line += "  true " + target(i->next, i->nextSteps) + " false " + target(i->alternative, i->alternativeSteps);
        else
            line += "  next " + target(i->next, i->nextSteps);
        out += line + "\n";
    }
    return out;
}

}  // namespace zolt
