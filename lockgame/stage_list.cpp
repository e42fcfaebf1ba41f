/*
 * Builds and holds the game's stages: GenerateStages draws a template from engine.random, resolves
 * its ranges and translates it into the engine, and each success is appended to a StageList, which
 * packs all texts into one string and finds each by offset and length.
 */
#include "lockgame/stage_list.h"

#include "lockgame/lock_templates.h"
#include "lockgame/lock_translator.h"
#include "lockgame/ranges.h"

namespace lockgame {

std::string_view StageList::text(int s) const {
    if (s < 1 || s > count()) return {};
    const Stage& stage = stages_[s - 1];
    return std::string_view(texts_).substr(stage.start, stage.length);
}

zolt::Instruction* StageList::entry(int s) const {
    return s >= 1 && s <= count() ? stages_[s - 1].entry : nullptr;
}

int StageList::templateOf(int s) const {
    return s >= 1 && s <= count() ? stages_[s - 1].templateNumber : -1;
}

void StageList::append(std::string_view text, zolt::Instruction* entry, int templateNumber) {
    // The start offset is taken before the text is added, so it is where this text begins in
    // texts_.
    stages_.push_back({texts_.size(), text.size(), entry, templateNumber});
    texts_ += text;
}

int clockDrawCount(int minute, int second, int hundredth) { return minute + second + hundredth; }

void skipClockDraws(zolt::Random& random, int clockDraws) {
    for (int i = 0; i <= clockDraws; ++i) random.below(1000);
}

int GenerateStages(zolt::Engine& engine, StageList& stages) {
    // Stages from an earlier call are dropped before this one builds.
    stages = StageList();
    for (int s = 1; s <= kStageCount; ++s) {
        int code = 0;
        int tries = 0;
        do {
            // Drawn even for stage 1, which ignores it, so each try uses the same number of random
            // draws.
            const int t = engine.random.below(15);
            const int number = s == 1 ? 0 : 1 + t;
            const std::string resolved = ResolveRanges(lockTemplate(number), engine.random);
            code = TranslateLock(engine, resolved);
            if (code == 0) stages.append(resolved, engine.entryInstruction(), number);
        } while (code != 0 && ++tries < kTranslationAttempts);
        if (code != 0) return code;
    }
    return 0;
}

}  // namespace lockgame
