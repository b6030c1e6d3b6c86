#pragma once

#include "tests/support/BoardRig.h"

#include <gmock/gmock.h>

/// Boards are drawn as in levelformat/LevelText.h, with " | " between rows, and played with real shots.
class BoardTest : public testing::Test, public BoardRig {
protected:
    void play(std::string text, int shots = 20) {
        std::replace(text.begin(), text.end(), '|', '\n');
        BoardRig::play(text, shots);
    }

    /// The board as text, without the empty cells at the ends of rows. Obstacles are shown colourless.
    std::string picture() const {
        std::map<int, std::string> words;
        for (const CBubble* bubble : board->getBubbles()) {
            Piece piece{bubble->type, bubble->color, bubble->bonus};
            if (!matchesByColor(piece.type) && piece.type != BubbleType::Mow)
                piece.color = BubbleColor::None;
            piece.param1 = static_cast<std::uint8_t>(bubble->friendNumber + bubble->extraShots);
            words[bubble->cellIndex] += formatPiece(piece);
        }
        std::string text;
        GridPlace next;
        for (const auto& [cell, word] : words) {
            const GridPlace place = GridPlace::ofCell(cell);
            for (; next.row < place.row; next = {next.row + 1, 0})
                text += next.column == 0 ? " . |" : " |";
            for (; next.column < place.column; ++next.column)
                text += " .";
            text += " " + word;
            ++next.column;
        }
        return text.empty() ? text : text.substr(1);
    }

    engine::Vec2 centreOf(GridPlace place) const { return board->getFlightField().grid.centreOf(place); }

    /// The middle one of the angles that put a shot at `target` with the fewest bounces.
    float angleInto(engine::Vec2 target) const {
        const FlightField field = board->getFlightField();
        std::map<int, std::vector<float>> anglesBySegments;
        for (int quarters = 18 * 4; quarters <= 162 * 4; ++quarters) {
            const float degrees = static_cast<float>(quarters) / 4;
            const Flight flight = traceShot(field, board->getStartPos(), engine::toRadians(degrees));
            if (flight.lands() && board->findLanding(flight.point).position.distance(target) < 1)
                anglesBySegments[flight.segments].push_back(degrees);
        }
        if (anglesBySegments.empty())
            throw std::runtime_error("no shot reaches that place");
        const std::vector<float>& angles = anglesBySegments.begin()->second;
        return angles[angles.size() / 2];
    }

    float angleAt(GridPlace place) const {
        return engine::toDegrees(getAlpha(board->getStartPos(), centreOf(place)));
    }

    /// Returns in the frame in which the shot is resolved.
    void fire(std::string_view shot, float degrees) {
        launch(levelformat::parsePiece(shot), degrees);
        while (board->isShotInFlight())
            wait(FRAME);
    }

    /// Lands a shot in that cell and waits for its pops to end.
    void shoot(std::string_view shot, GridPlace place) {
        fire(shot, angleInto(centreOf(place)));
        wait(1);
        waitUntilStill();
    }

    void expectEnd(GameEvent outcome) {
        wait(0.2f);
        EXPECT_EQ(count(outcome), 1);
        EXPECT_EQ(count(GameEvent::Won) + count(GameEvent::Lost), 1);
        EXPECT_EQ(reports.size(), 1u);
    }

    /// Long enough for the mow creature to take fright, hop and wake its mow.
    static constexpr float MOW_HOP_SECONDS = 5.5f;

    /// Two mows below the ceiling; the red one is lower, and wakes first. Nothing holds the blue one, so it
    /// falls as soon as it is woken.
    static constexpr const char* TWO_MOWS = "goal mows | . m m . . g g . . . b | m Mb m . . y | . m m . . m m"
                                            " | . . . . m Mr m | . . . . . m m";
};
