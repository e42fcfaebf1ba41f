// The two kinds of player in a zoltc quinto match: a player program run here (the standard
// player or a program file), and a brain, a program of any kind that speaks the protocol.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boardgame/core/board.h"
#include "tools/zoltc/brain_process.h"
#include "tools/zoltc/quinto_player.h"

namespace zoltc {

struct MoveAnswer {
    std::optional<boardgame::Square> square;  // the move; nullopt when the player failed
    std::string problem;                      // why it failed: the reason it loses the game
    std::vector<std::string> messages;        // what it said on MESSAGE lines, or why a move was played for it
};

class MatchPlayer {
public:
    virtual ~MatchPlayer() = default;
    // How the player is named in the match's output.
    virtual std::string description() const = 0;
    // Gets ready for a new game; false with the reason when it cannot play it.
    virtual bool newGame(std::string& problem) = 0;
    // The player's move on the board, where its stones have the code `side` (kCross or kNought).
    virtual MoveAnswer move(const boardgame::Board& board, int side) = 0;
};

class ProgramPlayer : public MatchPlayer {
public:
    ProgramPlayer(QuintoProgram program, long long maxSteps, std::string description);
    std::string description() const override { return description_; }
    bool newGame(std::string&) override { return true; }
    MoveAnswer move(const boardgame::Board& board, int side) override;

private:
    QuintoProgram program_;
    long long maxSteps_;
    std::string description_;
};

class BrainPlayer : public MatchPlayer {
public:
    BrainPlayer(std::string command, int turnMilliseconds);
    std::string description() const override { return "brain \"" + command_ + "\""; }
    bool newGame(std::string& problem) override;
    MoveAnswer move(const boardgame::Board& board, int side) override;

private:
    // The next line that is not MESSAGE or DEBUG, with the messages kept; false with the
    // problem set when the brain ended or overran its time (it is then stopped).
    bool answerLine(BrainProcess::Deadline deadline, std::string& line, MoveAnswer& answer, const char* asked);
    bool expectOk(const char* command, std::string& problem);
    BrainProcess::Deadline deadline() const;

    std::string command_;
    int turnMilliseconds_;
    std::unique_ptr<BrainProcess> process_;
    bool played_ = false;                 // the brain has had a game since START or RESTART
    boardgame::Board seen_;               // the board as the brain last knew it in this game
    bool seenInGame_ = false;             // the brain has been sent this game's position
};

}  // namespace zoltc
