#include "app/AppShell.h"

#include "app/BubbleMetrics.h"
#include "engine/scene/Director.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float DESIGN_WIDTH = 768;
/// The height of the shortest screen for which layouts are drawn; SC_RATIO compares the screen with it.
constexpr float REFERENCE_HEIGHT = 1024;
/// The tallest screen that the layouts are made for, 1080 x 2400, in widths; the play HUD grows with the
/// height and would cover the board's top row on a taller one.
constexpr float TALLEST_ASPECT = 2400.0f / 1080;
constexpr float REFERENCE_SHOT_SPEED = 1200;
/// The most of the frame's height that the host's banner may take, whatever height it reports.
constexpr float TALLEST_BANNER_SHARE = 0.15f;
constexpr float LEAST_TALL_RATIO = 1.1f;
/// Dialogs are enlarged on screens whose height is more than this many widths.
constexpr float LARGE_DIALOG_ASPECT = 1.5f;
constexpr float LARGE_DIALOG_SCALE = 1.2f;
/// Rows of touching circles lie sin 60° diameters apart.
constexpr float ROW_PITCH_PER_SIZE = 0.866f;

struct BoardScale {
    float pictureScale;
    float bubbleSize;
    float pointsPerPhysicsUnit;
};

constexpr BoardScale TALL_SCREEN_BOARD{0.88f, 67, 32};
constexpr BoardScale SHORT_SCREEN_BOARD{0.616f, 46.9f, 24};

} // namespace

void AppShell::setScreenValues() {
    const Size frame = Director::instance().getFrameSize();
    SC_ADHEIGHT =
        gameState().isRemoveAds ? 0 : std::clamp(SC_BANNERHEIGHT, 0.0f, frame.height * TALLEST_BANNER_SHARE);
    SC_WIDTH = DESIGN_WIDTH;
    SC_FACTOR = DESIGN_WIDTH / frame.width;
    SC_HEIGHT = (frame.height - SC_ADHEIGHT) * SC_FACTOR;
    if (isWindowed && SC_HEIGHT < REFERENCE_HEIGHT) {
        // The window is wider than the shortest screen; its height sets the scale, and bars fill its sides.
        SC_FACTOR = REFERENCE_HEIGHT / std::max(frame.height - SC_ADHEIGHT, 1.0f);
        SC_HEIGHT = REFERENCE_HEIGHT;
    } else if (isWindowed && SC_HEIGHT > DESIGN_WIDTH * TALLEST_ASPECT) {
        // The window is taller than the tallest screen; its width sets the scale, and bars fill above and
        // below.
        SC_HEIGHT = DESIGN_WIDTH * TALLEST_ASPECT;
    }
    SC_IF = 1 / SC_FACTOR;
    SC_RATIO = SC_HEIGHT / REFERENCE_HEIGHT;
    BUBBLE_SPEED = SC_RATIO * REFERENCE_SHOT_SPEED;
    SC_BG_SCALE = std::max(SC_RATIO, 1.0f);
    SC_DLG_SCALE = SC_HEIGHT / DESIGN_WIDTH > LARGE_DIALOG_ASPECT ? LARGE_DIALOG_SCALE : 1;
    SC_WIDTH_HALF = SC_WIDTH / 2;
    SC_HEIGHT_HALF = SC_HEIGHT / 2;
    Director::instance().setDesignSize({SC_WIDTH, SC_HEIGHT});
    // The host's banner lies in a band under every screen.
    Director::instance().setBottomInset(SC_ADHEIGHT);

    const bool isTall = SC_RATIO >= LEAST_TALL_RATIO;
    const BoardScale& board = isTall ? TALL_SCREEN_BOARD : SHORT_SCREEN_BOARD;
    SC_TYPE = isTall ? 0 : 1;
    BUBBLE_SCALE = board.pictureScale;
    BUBBLE_SIZE = board.bubbleSize;
    BUBBLE_ROW_PITCH = BUBBLE_SIZE * ROW_PITCH_PER_SIZE;
    PW_SC_RATIO = board.pointsPerPhysicsUnit;
}
