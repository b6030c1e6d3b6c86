/*
 * Turns a level goal into the way of playing that serves it, and puts that way of playing into
 * words.
 */
#include "tools/levels/play/GoalSearch.h"

#include "state/LevelGoals.h"
#include "state/Names.h"

Manner mannerFor(const tagGoalInfo& goal) {
    Manner manner;
    switch (goal.type) {
    case GoalType::BankShots:
        manner.bounces = goal.target == ONLY_BANK_SHOTS ? Manner::Bounces::Always : Manner::Bounces::Never;
        break;
    case GoalType::SpinBeeOneWay:
        manner.turnsBeeClockwise = goal.target == CLOCKWISE;
        break;
    case GoalType::SpareColor:
        // The target of this goal type is the number of a colour.
        manner.spared = static_cast<BubbleColor>(goal.target);
        break;
    case GoalType::MowsOnFirstAttempt:
        manner.recolorsNoMow = true;
        break;
    // Other goals ask for no special play, so the manner keeps its defaults.
    default:
        break;
    }
    return manner;
}

std::string describe(const Manner& manner) {
    std::string words;
    if (manner.bounces != Manner::Bounces::Any)
        words += manner.bounces == Manner::Bounces::Always ? ", bank shots only" : ", no bank shots";
    if (manner.turnsBeeClockwise)
        words +=
            *manner.turnsBeeClockwise ? ", turning the bee clockwise" : ", turning the bee counter-clockwise";
    if (isPlayColor(manner.spared))
        words += ", sparing " + STR_COLORS.at(toInt(manner.spared));
    if (manner.recolorsNoMow)
        words += ", touching mows only with their colour";
    // Each phrase brings its own leading comma and space, and the first pair is cut off here: ",
    // no bank shots, touching mows only with their colour" loses two characters. With no phrase
    // there is nothing to cut.
    return words.empty() ? "as ever" : words.substr(2);
}
